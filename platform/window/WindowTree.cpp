// The owner checks of window creation.
#include "platform/window/WindowTree.h"

namespace platform {

bool AcceptWindowOwner(const WindowSpec& spec, bool ownerExists, WindowId& owner, const char*& reason) {
    owner = 0;
    if (spec.kind != WindowKind::Frame && spec.owner != 0) {
        if (!ownerExists) {
            reason = "the owner window does not exist";
            return false;
        }
        owner = spec.owner;
    }
    if (spec.kind == WindowKind::Dialog && owner == 0) {
        reason = "a dialog needs an owner window";
        return false;
    }
    return true;
}

} // namespace platform

// The shared part of every backend: the last-error text.
#include "platform/window/Platform.h"

namespace platform {

bool Platform::Fail(std::string_view operation, std::string_view reason) {
    m_lastError.assign(operation);
    m_lastError += ": ";
    m_lastError += reason;
    return false;
}

} // namespace platform

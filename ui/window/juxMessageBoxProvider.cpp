// The registered message boxes.
#include "ui/window/juxMessageBoxProvider.h"

#include <utility>

namespace {

// Holds the one provider of the process, created empty on first use; setting another replaces all
// four functions together.
juxMessageBoxProvider& Registered() {
    static juxMessageBoxProvider provider;
    return provider;
}

} // namespace

void juxSetMessageBoxProvider(juxMessageBoxProvider provider) {
    Registered() = std::move(provider);
}

const juxMessageBoxProvider& juxGetMessageBoxProvider() {
    return Registered();
}

// The registered print dialog and the check of its answer.
#include "platform/print/PrintDialog.h"

#include <algorithm>
#include <utility>

namespace {

PrintDialog::Provider& RegisteredProvider() {
    static PrintDialog::Provider provider;
    return provider;
}

} // namespace

void PrintDialog::SetProvider(Provider provider) {
    RegisteredProvider() = std::move(provider);
}

bool PrintDialog::Show(const Request& request, std::string& chosenName) {
    // A copy, so that a provider that replaces itself while it runs stays alive until it returns.
    const Provider provider = RegisteredProvider();
    if (!provider) {
        return false;
    }
    std::string answer;
    if (!provider(request, answer)) {
        return false;
    }
    if (std::find(request.destinations.begin(), request.destinations.end(), answer) ==
        request.destinations.end()) {
        return false;
    }
    chosenName = answer;
    return true;
}

// The back end of the print dialog: the dialog itself is a screen of the user-interface layer, which
// registers it here as a provider; printing code asks through Show. Without a provider the dialog
// answers "cancelled", so printing without a user interface (tests, batch work) prints nothing unless
// a printer is named.
//
// Contract for a provider: it shows the destinations of the request, lets the user choose one and
// answers true with the chosen name (one of the request's names), or false when the user cancels.
#pragma once

#include <functional>
#include <string>
#include <vector>

class PrintDialog {
  public:
    struct Request {
        // The names the user may choose from (PrintDestination::ListNames), in that order.
        std::vector<std::string> destinations;
    };
    using Provider = std::function<bool(const Request& request, std::string& chosenName)>;

    // Registers the dialog; an empty provider removes it.
    static void SetProvider(Provider provider);
    // True and the chosen name when the user chose a destination; false on cancel, without a provider,
    // or when the provider answered a name that is not in the request.
    static bool Show(const Request& request, std::string& chosenName);
};

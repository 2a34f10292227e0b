// The back end of the print dialog: the dialog itself is a screen of the user-interface layer, which
// registers it here as a provider; printing code asks through Show. Without a provider the dialog
// answers "cancelled", so printing without a user interface (tests, batch work) prints nothing unless
// a printer is named.
//
// Contract for a provider: it shows the destinations of the request (the default one preselected when
// it is among them, else the first), the copies and, when the request offers it, printing to a file;
// it answers true with the chosen destination (one of the request's names), the copies and the path
// to print to (empty when not printing to a file), or false when the user cancels.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class PrinterDevice;

class PrintDialog {
  public:
    static constexpr int kMostCopies = 99;

    // Whether the user may send the job to a file of their choosing instead of a destination.
    enum class PrintToFile { Hidden, Offered, Greyed };

    struct Request {
        // The names the user may choose from (PrintDestination::ListNames), in that order.
        std::vector<std::string> destinations;
        // The system's default destination (PrintDestination::DefaultName); may be empty.
        std::string defaultDestination;
        PrintToFile printToFile = PrintToFile::Hidden;
        // The job's name, for the default file name of print to file.
        std::string jobName;

        // The destination the dialog preselects: the default when it is among the destinations, else the
        // first; empty without destinations.
        std::string Preselected() const {
            if (std::find(destinations.begin(), destinations.end(), defaultDestination) !=
                destinations.end()) {
                return defaultDestination;
            }
            return destinations.empty() ? std::string() : destinations.front();
        }
    };
    struct Answer {
        std::string destination;
        // 1 to kMostCopies.
        int copies = 1;
        // Not empty: the job goes as a PDF to this file instead of to the destination.
        std::string printToFilePath;
    };
    using Provider = std::function<bool(const Request& request, Answer& answer)>;

    // Registers the dialog; an empty provider removes it.
    static void SetProvider(Provider provider);
    // True and the answer when the user chose a destination; false (the answer untouched) on cancel,
    // without a provider, or when the provider answered a name that is not in the request. Copies are
    // held to 1 .. kMostCopies; a print-to-file path counts only when the request offered it.
    static bool Show(const Request& request, Answer& answer);

    // The device for an answer: the print-to-file path when there is one, else the chosen
    // destination, with the answer's copies. Null with "Open: reason" in error when there is none.
    static std::unique_ptr<PrinterDevice> OpenAnswer(const Answer& answer, std::string& error);
};

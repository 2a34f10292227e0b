// The registered print dialog, the check of its answer and the device it names.
#include "platform/print/PrintDialog.h"

#include "platform/print/PrintDestination.h"
#include "platform/print/PrinterDevice.h"

#include <algorithm>
#include <optional>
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

bool PrintDialog::Show(const Request& request, Answer& answer) {
    // A copy, so that a provider that replaces itself while it runs stays alive until it returns.
    const Provider provider = RegisteredProvider();
    if (!provider) {
        return false;
    }
    // The provider fills a local answer, so the caller's stays as it was on each refusal below.
    Answer given;
    if (!provider(request, given)) {
        return false;
    }
    // The name must match one in the request exactly, even when the job is to go to a file.
    if (std::find(request.destinations.begin(), request.destinations.end(), given.destination) ==
        request.destinations.end()) {
        return false;
    }
    // An answer of 0 copies becomes 1, and 500 becomes 99.
    given.copies = std::clamp(given.copies, 1, kMostCopies);
    // Greyed drops the path just as Hidden does.
    if (request.printToFile != PrintToFile::Offered) {
        given.printToFilePath.clear();
    }
    answer = std::move(given);
    return true;
}

std::unique_ptr<PrinterDevice> PrintDialog::OpenAnswer(const Answer& answer, std::string& error) {
    std::optional<PrintDestination> destination;
    if (!answer.printToFilePath.empty()) {
        destination = PrintDestination::ToFile(answer.printToFilePath);
    } else {
        destination = PrintDestination::Find(answer.destination, &error);
    }
    if (!destination) {
        // Find has put its own prefix in the text already, so an empty name reads "Open: Find: no
        // printer name".
        error = "Open: " + error;
        return nullptr;
    }
    std::unique_ptr<PrinterDevice> device = PrinterDevice::Open(*destination, &error);
    // When the device can't be made, PrinterDevice::Open has already written an "Open:" reason, so
    // null is passed on without adding another.
    if (device) {
        device->SetCopies(answer.copies);
    }
    return device;
}

// The printer list from the print destinations of the platform layer.
#include "output/print/juxListPrinters.h"

#include "platform/print/PrintDestination.h"

bool juxListPrinters(std::vector<juxString>& names) {
    names.clear();
    for (const std::string& name : PrintDestination::ListNames()) {
        names.push_back(Utf8ToWide(name));
    }
    return true;
}

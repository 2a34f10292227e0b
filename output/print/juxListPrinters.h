// The names of the printers the user may assign in printer setup.
#pragma once

#include "core/juxString.h"

#include <vector>

// Empties names and fills it with every printer of the system, each name once (the print server's
// queues in its order, then the file printer, which is always there). Always true.
bool juxListPrinters(std::vector<juxString>& names);

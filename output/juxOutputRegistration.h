// The output module's screens in the registered entries (core/juxRegisteredServices.h), so the menus
// open them by name as they open the business modules'. The program calls this once at start.
#pragma once

// Shared_LabelMaker and Shared_BarcodeLabelMaker.
void juxRegisterOutputEntries();

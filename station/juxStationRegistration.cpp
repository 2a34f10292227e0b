// Each station screen adds its line here as it comes.
#include "station/juxStationRegistration.h"

#include "core/juxRegisteredServices.h"

void juxRegisterStationEntries() {}

// Each station screen adds its line here as it comes.
#include "station/juxStationRegistration.h"

#include "core/juxRegisteredServices.h"
#include "station/setup/App_AssetTypes.h"

void juxRegisterStationEntries() {
    juxRegisterScreen(u"App_AssetTypes", OpenAssetTypes);
}

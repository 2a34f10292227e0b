// The devices open at the moment, which ScanLibrary::Close closes before it ends the layer. Kept by
// ScanDevice as it opens and closes; private to platform/scan.
#pragma once

namespace platform {

class ScanDevice;

void RememberOpenDevice(ScanDevice* device);
void ForgetOpenDevice(ScanDevice* device);

} // namespace platform

// The scanner connection, the default device, one acquisition and the bitmap file.
#include "output/scan/juxTwain.h"

#include "core/juxFile.h"
#include "output/scan/ScanBitmap.h"
#include "output/scan/juxScanSettingsDialog.h"
#include "output/scan/juxScanSourceDialog.h"
#include "platform/scan/ScanDevice.h"
#include "platform/scan/ScanLibrary.h"
#include "ui/grids/dialogs/juxMessageBoxes.h"

#include <limits>

namespace {

// Opens the scanner layer, keeps a default device for the whole process and scans one image into a
// bitmap file. The constructor opens the layer and the destructor closes it; while it is closed,
// selecting and acquiring do nothing. acquire goes from the device through the settings dialog to
// WriteBitmapFile and shows at most one error box per call. Its return value says only that the
// layer was open; whether a file was written comes back through written.
const char16_t* const kTitle = u"JTWAIN";

// One name shared by all juxTwain objects, so a choice made in one dialog holds for the next. It
// starts empty and lasts until the program ends.
juxString& DefaultSource() {
    static juxString name;
    return name;
}

void ShowFailure(const char16_t* text, const char16_t* title = kTitle) {
    juxShowError(nullptr, juxString(text), juxString(title));
}

// The message of each outcome of the settings dialog; null for none.
const char16_t* OutcomeMessage(juxScanSettingsDialog::Outcome outcome) {
    switch (outcome) {
    case juxScanSettingsDialog::Outcome::NoImageInformation:
        return u"Unable to obtain image information (acquire)";
    case juxScanSettingsDialog::Outcome::NotPhotoFrame:
        return u"Image compressed or not 8-bit/24-bit (acquire)";
    case juxScanSettingsDialog::Outcome::Aborted:
        return u"User aborted transfer or failure (acquire)";
    case juxScanSettingsDialog::Outcome::Closed:
    case juxScanSettingsDialog::Outcome::Scanned:
        break;
    }
    return nullptr;
}

} // namespace

juxTwain::juxTwain() {
    LoadSourceManager();
}

juxTwain::~juxTwain() {
    platform::ScanLibrary::Close();
}

bool juxTwain::LoadSourceManager() {
    if (platform::ScanLibrary::Open()) {
        return true;
    }
    ShowFailure(u"Unable to open TWAIN_32.DLL");
    return false;
}

bool juxTwain::IsSourceManagerLoaded() {
    return platform::ScanLibrary::IsOpen();
}

juxString juxTwain::GetDefaultSource() {
    return DefaultSource();
}

void juxTwain::SetDefaultSource(const juxString& name) {
    DefaultSource() = name;
}

void juxTwain::selectSourceAsDefault(juxComponent* parent) {
    // Silent, because LoadSourceManager has already shown a message when the layer could not be
    // opened.
    if (!platform::ScanLibrary::IsOpen()) {
        return;
    }
    std::vector<platform::ScanDeviceInfo> devices;
    if (!platform::ScanLibrary::ListDevices(devices)) {
        ShowFailure(u"Unable to display user interface", u"selectSourceAsDefault");
        return;
    }
    juxScanSourceDialog chooser(std::move(devices), DefaultSource());
    juxString chosen;
    if (chooser.Choose(parent, chosen) != 0) {
        DefaultSource() = chosen;
    }
}

bool juxTwain::acquire(const juxString& path, juxComponent* parent, bool* written) {
    // Cleared before anything can fail, so each early return below reports that no file was
    // written.
    if (written != nullptr) {
        *written = false;
    }
    if (!platform::ScanLibrary::IsOpen()) {
        return false;
    }
    std::string name = DefaultSource().ToUtf8();
    // With no default chosen the first listed device is used, for this call only: the stored
    // default stays empty.
    if (name.empty()) {
        std::vector<platform::ScanDeviceInfo> devices;
        if (platform::ScanLibrary::ListDevices(devices) && !devices.empty()) {
            name = devices.front().name;
        }
    }
    if (name.empty()) {
        ShowFailure(u"Unable to obtain default data source name (acquire)");
        return true;
    }
    platform::ScanDevice device;
    if (!device.Open(name)) {
        ShowFailure(u"Unable to open default data source (acquire)");
        return true;
    }
    juxScanSettingsDialog settings(device);
    settings.Run(parent);
    // The dialog leaves this to its caller, so it is done whatever the outcome and before any of
    // the returns below.
    device.Cancel();
    if (const char16_t* message = OutcomeMessage(settings.GetOutcome())) {
        ShowFailure(message);
        return true;
    }
    // Closed has no message, but it has no image either.
    if (settings.GetOutcome() != juxScanSettingsDialog::Outcome::Scanned) {
        return true;
    }
    // A new file only: whatever stood at the path (a file, a link) is gone first, and the create
    // refuses anything that took its place meanwhile.
    juxFile::Delete(path);
    juxFile file;
    // A failed create shows no message; the caller sees it only from written staying false.
    if (!file.Create(path, true)) {
        return true;
    }
    const bool complete = WriteBitmapFile(settings.GetBitmap(), file);
    file.Close();
    // A partly written file is removed, so that the path does not keep half an image.
    if (!complete) {
        juxFile::Delete(path);
    }
    if (written != nullptr) {
        *written = complete;
    }
    return true;
}

// Works out the sizes from the header at the start of the image memory, then writes a file header
// and that memory behind it. The image is not const because the computed pixel size is stored back
// into its header.
bool juxTwain::WriteBitmapFile(std::span<uint8_t> image, juxFile& file) {
    using namespace scanbitmap;
    if (image.size() < kInfoHeaderBytes) {
        return false;
    }
    const std::span<const uint8_t> header(image.data(), kInfoHeaderBytes);
    // Read as signed, so a negative height keeps its meaning, then widened to 64 bits so that even
    // the smallest 32-bit value can be negated.
    const int64_t width = static_cast<int32_t>(ReadU32(header, kWidthOffset));
    const int64_t height = static_cast<int32_t>(ReadU32(header, kHeightOffset));
    const uint32_t bitCount = ReadU16(header, kBitCountOffset);
    uint64_t paletteEntries = ReadU32(header, kColorsUsedOffset);
    // A count of 0 stands for the full palette up to 8 bits: 256 entries at 8 bits, none at 24.
    if (paletteEntries == 0 && bitCount <= 8) {
        paletteEntries = uint64_t{1} << bitCount;
    }
    uint64_t imageSize = 0;
    if (ReadU32(header, kCompressionOffset) == kUncompressed) {
        // A top-down image (negative height) has rows of the same size.
        const uint64_t rows = static_cast<uint64_t>(height < 0 ? -height : height);
        const uint64_t columns = static_cast<uint64_t>(width < 0 ? -width : width);
        // Each row is rounded up to whole 32-bit units: 5 pixels of 24 bits are 120 bits, which
        // make 4 units or 16 bytes, the same row size MakeScanBitmap uses.
        imageSize = (columns * bitCount + 31) / 32 * rows * 4;
        if (imageSize > std::numeric_limits<uint32_t>::max()) {
            return false;
        }
        PutU32(image.data() + kImageSizeOffset, static_cast<uint32_t>(imageSize));
    } else {
        // The size of compressed rows cannot be worked out from width and height, so the header
        // has to state it.
        imageSize = ReadU32(header, kImageSizeOffset);
        if (imageSize == 0) {
            return false;
        }
    }
    // A grey image of 100 by 50 has 5000 bytes of rows, 1024 of palette and 54 of headers: 6078 in
    // the file, 6064 of them from memory.
    const uint64_t fileSize = imageSize + 4 * paletteEntries + kFileHeaderBytes + kInfoHeaderBytes;
    const uint64_t memoryBytes = fileSize - kFileHeaderBytes;
    // The header's figures must fit the memory actually there, or the write would read past its
    // end; extra bytes at the end are allowed and not written.
    if (fileSize > std::numeric_limits<uint32_t>::max() || memoryBytes > image.size()) {
        return false;
    }
    uint8_t fileHeader[kFileHeaderBytes] = {'B', 'M'};
    PutU32(fileHeader + 2, static_cast<uint32_t>(fileSize));
    // Where the pixels start in the file: 54 without a palette, 1078 with 256 entries. The bytes
    // between the two fields stay zero.
    PutU32(fileHeader + 10, static_cast<uint32_t>(4 * paletteEntries + kFileHeaderBytes + kInfoHeaderBytes));
    return file.Write(fileHeader, kFileHeaderBytes) &&
           file.Write(image.data(), static_cast<uint32_t>(memoryBytes));
}

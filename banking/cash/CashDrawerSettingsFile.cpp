// The settings record, decoded and encoded unit by unit as little-endian 16-bit values (never by
// copying a structure), and its file.
#include "banking/cash/CashDrawerSettingsFile.h"

#include "core/juxApplication.h"
#include "core/juxFile.h"
#include "platform/files/PrivateFileReplacement.h"

#include <algorithm>
#include <string>

namespace {

namespace R = CashDrawerRecord;

// The low byte comes first: the bytes 0x59 0x00 give 0x0059, the letter Y. It reads offset and
// offset + 1 without a range check, so in the 902-byte record offset may be 900 at most.
char16_t UnitAt(const CashDrawerRecordBytes& bytes, size_t offset) {
    return static_cast<char16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

// The reverse of UnitAt: the unit 0x20AC is stored as 0xAC, then 0x20.
void PutUnit(CashDrawerRecordBytes& bytes, size_t offset, char16_t unit) {
    bytes[offset] = static_cast<uint8_t>(unit & 0xFF);
    bytes[offset + 1] = static_cast<uint8_t>(unit >> 8);
}

// Goes two bytes at a time, so fieldBytes must be even. A 100-byte field without a NUL unit gives
// 50 characters, one more than the 49 that PutText writes into it.
juxString TextAt(const CashDrawerRecordBytes& bytes, size_t offset, size_t fieldBytes) {
    std::u16string text;
    for (size_t at = offset; at < offset + fieldBytes; at += 2) {
        const char16_t unit = UnitAt(bytes, at);
        if (unit == 0) {
            break;
        }
        text.push_back(unit);
    }
    return juxString(text.c_str(), static_cast<int>(text.size()));
}

// Writes no NUL of its own: the caller must pass a zeroed record, and the cut leaves at least the
// field's last unit untouched as the ending. In a 100-byte field a text of 60 characters is cut to
// 49, which fill 98 bytes.
void PutText(CashDrawerRecordBytes& bytes, size_t offset, size_t fieldBytes, const juxString& text) {
    const int count = std::min(text.GetLength(), R::CharactersOf(fieldBytes));
    for (int i = 0; i < count; ++i) {
        PutUnit(bytes, offset + 2 * static_cast<size_t>(i), text.GetAt(i));
    }
}

// Any value other than 0 counts as set, not only 1.
char16_t FlagUnit(int32_t set) {
    return set != 0 ? u'Y' : u'N';
}

} // namespace

void DecodeCashDrawerRecord(const CashDrawerRecordBytes& bytes, CASHDRAWERSETTINGS& settings) {
    settings.connectedToReceiptPrinter = UnitAt(bytes, R::kReceiptPrinterOffset) == u'Y' ? 1 : 0;
    settings.port = TextAt(bytes, R::kPortOffset, R::kPortBytes);
    settings.portType = TextAt(bytes, R::kPortTypeOffset, R::kPortTypeBytes);
    settings.openingCodes = TextAt(bytes, R::kCodesOffset, R::kCodesBytes);
    settings.spareText = TextAt(bytes, R::kReservedOffset, R::kReservedBytes);
    // The tests run the opposite way from the receipt-printer flag, so a zero unit, neither Y nor
    // N, reads as 0 there but as 1 for these three.
    settings.openOnInvoiceSave = UnitAt(bytes, R::kOpenOnSaveOffset) != u'N' ? 1 : 0;
    settings.showOpenDrawerButton = UnitAt(bytes, R::kShowButtonOffset) != u'N' ? 1 : 0;
    settings.requireFullPayment = UnitAt(bytes, R::kFullPaymentOffset) != u'N' ? 1 : 0;
}

CashDrawerRecordBytes EncodeCashDrawerRecord(const CASHDRAWERSETTINGS& settings) {
    // The braces zero the whole record. The NUL after each text and the bytes 868 to 901, which no
    // field covers, depend on it.
    CashDrawerRecordBytes bytes{};
    PutUnit(bytes, R::kReceiptPrinterOffset, FlagUnit(settings.connectedToReceiptPrinter));
    PutText(bytes, R::kPortOffset, R::kPortBytes, settings.port);
    PutText(bytes, R::kPortTypeOffset, R::kPortTypeBytes, settings.portType);
    PutText(bytes, R::kCodesOffset, R::kCodesBytes, settings.openingCodes);
    PutText(bytes, R::kReservedOffset, R::kReservedBytes, settings.spareText);
    PutUnit(bytes, R::kOpenOnSaveOffset, FlagUnit(settings.openOnInvoiceSave));
    PutUnit(bytes, R::kShowButtonOffset, FlagUnit(settings.showOpenDrawerButton));
    PutUnit(bytes, R::kFullPaymentOffset, FlagUnit(settings.requireFullPayment));
    return bytes;
}

juxString CashDrawerSettingsPath() {
    return g_theApp().GetApplicationFolder() + u"/juxDrawer.dat";
}

juxString CashDrawerLogPath() {
    return g_theApp().GetApplicationFolder() + u"/juxDrawerLog.txt";
}

// Reads into a local record and decodes only after the whole read succeeded; this is what keeps
// the caller's settings untouched on a failure.
bool LoadCashDrawerSettings(CASHDRAWERSETTINGS& settings) {
    CashDrawerRecordBytes bytes{};
    // No file until the cash drawer setup is first saved: a workstation without a drawer has none.
    if (!juxFile::ReadBytes(CashDrawerSettingsPath(), bytes.data(), static_cast<uint32_t>(bytes.size()),
                            juxFile::MissingFile::Expected)) {
        return false;
    }
    DecodeCashDrawerRecord(bytes, settings);
    return true;
}

// The reason of a failure goes only to the application log; telling the user is left to the
// caller, which learns of it from the 0.
int WriteCashDrawerSettings(const CASHDRAWERSETTINGS& settings) {
    const CashDrawerRecordBytes bytes = EncodeCashDrawerRecord(settings);
    std::string reason;
    if (!ReplacePrivateFile(CashDrawerSettingsPath().ToUtf8(), bytes.data(), bytes.size(), &reason)) {
        juxApplication::Log(juxString(u"Cash drawer settings not saved: ") + Utf8ToWide(reason));
        return 0;
    }
    return 1;
}

// Reading and writing "juxPrinters.dat": a little-endian 32-bit count, then fixed records of 1720
// bytes whose texts are NUL-terminated UTF-16LE in fixed slots (docs/formats/printer-records.md). The
// byte order is written out byte by byte, so the file is the same on any machine.
#include "output/print/juxPrinterRecordManager.h"

#include "core/juxApplication.h"
#include "core/juxFile.h"
#include "core/juxLog.h"
#include "core/juxMessageBox.h"
#include "output/print/FixedRecordFields.h"
#include "output/print/juxListPrinters.h"
#include "output/print/juxPrintCollapsableGrid.h"
#include "output/reports/juxGridOutput.h"
#include "ui/grids/collapsable/juxCollapsableGrid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace {

// Offsets and sizes of the record's fields, in bytes.
constexpr int kNameOffset = 0;
constexpr int kNameBytes = 1024;
constexpr int kReceiptFlagOffset = 1024;
constexpr int kActiveFlagOffset = 1028;
constexpr int kReservedFlagOffset = 1032;
constexpr int kTypeOffset = 1036;
constexpr int kPortOffset = 1040;
constexpr int kPortBytes = 60;
constexpr int kFontNameOffset = 1100;
constexpr int kFontNameBytes = 100;
constexpr int kFontSizeOffset = 1200;
constexpr int kMarginsOffset = 1208;
constexpr int kMarginsBytes = 50;
constexpr int kCountBytes = 4;
static_assert(kMarginsOffset + kMarginsBytes + 462 == juxPrinterRecordManager::kRecordBytes);

constexpr double kSmallestFontSize = 8.0;
constexpr double kLargestFontSize = 48.0;
// Four margins of at most five characters and three separators fit the margins slot (24 characters
// and its NUL); no sensible margin in percent comes near the bound.
constexpr int kMarginBound = 9999;

using RecordBytes = std::array<uint8_t, juxPrinterRecordManager::kRecordBytes>;

void PutDouble(uint8_t* out, double value) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 8; ++i) {
        out[i] = static_cast<uint8_t>(bits >> (8 * i));
    }
}

double GetDouble(const uint8_t* in) {
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) {
        bits |= static_cast<uint64_t>(in[i]) << (8 * i);
    }
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The slots of a record by their offsets.
void PutText(RecordBytes& record, int offset, int slotBytes, const juxString& text) {
    PutTextSlot(&record[offset], slotBytes, text);
}

juxString GetText(const RecordBytes& record, int offset, int slotBytes) {
    return GetTextSlot(&record[offset], slotBytes);
}

void PutFlag(RecordBytes& record, int offset, int32_t flag) {
    record[offset] = flag != 0 ? 'Y' : 'N';
}

int32_t GetFlag(const RecordBytes& record, int offset) {
    return record[offset] == 'Y' && record[offset + 1] == 0 ? 1 : 0;
}

// Truncated toward zero as a whole number; out-of-range and not-a-number values are held to the bound
// (not a number becomes 0), which a truncating conversion could not do safely.
int MarginAsWhole(double margin) {
    if (std::isnan(margin)) {
        return 0;
    }
    return static_cast<int>(std::clamp(std::trunc(margin), double(-kMarginBound), double(kMarginBound)));
}

RecordBytes Encode(const PrinterRecord& printer) {
    RecordBytes record{};
    PutText(record, kNameOffset, kNameBytes, printer.printerName);
    PutFlag(record, kReceiptFlagOffset, printer.receiptPrinter);
    PutFlag(record, kActiveFlagOffset, printer.active);
    PutFlag(record, kReservedFlagOffset, printer.reservedFlag);
    PutUint32(&record[kTypeOffset], static_cast<uint32_t>(printer.printerType));
    PutText(record, kPortOffset, kPortBytes, printer.port);
    PutDouble(&record[kFontSizeOffset], printer.fontSize);
    PutText(record, kFontNameOffset, kFontNameBytes, printer.fontName);
    juxString margins;
    margins.Format(u"%d|%d|%d|%d", MarginAsWhole(printer.leftMargin), MarginAsWhole(printer.topMargin),
                   MarginAsWhole(printer.rightMargin), MarginAsWhole(printer.bottomMargin));
    PutText(record, kMarginsOffset, kMarginsBytes, margins);
    return record;
}

PrinterRecord Decode(const RecordBytes& record) {
    PrinterRecord printer;
    printer.printerName = GetText(record, kNameOffset, kNameBytes);
    printer.receiptPrinter = GetFlag(record, kReceiptFlagOffset);
    printer.active = GetFlag(record, kActiveFlagOffset);
    printer.reservedFlag = GetFlag(record, kReservedFlagOffset);
    printer.printerType = static_cast<int32_t>(GetUint32(&record[kTypeOffset]));
    printer.port = GetText(record, kPortOffset, kPortBytes);
    printer.fontName = GetText(record, kFontNameOffset, kFontNameBytes);
    printer.fontName.Trim();
    if (printer.fontName.IsEmpty()) {
        printer.fontName = u"Arial";
    }
    const double size = GetDouble(&record[kFontSizeOffset]);
    // Written so that a stored not-a-number also falls to the default.
    printer.fontSize =
        (size >= kSmallestFontSize && size <= kLargestFontSize) ? size : PrinterRecord::kDefaultFontSize;

    std::vector<juxString> parts;
    GetText(record, kMarginsOffset, kMarginsBytes).Tokenize(parts, u"|");
    double* margins[] = {&printer.leftMargin, &printer.topMargin, &printer.rightMargin,
                         &printer.bottomMargin};
    for (size_t i = 0; i < 4 && i < parts.size(); ++i) {
        const int32_t value = parts[i].IsEmpty() ? 0 : parts[i].ToLong();
        *margins[i] = value > 0 ? double(value) : PrinterRecord::kDefaultMargin;
    }
    return printer;
}

} // namespace

juxString juxPrinterRecordManager::GetPrintersFilePath() {
    return juxFile::GetProgramsDrive() + u"juxGas/juxPrinters.dat";
}

juxPrinterRecordManager::juxPrinterRecordManager() : m_path(GetPrintersFilePath()) {}

juxPrinterRecordManager::juxPrinterRecordManager(const juxString& path) : m_path(path) {}

bool juxPrinterRecordManager::Report(const char16_t* text) {
    const juxString title(kSaveTitle);
    m_lastError = title + u": " + text;
    juxShowError(0, juxString(text), title);
    return false;
}

bool juxPrinterRecordManager::savePrinters(const std::vector<PrinterRecord>& records) {
    if (m_path.IsEmpty()) {
        m_lastError = juxString(kSaveTitle) + u": no file path";
        return false;
    }
    if (records.empty()) {
        return true;
    }
    if (records.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
        m_lastError = juxString(kSaveTitle) + u": too many records";
        return false;
    }
    juxFile file;
    if (!file.OpenExclusive(m_path, true)) {
        return Report(u"Error opening printer file");
    }
    uint8_t count[kCountBytes];
    PutUint32(count, static_cast<uint32_t>(records.size()));
    if (!file.Seek(0)) {
        file.Close();
        return Report(u"File seek error - 1");
    }
    if (!file.Write(count, kCountBytes)) {
        file.Close();
        return Report(u"File write error - 1");
    }
    bool result = true;
    int64_t position = kCountBytes;
    for (const PrinterRecord& printer : records) {
        if (!file.Seek(position)) {
            result = Report(u"File seek error - 2");
            continue;
        }
        const RecordBytes record = Encode(printer);
        if (!file.Write(record.data(), kRecordBytes)) {
            result = Report(u"File write error - 2");
            continue;
        }
        position += kRecordBytes;
    }
    file.Close();
    return result;
}

bool juxPrinterRecordManager::loadPrinters(std::vector<PrinterRecord>& records) {
    records.clear();
    if (m_path.IsEmpty()) {
        m_lastError = u"juxPrinter.loadPrinters: no file path";
        return false;
    }
    juxFile file;
    // A station without printer setup has no printers file: that is not a failure worth a log line.
    if (!file.OpenExclusive(m_path, false, juxFile::MissingFile::Expected)) {
        m_lastError = u"juxPrinter.loadPrinters: cannot open " + m_path;
        return false;
    }
    uint8_t countBytes[kCountBytes];
    if (!file.Seek(0) || !file.Read(countBytes, kCountBytes)) {
        file.Close();
        m_lastError = u"juxPrinter.loadPrinters: no record count";
        return false;
    }
    const int32_t count = static_cast<int32_t>(GetUint32(countBytes));
    bool result = true;
    int64_t position = kCountBytes;
    for (int32_t i = 0; i < count; ++i) {
        RecordBytes record{};
        // A record that cannot be read is tried again at the same position for every later index,
        // which in a file held without sharing fails the same way: stop at the first failure.
        if (!file.Seek(position) || !file.Read(record.data(), kRecordBytes)) {
            juxString reason;
            reason.Format(u"juxPrinter.loadPrinters: the count says %d records, record %d at offset %d is "
                          u"missing or short",
                          count, i, position);
            m_lastError = reason;
            result = false;
            break;
        }
        records.push_back(Decode(record));
        position += kRecordBytes;
    }
    file.Close();
    return result;
}

void juxInstallPrinterServices() {
    juxApplication::SetPrinterRecordLoader([](const juxString& path, std::vector<PrinterRecord>& records) {
        juxPrinterRecordManager manager(path);
        return manager.loadPrinters(records);
    });
    juxApplication::SetPrinterLister(&juxListPrinters);
    juxSetCollapsableGridPrinter(&juxPrintCollapsableGrid);
    juxGridOutput::Install();
}

// Helpers of the table printer's tests: an application folder of the test's own with a printers file
// whose report printer is the file printer, a reader of the spool file written from its byte table
// (docs/formats/receipt-spool.md) rather than from the printer's code, and the lines of a printed PDF
// (TablePrinterLines.h).
#pragma once

#include "core/juxApplication.h"
#include "core/juxFieldKey.h"
#include "core/juxLog.h"
#include "output/print/juxPrinterRecordManager.h"
#include "output/reports/juxHTMLTablePrinter.h"
#include "platform/print/PdfReadBack.h"
#include "platform/print/PrintFixture.h"
#include "support/juxTestPrinters.h"
#include "tests/output/reports/TablePrinterLines.h"
#include "ui/grids/collapsable/juxCollapsableGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// One record of the spool file as the byte table describes it.
struct SpoolRecord {
    int32_t kind = 0;
    std::u16string text;
    int32_t firstColumn = 0;
    int32_t span = 0;
    int32_t alignment = 0;
    int32_t zero = 0;
    std::u16string face;
    int32_t size = 0;
    int32_t bold = 0;
    int32_t italic = 0;
    // The bytes that carry no data (after the texts' NULs, after a row end's kind) are all zero.
    bool unusedBytesZero = true;
};

inline int32_t LittleEndian32(const std::string& bytes, size_t offset) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) {
        value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[offset + i])) << (8 * i);
    }
    return static_cast<int32_t>(value);
}

// The UTF-16LE text of a field up to its NUL; notes whether the rest of the field is zero.
inline std::u16string TextField(const std::string& bytes, size_t offset, size_t size, bool& restZero) {
    std::u16string text;
    size_t i = 0;
    for (; i + 1 < size; i += 2) {
        const char16_t unit = static_cast<char16_t>(static_cast<uint8_t>(bytes[offset + i]) |
                                                    (static_cast<uint8_t>(bytes[offset + i + 1]) << 8));
        if (unit == 0) {
            break;
        }
        text += unit;
    }
    for (; i < size; ++i) {
        restZero = restZero && bytes[offset + i] == 0;
    }
    return text;
}

// Every record of a spool file; fails the test when the size is not a whole number of records.
inline std::vector<SpoolRecord> ReadSpool(const std::string& path) {
    constexpr size_t kRecord = 292;
    const std::string bytes = juxTestFolder::ReadAll(path);
    EXPECT_EQ(bytes.size() % kRecord, 0u) << path;
    std::vector<SpoolRecord> records;
    for (size_t at = 0; at + kRecord <= bytes.size(); at += kRecord) {
        const std::string record = bytes.substr(at, kRecord);
        SpoolRecord r;
        r.kind = LittleEndian32(record, 0);
        if (r.kind == 1) {
            r.unusedBytesZero = std::all_of(record.begin() + 4, record.end(), [](char c) { return c == 0; });
        } else {
            r.text = TextField(record, 4, 200, r.unusedBytesZero);
            r.firstColumn = LittleEndian32(record, 204);
            r.span = LittleEndian32(record, 208);
            r.alignment = LittleEndian32(record, 212);
            r.zero = LittleEndian32(record, 216);
            r.face = TextField(record, 220, 60, r.unusedBytesZero);
            r.size = LittleEndian32(record, 280);
            r.bold = LittleEndian32(record, 284);
            r.italic = LittleEndian32(record, 288);
        }
        records.push_back(r);
    }
    return records;
}

// A station of the test's own: the application folder "app" (Init'ed, its log and field key dropped and
// the application's folders given back at the end), the printing layer's install call made, the report
// printer set to the file printer with margins of 5.
class TablePrinterTest : public PrintFixture {
  protected:
    TablePrinterTest() {
        g_theApp().GetPaths(m_saved[0], m_saved[1], m_saved[2], m_saved[3]);
        std::filesystem::create_directories(AppFolder());
        g_theApp().Init(u"GASSTATION", Utf8ToWide(AppFolder()), Utf8ToWide(AppFolder() + "/images"),
                        Utf8ToWide(AppFolder() + "/juxGas.ini"));
        juxInstallPrinterServices();
        SetReportPrinter(u"File Printer");
    }
    // The install call's slots, emptied for the tests that follow.
    ~TablePrinterTest() override {
        juxSetCollapsableGridPrinter(nullptr);
        juxApplication::SetPrinterRecordLoader(nullptr);
        juxApplication::SetPrinterLister(nullptr);
        juxSetApplicationLogPath(juxString());
        juxFieldKey::Uninstall();
        // The tests that follow find their printers file where they expect it, not in this gone folder.
        g_theApp().Init(m_saved[0], m_saved[1], m_saved[2], m_saved[3]);
    }

    std::string AppFolder() const { return m_folder.File("app"); }
    std::string SpoolFolder() const { return AppFolder() + "/reports"; }

    static void SetReportPrinter(const juxString& name) {
        PrinterRecord report;
        report.printerName = name;
        report.printerType = PrinterRecord::kReportPrinter;
        ASSERT_TRUE(juxPrinterRecordManager(juxApplication::GetPrintersFilePath()).savePrinters({report}));
    }

    // The one PDF the file printer wrote, read back; fails the test when there is not exactly one.
    PdfReadBack PrintedPdf() const {
        const std::vector<std::string> printed = Printed();
        EXPECT_EQ(printed.size(), 1u);
        if (printed.size() != 1) {
            return PdfReadBack();
        }
        PdfReadBack pdf = ReadPdf(OutputFolder() + "/" + printed.front());
        EXPECT_TRUE(pdf.ok);
        return pdf;
    }

    // The application's folders before the test.
    juxString m_saved[4];
};

inline juxString Numbered(const char* prefix, int number) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%03d", prefix, number);
    return Utf8ToWide(text);
}

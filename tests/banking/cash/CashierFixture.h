// The fixture of the cash screens' tests: the station dialogs' fixture (a fresh database of the back-end
// given as the parameter, the headless window layer with the boxes recorded, a logged-in employee) with
// the cash tables, helpers for the denominations row and for shift rows as a count at the end of a
// shift leaves them, and the file printer as the station printer with its documents read back.
#pragma once

#include "core/juxDateTime.h"
#include "platform/print/PdfReadBack.h"
#include "platform/print/PrintDestination.h"
#include "platform/print/PrintDialog.h"
#include "schema/CardPaymentCashTables.h"
#include "schema/ShiftGiftPrepaidTables.h"
#include "tests/station/StationDialogFixture.h"
#include "ui/controls/juxMaskedField.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <span>
#include <string>
#include <utility>
#include <vector>

// The columns and values of one end_of_shift row.
class ShiftRow {
  public:
    // Count number n (1 to 12) of the start (end) block: its face value and count.
    ShiftRow& Start(int n, const juxString& faceValue, const juxString& count) {
        return Count(u"in", n, faceValue, count);
    }
    ShiftRow& End(int n, const juxString& faceValue, const juxString& count) {
        return Count(u"out", n, faceValue, count);
    }
    ShiftRow& Set(const juxString& column, const juxString& value) {
        values.emplace_back(column, value);
        return *this;
    }

    std::vector<EmployeeColumnValue> values;

  private:
    ShiftRow& Count(const char16_t* prefix, int n, const juxString& faceValue, const juxString& count) {
        Set(juxString(prefix) + u"Denomination" + juxString::FromInt(n), faceValue);
        return Set(juxString(prefix) + u"Count" + juxString::FromInt(n), count);
    }
};

class CashierTest : public StationDialogTest {
  protected:
    void SetUp() override {
        StationDialogTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        // Only the two tables the screens use: each column of a table is a schema step of its own.
        std::vector<juxSchemaTable> tables;
        for (std::span<const juxSchemaTable> group : {CardPaymentCashTables(), ShiftGiftPrepaidTables()}) {
            for (const juxSchemaTable& table : group) {
                const juxString name(table.name);
                if (name == u"currency_denominations" || name == u"end_of_shift") {
                    tables.push_back(table);
                }
            }
        }
        ASSERT_EQ(tables.size(), 2u);
        CreateSchemaTables(*m_db, tables);
    }
    void TearDown() override {
        PrintDestination::SetPrintServer("");
        PrintDestination::SetFilePrinterFolder("");
        PrintDialog::SetProvider(nullptr);
        juxApplication::SetPrinterRecordLoader({});
        SetDateFormatPartsProvider({});
        StationDialogTest::TearDown();
    }

    // The active denominations row with these twelve values (the missing ones empty).
    void SetDenominations(const std::vector<juxString>& faceValues, const juxString& active = u"Y") {
        std::vector<EmployeeColumnValue> values = {{u"identityemployeeno", u"0"}, {u"isActive", active}};
        for (size_t i = 0; i < faceValues.size(); ++i) {
            values.emplace_back(juxString(u"denomination") + juxString::FromInt(static_cast<int>(i) + 1),
                                faceValues[i]);
        }
        AddRow(u"currency_denominations", values);
    }
    void SetSeedDenominations() {
        SetDenominations(
            {u"100", u"50", u"20", u"10", u"5", u"2", u"1", u"0.50", u"0.25", u"0.10", u"0.05", u"0.01"});
    }
    void AddShift(const ShiftRow& shift) { AddRow(u"end_of_shift", shift.values); }
    // Every row of the table removed, past the wrapper.
    void DeleteRows(const juxString& table) {
        uint32_t id = 0;
        ASSERT_TRUE(m_db->CreateRecordset(id));
        EXPECT_TRUE(m_db->RecordsetOpen(id, table));
        m_db->RecordsetDeleteAll(id, -1);
        EXPECT_TRUE(m_db->RecordsetUpdate(id, -1));
        m_db->RecordsetClose(id);
        ASSERT_TRUE(Rows(table, {u"isActive"}).empty());
    }

    // Clicks into the field, empties it as a user selecting its text would, and types the text.
    void TypeIntoField(juxDialog& dialog, juxMaskedField& field, const std::u16string& text) {
        ClickOn(dialog, field);
        P().Then([this, &field, text] {
            field.SetValue(juxString());
            P().TypeText(text);
        });
    }

    // The window's title and outer size as the window layer has them.
    void ExpectWindow(juxWindow& window, const char16_t* title, int width, int height) {
        platform::HeadlessPlatform::WindowInfo info;
        ASSERT_TRUE(P().GetWindowInfo(window.GetHandle(), info));
        EXPECT_EQ(info.title, title);
        EXPECT_EQ(info.bounds.width + Win32Window::kNominalFrameWidth, width);
        EXPECT_EQ(info.bounds.height + Win32Window::kNominalFrameHeight, height);
    }

    // The shown dates follow the general setup's order, as the application's start-up makes them.
    void UseDateOrder(const char16_t* first, const char16_t* second, const char16_t* third) {
        SetDateFormatPartsProvider([](juxString& part1, juxString& part2, juxString& part3) {
            g_theApp().GetDateFormatParts(part1, part2, part3);
        });
        GeneralSetupInfo setup;
        setup.dateformatpart1 = first;
        setup.dateformatpart2 = second;
        setup.dateformatpart3 = third;
        g_theApp().ApplyGeneralSetup(setup);
    }

    // The file printer as the station printer, with the record's font and margins; without a record,
    // no station printer is set up.
    void UseStationPrinter(const PrinterRecord* record) {
        PrintDestination::SetPrintServer(m_folder.File("no-print-server.sock"));
        PrintDestination::SetFilePrinterFolder(PrintedFolder());
        m_station = record != nullptr ? *record : PrinterRecord();
        const bool present = record != nullptr;
        juxApplication::SetPrinterRecordLoader(
            [this, present](const juxString&, std::vector<PrinterRecord>& records) {
                if (present) {
                    records.push_back(m_station);
                }
                return true;
            });
    }
    static PrinterRecord FilePrinter(double fontSize = 9.0) {
        PrinterRecord record;
        record.printerName = u"File Printer";
        record.printerType = PrinterRecord::kStationPrinter;
        record.fontSize = fontSize;
        return record;
    }
    std::string PrintedFolder() const { return m_folder.File("printed"); }
    std::vector<std::string> Printed() const {
        std::vector<std::string> names;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(PrintedFolder(), error)) {
            if (entry.path().extension() == ".pdf") {
                names.push_back(entry.path().string());
            }
        }
        return names;
    }
    void ClearPrinted() {
        for (const std::string& file : Printed()) {
            std::filesystem::remove(file);
        }
    }

    PrinterRecord m_station;
};

inline std::string CashBackendName(const ::testing::TestParamInfo<const char16_t*>& info) {
    return juxString(info.param).ToUtf8();
}

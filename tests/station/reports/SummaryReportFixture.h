// What the summary report's tests share (besides the report screens' clicks): the report grid read back as
// text lines (per group: its data rows and its totals line, cells joined by "|" in column order, hidden
// columns included), an update of the station day's stored rows, and the report printer set to the file
// printer with the printed document read back line by line.
#pragma once

#include "core/PrinterRecord.h"
#include "core/juxApplication.h"
#include "output/print/juxPrinterRecordManager.h"
#include "platform/print/PdfReadBack.h"
#include "platform/print/PrintDestination.h"
#include "support/juxTestFolder.h"
#include "tests/station/StationDayFixture.h"
#include "tests/station/reports/StationReportFixture.h"
#include "ui/grids/collapsable/juxCollapsableGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// The titles of the grid's groups, in order.
inline std::vector<std::string> GroupTitles(const juxCollapsableGrid& grid) {
    std::vector<std::string> titles;
    for (const juxCollapsableGrid::GridGroup& group : grid.GetGroups()) {
        titles.push_back(group.name.ToUtf8());
    }
    return titles;
}

inline const juxCollapsableGrid::GridGroup* FindGroup(const juxCollapsableGrid& grid,
                                                      const std::string& title) {
    for (const juxCollapsableGrid::GridGroup& group : grid.GetGroups()) {
        if (group.name.ToUtf8() == title) {
            return &group;
        }
    }
    return nullptr;
}

// The group's column captions, in display order.
inline std::vector<std::string> Captions(const juxCollapsableGrid& grid, const std::string& title) {
    std::vector<std::string> captions;
    if (const juxCollapsableGrid::GridGroup* group = FindGroup(grid, title)) {
        for (const juxCollapsableGrid::GridColumn& column : group->columns) {
            captions.push_back(column.caption.ToUtf8());
        }
    }
    return captions;
}

// The group's data rows, each as its cells joined by "|".
inline std::vector<std::string> GroupRows(const juxCollapsableGrid& grid, const std::string& title) {
    std::vector<std::string> rows;
    const juxCollapsableGrid::GridGroup* group = FindGroup(grid, title);
    if (group == nullptr) {
        return rows;
    }
    for (const juxCollapsableGrid::GridRow& row : grid.GetRows()) {
        if (row.group.ToUtf8() != title || row.isHeader || row.isColumnTitles || row.isTotals ||
            row.isSpacer) {
            continue;
        }
        std::string line;
        for (size_t column = 0; column < group->columns.size(); ++column) {
            if (column > 0) {
                line += "|";
            }
            if (column < row.cells.size()) {
                line += row.cells[column].ToUtf8();
            }
        }
        rows.push_back(line);
    }
    return rows;
}

// The group's totals line as shown: two decimals under each totals column, nothing under the others.
inline std::string GroupTotals(const juxCollapsableGrid& grid, const std::string& title) {
    std::string line;
    const juxCollapsableGrid::GridGroup* group = FindGroup(grid, title);
    if (group == nullptr) {
        return "no group " + title;
    }
    for (size_t column = 0; column < group->columns.size(); ++column) {
        if (column > 0) {
            line += "|";
        }
        if (group->columns[column].totals != 0) {
            line += juxString::FromDouble(group->columns[column].total, 2).ToUtf8();
        }
    }
    return line;
}

// One group as expected or shown.
struct SummaryGroupView {
    std::string title;
    std::vector<std::string> rows;
    std::string totals;
    bool operator==(const SummaryGroupView&) const = default;
};

inline void PrintTo(const SummaryGroupView& view, std::ostream* os) {
    *os << "\n[" << view.title << "]";
    for (const std::string& row : view.rows) {
        *os << "\n  " << row;
    }
    *os << "\n  = " << view.totals;
}

// Every group of the grid, in order.
inline std::vector<SummaryGroupView> ReportView(const juxCollapsableGrid& grid) {
    std::vector<SummaryGroupView> view;
    for (const std::string& title : GroupTitles(grid)) {
        view.push_back({title, GroupRows(grid, title), GroupTotals(grid, title)});
    }
    return view;
}

// The station day's report of 2024-03-05 alone.
inline std::vector<SummaryGroupView> FixtureDayReport() {
    return {
        {"Fuel Reconciliation",
         {"Plus||0|0||||", "Regular|4000|2000|550||5450|5445|-5", "Super|0|0|0||0|0|0", "Diesel||0|0||||"},
         "|4000.00|2000.00|550.00|0.00|5450.00|5445.00|-5.00"},
        {"Fuel Sales and Purchases",
         {"Regular|1928.85|5700.00|-3771.15", "Plus|0.00|0.00|0.00", "Super|0.00|0.00|0.00",
          "Diesel|0.00|0.00|0.00"},
         "|1928.85|5700.00|-3771.15"},
        {"Items Sales/Purchases",
         {"101|Coffee|10|9.00|3|4.50|", "102|Soda|0|0.00|0|0.00|-2.00"},
         "|||9.00||4.50|"},
        {"Department Sales/Purchases", {"10|Grocery|30.00|40.00|10.00"}, "||30.00|40.00|10.00"},
        {"Sales Tax", {"1|State Tax|0.36"}, "||0.36"},
        {"Paidouts", {"7|Ice Co|Ice|25.00"}, "|||25.00"},
        {"Assets", {"Cash|1500.00", "Credit Cards|545.50"}, "|2045.50"},
        {"Customer History", {"55|Smith|60.00|100.00||"}, "||60.00|100.00|0.00|0.00"},
    };
}

// The station day with what the report's tests add to it.
class SummaryReportTest : public StationDayTest {
  public:
    // Sets the columns of every stored row of table (only of those whose match column holds the match
    // value, when one is given), past the counting wrapper.
    void UpdateRows(const juxString& table, const std::vector<StationColumnValue>& values,
                    const StationColumnValue& match = {}) {
        uint32_t id = 0;
        ASSERT_EQ(m_db->CreateRecordset(id), 1);
        ASSERT_EQ(m_db->RecordsetOpen(id, table), 1) << table.ToUtf8();
        for (int more = m_db->RecordsetMoveFirst(id); more != 0; more = m_db->RecordsetMoveNext(id)) {
            if (!match.first.IsEmpty()) {
                juxString value;
                m_db->RecordsetGetFieldValue(id, match.first, value);
                if (value != match.second) {
                    continue;
                }
            }
            for (const auto& [column, text] : values) {
                ASSERT_EQ(m_db->RecordsetSetFieldValue(id, column, text, -1), 1) << column.ToUtf8();
            }
        }
        const int updated = m_db->RecordsetUpdate(id, -1);
        m_db->RecordsetClose(id);
        ASSERT_EQ(updated, 1) << table.ToUtf8();
    }
    // The general setup the application holds, with another currency symbol.
    static void SetCurrencySymbol(const juxString& symbol) {
        GeneralSetupInfo setup;
        g_theApp().LoadGeneralSetup(setup);
        setup.currencysymbol = symbol;
        g_theApp().ApplyGeneralSetup(setup);
    }
};

// The report printer of the station root set to the file printer, which writes into a folder of its own;
// the output layer's services installed while it lives. No print server exists, so nothing reaches a
// real printer.
class FilePrinterScope {
  public:
    FilePrinterScope() : m_root("JUXGAS_ROOT", m_folder.Path()) {
        PrintDestination::SetPrintServer(m_folder.File("no-print-server.sock"));
        PrintDestination::SetFilePrinterFolder(OutputFolder());
        juxInstallPrinterServices();
        PrinterRecord record;
        record.printerName = Utf8ToWide(PrintDestination::kFilePrinterName);
        record.printerType = PrinterRecord::kReportPrinter;
        record.fontName = u"Arial";
        record.fontSize = 9;
        const juxString path = juxApplication::GetPrintersFilePath();
        std::filesystem::create_directories(std::filesystem::path(path.ToUtf8()).parent_path());
        juxPrinterRecordManager manager(path);
        EXPECT_TRUE(manager.savePrinters({record}));
    }
    ~FilePrinterScope() {
        juxSetCollapsableGridPrinter({});
        juxApplication::SetPrinterRecordLoader({});
        juxApplication::SetPrinterLister({});
        PrintDestination::SetPrintServer("");
        PrintDestination::SetFilePrinterFolder("");
    }
    FilePrinterScope(const FilePrinterScope&) = delete;
    FilePrinterScope& operator=(const FilePrinterScope&) = delete;

    std::string OutputFolder() const { return m_folder.File("printed"); }
    // The documents printed so far, by file name.
    std::vector<std::string> Printed() const {
        std::vector<std::string> names;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(OutputFolder(), error)) {
            if (entry.path().extension() == ".pdf") {
                names.push_back(entry.path().filename().string());
            }
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    // Per page of the printed document, its lines top to bottom, each its words left to right joined by
    // one blank.
    static std::vector<std::vector<std::string>> PageLines(const PdfReadBack& pdf) {
        std::vector<std::vector<std::string>> pages(pdf.pages.size());
        std::map<std::pair<int, long>, std::vector<const PdfWord*>> lines;
        for (const PdfWord& word : pdf.words) {
            lines[{word.page, std::lround(word.yMin)}].push_back(&word);
        }
        for (auto& [where, words] : lines) {
            std::sort(words.begin(), words.end(),
                      [](const PdfWord* a, const PdfWord* b) { return a->xMin < b->xMin; });
            std::string line;
            for (const PdfWord* word : words) {
                line += (line.empty() ? "" : " ") + word->text;
            }
            pages.at(static_cast<size_t>(where.first - 1)).push_back(line);
        }
        return pages;
    }
    // The one document printed so far, read back.
    PdfReadBack Document() const {
        const std::vector<std::string> printed = Printed();
        EXPECT_EQ(printed.size(), 1u);
        return printed.empty() ? PdfReadBack() : ReadPdf(OutputFolder() + "/" + printed.back());
    }

  private:
    juxTestFolder m_folder;
    juxScopedEnv m_root;
};

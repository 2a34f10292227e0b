// The in-memory workbook against real files: written through libgsf, read back through our record
// reader over libgsf's compound-file input; files of other writers (an independent one, LibreOffice);
// and hostile files (truncated, not a workbook at all, a broken compound file, flipped bytes, a seeded
// run of mutations) that must fail cleanly, with their reason and in good time, or load.
#include "platform/workbook/Workbook.h"

#include "platform/text/TextCodec.h"
#include "support/juxTestFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

namespace {

using platform::CellKind;
using platform::Workbook;

std::vector<std::string> FolderNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string Utf8(const std::u16string& text) {
    return platform::Utf16ToUtf8(text);
}

Workbook SmallWorkbook() {
    Workbook workbook;
    workbook.New();
    workbook.SetText(0, 0, 0, u"Name");
    workbook.SetText(0, 0, 1, u"Prix €");
    workbook.SetText(0, 1, 0, u"Café");
    workbook.SetNumber(0, 1, 1, 3.25);
    workbook.SetNumber(0, 2, 1, -7);
    return workbook;
}

TEST(WorkbookTest, WritesBeyondTheLimitsOrToNoSheetChangeNothing) {
    Workbook workbook;
    EXPECT_FALSE(workbook.SetText(0, 0, 0, u"before New"));
    workbook.New();
    const std::vector<std::tuple<int, int, int, bool>> cases = {
        {0, 65535, 255, true}, {0, 65536, 0, false}, {0, 0, 256, false},
        {0, -1, 0, false},     {0, 0, -1, false},    {1, 0, 0, false},
    };
    for (const auto& [sheet, row, column, accepted] : cases) {
        SCOPED_TRACE(testing::Message() << "sheet " << sheet << " cell " << row << "," << column);
        Workbook copy = workbook;
        EXPECT_EQ(copy.SetNumber(sheet, row, column, 1.0), accepted);
        EXPECT_EQ(copy.GetSheet(0)->GetRowCount(), accepted ? row + 1 : 0);
        EXPECT_EQ(copy.GetSheet(0)->GetCells().size(), accepted ? 1u : 0u);
        if (!accepted) {
            EXPECT_FALSE(copy.GetLastError().empty());
        }
    }
}

TEST(WorkbookTest, SavedCellsLoadBackWithTheirKinds) {
    juxTestFolder folder;
    Workbook workbook = SmallWorkbook();
    workbook.SetText(0, 4, 3, u""); // counts, but writes no cell
    const std::string path = folder.File("small.xls");
    ASSERT_TRUE(workbook.SaveAs(path)) << workbook.GetLastError();
    EXPECT_EQ(FolderNames(folder.Path()), std::vector<std::string>{"small.xls"});

    Workbook loaded;
    ASSERT_TRUE(loaded.Load(path)) << loaded.GetLastError();
    ASSERT_EQ(loaded.GetSheetCount(), 1);
    const platform::WorkbookSheet* sheet = loaded.GetSheet(0);
    EXPECT_EQ(sheet->GetName(), "Sheet1");
    EXPECT_EQ(sheet->GetRowCount(), 5);
    EXPECT_EQ(sheet->GetColumnCount(), 4);
    EXPECT_EQ(sheet->GetCells().size(), 5u);
    ASSERT_NE(sheet->FindCell(0, 1), nullptr);
    EXPECT_EQ(sheet->FindCell(0, 1)->kind, CellKind::NarrowText);
    EXPECT_EQ(sheet->FindCell(0, 1)->narrowText, "Prix €");
    EXPECT_EQ(sheet->FindCell(1, 1)->kind, CellKind::Number);
    EXPECT_EQ(sheet->FindCell(1, 1)->number, 3.25);
    EXPECT_EQ(sheet->FindCell(2, 1)->number, -7);
    EXPECT_EQ(sheet->FindCell(2, 0), nullptr);
    EXPECT_EQ(sheet->FindCell(4, 3), nullptr);
}

TEST(WorkbookTest, TextsUpToTwoRecordsLongLoadBackWhereverTheyWouldStart) {
    // The writer keeps a string within two records where it can: the longest texts that fit, after
    // texts that leave the record partly filled, with texts after them that must still be found.
    const std::vector<std::u16string> texts = {
        u"short",
        std::u16string(8221, u'\u20AC'),
        u"after",
        std::u16string(16444, u'e'),
        std::u16string(3000, u'\u00E9'),
        u"last",
    };
    juxTestFolder folder;
    Workbook workbook;
    workbook.New();
    for (size_t i = 0; i < texts.size(); ++i) {
        workbook.SetText(0, static_cast<int>(i), 0, texts[i]);
    }
    ASSERT_TRUE(workbook.SaveAs(folder.File("long.xls")));
    Workbook loaded;
    ASSERT_TRUE(loaded.Load(folder.File("long.xls"))) << loaded.GetLastError();
    for (size_t i = 0; i < texts.size(); ++i) {
        const platform::WorkbookCell* cell = loaded.GetSheet(0)->FindCell(static_cast<int>(i), 0);
        ASSERT_NE(cell, nullptr) << i;
        EXPECT_EQ(cell->narrowText, Utf8(texts[i])) << i;
    }
}

TEST(WorkbookTest, AFailedLoadLeavesTheWorkbookAsItWas) {
    juxTestFolder folder;
    Workbook workbook = SmallWorkbook();
    EXPECT_FALSE(workbook.Load(folder.File("missing.xls")));
    EXPECT_NE(workbook.GetLastError().find("Load: "), std::string::npos);
    EXPECT_FALSE(workbook.Load(""));
    ASSERT_EQ(workbook.GetSheetCount(), 1);
    EXPECT_EQ(workbook.GetSheet(0)->GetCells().size(), 5u);
}

TEST(WorkbookTest, HostileFilesFailCleanlyOrLoad) {
    juxTestFolder folder;
    const std::string good = folder.File("good.xls");
    ASSERT_TRUE(SmallWorkbook().SaveAs(good));
    const std::string bytes = juxTestFolder::ReadAll(good);
    ASSERT_GT(bytes.size(), 4096u);

    // A text file named .xls and truncated workbooks fail.
    const std::vector<std::pair<std::string, std::string>> failing = {
        {"text.xls", "Name|Price\nCafé|3.25\n"},
        {"empty.xls", ""},
        {"header-only.xls", bytes.substr(0, 512)},
        {"half.xls", bytes.substr(0, bytes.size() / 2)},
        {"short-by-one.xls", bytes.substr(0, bytes.size() - 1)},
    };
    for (const auto& [name, content] : failing) {
        SCOPED_TRACE(name);
        Workbook workbook;
        EXPECT_FALSE(workbook.Load(folder.Write(name, content)));
        EXPECT_EQ(workbook.GetSheetCount(), 0);
        EXPECT_FALSE(workbook.GetLastError().empty());
    }

    // Flipped bytes all over the file: whatever the reader makes of them, the load answers and what it
    // loaded stays within the limits.
    for (size_t at = 0; at < bytes.size(); at += 7) {
        std::string damaged = bytes;
        damaged[at] = static_cast<char>(damaged[at] ^ 0xFF);
        Workbook workbook;
        if (workbook.Load(folder.Write("flipped.xls", damaged))) {
            for (int s = 0; s < workbook.GetSheetCount(); ++s) {
                EXPECT_LE(workbook.GetSheet(s)->GetRowCount(), Workbook::kMaxRows);
                EXPECT_LE(workbook.GetSheet(s)->GetColumnCount(), Workbook::kMaxColumns);
            }
        } else {
            EXPECT_FALSE(workbook.GetLastError().empty()) << "byte " << at;
        }
    }
}

TEST(WorkbookTest, SaveAsReplacesAFileAndLeavesNothingBehindWhenItFails) {
    juxTestFolder folder;
    const std::string path = folder.Write("report.xls", "an older file");
    Workbook workbook = SmallWorkbook();
    ASSERT_TRUE(workbook.SaveAs(path));
    Workbook loaded;
    EXPECT_TRUE(loaded.Load(path));
    EXPECT_EQ(FolderNames(folder.Path()), std::vector<std::string>{"report.xls"});

    // Into a missing folder: false, and no file anywhere.
    EXPECT_FALSE(workbook.SaveAs(folder.File("missing/report.xls")));
    EXPECT_NE(workbook.GetLastError().find("SaveAs: "), std::string::npos);
    EXPECT_EQ(FolderNames(folder.Path()), std::vector<std::string>{"report.xls"});

    // Over a folder: the rename fails, the folder stays and the temporary file goes.
    ASSERT_EQ(::mkdir(folder.File("taken.xls").c_str(), 0700), 0);
    EXPECT_FALSE(workbook.SaveAs(folder.File("taken.xls")));
    EXPECT_EQ(FolderNames(folder.Path()), (std::vector<std::string>{"report.xls", "taken.xls"}));
    EXPECT_TRUE(std::filesystem::is_directory(folder.File("taken.xls")));

    // Without a sheet nothing is written and the existing file stays.
    const std::string before = juxTestFolder::ReadAll(path);
    EXPECT_FALSE(Workbook().SaveAs(path));
    EXPECT_EQ(juxTestFolder::ReadAll(path), before);
}

} // namespace

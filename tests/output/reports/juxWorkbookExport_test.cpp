// The shared workbook export on its own: a folder deeper than any fixed buffer keeps its whole path, a
// folder that cannot be written stops at the first file with its one error box, the offer's wording is
// the caller's, and the question about earlier files names only files this export writes.
#include "output/reports/juxWorkbookExport.h"

#include "core/juxFile.h"
#include "output/reports/juxExcel.h"
#include "support/juxMessageBoxRecorder.h"
#include "support/juxTestFolder.h"
#include "support/juxTestPrinters.h"
#include "ui/window/juxComponent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

juxWorkbookExport MakeExport(int64_t rows) {
    return juxWorkbookExport({{u"Code", false}, {u"Price", true}}, rows, [](int64_t row, size_t column) {
        return column == 0 ? u"C" + juxString::FromInt64(row) : juxString::FromInt64(row) + u".25";
    });
}

TEST(juxWorkbookExportTest, ADeepFolderKeepsItsWholePath) {
    juxTestFolder folder;
    std::string deep = folder.Path();
    while (deep.size() < 400) {
        deep += "/a-rather-long-folder-name-of-the-station-exports";
    }
    std::filesystem::create_directories(deep);
    juxMessageBoxRecorder boxes;
    boxes.SetQuestionAnswer(kAnswerNo);
    juxComponent owner;
    EXPECT_EQ(MakeExport(3).Run(owner, Utf8ToWide(deep + "/"), juxWorkbookExport::kReportQuestion), 1);

    juxExcel workbook;
    ASSERT_TRUE(workbook.Load(Utf8ToWide(deep + "/output_1.xls"))) << workbook.GetLastError().ToUtf8();
    EXPECT_EQ(workbook.GetRowCount(u"Sheet1"), 4);
    juxString text;
    EXPECT_EQ(workbook.GetCellText(text, u"Sheet1", 3, 0), u"C2");
    EXPECT_EQ(workbook.GetCellText(text, u"Sheet1", 3, 1), u"2.25000");
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes[0].text, juxWorkbookExport::kReportQuestion);
    EXPECT_EQ(boxes.boxes[0].title, u"View output file");
    EXPECT_EQ(boxes.boxes[0].questionKind, kQuestionYesNo);
    EXPECT_EQ(boxes.boxes[1].text, u"1 file(s) exported to folder: " + Utf8ToWide(deep + "/"));
    EXPECT_EQ(boxes.boxes[1].title, u"Export completed");
    EXPECT_EQ(boxes.boxes[1].kind, juxMessageBoxKind::Information) << "a success carries the information icon";
}

TEST(juxWorkbookExportTest, AFolderThatCannotBeWrittenStopsAtTheFirstFile) {
    juxTestFolder folder;
    const juxString missing = Utf8ToWide(folder.File("no-such-folder/"));
    juxMessageBoxRecorder boxes;
    juxComponent owner;
    EXPECT_EQ(MakeExport(6000).Run(owner, missing, juxWorkbookExport::kGridQuestion), 0);
    ASSERT_EQ(boxes.boxes.size(), 1u) << "no offer, no second file, no closing box";
    EXPECT_EQ(boxes.boxes[0].kind, juxMessageBoxKind::Error);
    EXPECT_EQ(boxes.boxes[0].text, u"Error saving output file: " + missing + u"output_1.xls");
    EXPECT_EQ(boxes.boxes[0].title, u"Make sure the specified folder exists and/or accessible");
    EXPECT_FALSE(std::filesystem::exists(folder.File("no-such-folder")));
}

// Around the file limit: an earlier export's workbook one past the last this export writes is no file
// to replace, so nothing is asked and every file is written; the last one it writes is asked about.
TEST(juxWorkbookExportTest, OnlyTheFilesTheExportWritesAreAskedAbout) {
    constexpr int64_t kLimit = juxWorkbookExport::kRowsPerFile;
    struct Case {
        const char* name;
        int64_t rows;
        const char* earlier;
        // The file the question names; empty when none is asked about.
        const char* asked;
        int files;
    };
    const std::vector<Case> cases = {
        {"exactly one file's rows", kLimit, "output_2.xls", "", 1},
        {"one row more", kLimit + 1, "output_2.xls", "output_2.xls", 2},
        {"exactly two files' rows", 2 * kLimit, "output_3.xls", "", 2},
        {"one row", 1, "output_2.xls", "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        juxTestFolder folder;
        folder.Write(c.earlier, "earlier");
        juxMessageBoxRecorder boxes;
        boxes.SetQuestionAnswer(kAnswerYes);
        juxComponent owner;
        const juxString target = Utf8ToWide(folder.Path() + "/");
        EXPECT_EQ(MakeExport(c.rows).Run(owner, target, juxWorkbookExport::kGridQuestion), c.files);
        ASSERT_FALSE(boxes.boxes.empty());
        const bool asked = boxes.boxes[0].title == u"Replace Files";
        EXPECT_EQ(asked, c.asked[0] != 0) << boxes.boxes[0].text.ToUtf8();
        if (asked) {
            EXPECT_EQ(boxes.boxes[0].text, Utf8ToWide(folder.File(c.asked)) +
                                               u" already exists. Replace it and the other exported files?");
        }
        // The offer for each file, then the closing box.
        EXPECT_EQ(boxes.boxes.size(), static_cast<size_t>(c.files + 1 + (asked ? 1 : 0)));
        EXPECT_EQ(boxes.boxes.back().text,
                  juxString::FromInt(c.files) + u" file(s) exported to folder: " + target);
        for (int file = 1; file <= c.files; ++file) {
            juxExcel workbook;
            const std::string path = folder.File("output_" + std::to_string(file) + ".xls");
            ASSERT_TRUE(workbook.Load(Utf8ToWide(path))) << path;
            const int64_t rows = std::min(kLimit, c.rows - (file - 1) * kLimit);
            EXPECT_EQ(workbook.GetRowCount(u"Sheet1"), rows + 1) << path;
        }
        if (!asked) {
            EXPECT_EQ(juxTestFolder::ReadAll(folder.File(c.earlier)), "earlier")
                << "a file it does not write";
        }
    }
}

} // namespace

// The shared workbook export on its own: a folder deeper than any fixed buffer keeps its whole path, a
// folder that cannot be written stops at the first file with its one error box, and the offer's wording
// is the caller's.
#include "output/reports/juxWorkbookExport.h"

#include "core/juxFile.h"
#include "output/reports/juxExcel.h"
#include "support/juxMessageBoxRecorder.h"
#include "support/juxTestFolder.h"
#include "support/juxTestPrinters.h"
#include "ui/window/juxComponent.h"

#include <gtest/gtest.h>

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

} // namespace

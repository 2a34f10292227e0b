// The confirmed delete of a setup list's current row, over a grid bound to a table of the record-file
// database and of an SQLite file: each refusal with its box, the question, and Yes removing the row from
// the table.
#include "ui/grids/setup/ConfirmAndDeleteSelectedRow.h"

#include "support/juxMessageBoxRecorder.h"
#include "tests/ui/grids/table/TableGridFixture.h"
#include "ui/controls/juxTablePanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const juxString kStates = u"states";

class ConfirmAndDeleteTest : public ::testing::TestWithParam<std::string> {
  protected:
    // A failed assertion here keeps the test body from running, so no test works on a database
    // that did not open.
    void SetUp() override {
        ASSERT_TRUE(m_database.IsOpen()) << GetParam() << ": " << m_database.LastError();
        m_database.MakeTable(kStates, {u"abbreviation", u"statename"});
    }
    void AddStates() {
        m_database.AddRows(kStates, {{{u"abbreviation", u"AK"}, {u"statename", u"Alaska"}},
                                     {{u"abbreviation", u"TX"}, {u"statename", u"Texas"}},
                                     {{u"abbreviation", u"WA"}, {u"statename", u"Washington"}}});
    }
    // Only the code column is shown; the state name stays in the table alone. The column is
    // declared before the table is opened.
    void Bind(TableProbe& grid) {
        AddTestColumn(grid, u"abbreviation", u"State Code", juxTable::KindText);
        ASSERT_EQ(grid.OpenTable(kStates, 0), 1);
    }
    // Reads the table through a recordset of its own, not through the grid, so a deletion counts
    // only once it is stored. Trim changes the strings in place, hence the non-const reference.
    std::vector<std::string> Codes() {
        std::vector<std::string> codes;
        for (juxString& code : m_database.ColumnValues(kStates, u"abbreviation")) {
            codes.push_back(code.Trim().ToUtf8());
        }
        return codes;
    }
    std::vector<std::string> BoxLines() const {
        std::vector<std::string> lines;
        for (const juxRecordedBox& box : m_boxes.boxes) {
            lines.push_back(box.title.ToUtf8() + ": " + box.text.ToUtf8());
        }
        return lines;
    }

    GridTestDatabase m_database{GetParam()};
    juxMessageBoxRecorder m_boxes;
    juxTablePanel m_list;
};

TEST_P(ConfirmAndDeleteTest, EachRefusalAndTheAnswersToTheQuestion) {
    const std::vector<std::string> all{"AK", "TX", "WA"};
    const struct {
        const char* name;
        bool rows;
        // Counted from 0, so with three rows 3 is one past the end and 1 is TX. A negative row is
        // refused without any box.
        int64_t currentRow;
        // Set to Yes even where no question is expected: a question asked by mistake would then
        // delete a row and show up in the codes as well.
        int answer;
        std::vector<std::string> boxes;
        std::vector<std::string> codes;
    } cases[] = {
        {"no rows", false, 0, kAnswerYes, {"No records found: You have no existing records to delete."}, {}},
        {"no current row", true, 3, kAnswerYes, {"Nothing selected: You have no records selected."}, all},
        {"a negative row", true, -1, kAnswerYes, {}, all},
        {"answered no",
         true,
         1,
         kAnswerNo,
         {"Confirm Deletion: Are you sure you want to delete the selected record?"},
         all},
        {"answered yes",
         true,
         1,
         kAnswerYes,
         {"Confirm Deletion: Are you sure you want to delete the selected record?"},
         {"AK", "WA"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_boxes.boxes.clear();
        m_boxes.SetQuestionAnswer(c.answer);
        // The cases share one table, so it is emptied first, or rows left by one case would add to
        // the next. The update must come before the close for the deletion to be written.
        uint32_t id = 0;
        ASSERT_EQ(m_database.Get().CreateRecordset(id), 1);
        ASSERT_EQ(m_database.Get().RecordsetOpen(id, kStates), 1);
        m_database.Get().RecordsetDeleteAll(id, -1);
        ASSERT_EQ(m_database.Get().RecordsetUpdate(id, -1), 1);
        m_database.Get().RecordsetClose(id);
        if (c.rows) {
            AddStates();
        }
        TableProbe grid;
        Bind(grid);
        // Set directly on the probe, after binding, which allows positions that have no row, such
        // as 3 and -1.
        grid.m_currentRow = c.currentRow;

        ConfirmAndDeleteSelectedRow(m_list, grid);

        EXPECT_EQ(BoxLines(), c.boxes);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. It limits the Yes/No check to the cases that ask the question.
        if (!m_boxes.boxes.empty() && c.boxes.front().rfind("Confirm", 0) == 0) {
            EXPECT_EQ(m_boxes.boxes.front().questionKind, kQuestionYesNo);
        }
        EXPECT_EQ(Codes(), c.codes) << "as stored";
        EXPECT_EQ(grid.IsChanged(), 0) << "nothing left unwritten";
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, ConfirmAndDeleteTest, ::testing::Values("JUXDB", "SQLITE"));

} // namespace

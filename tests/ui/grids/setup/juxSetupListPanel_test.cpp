// The start of a setup list's save (StartSavedRow) over a grid bound to a table of the record-file
// database and of an SQLite file, with a real counter of identitykeys: a new record's number and row, the
// edited row, and the refusals no list's test reaches: a grid that cannot append (the number stays
// drawn) and a numbered record with no row being edited. The counter's refusal box is tested with each
// list.
#include "ui/grids/setup/juxSetupListPanel.h"

#include "db/sql/juxIdentityKeys.h"
#include "support/juxMessageBoxRecorder.h"
#include "tests/ui/grids/table/TableGridFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char16_t* kThings = u"things";
constexpr const char16_t* kNumberColumn = u"number";
constexpr const char16_t* kCounter = u"IDENTITYTHINGNO";

// A list of the table things, or with a grid never bound (no row can be appended to it).
class SavedRowList : public juxSetupListPanel {
  public:
    explicit SavedRowList(bool bound) {
        if (bound) {
            AddTextColumn(kNumberColumn, u"Number", 100);
            AddTextColumn(u"name", u"Name", 100);
            m_grid.OpenTable(kThings, 0);
        }
    }
    using juxSetupListPanel::StartSavedRow;
    int SaveRecord(juxObject*) override { return 0; }

  protected:
    void ShowRowInForm(int64_t) override {}
    juxString NoRowsToSelectText() const override { return juxString(); }
    juxString SelectKeyColumn() const override { return kNumberColumn; }
};

class StartSavedRowTest : public ::testing::TestWithParam<std::string> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_database.IsOpen()) << GetParam() << ": " << m_database.LastError();
        m_database.MakeTable(kThings, {kNumberColumn, u"name"});
        m_database.AddRows(kThings, {{{kNumberColumn, u"1"}, {u"name", u"Ann"}},
                                     {{kNumberColumn, u"2"}, {u"name", u"Bob"}}});
        // Without the check column the counter counts by keyvalue alone.
        m_database.MakeTable(kIdentityKeysTable, {u"keyname", u"keyvalue"});
        m_database.AddRows(kIdentityKeysTable, {{{u"keyname", kCounter}, {u"keyvalue", u"7"}}});
    }
    std::string CounterValue() {
        const std::vector<juxString> values = m_database.ColumnValues(kIdentityKeysTable, u"keyvalue");
        return values.empty() ? std::string() : values.front().Trimmed().ToUtf8();
    }

    GridTestDatabase m_database{GetParam()};
    juxMessageBoxRecorder m_boxes;
};

TEST_P(StartSavedRowTest, NewAndEditedRowsAndTheRefusalsNoListReaches) {
    const struct {
        const char* name;
        const char16_t* number;
        bool bound;
        int64_t editedRow; // -1: nothing edited
        bool started;
        const char* numberAfter;
        const char* counterAfter;
        int64_t rows;
        int64_t currentRow; // -1: not checked
    } cases[] = {
        {"a new record", u"", true, -1, true, "8", "8", 3, 2},
        {"number 0 is new", u"0", true, -1, true, "8", "8", 3, 2},
        {"a grid that cannot append keeps the number drawn", u"", false, -1, false, "", "8", 0, -1},
        {"the edited row", u"2", true, 1, true, "2", "7", 2, 1},
        {"a numbered record with nothing edited", u"2", true, -1, false, "2", "7", 2, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_boxes.boxes.clear();
        uint32_t id = 0;
        ASSERT_EQ(m_database.Get().CreateRecordset(id), 1);
        ASSERT_EQ(m_database.Get().RecordsetOpen(id, kIdentityKeysTable), 1);
        ASSERT_EQ(m_database.Get().RecordsetSetFieldValue(id, u"keyvalue", u"7", -1), 1);
        ASSERT_EQ(m_database.Get().RecordsetUpdate(id, -1), 1);
        m_database.Get().RecordsetClose(id);
        SavedRowList list(c.bound);
        if (c.editedRow >= 0) {
            ASSERT_TRUE(list.GetGrid().SetCurrentRow(c.editedRow));
            list.EditSelected();
            ASSERT_TRUE(list.GetGrid().SetCurrentRow(0)) << "the remembered row is used, not the current";
        }
        juxString number = c.number;

        EXPECT_EQ(list.StartSavedRow(number, NextIdentityValue, kCounter, kNumberColumn,
                                     u"Error generating a new thing#"),
                  c.started);

        EXPECT_EQ(number.ToUtf8(), c.numberAfter);
        EXPECT_EQ(CounterValue(), c.counterAfter) << "as stored";
        EXPECT_TRUE(m_boxes.boxes.empty());
        EXPECT_EQ(list.GetGrid().GetRowCount(), c.rows);
        if (c.currentRow >= 0) {
            int64_t row = -1;
            ASSERT_TRUE(list.GetGrid().GetCurrentRow(row));
            EXPECT_EQ(row, c.currentRow);
            juxString cell;
            list.GetGrid().GetCellValue(row, kNumberColumn, cell);
            EXPECT_EQ(cell.Trim().ToUtf8(), c.numberAfter);
        }
        EXPECT_EQ(m_database.ColumnValues(kThings, kNumberColumn).size(), 2u) << "nothing saved";
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, StartSavedRowTest, ::testing::Values("JUXDB", "SQLITE"));

} // namespace

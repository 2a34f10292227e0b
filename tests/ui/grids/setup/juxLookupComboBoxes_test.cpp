// The lookup combo boxes filled from their tables on the record-file database and an SQLite file: only
// the active rows, in alphabetical order of their texts, each with its key as value, the box emptied
// first; a missing table leaves it empty.
#include "ui/grids/setup/juxLookupComboBoxes.h"

#include "tests/ui/grids/table/TableGridFixture.h"
#include "ui/controls/juxComboBox.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class LookupComboBoxesTest : public ::testing::TestWithParam<std::string> {
  protected:
    // Makes no tables. Each test creates what it needs, and the test of a missing table simply
    // creates none.
    void SetUp() override {
        ASSERT_TRUE(m_database.IsOpen()) << GetParam() << ": " << m_database.LastError();
    }

    // Each item as "text=value".
    static std::vector<std::string> Items(const juxComboBox& combo) {
        // Joining both parts lets one comparison cover the order, the text and the key of each
        // item.
        std::vector<std::string> items;
        for (int i = 0; i < combo.GetItemCount(); ++i) {
            juxString text;
            juxString value;
            combo.GetItem(i, text, value);
            items.push_back(text.ToUtf8() + "=" + value.ToUtf8());
        }
        return items;
    }

    GridTestDatabase m_database{GetParam()};
};

TEST_P(LookupComboBoxesTest, ActiveRowsByTextWithTheirKeys) {
    m_database.MakeTable(u"states", {u"abbreviation", u"statename"});
    // Stored out of order on purpose. "alaska" in lower case would come last in byte order, so
    // expecting it first shows that case is ignored. Texas is marked inactive and must be missing,
    // while rows that do not mention isactive count as active.
    m_database.AddRows(u"states", {{{u"abbreviation", u"WA"}, {u"statename", u"Washington"}},
                                   {{u"abbreviation", u"TX"}, {u"statename", u"Texas"}, {u"isactive", u"N"}},
                                   {{u"abbreviation", u"AK"}, {u"statename", u"alaska"}},
                                   {{u"abbreviation", u"OR"}, {u"statename", u"Oregon"}}});
    m_database.MakeTable(u"smscarrier", {u"identitycarrierno", u"carriername", u"emaildomain"});
    // Stored with keys 2, 7, 15, 3 and expected as 3, 15, 2: the order follows the names, not the
    // keys or the storage. Key 7 is inactive and drops out.
    m_database.AddRows(u"smscarrier",
                       {{{u"identitycarrierno", u"2"}, {u"carriername", u"Verizon"}},
                        {{u"identitycarrierno", u"7"}, {u"carriername", u"Alltel"}, {u"isactive", u"N"}},
                        {{u"identitycarrierno", u"15"}, {u"carriername", u"Boost Mobile"}},
                        {{u"identitycarrierno", u"3"}, {u"carriername", u"AT&T"}}});
    const struct {
        const char* name;
        std::function<void(juxComboBox*)> load;
        std::vector<std::string> items;
    } cases[] = {
        {"states", LoadStateComboBox, {"alaska=AK", "Oregon=OR", "Washington=WA"}},
        {"carriers", LoadSmsCarrierComboBox, {"AT&T=3", "Boost Mobile=15", "Verizon=2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        juxComboBox combo;
        // An item from before the load, absent from the expected lists, so a loader that only
        // appended would fail.
        combo.AddItem(u"Left over", u"X", 0);
        c.load(&combo);
        EXPECT_EQ(Items(combo), c.items);
    }
}

TEST_P(LookupComboBoxesTest, AMissingTableLeavesTheBoxEmpty) {
    juxComboBox combo;
    combo.AddItem(u"Left over", u"X", 0);
    LoadStateComboBox(&combo);
    // The old item must go even though there is no table to read from.
    EXPECT_EQ(combo.GetItemCount(), 0);
    // A null box must be accepted. Nothing is checked afterwards; returning normally is the whole
    // test.
    LoadSmsCarrierComboBox(nullptr);
}

// The names are passed on to GridTestDatabase, which takes "SQLITE" as the SQL back-end and
// anything else as the record file.
INSTANTIATE_TEST_SUITE_P(Backends, LookupComboBoxesTest, ::testing::Values("JUXDB", "SQLITE"));

} // namespace

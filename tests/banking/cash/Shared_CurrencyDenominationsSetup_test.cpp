// The currency denominations setup driven as a user would over the record-file database and an SQLite
// file: the seed row a fresh database shows, the refusal of a zero face value, a save with a smallest
// and an empty value, a save without an active row (added, then updated) and Cancel.
#include "banking/cash/Shared_CurrencyDenominationsSetup.h"

#include "schema/InsertDefaultRows.h"
#include "tests/banking/cash/CashierFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Fixes the order of the values in the row texts below: the employee number first, then the twelve
// face values, then the active mark.
const std::vector<juxString> kStoredColumns = {
    u"identityemployeeno", u"denomination1",  u"denomination2",  u"denomination3", u"denomination4",
    u"denomination5",      u"denomination6",  u"denomination7",  u"denomination8", u"denomination9",
    u"denomination10",     u"denomination11", u"denomination12", u"isActive"};
// The fixture's seed row, marked active; the schema's seed step leaves isActive empty.
constexpr const char* kSeedRow = "0|100|50|20|10|5|2|1|0.50|0.25|0.10|0.05|0.01|Y";

class CurrencySetupTest : public CashierTest {
  protected:
    // Reads the table directly and not through the dialog, so it shows what was really written.
    std::vector<std::string> Stored() { return Rows(u"currency_denominations", kStoredColumns); }
};

TEST_P(CurrencySetupTest, AFreshDatabaseShowsTheSeededFaceValues) {
    // The seeded row has an empty active mark and must still be shown; the last test shows that a
    // row marked N is not.
    InsertDefaultRows(m_db);
    Shared_CurrencyDenominationsSetup dialog;
    const bool open = RunDialog(dialog, [&] {
        P().Then([&] {
            ExpectWindow(dialog, u"Currency Denominations", 300, 430);
            const char16_t* seed[] = {u"100", u"50",   u"20",   u"10",   u"5",    u"2",
                                      u"1",   u"0.50", u"0.25", u"0.10", u"0.05", u"0.01"};
            // The dialog numbers its fields and captions from 1, the array counts from 0.
            for (int n = 1; n <= 12; ++n) {
                EXPECT_EQ(dialog.GetField(n).GetValue(), seed[n - 1]) << n;
                EXPECT_NE(FindByCaption(dialog, juxString(u"Currency ") + juxString::FromInt(n) + u":"),
                          nullptr);
            }
        });
        ClickCaption(dialog, u"Cancel");
    });
    EXPECT_FALSE(open);
    EXPECT_EQ(Stored(), std::vector<std::string>{"0|100|50|20|10|5|2|1|0.50|0.25|0.10|0.05|0.01|"})
        << "Cancel writes nothing";
    EXPECT_TRUE(BoxLines().empty());
}

TEST_P(CurrencySetupTest, ZeroIsRefusedNamingTheFieldAndTheSmallestFaceValueIsTaken) {
    struct Case {
        int field;
        std::u16string typed;
        bool saved;
    };
    SetSeedDenominations();
    // The refused values come first, as they are compared with the untouched seed row; the saving
    // case changes that row and has to stay last. 0 and 0.00 are both tried because the value
    // counts and not the text.
    const Case cases[] = {{5, u"0", false}, {5, u"0.00", false}, {3, u"0.01", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(juxString(c.typed.c_str()).ToUtf8());
        // The boxes of the case before would otherwise be counted again.
        m_scope->boxes.clear();
        Shared_CurrencyDenominationsSetup dialog;
        const bool open = RunDialog(dialog, [&] {
            TypeIntoField(dialog, dialog.GetField(c.field), c.typed);
            // Field 12 is emptied in every case, so the refusals also prove that an empty field
            // isn't complained about: the box names Denomination5 alone.
            P().Then([&] { dialog.GetField(12).SetValue(juxString()); });
            ClickCaption(dialog, u"Save");
        });
        if (c.saved) {
            EXPECT_FALSE(open);
            EXPECT_TRUE(BoxLines().empty());
            EXPECT_EQ(Stored(), std::vector<std::string>{"12|100|50|0.01|10|5|2|1|0.50|0.25|0.10|0.05||Y"})
                << "the saving user's number, the empty field stored empty";
        } else {
            EXPECT_TRUE(open) << "the dialog stays open";
            // Two boxes in this order: the field that was refused, then the general message that
            // the save failed.
            EXPECT_EQ(BoxLines(), (std::vector<std::string>{": Denomination5 must be numeric",
                                                            "Database Error: Error saving the information"}));
            EXPECT_EQ(Stored(), std::vector<std::string>{kSeedRow}) << "nothing written";
        }
    }
}

TEST_P(CurrencySetupTest, WithoutAnActiveRowTheFirstSaveAddsOneAndTheNextUpdatesIt) {
    SetDenominations({u"1"}, u"N");
    for (const char16_t* user : {u"12", u"7"}) {
        // Set before the dialog saves, because the saving user's number is written into the row.
        g_theApp().SetCurrentUser(user, u"Cashier");
        Shared_CurrencyDenominationsSetup dialog;
        const bool open = RunDialog(dialog, [&] {
            P().Then([&] {
                // The first user finds empty fields. The second finds 212, the 2 and 12 typed by
                // the first, so the row just added counts as active although its mark is empty.
                EXPECT_EQ(dialog.GetField(1).GetValue(), juxString(user) == u"12" ? u"" : u"212")
                    << "the inactive row is not shown";
            });
            TypeIntoField(dialog, dialog.GetField(1), std::u16string(u"2") + user);
            ClickCaption(dialog, u"Save");
        });
        EXPECT_FALSE(open);
    }
    // Still two rows after two saves, so the second save updated the added row to user 7 and the
    // value 27. The inactive row keeps its old content.
    EXPECT_EQ(Stored(), (std::vector<std::string>{"0|1||||||||||||N", "7|27||||||||||||"}));
    EXPECT_TRUE(BoxLines().empty());
}

INSTANTIATE_TEST_SUITE_P(Backends, CurrencySetupTest, JUX_EMPLOYEE_FILE_BACKENDS, CashBackendName);

} // namespace

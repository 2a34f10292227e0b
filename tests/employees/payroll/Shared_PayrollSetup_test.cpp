// The payroll setup over real tables: the names it opens on, OK writing the active row (or adding the
// first one), Cancel and the close box writing nothing, a failed write kept open with its box, and the
// captions the other payroll screens take from the active row.
#include "employees/payroll/Shared_PayrollSetup.h"

#include "platform/window/VirtualKey.h"
#include "tests/employees/payroll/PayrollFixture.h"

namespace {

using Names = std::array<const char16_t*, kPayrollNameCount>;

// Tests seed the setup table, drive the dialog with steps, then compare the table before and
// after. One helper reads the name fields and another reads the stored rows, so what is shown and
// what is saved are checked apart from each other.
class PayrollSetupTest : public PayrollTest {
  protected:
    // A row is the eight names, then sdate and isActive, joined by bars. In
    // "US|IL|SS|Medicare|City|Union|Health|Loan||Y" the empty place before Y is sdate.
    std::vector<std::string> StoredSetup() {
        std::vector<juxString> columns(kPayrollNameColumns.begin(), kPayrollNameColumns.end());
        columns.emplace_back(u"sdate");
        columns.emplace_back(u"isActive");
        return Rows(kPayrollSetupTable, columns);
    }
    static std::vector<std::string> Shown(Shared_PayrollSetup& setup) {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < kPayrollNameCount; ++i) {
            names.push_back(setup.GetNameField(i).GetText().ToUtf8());
        }
        return names;
    }
    // The names are copied into the step, so it does not depend on the caller's array when it
    // runs.
    void TypeNames(Shared_PayrollSetup& setup, const Names& names) {
        Step([&setup, names] {
            for (std::size_t i = 0; i < kPayrollNameCount; ++i) {
                setup.GetNameField(i).SetText(names[i]);
            }
        });
    }
};

const Names kFederal = {u"Federal", u"State", u"FICA", u"", u"", u"Union", u"", u""};
// Differs from kFederal in every name but the sixth, so a partly written row shows up in the
// comparison.
const Names kRenamed = {u"US", u"IL", u"SS", u"Medicare", u"City", u"Union", u"Health", u"Loan"};

TEST_P(PayrollSetupTest, OkWritesTheActiveRowOrAddsTheFirst) {
    // The rows in before carry their active flag. An inactive row must neither be shown at opening
    // nor be overwritten: the last case expects eight empty fields, and afterwards the old N row
    // unchanged with a second row behind it. An added row is expected with sdate and isActive
    // empty, whereas the overwritten one keeps its Y.
    const struct Case {
        const char* name;
        std::vector<std::pair<Names, const char16_t*>> before;
        std::vector<std::string> shownAtOpen;
        Names typed;
        std::vector<std::string> after;
    } cases[] = {
        {"empty table", {}, std::vector<std::string>(8), kFederal, {"Federal|State|FICA|||Union||||"}},
        {"one active row overwritten",
         {{kFederal, u"Y"}},
         {"Federal", "State", "FICA", "", "", "Union", "", ""},
         kRenamed,
         {"US|IL|SS|Medicare|City|Union|Health|Loan||Y"}},
        {"only inactive rows: a new row",
         {{kRenamed, u"N"}},
         std::vector<std::string>(8),
         kFederal,
         {"US|IL|SS|Medicare|City|Union|Health|Loan||N", "Federal|State|FICA|||Union||||"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one table, so rows of the case before would change which row counts as
        // active.
        ClearTable(kPayrollSetupTable);
        for (const auto& [names, active] : c.before) {
            AddSetup(names, active);
        }
        Shared_PayrollSetup setup;
        // RunDialog gives false when the steps themselves closed the dialog and true when it was
        // still open after them, so this also checks that OK closes it.
        EXPECT_FALSE(RunDialog(setup, [&] {
            // Looks at the fields before anything is typed, so they hold what the dialog loaded.
            Step([&] {
                const platform::HeadlessPlatform::WindowInfo info = m_scope->Info(setup.GetHandle());
                EXPECT_EQ(info.title, u"Payroll Setup");
                // The reported bounds leave out the window frame, so the nominal frame width is
                // added to reach the full 400.
                EXPECT_EQ(info.bounds.width + Win32Window::kNominalFrameWidth, 400);
                EXPECT_EQ(Shown(setup), c.shownAtOpen);
                EXPECT_NE(FindByCaption(setup, u"Deduction-3 Name:"), nullptr);
            });
            TypeNames(setup, c.typed);
            ClickTopCaption(u"OK");
        }));
        EXPECT_EQ(setup.IsAccepted(), 1);
        EXPECT_TRUE(BoxLines().empty());
        EXPECT_EQ(StoredSetup(), c.after);
    }
}

TEST_P(PayrollSetupTest, CancelTheCloseBoxAndAFailedWriteStoreNothing) {
    AddSetup(kFederal);
    // Taken before any dialog opens; the three attempts below must all leave the table equal to
    // it.
    const std::vector<std::string> before = StoredSetup();
    {
        Shared_PayrollSetup setup;
        EXPECT_FALSE(RunDialog(setup, [&] {
            TypeNames(setup, kRenamed);
            ClickTopCaption(u"Cancel");
        }));
        EXPECT_EQ(setup.IsAccepted(), 0);
    }
    {
        Shared_PayrollSetup setup;
        // Still open after the steps: the close box ends it.
        EXPECT_TRUE(RunDialog(setup, [&] { TypeNames(setup, kRenamed); }));
        EXPECT_EQ(setup.IsAccepted(), 0);
    }
    EXPECT_EQ(StoredSetup(), before);
    // The active row added above makes OK take the path of an update, which this switch makes
    // fail.
    Counting().failUpdates = true;
    Shared_PayrollSetup setup;
    EXPECT_TRUE(RunDialog(setup, [&] {
        TypeNames(setup, kRenamed);
        ClickTopCaption(u"OK");
        // Reads "US" and not "Federal": after the failed write the dialog neither reloads nor
        // clears, so the user can try again.
        Step([&] { EXPECT_EQ(Shown(setup)[0], "US") << "the typed names stay"; });
    }));
    // Switched off as soon as the dialog is done, before the stored rows are compared.
    Counting().failUpdates = false;
    EXPECT_EQ(setup.IsAccepted(), 0);
    EXPECT_EQ(BoxLines(), std::vector<std::string>{"Database Error: Error saving the changes"});
    EXPECT_EQ(StoredSetup(), before);
}

// Return in a name field saves as OK does, Escape writes nothing as Cancel does.
TEST_P(PayrollSetupTest, EnterSavesAndEscapeCancelsFromAField) {
    // Escape has to come first: the table is not cleared between the rounds, and the row that
    // Return adds would break the empty result expected for Escape.
    for (const int key : {platform::vk::Escape, platform::vk::Return}) {
        SCOPED_TRACE(key);
        Shared_PayrollSetup setup;
        EXPECT_FALSE(RunDialog(setup, [&] {
            TypeNames(setup, kFederal);
            Step([&] {
                P().Advance(600);
                // The click puts the focus in the third name field, so the key arrives there and
                // not at a button.
                ClickControl(P(), setup, setup.GetNameField(2));
                P().Key(key);
            });
        })) << "the key closed the dialog";
        EXPECT_EQ(setup.IsAccepted(), key == platform::vk::Return ? 1 : 0);
        EXPECT_EQ(StoredSetup(), key == platform::vk::Return
                                     ? std::vector<std::string>{"Federal|State|FICA|||Union||||"}
                                     : std::vector<std::string>{});
    }
    EXPECT_TRUE(BoxLines().empty());
}

TEST_P(PayrollSetupTest, CaptionsFallBackToTheirDefaults) {
    // Asks for the captions anew at each call, so every change to the table below is seen at once.
    const auto captions = [] {
        std::vector<std::string> texts;
        for (const juxString& caption : PayrollCaptions()) {
            texts.push_back(caption.ToUtf8());
        }
        return texts;
    };
    const std::vector<std::string> defaults = {"Tax-1", "Tax-2", "Tax-3", "Tax-4",
                                               "Tax-5", "Ded-1", "Ded-2", "Ded-3"};
    EXPECT_EQ(captions(), defaults) << "no row";
    AddSetup(kRenamed, u"N");
    EXPECT_EQ(captions(), defaults) << "only an inactive row";
    // The inactive row with its names is still in the table here. Empty names in the active row
    // fall back to the defaults, not to the names of the inactive row.
    AddSetup({u"", u"", u"", u"", u"", u"", u"", u""});
    EXPECT_EQ(captions(), defaults) << "empty names";
    ClearTable(kPayrollSetupTable);
    AddSetup({u"Federal", u"State", u"", u"", u"", u"Union", u"", u""});
    // The fallback works name by name: the empty third name gives Tax-3 while its neighbour keeps
    // "State".
    EXPECT_EQ(captions(), (std::vector<std::string>{"Federal", "State", "Tax-3", "Tax-4", "Tax-5", "Union",
                                                    "Ded-2", "Ded-3"}));
}

// Each test above runs once per screen back-end, with the back-end's name in the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, PayrollSetupTest, JUX_EMPLOYEE_SCREEN_BACKENDS, EmployeeBackendName);

} // namespace

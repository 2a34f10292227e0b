// The quick customer entry over a frame: its captions with the caller's flags, the first missing field's
// box, blanks passing, the close box, one table of cases; then "Select Customer" over a customers table,
// reached through the registered slot as the sale screen reaches it.
#include "customers/setup/Shared_GetNameAddressTelephoneDialog.h"

#include "core/NAMEADDRESSTELEPHONE.h"
#include "customers/juxCustomerServices.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "tests/ui/grids/search/SearchFixture.h"
#include "tests/ui/window/WindowFixture.h"
#include "ui/window/Win32Window.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// Turns each recorded box into one line such as "Error|Missing Field: Last name is required".
// Every kind but Error becomes "Other", enough to notice a missing-field box shown as the wrong
// kind.
std::vector<std::string> BoxTexts(const std::vector<RecordedBox>& recorded) {
    std::vector<std::string> boxes;
    for (const RecordedBox& box : recorded) {
        const char* kind = box.kind == juxMessageBoxKind::Error ? "Error" : "Other";
        boxes.push_back(std::string(kind) + "|" + box.title.ToUtf8() + ": " + box.text.ToUtf8());
    }
    return boxes;
}

// Runs the entry dialog directly over a frame, without a database. The on-screen keyboard is an
// application-wide setting, so it is switched off before the platform scope is made and back on
// after the scope is gone.
class QuickCustomerEntryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_theApp().SetOnScreenKeyboard(0);
        m_scope.emplace();
    }
    void TearDown() override {
        m_scope.reset();
        g_theApp().SetOnScreenKeyboard(1);
    }
    // Usable only between SetUp and TearDown, while the scope exists.
    platform::HeadlessPlatform& P() { return m_scope->Platform(); }

    // Optional so that SetUp and TearDown decide when the scope begins and ends, and not the
    // fixture's constructor and destructor.
    std::optional<WindowPlatformScope> m_scope;
};

// Flags in the order name, address, city, state, ZIP code, telephone, e-mail; nullopt: left at the
// constructor's.
using Flags = std::optional<std::array<int, 7>>;
// All required except the last, the e-mail.
constexpr std::array<int, 7> kSaleScreenFlags = {1, 1, 1, 1, 1, 1, 0};

// One run of the dialog: what is set, typed and pressed, then what must come out of it.
struct EntryCase {
    const char* name;
    Flags flags;
    // The eight texts typed, in field order (empty: left empty).
    std::array<const char16_t*, 8> typed;
    // "OK", "Cancel" or "" (the close box).
    const char16_t* press;
    // Expected boxes in the form BoxTexts gives; empty when OK passes or is never pressed.
    std::vector<std::string> boxes;
    // Whether the dialog is still open when the script has run out: true after a refused OK and
    // when no button is pressed.
    bool open;
    int confirmed;
};

// There are seven flags for eight texts because the first flag covers both first and last name.
// Text 0 and text 1 follow flag 0, and from text 2 on, text n follows flag n - 1: the telephone is
// text 6 and flag 5, the e-mail text 7 and flag 6.
const EntryCase kEntryCases[] = {
    {"DefaultFlagsNeedOnlyTheName",
     std::nullopt,
     {u"Ann", u"Lee", u"", u"", u"", u"", u"", u""},
     u"OK",
     {},
     false,
     1},
    {"DefaultFlagsWithoutALastName",
     std::nullopt,
     {u"Ann", u"", u"", u"", u"", u"", u"", u""},
     u"OK",
     {"Error|Missing Field: Last name is required"},
     true,
     0},
    {"SaleScreenFlagsPassWithoutAnEmail",
     kSaleScreenFlags,
     {u"Ann", u"Lee", u"1 Main St", u"Springfield", u"IL", u"62701", u"555-0100", u""},
     u"OK",
     {},
     false,
     1},
    {"SaleScreenFlagsWantATelephone",
     kSaleScreenFlags,
     {u"Ann", u"Lee", u"1 Main St", u"Springfield", u"IL", u"62701", u"", u""},
     u"OK",
     {"Error|Missing Field: Telephone is required"},
     true,
     0},
    {"OnlyTheFirstMissingFieldIsReported",
     kSaleScreenFlags,
     {u"", u"Lee", u"1 Main St", u"Springfield", u"IL", u"", u"555-0100", u""},
     u"OK",
     {"Error|Missing Field: First name is required"},
     true,
     0},
    {"BlanksCountAsFilled",
     std::array<int, 7>{1, 1, 1, 1, 1, 1, 1},
     {u" ", u" ", u" ", u" ", u" ", u" ", u" ", u" "},
     u"OK",
     {},
     false,
     1},
    {"AnEmailRequiredIsChecked",
     std::array<int, 7>{0, 0, 0, 0, 0, 0, 1},
     {u"", u"", u"", u"", u"", u"", u"", u""},
     u"OK",
     {"Error|Missing Field: Email is required"},
     true,
     0},
    {"CancelLeavesItUnconfirmed",
     kSaleScreenFlags,
     {u"Ann", u"Lee", u"1 Main St", u"Springfield", u"IL", u"62701", u"555-0100", u""},
     u"Cancel",
     {},
     false,
     0},
    {"TheCloseBoxLeavesItUnconfirmed",
     std::nullopt,
     {u"Ann", u"Lee", u"", u"", u"", u"", u"", u""},
     u"",
     {},
     true,
     0},
};

TEST_F(QuickCustomerEntryTest, TheCaptionsMarkTheRequiredFields) {
    struct CaptionCase {
        Flags flags;
        std::array<const char16_t*, 8> captions;
    };
    // The third case shows the shared name flag from the other side: one 0 takes the mark off both
    // name captions, while the last 1 puts it on the e-mail.
    const CaptionCase cases[] = {
        {std::nullopt,
         {u"First Name (*):", u"Last Name (*):", u"Address:", u"City:", u"State:", u"Zipcode:", u"Telephone:",
          u"Email:"}},
        {kSaleScreenFlags,
         {u"First Name (*):", u"Last Name (*):", u"Address (*):", u"City (*):", u"State (*):", u"Zipcode (*):",
          u"Telephone (*):", u"Email:"}},
        {std::array<int, 7>{0, 0, 0, 0, 0, 0, 1},
         {u"First Name:", u"Last Name:", u"Address:", u"City:", u"State:", u"Zipcode:", u"Telephone:",
          u"Email (*):"}},
    };
    for (const CaptionCase& c : cases) {
        Shared_GetNameAddressTelephoneDialog dialog;
        // Without flags the setter is not called at all, so the case checks what the constructor
        // left.
        if (c.flags) {
            const std::array<int, 7>& f = *c.flags;
            dialog.SetRequiredFields(f[0], f[1], f[2], f[3], f[4], f[5], f[6]);
        }
        platform::HeadlessPlatform::WindowInfo info;
        // The window's data is read from inside the loop, while the window exists; the captions
        // below belong to the dialog object and can be read after it has closed.
        RunDialogOverFrame(P(), dialog, [&] { P().Then([&] { info = m_scope->Info(dialog.GetHandle()); }); });
        EXPECT_EQ(juxString(info.title), u"Customer Information");
        EXPECT_EQ(info.bounds.width + Win32Window::kNominalFrameWidth, 700);
        EXPECT_EQ(info.bounds.height + Win32Window::kNominalFrameHeight, 270);
        for (int field = 0; field < Shared_GetNameAddressTelephoneDialog::kFieldCount; ++field) {
            EXPECT_EQ(dialog.GetCaption(field).GetText(), juxString(c.captions[field])) << field;
        }
        // Nothing was pressed, so the dialog must not count as confirmed.
        EXPECT_EQ(dialog.IsConfirmed(), 0);
    }
}

TEST_F(QuickCustomerEntryTest, OkChecksTheRequiredFieldsAsTheCaseSays) {
    for (const EntryCase& c : kEntryCases) {
        SCOPED_TRACE(c.name);
        m_scope->boxes.clear();
        Shared_GetNameAddressTelephoneDialog dialog;
        if (c.flags) {
            const std::array<int, 7>& f = *c.flags;
            dialog.SetRequiredFields(f[0], f[1], f[2], f[3], f[4], f[5], f[6]);
        }
        const bool open = RunDialogOverFrame(P(), dialog, [&] {
            for (int field = 0; field < Shared_GetNameAddressTelephoneDialog::kFieldCount; ++field) {
                // A field with no text is not even clicked; it keeps what the dialog opened with.
                if (juxString(c.typed[field]).IsEmpty()) {
                    continue;
                }
                // The field number is captured by value because the step plays after this loop has
                // ended, when the loop's variable no longer exists.
                P().Then([&, field] {
                    P().Advance(600);
                    // The click puts the focus on the field, so the typed text goes there.
                    ClickControl(P(), dialog, dialog.GetField(field));
                    P().TypeText(c.typed[field]);
                });
            }
            // With no button to press nothing more is queued, and the dialog is ended from outside
            // as by its close box.
            if (!juxString(c.press).IsEmpty()) {
                P().Then([&] {
                    juxComponent* button = FindByCaption(dialog, juxString(c.press));
                    ASSERT_NE(button, nullptr);
                    P().Advance(600);
                    ClickControl(P(), dialog, *button);
                });
            }
        });
        EXPECT_EQ(open, c.open);
        EXPECT_EQ(dialog.IsConfirmed(), c.confirmed);
        EXPECT_EQ(BoxTexts(m_scope->boxes), c.boxes);
        NAMEADDRESSTELEPHONE entry;
        // The texts are read whatever the outcome, so a refused, cancelled or closed dialog still
        // has to hold what was typed. The comparison is not trimmed: the single blank of
        // BlanksCountAsFilled must come back as a blank.
        dialog.GetEntry(entry);
        EXPECT_EQ(entry.firstname, juxString(c.typed[0]));
        EXPECT_EQ(entry.email, juxString(c.typed[7]));
    }
}

// The customers table of the search fixture with the name, ZIP code and e-mail columns the entry reads.
class QuickCustomerEntrySelectTest : public SearchTest {
  protected:
    void SetUp() override {
        SearchTest::SetUp();
        // A failed ASSERT or a skip in the base SetUp returns from that function only, so this one
        // has to stop by itself before it uses the database.
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        for (const char16_t* column : {u"customerfirstname", u"customerlastname", u"customerzipcode", u"email"}) {
            ASSERT_EQ(m_db->AddColumn(u"customers", column, juxDatabase::ColumnText, 0, 40, 0, 0, 0, 0, 0, u""), 1);
        }
        uint32_t id = 0;
        ASSERT_EQ(m_db->CreateRecordset(id), 1);
        // Narrows the recordset to customer 4, so MoveFirst lands on the row that is to be filled.
        m_db->RecordsetAddFilterColumn(id, u"identitycustomerno", u"=", u"4", 0, 0, 0);
        ASSERT_EQ(m_db->RecordsetOpen(id, u"customers"), 1);
        ASSERT_EQ(m_db->RecordsetMoveFirst(id), 1);
        // One value for each of the eight entry fields, all different, so that a text landing in
        // the wrong field shows up in the comparison.
        const std::pair<const char16_t*, const char16_t*> values[] = {
            {u"customerfirstname", u"Jane"},   {u"customerlastname", u"Doe"},
            {u"customeraddress", u"9 Elm Rd"}, {u"customercity", u"Dayton"},
            {u"customerstate", u"OH"},         {u"customerzipcode", u"45402"},
            {u"customertelephone", u"555-0199"}, {u"email", u"jane@example.com"}};
        for (const auto& [column, value] : values) {
            ASSERT_EQ(m_db->RecordsetSetFieldValue(id, column, value, -1), 1);
        }
        ASSERT_EQ(m_db->RecordsetUpdate(id, -1), 1);
        m_db->RecordsetClose(id);
        // Fills the slots that juxGetNameAddressTelephone goes through; TearDown empties them
        // again.
        juxInstallCustomerServices();
    }
    // The slots outlive the test, so they are emptied before the base class takes down its own
    // part.
    void TearDown() override {
        juxSetCustomerBalanceUpdater({});
        juxSetNameAddressTelephoneEntry({});
        SearchTest::TearDown();
    }
    // Each step runs once the input the one before scripted has been handled.
    void Chain(std::vector<std::function<void()>> steps, size_t next) {
        // Ends the recursion once the last step has been played.
        if (next == steps.size()) {
            return;
        }
        // The next step is queued only after the current one has run, so it lands behind the input
        // that one scripted. Queued all at once, a later step could look for a dialog before the
        // click that opens it was handled. The steps are captured by value because Chain has
        // returned by the time they play.
        P().Then([this, steps, next] {
            steps[next]();
            Chain(steps, next + 1);
        });
    }
    void ClickInEntry(const char16_t* caption) {
        // The registered entry creates the dialog itself, so the test has no reference to it and
        // must find it among the open ones.
        auto* dialog = FindOpenDialog<Shared_GetNameAddressTelephoneDialog>(P());
        ASSERT_NE(dialog, nullptr);
        juxComponent* button = FindByCaption(*dialog, juxString(caption));
        ASSERT_NE(button, nullptr);
        P().Advance(600);
        ClickControl(P(), *dialog, *button);
    }
    // Runs the registered quick entry with the sale screen's flags over a frame, playing the steps.
    int RunEntry(NAMEADDRESSTELEPHONE& entry, std::vector<std::function<void()>> steps) {
        // Sets the five flags between name and e-mail; those two keep the values the entry came
        // with.
        entry.addressRequired = entry.cityRequired = entry.stateRequired = 1;
        entry.zipcodeRequired = entry.telephoneRequired = 1;
        TestFrame frame;
        // Stays at -1 if the call below never returns a result, which matches neither expected
        // answer.
        int result = -1;
        P().Then([&] {
            // Waits until the dialog is done, so the frame is asked to close only after that. The
            // chained steps play meanwhile inside the dialog's loop.
            result = juxGetNameAddressTelephone(&frame, entry);
            P().RequestClose(frame.GetHandle());
        });
        Chain(std::move(steps), 0);
        // Nothing above has played before this call; it runs the opening step and then the chain,
        // and the captured locals stay alive until it returns.
        EXPECT_EQ(frame.Run(), 1);
        return result;
    }
};

TEST_P(QuickCustomerEntrySelectTest, SelectCustomerThenOkHandsBackTheCustomersEightTexts) {
    NAMEADDRESSTELEPHONE entry;
    // Four steps: open the search, find the customer by name, double-click the first hit, which
    // fills the eight fields, and confirm with OK. OK passes the sale screen's flags because the
    // chosen row has a text for each required field.
    const int result =
        RunEntry(entry, {[&] { ClickInEntry(u"Select Customer"); },
                         [&] { Find(*FindOpenDialog<Shared_SearchDialog>(P()), u"Customer Name", u"=", u"Jane Doe"); },
                         [&] { DoubleClickRow(*FindOpenDialog<Shared_SearchDialog>(P()), 0); },
                         [&] { ClickInEntry(u"OK"); }});
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(Boxes().empty());
    // Both lists follow the same field order, so the index printed on a failure names the field.
    const std::vector<juxString> got = {entry.firstname, entry.lastname, entry.address,   entry.city,
                                        entry.state,     entry.zipcode,  entry.telephone, entry.email};
    const std::vector<juxString> expected = {u"Jane",   u"Doe",      u"9 Elm Rd", u"Dayton",
                                             u"OH",     u"45402",    u"555-0199", u"jane@example.com"};
    // Guards the loop below, which uses one index for both lists.
    ASSERT_EQ(got.size(), expected.size());
    for (size_t index = 0; index < got.size(); ++index) {
        EXPECT_EQ(got[index].Trimmed(), expected[index]) << index;
    }
}

TEST_P(QuickCustomerEntrySelectTest, ASearchClosedWithoutAChoiceLeavesTheFieldsAndCancelAnswersZero) {
    NAMEADDRESSTELEPHONE entry;
    // Set on the entry beforehand to see whether a cancelled dialog writes back to it.
    entry.firstname = u"kept";
    const int result = RunEntry(entry, {[&] { ClickInEntry(u"Select Customer"); },
                                        [&] {
                                            auto* search = FindOpenDialog<Shared_SearchDialog>(P());
                                            ASSERT_NE(search, nullptr);
                                            // Closes the search alone; the entry dialog beneath it
                                            // stays open for the next step.
                                            P().RequestClose(search->GetHandle());
                                        },
                                        [&] {
                                            auto* dialog = FindOpenDialog<Shared_GetNameAddressTelephoneDialog>(P());
                                            ASSERT_NE(dialog, nullptr);
                                            // The field is empty although the entry holds "kept":
                                            // the caller's text is not shown in the dialog, and
                                            // the abandoned search wrote nothing there.
                                            EXPECT_TRUE(dialog->GetFirstNameField().GetText().IsEmpty());
                                            ClickInEntry(u"Cancel");
                                        }});
    EXPECT_EQ(result, 0);
    // Had Cancel copied the fields back, the empty first name would have replaced this text.
    EXPECT_EQ(entry.firstname, u"kept");
}

// Only the tests that go through the search need a database and run once per back-end; the quick
// entry tests above are plain TEST_F.
INSTANTIATE_TEST_SUITE_P(Backends, QuickCustomerEntrySelectTest, JUX_SEARCH_FILE_BACKENDS, SearchBackendName);

} // namespace

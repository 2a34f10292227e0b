// The marketing mailing labels over the schema's customers table on both back-ends, driven on the
// headless backend by their controls: which customers each filter mode labels, what a label says for a
// domestic and an international address, that only "Filter" rebuilds the sheet and "Print" follows the
// last filter, the printed sheet read back, and the administration command that opens the screen.
#include "customers/marketing/Shared_Marketing.h"

#include "core/UserRights.h"
#include "core/juxRegisteredServices.h"
#include "core/juxRightsGate.h"
#include "customers/juxCustomerRegistration.h"
#include "shell/menus/CommonMenusManager.h"
#include "tests/customers/marketing/MarketingFixture.h"
#include "ui/window/juxWindowSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// Both readers copy the label text out of the dialog, so a result taken in one step stays as it
// was when a later filter rebuilds the sheet.
class MarketingLabelsTest : public MarketingTest {
  protected:
    // The names come in sheet order, so comparing this result with a list checks the order of the
    // labels as well as who is on them.
    static Names Labelled(Shared_Marketing& dialog) {
        Names names;
        for (const juxMailingLabels::MailingLabel& label : dialog.GetLabelSheet().GetLabels()) {
            names.push_back(label.line1.ToUtf8());
        }
        return names;
    }
    // The four lines of the label whose first line is name.
    static std::vector<std::string> LabelOf(Shared_Marketing& dialog, const std::string& name) {
        for (const juxMailingLabels::MailingLabel& label : dialog.GetLabelSheet().GetLabels()) {
            if (label.line1.ToUtf8() == name) {
                return {label.line1.ToUtf8(), label.line2.ToUtf8(), label.line3.ToUtf8(),
                        label.line4.ToUtf8()};
            }
        }
        // A name that has no label gives an empty list, which fails a comparison with four
        // expected lines instead of stopping the run.
        return {};
    }
};

// All cases run in one open dialog, one after another, so each filter must also replace whatever
// the previous case left on the sheet. The results are gathered while the dialog is open and
// compared once it has closed.
TEST_P(MarketingLabelsTest, EachModeLabelsTheMatchingCustomersOnTheMailingList) {
    struct Case {
        const char16_t* mode;
        const char16_t* zipcode;
        const char16_t* state;
        const char16_t* areaCode;
        bool male;
        bool female;
        Names labelled;
    };
    // The lower-case zipcode and the mixed-case "iL" show that case is ignored. "555" finds three
    // customers but "(555" none, so punctuation typed into the entry finds nobody. An empty area
    // code labels nobody rather than everybody. Hal Hill is missing under By Gender even with both
    // boxes ticked, though All Customers includes him.
    const std::vector<Case> cases = {
        {u"All Customers",
         u"",
         u"",
         u"",
         false,
         false,
         {"Ann Archer", "Eve Evans", "Fay Fox", "Gus Gray", "Hal Hill"}},
        {u"By Zipcode", u"62701", u"", u"", false, false, {"Ann Archer", "Eve Evans", "Hal Hill"}},
        {u"By Zipcode", u"t2p1j9", u"", u"", false, false, {"Gus Gray"}},
        {u"By State", u"", u"iL", u"", false, false, {"Ann Archer", "Eve Evans", "Hal Hill"}},
        {u"By Area Code", u"", u"", u"555", false, false, {"Ann Archer", "Eve Evans", "Gus Gray"}},
        {u"By Area Code", u"", u"", u"(555", false, false, {}},
        {u"By Area Code", u"", u"", u"", false, false, {}},
        {u"By Gender", u"", u"", u"", false, true, {"Ann Archer", "Eve Evans", "Fay Fox"}},
        {u"By Gender", u"", u"", u"", true, false, {"Gus Gray"}},
        {u"By Gender", u"", u"", u"", true, true, {"Ann Archer", "Eve Evans", "Fay Fox", "Gus Gray"}},
        {u"By Gender", u"", u"", u"", false, false, {}},
    };
    Shared_Marketing dialog;
    std::vector<Names> labelled;
    std::vector<int> printEnabled;
    const bool open = RunDialogOverFrame(P(), dialog, [&] {
        for (const Case& c : cases) {
            ChooseMode(dialog, dialog.GetModes(), c.mode);
            // Every entry is written for each case, including the empty ones, so no text or tick
            // from the case before can influence this filter. The reference to c holds because
            // cases outlives the dialog's run.
            Step([&dialog, &c] {
                dialog.GetZipcodeField().SetText(c.zipcode);
                dialog.GetStateField().SetText(c.state);
                dialog.GetAreaCodeField().SetText(c.areaCode);
                auto* male = dynamic_cast<juxCheckBox*>(FindByCaption(dialog, u"Male"));
                auto* female = dynamic_cast<juxCheckBox*>(FindByCaption(dialog, u"Female"));
                // A failed ASSERT leaves only this lambda; the steps after it still run.
                ASSERT_NE(male, nullptr);
                ASSERT_NE(female, nullptr);
                male->SetChecked(c.male ? 1 : 0);
                female->SetChecked(c.female ? 1 : 0);
            });
            ClickCaption(dialog, u"Filter");
            Step([&] {
                labelled.push_back(Labelled(dialog));
                printEnabled.push_back(dialog.GetPrintButton().IsEnabled());
            });
        }
    });
    EXPECT_TRUE(open);
    // The loop below indexes both result lists by case, so a run that ended early has to stop
    // here.
    ASSERT_EQ(labelled.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(juxString(cases[i].mode).ToUtf8() + " case " + std::to_string(i));
        EXPECT_EQ(labelled[i], cases[i].labelled);
        // The expected state comes from the list itself: "(555" labels nobody and expects 0,
        // "62701" labels three and expects 1.
        EXPECT_EQ(printEnabled[i], cases[i].labelled.empty() ? 0 : 1) << "Print follows the last filter";
    }
    // The three cases that label nobody must not bring up a box either.
    EXPECT_TRUE(BoxLines().empty());
}

// The modes enable only their own entries and leave the labels alone; the labels say the city line or,
// for an international address, the second address line; "Print" prints them on one sheet and keeps
// them for the next print.
TEST_P(MarketingLabelsTest, OnlyFilterRebuildsTheLabelsAndPrintPrintsTheirLines) {
    Shared_Marketing dialog;
    // The entry states start at -1, which matches neither 0 nor 1, so a look that never took place
    // fails the checks. The label count starts at 0, the value expected at the start, so it is the
    // other members that prove the first look happened.
    struct Seen {
        int print = -1;
        int zipcode = -1;
        int state = -1;
        int areaCode = -1;
        int male = -1;
        size_t labels = 0;
    };
    Seen atStart;
    Seen afterMode;
    std::vector<std::string> ann;
    std::vector<std::string> fay;
    size_t labelsAfterPrint = 0;
    auto look = [&dialog](Seen& seen) {
        seen.print = dialog.GetPrintButton().IsEnabled();
        seen.zipcode = dialog.GetZipcodeField().IsEnabled();
        seen.state = dialog.GetStateField().IsEnabled();
        seen.areaCode = dialog.GetAreaCodeField().IsEnabled();
        seen.male = FindByCaption(dialog, u"Male")->IsEnabled();
        seen.labels = dialog.GetLabelSheet().GetLabels().size();
    };
    const bool open = RunDialogOverFrame(P(), dialog, [&] {
        Step([&] {
            const platform::HeadlessPlatform::WindowInfo info = m_scope->Info(dialog.GetHandle());
            EXPECT_EQ(juxString(info.title), u"Marketing Mailing Labels");
            look(atStart);
        });
        ClickCaption(dialog, u"Filter");
        Step([&] {
            ann = LabelOf(dialog, "Ann Archer");
            fay = LabelOf(dialog, "Fay Fox");
            // Ann, Eve and Hal are found under 62701 and Gus under T2P1J9, so a mode change that
            // filtered by 00000 would lose at least these four and could not keep five labels.
            dialog.GetZipcodeField().SetText(u"00000");
        });
        ChooseMode(dialog, dialog.GetModes(), u"By Zipcode");
        Step([&] { look(afterMode); });
        // The mode goes back without another "Filter", so "Print" has only the labels from the one
        // filter at the top to work with.
        ChooseMode(dialog, dialog.GetModes(), u"All Customers");
        ClickCaption(dialog, u"Print");
        Step([&] { labelsAfterPrint = dialog.GetLabelSheet().GetLabels().size(); });
        // A second print prints the same sheet again.
        ClickCaption(dialog, u"Print");
    });
    EXPECT_TRUE(open);
    EXPECT_EQ(atStart.print, 0);
    // Each state is 0 or 1, so the sum is 0 only when all four entries are disabled.
    EXPECT_EQ(atStart.zipcode + atStart.state + atStart.areaCode + atStart.male, 0) << "All Customers";
    EXPECT_EQ(atStart.labels, 0u);
    EXPECT_EQ(afterMode.zipcode, 1);
    EXPECT_EQ(afterMode.state + afterMode.areaCode + afterMode.male, 0);
    EXPECT_EQ(afterMode.labels, 5u) << "a new mode alone keeps the labels";
    EXPECT_EQ(afterMode.print, 1);
    EXPECT_EQ(ann, (std::vector<std::string>{"Ann Archer", "1 Elm St", "Springfield, IL 62701", ""}))
        << "the second address line is not printed";
    EXPECT_EQ(fay, (std::vector<std::string>{"Fay Fox", "8 Nathan Rd", "Kowloon Hong Kong", ""}));

    EXPECT_EQ(labelsAfterPrint, 5u) << "the labels stay on the sheet";
    // One print dialog for each click on "Print".
    EXPECT_EQ(printDialogs, 2);
    const std::vector<PdfReadBack> printed = PrintedDocuments();
    ASSERT_EQ(printed.size(), 2u);
    ASSERT_EQ(printed[0].pages.size(), 1u);
    // Equal text on both sheets shows that the first print took nothing off the labels.
    EXPECT_EQ(Text(printed[1]), Text(printed[0]));
    const std::string text = Text(printed[0]);
    // The checks above read the dialog's sheet; this one reads the page, so a line lost while
    // drawing is noticed here.
    for (const char* line : {"Ann Archer", "1 Elm St", "Springfield, IL 62701", "Fay Fox", "8 Nathan Rd",
                             "Kowloon Hong Kong", "Hal Hill", "Chicago, IL 62701", "Gus Gray", "Eve Evans"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << " in: " << text;
    }
    // These are substring searches over the whole page, so no printed line may contain them
    // anywhere. The three names are not among the five that All Customers labels.
    for (const char* absent : {"Bob", "Cy", "Dee", "Rear door"}) {
        EXPECT_EQ(text.find(absent), std::string::npos) << absent;
    }
}

// The administration panel's command opens the registered screen for a user who may view reports.
TEST_P(MarketingLabelsTest, TheCommandOpensTheRegisteredScreens) {
    // Entries registered earlier are dropped first, so the commands can only reach what the next
    // call registers.
    juxClearRegisteredEntries();
    juxRegisterCustomerEntries();
    UserRights rights;
    rights.ViewReports = 1;
    g_theApp().SetUserRights(rights);
    juxSetUserLoggedIn(1);
    TestFrame frame;
    std::vector<std::string> titles;
    for (int command : {2301, 2302, 2303}) {
        // The command is captured by value, so a step that runs after the loop has moved on still
        // holds its own number.
        P().Then([&frame, command] { CommonMenusManager().HandleCommand(&frame, command); });
        P().Then([&] {
            juxDialog* opened = nullptr;
            for (platform::WindowId window : P().GetWindows()) {
                // Windows whose procedure is not a juxDialog are passed over; among several
                // dialogs the last one listed is kept.
                if (auto* dialog = dynamic_cast<juxDialog*>(juxFindWindowProcedure(window))) {
                    opened = dialog;
                }
            }
            ASSERT_NE(opened, nullptr);
            titles.push_back(juxString(m_scope->Info(opened->GetHandle()).title).ToUtf8());
            // Closing the dialog here leaves the next command's search with only the dialog that
            // command opens.
            P().RequestClose(opened->GetHandle());
        });
    }
    P().Then([&] { P().RequestClose(frame.GetHandle()); });
    EXPECT_EQ(frame.Run(), 1);
    // The login, the rights and the registered entries outlive this test, so they are put back for
    // the tests that follow.
    juxSetUserLoggedIn(0);
    g_theApp().SetUserRights(UserRights());
    juxClearRegisteredEntries();
    // The titles are in the order of the commands: 2301 opens "Mail Merge", 2302 the labels and
    // 2303 the email campaign.
    EXPECT_EQ(titles, (std::vector<std::string>{"Mail Merge", "Marketing Mailing Labels",
                                                "Customer Email Campaign"}));
    EXPECT_TRUE(BoxLines().empty());
}

// Every test above runs once for each back-end in the list, and the last argument supplies the
// name each run is reported under.
INSTANTIATE_TEST_SUITE_P(Backends, MarketingLabelsTest, JUX_MARKETING_BACKENDS, MarketingBackendName);

} // namespace

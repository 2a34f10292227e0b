// The customer setup dialog on every back-end, driven by its captions: the right, pick mode and setup
// mode, the new-customer mode, inactive rows, the list's warnings, Delete, and the registered opener
// with the arguments its callers give.
#include "customers/setup/Shared_CustomerSetup.h"

#include "core/CUSTOMERINFO.h"
#include "customers/juxCustomerRegistration.h"
#include "tests/customers/setup/CustomerSetupScreenFixture.h"
#include "ui/window/Win32Window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Input is scripted before it happens: Step, Click and ClickRow queue what is to be done, and the
// queue plays once a dialog's or the frame's loop runs. What a step sees while a dialog is open is
// therefore copied into locals and compared after the loop has returned.
class CustomerSetupDialogTest : public CustomerSetupScreenTest {
  protected:
    // Walks the rows by index, so the texts come back in the grid's own order, and an empty grid
    // gives an empty vector. Trimming keeps blanks around a stored text from counting as a
    // difference.
    static std::vector<std::string> Listed(juxTable& grid, const juxString& column) {
        std::vector<std::string> cells;
        for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
            juxString value;
            grid.GetCellValue(row, column, value);
            cells.push_back(value.Trimmed().ToUtf8());
        }
        return cells;
    }
};

TEST_P(CustomerSetupDialogTest, WithoutTheRightNothingOpensAndNothingIsPicked) {
    AddCustomer(u"7001", u"Ann", u"Lee");
    LogIn(false, true, true);
    // Mode 0 is the setup list and mode 1 the picker; both must be refused. The boxes are not
    // cleared between the two passes, which is why the same line is expected twice at the end.
    for (int mode : {0, 1}) {
        Shared_CustomerSetup dialog(mode);
        TestFrame frame;
        g_theApp().SetMainFrame(&frame);
        bool opened = false;
        // Show is itself a queued step because nothing plays before frame.Run below starts the
        // loop.
        Step([&] { dialog.Show(&frame); });
        // Played inside the dialog's loop had it opened, else in the frame's after Show came back.
        Step([&] {
            // A dialog that did open is noted and closed here, so a regression ends in a failed
            // expectation instead of a loop that waits for input.
            if (Shared_CustomerSetup* open = FindOpenDialog<Shared_CustomerSetup>(P())) {
                opened = true;
                P().RequestClose(open->GetHandle());
            }
        });
        // Ends the frame's loop; without it frame.Run would have nothing left to make it return.
        Step([&] { P().RequestClose(frame.GetHandle()); });
        EXPECT_EQ(frame.Run(), 1);
        // The application object outlives this pass while the frame is a local of it, so the
        // pointer is taken back before the frame is destroyed.
        g_theApp().SetMainFrame(nullptr);
        EXPECT_FALSE(opened) << mode;
        EXPECT_TRUE(dialog.GetSelectedCustomerNo().IsEmpty());
    }
    EXPECT_EQ(BoxLines(), (std::vector<std::string>{"Permission denied: No access allowed",
                                                    "Permission denied: No access allowed"}));
}

TEST_P(CustomerSetupDialogTest, PickModeHandsBackTheDoubleClickedRowAndCloseHandsBackNothing) {
    AddCustomer(u"7001", u"Ann", u"Lee");
    AddCustomer(u"7002", u"Bob", u"Ray");
    // The extra column makes this the one inactive customer; the listing below must hold two names
    // although three rows are stored.
    AddCustomer(u"7003", u"Cy", u"Old", u"0.00", u"0.00", {{u"isActive", u"N"}});
    Shared_CustomerSetup picker(1);
    std::vector<std::string> listed;
    const bool open = Run(picker, [&] {
        Step([&] {
            const platform::HeadlessPlatform::WindowInfo info = m_scope->Info(picker.GetHandle());
            EXPECT_EQ(juxString(info.title), u"Customer Setup");
            // The reported bounds leave out the window frame, so the nominal frame is added back
            // before comparing with the full 900 by 600.
            EXPECT_EQ(info.bounds.width + Win32Window::kNominalFrameWidth, 900);
            EXPECT_EQ(info.bounds.height + Win32Window::kNominalFrameHeight, 600);
            EXPECT_NE(FindByCaption(picker, u"Select"), nullptr);
            // Read while the picker is open, before the double click queued next closes it.
            listed = Listed(picker.GetList().GetGrid(), u"customername");
        });
        // Rows count from 0, so row 1 is Bob Ray, whose number 7002 is expected below; the final
        // true makes it a double click.
        ClickRow(picker, picker.GetList().GetGrid(), 1, true);
    });
    // False means the double click ended the dialog by itself, with no close box needed.
    EXPECT_FALSE(open);
    EXPECT_EQ(listed, (std::vector<std::string>{"Ann Lee", "Bob Ray"})) << "the inactive row never shows";
    EXPECT_EQ(picker.GetSelectedCustomerNo(), u"7002");

    Shared_CustomerSetup closed(1);
    EXPECT_FALSE(Run(closed, [&] { Click(u"Close"); }));
    EXPECT_TRUE(closed.GetSelectedCustomerNo().IsEmpty());
    EXPECT_TRUE(BoxLines().empty());
}

TEST_P(CustomerSetupDialogTest, OutsidePickModeADoubleClickOpensTheFormAndSelectIsHidden) {
    AddCustomer(u"7001", u"Ann", u"Lee");
    Shared_CustomerSetup setup(0);
    Run(setup, [&] {
        // FindByCaption answers null for the hidden button; in pick mode the same lookup finds it.
        Step([&] { EXPECT_EQ(FindByCaption(setup, u"Select"), nullptr); });
        ClickRow(setup, setup.GetList().GetGrid(), 0, true);
        Step([&] {
            // The same double click that ends the picker leaves this dialog open and swaps the
            // list for the form, filled from the clicked row.
            EXPECT_NE(setup.GetForm().IsShowing(), 0);
            EXPECT_EQ(setup.GetForm().GetFirstNameField().GetText(), u"Ann");
            EXPECT_EQ(setup.GetForm().GetNumberField().GetText().Trimmed(), u"7001");
        });
        Click(u"Cancel");
        // The form was reached from the list, so Cancel leads back there. In new-customer mode the
        // same button closes the whole dialog.
        Step([&] { EXPECT_NE(setup.GetList().IsShowing(), 0); });
    });
    EXPECT_TRUE(setup.GetSelectedCustomerNo().IsEmpty());
}

TEST_P(CustomerSetupDialogTest, NewCustomerModeOpensOnTheFormAndSaveOrCancelClosesIt) {
    Shared_CustomerSetup saved(0);
    // Set before the dialog runs, since the very first step already expects the form to be
    // showing.
    saved.SetNewCustomerMode();
    EXPECT_FALSE(Run(saved, [&] {
        Step([&] {
            EXPECT_NE(saved.GetForm().IsShowing(), 0);
            Name(saved.GetForm(), u"Dee", u"Fox");
        });
        Click(u"Save");
    }));
    // A saved new customer is handed back like a picked one, although the dialog was made with
    // mode 0.
    EXPECT_EQ(saved.GetSelectedCustomerNo(), u"6001");
    EXPECT_EQ(Stored(u"6001", {u"customername"}), "Dee Fox");

    Shared_CustomerSetup cancelled(0);
    cancelled.SetNewCustomerMode();
    EXPECT_FALSE(Run(cancelled, [&] {
        Step([&] { Name(cancelled.GetForm(), u"Eve", u"Gay"); });
        Click(u"Cancel");
    }));
    EXPECT_TRUE(cancelled.GetSelectedCustomerNo().IsEmpty());
    // The first save took number 6001, so a wrongly stored Eve Gay would be found under 6002; "-"
    // stands for no such row.
    EXPECT_EQ(Stored(u"6002", {u"customername"}), "-");
}

TEST_P(CustomerSetupDialogTest, TheListWarnsWithItsOwnTextsAndDeleteRemovesTheRow) {
    // On an empty list (the grid always keeps a current row while it has rows).
    const struct {
        int selectMode;
        const char16_t* caption;
        std::string box;
    } cases[] = {
        {0, u"Edit", "No records found: You have no existing records to edit."},
        {0, u"Delete", "No records found: You have no existing records to delete."},
        {1, u"Select",
         "No customers added: There are no existing customers to select; please click on the <New> button to "
         "add a customer first."},
        {0, u"Print Consent Form", "No records found: You have no existing customers."},
    };
    // The table is still empty here, so none of the four buttons has a current row to work on.
    // Clearing the boxes for each case keeps one button's warning from being counted for the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(juxString(c.caption).ToUtf8());
        m_scope->boxes.clear();
        Shared_CustomerSetup dialog(c.selectMode);
        Run(dialog, [&] { Click(c.caption); });
        EXPECT_EQ(BoxLines(), std::vector<std::string>{c.box});
    }

    // The consent form is asked for the current row's customer (it has no terms to print yet).
    AddCustomer(u"7001", u"Ann", u"Lee");
    m_scope->boxes.clear();
    Shared_CustomerSetup consent(0);
    Run(consent, [&] { Click(u"Print Consent Form"); });
    EXPECT_EQ(BoxLines(), std::vector<std::string>{"No consent terms: You have not setup any consent terms"});

    // Delete: No keeps the row, Yes removes it from the table.
    for (int answer : {kAnswerNo, kAnswerYes}) {
        m_scope->boxes.clear();
        AnswerQuestions(answer);
        Shared_CustomerSetup dialog(0);
        Run(dialog, [&] { Click(u"Delete"); });
        EXPECT_EQ(BoxLines(), std::vector<std::string>{"Confirm Deletion: Are you sure you want to delete the selected record?"});
    }
    EXPECT_TRUE(Rows(u"customers", {u"identitycustomerno"}).empty());

    // The list's own refusals of a record: no name, and no number to be had.
    m_scope->boxes.clear();
    Shared_CustomerSetup dialog(0);
    // Starting at -1 tells a step that never ran from a refusal, which answers 0.
    int nameless = -1;
    int unnumbered = -1;
    Run(dialog, [&] {
        Step([&] {
            CUSTOMERINFO customer;
            // A first name alone does not pass: the check looks at customername, which is filled
            // in only for the second attempt.
            customer.customerfirstname = u"Ann";
            nameless = dialog.GetList().SaveRecord(&customer);
            // Emptying this table takes away the source of new customer numbers, so the second
            // attempt gets past the name check and fails at the numbering.
            ClearTable(u"identitykeys");
            customer.customername = u"Ann Lee";
            unnumbered = dialog.GetList().SaveRecord(&customer);
        });
    });
    EXPECT_EQ(nameless, 0);
    EXPECT_EQ(unnumbered, 0);
    EXPECT_EQ(BoxLines(), (std::vector<std::string>{"Error: Please enter a customer name",
                                                    "Database error: Error generating a new customer#"}));
    EXPECT_TRUE(Rows(u"customers", {u"identitycustomerno"}).empty());
}

TEST_P(CustomerSetupDialogTest, TheRegisteredOpenerListsOrPicksAsItsCallersAsk) {
    AddCustomer(u"7001", u"Ann", u"Lee");
    juxRegisterCustomerEntries();
    TestFrame frame;
    // Starts at true so that the false expected below can come only from the step that looked for
    // the button.
    bool selectShown = true;
    juxString listed;
    juxString picked;
    // As the menu's customer setup command opens it: the list without Select.
    Step([&] {
        juxScreenArguments setup;
        setup.selectMode = 0;
        // The call returns once the dialog has closed, so the step queued after it plays while
        // this one is still waiting for its result.
        listed = juxOpenScreen(u"Shared_CustomerSetup", &frame, setup).picked;
    });
    Step([&] {
        Shared_CustomerSetup* open = FindOpenDialog<Shared_CustomerSetup>(P());
        // A failed ASSERT leaves this lambda only; the steps queued after it and the checks at the
        // end of the test still run.
        ASSERT_NE(open, nullptr);
        selectShown = FindByCaption(*open, u"Select") != nullptr;
        P().RequestClose(open->GetHandle());
    });
    // As a pick-mode caller opens it.
    Step([&] {
        juxScreenArguments pick;
        pick.selectMode = 1;
        pick.pickMode = true;
        picked = juxOpenScreen(u"Shared_CustomerSetup", &frame, pick).picked;
    });
    Step([&] {
        Shared_CustomerSetup* open = FindOpenDialog<Shared_CustomerSetup>(P());
        ASSERT_NE(open, nullptr);
        juxComponent* select = FindByCaption(*open, u"Select");
        ASSERT_NE(select, nullptr);
        P().Advance(600);
        // No row is clicked first: Select takes the grid's current row, which is the only
        // customer, 7001.
        ClickControl(P(), *open, *select);
    });
    Step([&] { P().RequestClose(frame.GetHandle()); });
    EXPECT_EQ(frame.Run(), 1);
    // The registered entries are shared by the whole program, so they are removed before the next
    // test.
    juxClearRegisteredEntries();
    EXPECT_FALSE(selectShown);
    EXPECT_TRUE(listed.IsEmpty());
    EXPECT_EQ(picked, u"7001");
}

INSTANTIATE_TEST_SUITE_P(Backends, CustomerSetupDialogTest, JUX_CUSTOMER_SETUP_SCREEN_BACKENDS, SalesBackendName);

} // namespace

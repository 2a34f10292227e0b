// The payroll entries screen over real tables: the entries of the chosen date, adding and editing
// through the entry dialog (the chosen date written into sdate and CreatedDate), deleting after the
// question (isActive "N", the row kept), the warnings of an empty date, and pending changes saved when
// another date is picked. Add and edit run once on the MariaDB test server too.
#include "employees/payroll/Shared_PayrollEntries.h"

#include "employees/juxEmployeeRegistration.h"
#include "platform/window/VirtualKey.h"
#include "tests/employees/payroll/PayrollFixture.h"

namespace {

class PayrollEntriesTest : public PayrollTest {
  protected:
    static std::vector<std::string> Shown(juxTable& grid) {
        return GridRows(grid, {u"identityemployeeno", u"GrossPay", u"NetPay", u"Tax1Amount"});
    }
    // The Payee cells as the grid shows them.
    static std::vector<std::string> Payees(juxTable& grid) {
        std::vector<std::string> payees;
        for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
            juxString value;
            juxString shown;
            grid.GetCellValue(row, u"identityemployeeno", value);
            grid.GetDisplayText(u"identityemployeeno", value.Trim(), shown);
            payees.push_back(shown.Trim().ToUtf8());
        }
        return payees;
    }
    // Add Entry clicked and answered: the employee from the search, then the amounts and OK.
    void AddThroughDialog(const char16_t* employee, const std::vector<const char16_t*>& amounts) {
        ClickTopCaption(u"Add Entry");
        PressEmployeeButton(false);
        Step([this, employee] { AnswerSearchDialog(P(), u"identityemployeeno", employee); });
        TypeAmounts(amounts);
        ClickTopCaption(u"OK");
    }
};

TEST_P(PayrollEntriesTest, AddAndEditWriteTheChosenDate) {
    AddSetup({u"Federal", u"", u"", u"", u"", u"", u"", u""});
    AddEntry({u"9", u"20250310", {u"500", u"400", u"", u"", u"", u"", u"", u"", u"", u""}});
    Shared_PayrollEntries screen;
    RunDialog(screen, [&] {
        Step([&] {
            const platform::HeadlessPlatform::WindowInfo info = m_scope->Info(screen.GetHandle());
            EXPECT_EQ(info.title, u"Payroll Entries");
            EXPECT_EQ(screen.GetCalendar().GetDate(), u"20250310");
            EXPECT_EQ(Shown(screen.GetGrid()), std::vector<std::string>{"9|500|400|"}) << "today's entries";
            const auto& columns = screen.GetGrid().GetColumns();
            ASSERT_EQ(columns.size(), 11u);
            EXPECT_EQ(columns[0].caption, u"Payee");
            EXPECT_EQ(columns[1].caption, u"Gross\nPay");
            EXPECT_EQ(columns[3].caption, u"Federal");
            EXPECT_EQ(columns[4].caption, u"Tax-2");
            EXPECT_EQ(columns[10].caption, u"Ded-3");
        });
        ClickStripDay(P(), screen, screen.GetCalendar(), 7);
        Step([&] { EXPECT_EQ(screen.GetGrid().GetRowCount(), 0); });
        AddThroughDialog(u"7", {u"1,150.00", u"902.35", u"115", u"71.30", u"", u"", u"", u"40", u"", u""});
        Step([&] {
            EXPECT_EQ(Shown(screen.GetGrid()), std::vector<std::string>{"7|1,150.00|902.35|115"});
            EXPECT_EQ(Payees(screen.GetGrid()), std::vector<std::string>{"Lee"});
        });
        // A second entry of the same employee and date is kept too.
        AddThroughDialog(u"7", {u"10", u"10"});
        // Editing presets the row; the employee shows as its number and stays unless picked again.
        ClickGridRow(screen, screen.GetGrid(), 1);
        ClickTopCaption(u"Edit Entry");
        Step([&] {
            auto& entry = Open<Shared_PayrollEntry>();
            juxString text;
            juxString key;
            entry.GetEmployeeField().GetValue(text, key);
            EXPECT_EQ(text, u"7");
            EXPECT_EQ(key, u"7");
            EXPECT_EQ(entry.GetAmountField(0).GetText(), u"10");
        });
        TypeAmounts({u"12.50"});
        ClickTopCaption(u"OK");
        // A cancelled edit writes nothing.
        ClickTopCaption(u"Edit Entry");
        TypeAmounts({u"999"});
        ClickTopCaption(u"Cancel");
        ClickTopCaption(u"Close");
    });
    EXPECT_TRUE(BoxLines().empty());
    EXPECT_EQ(StoredEntries(),
              (std::vector<std::string>{"20250310|20250310|9|500|400|||||||||Y",
                                        "20250307|20250307|7|1,150.00|902.35|115|71.30||||40|||",
                                        "20250307|20250307|7|12.50|10|||||||||"}));
}

// The employee picker of a new entry answered by a click on a row and Return: the picker closes with
// that employee, and the amounts typed next go into the entry.
TEST_P(PayrollEntriesTest, ReturnInTheEmployeePickerTakesTheClickedRow) {
    Shared_PayrollEntries screen;
    RunDialog(screen, [&] {
        ClickTopCaption(u"Add Entry");
        for (const char16_t* employee : {u"9", u"7"}) {
            PressEmployeeButton(false);
            Step([this, employee] {
                AnswerSearchDialog(P(), u"identityemployeeno", employee, SearchPick::ClickAndEnter);
            });
            Step([this, employee] {
                EXPECT_EQ(FindOpenDialog<Shared_SearchDialog>(P()), nullptr) << "the picker closed";
                juxString text;
                juxString key;
                Open<Shared_PayrollEntry>().GetEmployeeField().GetValue(text, key);
                EXPECT_EQ(key, employee);
            });
        }
        TypeAmounts({u"250", u"200"});
        ClickTopCaption(u"OK");
        ClickTopCaption(u"Close");
    });
    EXPECT_TRUE(BoxLines().empty());
    ASSERT_EQ(StoredEntries().size(), 1u);
    EXPECT_EQ(StoredEntries()[0].substr(StoredEntries()[0].find('|', 9)), "|7|250|200|||||||||");
}

TEST_P(PayrollEntriesTest, EditRewritesTheDateAndKeepsOrChangesTheEmployee) {
    AddEntry({u"7", u"20250310", {u"100", u"90", u"", u"", u"", u"", u"", u"", u"", u""}});
    Shared_PayrollEntries screen;
    RunDialog(screen, [&] {
        ClickTopCaption(u"Edit Entry");
        PressEmployeeButton(false);
        Step([&] { AnswerSearchDialog(P(), u"identityemployeeno", u"9"); });
        ClickTopCaption(u"OK");
        Step([&] { EXPECT_EQ(Payees(screen.GetGrid()), std::vector<std::string>{"Park"}); });
        ClickTopCaption(u"OK");
    });
    EXPECT_EQ(screen.IsAccepted(), 1);
    EXPECT_EQ(StoredEntries(), std::vector<std::string>{"20250310|20250310|9|100|90|||||||||Y"});
}

TEST_P(PayrollEntriesTest, DeleteMarksTheEntryAndAnEmptyDateWarns) {
    AddEntry({u"7", u"20250310", {u"100", u"90", u"", u"", u"", u"", u"", u"", u"", u""}});
    AddEntry({u"9", u"20250310", {u"200", u"180", u"", u"", u"", u"", u"", u"", u"", u""}});
    AddEntry({u"9", u"20250310", {u"300", u"270", u"", u"", u"", u"", u"", u"", u"", u""}, u"N"});
    Shared_PayrollEntries screen;
    RunDialog(screen, [&] {
        Step([&] {
            EXPECT_EQ(Shown(screen.GetGrid()), (std::vector<std::string>{"7|100|90|", "9|200|180|"}));
        });
        ClickGridRow(screen, screen.GetGrid(), 1);
        Step([&] { m_scope->SetQuestionAnswer(kAnswerNo); });
        ClickTopCaption(u"Delete Entry");
        Step([&] {
            EXPECT_EQ(screen.GetGrid().GetRowCount(), 2);
            m_scope->SetQuestionAnswer(kAnswerYes);
        });
        ClickTopCaption(u"Delete Entry");
        Step([&] { EXPECT_EQ(Shown(screen.GetGrid()), std::vector<std::string>{"7|100|90|"}); });
        ClickStripDay(P(), screen, screen.GetCalendar(), 11);
        ClickTopCaption(u"Edit Entry");
        ClickTopCaption(u"Delete Entry");
        ClickTopCaption(u"Add Entry");
        ClickTopCaption(u"Cancel");
        ClickTopCaption(u"Close");
    });
    EXPECT_EQ(BoxLines(), (std::vector<std::string>{
                              "Confirm Deletion: Are you sure you wish to delete the selected payroll entry?",
                              "Confirm Deletion: Are you sure you wish to delete the selected payroll entry?",
                              "No records found: There are no payroll entries to edit.",
                              "No records found: There are no payroll entries to delete."}));
    EXPECT_EQ(StoredEntries(), (std::vector<std::string>{"20250310|20250310|7|100|90|||||||||Y",
                                                         "20250310|20250310|9|200|180|||||||||N",
                                                         "20250310|20250310|9|300|270|||||||||N"}));
}

TEST_P(PayrollEntriesTest, PickingAnotherDateSavesPendingChanges) {
    AddEntry({u"7", u"20250310", {u"100", u"90", u"", u"", u"", u"", u"", u"", u"", u""}});
    Shared_PayrollEntries screen;
    RunDialog(screen, [&] {
        Step([&] { EXPECT_TRUE(screen.GetGrid().SetValue(u"NetPay", u"95")); });
        ClickStripDay(P(), screen, screen.GetCalendar(), 11);
        Step([&] { EXPECT_EQ(screen.GetGrid().GetRowCount(), 0); });
        ClickTopCaption(u"Close");
    });
    EXPECT_EQ(StoredEntries(), std::vector<std::string>{"20250310|20250310|7|100|95|||||||||Y"});
}

// The entry dialog takes Return as OK and Escape as Cancel from a field, as the other forms do; the
// entries list leaves both keys to its own controls (Escape in its grid closes nothing).
TEST_P(PayrollEntriesTest, TheEntryTakesEnterAsOkAndEscapeAsCancelWhileTheListKeepsItsKeys) {
    Shared_PayrollEntries screen;
    const auto typeIntoField = [this](std::size_t index, const char16_t* text) {
        Step([this, index, text] {
            auto& entry = Open<Shared_PayrollEntry>();
            P().Advance(600);
            ClickControl(P(), entry, entry.GetAmountField(index));
            P().TypeText(text);
        });
    };
    RunDialog(screen, [&] {
        ClickTopCaption(u"Add Entry");
        PressEmployeeButton(false);
        Step([&] { AnswerSearchDialog(P(), u"identityemployeeno", u"7"); });
        typeIntoField(0, u"100");
        typeIntoField(1, u"80");
        Step([&] { P().Key(platform::vk::Return); });
        Step([&] {
            EXPECT_EQ(FindOpenDialog<Shared_PayrollEntry>(P()), nullptr) << "Return saved the entry";
            EXPECT_EQ(Shown(screen.GetGrid()), std::vector<std::string>{"7|100|80|"});
        });
        ClickTopCaption(u"Add Entry");
        PressEmployeeButton(false);
        Step([&] { AnswerSearchDialog(P(), u"identityemployeeno", u"9"); });
        typeIntoField(0, u"5");
        typeIntoField(1, u"5");
        Step([&] { P().Key(platform::vk::Escape); });
        Step([&] {
            EXPECT_EQ(FindOpenDialog<Shared_PayrollEntry>(P()), nullptr) << "Escape cancelled the entry";
            EXPECT_EQ(screen.GetGrid().GetRowCount(), 1);
        });
        ClickGridRow(screen, screen.GetGrid(), 0);
        Step([&] {
            P().Key(platform::vk::Return);
            P().Key(platform::vk::Escape);
        });
        Step([&] {
            EXPECT_EQ(FindOpenDialog<Shared_PayrollEntry>(P()), nullptr);
            EXPECT_EQ(screen.IsEnded(), 0) << "the list keeps Return and Escape";
        });
        ClickTopCaption(u"Close");
    });
    EXPECT_TRUE(BoxLines().empty());
    EXPECT_EQ(StoredEntries(), std::vector<std::string>{"20250310|20250310|7|100|80|||||||||"});
}

TEST_P(PayrollEntriesTest, AUserWithoutTheEmployeeSetupRightOpensTheThreeScreens) {
    LogIn(AllRightsBut(&UserRights::SetupEmployees));
    juxRegisterEmployeeEntries();
    for (const char16_t* name :
         {u"Shared_PayrollSetup", u"Shared_PayrollEntries", u"Shared_PayrollReports"}) {
        SCOPED_TRACE(juxString(name).ToUtf8());
        TestFrame frame;
        Step([&] {
            juxOpenScreen(juxString(name), &frame, juxScreenArguments{});
            P().RequestClose(frame.GetHandle());
        });
        Step([&] {
            juxDialog* dialog = FindOpenDialog<juxDialog>(P());
            ASSERT_NE(dialog, nullptr) << "the screen shows";
            P().RequestClose(dialog->GetHandle());
        });
        EXPECT_EQ(frame.Run(), 1);
    }
    juxClearRegisteredEntries();
    EXPECT_TRUE(BoxLines().empty());
}

INSTANTIATE_TEST_SUITE_P(Backends, PayrollEntriesTest, JUX_EMPLOYEE_SCREEN_BACKENDS, EmployeeBackendName);

// Add and edit once on the MariaDB test server.
class PayrollEntriesServerTest : public PayrollEntriesTest {};

TEST_P(PayrollEntriesServerTest, AddAndEditOnTheServer) {
    Shared_PayrollEntries screen;
    RunDialog(screen, [&] {
        AddThroughDialog(u"7", {u"100", u"80"});
        ClickTopCaption(u"Edit Entry");
        TypeAmounts({u"120"});
        ClickTopCaption(u"OK");
        ClickTopCaption(u"Close");
    });
    EXPECT_TRUE(BoxLines().empty());
    EXPECT_EQ(StoredEntries(), std::vector<std::string>{"20250310|20250310|7|120|80|||||||||"});
}

INSTANTIATE_TEST_SUITE_P(Server, PayrollEntriesServerTest, ::testing::Values(juxDatabase::TypeMariaDb),
                         EmployeeBackendName);

} // namespace

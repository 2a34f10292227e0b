// The payroll entry dialog: its captions from the payroll setup, the checks of OK over a table of
// typed entries (the amounts must be numbers), the values handed back as typed, the employee search and
// a new employee added through the employee setup; and the amount rule and reader themselves.
#include "employees/payroll/Shared_PayrollEntry.h"

#include "employees/payroll/PayrollAmount.h"
#include "tests/employees/payroll/PayrollFixture.h"

namespace {

class PayrollEntryTest : public PayrollTest {
  protected:
    static std::vector<std::string> Typed(Shared_PayrollEntry& entry) {
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < kPayrollAmountCount; ++i) {
            texts.push_back(entry.GetAmountField(i).GetText().ToUtf8());
        }
        return texts;
    }
    static std::string Employee(Shared_PayrollEntry& entry) {
        juxString text;
        juxString key;
        entry.GetEmployeeField().GetValue(text, key);
        return text.ToUtf8() + "|" + key.ToUtf8();
    }
};

TEST_P(PayrollEntryTest, CaptionsComeFromThePayrollSetup) {
    AddSetup({u"Federal", u"State", u"", u"", u"", u"Union", u"", u""});
    Shared_PayrollEntry entry;
    RunDialog(entry, [&] {
        Step([&] {
            const platform::HeadlessPlatform::WindowInfo info = m_scope->Info(entry.GetHandle());
            EXPECT_EQ(info.title, u"Payroll Entry");
            EXPECT_EQ(info.bounds.width + Win32Window::kNominalFrameWidth, 400);
            std::vector<std::string> captions;
            for (std::size_t i = 0; i < kPayrollAmountCount; ++i) {
                captions.push_back(entry.GetAmountLabel(i).GetText().ToUtf8());
            }
            EXPECT_EQ(captions,
                      (std::vector<std::string>{"Gross Pay:", "Net Pay:", "Federal", "State", "Tax-3",
                                                "Tax-4", "Tax-5", "Union", "Ded-2", "Ded-3"}));
        });
        ClickTopCaption(u"Cancel");
    });
    EXPECT_EQ(entry.IsAccepted(), 0);
}

TEST_P(PayrollEntryTest, OkRefusesTheFirstFailingFieldAndHandsBackWhatWasTyped) {
    AddSetup({u"Federal", u"", u"", u"", u"", u"", u"", u""});
    const struct Case {
        const char* name;
        const char16_t* employee;
        std::vector<const char16_t*> amounts;
        std::string box;
    } cases[] = {
        {"no employee", u"", {u"100", u"80"}, "Selection missing: Please select an employee"},
        {"no gross pay", u"7", {u"", u"80"}, "Entry missing: Please enter the Gross Pay amount"},
        {"no net pay", u"7", {u"100", u""}, "Entry missing: Please enter the Net Pay amount"},
        {"a blank gross pay",
         u"7",
         {u" ", u"80"},
         "Invalid amount: Gross Pay must be a number, such as 1150.00 or 1,150.00"},
        {"letters",
         u"7",
         {u"abc", u"80"},
         "Invalid amount: Gross Pay must be a number, such as 1150.00 or 1,150.00"},
        {"a comma out of place",
         u"7",
         {u"12,5", u"80"},
         "Invalid amount: Gross Pay must be a number, such as 1150.00 or 1,150.00"},
        {"a blank net pay",
         u"7",
         {u"100", u"  "},
         "Invalid amount: Net Pay must be a number, such as 1150.00 or 1,150.00"},
        {"a tax by its name",
         u"7",
         {u"100", u"80", u"1.2.3"},
         "Invalid amount: Federal must be a number, such as 1150.00 or 1,150.00"},
        {"a deduction by its default caption",
         u"7",
         {u"100", u"80", u"", u"", u"", u"", u"", u"", u"", u"x"},
         "Invalid amount: Ded-3 must be a number, such as 1150.00 or 1,150.00"},
        {"grouped thousands", u"7", {u"1,150.00", u"902.35", u"115"}, ""},
        {"negative, a blank tax", u"7", {u"-40.00", u"-40.00", u" "}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boxes().clear();
        Shared_PayrollEntry entry;
        entry.GetEmployeeField().SetValue(c.employee, c.employee);
        const bool open = RunDialog(entry, [&] {
            TypeAmounts(c.amounts);
            ClickTopCaption(u"OK");
        });
        if (c.box.empty()) {
            EXPECT_FALSE(open);
            EXPECT_TRUE(BoxLines().empty());
            EXPECT_EQ(entry.IsAccepted(), 1);
            std::vector<std::string> typed(kPayrollAmountCount);
            for (std::size_t i = 0; i < c.amounts.size(); ++i) {
                typed[i] = juxString(c.amounts[i]).ToUtf8();
            }
            EXPECT_EQ(Typed(entry), typed) << "as typed, blanks and commas kept";
            EXPECT_EQ(Employee(entry), "7|7");
        } else {
            EXPECT_TRUE(open) << "stays open after the box";
            EXPECT_EQ(BoxLines(), std::vector<std::string>{c.box});
            EXPECT_EQ(entry.IsAccepted(), 0);
        }
    }
}

TEST_P(PayrollEntryTest, TheEmployeeComesFromTheSearchOrANewEmployee) {
    Shared_PayrollEntry entry;
    RunDialog(entry, [&] {
        PressEmployeeButton(false);
        Step([&] { AnswerSearchDialog(P(), u"identityemployeeno", u"7"); });
        Step([&] { EXPECT_EQ(Employee(entry), "Ann Lee|7"); });
        // A cancelled search keeps the employee.
        PressEmployeeButton(false);
        Step([&] { AnswerSearchDialog(P(), u"identityemployeeno", u""); });
        Step([&] { EXPECT_EQ(Employee(entry), "Ann Lee|7"); });
        // "+": the employee setup on a cleared form; Cancel keeps the field.
        PressEmployeeButton(true);
        Step([&] {
            auto& setup = Open<Shared_EmployeeSetup>();
            EXPECT_TRUE(setup.GetForm().IsShowing());
        });
        ClickTopCaption(u"Cancel");
        Step([&] {
            EXPECT_EQ(FindOpenDialog<Shared_EmployeeSetup>(P()), nullptr);
            EXPECT_EQ(Employee(entry), "Ann Lee|7");
        });
        PressEmployeeButton(true);
        Step([&] { Fill(Open<Shared_EmployeeSetup>().GetForm(), u"Cy", u"Dunn"); });
        ClickTopCaption(u"Save");
        Step([&] { EXPECT_EQ(Employee(entry), "Cy Dunn|21"); });
        ClickTopCaption(u"Cancel");
    });
    EXPECT_TRUE(BoxLines().empty());
}

TEST(PayrollAmountTest, TheAmountRuleAndItsReader) {
    const struct Case {
        const char16_t* text;
        bool amount;
        double value;
    } cases[] = {
        {u"1150.00", true, 1150.0}, {u"1,150.00", true, 1150.0}, {u"12,345", true, 12345.0},
        {u" 7 ", true, 7.0},        {u"-40.00", true, -40.0},    {u"1,234,567.5", true, 1234567.5},
        {u"", false, 0.0},          {u" ", false, 0.0},          {u"abc", false, 0.0},
        {u"12abc", false, 12.0},    {u"12,5", false, 125.0},     {u"1234,567", false, 1234567.0},
        {u",150", false, 0.0},      {u"1,", false, 1.0},         {u"1.2.3", false, 1.2},
        {u"5.", false, 5.0},        {u".5", false, 0.5},         {u"+5", false, 5.0},
        {u"1,15.00", false, 115.0}, {u"1 150", false, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(juxString(c.text).ToUtf8());
        EXPECT_EQ(IsPayrollAmount(c.text), c.amount);
        EXPECT_DOUBLE_EQ(PayrollAmountValue(c.text), c.value);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, PayrollEntryTest, JUX_EMPLOYEE_SCREEN_BACKENDS, EmployeeBackendName);

} // namespace

// The employee screens' times, masks and dates typed after a press, as a user types them: the press that
// gives the punch record editor's times and date, or the employee form's telephone, social security
// number and three dates, the focus starts the typing at the first place wherever it lands (the start,
// the middle or the right end of the field), so the whole value typed is shown and stored; a further
// press in the focused field overtypes from the place pressed.
#include "employees/timeclock/Shared_PunchCardRecordEditDialog.h"
#include "core/juxApplication.h"
#include "core/juxPoint.h"
#include "tests/employees/records/EmployeeSetupFixture.h"
#include "tests/ui/window/SurfaceFixture.h"
#include "ui/controls/juxMaskedField.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using EntryFirstPressTest = EmployeeSetupTest;

enum class Place { Start, Middle, End };
const Place kPlaces[] = {Place::Start, Place::Middle, Place::End};

const char* NameOf(Place place) {
    switch (place) {
    case Place::Start:
        return "start";
    case Place::Middle:
        return "middle";
    default:
        return "end";
    }
}

// A point of the field's row at that place; the end stops short of a keyboard button the field offers.
juxPoint PointIn(juxComponent& field, Place place) {
    const juxRect bounds = field.GetBounds();
    int right = bounds.GetRight() - 2;
    if (auto* masked = dynamic_cast<juxMaskedField*>(&field); masked != nullptr) {
        const juxRect keyboard = masked->GetKeyboardRect();
        if (keyboard.width > 1) {
            right = keyboard.x - 2;
        }
    }
    const int y = bounds.y + bounds.height / 2;
    switch (place) {
    case Place::Start:
        return {bounds.x + 3, y};
    case Place::Middle:
        return {bounds.x + bounds.width / 2, y};
    default:
        return {right, y};
    }
}

class EntryPresses {
  public:
    explicit EntryPresses(platform::HeadlessPlatform& p) : m_p(p) {}
    // A press at the place of the field (a second one far enough in time not to double), then the text.
    void PressAndType(juxDialog& dialog, juxComponent& field, Place place, const std::u16string& text) {
        const juxPoint at = PointIn(field, place);
        m_p.Advance(600);
        m_p.Click(dialog.GetHandle(), at.x, at.y);
        m_p.TypeText(text);
    }
    // A press at the x of a window column inside the field's row, then the text.
    void PressAtAndType(juxDialog& dialog, juxComponent& field, int x, const std::u16string& text) {
        const juxRect bounds = field.GetBounds();
        m_p.Advance(600);
        m_p.Click(dialog.GetHandle(), x, bounds.y + bounds.height / 2);
        m_p.TypeText(text);
    }

  private:
    platform::HeadlessPlatform& m_p;
};

// The x of the middle of the character of that index in a masked field (its text starts 4 pixels in,
// in Courier New).
int MaskedCharacterX(juxMaskedField& field, int index) {
    TestSurface surface(10, 10);
    surface.Surface().SetFont(juxString(u"Courier New"), juxApplication::GetDefaultFontSize(), 0, 0, 0);
    const juxString& text = field.GetText();
    const int left = surface.Surface().GetTextWidth(text.Left(index));
    const int right = surface.Surface().GetTextWidth(text.Left(index + 1));
    return field.GetBounds().x + 4 + (left + right) / 2;
}

TEST_P(EntryFirstPressTest, ThePunchEditorsTimesAndDateTypedAfterAPressAreStoredWhole) {
    for (Place place : kPlaces) {
        SCOPED_TRACE(NameOf(place));
        Boxes().clear();
        Shared_PunchCardRecordEditDialog editor;
        editor.SetOutTime(u"1800");
        EntryPresses presses(P());
        std::vector<std::u16string> shown;
        RunDialog(editor, [&] {
            Step([&] {
                presses.PressAndType(editor, editor.GetInField(), place, u"0800");
                presses.PressAndType(editor, editor.GetOutField(), place, u"1745");
                presses.PressAndType(editor, editor.GetDateField(), place, u"12282026");
            });
            Step([&] {
                for (const juxString& text : {editor.GetInField().GetText(), editor.GetOutField().GetText(),
                                              editor.GetDateField().GetText()}) {
                    shown.emplace_back(text.View());
                }
                // The out time focused again, then pressed on its minutes: they are overtyped.
                presses.PressAndType(editor, editor.GetOutField(), Place::Middle, u"");
                presses.PressAtAndType(editor, editor.GetOutField(),
                                       MaskedCharacterX(editor.GetOutField(), 3), u"30");
            });
            ClickCaption(editor, u"OK");
        });
        EXPECT_EQ(shown, (std::vector<std::u16string>{u"08:00", u"17:45", u"12/28/2026"}));
        EXPECT_TRUE(BoxLines().empty());
        EXPECT_EQ(editor.IsAccepted(), 1);
        EXPECT_EQ(editor.GetInTime(), u"0800");
        EXPECT_EQ(editor.GetOutTime(), u"1730");
        EXPECT_EQ(editor.GetRecordDate(), u"20261228");
    }
}

TEST_P(EntryFirstPressTest, TheEmployeeFormsTelephoneSocialSecurityAndDatesTypedAfterAPressAreStoredWhole) {
    struct Entry {
        const char16_t* tab;
        std::function<juxComponent&(Shared_EmployeeSetupForm&)> field;
        std::u16string typed;
    };
    const std::vector<Entry> entries = {
        {u"Personal",
         [](Shared_EmployeeSetupForm& form) -> juxComponent& { return form.GetTelephoneField(); },
         u"3125550100"},
        {u"Personal",
         [](Shared_EmployeeSetupForm& form) -> juxComponent& { return form.GetBirthDateField(); },
         u"03151985"},
        {u"Personal",
         [](Shared_EmployeeSetupForm& form) -> juxComponent& { return form.GetSocialSecurityField(); },
         u"123456789"},
        {u"Payroll and Commissions",
         [](Shared_EmployeeSetupForm& form) -> juxComponent& { return form.GetHireDateField(); },
         u"06012010"},
        {u"Payroll and Commissions",
         [](Shared_EmployeeSetupForm& form) -> juxComponent& { return form.GetTerminationDateField(); },
         u"12312019"},
    };
    int employee = 7;
    for (Place place : kPlaces) {
        SCOPED_TRACE(NameOf(place));
        Shared_EmployeeSetup dialog(0);
        EntryPresses presses(P());
        std::u16string birthDate;
        RunDialog(dialog, [&] {
            ClickTopCaption(u"New");
            // A name of its own each time: a second "Ann Lee" would be asked about.
            Step([&] { Fill(dialog.GetForm(), u"Ann", juxString(u"Lee ") + Utf8ToWide(NameOf(place))); });
            for (const Entry& entry : entries) {
                Step([&] { dialog.GetForm().GetTabs().SelectTab(entry.tab); });
                Step(
                    [&] { presses.PressAndType(dialog, entry.field(dialog.GetForm()), place, entry.typed); });
            }
            Step([&] {
                birthDate = dialog.GetForm().GetBirthDateField().GetText().View();
                dialog.GetForm().GetTabs().SelectTab(u"Personal");
            });
            ClickTopCaption(u"Save");
        });
        EXPECT_EQ(birthDate, u"03/15/1985");
        EXPECT_TRUE(BoxLines().empty());
        const juxString number = juxString::FromInt(employee++);
        EXPECT_EQ(Plain(number, &EMPLOYEEINFO::telephone), "3125550100");
        EXPECT_EQ(Plain(number, &EMPLOYEEINFO::ssn), "123456789");
        EXPECT_EQ(Plain(number, &EMPLOYEEINFO::dob), "19850315");
        EXPECT_EQ(Plain(number, &EMPLOYEEINFO::hiredate), "20100601");
        EXPECT_EQ(Plain(number, &EMPLOYEEINFO::terminationdate), "20191231");
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, EntryFirstPressTest, JUX_EMPLOYEE_SCREEN_BACKENDS, EmployeeBackendName);

} // namespace

// The "Tank Information" editor of one row of fueltanks. It only collects values: the tanks setup puts
// a row's texts into it before showing it and reads them back when it was accepted. It validates
// nothing; every text is kept as typed.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxComboBox.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxTextField.h"
#include "ui/window/juxDialog.h"

#include <array>
#include <cstdint>

class App_Tank : public juxDialog {
  public:
    static constexpr int kOkCommand = 1;
    static constexpr int kCancelCommand = 2;
    static constexpr const char16_t* kGradeColumn = u"fueltype";
    // The columns the editor holds, in the order the list writes them: the grade comes from the grade
    // list, every other column from its text field.
    static constexpr const char16_t* kEmptyTankText = u"Please enter the tank's information.";
    static constexpr std::array<const char16_t*, 14> kColumns = {
        u"tanknumber",    u"tankvolume",        u"tankdepth",
        kGradeColumn,     u"dealerdailyvolume", u"dealerdailypercentage",
        u"federalvolume", u"federalpercentage", u"oilvolume",
        u"oilpercentage", u"localvolume",       u"localpercentage",
        u"maxwater",      u"tanklocation",
    };

    // Empty fields, the five grades listed and none selected, not accepted.
    App_Tank();
    ~App_Tank() override;

    // 550 x 360, centred; the layout. The grade list is filled again and keeps a grade the caller
    // selected; the fields keep what the caller put in. Not accepted; the window marked unchanged.
    void Build(WindowEvent* event) override;
    // Command 1 accepts, 2 closes.
    void HandleAction(ActionEvent* event) override;
    // Accepted, then closed; a number field that holds text that is no number is refused first, with a
    // box that names it, and so is a tank with every field empty (kEmptyTankText); the editor then
    // stays open.
    void Accept();
    int IsAccepted() const { return m_accepted; }

    // The text field of a text column, null for the grade and for an unknown column.
    juxTextField* FieldOf(const juxString& column);
    juxComboBox& GetGradeList() { return m_gradeList; }
    // A column's value as the list stores it: the field's text, or the selected grade (empty when none).
    juxString GetColumnValue(const juxString& column);
    // The reverse: the text into the field, or the grade selected (a text that is none of the grades
    // selects nothing).
    void SetColumnValue(const juxString& column, const juxString& value);

  private:
    // The grades in the order they are added; the list shows them sorted.
    void FillGradeList();

    std::array<juxLabel, 12> m_labels;
    // In the order of kColumns without the grade.
    std::array<juxTextField, 13> m_fields;
    juxComboBox m_gradeList;
    juxButton m_okButton;
    juxButton m_cancelButton;
    int32_t m_accepted = 0;
};

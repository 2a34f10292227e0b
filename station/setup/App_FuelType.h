// The "Fuel Grades Setup" dialog: the station-wide settings of the fuel grades in the one row of
// fueltypes in use (the first active one, the row the reconciliation reads): the starting inventories of
// regular, plus, super, diesel and propane, and whether plus is blended from regular and super with the
// two percentages. Every value is stored as typed; only the blend is checked, the two percentages must
// total 100 while the grade is blended. The first save adds the row.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxCheckBox.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxTextField.h"
#include "ui/window/juxDialog.h"

#include <array>

class App_FuelType : public juxDialog {
  public:
    static constexpr int kOkCommand = 1;
    static constexpr int kCancelCommand = 2;
    static constexpr int kBlendedCommand = 4;
    static constexpr const char16_t* kTable = u"fueltypes";
    static constexpr const char16_t* kBlendedColumn = u"plus_is_blended";
    static constexpr const char16_t* kLowPercentColumn = u"plus_lowgradepercent";
    static constexpr const char16_t* kHighPercentColumn = u"plus_highgradepercent";
    // The columns of the seven text fields, in the order the dialog shows them.
    static constexpr std::array<const char16_t*, 7> kFieldColumns = {
        u"reg_startinginventory",     u"super_startinginventory", u"diesel_startinginventory",
        u"propane_startinginventory", u"plus_startinginventory",  kLowPercentColumn,
        kHighPercentColumn,
    };

    // The controls, empty; nothing is read before Build.
    App_FuelType();
    ~App_FuelType() override;

    // 600 x 350, centred; the layout, then the row in use loaded (silently empty when there is none or
    // it cannot be read), the ratio fields enabled as the box says, the window marked unchanged.
    void Build(WindowEvent* event) override;
    // 1 Save, 2 closes without writing, 4 (the box clicked) UpdateBlendFields; other ids are ignored.
    void HandleAction(ActionEvent* event) override;
    // Every field must hold a number or nothing (else the box naming the first that does not, and
    // nothing written). With the grade blended, the percentages must total exactly 100 (else the "Error" warning and
    // nothing written). Then the row in use, or a new one, gets every field's text and "Y" or "N", the
    // ratios also when their fields are disabled; closes when the write succeeded, else shows the error
    // box and stays open with the typed values.
    void Save();
    // Both ratio fields enabled exactly while "Is Blended" is checked; their texts stay.
    void UpdateBlendFields();

    // The text field of a column of kFieldColumns; null for any other.
    juxTextField* FieldOf(const juxString& column);
    juxCheckBox& GetBlendedBox() { return m_blendedBox; }

  private:
    void Load();
    // The row written; false when a step of the database failed (the recordset is closed by then).
    bool WriteRow();

    juxButton m_okButton;
    juxButton m_cancelButton;
    std::array<juxLabel, 9> m_labels;
    // In the order of kFieldColumns.
    std::array<juxTextField, 7> m_fields;
    juxCheckBox m_blendedBox;
};

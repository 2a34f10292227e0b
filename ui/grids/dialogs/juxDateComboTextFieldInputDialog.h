// A small modal dialog that asks for three values at once: a date (picked on the standard calendar
// dialog behind "Select Date"), one choice of a combo box and a free text, each with a caption the
// caller supplies and each optionally required. The employee absence screen enters and edits one
// absence with it (the date, the kind of leave, a note). The caller builds it on its stack, sets the
// captions, choices, flags and initial values, runs it with Show and reads the values back when
// GetResult is 1.
//
// OK checks the required values in order (date, choice, text) and names the first one missing in an
// error box owned by the dialog, which stays open; Cancel, OnCancel and the close box leave the result
// 0.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxComboBox.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxTextField.h"
#include "ui/window/juxDialog.h"

#include <cstdint>
#include <vector>

class juxDateComboTextFieldInputDialog : public juxDialog {
  public:
    static constexpr int kWidth = 450;
    static constexpr int kHeight = 250;
    static constexpr int kButtonColumnWidth = 100;
    static constexpr int kGapRowHeight = 10;

    // Buttons "Select Date", "OK" and "Cancel"; empty captions, date and text; no choices; nothing
    // required; result 0. The date line is aligned left.
    juxDateComboTextFieldInputDialog();
    ~juxDateComboTextFieldInputDialog() override;

    // 450 x 250, centred, result 0; the three lines over the OK and Cancel buttons.
    void Build(WindowEvent* event) override;
    // Validates: result 1 and closed, or the error for the first required value missing.
    void OnOK() override;
    // Result 0, closed.
    void OnCancel() override;
    // OK validates, Cancel cancels, Select Date asks for the date; by the event's source.
    void HandleAction(ActionEvent* event) override;

    void SetDateLabel(const juxString& text) { m_dateCaption.SetText(text); }
    void SetComboLabel(const juxString& text) { m_comboCaption.SetText(text); }
    void SetTextLabel(const juxString& text) { m_textCaption.SetText(text); }
    void SetDateRequired(int required) { m_dateRequired = required; }
    void SetComboRequired(int required) { m_comboRequired = required; }
    void SetTextRequired(int required) { m_textRequired = required; }
    // Replaces the choices with the texts (each its own value) in case-insensitive order; answers the
    // number of texts.
    int SetComboItems(const std::vector<juxString>& texts);
    // The stored date ("YYYYMMDD"), shown on the date line in the configured display order.
    void SetDate(const juxString& date);
    void SelectComboText(const juxString& text) { m_combo.SelectByText(text); }
    void SetText(const juxString& text) { m_textField.SetText(text); }

    juxString GetDate() const { return m_date; }
    juxString GetComboText() const { return m_combo.GetSelectedText(); }
    juxString GetText() const { return m_textField.GetText(); }
    // 1 after a successful OK, 0 otherwise.
    int GetResult() const { return m_result; }

    juxButton& GetSelectDateButton() { return m_selectDateButton; }
    juxButton& GetOkButton() { return m_okButton; }
    juxButton& GetCancelButton() { return m_cancelButton; }
    juxLabel& GetDateDisplay() { return m_dateLabel; }
    juxComboBox& GetCombo() { return m_combo; }
    juxTextField& GetTextField() { return m_textField; }

  private:
    // The date dialog over this one; the chosen date kept and shown.
    void SelectDate();
    // 0 and the "... is required" error over the dialog when the value is required and empty.
    int CheckRequired(int required, const juxString& value, const juxLabel& caption);
    void Validate();

    juxString m_date;
    juxButton m_selectDateButton;
    juxButton m_okButton;
    juxButton m_cancelButton;
    juxLabel m_dateCaption;
    juxLabel m_comboCaption;
    juxLabel m_textCaption;
    juxLabel m_dateLabel;
    juxComboBox m_combo;
    juxTextField m_textField;
    int32_t m_dateRequired = 0;
    int32_t m_comboRequired = 0;
    int32_t m_textRequired = 0;
    int32_t m_result = 0;
};

// The "Profit and Pool Margin" dialog: for one business date, per fuel grade (Regular, Plus, Super,
// Diesel) the cost per gallon, the gallons sold (Volume), the money taken (Sales), the gross profit
// (Sales - Cost/Gal x Volume) and the margin per gallon, then the day's total profit and overall margin.
//
// The four costs are the only inputs: Save stores them as typed in the date's one fuelcost row (with the
// logged-in user's number) and closes; Cancel and the close box close without writing. The figures are
// computed once, from the shown (rounded) texts, when the date is set; a typed cost changes them only
// once saved and the dialog is opened again.
//
// Caller protocol: construct it on the caller's stack, SetDate (YYYYMMDD), Show it over the caller's
// window, destroy it when Show returns.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxTextField.h"
#include "ui/window/juxDialog.h"

#include <array>

class App_ProfitsPoolMargin : public juxDialog {
  public:
    static constexpr int kSaveCommand = 1;
    static constexpr int kCancelCommand = 2;

    // The per-grade fields, in the order of each grade's row.
    enum GradeField { Cost, Volume, Sales, Profit, Margin };
    static constexpr size_t kGrades = 4;

    App_ProfitsPoolMargin();
    ~App_ProfitsPoolMargin() override;

    // 700 x 340, centred: the grades' rows under their captions, the totals, Save and Cancel.
    void Build(WindowEvent* event) override;
    // Save saves (and closes when written), Cancel closes; other sources are ignored.
    void HandleAction(ActionEvent* event) override;

    // Keeps date, shows it in the title line and loads the day.
    void SetDate(const juxString& date);
    // Empties every field, then fills the costs, volumes and sales of date and computes the rest.
    void LoadDay(const juxString& date);
    // Empties the twenty-two fields.
    void ClearFields();
    // Profit and Margin per grade and the two totals, from the fields' current texts.
    void ComputeProfits();
    // Writes the date's fuelcost row; false when nothing could be written.
    bool SaveCosts();
    // A cost that is neither empty nor a number is refused with a box that names it, nothing saved;
    // then SaveCosts, then closes; when it fails shows the error and stays open.
    void OnSave();

    const juxString& GetDate() const { return m_date; }
    juxLabel& GetDateTitle() { return m_dateTitle; }
    // grade: 0 Regular, 1 Plus, 2 Super, 3 Diesel.
    juxTextField& GetField(size_t grade, GradeField field) { return m_gradeFields.at(grade).at(field); }
    juxTextField& GetTotalProfitField() { return m_totalProfitField; }
    juxTextField& GetTotalMarginField() { return m_totalMarginField; }

  private:
    juxString m_date;
    juxLabel m_dateTitle;
    juxLabel m_totalLabel;
    std::array<juxLabel, kGrades> m_gradeLabels;
    std::array<juxLabel, 5> m_captions;
    std::array<std::array<juxTextField, 5>, kGrades> m_gradeFields;
    juxTextField m_totalProfitField;
    juxTextField m_totalMarginField;
    juxButton m_saveButton;
    juxButton m_cancelButton;
};

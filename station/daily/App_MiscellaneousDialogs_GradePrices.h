// The fuel prices panel of one day: each price change of the day (table fuel_prices, one row per time
// "HHMM") with the twenty prices that held from then on, the five grades at self and full service, for
// cash and for credit. The grid lists the day's changes by their self service cash prices; the entry
// fields above it make a new change or, after "Edit Selection", rewrite the row taken from the grid, its
// time included. Saving a time the day already has overwrites that row. Prices are stored as typed.
#pragma once

#include "core/juxString.h"
#include "ui/controls/juxButton.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/controls/juxTextField.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxActionHandler.h"
#include "ui/window/juxMouseHandler.h"

#include <array>

class App_MiscellaneousDialogs_GradePrices : public juxTablePanel,
                                             public juxActionHandler,
                                             public juxMouseHandler {
  public:
    static constexpr int kSaveCommand = 1;
    static constexpr int kDeleteCommand = 2;
    static constexpr int kEditCommand = 3;
    static constexpr const char16_t* kTable = u"fuel_prices";
    static constexpr int kPriceCount = 20;
    // The price columns, grade by grade: self cash, self credit, full cash, full credit; the fields
    // follow the same order.
    static const std::array<const char16_t*, kPriceCount> kPriceColumns;

    // Builds every control and the grid's columns; nothing is read until SetDate.
    App_MiscellaneousDialogs_GradePrices();
    ~App_MiscellaneousDialogs_GradePrices() override;

    // date "YYYYMMDD": shown beside the fields, the entry emptied, the grid bound to the day's rows.
    void SetDate(const juxString& date);
    // Refuses an hour, minute or price that is not a number (naming the field, "Regular Self Cash") and
    // a time that is not 00:01 to 23:59 in whole hours and minutes with an error box; else writes the
    // entry over the edited
    // row, or over the day's row of that time, or as a new row. Once saved the entry is emptied and the
    // grid ordered by time; a refused write keeps the entry and the editing for another try.
    void SavePrices();
    // The grid's current row, after a yes/no confirmation.
    void DeletePrices();
    // The current row into the entry fields, for SavePrices to rewrite; nothing without a current row.
    void EditSelection();
    // Empties the hour, the minute and the prices and ends editing.
    void ClearEntry();

    // Command 1 saves, 2 deletes, 3 edits the selection.
    void HandleAction(ActionEvent* event) override;
    // The grid's clicks need nothing here.
    void HandleMouse(MouseEvent* event) override;

    const juxString& GetDate() const { return m_date; }
    bool IsEditing() const { return m_editing != 0; }
    const juxString& GetEditedTime() const { return m_editedTime; }
    juxTable& GetGrid() { return m_grid; }
    juxLabel& GetDateLabel() { return m_dateLabel; }
    juxTextField& GetHourField() { return m_hourField; }
    juxTextField& GetMinuteField() { return m_minuteField; }
    // index in the order of kPriceColumns.
    juxTextField& GetPriceField(int index) { return m_priceFields.at(static_cast<size_t>(index)); }

  private:
    // The grid bound to the day's stored rows again.
    void ReloadGrid();

    juxTable m_grid;
    int m_editing = 0;
    juxString m_editedTime;
    juxString m_date;
    juxLabel m_titleLabel;
    juxLabel m_dateLabel;
    std::array<juxLabel, 6> m_headingLabels; // the two services and the four payments
    std::array<juxLabel, 5> m_gradeLabels;
    juxLabel m_hourCaption;
    juxLabel m_minuteCaption;
    juxTextField m_hourField;
    juxTextField m_minuteField;
    std::array<juxTextField, kPriceCount> m_priceFields;
    juxButton m_saveButton;
    juxButton m_deleteButton;
    juxButton m_editButton;
};

// What every payment entry panel shows: the balance due (red, underlined), the amount typed and the
// payment date, which opens on today. A panel adds its own rows through AddCaptionedField.
#pragma once

#include "ui/controls/juxDateTimeField.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/controls/juxTextField.h"

#include <deque>

class PaymentEntryPanel : public juxTablePanel {
  public:
    ~PaymentEntryPanel() override;

    void SetBalance(const juxString& balance) { m_balance.SetText(balance); }
    juxString GetBalance() const { return m_balance.GetText(); }
    juxString GetAmount() const { return m_amount.GetText(); }
    // The date as YYYYMMDD.
    juxString GetPaymentDate() const { return m_date.GetDate(); }

    juxLabel& GetBalanceLabel() { return m_balance; }
    juxTextField& GetAmountField() { return m_amount; }
    juxDateTimeField& GetDateField() { return m_date; }

  protected:
    // Columns fill, 150, valueWidth, valueWidth, fill; the given rows. The balance and the amount go to
    // rows 0 and 1 spanning valueSpan columns.
    PaymentEntryPanel(int valueWidth, std::initializer_list<int> rows, int valueSpan);
    // A right-aligned caption in column 1 and the control at column 2 of the row.
    void AddCaptionedField(const char16_t* caption, juxComponent& control, int row, int span);
    // The date row.
    void AddDate(int row, int span) { AddCaptionedField(u"Payment Date:", m_date, row, span); }

  private:
    std::deque<juxLabel> m_captions;
    juxLabel m_balance;
    juxTextField m_amount;
    juxDateTimeField m_date;
};

// The rows every payment entry panel shares.
#include "sales/payments/entry/PaymentEntryPanel.h"

#include "core/juxColor.h"
#include "core/juxDateTime.h"

namespace {

// Sets up the balance, amount and date controls for the tender panels and gives derived panels one
// way to add a captioned row. The constructor places the first two rows; the date is filled here
// but placed by the derived panel.
constexpr int kRight = 2;

} // namespace

PaymentEntryPanel::PaymentEntryPanel(int valueWidth, std::initializer_list<int> rows, int valueSpan) {
    for (int column : {juxTablePanel::Fill, 150, valueWidth, valueWidth, juxTablePanel::Fill}) {
        AddColumn(column);
    }
    for (int row : rows) {
        AddRow(row);
    }
    m_balance.SetForegroundColor(juxColor(200, 0, 0));
    m_balance.SetUnderline(1);
    AddCaptionedField(u"Balance:", m_balance, 0, valueSpan);
    m_amount.SetFocusPress(juxFocusPress::SelectsAll);
    AddCaptionedField(u"Payment Amount:", m_amount, 1, valueSpan);
    // Every entry opens on today.
    m_date.Clear();
    juxString today;
    GetTodayDate(today);
    m_date.SetDate(today);
}

PaymentEntryPanel::~PaymentEntryPanel() = default;

void PaymentEntryPanel::AddCaptionedField(const char16_t* caption, juxComponent& control, int row, int span) {
    // The grid is given the label's address. A deque keeps its elements in place when it grows at
    // the end, where a vector could move them and leave the earlier addresses dangling.
    juxLabel& label = m_captions.emplace_back();
    label.SetText(juxString(caption));
    label.SetAlignment(kRight);
    Add(&label, 1, row, 1, 1, -1);
    Add(&control, 2, row, span, 1, -1);
}

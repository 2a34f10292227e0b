// The payment calculator's layout and its one calculation.
#include "banking/accounts/Shared_LoanCalculator.h"

#include "core/Event.h"
#include "core/juxUtilities.h"
#include "ui/controls/juxTablePanel.h"

#include <cmath>
#include <cstddef>
#include <limits>

namespace {

// Works out a loan's payment from three typed values and stores nothing beyond the fields
// themselves. HandleAction sends the Calculate button to Calculate, which reads and checks the
// fields, calls LoanPayment and writes the result into the disabled payment field.
constexpr const char16_t* kLabelTexts[] = {u"Loan Amount:", u"Number Of Payments:", u"Interest Rate:",
                                           u"Payment Amount:"};
constexpr int kRightAligned = 2;

// Whole payments toward zero; a count beyond int's range is held at its largest value rather than
// overflowing the conversion.
int WholePayments(double count) {
    // The caller has already rejected NaN, zero and negative counts, so only the upper end needs a
    // limit. A count of 360.9 gives 360, and 3000000000 gives 2147483647.
    const double whole = std::trunc(count);
    if (whole >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(whole);
}

} // namespace

Shared_LoanCalculator::Shared_LoanCalculator() = default;

Shared_LoanCalculator::~Shared_LoanCalculator() = default;

void Shared_LoanCalculator::Build(WindowEvent*) {
    SetSize(450, 180);
    SetTitle(u"Payment Calculator");
    SetCentered(1);
    juxSetUpImageButton(m_calculateButton, u"Calculate", kCalculateCommand, u"recalculate.gif", this);
    // Enter calculates; Escape takes Close by its caption.
    SetDefaultButton(&m_calculateButton);
    juxSetUpImageButton(m_closeButton, u"Close", kCloseCommand, u"close.gif", this);
    m_paymentField.SetEnabled(0);

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int width : {juxTablePanel::Fill, 100, 10, 110}) {
        pane->AddColumn(width);
    }
    // The loop pairs these with m_labels and kLabelTexts by index, so all three must keep the same
    // order and length.
    juxTextField* const fields[] = {&m_loanAmountField, &m_paymentCountField, &m_rateField, &m_paymentField};
    for (size_t row = 0; row < m_labels.size(); ++row) {
        pane->AddRow(25);
        m_labels[row].SetText(kLabelTexts[row]);
        m_labels[row].SetAlignment(kRightAligned);
        pane->Add(&m_labels[row], 0, static_cast<int>(row), 1, 1, -1);
        fields[row]->SetFocusPress(juxFocusPress::SelectsAll);
        pane->Add(fields[row], 1, static_cast<int>(row), 1, 1, -1);
    }
    // Rows 0 and 1 were added by the loop above, so the buttons have to be placed after it.
    pane->Add(&m_calculateButton, 3, 0, 1, 1, -1);
    pane->Add(&m_closeButton, 3, 1, 1, 1, -1);
}

void Shared_LoanCalculator::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    if (event->GetId() == kCalculateCommand) {
        Calculate();
    } else if (event->GetId() == kCloseCommand) {
        Close();
    }
}

// The fields are checked from top to bottom, and the first bad one shows its warning and ends the
// calculation. A payment from an earlier calculation then stays on display.
void Shared_LoanCalculator::Calculate() {
    const double loanAmount = m_loanAmountField.GetText().ToDouble();
    // Written so that a NaN fails the test too.
    if (!(loanAmount > 0.0)) {
        ShowWarning(u"Please enter a loan amount greater than zero", juxString());
        return;
    }
    const double paymentCount = m_paymentCountField.GetText().ToDouble();
    if (!(paymentCount > 0.0)) {
        ShowWarning(u"Please enter a number of payments greater than zero", juxString());
        return;
    }
    // Unlike the two values above, the rate is not tested, so a rate of 0 goes on to LoanPayment.
    const double rate = m_rateField.GetText().ToDouble();
    double payment = 0.0;
    // The result comes back through the last argument.
    LoanPayment(loanAmount, rate, WholePayments(paymentCount), payment);
    m_paymentField.SetText(juxString::FromDouble(payment, 2));
}

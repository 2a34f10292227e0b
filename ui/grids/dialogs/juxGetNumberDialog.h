// A number within bounds under a prompt, with the bounds shown under the field (juxGetNumber). Enter
// accepts (through the range check) and Escape cancels. A number outside the bounds brings a warning
// over the dialog, which stays open with the number as typed.
#pragma once

#include "ui/controls/juxLabel.h"
#include "ui/controls/juxMaskedField.h"
#include "ui/grids/dialogs/juxGetValueDialog.h"

#include <cstdint>

class juxGetNumberDialog : public juxGetValueDialog {
  public:
    static constexpr double kDefaultMinimum = -1999999999.0;
    static constexpr double kDefaultMaximum = 1999999999.0;

    juxGetNumberDialog();
    ~juxGetNumberDialog() override;

    // 500 x 185: prompt, field, bounds, gap, buttons; the field takes numbers of up to 2 decimals
    // (whatever SetBounds was given).
    void Build(WindowEvent* event) override;
    // AcceptIfInRange.
    void OnOK() override;

    // With maximum below minimum nothing changes (the default bounds stay, the bounds text stays
    // empty). Else the bounds and decimals are kept, the field takes that many decimals, and the bounds
    // text reads "[Min Value = m]  [Max Value = M]" with both bounds to the nearest whole number.
    void SetBounds(double minimum, double maximum, int decimals);
    // The field's value (empty counts as 0) within both bounds, inclusive: accepted and closed; else
    // the warning "Value is outside of the allowed range." titled "Please enter a new value.".
    void AcceptIfInRange();

    void SetPrompt(const juxString& prompt) { m_prompt = prompt; }
    const juxString& GetPrompt() const { return m_prompt; }
    void FlattenPrompt() { FlattenBreaks(m_prompt); }
    double GetMinimum() const { return m_minimum; }
    double GetMaximum() const { return m_maximum; }
    const juxString& GetBoundsText() const { return m_boundsText; }

    juxLabel& GetPromptLabel() { return m_promptLabel; }
    juxMaskedField& GetNumberField() { return m_numberField; }
    juxLabel& GetBoundsLabel() { return m_boundsLabel; }

  private:
    double m_minimum = kDefaultMinimum;
    double m_maximum = kDefaultMaximum;
    int32_t m_decimals = 0;
    juxString m_boundsText;
    juxString m_prompt;
    juxLabel m_promptLabel;
    juxMaskedField m_numberField;
    juxLabel m_boundsLabel;
};

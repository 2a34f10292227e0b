// A value typed through an input mask under a prompt (juxGetMaskedInput). Enter accepts and Escape
// cancels.
#pragma once

#include "ui/controls/juxLabel.h"
#include "ui/controls/juxMaskedField.h"
#include "ui/grids/dialogs/juxGetValueDialog.h"

class juxGetMaskedInputDialog : public juxGetValueDialog {
  public:
    juxGetMaskedInputDialog();
    ~juxGetMaskedInputDialog() override;

    // 500 x 160: prompt, field, gap, buttons.
    void Build(WindowEvent* event) override;

    void SetPrompt(const juxString& prompt) { m_prompt = prompt; }
    const juxString& GetPrompt() const { return m_prompt; }

    juxLabel& GetPromptLabel() { return m_promptLabel; }
    juxMaskedField& GetInputField() { return m_inputField; }

  private:
    juxString m_prompt;
    juxLabel m_promptLabel;
    juxMaskedField m_inputField;
};

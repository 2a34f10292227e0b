// One line of text under a prompt (juxGetString): a name, a file name, a password in password mode.
// Enter accepts and Escape cancels.
#pragma once

#include "ui/controls/juxLabel.h"
#include "ui/controls/juxTextField.h"
#include "ui/grids/dialogs/juxGetValueDialog.h"

class juxGetStringDialog : public juxGetValueDialog {
  public:
    juxGetStringDialog();
    ~juxGetStringDialog() override;

    // 500 x 160: prompt, field, gap, buttons.
    void Build(WindowEvent* event) override;

    void SetPrompt(const juxString& prompt) { m_prompt = prompt; }
    const juxString& GetPrompt() const { return m_prompt; }
    // The prompt made one line.
    void FlattenPrompt() { FlattenBreaks(m_prompt); }

    juxLabel& GetPromptLabel() { return m_promptLabel; }
    juxTextField& GetTextField() { return m_textField; }

  private:
    juxString m_prompt;
    juxLabel m_promptLabel;
    juxTextField m_textField;
};

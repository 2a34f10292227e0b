// Two lines of text, each under its own prompt (juxGet2Strings). Enter accepts and Escape cancels.
#pragma once

#include "ui/controls/juxLabel.h"
#include "ui/controls/juxTextField.h"
#include "ui/grids/dialogs/juxGetValueDialog.h"

class juxGet2StringsDialog : public juxGetValueDialog {
  public:
    juxGet2StringsDialog();
    ~juxGet2StringsDialog() override;

    // 500 x 210: first prompt and field, second prompt and field, gap, buttons.
    void Build(WindowEvent* event) override;

    void SetPrompts(const juxString& first, const juxString& second) {
        m_firstPrompt = first;
        m_secondPrompt = second;
    }
    const juxString& GetFirstPrompt() const { return m_firstPrompt; }
    const juxString& GetSecondPrompt() const { return m_secondPrompt; }
    // Both prompts made one line each.
    void FlattenPrompts() {
        FlattenBreaks(m_firstPrompt);
        FlattenBreaks(m_secondPrompt);
    }

    juxLabel& GetFirstPromptLabel() { return m_firstPromptLabel; }
    juxTextField& GetFirstField() { return m_firstField; }
    juxLabel& GetSecondPromptLabel() { return m_secondPromptLabel; }
    juxTextField& GetSecondField() { return m_secondField; }

  private:
    juxString m_firstPrompt;
    juxLabel m_firstPromptLabel;
    juxTextField m_firstField;
    juxString m_secondPrompt;
    juxLabel m_secondPromptLabel;
    juxTextField m_secondField;
};

// A multi-line note under a prompt (juxGetNote). Enter and Escape go to the note area (a new line;
// whatever the area does with Escape), so only the buttons and the close box end it.
#pragma once

#include "ui/controls/juxLabel.h"
#include "ui/controls/juxTextArea.h"
#include "ui/grids/dialogs/juxGetValueDialog.h"

class juxGetNoteDialog : public juxGetValueDialog {
  public:
    juxGetNoteDialog();
    ~juxGetNoteDialog() override;

    // 600 x 400: prompt, the note area filling the window, gap, buttons.
    void Build(WindowEvent* event) override;
    // The note area's lines, joined by CR LF, become the note; then as every dialog.
    void OnOK() override;
    // The note is emptied; then as every dialog.
    void OnCancel() override;

    void SetPrompt(const juxString& prompt) { m_prompt = prompt; }
    const juxString& GetPrompt() const { return m_prompt; }
    void FlattenPrompt() { FlattenBreaks(m_prompt); }
    void SetNote(const juxString& note) { m_note = note; }
    const juxString& GetNote() const { return m_note; }

    juxTextArea& GetNoteArea() { return m_noteArea; }
    juxLabel& GetPromptLabel() { return m_promptLabel; }

  private:
    juxTextArea m_noteArea;
    juxString m_prompt;
    juxLabel m_promptLabel;
    juxString m_note;
};

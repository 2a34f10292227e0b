// The system's four message boxes drawn by the toolkit: a modal dialog with the kind's icon, the text
// wrapped to the box and the buttons of the kind, run on the same nested loop as every dialog, owned by
// the caller's window or by none. Enter presses the focused button (the first one when the box opens),
// Space too; Escape answers Cancel where there is a Cancel button, OK in a box with only OK, and No in
// a Yes/No box. Closing the box answers kAnswerOther for a question and kAnswerOk otherwise.
//
// The text and the title are shown exactly as given; the button captions are translated.
#pragma once

#include "core/juxMessageBox.h"
#include "ui/controls/juxButton.h"
#include "ui/window/juxDialog.h"

#include <memory>
#include <vector>

class juxMessageBoxDialog : public juxDialog {
  public:
    // The widest line of text; longer lines wrap between words (or inside a word that is wider). The box
    // is measured with the font it paints with and grows to hold every line and its buttons.
    static constexpr int kTextWidth = 400;
    static constexpr int kIconSize = 32;
    // Between the icon and the text.
    static constexpr int kIconGap = 14;
    static constexpr int kButtonWidth = 80;
    static constexpr int kButtonHeight = 25;

    // questionKind: only for Question (kQuestionYesNo, kQuestionYesNoCancel, kQuestionOkCancel; any
    // other value asks Yes or No).
    juxMessageBoxDialog(juxMessageBoxKind kind, const juxString& text, const juxString& title,
                        int questionKind);
    ~juxMessageBoxDialog() override;

    // Shows the box over the window of that native window (none for 0 or a window the toolkit does not
    // know) and answers the box's answer; the default answer when it cannot open.
    int Run(juxNativeWindow owner);

    void Build(WindowEvent* event) override;
    void OnOK() override;
    void OnCancel() override;
    void HandleAction(ActionEvent* event) override;

    juxMessageBoxKind GetKind() const { return m_kind; }
    int GetAnswer() const { return m_answer; }
    // The buttons in order, left to right; each one's command id is the answer it gives.
    std::vector<juxButton*> GetButtons();
    // The text as wrapped for the box.
    const std::vector<juxString>& GetLines() const { return m_lines; }

    // The button captions and answers of a box of that kind.
    struct ButtonSpec {
        const char16_t* caption;
        int answer;
    };
    static std::vector<ButtonSpec> ButtonsOf(juxMessageBoxKind kind, int questionKind);

    // The width lines wrap at: kTextWidth, less on a screen too narrow for it.
    static int WrapWidth();

  private:
    class Body;

    juxMessageBoxKind m_kind;
    juxString m_text;
    int m_questionKind;
    int m_answer;
    bool m_hasCancel = false;
    bool m_okOnly = false;
    std::vector<juxString> m_lines;
    std::unique_ptr<Body> m_body;
    std::vector<std::unique_ptr<juxButton>> m_buttons;
};

// The static text of the screens: captions beside fields, section headings and read-only values. It
// keeps the English text and shows its translation at every paint, on one line (right-aligned unless
// the screen says otherwise) or wrapped on request, with an optional grey frame or underline. It takes
// no focus and ignores the left button; a right click offers to copy the (English) text or to change
// its translation.
#pragma once

#include "ui/window/juxComponent.h"

class juxLabel : public juxComponent {
  public:
    // The popup menu's commands.
    static constexpr int kCopyCommand = 2024;
    static constexpr int kChangeLanguageTextCommand = 2025;

    // Class name "juxLabel", empty text, the scheme's background (followed) and text colours,
    // right-aligned, plain font, not focusable.
    juxLabel();
    ~juxLabel() override;

    void Paint(juxDrawable* surface, juxRect rect) override;
    // Does nothing for every label.
    void MousePressed(MouseEvent* event) override;
    // The "Copy" / "Change Language Text" menu at the event's screen position.
    void RightMousePressed(MouseEvent* event) override;

    // Stores the text and repaints.
    void SetText(const juxString& text);
    juxString GetText() const { return m_text; }
    // 1: the text wraps (no repaint).
    void SetTextMode(int multiLine) { m_multiLine = multiLine; }
    // 1: a line under the text when there is no border (no repaint).
    void SetUnderline(int underline) { m_underline = underline; }
    // The class name; hides the component's reader, which answers the same for a label.
    static juxString GetClassName() { return juxString(u"juxLabel"); }

  private:
    juxString m_text;
    int m_multiLine = 0;
    int m_underline = 0;
};

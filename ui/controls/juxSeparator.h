// The etched line between groups of fields: horizontal with an optional caption set into it (a section
// heading) 30 pixels from the chosen edge, or vertical. It takes no input but the right-click
// translation menu of its caption.
#pragma once

#include "ui/window/juxComponent.h"

class juxSeparator : public juxComponent {
  public:
    // How far the caption sits from the edge it is aligned to.
    static constexpr int kCaptionIndent = 30;

    // Class name "juxSeparator", horizontal, left-aligned caption, not focusable.
    juxSeparator();
    ~juxSeparator() override;

    void Paint(juxDrawable* surface, juxRect rect) override;
    void RightMousePressed(MouseEvent* event) override;

    // No repaint: the caption shows at the next paint.
    void SetText(const juxString& caption) { m_caption = caption; }
    const juxString& GetText() const { return m_caption; }
    // 0: vertical; any other value: horizontal (no repaint).
    void SetStyle(int style) { m_style = style; }
    // The class name; hides the component's reader, which answers the same for a separator.
    static juxString GetClassName() { return juxString(u"juxSeparator"); }
    // Where the last paint put the caption (empty when none was drawn).
    const juxRect& GetCaptionRect() const { return m_captionRect; }

  private:
    int m_style = 1;
    juxRect m_captionRect;
};

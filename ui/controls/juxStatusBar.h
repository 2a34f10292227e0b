// The strip at the bottom of the main window: one text at its left and one at its right inside a raised
// outer and a sunken inner frame. The texts are shown as given, not translated, and each is clipped to
// the strip on its own, so a long left text may run under the right one. It takes no input.
#pragma once

#include "ui/window/juxComponent.h"

class juxStatusBar : public juxComponent {
  public:
    // Class name "juxStatusBar", not focusable, both texts empty.
    juxStatusBar();
    ~juxStatusBar() override;

    void Paint(juxDrawable* surface, juxRect rect) override;

    // Neither setter repaints: the text shows at the next paint.
    void SetLeftText(const juxString& text) { m_leftText = text; }
    void SetText(const juxString& text) { m_rightText = text; }
    const juxString& GetLeftText() const { return m_leftText; }
    const juxString& GetText() const { return m_rightText; }

  private:
    juxString m_leftText;
    juxString m_rightText;
};

// A title bar drawn by the toolkit: a blue gradient strip with the translated title in white bold text
// and up to three boxes at its right end ("X", an empty square and "-", right to left), reporting a
// press on a shown box to its listener. The boxes are placed by each paint, so a press is tested
// against the boxes as last painted and a box not drawn can never be hit.
//
// Dialogs and the frame hold one as a member without placing it among their children; it works
// wherever a container holds one. The title, the three flags and the listener (not owned) are public
// data, as the windows and screens set them directly.
#pragma once

#include "ui/controls/juxCaptionBarListener.h"
#include "ui/window/juxComponent.h"

class juxCaptionBar : public juxComponent {
  public:
    juxCaptionBar();
    ~juxCaptionBar() override;

    void Paint(juxDrawable* surface, juxRect rect) override;
    void MousePressed(MouseEvent* event) override;
    // One more press.
    void MouseDoubleClicked(MouseEvent* event) override;

    const juxRect& GetMinimizeBox() const { return m_minimizeBox; }
    const juxRect& GetMaximizeBox() const { return m_maximizeBox; }
    const juxRect& GetCloseBox() const { return m_closeBox; }

    juxCaptionBarListener* listener = nullptr;
    juxString title;
    int showMinimizeBox = 0;
    int showMaximizeBox = 0;
    int showCloseBox = 0;

  private:
    juxRect m_minimizeBox;
    juxRect m_maximizeBox;
    juxRect m_closeBox;
};

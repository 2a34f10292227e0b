// A pair of colours, background and foreground (juxGetColors), titled "Color Picker": each shown on a
// swatch with a "..." button that opens the colour chooser. The chooser starts on black each time; a
// colour chosen there goes on the swatch, a cancelled chooser changes nothing. The caller reads the
// swatches only when the dialog was accepted. Enter accepts and Escape cancels.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxLabel.h"
#include "ui/grids/dialogs/juxGetValueDialog.h"

class juxGetBackgroundAndForegroundColors : public juxGetValueDialog {
  public:
    // The swatches start on the default background and text colours.
    juxGetBackgroundAndForegroundColors();
    ~juxGetBackgroundAndForegroundColors() override;

    // 500 x 160: each colour's label (right-aligned), swatch (bordered) and "..." button on a row of
    // its own, a gap, the buttons.
    void Build(WindowEvent* event) override;
    // Tells the buttons apart by the event's source: OK and Cancel end the dialog, a "..." button runs
    // the chooser for its swatch.
    void HandleAction(ActionEvent* event) override;

    juxLabel& GetBackgroundSwatch() { return m_backgroundSwatch; }
    juxLabel& GetForegroundSwatch() { return m_foregroundSwatch; }
    juxButton& GetBackgroundButton() { return m_backgroundButton; }
    juxButton& GetForegroundButton() { return m_foregroundButton; }

  private:
    // juxChooseColor from black; the chosen colour becomes the swatch's.
    void ChooseFor(juxLabel& swatch);

    juxButton m_backgroundButton;
    juxButton m_foregroundButton;
    juxLabel m_backgroundLabel;
    juxLabel m_backgroundSwatch;
    juxLabel m_foregroundLabel;
    juxLabel m_foregroundSwatch;
};

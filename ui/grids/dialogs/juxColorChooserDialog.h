// The colour chooser (juxChooseColor), titled "Color": the basic colours, red, green and blue fields
// from 0 to 255, and a swatch that previews the colour the fields make. It starts on the colour handed
// in and keeps nothing between calls. Enter accepts and Escape cancels.
#pragma once

#include "core/juxColor.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxSpinner.h"
#include "ui/grids/dialogs/juxBasicColorGrid.h"
#include "ui/grids/dialogs/juxGetValueDialog.h"
#include "ui/window/juxDataChangeHandler.h"

#include <array>

class juxColorChooserDialog : public juxGetValueDialog, public juxDataChangeHandler {
  public:
    explicit juxColorChooserDialog(const juxColor& start);
    ~juxColorChooserDialog() override;

    // 520 x 300: the grid at the left; the three fields and the preview at the right; the buttons.
    void Build(WindowEvent* event) override;
    // A basic colour pressed goes into the fields; OK and Cancel as the frame has them.
    void HandleAction(ActionEvent* event) override;
    // A field changed: the preview follows.
    void HandleDataChange(ChangeEvent* event) override;

    // The colour the fields make (each held to 0 to 255): after OK, the chosen one.
    juxColor GetColor() const;
    juxBasicColorGrid& GetGrid() { return m_grid; }
    // Red, green, blue.
    juxSpinner& GetField(int index) { return m_fields[static_cast<size_t>(index)]; }
    juxLabel& GetPreview() { return m_preview; }

  private:
    void ShowColor(const juxColor& color);

    juxColor m_start;
    juxBasicColorGrid m_grid;
    std::array<juxLabel, 3> m_labels;
    std::array<juxSpinner, 3> m_fields;
    juxLabel m_preview;
};

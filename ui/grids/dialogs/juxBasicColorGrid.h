// The colour chooser's grid of basic colours: six rows of eight cells (light, full, three darker shades
// of eight hues, then greys from black to white). A press on a cell makes it the chosen one and sends an
// ActionEvent (source id: the grid) to the action handler; the chosen cell is framed.
#pragma once

#include "core/juxColor.h"
#include "core/juxRect.h"
#include "ui/window/juxComponent.h"

#include <array>

class juxBasicColorGrid : public juxComponent {
  public:
    static constexpr int kColumns = 8;
    static constexpr int kRows = 6;
    static constexpr int kCount = kColumns * kRows;

    juxBasicColorGrid();
    ~juxBasicColorGrid() override;

    void Paint(juxDrawable* surface, juxRect rect) override;
    void MousePressed(MouseEvent* event) override;

    // Row by row, left to right.
    static const std::array<juxColor, kCount>& GetColors();
    // -1 while none is chosen.
    int GetChosen() const { return m_chosen; }
    // The cell of that colour becomes the chosen one (no event); none when no cell has it.
    void ChooseColor(const juxColor& color);
    // As laid out by the last paint.
    const std::array<juxRect, kCount>& GetCells() const { return m_cells; }

    static juxString GetClassName() { return juxString(u"juxBasicColorGrid"); }

  private:
    std::array<juxRect, kCount> m_cells{};
    int m_chosen = -1;
};

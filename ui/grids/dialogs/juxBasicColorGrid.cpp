// The basic colours: the palette, the cells' layout and paint, and the choice by a press.
#include "ui/grids/dialogs/juxBasicColorGrid.h"

#include "core/Event.h"
#include "ui/window/MouseEvent.h"
#include "ui/window/juxDrawable.h"

namespace {

constexpr int kGap = 4;

std::array<juxColor, juxBasicColorGrid::kCount> MakePalette() {
    const juxColor hues[juxBasicColorGrid::kColumns] = {
        {255, 0, 0},   {255, 128, 0}, {255, 255, 0}, {0, 255, 0},
        {0, 255, 255}, {0, 0, 255},   {128, 0, 255}, {255, 0, 255},
    };
    // Per row, the share of the hue in tenths; the first row mixes the rest with white, the others
    // with black.
    const int shares[juxBasicColorGrid::kRows - 1] = {5, 10, 7, 5, 3};
    std::array<juxColor, juxBasicColorGrid::kCount> palette{};
    for (int row = 0; row < juxBasicColorGrid::kRows - 1; ++row) {
        const int share = shares[row];
        const int white = row == 0 ? 255 * (10 - share) : 0;
        for (int column = 0; column < juxBasicColorGrid::kColumns; ++column) {
            const juxColor& hue = hues[column];
            palette[static_cast<size_t>(row * juxBasicColorGrid::kColumns + column)] =
                juxColor((hue.red * share + white) / 10, (hue.green * share + white) / 10,
                         (hue.blue * share + white) / 10);
        }
    }
    const int greys[juxBasicColorGrid::kColumns] = {0, 64, 96, 128, 160, 192, 224, 255};
    for (int column = 0; column < juxBasicColorGrid::kColumns; ++column) {
        const int grey = greys[column];
        palette[static_cast<size_t>((juxBasicColorGrid::kRows - 1) * juxBasicColorGrid::kColumns + column)] =
            juxColor(grey, grey, grey);
    }
    return palette;
}

} // namespace

juxBasicColorGrid::juxBasicColorGrid() {
    m_className = GetClassName();
}

juxBasicColorGrid::~juxBasicColorGrid() = default;

const std::array<juxColor, juxBasicColorGrid::kCount>& juxBasicColorGrid::GetColors() {
    static const std::array<juxColor, kCount> palette = MakePalette();
    return palette;
}

void juxBasicColorGrid::ChooseColor(const juxColor& color) {
    m_chosen = -1;
    for (int i = 0; i < kCount; ++i) {
        if (GetColors()[static_cast<size_t>(i)] == color) {
            m_chosen = i;
            break;
        }
    }
    Repaint();
}

void juxBasicColorGrid::Paint(juxDrawable* surface, juxRect rect) {
    if (surface == nullptr) {
        return;
    }
    surface->FillSchemeBackground(rect);
    const int cellWidth = (rect.width - (kColumns - 1) * kGap) / kColumns;
    const int cellHeight = (rect.height - (kRows - 1) * kGap) / kRows;
    for (int i = 0; i < kCount; ++i) {
        const int column = i % kColumns;
        const int row = i / kColumns;
        juxRect& cell = m_cells[static_cast<size_t>(i)];
        cell = juxRect(rect.x + column * (cellWidth + kGap), rect.y + row * (cellHeight + kGap), cellWidth,
                       cellHeight);
        surface->FillRectColor(cell, GetColors()[static_cast<size_t>(i)]);
        surface->DrawRectColor(cell, juxColor(128, 128, 128));
        if (i == m_chosen) {
            surface->DrawRectColor(juxRect(cell.x - 2, cell.y - 2, cell.width + 4, cell.height + 4),
                                   juxColor(0, 0, 0));
        }
    }
}

void juxBasicColorGrid::MousePressed(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    RequestFocus();
    for (int i = 0; i < kCount; ++i) {
        if (m_cells[static_cast<size_t>(i)].Contains(event->GetX(), event->GetY())) {
            m_chosen = i;
            Repaint();
            ActionEvent action;
            action.SetSourceId(GetId());
            FireActionEvent(&action);
            return;
        }
    }
}

// The button grid: its entries and settings, scrolling, presses and the wheel, and its paint.
#include "ui/controls/juxButtonGrid.h"

#include "core/juxPoint.h"
#include "ui/controls/juxButtonColors.h"
#include "ui/window/MouseEvent.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxDrawable.h"
#include "ui/window/juxPaintEnvironment.h"

#include <algorithm>

namespace {

const juxColor kStripColor(236, 233, 216);
const juxColor kNavigationTextColor(60, 127, 177);
const juxColor kStripLineGrey(92, 92, 92);
const juxColor kTitleLineGrey(128, 128, 128);
constexpr int kStripHeight = 30;
constexpr int kNavigationButtonSize = 30;
// A navigation button and the pixel between it and the next.
constexpr int kNavigationStep = kNavigationButtonSize + 1;
constexpr int kMinimumGap = 3;
// One wheel notch as Windows reports it (WHEEL_DELTA); finer wheels send smaller deltas.
constexpr int kWheelNotch = 120;

} // namespace

juxButtonGrid::juxButtonGrid() {
    m_className = GetClassName();
    m_actionHandler = nullptr;
}

juxButtonGrid::~juxButtonGrid() = default;

void juxButtonGrid::AddButton(const juxString& caption, const juxString& value, const juxString& image,
                              const juxColor& background, const juxColor& text) {
    Entry entry;
    entry.captionLines.push_back(caption);
    entry.value = value;
    entry.image = image;
    // The choice is made once, when the entry is added, and replaces both colours together: a
    // background of (250, 250, 250) with a text of (240, 240, 240) differs by 10 per channel, so
    // neither is kept.
    const juxButtonColors colors = juxReadableButtonColors(background, text);
    entry.background = colors.background;
    entry.text = colors.text;
    m_entries.push_back(entry);
    Repaint();
}

void juxButtonGrid::RemoveAllButtons() {
    // Only the entries go. The visible range and m_pressed keep their old indexes, so code that
    // uses them to reach an entry must first compare them with Count(); the next full paint brings
    // the range back in line.
    m_entries.clear();
    Repaint();
}

void juxButtonGrid::SetColumns(int columns) {
    // Paint divides by the column and row counts, so neither may ever become 0.
    if (columns >= 1) {
        m_columns = columns;
    }
}

void juxButtonGrid::SetRows(int rows) {
    if (rows >= 1) {
        m_rows = rows;
    }
}

void juxButtonGrid::SetHorizontalGap(int gap) {
    m_horizontalGap = std::max(gap, kMinimumGap);
}

void juxButtonGrid::SetVerticalGap(int gap) {
    m_verticalGap = std::max(gap, kMinimumGap);
}

void juxButtonGrid::SetBoldCaptions() {
    m_boldCaptions = 1;
    Repaint();
}

// Scrolling.

template <typename Change> void juxButtonGrid::WithoutPainting(Change change) {
    // The earlier setting is put back instead of a plain 1, so a grid whose painting was already
    // off stays off afterwards.
    const int wasEnabled = IsPaintEnabled();
    SetPaintEnabled(0);
    change();
    SetPaintEnabled(wasEnabled);
}

void juxButtonGrid::RowUp() {
    if (m_firstVisible > 0) {
        // The first index need not be a multiple of the column count, as End and PageDown align to
        // the last entry: from 2 with 3 columns the step would give -1, hence the floor of 0.
        m_firstVisible = std::max(0, m_firstVisible - m_columns);
        Repaint();
    }
}

void juxButtonGrid::RowDown() {
    if (CanScrollDown()) {
        // Only the first index moves here; m_lastVisible, which CanScrollDown reads, follows when
        // PaintCell runs again.
        m_firstVisible += m_columns;
        Repaint();
    }
}

void juxButtonGrid::PageUp() {
    if (m_firstVisible > 0) {
        WithoutPainting([this] { m_firstVisible = std::max(0, m_firstVisible - PageSize()); });
    }
}

void juxButtonGrid::PageDown() {
    if (CanScrollDown()) {
        WithoutPainting([this] {
            m_firstVisible += PageSize();
            // The last page is kept full instead of running past the end. With 20 entries and a
            // page of 12, going down from 0 gives 12, whose page would end at 23, beyond 19; the
            // first index becomes 8 and the page repeats entries 8 to 11.
            if (m_firstVisible + PageSize() - 1 > Count() - 1) {
                m_firstVisible = std::max(0, Count() - PageSize());
                m_lastVisible = Count() - 1;
            }
        });
    }
}

void juxButtonGrid::Home() {
    if (m_firstVisible > 0) {
        WithoutPainting([this] { m_firstVisible = 0; });
    }
}

void juxButtonGrid::End() {
    if (CanScrollDown()) {
        WithoutPainting([this] {
            m_firstVisible = std::max(0, Count() - PageSize());
            // Set by hand so that CanScrollDown answers false at once, before the next paint works
            // out the same value.
            m_lastVisible = Count() - 1;
        });
    }
}

void juxButtonGrid::KeyUp(KeyEvent*) {
    RowUp();
}

void juxButtonGrid::KeyDown(KeyEvent*) {
    RowDown();
}

void juxButtonGrid::KeyPageUp(KeyEvent*) {
    PageUp();
}

void juxButtonGrid::KeyPageDown(KeyEvent*) {
    PageDown();
}

void juxButtonGrid::KeyHome(KeyEvent*) {
    Home();
}

void juxButtonGrid::KeyEnd(KeyEvent*) {
    End();
}

void juxButtonGrid::MouseWheel(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    // Small turns add up: two deltas of 60 give no step and a remainder of 60, then a total of 120
    // and one step. Division truncates towards zero, so -150 gives one step down and keeps -30.
    const int total = event->GetWheelDelta() + m_wheelRemainder;
    const int steps = total / kWheelNotch;
    m_wheelRemainder = total % kWheelNotch;
    if (steps == 0) {
        return;
    }
    WithoutPainting([this, steps] {
        // Turning towards the user (a negative delta) goes down the list.
        for (int step = steps; step < 0 && CanScrollDown(); ++step) {
            m_firstVisible += m_columns;
        }
        // Steps left over at the top are dropped: from 5 with 3 columns, the first step gives 2,
        // the second 0, and a third is not taken.
        for (int step = steps; step > 0 && m_firstVisible > 0; --step) {
            m_firstVisible = std::max(0, m_firstVisible - m_columns);
        }
    });
}

// Presses.

int juxButtonGrid::EntryAt(int x, int y) const {
    // The indexes may be stale after RemoveAllButtons: only entries that exist are looked at.
    const int last = std::min(m_lastVisible, Count() - 1);
    // The search is limited to the visible range because entries scrolled out of view keep the
    // bounds of their last paint and would match points that now belong to other entries.
    for (int i = std::max(0, m_firstVisible); i <= last; ++i) {
        if (m_entries[static_cast<size_t>(i)].bounds.Contains(x, y)) {
            return i;
        }
    }
    return -1;
}

void juxButtonGrid::MousePressed(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    RequestFocus();
    if (m_entries.empty()) {
        return;
    }
    const int x = event->GetX();
    const int y = event->GetY();
    // Each pair ties a rectangle laid out by PaintNavigation to the scroll it triggers. They are
    // tried before the cells, and a hit returns without touching m_pressed.
    const struct {
        const juxRect& button;
        void (juxButtonGrid::*scroll)();
    } navigation[] = {
        {m_rowUpButton, &juxButtonGrid::RowUp},   {m_rowDownButton, &juxButtonGrid::RowDown},
        {m_pageUpButton, &juxButtonGrid::PageUp}, {m_pageDownButton, &juxButtonGrid::PageDown},
        {m_homeButton, &juxButtonGrid::Home},     {m_endButton, &juxButtonGrid::End},
    };
    for (const auto& item : navigation) {
        if (item.button.Contains(x, y)) {
            (this->*item.scroll)();
            return;
        }
    }
    const int index = EntryAt(x, y);
    if (index < 0) {
        return;
    }
    // This is the index of the entry, not of the cell, so the highlight moves with the entry when
    // the grid scrolls.
    m_pressed = index;
    if (m_actOnPress != 0) {
        // The same event serves as the release, so its point lies within the entry just found and
        // the action goes out now. That call also resets m_pressed to -1, and the real release
        // that follows sends nothing.
        MouseReleased(event);
    }
    Repaint();
    // A second click leaves no press pending, so its release sends nothing; with m_actOnPress set,
    // its action has already gone out above.
    if (event->GetClickCount() >= 2) {
        m_pressed = -1;
        Repaint();
    }
}

void juxButtonGrid::MouseReleased(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    const int index = m_pressed;
    // Between press and release the grid may have been scrolled or emptied, so the index is
    // checked against both the visible range and the entries.
    if (index < 0 || index < m_firstVisible || index > m_lastVisible || index >= Count()) {
        return;
    }
    m_pressed = -1;
    Repaint();
    // This refers into m_entries, which a handler may clear or refill. Everything needed is
    // therefore copied into the action first, and the entry is not touched after FireActionEvent.
    const Entry& entry = m_entries[static_cast<size_t>(index)];
    if (!entry.bounds.Contains(event->GetX(), event->GetY())) {
        return;
    }
    ActionEvent action;
    // The value travels twice: a value of "42" gives the id 42 and the command "42", so a value
    // that is not a number can still be told apart by its command.
    action.SetId(static_cast<int64_t>(entry.value.ToLong()));
    action.SetCommand(entry.value);
    if (!entry.captionLines.empty()) {
        action.SetText(entry.captionLines.front());
    }
    action.SetSourceId(GetId());
    FireActionEvent(&action);
}

void juxButtonGrid::MouseDoubleClicked(MouseEvent* event) {
    MousePressed(event);
}

void juxButtonGrid::RightMousePressed(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    const int index = EntryAt(event->GetX(), event->GetY());
    if (index < 0 || m_entries[static_cast<size_t>(index)].captionLines.empty()) {
        return;
    }
    const juxPoint screen(event->GetScreenX(), event->GetScreenY());
    if (EditLabelTranslation(this, screen, m_entries[static_cast<size_t>(index)].captionLines.front(), 1) !=
        0) {
        Repaint();
    }
}

// Painting.

void juxButtonGrid::PaintCell(juxDrawable& surface, const juxRect& cell, int index) {
    surface.FillDefaultBackground(cell);
    if (index == m_pressed) {
        surface.DrawBevelFrame(cell, 0, juxString(), 0);
    } else {
        surface.DrawBorder(cell);
    }
    // Cells beyond the last entry end here as empty frames, and m_lastVisible stays at the last
    // real entry.
    if (index >= Count()) {
        return;
    }
    Entry& entry = m_entries[static_cast<size_t>(index)];
    surface.FillRectColor(cell, entry.background);
    surface.SetTextColor(entry.text);
    // EntryAt and MouseReleased test against these bounds, so clicks follow what was last painted.
    entry.bounds = cell;
    if (!entry.captionLines.empty()) {
        surface.DrawTextMultiLine(TranslateLabel(entry.captionLines.front()),
                                  juxRect(cell.x, cell.y + 5, cell.width, cell.height - 5), 1);
    }
    if (!entry.image.IsEmpty()) {
        // The top third is left to the caption: in a cell 90 high at y 0 the picture starts at 30.
        const int top = cell.y + cell.height / 3;
        juxRect drawn;
        surface.DrawImage(entry.image, juxRect(cell.x + 5, top, cell.width - 10, cell.GetBottom() - 4 - top),
                          0, drawn, 4);
    }
    // Paint visits the cells in rising index order, so the last assignment is the highest entry
    // shown.
    m_lastVisible = index;
}

void juxButtonGrid::PaintNavigation(juxDrawable& surface, const juxRect& strip) {
    // All six are emptied first; otherwise a button that is no longer drawn would keep its old
    // place and go on taking clicks.
    for (juxRect* button : {&m_rowUpButton, &m_pageUpButton, &m_homeButton, &m_rowDownButton,
                            &m_pageDownButton, &m_endButton}) {
        *button = juxRect();
    }
    surface.SetTextColor(kNavigationTextColor);
    const auto at = [&strip](int left) {
        return juxRect(left, strip.y, kNavigationButtonSize, kNavigationButtonSize);
    };
    if (m_firstVisible > 0) {
        // The upward buttons run from the left edge: with the strip at x 0 they start at 1, 32 and
        // 63.
        m_rowUpButton = at(strip.x + 1);
        m_pageUpButton = at(m_rowUpButton.x + kNavigationStep);
        m_homeButton = at(m_pageUpButton.x + kNavigationStep);
        surface.DrawScrollUpButton(m_rowUpButton, 1, 0);
        surface.DrawScrollPageUpButton(m_pageUpButton, 1, 0);
        surface.DrawScrollTopButton(m_homeButton, 1, 0);
    }
    // This relies on the m_lastVisible that PaintCell has just set, so the cells must be painted
    // before the strip. The downward buttons run inwards from the right: in a strip 400 wide at x
    // 0 they start at 369, 338 and 307.
    if (CanScrollDown()) {
        m_rowDownButton = at(strip.x + strip.width - kNavigationStep);
        m_pageDownButton = at(m_rowDownButton.x - kNavigationStep);
        m_endButton = at(m_pageDownButton.x - kNavigationStep);
        surface.DrawScrollDownButton(m_rowDownButton, 1, 0);
        surface.DrawScrollPageDownButton(m_pageDownButton, 1, 0);
        surface.DrawScrollBottomButton(m_endButton, 1, 0);
    }
    surface.DrawLineColor(strip.x, strip.y, strip.x + strip.width, strip.y, kStripLineGrey);
}

void juxButtonGrid::Paint(juxDrawable* surface, juxRect rect) {
    if (surface == nullptr) {
        return;
    }
    surface->FillSchemeBackground(rect);
    if (!IsShowing() || rect.width <= 0 || rect.height <= 0) {
        return;
    }
    surface->FillDefaultBackground(rect);
    surface->SetFont(juxString(kDefaultComponentFontName), kDefaultComponentFontSize, m_boldCaptions, 0, 0);
    const int textHeight = surface->GetTextHeight(juxString());
    const int x = rect.x;
    const int width = rect.width;
    const int stripTop = rect.y + rect.height - 1 - kStripHeight;

    const juxRect titleArea(x, rect.y, width, m_title.IsEmpty() ? 1 : textHeight);
    const juxRect strip(x, stripTop, width, kStripHeight);
    surface->FillRectColor(strip, kStripColor);
    const int areaTop = titleArea.GetBottom() + 5;
    const juxRect area(x, areaTop, width, stripTop - areaTop + 1);

    // A grid emptied or refilled with fewer entries may leave the index past the end; it then
    // starts again at the top.
    if (m_firstVisible < 0 || m_firstVisible > Count() - 1) {
        m_firstVisible = 0;
    }
    // There is a gap on both sides of every column, one more than there are columns: 400 wide with
    // 3 columns and gaps of 10 gives (400 - 40) / 3 = 120. Pixels lost to the division stay free
    // at the right.
    const int cellWidth = m_columns == 1 ? area.width - 2 * m_horizontalGap
                                         : (area.width - (m_columns + 1) * m_horizontalGap) / m_columns;
    const int cellHeight = (area.height - (m_rows + 1) * m_verticalGap) / m_rows;
    // Starting one below the first index makes an empty grid end at -1, for which CanScrollDown is
    // false.
    m_lastVisible = m_firstVisible - 1;
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            const juxRect cell(area.x + m_horizontalGap + column * (cellWidth + m_horizontalGap),
                               area.y + m_verticalGap + row * (cellHeight + m_verticalGap), cellWidth,
                               cellHeight);
            // Entries fill row by row: with 3 columns and a first index of 3, row 1, column 2
            // shows entry 8.
            PaintCell(*surface, cell, m_firstVisible + row * m_columns + column);
        }
    }

    if (!m_title.IsEmpty()) {
        surface->FillRectColor(titleArea, kStripColor);
        surface->SetTextColor(juxColor(0, 0, 0));
        surface->DrawText(m_title, titleArea, 1, 1, 1);
        const int line = titleArea.GetBottom();
        surface->DrawLineColor(x, line, x + width, line, kTitleLineGrey);
    }
    PaintNavigation(*surface, strip);
    surface->DrawBorder(rect);
}

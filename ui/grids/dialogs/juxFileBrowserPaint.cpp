// The file browser's paint: the header with the back button and the folder shown, the items laid out
// in columns (which sets what presses can hit and how far the keys page), and the page arrows.
#include "ui/grids/dialogs/juxFileBrowser.h"

#include "ui/window/juxColorScheme.h"
#include "ui/window/juxDrawable.h"
#include "ui/window/juxPaintEnvironment.h"

#include <algorithm>

namespace {

const juxColor kGreen(0, 155, 0);
const juxColor kGrey(128, 128, 128);
const juxColor kBlack(0, 0, 0);
constexpr int kHeaderHeight = 32;
constexpr int kBackButtonHeight = 26;
constexpr int kBarHeight = 20;
// The narrowest column; a list narrower than three of these shows fewer columns.
constexpr int kMinimumColumnWidth = 150;

} // namespace

// The order of steps matters: the list fills the space between the header and the bottom bar, so
// both are placed before PaintItems runs, and the page arrows come last because they depend on the
// m_lastVisible that PaintItems leaves behind.
void juxFileBrowser::Paint(juxDrawable* surface, juxRect rect) {
    if (surface == nullptr) {
        return;
    }
    surface->FillSchemeBackground(rect);
    // While the browser is not showing, only the background is filled; the rectangles and the
    // scroll state stay as the previous paint set them.
    if (!IsShowing()) {
        return;
    }
    surface->SetFont(surface->GetDefaultFontName(), surface->GetDefaultFontSize(), 1, 0, 0);
    // Left and top move in; the right and bottom edges stay.
    const juxRect inner(rect.x + 4, rect.y + 4, rect.width - 4, rect.height - 4);
    surface->FillDefaultBackground(inner);

    m_headerRect = juxRect(inner.x, inner.y, inner.width, kHeaderHeight);
    const juxString back = TranslateLabel(juxString(u" << Previous Directory"));
    // The box is measured from a caption of its own, with a trailing colon, plus 30 pixels, while
    // the text drawn in it is the one without the colon. The label and the folder to the right are
    // placed from this width, so a longer translation pushes them along.
    const int backWidth = surface->GetTextWidth(TranslateLabel(juxString(u" << Previous Directory:"))) + 30;
    m_backButtonRect = juxRect(inner.x + 3, inner.y + 3, backWidth, kBackButtonHeight);
    surface->SetTextColor(kGreen);
    surface->DrawText(back, m_backButtonRect, 0, 1, 1);
    const juxRect label(m_backButtonRect.x + m_backButtonRect.width + 15, m_backButtonRect.y,
                        surface->GetTextWidth(TranslateLabel(juxString(u" | Current Directory: "))),
                        kBackButtonHeight);
    surface->SetTextColor(juxDefaultTextColor());
    surface->DrawText(TranslateLabel(juxString(u" | Current Directory:")), label, 0, 1, 1);
    const int folderX = label.x + label.width + 5;
    // The folder gets what is left of the header. GetRight is the last column inside a rectangle,
    // hence the + 1; a header too narrow for the texts before it gives a width of 0, not a
    // negative one.
    surface->DrawText(
        m_folder, juxRect(folderX, label.y, std::max(m_headerRect.GetRight() + 1 - folderX, 0), label.height),
        0, 1, 1);

    // For a rect of 400 x 300 at 0,0 the inner area starts at 4,4 and its last row is 299, so the
    // bar starts at 276. The header ends at row 35, the list starts at 38 and is 276 - 1 - 38 =
    // 237 high.
    m_bottomBarRect = juxRect(inner.x + 3, inner.GetBottom() - 23, inner.width - 6, kBarHeight);
    const int listTop = m_headerRect.GetBottom() + 3;
    const juxRect list(m_bottomBarRect.x, listTop, m_bottomBarRect.width,
                       std::max(m_bottomBarRect.y - 1 - listTop, 0));
    PaintItems(*surface, list);

    // Both are emptied first, so that an arrow not drawn this time leaves no rectangle of an
    // earlier paint for a press to hit.
    m_pageBackRect = juxRect();
    m_pageForwardRect = juxRect();
    if (m_firstVisible > 0) {
        m_pageBackRect = juxRect(m_bottomBarRect.x, m_bottomBarRect.y, kBarHeight, kBarHeight);
        surface->DrawBevelFrame(m_pageBackRect, 1, juxString(), 4);
        surface->DrawLeftArrow(m_pageBackRect, kBlack, 0);
    }
    // The cast keeps the comparison signed: with no items m_lastVisible is -1 and the right side
    // is -1 too, so no arrow appears, where an unsigned size minus 1 would wrap to a huge number.
    if (m_lastVisible < static_cast<int>(m_items.size()) - 1) {
        m_pageForwardRect =
            juxRect(m_bottomBarRect.GetRight() + 1 - kBarHeight, m_bottomBarRect.y, kBarHeight, kBarHeight);
        surface->DrawBevelFrame(m_pageForwardRect, 1, juxString(), 4);
        surface->DrawRightArrow(m_pageForwardRect, kBlack, 0);
    }

    surface->DrawLineColor(inner.x, list.y - 2, inner.GetRight() + 1, list.y - 2, kGrey);
    surface->DrawLineColor(inner.x, list.y + list.height, inner.GetRight() + 1, list.y + list.height, kGrey);
    surface->DrawBorder(rect, 1);
}

// Items from the first visible one, top to bottom, a new column when the next would pass the list's
// bottom, until the columns are full.
void juxFileBrowser::PaintItems(juxDrawable& surface, const juxRect& list) {
    const int lineHeight = surface.GetTextHeight(juxString(u"A"));
    const int usable = list.width - 6;
    // A third of the usable width, at least 150, but never more than the list has. Usable 600
    // gives three columns of 200; 400 gives two of 150; 100 gives one of 100. The outer 1 keeps
    // the division below valid when nothing is usable, which then yields no columns.
    const int columnWidth = std::max(std::min(std::max(usable / 3, kMinimumColumnWidth), usable), 1);
    const int columns = std::max(usable, 0) / columnWidth;
    const int count = static_cast<int>(m_items.size());
    // The index may lie past the end once the list has become shorter; painting then starts at the
    // top again. An empty list also ends up at 0.
    if (m_firstVisible < 0 || m_firstVisible >= count) {
        m_firstVisible = 0;
    }
    // Every item loses its bounds, not just those about to be drawn, so that items scrolled out of
    // view can no longer be hit.
    for (BrowserItem& item : m_items) {
        item.bounds = juxRect();
    }
    m_lastVisible = m_firstVisible - 1;
    m_rowsPerColumn = 0;
    const int top = list.y + 3;
    const int bottom = list.y + list.height;
    int column = 0;
    int y = top;
    for (int i = m_firstVisible; i < count && column < columns; ++i) {
        // A row may end exactly at the bottom: with top 41, bottom 275 and lines of 18, 13 rows
        // fit, the last from 257 to 275, and the next item opens a new column.
        if (y + lineHeight > bottom) {
            if (y == top) {
                // Not even one row fits.
                break;
            }
            ++column;
            y = top;
            if (column >= columns) {
                break;
            }
        }
        BrowserItem& item = m_items[static_cast<size_t>(i)];
        item.bounds = juxRect(list.x + 3 + column * columnWidth, y, columnWidth, lineHeight);
        PaintItem(surface, item, i, lineHeight);
        m_lastVisible = i;
        // Counting the first column is enough, since a second one starts only when the first is
        // full. A list that ends within the first column gives the number of rows drawn.
        if (column == 0) {
            ++m_rowsPerColumn;
        }
        y += lineHeight;
    }
}

void juxFileBrowser::PaintItem(juxDrawable& surface, BrowserItem& item, int index, int lineHeight) {
    const juxRect icon(item.bounds.x, item.bounds.y, lineHeight, lineHeight);
    if (IsParentEntry(item)) {
        surface.DrawLeftArrow(icon, kGreen, 1);
    } else if (item.isFolder != 0) {
        surface.DrawFolderIcon(icon);
    } else {
        surface.DrawFileIcon(icon);
    }
    const int nameX = icon.x + icon.width + 2;
    const juxRect nameBox(nameX, item.bounds.y, std::max(item.bounds.GetRight() + 1 - nameX, 0), lineHeight);
    // Marks show with or without the focus; the current item shows only while the browser has it.
    const bool highlighted = item.selected != 0 || (IsFocused() != 0 && index == m_currentIndex);
    if (highlighted) {
        // The selection covers just the name, cut at the column's edge, not the whole row.
        const int width = std::min(surface.GetTextWidth(item.name), nameBox.width);
        surface.FillSelection(juxRect(nameBox.x, nameBox.y, width, nameBox.height));
        surface.SetTextColor(juxSchemeSelectionTextColor());
    } else {
        surface.SetTextColor(juxDefaultTextColor());
    }
    surface.DrawText(item.name, nameBox, 0, 1, 1);
}

// The touch item chooser on screen: the category page (title, the grid of buttons sized to fit and paged
// when they do not, Cancel) and the item page (title bar, column headers, search row, the table of items
// with the active cell, entered or not, Cancel and "Add To Invoice"). Painting stores every rectangle the
// mouse tests.
#include "sales/chooser/juxPOSItemChooser.h"

#include "core/juxApplication.h"
#include "sales/documents/DocumentPainting.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxDrawable.h"
#include "ui/window/juxPaintEnvironment.h"

#include <algorithm>
#include <iterator>

namespace {

// Draws the page in use and records, while drawing, where things were put. Paint fills the
// background, loads the categories the first time it runs while the chooser is showing, and passes
// the inner area to PaintCategoryPage or PaintItemPage. The former sizes its grid through
// FitCategoryGrid and FitSide; the latter splits the area into m_layout and lets PaintItemRows
// fill the table. Both also settle the visible range from which the key handlers start, so those
// may set one end of it and leave the other to the next paint.
const juxColor kGrey(128, 128, 128);
const juxColor kNavy(0, 0, 128);
const juxColor kBlack(0, 0, 0);
const juxColor kWhite(255, 255, 255);
const juxColor kLightYellow(255, 255, 200);

// The buttons start at this size and grow, while the grid still has more cells than categories, up to
// kLargestButton in steps of 3 (width) and 2 (height).
constexpr int kStartButtonWidth = 112;
constexpr int kStartButtonHeight = 80;
constexpr int kLargestButton = 200;
constexpr int kButtonGap = 5;

// Alignments of DrawText.
constexpr int kLeft = 0;
constexpr int kCentre = 1;
constexpr int kRight = 2;

// An enabled push button, not pressed, bordered; DrawButton translates a caption without picture.
void DrawPushButton(juxDrawable& surface, const juxRect& rect, const juxString& caption,
                    const juxString& picture = juxString()) {
    surface.DrawButton(rect, caption, 1, 0, 0, 1, picture, picture.IsEmpty() ? 0 : 1, juxColor(), juxColor(),
                       0);
}

// Has no lower limit: a rectangle smaller than twice the inset gets a negative size, which the two
// page painters turn away before laying anything out.
juxRect Inset(const juxRect& rect, int by) {
    return juxRect(rect.x + by, rect.y + by, rect.width - 2 * by, rect.height - 2 * by);
}

// The highlight frame of an active cell or search box: highlight colour with a white inside, or with
// the selection colour inside for an entered cell (whose text the next key replaces).
enum class FrameInside { White, Selection };
void FillHighlightFrame(juxDrawable& surface, const juxRect& rect, const juxColor& highlight,
                        FrameInside inside = FrameInside::White) {
    // The frame is what remains of this fill once the inside, 2 pixels smaller on every side, is
    // painted over it; the order of the two fills matters.
    surface.FillRectColor(rect, highlight);
    if (inside == FrameInside::Selection) {
        surface.FillSelection(Inset(rect, 2));
    } else {
        surface.FillRectColor(Inset(rect, 2), kWhite);
    }
}

// The number of cells along one side of the grid and the margin before the first: the spare length is
// split with its larger half first. One cell with a margin of 5 when not even one fits.
void FitSide(int length, int cell, int& count, int& margin) {
    const int step = cell + kButtonGap;
    // Taking one gap off the length first guarantees a margin of at least one gap at both ends,
    // since the spare length then cannot fall below two gaps.
    count = step > 0 ? (length - kButtonGap) / step : 0;
    if (count <= 0) {
        count = 1;
        margin = kButtonGap;
        return;
    }
    // The last button has no gap after it, so one gap is added back. For a length of 400 and cells
    // of 130 the step is 135, two cells fit and 135 is spare: 68 go before the first cell and 67
    // remain after the last.
    const int spare = length - count * step + kButtonGap;
    margin = spare - spare / 2;
}

} // namespace

void juxPOSItemChooser::Paint(juxDrawable* surface, juxRect rect) {
    if (surface == nullptr) {
        return;
    }
    surface->FillSchemeBackground(rect);
    // A chooser that is not showing gets its background only: nothing is loaded and the stored
    // rectangles stay as they were.
    if (!IsShowing()) {
        return;
    }
    surface->FillRectColor(rect, kWhite);
    const juxRect inner = Inset(rect, 8);
    if (m_page == 1) {
        surface->FillGradientLight(rect);
        // Loading waits for the first real paint. The flag is set whatever the loader answers, so
        // a failed load is not repeated by every later paint; the page then shows whatever the
        // list holds.
        if (m_categoriesLoaded == 0) {
            LoadCategories(m_categoryButtons);
            m_categoriesLoaded = 1;
        }
        const juxRect title(inner.x, inner.y, inner.width, 40);
        m_categoryCancelButton = juxRect(inner.x + (inner.width - 100) / 2, inner.GetBottom() - 30, 100, 23);
        const int gridTop = title.GetBottom() + 2;
        // The grid ends 34 above the inner bottom and the Cancel button starts 30 above it, which
        // keeps the two apart.
        const juxRect grid(title.x, gridTop, title.width, inner.GetBottom() - 34 - gridTop);
        surface->SetFont(u"Arial", 24, 1, 0, 0);
        DrawTextIn(*surface, TranslateLabel(u"Choose a Category"), title, kCentre, kBlack);
        PaintCategoryPage(surface, grid);
        // PaintCategoryPage leaves the other font style set, so the button's font has to be chosen
        // again here.
        SetDefaultFont(*surface, 1);
        DrawPushButton(*surface, m_categoryCancelButton, u"Cancel");
    } else {
        PaintItemPage(surface, inner);
    }
    surface->DrawBorder(rect);
}

// Tries growing button sizes and keeps the last one whose grid still had more cells than
// categories. For an area of 400 by 200 and 2 categories it starts at 112 by 80 with 3 columns and
// 2 rows. At 133 by 94 only 2 columns and 1 row fit, which is no longer more than 2, so it returns
// to 130 by 92 with 2 columns and 2 rows. The visible range is not touched.
void juxPOSItemChooser::FitCategoryGrid(const juxRect& area, int count) {
    const auto fit = [this, &area](int width, int height) {
        m_grid.buttonWidth = width;
        m_grid.buttonHeight = height;
        FitSide(area.width, width, m_grid.columns, m_grid.leftMargin);
        FitSide(area.height, height, m_grid.rows, m_grid.topMargin);
    };
    // Room for a margin of 5 on both sides is kept, so in a small area one button still fits
    // between its margins.
    int width = std::min(kStartButtonWidth, area.width - 10);
    int height = std::min(kStartButtonHeight, area.height - 10);
    // Saving the starting size up front covers a grid that is too small at once: it is then fitted
    // again at that same size, and the page has to be scrolled.
    int savedWidth = width;
    int savedHeight = height;
    for (;;) {
        fit(width, height);
        if (m_grid.rows * m_grid.columns <= count) {
            // The last size that still had more cells than categories (or the starting size).
            fit(savedWidth, savedHeight);
            return;
        }
        savedWidth = width;
        savedHeight = height;
        bool grew = false;
        if (width < kLargestButton) {
            width += 3;
            grew = true;
        }
        if (height < kLargestButton) {
            height += 2;
            grew = true;
        }
        // Both sides are at their limit, and the grid fitted last still has cells to spare, so it
        // stands.
        if (!grew) {
            return;
        }
    }
}

void juxPOSItemChooser::PaintCategoryPage(juxDrawable* surface, juxRect area) {
    if (surface == nullptr || area.width <= 0 || area.height <= 0) {
        return;
    }
    SetDefaultFont(*surface, 0);
    const int count = static_cast<int>(m_categoryButtons.size());
    if (count == 0) {
        return;
    }
    FitCategoryGrid(area, count);
    const int cells = m_grid.rows * m_grid.columns;
    // With more categories than cells the first index set by the keys is kept and the last one
    // follows from it, cut at the final category. When all of them fit, an old scroll position is
    // dropped; otherwise a page that has grown would hide the first buttons.
    if (cells < count) {
        m_grid.lastVisible = std::min(m_grid.firstVisible + cells - 1, count - 1);
    } else {
        m_grid.firstVisible = 0;
        m_grid.lastVisible = count - 1;
    }
    const int stepX = m_grid.buttonWidth + kButtonGap;
    const int stepY = m_grid.buttonHeight + kButtonGap;
    const int left = area.x + m_grid.leftMargin - 1;
    const int top = area.y + m_grid.topMargin - 1;
    for (int row = 0; row < m_grid.rows; ++row) {
        for (int column = 0; column < m_grid.columns; ++column) {
            const juxRect cell(left + column * stepX, top + row * stepY, m_grid.buttonWidth,
                               m_grid.buttonHeight);
            const int index = m_grid.firstVisible + row * m_grid.columns + column;
            if (index >= 0 && index <= m_grid.lastVisible && index < count) {
                CategoryButton& button = m_categoryButtons[static_cast<size_t>(index)];
                // Assigns the rectangle part alone and leaves the name, picture and colours as
                // loaded. Buttons outside the visible range keep the rectangle of an earlier
                // paint, so a rectangle counts only together with firstVisible and lastVisible.
                static_cast<juxRect&>(button) = cell;
                surface->FillRectColor(cell, button.backgroundColor);
                surface->SetTextColor(button.foregroundColor);
                SetDefaultFont(*surface, 1);
                DrawPushButton(*surface, cell, button.name, button.picture);
                SetDefaultFont(*surface, 0);
            } else {
                // Cells past the last category are drawn as blank buttons, so the grid keeps its
                // shape on a partly filled page.
                DrawPushButton(*surface, cell, juxString());
            }
            surface->DrawBevelFrame(cell, 0, juxString(), 0);
        }
    }
}

void juxPOSItemChooser::PaintItemPage(juxDrawable* surface, juxRect area) {
    if (surface == nullptr || area.width <= 0 || area.height <= 0) {
        return;
    }
    SetDefaultFont(*surface, 0);
    // The layout is written straight into the member, and the references taken from it below are
    // valid only after their rectangle has been set: header before search row, columns before
    // search boxes.
    ItemPageLayout& l = m_layout;
    const juxRect title(area.x + 2, area.y + 2, area.width - 4, 25);
    l.headerRow = juxRect(title.x, title.GetBottom() + 2, title.width, 25);
    const juxRect& h = l.headerRow;
    l.searchRow = juxRect(h.x, h.GetBottom() + 2, h.width, 22);
    const int listTop = l.searchRow.GetBottom() + 2;
    l.listArea = juxRect(h.x, listTop, h.width, area.GetBottom() - 34 - listTop);
    l.addButton = juxRect(h.GetRight() - 140, area.GetBottom() - 30, 140, 25);
    l.cancelButton = juxRect(l.addButton.x - 92, area.GetBottom() - 30, 90, 25);
    const int w = h.width;
    // Whole-number percentages lose a remainder, and the description column takes it. For a width
    // of 613 the check column gets 30, the four field columns 91 each and the description 613 -
    // 364 - 30 = 219.
    const int checkWidth = 5 * w / 100;
    const int fieldWidth = 15 * w / 100;
    // Columns, widths and the captions further down run in the same order; a new column has to be
    // added at the same place in all of them.
    juxRect* columns[] = {&l.checkColumn, &l.barcodeColumn,  &l.quantityColumn,
                          &l.priceColumn, &l.discountColumn, &l.descriptionColumn};
    const int widths[] = {checkWidth, fieldWidth, fieldWidth,
                          fieldWidth, fieldWidth, w - 4 * fieldWidth - checkWidth};
    int x = h.x;
    for (size_t i = 0; i < std::size(columns); ++i) {
        *columns[i] = juxRect(x, h.y, widths[i], h.height);
        x = columns[i]->GetRight() + 1;
    }
    const juxRect& s = l.searchRow;
    // The search boxes take their sides from the barcode and description columns, so each sits
    // under the header of what it searches.
    l.barcodeSearchBox = juxRect(l.barcodeColumn.x, s.y, l.barcodeColumn.width, s.height);
    l.descriptionSearchBox = juxRect(l.descriptionColumn.x, s.y, l.descriptionColumn.width, s.height);
    // One strip between the two boxes carries both labels, one aligned to the left and one to the
    // right, so that their arrows point at the boxes.
    const juxRect labelStrip(l.quantityColumn.x + 5, s.y,
                             l.discountColumn.GetRight() - l.quantityColumn.x - 10, s.height);

    surface->DrawTitleBar(title, u"Select items to add to the invoice", kCentre);

    SetDefaultFont(*surface, 1);
    surface->DrawButtonFace(h);
    surface->DrawRectColor(h, kGrey);
    surface->DrawCheckMark(l.checkColumn, 0, 0, 0, kCentre, 1);
    const char16_t* captions[] = {u"Barcode", u"Quantity", u"Price", u"Discount%", u"Description"};
    for (size_t i = 0; i < std::size(captions); ++i) {
        // The index is shifted by one because the check column has a check mark in place of a
        // caption.
        DrawTextIn(*surface, TranslateLabel(captions[i]), *columns[i + 1], kCentre, kBlack);
    }

    SetDefaultFont(*surface, 0);
    surface->FillRectColor(s, kWhite);
    for (const juxRect* box : {&l.barcodeSearchBox, &l.descriptionSearchBox}) {
        surface->FillRectColor(*box, kWhite);
        surface->DrawBevelFrame(*box, 1, juxString(), 0);
    }
    DrawTextIn(*surface, TranslateLabel(u"< Find Barcode"), labelStrip, kLeft, kNavy);
    DrawTextIn(*surface, TranslateLabel(u"Find Description >"), labelStrip, kRight, kNavy);
    const struct {
        const juxRect& box;
        int on;
        const juxString& text;
    } searches[] = {{l.barcodeSearchBox, m_barcodeSearch, m_barcodeSearchText},
                    {l.descriptionSearchBox, m_descriptionSearch, m_descriptionSearchText}};
    for (const auto& search : searches) {
        if (search.on != 0) {
            // A search that is on shows its text aligned to the right inside the highlight frame;
            // one that is off still shows its text, aligned to the left.
            FillHighlightFrame(*surface, search.box, m_highlightColor);
            DrawTextIn(*surface, search.text, Inset(search.box, 2), kRight, kBlack);
            surface->DrawRectColor(search.box, kBlack);
        } else {
            DrawTextIn(*surface, search.text, search.box, kLeft, kBlack);
        }
    }
    surface->DrawRectColor(s, kGrey);

    SetDefaultFont(*surface, 1);
    surface->SetTextColor(kBlack);
    DrawPushButton(*surface, l.cancelButton, u"Cancel");
    DrawPushButton(*surface, l.addButton, u"Add To Invoice");

    SetDefaultFont(*surface, 0);
    const juxRect& list = l.listArea;
    surface->FillRectColor(list, kWhite);
    // The height depends on the font set just above. The extra pixel leaves room for the line
    // between rows.
    const int rowHeight = surface->GetTextHeight(u"M") + 1;
    // Counts whole rows only: a list of 300 with rows of 17 holds 17 and leaves 11 pixels blank.
    // The page keys and FollowSelectionDown use this number.
    m_rowsPerPage = list.height > 0 ? list.height / rowHeight : 0;
    PaintItemRows(*surface, rowHeight);

    const int bottom = list.GetBottom();
    // Drawn after the rows, whose selection and cell fills would otherwise cover the lines.
    for (const juxRect* column :
         {&l.checkColumn, &l.barcodeColumn, &l.quantityColumn, &l.priceColumn, &l.discountColumn}) {
        const int right = column->GetRight();
        surface->DrawLineColor(right, h.y, right, bottom + 1, kGrey);
    }
    surface->DrawRectColor(list, kGrey);
}

void juxPOSItemChooser::PaintItemRows(juxDrawable& surface, int rowHeight) {
    const ItemPageLayout& l = m_layout;
    const juxRect& list = l.listArea;
    const int count = static_cast<int>(m_items.size());
    // Catches a view that starts beyond the end of a list that has become shorter.
    if (m_firstVisibleItem < 0 || m_firstVisibleItem >= count) {
        m_firstVisibleItem = 0;
    }
    // Has to be set before any row is drawn, because IsActiveCellEntered asks whether the
    // selection is in view. An empty list gives -1, and a table without room for a row gives an
    // index before the first; in both cases no selection is in view.
    m_lastVisibleItem = std::min(m_firstVisibleItem + m_rowsPerPage - 1, count - 1);
    // Runs over empty slots too, so the row lines continue to the bottom of a short list.
    for (int slot = 0; slot < m_rowsPerPage; ++slot) {
        const int y = list.y + slot * rowHeight;
        const int index = m_firstVisibleItem + slot;
        if (index <= m_lastVisibleItem) {
            ChooserItem& item = m_items[static_cast<size_t>(index)];
            // Items scrolled out of view keep the rectangle of an earlier paint; only those from
            // the first to the last visible index are current.
            static_cast<juxRect&>(item) = juxRect(list.x, y, list.width, rowHeight);
            const bool selected = index == m_selectedItem;
            juxColor color = kBlack;
            if (selected) {
                surface.FillSelection(item);
                color = juxSchemeSelectionTextColor();
            }
            const auto cellOf = [y, rowHeight](const juxRect& column) {
                return juxRect(column.x, y, column.width, rowHeight);
            };
            // The active cell gets the highlight frame, and the row's texts turn black from there on; an
            // entered cell's own text is drawn in the selection colours inside the frame.
            const auto isActive = [this, selected](const char16_t* key) {
                return selected && m_activeColumn.EqualsNoCase(key);
            };
            juxColor activeColor = kBlack;
            const auto beginCell = [&](const juxRect& cell, const char16_t* key) {
                if (isActive(key)) {
                    // A discount cell of an item that allows no discount can be active after an
                    // arrow key, but never counts as entered, so it gets the white inside.
                    const bool entered = IsActiveCellEntered();
                    FillHighlightFrame(surface, cell, m_highlightColor,
                                       entered ? FrameInside::Selection : FrameInside::White);
                    activeColor = entered ? juxSchemeSelectionTextColor() : kBlack;
                    color = kBlack;
                    return true;
                }
                return false;
            };

            const juxRect check = cellOf(l.checkColumn);
            // The answer is not needed, as the check mark is drawn the same way in either case;
            // the call still frames the cell and turns the later texts black.
            beginCell(check, kCheckColumn);
            surface.DrawCheckMark(check, 0, item.checked, 0, kCentre, 1);

            DrawTextIn(surface, item.sku, cellOf(l.barcodeColumn), kLeft, color);

            const juxRect quantity = cellOf(l.quantityColumn);
            if (beginCell(quantity, kQuantityColumn)) {
                // A zero is left out of the active cell, so the frame looks empty and ready for a
                // figure. Price and discount do the same below.
                if (!item.quantity.IsEmpty() && item.quantity.ToLong() != 0) {
                    DrawTextIn(surface, item.quantity, quantity, kRight, activeColor);
                }
            } else {
                // Points the cashier to a row that is checked but has no usable quantity. The hint
                // is skipped while the cell is active, where it would stand in the way of typing.
                if (item.checked != 0 && item.quantity.ToLong() <= 0) {
                    surface.FillRectColor(quantity, kLightYellow);
                    DrawTextIn(surface, TranslateLabel(u"Missing Qty"), quantity, kRight, kBlack);
                }
                DrawTextIn(surface, item.quantity, quantity, kRight, color);
            }

            const juxRect price = cellOf(l.priceColumn);
            if (!beginCell(price, kPriceColumn)) {
                DrawTextIn(surface, item.price, price, kRight, color);
            } else if (!item.price.IsEmpty() && item.price.ToDouble() != 0) {
                DrawTextIn(surface, item.price, price, kRight, activeColor);
            }

            const juxRect discount = cellOf(l.discountColumn);
            if (!beginCell(discount, kDiscountColumn)) {
                DrawTextIn(surface, item.discount, discount, kRight, color);
            } else if (!item.discount.IsEmpty() && item.discount.ToLong() != 0) {
                DrawTextIn(surface, item.discount, discount, kRight, activeColor);
            }

            DrawTextIn(surface, item.description, cellOf(l.descriptionColumn), kLeft, color);
        }
        // Drawn after the row's contents, because the selection fill starts at the same height and
        // would cover the line. A table with a single row gets none.
        if (m_rowsPerPage != 1) {
            surface.DrawLineColor(list.x, y, list.x + list.width, y, kGrey);
        }
    }
}

// The list box: its items, the grid contract over one read-only column, the selection and double-click
// events, and the paint of the title strip and the rows.
#include "ui/controls/juxListBox.h"

#include "ui/window/MouseEvent.h"
#include "ui/window/SelectionEvent.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxDrawable.h"
#include "ui/window/juxPaintEnvironment.h"
#include "ui/window/juxWindow.h"

#include <algorithm>

namespace {

constexpr int kTitleFontSize = 9;
constexpr int kMinimumTitleHeight = 25;

} // namespace

juxListBox::juxListBox() {
    m_className = juxString(u"juxListBox");
    SetBorder(1);
}

juxListBox::~juxListBox() = default;

// Items.

int juxListBox::AddItem(const juxString& text, const juxString& value, int sorted) {
    auto item = std::make_unique<juxListBoxItem>(text, value);
    auto at = m_items.end();
    if (sorted != 0) {
        at = std::find_if(m_items.begin(), m_items.end(),
                          [&text](const std::unique_ptr<juxListBoxItem>& existing) {
                              return existing->text.CompareNoCase(text) > 0;
                          });
    }
    const int index = static_cast<int>(at - m_items.begin());
    m_items.insert(at, std::move(item));
    Repaint();
    return index;
}

int juxListBox::GetItem(int index, juxString& text, juxString& value) const {
    if (!IsItem(index)) {
        return 0;
    }
    const juxListBoxItem& item = *m_items[static_cast<size_t>(index)];
    text = item.text;
    value = item.value;
    return 1;
}

int juxListBox::GetSelectedItem(juxString& text, juxString& value) const {
    return GetItem(GetCurrentRow(), text, value);
}

int juxListBox::RemoveItem(int index) {
    if (!IsItem(index)) {
        return 0;
    }
    m_items.erase(m_items.begin() + index);
    ClampScroll();
    return 1;
}

int juxListBox::RemoveSelectedItem() {
    return IsItem(GetCurrentRow()) ? RemoveItem(GetCurrentRow()) : 0;
}

void juxListBox::RemoveAllItems() {
    m_items.clear();
    ResetScroll();
}

int juxListBox::ClearItems() {
    RemoveAllItems();
    return 1;
}

int juxListBox::Compare(const juxObject* first, const juxObject* second) {
    const auto* a = dynamic_cast<const juxListBoxItem*>(first);
    const auto* b = dynamic_cast<const juxListBoxItem*>(second);
    if (a == nullptr || b == nullptr) {
        return 0;
    }
    return b->text.CompareNoCase(a->text);
}

// The grid's contract.

int juxListBox::RowAtPoint(int x, int y) {
    for (size_t i = 0; i < m_rowRects.size(); ++i) {
        if (m_rowRects[i].Contains(x, y)) {
            return static_cast<int>(GetFirstVisibleRow()) + static_cast<int>(i);
        }
    }
    return -1;
}

int juxListBox::ColumnAtPoint(int x, int y) {
    return RowAtPoint(x, y) >= 0 ? 0 : -1;
}

int juxListBox::GetCellEditInfo(int, int, int& editable, int& type, juxString& mask) {
    editable = 0;
    type = kTextCell;
    mask = juxString();
    return 1;
}

int juxListBox::GetCellChoices(int, int, std::vector<juxProperty>& choices) {
    choices.clear();
    return 0;
}

int juxListBox::GetCheckValues(int, int, juxString&, juxString&) {
    return 0;
}

int juxListBox::GetCellRect(int row, int, juxRect& rect) {
    const int first = static_cast<int>(GetFirstVisibleRow());
    if (row < first || row > GetLastVisibleRow() || row - first >= static_cast<int>(m_rowRects.size())) {
        return 0;
    }
    rect = m_rowRects[static_cast<size_t>(row - first)];
    return 1;
}

int juxListBox::SetCellText(int, int, const juxString&) {
    return 0;
}

int juxListBox::GetCellText(int row, int column, juxString& text) {
    if (!IsItem(row) || column < 0 || column >= GetNumColumns()) {
        return 0;
    }
    text = m_items[static_cast<size_t>(row)]->text;
    return 1;
}

// Events.

void juxListBox::CurrentRowChanged(int oldRow, int) {
    SelectionChanged(IsItem(oldRow) ? m_items[static_cast<size_t>(oldRow)]->text : juxString());
}

void juxListBox::SelectionChanged(const juxString& previousText) {
    if (!IsItem(GetCurrentRow())) {
        return;
    }
    const juxListBoxItem& item = *m_items[static_cast<size_t>(GetCurrentRow())];
    m_selectedText = item.text;
    m_selectedValue = item.value;
    if (m_selectedText.EqualsNoCase(previousText) || GetParent() == nullptr) {
        return;
    }
    SelectionEvent event;
    event.SetId(GetId());
    event.SetSourceId(GetId());
    event.SetText(m_selectedText);
    event.SetSecondText(m_selectedValue);
    event.SetPreviousText(previousText);
    event.SetNewText(m_selectedText);
    FireSelectionEvent(&event);
    if (juxWindow* window = GetWindow()) {
        window->SetChanged(1);
    }
}

void juxListBox::RowDoubleClicked(MouseEvent* event, int) {
    if (event == nullptr || m_titleBar.Contains(event->GetX(), event->GetY())) {
        return;
    }
    MouseEvent doubleClick;
    doubleClick.SetId(GetId());
    doubleClick.SetSourceId(GetId());
    doubleClick.SetClickCount(2);
    FireMouseEvent(&doubleClick);
}

// Paint.

void juxListBox::PaintCells(juxDrawable* surface, juxRect rect) {
    if (surface == nullptr || !IsShowing()) {
        return;
    }
    surface->SetFont(surface->GetDefaultFontName(), surface->GetDefaultFontSize(), 0, 0, 0);
    surface->FillDefaultBackground(rect);

    surface->SetFont(surface->GetDefaultFontName(), kTitleFontSize, 1, 0, 0);
    const int titleHeight = std::max(surface->GetTextHeight(juxString()), kMinimumTitleHeight);
    m_titleBar = juxRect(rect.x, rect.y, rect.width, titleHeight);
    surface->DrawTitleBar(m_titleBar, TranslateLabel(m_title), 4);

    const int bodyY = m_titleBar.GetBottom() + 1;
    const juxRect body(rect.x, bodyY, rect.width, rect.GetBottom() + 1 - bodyY);
    surface->FillDefaultBackground(body);
    surface->SetTextColor(juxDefaultTextColor());

    surface->SetFont(juxString(kDefaultComponentFontName), kDefaultComponentFontSize, 0, 0, 0);
    const int rowHeight = surface->GetTextHeight(juxString());
    m_visibleRows = rowHeight > 0 ? std::max(0, body.height) / rowHeight : 0;
    if (m_visibleRows != static_cast<int>(m_rowRects.size())) {
        m_rowRects.assign(static_cast<size_t>(m_visibleRows), juxRect());
    }
    if (m_visibleRows <= 0) {
        return;
    }
    int mouseX = 0;
    int mouseY = 0;
    GetMousePosition(mouseX, mouseY);
    int row = static_cast<int>(GetFirstVisibleRow());
    int y = body.y;
    for (juxRect& rowRect : m_rowRects) {
        if (!IsItem(row)) {
            break;
        }
        rowRect = juxRect(body.x + 1, y, body.width - 2, rowHeight);
        const juxString text = juxString(u" ") + TranslateLabel(m_items[static_cast<size_t>(row)]->text);
        if (IsCurrentRow(row) != 0) {
            surface->FillSelection(rowRect);
            surface->SetTextColor(juxSchemeSelectionTextColor());
        } else {
            surface->FillDefaultBackground(rowRect);
            surface->SetTextColor(juxDefaultTextColor());
        }
        surface->DrawText(text, rowRect, 0, 1, 1);
        if (rowRect.Contains(mouseX, mouseY)) {
            surface->SetTextColor(juxColor(0, 0, 0));
            surface->DrawFocusRect(rowRect);
        }
        y += rowHeight;
        ++row;
    }
    surface->SetTextColor(juxDefaultTextColor());
}

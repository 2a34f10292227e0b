// The table panel's grid layout, its frame and title strip, and the passing on of the shown state.
#include "ui/controls/juxTablePanel.h"

#include "ui/window/MouseEvent.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxDrawable.h"
#include "ui/window/juxPaintEnvironment.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

const juxColor kFrameGrey(92, 92, 92);

// Controls of one text line: at most 30 pixels high in a taller cell, at the cell's top.
constexpr std::array<const char16_t*, 5> kSingleLineControls = {
    u"juxCheckBox", u"juxComboBox", u"juxLookupField", u"juxTextField", u"juxSpinner",
};
constexpr int kSingleLineHeight = 30;

bool IsSingleLineControl(const juxString& className) {
    return std::any_of(kSingleLineControls.begin(), kSingleLineControls.end(),
                       [&](const char16_t* name) { return className.EqualsNoCase(name); });
}

// Sizes and positions of the columns (or rows) in the available length, starting at start with gap
// pixels between neighbours: fixed ones at their requested size, fill ones sharing what is left (the
// left-over pixels to the first ones), fixed ones cut proportionally when they do not fit.
template <typename Track> void SizeTracks(std::vector<Track>& tracks, int available, int start, int gap) {
    int64_t fixedSum = 0;
    int fillCount = 0;
    for (Track& track : tracks) {
        if (track.requestedSize != juxTablePanel::Fill) {
            track.size = track.requestedSize;
            fixedSum += track.requestedSize;
        } else {
            track.size = 0;
            ++fillCount;
        }
    }
    int64_t total = fixedSum;
    if (fixedSum < available && fillCount > 0) {
        const int64_t share = (available - fixedSum) / fillCount;
        if (share > 0) {
            for (Track& track : tracks) {
                if (track.requestedSize == juxTablePanel::Fill && total < available) {
                    track.size = static_cast<int>(share);
                    total += share;
                }
            }
        }
        while (total < available) {
            for (Track& track : tracks) {
                if (total >= available) {
                    break;
                }
                if (track.requestedSize == juxTablePanel::Fill) {
                    ++track.size;
                    ++total;
                }
            }
        }
    } else if (fixedSum > available && fixedSum >= 1) {
        const int64_t percent = (fixedSum - available) * 100 / fixedSum;
        bool changed = true;
        while (changed && total > available) {
            changed = false;
            for (Track& track : tracks) {
                if (total <= available) {
                    break;
                }
                if (track.requestedSize == juxTablePanel::Fill) {
                    continue;
                }
                const int64_t cut = std::min({static_cast<int64_t>(track.requestedSize) * percent / 100,
                                              total - available, static_cast<int64_t>(track.size)});
                if (cut > 0) {
                    track.size -= static_cast<int>(cut);
                    total -= cut;
                    changed = true;
                }
            }
        }
    }
    int position = start;
    for (Track& track : tracks) {
        track.position = position;
        position += track.size + gap;
    }
}

// The extent from the first track of a span to the end of its last, gaps included.
template <typename Track>
void SpanExtent(const std::vector<Track>& tracks, int first, int span, int& position, int& size) {
    const Track& last = tracks[static_cast<size_t>(first + span - 1)];
    position = tracks[static_cast<size_t>(first)].position;
    size = (last.position + last.size - 1) - position + 1;
}

void ClampCell(int& cell, int& span, int count) {
    if (cell < 0) {
        cell = 0;
    } else if (cell >= count) {
        cell = count - 1;
    }
    if (span < 1) {
        span = 1;
    }
    while (span > 1 && cell + span - 1 >= count) {
        --span;
    }
}

} // namespace

juxTablePanel::juxTablePanel() {
    m_className = juxString(u"juxTablePanel");
    m_focusable = 0;
    m_border = 0;
}

juxTablePanel::~juxTablePanel() = default;

void juxTablePanel::AddColumn(int size) {
    juxTablePanelColumn column;
    column.requestedSize = size < 0 ? Fill : size;
    column.size = column.requestedSize;
    m_columns.push_back(column);
}

void juxTablePanel::AddRow(int size) {
    juxTablePanelRow row;
    row.requestedSize = size < 0 ? Fill : size;
    row.size = row.requestedSize;
    m_rows.push_back(row);
}

void juxTablePanel::Add(juxComponent* component, int column, int row, int columnSpan, int rowSpan,
                        int ignored) {
    if (component != nullptr) {
        AddWithSpan(component, column, row, columnSpan, rowSpan, ignored);
    }
}

void juxTablePanel::AddWithSpan(juxComponent* component, int column, int row, int columnSpan, int rowSpan,
                                int) {
    if (component == nullptr) {
        return;
    }
    const auto& children = GetChildren();
    if (std::find(children.begin(), children.end(), component) != children.end()) {
        return;
    }
    component->SetCell(column, row, columnSpan, rowSpan);
    component->SetLocation(0, 0);
    component->SetSize(0, 0);
    AddChild(component);
    component->SetParent(this);
}

void juxTablePanel::SetInsets(int left, int top, int right, int bottom) {
    m_insetLeft = left;
    m_insetTop = top;
    m_insetRight = right;
    m_insetBottom = bottom;
}

void juxTablePanel::SetTitledBorder(const juxString& title) {
    SetBorder(1);
    m_title = title;
    Repaint();
}

void juxTablePanel::Layout(int x, int y, int width, int height) {
    const auto& children = GetChildren();
    for (juxComponent* child : children) {
        if (child != nullptr) {
            child->SetLocation(x, y);
            child->SetSize(0, 0);
        }
    }
    if (!IsShowing() || m_columns.empty() || m_rows.empty()) {
        return;
    }
    const int columnCount = static_cast<int>(m_columns.size());
    const int rowCount = static_cast<int>(m_rows.size());
    if (columnCount == 1 && rowCount == 1 && m_columns[0].requestedSize == Fill &&
        m_rows[0].requestedSize == Fill) {
        juxTablePanelColumn& column = m_columns[0];
        juxTablePanelRow& row = m_rows[0];
        column.position = x + m_insetLeft;
        column.size = width - m_insetRight - m_insetLeft;
        row.position = y + m_insetTop;
        row.size = height - m_insetBottom - m_insetTop;
        if (children.size() == 1) {
            if (juxComponent* child = children[0]) {
                child->SetLocation(column.position, row.position);
                child->SetSize(column.size, row.size);
            }
            return;
        }
    } else {
        const int availableWidth = width - (columnCount - 1) * m_gapX - m_insetRight - m_insetLeft;
        const int availableHeight = height - (rowCount - 1) * m_gapY - m_insetBottom - m_insetTop;
        SizeTracks(m_columns, availableWidth, x + m_insetLeft, m_gapX);
        SizeTracks(m_rows, availableHeight, y + m_insetTop, m_gapY);
    }
    for (juxComponent* child : children) {
        if (child == nullptr) {
            continue;
        }
        if (!child->IsShowing()) {
            child->SetLocation(0, 0);
            child->SetSize(0, 0);
            continue;
        }
        int column = child->GetCellColumn();
        int row = child->GetCellRow();
        int columnSpan = child->GetColumnSpan();
        int rowSpan = child->GetRowSpan();
        ClampCell(column, columnSpan, columnCount);
        ClampCell(row, rowSpan, rowCount);
        child->SetCell(column, row, columnSpan, rowSpan);
        int childX = 0;
        int childWidth = 0;
        int childY = 0;
        int childHeight = 0;
        SpanExtent(m_columns, column, columnSpan, childX, childWidth);
        SpanExtent(m_rows, row, rowSpan, childY, childHeight);
        if (childHeight >= kSingleLineHeight + 1 && IsSingleLineControl(child->GetClassName())) {
            childHeight = kSingleLineHeight;
        }
        child->SetLocation(std::max(childX, 0), std::max(childY, 0));
        child->SetSize(childWidth, childHeight);
    }
}

void juxTablePanel::PaintChildren(juxDrawable* surface) {
    if (surface == nullptr || !IsShowing()) {
        return;
    }
    for (juxComponent* child : GetChildren()) {
        if (child == nullptr || !child->IsShowing()) {
            continue;
        }
        surface->SetBackgroundColor(GetBackgroundColor());
        surface->FillRect(child->GetBounds());
        child->PaintInto(surface);
    }
}

int juxTablePanel::Close() {
    return m_parent != nullptr ? m_parent->Close() : 0;
}

void juxTablePanel::Paint(juxDrawable* surface, juxRect rect) {
    if (surface == nullptr || !IsShowing()) {
        return;
    }
    if (FollowsColorScheme()) {
        surface->FillSchemeBackground(rect);
    } else {
        surface->SetBackgroundColor(GetBackgroundColor());
        surface->FillRect(rect);
    }
    if (m_border == 0) {
        Layout(rect.x + 1, rect.y + 1, rect.width - 2, rect.height - 2);
    } else {
        const int strip = m_title.IsEmpty() ? 24 : 36;
        const juxRect frame(rect.x, rect.y + 12, rect.width, rect.height - 12);
        Layout(rect.x + 10, rect.y + strip, rect.width - 20, rect.height - 12 - strip);
        if (!m_title.IsEmpty()) {
            surface->SetTextColor(kFrameGrey);
            surface->DrawRect(frame);
            surface->SetFont(juxString(kDefaultComponentFontName), kDefaultComponentFontSize, 1, 0, 0);
            m_titleRect = juxRect(rect.x, rect.y, rect.width, 24);
            surface->FillSchemeGradient(m_titleRect);
            surface->SetTextColor(juxSchemeTitleTextColor());
            surface->DrawText(TranslateLabel(m_title), m_titleRect, 4, 1, 1);
            surface->SetTextColor(kFrameGrey);
            surface->DrawRect(m_titleRect);
        } else {
            surface->SetTextColor(kFrameGrey);
            surface->DrawRect(rect);
            m_titleRect = juxRect(rect.x, rect.y, rect.width, 12);
            surface->FillSchemeGradient(m_titleRect);
            surface->SetTextColor(kFrameGrey);
            surface->DrawRect(m_titleRect);
        }
    }
    PaintChildren(surface);
}

void juxTablePanel::RightMousePressed(MouseEvent* event) {
    if (event == nullptr || m_title.IsEmpty() || !m_titleRect.Contains(event->GetX(), event->GetY())) {
        return;
    }
    const juxPoint screen(event->GetScreenX(), event->GetScreenY());
    if (EditLabelTranslation(this, screen, m_title, 1) != 0) {
        Repaint();
    }
}

void juxTablePanel::SetShownRecursive(int shown) {
    SetShownByParent(shown);
    for (juxComponent* child : GetChildren()) {
        if (child == nullptr) {
            continue;
        }
        const juxString name = child->GetClassName();
        const bool passesOn = name.EqualsNoCase(u"juxTablePanel") || name.EqualsNoCase(u"juxTabbedPane") ||
                              name.EqualsNoCase(u"juxCardPanel");
        juxContainer* panel =
            passesOn && child->IsContainer() != 0 ? dynamic_cast<juxContainer*>(child) : nullptr;
        if (panel != nullptr) {
            panel->SetShownRecursive(shown);
        } else {
            child->SetShownByParent(shown);
        }
    }
}

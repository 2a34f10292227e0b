// The schedule: its entries and their quarter-hour slots, and the selection moved by the mouse, the
// keys, the wheel and the scroll buttons. The paint is in juxSchedulePaint.cpp.
#include "ui/controls/juxSchedule.h"

#include "core/juxPoint.h"
#include "ui/controls/juxScheduleListener.h"
#include "ui/window/MouseEvent.h"
#include "ui/window/juxPaintEnvironment.h"

#include <algorithm>

namespace {
constexpr int kWheelNotch = 120;
} // namespace

juxSchedule::juxSchedule() {
    m_className = GetClassName();
}

juxSchedule::~juxSchedule() = default;

int juxSchedule::IndexOf(const juxString& key) const {
    const juxString wanted = key.Trimmed();
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].label.CompareNoCase(wanted) == 0) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

juxSchedule::ScheduleEntry* juxSchedule::Find(const juxString& key) {
    const int index = IndexOf(key);
    return index < 0 ? nullptr : &m_entries[static_cast<size_t>(index)];
}

const juxSchedule::ScheduleEntry* juxSchedule::Find(const juxString& key) const {
    const int index = IndexOf(key);
    return index < 0 ? nullptr : &m_entries[static_cast<size_t>(index)];
}

int juxSchedule::AddEntry(const juxString& key, int value) {
    ScheduleEntry entry;
    entry.value = value;
    entry.label = key.Trimmed();
    entry.slots.fill('N');
    m_entries.push_back(entry);
    Repaint();
    return 1;
}

int juxSchedule::SetEntrySlots(const juxString& key, const juxString& slots) {
    ScheduleEntry* entry = Find(key);
    if (entry == nullptr) {
        return 0;
    }
    for (int i = 0; i < kSlotCount; ++i) {
        entry->slots[static_cast<size_t>(i)] =
            i < slots.GetLength() ? static_cast<char>(slots.GetAt(i) & 0xFF) : 'N';
    }
    Repaint();
    return 1;
}

int juxSchedule::GetEntrySlots(const juxString& key, int, juxString& slots) const {
    const ScheduleEntry* entry = Find(key);
    if (entry == nullptr) {
        return 0;
    }
    slots = juxString();
    for (char c : entry->slots) {
        slots += static_cast<char16_t>(static_cast<unsigned char>(c));
    }
    return 1;
}

int juxSchedule::ClearEntrySlots(const juxString& key) {
    ScheduleEntry* entry = Find(key);
    if (entry == nullptr) {
        return 0;
    }
    entry->slots.fill('N');
    Repaint();
    return 1;
}

int juxSchedule::GetEntry(int index, juxString& label, int& value, juxString& slots) const {
    if (index < 0 || index >= static_cast<int>(m_entries.size())) {
        return 0;
    }
    const ScheduleEntry& entry = m_entries[static_cast<size_t>(index)];
    label = entry.label;
    value = entry.value;
    return GetEntrySlots(entry.label, 0, slots);
}

int juxSchedule::GetEntryCount(int& count) const {
    count = static_cast<int>(m_entries.size());
    return 1;
}

int juxSchedule::GetSelectedEntry(int& index, juxString& label, int& value) const {
    if (m_selectedRow < 0 || m_selectedRow >= static_cast<int>(m_entries.size())) {
        return 0;
    }
    const ScheduleEntry& entry = m_entries[static_cast<size_t>(m_selectedRow)];
    index = m_selectedRow;
    label = entry.label;
    value = entry.value;
    return 1;
}

void juxSchedule::RemoveAllEntries() {
    m_entries.clear();
    Repaint();
}

void juxSchedule::MoveSelectionUp() {
    if (!Accepts()) {
        return;
    }
    if (m_selectedRow > m_firstVisibleRow) {
        --m_selectedRow;
    } else if (m_selectedRow > 0) {
        --m_selectedRow;
        --m_firstVisibleRow;
        --m_lastVisibleRow;
    } else {
        return;
    }
    Repaint();
}

void juxSchedule::MoveSelectionDown() {
    if (!Accepts()) {
        return;
    }
    if (m_selectedRow < m_lastVisibleRow) {
        ++m_selectedRow;
    } else if (m_selectedRow < static_cast<int>(m_entries.size()) - 1) {
        ++m_selectedRow;
        ++m_firstVisibleRow;
        ++m_lastVisibleRow;
    } else {
        return;
    }
    Repaint();
}

void juxSchedule::MousePressed(MouseEvent* event) {
    if (event == nullptr || !Accepts()) {
        return;
    }
    RequestFocus();
    const int x = event->GetX();
    const int y = event->GetY();
    const int count = static_cast<int>(m_entries.size());
    if (m_upButton.Contains(x, y)) {
        if (m_firstVisibleRow > 0) {
            MoveSelectionUp();
        }
        return;
    }
    if (m_downButton.Contains(x, y)) {
        if (m_lastVisibleRow < count - 1) {
            MoveSelectionDown();
        }
        return;
    }
    for (int i = std::max(m_firstVisibleRow, 0); i <= m_lastVisibleRow && i < count; ++i) {
        const ScheduleEntry& entry = m_entries[static_cast<size_t>(i)];
        // The row is its label and its time area: a press on a day's name chooses that day.
        const bool onRow = y >= entry.bounds.y && y <= entry.bounds.GetBottom() && x >= m_rowsArea.x &&
                           x <= entry.bounds.GetRight();
        if (!onRow) {
            continue;
        }
        m_selectedRow = i;
        Repaint();
        if (event->GetClickCount() > 1 && m_listener != nullptr) {
            // Copies: the listener may refill the schedule.
            const int value = entry.value;
            const juxString label = entry.label;
            juxString text;
            m_listener->ScheduleEntryRequested(value, label, text);
        }
        return;
    }
}

void juxSchedule::MouseReleased(MouseEvent*) {}

void juxSchedule::MouseDoubleClicked(MouseEvent* event) {
    MousePressed(event);
}

void juxSchedule::RightMousePressed(MouseEvent* event) {
    if (event == nullptr) {
        return;
    }
    const int x = event->GetX();
    const int y = event->GetY();
    const int count = static_cast<int>(m_entries.size());
    for (int i = std::max(m_firstVisibleRow, 0); i <= m_lastVisibleRow && i < count; ++i) {
        const ScheduleEntry& entry = m_entries[static_cast<size_t>(i)];
        if (y < entry.bounds.y || y > entry.bounds.GetBottom()) {
            continue;
        }
        if (x < entry.bounds.x && !entry.label.IsEmpty()) {
            const juxString label = entry.label;
            if (EditLabelTranslation(this, juxPoint(event->GetScreenX(), event->GetScreenY()), label, 1) !=
                0) {
                Repaint();
            }
        }
        return;
    }
}

void juxSchedule::MouseWheel(MouseEvent* event) {
    if (event == nullptr || !Accepts()) {
        return;
    }
    m_wheelRemainder += event->GetWheelDelta();
    const int steps = m_wheelRemainder / kWheelNotch;
    m_wheelRemainder %= kWheelNotch;
    for (int i = 0; i < steps; ++i) {
        MoveSelectionUp();
    }
    for (int i = 0; i < -steps; ++i) {
        MoveSelectionDown();
    }
}

void juxSchedule::KeyTyped(KeyEvent*) {}

void juxSchedule::KeyUp(KeyEvent*) {
    MoveSelectionUp();
}

void juxSchedule::KeyDown(KeyEvent*) {
    MoveSelectionDown();
}

void juxSchedule::KeyPageUp(KeyEvent*) {
    if (!Accepts()) {
        return;
    }
    const int count = static_cast<int>(m_entries.size());
    if (m_selectedRow > m_firstVisibleRow) {
        m_selectedRow = m_firstVisibleRow;
    } else if (m_selectedRow > 0 && m_visibleRowCount > 0) {
        m_selectedRow = std::max(m_selectedRow - m_visibleRowCount, 0);
        m_firstVisibleRow = m_selectedRow;
        m_lastVisibleRow = std::min(m_firstVisibleRow + m_visibleRowCount - 1, count - 1);
    } else {
        return;
    }
    Repaint();
}

void juxSchedule::KeyPageDown(KeyEvent*) {
    if (!Accepts()) {
        return;
    }
    const int count = static_cast<int>(m_entries.size());
    if (m_selectedRow < m_lastVisibleRow) {
        m_selectedRow = m_lastVisibleRow;
    } else if (m_selectedRow < count - 1 && m_visibleRowCount > 0) {
        m_selectedRow = std::min(m_selectedRow + m_visibleRowCount, count - 1);
        m_lastVisibleRow = m_selectedRow;
        m_firstVisibleRow = std::max(m_lastVisibleRow - m_visibleRowCount + 1, 0);
    } else {
        return;
    }
    Repaint();
}

void juxSchedule::KeyLeft(KeyEvent*) {}

void juxSchedule::KeyRight(KeyEvent*) {}

void juxSchedule::KeyHome(KeyEvent*) {
    if (!Accepts() || m_selectedRow <= 0 || m_visibleRowCount <= 0) {
        return;
    }
    m_selectedRow = 0;
    m_firstVisibleRow = 0;
    m_lastVisibleRow = std::min(m_visibleRowCount - 1, static_cast<int>(m_entries.size()) - 1);
    Repaint();
}

void juxSchedule::KeyEnd(KeyEvent*) {
    const int count = static_cast<int>(m_entries.size());
    if (!Accepts() || m_selectedRow >= count - 1 || m_visibleRowCount <= 0) {
        return;
    }
    m_selectedRow = count - 1;
    m_lastVisibleRow = count - 1;
    m_firstVisibleRow = std::max(count - m_visibleRowCount, 0);
    Repaint();
}

void juxSchedule::KeyInsert(KeyEvent*) {}

void juxSchedule::KeyDelete(KeyEvent*) {}

void juxSchedule::KeyBackspace(KeyEvent*) {}

int juxSchedule::KeyTab(KeyEvent*) {
    return 0;
}

void juxSchedule::SetFirstVisibleRow(int64_t row) {
    if (row >= 0 && row < GetRowCount()) {
        m_firstVisibleRow = static_cast<int>(row);
        Repaint();
    }
}

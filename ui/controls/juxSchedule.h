// A list of named entries, one row each, against a time axis of one day in 96 quarter hours. Each entry
// holds one character per quarter hour; every run of 'Y' (either case) is drawn as a bar over the hours
// it covers. The user selects a row with the mouse (on its label or its time area), the keys, the wheel
// or the two scroll buttons of the caption band; a double click on a row asks the listener to edit that
// entry, and a right click on a row's label offers to change the label's translation. It fires no ActionEvent
// and never marks the window changed. Entries are found by their trimmed label, ignoring case.
#pragma once

#include "core/juxRect.h"
#include "ui/window/juxComponent.h"

#include <array>
#include <vector>

class juxScheduleListener;

class juxSchedule : public juxComponent {
  public:
    static constexpr int kSlotCount = 96;

    class ScheduleEntry {
      public:
        virtual ~ScheduleEntry() = default;
        // The caller's number for the entry.
        int32_t value = 0;
        // Stored trimmed: the row's caption and the key the entry is found by.
        juxString label;
        // The row's time area as the last paint laid it out.
        juxRect bounds;
        // Slot i covers the quarter hour from 15 x i minutes after midnight; 'Y' or 'y' is booked.
        std::array<char, kSlotCount> slots{};
    };

    // Class name "juxSchedule", no entries, no listener, the first row selected.
    juxSchedule();
    ~juxSchedule() override;

    // Stores the caption; no repaint.
    void SetCaption(const juxString& caption) { m_caption = caption; }
    // Not owned; null for none.
    void SetListener(juxScheduleListener* listener) { m_listener = listener; }
    // Appends an entry under the trimmed key, free in every slot, and repaints; answers 1. A second
    // entry of the same key is not refused (the first one is the one found).
    int AddEntry(const juxString& key, int value);
    // The low byte of each of the first 96 characters, 'N' beyond the end of a shorter text; repaints.
    // 1, or 0 without change when no entry matches.
    int SetEntrySlots(const juxString& key, const juxString& slots);
    // The entry's 96 characters; 1, or 0 with slots untouched when no entry matches. notUsed is ignored.
    int GetEntrySlots(const juxString& key, int notUsed, juxString& slots) const;
    // Frees all 96 slots and repaints; 1, or 0 when no entry matches.
    int ClearEntrySlots(const juxString& key);
    // 0 for an index out of range; else copies the entry's label, value and slots and answers 1.
    int GetEntry(int index, juxString& label, int& value, juxString& slots) const;
    int GetEntryCount(int& count) const;
    // 0 with no entries or no valid selection; else the selected row, its label and value, and 1.
    int GetSelectedEntry(int& index, juxString& label, int& value) const;
    // Removes every entry and repaints; the next paint starts the view at the top.
    void RemoveAllEntries();

    // The selection moves a row; at the top or bottom visible row the view moves with it. Nothing while
    // disabled or not showing.
    void MoveSelectionUp();
    void MoveSelectionDown();

    void Paint(juxDrawable* surface, juxRect rect) override;
    // The scroll buttons, or the selection of the row whose label or time area is pressed; a double click
    // also calls the listener.
    void MousePressed(MouseEvent* event) override;
    void MouseReleased(MouseEvent* event) override;
    void MouseDoubleClicked(MouseEvent* event) override;
    // The label-translation menu of the row's label under the press.
    void RightMousePressed(MouseEvent* event) override;
    // One row of selection per 120 of wheel delta, the rest kept for the next turn.
    void MouseWheel(MouseEvent* event) override;
    void KeyTyped(KeyEvent* event) override;
    void KeyUp(KeyEvent* event) override;
    void KeyDown(KeyEvent* event) override;
    void KeyPageUp(KeyEvent* event) override;
    void KeyPageDown(KeyEvent* event) override;
    void KeyLeft(KeyEvent* event) override;
    void KeyRight(KeyEvent* event) override;
    void KeyHome(KeyEvent* event) override;
    void KeyEnd(KeyEvent* event) override;
    void KeyInsert(KeyEvent* event) override;
    void KeyDelete(KeyEvent* event) override;
    void KeyBackspace(KeyEvent* event) override;
    int KeyTab(KeyEvent* event) override;

    int IsScrollable() override { return 1; }
    int64_t GetRowCount() override { return static_cast<int64_t>(m_entries.size()); }
    int64_t GetFirstVisibleRow() override { return m_firstVisibleRow; }
    int GetVisibleRowCount() override { return m_visibleRowCount; }
    // A row of the schedule goes to the top; the selection stays where it is.
    void SetFirstVisibleRow(int64_t row) override;

    const std::vector<ScheduleEntry>& GetEntries() const { return m_entries; }
    int GetSelectedRow() const { return m_selectedRow; }
    // As of the last paint.
    int GetLastVisibleRow() const { return m_lastVisibleRow; }
    int GetLabelWidth() const { return m_labelWidth; }
    int GetSlotWidth() const { return m_slotWidth; }
    int GetRowHeight() const { return m_rowHeight; }
    int GetHeaderHeight() const { return m_headerHeight; }
    const juxRect& GetUpButton() const { return m_upButton; }
    const juxRect& GetDownButton() const { return m_downButton; }
    const juxRect& GetRowsArea() const { return m_rowsArea; }

    static juxString GetClassName() { return juxString(u"juxSchedule"); }

  private:
    // The first entry whose label equals the trimmed key ignoring case; -1 or null for none.
    int IndexOf(const juxString& key) const;
    ScheduleEntry* Find(const juxString& key);
    const ScheduleEntry* Find(const juxString& key) const;
    bool Accepts() const { return IsEnabled() != 0 && IsShowing(); }
    void PaintTimeAxis(juxDrawable* surface, const juxRect& axis);
    // 0 for an index that is no entry, else 1.
    int DrawEntry(juxDrawable* surface, const juxRect& rows, int index, bool highlighted);

    int m_wheelRemainder = 0;
    std::vector<ScheduleEntry> m_entries;
    juxScheduleListener* m_listener = nullptr;
    int m_visibleRowCount = 0;
    int m_firstVisibleRow = 0;
    int m_lastVisibleRow = -1;
    int m_selectedRow = 0;
    int m_labelWidth = 140;
    int m_headerHeight = 80;
    int m_rowHeight = 50;
    int m_slotWidth = 30;
    juxRect m_upButton;
    juxRect m_downButton;
    // Where the last paint put the rows (time areas and labels together).
    juxRect m_rowsArea;
    juxString m_caption;
};

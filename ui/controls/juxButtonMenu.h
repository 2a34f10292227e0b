// A vertical column of large text buttons under an optional title, scrolled one entry at a time by an up
// arrow above and a down arrow below the rows (the category list of the point-of-sale item screens).
// Each entry has a caption and a key; releasing the mouse on an entry, or double-clicking it, sends an
// ActionEvent with the key (its number as id, the caption as text). An entry without a caption is a
// separator line and is never hit. With keepSelection the entry last pressed stays highlighted and
// GetSelectedButton reports it.
//
// It does not use the component's built-in scroll bar, and it draws neither the entries' pictures nor
// their own colours: those are kept for the caller.
#pragma once

#include "core/juxColor.h"
#include "core/juxRect.h"
#include "core/juxString.h"
#include "ui/window/juxComponent.h"

#include <cstdint>
#include <vector>

class juxButtonMenu : public juxComponent {
  public:
    struct Entry {
        int separator = 0;
        int enabled = 1;
        // Translated when drawn.
        juxString caption;
        juxString key;
        // Kept, not drawn.
        juxString image;
        // Kept, not used.
        int32_t value = 0;
        // As last painted.
        juxRect bounds;
        juxColor background;
        juxColor text;
    };

    // Class name "juxButtonMenu", no entries, no title, keepSelection off.
    juxButtonMenu();
    ~juxButtonMenu() override;

    void Paint(juxDrawable* surface, juxRect rect) override;
    void MousePressed(MouseEvent* event) override;
    void MouseReleased(MouseEvent* event) override;
    // A press with the event's click count: a count of 2 or more fires at once.
    void MouseDoubleClicked(MouseEvent* event) override;
    void RightMousePressed(MouseEvent* event) override;
    void KeyUp(KeyEvent* event) override;
    void KeyDown(KeyEvent* event) override;

    int64_t GetRowCount() override { return static_cast<int64_t>(m_entries.size()); }
    int64_t GetFirstVisibleRow() override { return m_firstVisible; }
    int GetVisibleRowCount() override { return m_visibleCount; }
    // Rows outside the entries are ignored; a row too near the end shows the last full set of rows.
    // Repaints.
    void SetFirstVisibleRow(int64_t row) override;

    // Appends an entry and repaints. Two similar colours (every channel within 20) give the entry the
    // default component colours; an empty caption makes it a separator.
    void AddButton(const juxString& image, const juxString& caption, const juxString& key, int32_t value,
                   const juxColor& background, const juxColor& text);
    // Removes every entry and repaints; the first visible index is brought into range by the next paint.
    void RemoveAllButtons();
    // Neither repaints.
    void SetTitle(const juxString& title) { m_title = title; }
    void SetKeepSelection(int keep) { m_keepSelection = keep; }
    // The first entry whose key equals key ignoring case gets the caption; repaints. No match: nothing.
    void SetCaptionByKey(const juxString& key, const juxString& caption);
    // With keepSelection and a selected entry: its key, caption and colours, and 1. Else 0 and the
    // outputs untouched.
    int GetSelectedButton(juxString& key, juxString& caption, juxColor& background, juxColor& text) const;

    const std::vector<Entry>& GetEntries() const { return m_entries; }
    // As of the latest paint.
    const juxRect& GetUpArrow() const { return m_upArrow; }
    const juxRect& GetDownArrow() const { return m_downArrow; }
    int GetLastVisible() const { return m_lastVisible; }
    int GetPressed() const { return m_pressed; }
    int GetSelected() const { return m_selected; }
    static juxString GetClassName() { return juxString(u"juxButtonMenu"); }

  private:
    int Count() const { return static_cast<int>(m_entries.size()); }
    bool CanScrollUp() const { return m_firstVisible > 0; }
    bool CanScrollDown() const { return m_lastVisible < Count() - 1; }
    // Brings firstVisible and lastVisible into the entries, as a press and a paint expect them.
    void ClampVisibleRange();
    // The first non-separator visible entry whose bounds contain the point, or -1.
    int EntryAt(int x, int y) const;
    void FireEntry(int index);
    void PaintEntry(juxDrawable& surface, int index);

    std::vector<Entry> m_entries;
    juxString m_title;
    int m_keepSelection = 0;
    int m_firstVisible = 0;
    juxRect m_upArrow;
    int m_lastVisible = -1;
    juxRect m_downArrow;
    int m_visibleCount = 0;
    int m_pressedFlag = 0;
    int m_pressed = -1;
    int m_selected = -1;
};

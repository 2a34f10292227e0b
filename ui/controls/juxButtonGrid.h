// A page of equal cells, rows x columns, each a button with a caption, an optional picture and its own
// colours, over a strip of navigation buttons (row, page and end, up and down) that scroll through
// further entries. A click on a cell sends an ActionEvent with the entry's value (its number as id);
// with actOnPress the press itself sends it, so a keypad answers every press of a fast typist. The
// point-of-sale item screens show a category's products in one; the on-screen keyboard builds its
// keypads from two (10 x 5 and 3 x 5 cells, gaps 3, bold captions, acting on press).
//
// Pictures are drawn at their own size and never stretched; a missing picture draws nothing. Only the
// first caption line is drawn, wrapped into the cell.
#pragma once

#include "core/juxColor.h"
#include "core/juxRect.h"
#include "core/juxString.h"
#include "ui/window/juxComponent.h"

#include <vector>

class juxButtonGrid : public juxComponent {
  public:
    struct Entry {
        std::vector<juxString> captionLines;
        juxString value;
        // A picture file path; empty for none.
        juxString image;
        juxColor background;
        juxColor text;
        // As last painted.
        juxRect bounds;
    };

    // Class name "juxButtonGrid", 4 rows of 3 columns, gaps 10, no action handler.
    juxButtonGrid();
    ~juxButtonGrid() override;

    void Paint(juxDrawable* surface, juxRect rect) override;
    void MousePressed(MouseEvent* event) override;
    void MouseReleased(MouseEvent* event) override;
    // A press with the event's click count.
    void MouseDoubleClicked(MouseEvent* event) override;
    void RightMousePressed(MouseEvent* event) override;
    // 120 per row; a part of a notch is kept for the next turn.
    void MouseWheel(MouseEvent* event) override;
    void KeyUp(KeyEvent* event) override;
    void KeyDown(KeyEvent* event) override;
    void KeyPageUp(KeyEvent* event) override;
    void KeyPageDown(KeyEvent* event) override;
    void KeyHome(KeyEvent* event) override;
    void KeyEnd(KeyEvent* event) override;

    // Appends an entry with one caption line and repaints. Two similar colours (every channel within 20)
    // give the entry the default component colours.
    void AddButton(const juxString& caption, const juxString& value, const juxString& image,
                   const juxColor& background, const juxColor& text);
    void RemoveAllButtons();
    // No repaint.
    void SetTitle(const juxString& title) { m_title = title; }
    // Values below 1 are ignored.
    void SetColumns(int columns);
    void SetRows(int rows);
    // Values below 3 become 3.
    void SetHorizontalGap(int gap);
    void SetVerticalGap(int gap);
    // Repaints.
    void SetBoldCaptions();
    void SetActOnPress(int actOnPress) { m_actOnPress = actOnPress; }

    const std::vector<Entry>& GetEntries() const { return m_entries; }
    int GetColumns() const { return m_columns; }
    int GetRows() const { return m_rows; }
    int GetHorizontalGap() const { return m_horizontalGap; }
    int GetVerticalGap() const { return m_verticalGap; }
    int GetFirstVisible() const { return m_firstVisible; }
    // As of the latest paint (or scroll to the end).
    int GetLastVisible() const { return m_lastVisible; }
    int GetPressed() const { return m_pressed; }
    // The navigation buttons as last painted; empty while not shown.
    const juxRect& GetRowUpButton() const { return m_rowUpButton; }
    const juxRect& GetRowDownButton() const { return m_rowDownButton; }
    const juxRect& GetPageUpButton() const { return m_pageUpButton; }
    const juxRect& GetPageDownButton() const { return m_pageDownButton; }
    const juxRect& GetHomeButton() const { return m_homeButton; }
    const juxRect& GetEndButton() const { return m_endButton; }
    static juxString GetClassName() { return juxString(u"juxButtonGrid"); }

  private:
    int Count() const { return static_cast<int>(m_entries.size()); }
    int PageSize() const { return m_columns * m_rows; }
    bool CanScrollDown() const { return m_lastVisible < Count() - 1; }
    // Scrolling; each repaints when it moves. A page is columns x rows entries.
    void RowUp();
    void RowDown();
    void PageUp();
    void PageDown();
    void Home();
    void End();
    // Runs change with painting off, then repaints once.
    template <typename Change> void WithoutPainting(Change change);
    // The first entry shown by the latest paint whose bounds contain the point, or -1.
    int EntryAt(int x, int y) const;
    void PaintCell(juxDrawable& surface, const juxRect& cell, int index);
    void PaintNavigation(juxDrawable& surface, const juxRect& strip);

    std::vector<Entry> m_entries;
    juxString m_title;
    int m_boldCaptions = 0;
    juxRect m_rowUpButton;
    juxRect m_rowDownButton;
    juxRect m_pageUpButton;
    juxRect m_pageDownButton;
    juxRect m_homeButton;
    juxRect m_endButton;
    int m_actOnPress = 0;
    int m_rows = 4;
    int m_columns = 3;
    int m_verticalGap = 10;
    int m_horizontalGap = 10;
    int m_wheelRemainder = 0;
    int m_firstVisible = 0;
    int m_lastVisible = -1;
    int m_pressed = -1;
};

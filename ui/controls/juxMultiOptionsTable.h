// A scrollable list of choosable options under group headings, below a title strip: radio options of
// which at most one per group is chosen, and check options chosen independently. The product options
// dialog fills it once (a heading, then its options, per option list) and reads the chosen rows back on
// OK with the key and data stored with each. Choosing works with the mouse alone; the keys and the
// built-in scroll bar move the view. It raises no events and does not mark the window changed.
#pragma once

#include "core/juxColor.h"
#include "core/juxRect.h"
#include "ui/window/juxComponent.h"

#include <vector>

class juxMultiOptionsTable : public juxComponent {
  public:
    // Row kinds.
    static constexpr int kHeadingRow = 0;
    static constexpr int kRadioRow = 2;
    static constexpr int kCheckRow = 3;

    struct OptionRow {
        int32_t kind = kHeadingRow;
        juxString key;
        juxString caption;
        juxString text;
        juxString data;
        // Radio rows of equal group form one single-choice group; not set for other kinds.
        int32_t group = 0;
        int32_t selected = 0;
        juxColor textColour{0, 0, 0};
        // The row's line as the last paint laid it out; radio and check rows without the 30 pixels left
        // of their mark.
        juxRect bounds;
    };

    // What GetChoices hands back for a chosen row.
    struct Choice {
        // The group of a radio option, -1 for a check option.
        int32_t group = 0;
        juxString key;
        juxString text;
        // 0 for a radio option, 1 for a check option.
        int32_t kind = 0;
        juxString data;
    };

    // Class name "juxMultiOptionsTable", no rows, nothing laid out.
    juxMultiOptionsTable();
    ~juxMultiOptionsTable() override;

    // Stores the title; no repaint.
    void SetTitle(const juxString& title) { m_title = title; }
    // Removes every row and repaints; the next paint brings the view back into range.
    void RemoveAllRows();
    // A heading whose key and caption are the caption (shown untranslated); repaints.
    void AddHeaderRow(const juxString& caption, const juxString& data);
    // A radio option; a selected one first unselects the others of its group. Repaints.
    void AddOptionRow(const juxString& key, const juxString& caption, const juxString& text, int group,
                      int selected, const juxString& data);
    // A check option; repaints.
    void AddValueRow(const juxString& key, const juxString& caption, const juxString& text, int selected,
                     const juxString& data);
    // Appends one Choice per chosen radio or check row, in row order; nothing is removed first.
    void GetChoices(std::vector<Choice>& choices) const;

    void Paint(juxDrawable* surface, juxRect rect) override;
    // Chooses the radio option under the press within its group, or flips the check option.
    void MousePressed(MouseEvent* event) override;
    // One more press: a check option flips twice.
    void MouseDoubleClicked(MouseEvent* event) override;
    void KeyUp(KeyEvent* event) override;
    void KeyDown(KeyEvent* event) override;
    void KeyPageUp(KeyEvent* event) override;
    void KeyPageDown(KeyEvent* event) override;

    int IsScrollable() override { return 1; }
    int64_t GetRowCount() override { return static_cast<int64_t>(m_rows.size()); }
    int64_t GetFirstVisibleRow() override { return m_firstVisibleRow; }
    int GetVisibleRowCount() override { return m_visibleRowCount; }
    // Out of range: nothing. Else the row goes to the top, or as far up as the last row allows.
    void SetFirstVisibleRow(int64_t row) override;

    const std::vector<OptionRow>& GetRows() const { return m_rows; }
    // As of the last paint; may be one past the last row.
    int GetLastVisibleRow() const { return m_lastVisibleRow; }
    // The area the rows are drawn in, as of the last paint.
    const juxRect& GetListArea() const { return m_listArea; }

    static juxString GetClassName() { return juxString(u"juxMultiOptionsTable"); }

  private:
    // Enabled, showing and not empty: the only state in which the mouse and the keys act.
    bool Accepts() const;
    void UnselectGroup(int group);
    // Appends the row and repaints.
    void AppendRow(int kind, const juxString& key, const juxString& caption, const juxString& text, int group,
                   int selected, const juxString& data);

    std::vector<OptionRow> m_rows;
    juxString m_title;
    int m_firstVisibleRow = 0;
    int m_lastVisibleRow = -1;
    int m_visibleRowCount = 0;
    juxRect m_listArea;
};

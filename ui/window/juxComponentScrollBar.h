// The vertical scroll bar that every component can show at its right edge without a child control. A
// component that answers IsScrollable and reports a row model (GetRowCount, GetFirstVisibleRow,
// GetVisibleRowCount, SetFirstVisibleRow) gets a 21-pixel bar with six buttons (top, page up, line up,
// line down, page down, bottom), a track and a 20-pixel thumb. The component embeds one of these: its
// PaintInto lays the bar out and draws it, and its raw mouse operations and OnTimer let the bar act
// before the component's own mouse and timer operations run.
//
// Rows are 64-bit. Rectangles are window client coordinates with inclusive right and bottom edges
// (juxRect::GetBottom); they hold what the last paint laid out and are what the mouse is tested against.
// A part that was not laid out has a zero size and is never hit.
#pragma once

#include "core/juxRect.h"

#include <cstdint>

class juxComponent;
class juxDrawable;
class MouseEvent;

class juxComponentScrollBar {
  public:
    // Codes of the part held down.
    static constexpr int32_t NoPart = -1;
    static constexpr int32_t LineUpPart = 21;
    static constexpr int32_t LineDownPart = 22;
    static constexpr int32_t PageUpPart = 23;
    static constexpr int32_t PageDownPart = 24;
    static constexpr int32_t TopPart = 25;
    static constexpr int32_t BottomPart = 26;

    // The auto-repeat timer of the line buttons: the component's own timer of this id.
    static constexpr int RepeatTimerId = 1020;
    static constexpr int RepeatIntervalMs = 150;
    static constexpr int BarWidth = 21;
    static constexpr int ThumbHeight = 20;
    // A track must be higher than this to hold a thumb.
    static constexpr int MinimumTrackHeight = 30;

    // Before each paint: every part gets a zero size at (right edge, top) of the component.
    void Reset(const juxRect& bounds);
    // Decides whether the bar is needed (asking the component to paint its full rectangle once when it
    // does not know yet how many rows fit) and places it; content receives what is left for the
    // component's Paint. False, with content = bounds, when no bar is needed.
    bool PlaceBar(juxComponent& component, juxDrawable* surface, const juxRect& bounds, juxRect& content);
    // After the component's Paint: places the six buttons, the track and the thumb within the bar.
    void PlaceParts(juxComponent& component);
    void Draw(juxComponent& component, juxDrawable* surface);

    // The raw mouse operations' share. Press never stops the component's MousePressed; Release answers
    // false when the component's MouseReleased must not be called (released off the part held); Move
    // answers true when it consumed the move (a thumb drag); DoubleClick answers true when the double
    // click fell on the bar's column and is to be ignored.
    void Press(juxComponent& component, const MouseEvent& event);
    bool Release(juxComponent& component, const MouseEvent& event);
    bool Move(juxComponent& component, const MouseEvent& event);
    bool DoubleClick(juxComponent& component, const MouseEvent& event);
    // The auto-repeat: one row per tick while a line button is held and the mouse is on it.
    void Repeat(juxComponent& component);

    const juxRect& GetBar() const { return m_bar; }
    const juxRect& GetTrack() const { return m_track; }
    const juxRect& GetThumb() const { return m_thumb; }
    const juxRect& GetLineUpButton() const { return m_lineUp; }
    const juxRect& GetLineDownButton() const { return m_lineDown; }
    const juxRect& GetPageUpButton() const { return m_pageUp; }
    const juxRect& GetPageDownButton() const { return m_pageDown; }
    const juxRect& GetTopButton() const { return m_top; }
    const juxRect& GetBottomButton() const { return m_bottom; }
    int32_t GetPressedPart() const { return m_pressedPart; }
    // The y where a thumb drag started or last moved; -1 when no drag runs.
    int32_t GetThumbDragPosition() const { return m_thumbDragPosition; }

  private:
    // The row model as the component answers it now.
    struct Rows {
        int64_t first = 0;
        int64_t visible = 0;
        int64_t total = 0;
        int64_t Last() const { return first + visible - 1; }
        bool MoreBelow() const { return Last() < total - 1; }
    };
    static Rows ReadRows(juxComponent& component);
    static void PageDown(juxComponent& component, const Rows& rows);
    const juxRect* PartRect(int32_t part) const;

    juxRect m_bar;
    juxRect m_track;
    juxRect m_thumb;
    juxRect m_lineUp;
    juxRect m_lineDown;
    juxRect m_pageUp;
    juxRect m_pageDown;
    juxRect m_top;
    juxRect m_bottom;
    int32_t m_pressedPart = NoPart;
    int32_t m_thumbDragPosition = -1;
};

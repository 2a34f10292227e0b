// The command bar at the top of the main window: an ordered row of entries laid out from the left at
// every paint (picture buttons with a caption under the picture, drop-down buttons that open a menu,
// separators and fixed spacers) and an optional text at its right end. A click on a button, or a
// choice from a drop-down button's menu, goes to the bar's action handler as an ActionEvent with the
// entry's command id, its caption as text and the bar as source. An entry that does not fit, and every
// entry after it, is neither drawn nor hit: mouse handling looks only at the entries the latest paint
// placed. A right click on a captioned button offers to change the caption's translation.
//
// Entries are only appended and live as long as the bar; the builders repaint the bar.
#pragma once

#include "ui/controls/juxToolbarPopupMenuItem.h"
#include "ui/window/juxComponent.h"

#include <cstdint>
#include <memory>
#include <vector>

class juxToolBar : public juxComponent {
  public:
    // The kinds of entry.
    static constexpr int32_t kButton = 1;
    static constexpr int32_t kDropDownButton = 2;
    static constexpr int32_t kSeparator = 4;
    static constexpr int32_t kSpacer = 5;
    // A button's width: its caption's width plus the margin, held to the range.
    static constexpr int kCaptionMargin = 30;
    static constexpr int kMinimumButtonWidth = 48;
    static constexpr int kMaximumButtonWidth = 150;
    // Pictures are drawn at most this wide and high.
    static constexpr int kMaximumImageSide = 32;

    // One entry as the bar holds it, copied by value. Its rectangles are those of the latest paint that
    // placed it (zero until then).
    class juxToolbarButton {
      public:
        int32_t pressed = 0;
        // A disabled entry paints its caption grey and ignores presses.
        int32_t enabled = 1;
        juxString caption;
        // Full path of the picture shown above the caption; empty for none.
        juxString imageFile;
        int32_t commandId = 0;
        int32_t kind = kButton;
        int32_t spacerWidth = 0;
        // Kept with the entry; the bar does not use it.
        int32_t style = 0;
        // When set the caption is drawn and sets the entry's width.
        int32_t showCaption = 0;
        juxRect bounds;
        juxRect imageRect;
        juxRect captionRect;
        // The drop-down menu of a drop-down button.
        std::vector<juxToolbarPopupMenuItem> popupItems;
    };

    // Class name "juxToolBar", not focusable, no entries.
    juxToolBar();
    ~juxToolBar() override;

    void Paint(juxDrawable* surface, juxRect rect) override;
    void MousePressed(MouseEvent* event) override;
    void MouseReleased(MouseEvent* event) override;
    // The press once more, with the event's click count (2): the entry flashes and nothing fires.
    void MouseDoubleClicked(MouseEvent* event) override;
    void RightMousePressed(MouseEvent* event) override;

    // The builders append one entry each and repaint.
    void AddButton(const juxString& caption, int32_t commandId, const juxString& imageFile,
                   int32_t showCaption, int32_t style);
    void AddDropDownButton(const juxString& caption, int32_t commandId, const juxString& imageFile,
                           int32_t showCaption, int32_t style);
    void AddSeparator();
    void AddSpacer(int32_t width);
    // Appends an enabled item to the menu of the first entry with that command id; no such entry:
    // nothing happens and nothing is repainted.
    void SetPopupItems(int32_t commandId, const juxString& itemCaption, int32_t itemCommandId);
    // The text drawn right-aligned across the bar, translated; it shows at the next paint.
    void SetText(const juxString& text) { m_text = text; }

    const std::vector<juxToolbarButton>& GetEntries() const { return m_entries; }
    // The index of the last entry the latest paint placed; -1 before the first paint or when none fit.
    int32_t GetLastVisible() const { return m_lastVisible; }

  private:
    void AddEntry(juxToolbarButton entry);
    void AddButtonEntry(int32_t kind, const juxString& caption, int32_t commandId, const juxString& imageFile,
                        int32_t showCaption, int32_t style);
    // The index among the placed entries whose bounds contain the point, separators left out unless
    // withSeparators; -1 for none.
    int FindPlacedEntry(int x, int y, bool withSeparators) const;
    // Shows the drop-down menu of the entry below it and fires the choice (0 when dismissed).
    void RunDropDown(int index);
    void FireEntryEvent(int32_t commandId, const juxString& text);
    // Lays a button out at px between the rows top and bottom with its translated caption; false, and
    // the entry not placed, when its right edge would pass limit.
    bool PlaceButton(juxDrawable& surface, juxToolbarButton& entry, const juxString& caption, int top,
                     int bottom, int px, int limit);
    void DrawButton(juxDrawable& surface, const juxToolbarButton& entry, const juxString& caption);

    std::vector<juxToolbarButton> m_entries;
    juxString m_text;
    int32_t m_lastVisible = -1;
    // Expires with the bar: a handler may destroy the bar while it runs.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

// The one switch of what the first press into an entry does after the entry took the focus, shared by
// the text field, the masked field, the date field and the spinner. Taking the focus selects an entry's
// whole text, so the first typed character starts a new value. SelectsAll keeps that on the first press
// since the focus came, whether that press gave the focus or the focus came by a key or from the screen
// (the date field, which selects nothing, puts its caret on the first place instead); only a further
// press places the caret at the character pressed. PlacesCaret lets every press place the caret, as
// names, addresses and notes want. Numbers, times, dates and masks select all.
//
// What it deliberately does not do: it holds no selection of its own; each entry keeps its selection and
// asks the tracker below only whether a press is the first since the focus came.
#pragma once

#include "ui/window/MouseEvent.h"
#include "ui/window/juxComponent.h"

#include <optional>

enum class juxFocusPress { PlacesCaret, SelectsAll };

// An entry's setting and the count of presses since its focus came.
class juxFocusPressRule {
  public:
    // What the entry does unless a screen told it otherwise (a masked field's default follows its kind).
    explicit juxFocusPressRule(juxFocusPress kindDefault) : m_default(kindDefault) {}

    void Set(juxFocusPress press) { m_told = press; }
    void SetDefault(juxFocusPress kindDefault) { m_default = kindDefault; }
    juxFocusPress Get() const { return m_told.value_or(m_default); }

    // From the entry's FocusGained.
    void FocusCame() { m_pressedSinceFocus = false; }

    // From the entry's MousePressed, after its RequestFocus: true when this press is the first since the
    // focus came, the entry selects all on it, has the focus and Shift is up (Shift extends a selection
    // from the caret). Every press counts, whatever the answer.
    bool KeepsFocusSelection(const juxComponent& entry, const MouseEvent& event) {
        const bool first = !m_pressedSinceFocus;
        m_pressedSinceFocus = true;
        return first && Get() == juxFocusPress::SelectsAll && entry.IsFocused() != 0 &&
               event.IsShiftDown() == 0;
    }

  private:
    juxFocusPress m_default;
    std::optional<juxFocusPress> m_told;
    bool m_pressedSinceFocus = false;
};

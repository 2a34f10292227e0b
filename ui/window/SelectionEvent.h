// What combo boxes, calendars, tab bars and lists send when their selection changed: the text before
// and the text after.
#pragma once

#include "core/Event.h"
#include "core/juxString.h"

class SelectionEvent : public Event {
  public:
    SelectionEvent() = default;

    const juxString& GetPreviousText() const { return m_previousText; }
    void SetPreviousText(const juxString& text) { m_previousText = text; }
    const juxString& GetNewText() const { return m_newText; }
    void SetNewText(const juxString& text) { m_newText = text; }

  private:
    juxString m_previousText;
    juxString m_newText;
};

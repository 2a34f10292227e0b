// What combo boxes, calendars, tab bars and lists send when their selection changed: the text before
// and the text after. The table grid sends the new current row as the index and leaves both texts
// empty.
#pragma once

#include "core/Event.h"
#include "core/juxString.h"

#include <cstdint>

class SelectionEvent : public Event {
  public:
    SelectionEvent() = default;

    const juxString& GetPreviousText() const { return m_previousText; }
    void SetPreviousText(const juxString& text) { m_previousText = text; }
    const juxString& GetNewText() const { return m_newText; }
    void SetNewText(const juxString& text) { m_newText = text; }
    int64_t GetIndex() const { return m_index; }
    void SetIndex(int64_t index) { m_index = index; }

  private:
    juxString m_previousText;
    juxString m_newText;
    int64_t m_index = 0;
};

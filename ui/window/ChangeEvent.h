// What text fields, masked fields, spinners and the table grid send when a value changed: the column
// (the grid's; 0 elsewhere), the text before and the text after. The grid also names the 64-bit row, in
// Event's two further words, low word first.
#pragma once

#include "core/Event.h"
#include "core/juxString.h"

#include <cstdint>

class ChangeEvent : public Event {
  public:
    ChangeEvent() = default;

    int64_t GetColumn() const { return m_column; }
    void SetColumn(int64_t column) { m_column = column; }
    const juxString& GetPreviousText() const { return m_previousText; }
    void SetPreviousText(const juxString& text) { m_previousText = text; }
    const juxString& GetNewText() const { return m_newText; }
    void SetNewText(const juxString& text) { m_newText = text; }

    int64_t GetRow() const {
        const uint64_t low = static_cast<uint32_t>(GetExtra1());
        const uint64_t high = static_cast<uint32_t>(GetExtra2());
        return static_cast<int64_t>(low | (high << 32));
    }
    void SetRow(int64_t row) {
        const uint64_t bits = static_cast<uint64_t>(row);
        SetExtra1(static_cast<int>(static_cast<uint32_t>(bits)));
        SetExtra2(static_cast<int>(static_cast<uint32_t>(bits >> 32)));
    }

  private:
    int64_t m_column = 0;
    juxString m_previousText;
    juxString m_newText;
};

// One entry of a menu bar's menu: its text (untranslated) and command id. It exists only to be added to
// a juxMenu, which translates the text then.
#pragma once

#include "core/juxString.h"

#include <cstdint>

class juxMenuItem {
  public:
    juxMenuItem(const juxString& text, int32_t commandId) : m_text(text), m_commandId(commandId) {}
    virtual ~juxMenuItem() = default;

    const juxString& GetText() const { return m_text; }
    int32_t GetCommandId() const { return m_commandId; }

  private:
    juxString m_text;
    int32_t m_commandId;
};

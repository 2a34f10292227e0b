// A single-line text field that holds at most a given count of characters, for a text whose stored
// field has a fixed size: a typed character past the limit is refused, and a paste is cut to it.
#pragma once

#include "ui/controls/juxTextField.h"

class LimitedTextField : public juxTextField {
  public:
    explicit LimitedTextField(int maxCharacters) : m_maxCharacters(maxCharacters) {}

    void KeyTyped(KeyEvent* event) override;
    void KeyInsert(KeyEvent* event) override;

    int GetMaxCharacters() const { return m_maxCharacters; }

  private:
    void CutToLimit();

    int m_maxCharacters;
};

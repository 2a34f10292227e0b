// The field a keyboard-emulating card reader types into. The reader sends the key positions of a US
// keyboard, which another layout composes into other characters (a dead "^", a moved "%" or "?"), so
// besides the composed text the field builds a raw text from each key's position and the Shift state
// through the fixed US table. GetScanText answers the raw text where the two differ; on a US layout they
// are equal. The field is in password mode; nothing it receives is logged, and Clear empties both texts.
#pragma once

#include "ui/controls/juxTextField.h"

class CardScanField : public juxTextField {
  public:
    CardScanField();
    ~CardScanField() override;

    void KeyPressedAt(KeyEvent* event) override;

    // The text to parse: the raw text when keys with positions built one and it differs from the
    // composed text, else the composed text.
    juxString GetScanText() const;
    const juxString& GetRawText() const { return m_raw; }
    // Both texts emptied.
    void Clear();

  private:
    juxString m_raw;
};

// The touch-screen keyboard: a modal dialog with one entry line, a grid of letter, symbol and editing
// keys, a grid of number keys, and OK and Cancel. A text field or a masked field opens it from its
// keyboard button (Edit); the dialog edits a copy of the field's text in an entry line of the field's
// own kind, so every key follows the field's rules (mask places, digits only for numbers, e-mail
// characters, password echo): each key press becomes the key event a physical keyboard would send.
//
// Input kinds (the editing engine's numbering): 1 plain text and 14 password use the text entry; 3 mask,
// 6 number, 13 e-mail and 15 telephone use the masked entry. Both entry lines have their keyboard
// buttons turned off, so the keyboard can never open itself.
//
// What it deliberately does not do: letters are upper case only (there is no shift key), and the
// length limit the host passes is stored but given to no entry line.
#pragma once

#include "core/juxString.h"
#include "ui/controls/juxButton.h"
#include "ui/controls/juxButtonGrid.h"
#include "ui/controls/juxMaskedField.h"
#include "ui/controls/juxTextField.h"
#include "ui/window/juxDialog.h"

class juxKeyboardDialog : public juxDialog {
  public:
    static constexpr int kPlainText = 1;
    static constexpr int kMask = 3;
    static constexpr int kNumber = 6;
    static constexpr int kEmail = 13;
    static constexpr int kPassword = 14;
    static constexpr int kTelephone = 15;
    static constexpr int kWidth = 900;
    static constexpr int kHeight = 450;

    // Title "Keyboard", the entry line of the kind set up (with the mask for kind 3, the decimals for
    // kind 6), result 0.
    juxKeyboardDialog(int kind, const juxString& mask, int limit, int decimals);
    ~juxKeyboardDialog() override;

    // 900 x 450, centred: the entry line across the top, the letter grid (10 x 5) and the number grid
    // (3 x 5) below it, OK and Cancel at the bottom right.
    void Build(WindowEvent* event) override;
    // Result 1 (OK) or 0 (Cancel), then the dialog closes.
    void OnOK() override;
    void OnCancel() override;
    // OK and Cancel, and the keys of the two grids (by their value: "BACK", "DEL", "LEFT", "RIGHT" or
    // a character to type); other sources are ignored.
    void HandleAction(ActionEvent* event) override;

    // Gives the text to both entry lines.
    void SetText(const juxString& text);
    // The masked entry's value (its literals dropped) for the masked kinds, else the text entry's text.
    juxString GetText();
    // 1 after OK.
    int GetResult() const { return m_result; }

    // Runs the keyboard over host for a text of that kind: title replaced by *title when one is given,
    // text given to it and, after OK, replaced by what was typed. 1 after OK, else 0 (text untouched).
    static int Edit(juxComponent* host, int kind, const juxString& mask, int limit, int decimals,
                    const juxString* title, juxString& text);

    int GetKind() const { return m_kind; }
    const juxString& GetMask() const { return m_mask; }
    int GetLimit() const { return m_limit; }
    int GetDecimals() const { return m_decimals; }
    bool UsesMaskedEntry() const;
    juxTextField& GetTextEntry() { return m_textEntry; }
    juxMaskedField& GetMaskedEntry() { return m_maskedEntry; }
    juxButtonGrid& GetLetterGrid() { return m_letterGrid; }
    juxButtonGrid& GetNumberGrid() { return m_numberGrid; }
    juxButton& GetOkButton() { return m_okButton; }
    juxButton& GetCancelButton() { return m_cancelButton; }

  private:
    void AddKeys();
    // The key with that value, as the entry line in use receives it.
    void PressKey(const juxString& value);

    int m_kind;
    juxString m_mask;
    int m_limit;
    int m_decimals;
    juxTextField m_textEntry;
    juxMaskedField m_maskedEntry;
    juxButtonGrid m_letterGrid;
    juxButtonGrid m_numberGrid;
    juxButton m_okButton;
    juxButton m_cancelButton;
    int m_result = 0;
};

// The "Label Translations" dialog: one label's key in a disabled field and its text in each of the
// eleven languages, English first, in fields the user edits; OK or Cancel closes it, and only OK sets
// the accepted flag. The label menu (juxLabelTranslationMenu.h) fills it, shows it and writes the fields
// back after OK. Laid out by the constructor; Enter and Escape go to the focused field.
#pragma once

#include "shell/language/juxLanguageSettings.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxTextField.h"
#include "ui/grids/dialogs/juxGetValueDialog.h"

#include <array>
#include <cstddef>

class juxLanguageLabelValuesDialog : public juxGetValueDialog {
  public:
    // 550 x 450, centred, "Label Translations"; not accepted.
    juxLanguageLabelValuesDialog();
    ~juxLanguageLabelValuesDialog() override;

    // The label field's text.
    juxString GetLabel() const { return m_labelField.GetText(); }
    void SetLabel(const juxString& label) { m_labelField.SetText(label); }
    // The field of a language, by its index in kLanguageNames.
    juxTextField& GetLanguageField(std::size_t index) { return m_languageFields[index]; }
    juxTextField& GetLabelField() { return m_labelField; }

  private:
    juxTextField m_labelField;
    juxLabel m_labelCaption;
    // In the order of kLanguageNames.
    std::array<juxLabel, kLanguageNames.size()> m_languageCaptions;
    std::array<juxTextField, kLanguageNames.size()> m_languageFields;
};

// The label translations dialog's layout.
#include "shell/language/juxLanguageLabelValuesDialog.h"

#include "ui/controls/juxTablePanel.h"

namespace {

// In the order of kLanguageNames.
constexpr std::array<const char16_t*, kLanguageNames.size()> kLanguageCaptions = {
    u"English Translation:", u"Spanish Translation:", u"French Translation:",  u"Italian Translation:",
    u"German Translation:",  u"Arabic Translation:",  u"Persian Translation:", u"Turkish Translation:",
    u"Chinese Translation:", u"Russian Translation:", u"Other Translation:"};

constexpr int kCaptionColumn = 1;
constexpr int kFieldColumn = 2;
constexpr int kButtonRow = 13;

} // namespace

juxLanguageLabelValuesDialog::juxLanguageLabelValuesDialog() : juxGetValueDialog(KeyOptions::None) {
    SetTitle(juxString(u"Label Translations"));
    BuildFrame(550, 450);
    m_labelField.SetEnabled(0);
    m_labelCaption.SetText(juxString(u"Label:"));

    constexpr int fill = juxTablePanel::Fill;
    LayOut({fill, 150, 150, 150, fill}, {25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 15, 30},
           Insets{20, 20, 20, 20});
    juxTablePanel* pane = GetContentPane();
    pane->Add(&m_labelCaption, kCaptionColumn, 0, 1, 1, -1);
    pane->Add(&m_labelField, kFieldColumn, 0, 2, 1, -1);
    for (std::size_t i = 0; i < kLanguageNames.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        m_languageCaptions[i].SetText(juxString(kLanguageCaptions[i]));
        pane->Add(&m_languageCaptions[i], kCaptionColumn, row, 1, 1, -1);
        pane->Add(&m_languageFields[i], kFieldColumn, row, 2, 1, -1);
    }
    pane->Add(&GetOkButton(), kFieldColumn, kButtonRow, 1, 1, -1);
    pane->Add(&GetCancelButton(), kFieldColumn + 1, kButtonRow, 1, 1, -1);
}

juxLanguageLabelValuesDialog::~juxLanguageLabelValuesDialog() = default;

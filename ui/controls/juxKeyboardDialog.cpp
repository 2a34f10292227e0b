// The on-screen keyboard: its entry lines by kind, its layout and keys, and the key presses turned into
// the entry line's own key operations.
#include "ui/controls/juxKeyboardDialog.h"

#include "ui/controls/juxTablePanel.h"
#include "ui/window/KeyEvent.h"
#include "ui/window/juxPaintEnvironment.h"

#include <initializer_list>

namespace {

constexpr int kInset = 20;
constexpr int kKeyGap = 3;
constexpr int kLetterColumns = 10;
constexpr int kNumberColumns = 3;
constexpr int kKeyRows = 5;

// Values of the editing keys; every other value is a character to type.
constexpr const char16_t* kBack = u"BACK";
constexpr const char16_t* kDelete = u"DEL";
constexpr const char16_t* kLeft = u"LEFT";
constexpr const char16_t* kRight = u"RIGHT";

// Virtual-key codes the editing keys carry, as the physical keys do.
constexpr int kBackspaceCode = 8;
constexpr int kDeleteCode = 46;
constexpr int kLeftCode = 37;
constexpr int kRightCode = 39;

struct Key {
    const char16_t* caption;
    const char16_t* value;
};

// Row by row. The key captioned ":" types ":" (no key types ";"); "&" is drawn literally.
constexpr Key kLetterKeys[] = {
    {u"Q", u"Q"},   {u"W", u"W"},       {u"E", u"E"}, {u"R", u"R"}, {u"T", u"T"},     {u"Y", u"Y"},
    {u"U", u"U"},   {u"I", u"I"},       {u"O", u"O"}, {u"P", u"P"}, {u"A", u"A"},     {u"S", u"S"},
    {u"D", u"D"},   {u"F", u"F"},       {u"G", u"G"}, {u"H", u"H"}, {u"J", u"J"},     {u"K", u"K"},
    {u"L", u"L"},   {kDelete, kDelete}, {u"Z", u"Z"}, {u"X", u"X"}, {u"C", u"C"},     {u"V", u"V"},
    {u"B", u"B"},   {u"N", u"N"},       {u"M", u"M"}, {u" ", u" "}, {u"SPACE", u" "}, {kBack, kBack},
    {u",", u","},   {u":", u":"},       {u"=", u"="}, {u"_", u"_"}, {u"*", u"*"},     {u"!", u"!"},
    {u"@", u"@"},   {u"#", u"#"},       {u"$", u"$"}, {u"%", u"%"}, {u"&", u"&"},     {u"(", u"("},
    {u")", u")"},   {u"{", u"{"},       {u"}", u"}"}, {u"[", u"["}, {u"]", u"]"},     {u"|", u"|"},
    {kLeft, kLeft}, {kRight, kRight},
};

constexpr const char16_t* kNumberKeys[] = {
    u"/", u"*", u"+", u"7", u"8", u"9", u"4", u"5", u"6", u"1", u"2", u"3", u"-", u"0", u".",
};

void SetUpGrid(juxButtonGrid& grid, int columns, juxActionHandler* handler) {
    grid.SetColumns(columns);
    grid.SetRows(kKeyRows);
    grid.SetVerticalGap(kKeyGap);
    grid.SetHorizontalGap(kKeyGap);
    grid.SetBoldCaptions();
    grid.SetActionHandler(handler);
    grid.SetActOnPress(1);
}

void AddKey(juxButtonGrid& grid, const char16_t* caption, const char16_t* value) {
    // Equal colours give the key the default component colours.
    grid.AddButton(juxString(caption), juxString(value), juxString(), juxColor(), juxColor());
}

} // namespace

juxKeyboardDialog::juxKeyboardDialog(int kind, const juxString& mask, int limit, int decimals)
    : m_kind(kind), m_mask(mask), m_limit(limit), m_decimals(decimals) {
    SetTitle(juxString(u"Keyboard"));
    m_textEntry.SetKeyboardButton(0);
    m_maskedEntry.SetKeyboardButton(0);
    switch (kind) {
    case kPassword:
        m_textEntry.SetPasswordMode();
        break;
    case kMask:
        m_maskedEntry.SetMask(mask);
        break;
    case kNumber:
        m_maskedEntry.SetNumeric(decimals);
        break;
    case kEmail:
        m_maskedEntry.SetEmail();
        break;
    case kTelephone:
        m_maskedEntry.SetTelephoneFormat();
        break;
    default:
        break;
    }
}

juxKeyboardDialog::~juxKeyboardDialog() = default;

bool juxKeyboardDialog::UsesMaskedEntry() const {
    return m_kind == kMask || m_kind == kNumber || m_kind == kEmail || m_kind == kTelephone;
}

void juxKeyboardDialog::SetText(const juxString& text) {
    m_textEntry.SetText(text);
    m_maskedEntry.SetValue(text);
}

juxString juxKeyboardDialog::GetText() {
    return UsesMaskedEntry() ? m_maskedEntry.GetValue() : m_textEntry.GetText();
}

int juxKeyboardDialog::Edit(juxComponent* host, int kind, const juxString& mask, int limit, int decimals,
                            const juxString* title, juxString& text) {
    juxKeyboardDialog dialog(kind, mask, limit, decimals);
    dialog.SetText(text);
    if (title != nullptr) {
        dialog.SetTitle(*title);
    }
    dialog.Show(host);
    if (dialog.GetResult() != 1) {
        return 0;
    }
    text = dialog.GetText();
    return 1;
}

void juxKeyboardDialog::Build(WindowEvent*) {
    SetSize(kWidth, kHeight);
    SetCentered(1);

    m_okButton.SetText(juxString(u"OK"));
    m_okButton.SetActionHandler(this);
    m_okButton.SetImage(juxGetImagePath(juxString(u"ok.gif")), 0);
    m_cancelButton.SetText(juxString(u"Cancel"));
    m_cancelButton.SetActionHandler(this);
    m_cancelButton.SetImage(juxGetImagePath(juxString(u"cancel.gif")), 0);

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(kInset, kInset, kInset, kInset);
    for (int column : {300, juxTablePanel::Fill, 100, 100}) {
        pane->AddColumn(column);
    }
    for (int row : {25, 5, juxTablePanel::Fill, 15, 25}) {
        pane->AddRow(row);
    }
    juxComponent* entry = UsesMaskedEntry() ? static_cast<juxComponent*>(&m_maskedEntry) : &m_textEntry;
    pane->Add(entry, 0, 0, 4, 1, -1);
    pane->Add(&m_letterGrid, 0, 2, 2, 1, -1);
    pane->Add(&m_numberGrid, 2, 2, 2, 1, -1);
    pane->Add(&m_okButton, 2, 4, 1, 1, -1);
    pane->Add(&m_cancelButton, 3, 4, 1, 1, -1);

    SetUpGrid(m_letterGrid, kLetterColumns, this);
    SetUpGrid(m_numberGrid, kNumberColumns, this);
    AddKeys();
    m_result = 0;
}

void juxKeyboardDialog::AddKeys() {
    m_letterGrid.RemoveAllButtons();
    m_numberGrid.RemoveAllButtons();
    for (const Key& key : kLetterKeys) {
        AddKey(m_letterGrid, key.caption, key.value);
    }
    for (const char16_t* key : kNumberKeys) {
        AddKey(m_numberGrid, key, key);
    }
}

void juxKeyboardDialog::OnOK() {
    m_result = 1;
    Close();
}

void juxKeyboardDialog::OnCancel() {
    m_result = 0;
    Close();
}

void juxKeyboardDialog::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    const int64_t source = event->GetSourceId();
    if (source == m_okButton.GetId()) {
        OnOK();
    } else if (source == m_cancelButton.GetId()) {
        OnCancel();
    } else if (source == m_letterGrid.GetId() || source == m_numberGrid.GetId()) {
        PressKey(event->GetCommand());
    }
}

void juxKeyboardDialog::PressKey(const juxString& value) {
    if (value.IsEmpty()) {
        return;
    }
    juxComponent& target = UsesMaskedEntry() ? static_cast<juxComponent&>(m_maskedEntry) : m_textEntry;
    KeyEvent key;
    key.SetId(target.GetId());
    key.SetSourceId(target.GetId());
    if (value.EqualsNoCase(kBack)) {
        key.SetKeyCode(kBackspaceCode);
        target.KeyBackspace(&key);
    } else if (value.EqualsNoCase(kDelete)) {
        key.SetKeyCode(kDeleteCode);
        target.KeyDelete(&key);
    } else if (value.EqualsNoCase(kLeft)) {
        key.SetKeyCode(kLeftCode);
        target.KeyLeft(&key);
    } else if (value.EqualsNoCase(kRight)) {
        key.SetKeyCode(kRightCode);
        target.KeyRight(&key);
    } else {
        const char16_t character = value.GetAt(0);
        key.SetKeyCode(character);
        key.SetKeyChar(character);
        target.KeyTyped(&key);
    }
}

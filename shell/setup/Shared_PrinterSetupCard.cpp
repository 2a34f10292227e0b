// A printer setup card: its controls and layout, and the record in and out.
#include "shell/setup/Shared_PrinterSetupCard.h"

#include "core/juxApplication.h"
#include "ui/grids/dialogs/juxChoosers.h"
#include "ui/controls/juxButton.h"

namespace {

// Turns one printing role's record into editable controls and back again. BuildCard has to run
// first: it fills the printer and port lists that LoadRecord then selects from by text, and it
// sets the defaults that LoadRecord overwrites. MakeRecord reads the same controls into a fresh
// record, so whatever ChooseFont or the user put there is what the caller gets. HasPort separates
// the report role from the receipt roles in BuildCard, LoadRecord and MakeRecord, and those
// branches have to agree on which fields a role owns.
constexpr const char16_t* kNoSelectionText = u"No Selection";
constexpr const char16_t* kNoSelectionValue = u"NOSELECTION";
constexpr const char16_t* kPorts[] = {u"COM1", u"COM2", u"COM3", u"COM4", u"LPT1", u"LPT2", u"LPT3", u"LPT4"};
// The order left, top, right, bottom is repeated by the margins array in LoadRecord and by the
// indexes 0 to 3 in MakeRecord; changing it in one place alone would store a margin under another
// side.
constexpr const char16_t* kMarginCaptions[] = {u"Margins-Left:", u"Top:", u"Right:", u"Bottom:"};
// Cells (column, row) of the margin captions; each spinner stands right of its caption.
constexpr int kMarginCells[4][2] = {{0, 6}, {2, 6}, {0, 7}, {2, 7}};
// Headings: alignment code 4 (centred), the default size plus 2, bold.
constexpr int kHeadingAlignment = 4;
constexpr int kHeadingSizeIncrease = 2;

juxString WholeNumber(double value) {
    return juxString::FromDouble(value, 0);
}

} // namespace

Shared_PrinterSetupCard::Shared_PrinterSetupCard(int32_t printerType, const char16_t* name,
                                                 const char16_t* heading)
    : m_printerType(printerType), m_name(name), m_headingText(heading) {}

Shared_PrinterSetupCard::~Shared_PrinterSetupCard() = default;

void Shared_PrinterSetupCard::BuildCard(const std::vector<juxString>& printers, juxActionHandler* handler) {
    juxSetUpImageButton(m_selectFont, u"Select Font", 0, u"font.gif", handler);
    if (HasPort()) {
        m_receiptPrinter.SetText(juxString(u"Is Receipt Printer"));
        m_hiddenFlag.SetText(juxString(u"Is Active"));
    }
    m_fontNameCaption.SetText(juxString(u"Font Name:"));
    m_fontSizeCaption.SetText(juxString(u"Font Size:"));
    // Not open to typing: ChooseFont and LoadRecord fill the name, while the size beside it can be
    // edited by hand.
    m_fontName.SetEnabled(0);

    m_printerList.RemoveAllItems();
    m_printerList.AddItem(juxString(kNoSelectionText), juxString(kNoSelectionValue), 0);
    for (const juxString& printer : printers) {
        // Text and value are both the printer's name, so the text MakeRecord reads is one
        // LoadRecord can find again by SelectByText.
        m_printerList.AddItem(printer, printer, 0);
    }
    if (HasPort()) {
        m_portList.RemoveAllItems();
        for (const char16_t* port : kPorts) {
            m_portList.AddItem(juxString(port), juxString(port), 1);
        }
        m_portCaption.SetText(juxString(u"Port:"));
    }
    m_printerCaption.SetText(juxString(u"Printer: "));
    m_printerCaption.SetAlignment(2);
    for (size_t i = 0; i < m_marginCaptions.size(); ++i) {
        m_marginCaptions[i].SetText(juxString(kMarginCaptions[i]));
    }
    juxString fontName;
    juxApplication::GetDefaultFontName(fontName);
    m_heading.SetText(m_headingText);
    m_heading.SetAlignment(kHeadingAlignment);
    m_heading.SetFont(fontName, juxApplication::GetDefaultFontSize() + kHeadingSizeIncrease, 1, 0);

    SetTitledBorder(m_name);
    for (int column : {100, 100, juxTablePanel::Fill, 100}) {
        AddColumn(column);
    }
    // Rows 0 to 7 have a fixed height; the filling row added after them is row 8 and takes the
    // heading across all four columns. Rows 2 and 5 receive no control and act as gaps.
    for (int row = 0; row < 8; ++row) {
        AddRow(23);
    }
    AddRow(juxTablePanel::Fill);
    Add(&m_printerCaption, 0, 0, 1, 1, -1);
    Add(&m_printerList, 1, 0, 3, 1, -1);
    if (HasPort()) {
        Add(&m_portCaption, 0, 1, 1, 1, -1);
        Add(&m_portList, 1, 1, 1, 1, -1);
        Add(&m_receiptPrinter, 2, 1, 2, 1, -1);
    }
    Add(&m_fontNameCaption, 0, 3, 1, 1, -1);
    Add(&m_fontName, 1, 3, 3, 1, -1);
    Add(&m_fontSizeCaption, 0, 4, 1, 1, -1);
    m_fontSize.SetFocusPress(juxFocusPress::SelectsAll);
    Add(&m_fontSize, 1, 4, 1, 1, -1);
    Add(&m_selectFont, 2, 4, 2, 1, -1);
    for (size_t i = 0; i < m_margins.size(); ++i) {
        Add(&m_marginCaptions[i], kMarginCells[i][0], kMarginCells[i][1], 1, 1, -1);
        // One column right of the caption: for i = 3 (bottom) the caption sits in cell (2, 7) and
        // the spinner in (3, 7).
        Add(&m_margins[i], kMarginCells[i][0] + 1, kMarginCells[i][1], 1, 1, -1);
    }
    Add(&m_heading, 0, 8, 4, 1, -1);

    m_hiddenFlag.SetChecked(0);
    m_fontName.SetText(fontName);
    m_fontSize.SetText(juxString::FromInt(juxApplication::GetDefaultFontSize()));
}

void Shared_PrinterSetupCard::LoadRecord(const PrinterRecord& record) {
    m_printerList.SelectByText(record.printerName);
    if (HasPort()) {
        m_receiptPrinter.SetChecked(record.receiptPrinter != 0 ? 1 : 0);
        m_hiddenFlag.SetChecked(record.active != 0 ? 1 : 0);
        m_portList.SelectByText(record.port);
    } else {
        // The same box carries a different field on the report card, reservedFlag instead of
        // active; MakeRecord makes the matching choice.
        m_hiddenFlag.SetChecked(record.reservedFlag != 0 ? 1 : 0);
    }
    m_fontName.SetText(record.fontName);
    m_fontSize.SetText(WholeNumber(record.fontSize));
    const double margins[] = {record.leftMargin, record.topMargin, record.rightMargin, record.bottomMargin};
    for (size_t i = 0; i < m_margins.size(); ++i) {
        m_margins[i].SetValue(WholeNumber(margins[i]));
    }
}

PrinterRecord Shared_PrinterSetupCard::MakeRecord() const {
    PrinterRecord record;
    record.printerType = m_printerType;
    record.printerName = m_printerList.GetSelectedText();
    // The placeholder item must not reach the record as a printer name, so its text or its value,
    // in upper or lower case, becomes the empty name.
    if (record.printerName.EqualsNoCase(kNoSelectionText) ||
        record.printerName.EqualsNoCase(kNoSelectionValue)) {
        record.printerName = juxString();
    }
    record.fontName = m_fontName.GetText();
    record.fontSize = m_fontSize.GetText().ToDouble();
    record.leftMargin = m_margins[0].GetValue().ToDouble();
    record.topMargin = m_margins[1].GetValue().ToDouble();
    record.rightMargin = m_margins[2].GetValue().ToDouble();
    record.bottomMargin = m_margins[3].GetValue().ToDouble();
    // Neutral values first, so that the fields of the other kind of role are definite: a report
    // record keeps the empty port and 0 for both receipt flags, a receipt record keeps
    // reservedFlag 0.
    record.port = juxString();
    record.receiptPrinter = 0;
    record.active = 0;
    record.reservedFlag = 0;
    if (HasPort()) {
        record.port = m_portList.GetSelectedText();
        record.receiptPrinter = m_receiptPrinter.IsChecked() != 0 ? 1 : 0;
        record.active = m_hiddenFlag.IsChecked() != 0 ? 1 : 0;
    } else {
        record.reservedFlag = m_hiddenFlag.IsChecked() != 0 ? 1 : 0;
    }
    return record;
}

void Shared_PrinterSetupCard::ChooseFont() {
    juxString faceName;
    double size = 0;
    int bold = 0;
    int italic = 0;
    int underline = 0;
    if (juxGetFont(faceName, size, bold, italic, underline) != 1) {
        return;
    }
    // Only name and size are taken over; the card has no control for the bold, italic and
    // underline choices.
    m_fontName.SetText(faceName);
    m_fontSize.SetText(WholeNumber(size));
}

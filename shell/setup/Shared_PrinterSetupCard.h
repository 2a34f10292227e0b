// One card of the printer setup screen: the printer, font and margins of one printing role (report,
// station or kitchen), with the port and the receipt-printer box for the two receipt roles. The card
// turns a printers-file record into its controls and its controls back into a record.
//
// Each card also carries one flag of the record on a check box that is never placed (the active flag on
// the receipt cards, the report flag on the report card), so that a save writes back what was loaded.
#pragma once

#include "core/PrinterRecord.h"
#include "ui/controls/juxButton.h"
#include "ui/controls/juxCheckBox.h"
#include "ui/controls/juxComboBox.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxSpinner.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/controls/juxTextField.h"

#include <array>
#include <cstdint>
#include <vector>

class juxActionHandler;

class Shared_PrinterSetupCard : public juxTablePanel {
  public:
    // The role's record type, the card's name (its titled border and the type list's text) and its
    // heading; the report role has no port row.
    Shared_PrinterSetupCard(int32_t printerType, const char16_t* name, const char16_t* heading);
    ~Shared_PrinterSetupCard() override;

    // The controls, their layout and the defaults ("Arial", the default size, empty margins); the
    // printer list holds "No Selection" then the printers in the order given, the port list COM1 to
    // COM4 and LPT1 to LPT4. handler receives "Select Font".
    void BuildCard(const std::vector<juxString>& printers, juxActionHandler* handler);
    // The record's values into the controls; a printer or port that no item names leaves that list as
    // it was.
    void LoadRecord(const PrinterRecord& record);
    // The record the controls describe: "No Selection" written as the empty name, texts that are not
    // numbers as 0, and the fields the card does not show false or empty.
    PrinterRecord MakeRecord() const;
    // Runs the font chooser with no font preset; on OK the chosen name and size (no decimals).
    void ChooseFont();

    bool HasPort() const { return m_printerType != PrinterRecord::kReportPrinter; }
    int32_t GetPrinterType() const { return m_printerType; }
    const juxString& GetName() const { return m_name; }

    juxComboBox& GetPrinterList() { return m_printerList; }
    juxComboBox& GetPortList() { return m_portList; }
    juxCheckBox& GetReceiptPrinterBox() { return m_receiptPrinter; }
    juxCheckBox& GetHiddenFlagBox() { return m_hiddenFlag; }
    juxTextField& GetFontNameField() { return m_fontName; }
    juxTextField& GetFontSizeField() { return m_fontSize; }
    juxButton& GetSelectFontButton() { return m_selectFont; }
    // Left, top, right, bottom.
    juxSpinner& GetMarginSpinner(int index) { return m_margins[static_cast<size_t>(index)]; }

  private:
    int32_t m_printerType;
    juxString m_name;
    juxString m_headingText;
    juxLabel m_printerCaption;
    juxComboBox m_printerList;
    juxLabel m_portCaption;
    juxComboBox m_portList;
    juxCheckBox m_receiptPrinter;
    juxLabel m_fontNameCaption;
    juxTextField m_fontName;
    juxLabel m_fontSizeCaption;
    juxTextField m_fontSize;
    juxButton m_selectFont;
    std::array<juxLabel, 4> m_marginCaptions;
    std::array<juxSpinner, 4> m_margins;
    juxLabel m_heading;
    juxCheckBox m_hiddenFlag;
};

// The "Printer Setup" screen: which printer, font and margins each printing role uses (back-office
// reports, customer receipts, kitchen printouts), kept in the printers file of the record manager
// (output/print/juxPrinterRecordManager.h). The type list picks the card shown; every card keeps its
// values while hidden, so Save always writes all three roles, station, kitchen and report in that
// order, in place of the whole file.
//
// The kitchen role has no entry in the type list (the kitchen option is off), yet its hidden card is
// loaded and saved back. Cancel closes without saving; Save closes only once the file was written.
#pragma once

#include "shell/setup/Shared_PrinterSetupCard.h"
#include "ui/controls/juxButton.h"
#include "ui/controls/juxCardPanel.h"
#include "ui/controls/juxComboBox.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/window/juxDialog.h"
#include "ui/window/juxSelectionHandler.h"

#include <cstdint>

class Shared_PrinterSetup : public juxDialog, public juxSelectionHandler {
  public:
    static constexpr const char16_t* kBlankCard = u"BLANK";
    static constexpr const char16_t* kReportCard = u"Report Printer";
    static constexpr const char16_t* kStationCard = u"Station Printer";
    static constexpr const char16_t* kKitchenCard = u"Kitchen Printer";

    Shared_PrinterSetup();
    ~Shared_PrinterSetup() override;

    // 480 x 460, centred: the type list over the cards (the empty one shown), Save and Cancel; the
    // cards filled from the printers file.
    void Build(WindowEvent* event) override;
    // Both save.
    void OnOK() override;
    void OnCancel() override;
    // Save, Cancel and the three "Select Font" buttons, by the event's source.
    void HandleAction(ActionEvent* event) override;
    // The type list shows the card of its selected text.
    void HandleSelection(SelectionEvent* event) override;

    // The three records written; on success result 1 and the dialog closes, otherwise the error box
    // "Error saving printer settings" (title "Unknown error") after the record manager's own, and the
    // dialog stays open with the entries.
    void Save();
    // Result 0 and the dialog closes; the file is left as it was.
    void CloseWithoutSaving();

    // 0 from Build and after Cancel, 1 after a successful save.
    int GetResult() const { return m_result; }

    juxComboBox& GetTypeList() { return m_typeList; }
    juxCardPanel& GetCardPanel() { return m_cards; }
    Shared_PrinterSetupCard& GetReportCard() { return m_reportCard; }
    Shared_PrinterSetupCard& GetStationCard() { return m_stationCard; }
    Shared_PrinterSetupCard& GetKitchenCard() { return m_kitchenCard; }
    juxButton& GetSaveButton() { return m_saveButton; }
    juxButton& GetCancelButton() { return m_cancelButton; }

  private:
    // The records of the file into the cards, in file order; nothing when the file does not read.
    void LoadPrinters();

    juxLabel m_typeCaption;
    juxComboBox m_typeList;
    juxCardPanel m_cards;
    juxTablePanel m_blankCard;
    Shared_PrinterSetupCard m_reportCard;
    Shared_PrinterSetupCard m_stationCard;
    Shared_PrinterSetupCard m_kitchenCard;
    juxButton m_saveButton;
    juxButton m_cancelButton;
    int32_t m_result = 0;
    // Nothing sets it: the kitchen role stays out of the type list.
    int32_t m_kitchenOption = 0;
};

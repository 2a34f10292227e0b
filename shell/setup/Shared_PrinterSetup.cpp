// The printer setup screen: its layout, the cards from the printers file, the card switch and Save.
#include "shell/setup/Shared_PrinterSetup.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "output/print/juxPrinterRecordManager.h"
#include "ui/window/SelectionEvent.h"
#include "ui/controls/juxButton.h"

#include <vector>

Shared_PrinterSetup::Shared_PrinterSetup()
    : m_reportCard(PrinterRecord::kReportPrinter, kReportCard, u"Settings for Back-office Reports"),
      m_stationCard(PrinterRecord::kStationPrinter, kStationCard, u"Settings for Customer Receipts"),
      m_kitchenCard(PrinterRecord::kKitchenPrinter, kKitchenCard, u"Settings for Kitchen Printouts") {}

Shared_PrinterSetup::~Shared_PrinterSetup() = default;

void Shared_PrinterSetup::Build(WindowEvent*) {
    SetSize(480, 460);
    SetTitle(juxString(u"Printer Setup"));
    SetCentered(1);
    m_result = 0;

    // Save and Cancel are told apart by their source, not by a command id.
    juxSetUpImageButton(m_saveButton, u"Save", 0, u"save.gif", this);
    juxSetUpImageButton(m_cancelButton, u"Cancel", 0, u"cancel.gif", this);

    std::vector<juxString> printers;
    juxApplication::ReloadPrinterList(printers);
    for (Shared_PrinterSetupCard* card : {&m_reportCard, &m_stationCard, &m_kitchenCard}) {
        card->BuildCard(printers, this);
    }

    m_typeCaption.SetText(juxString(u"Printer Type:"));
    m_typeList.AddItem(juxString(kStationCard), juxString(kStationCard), 1);
    m_typeList.AddItem(juxString(kReportCard), juxString(kReportCard), 1);
    if (m_kitchenOption != 0) {
        m_typeList.AddItem(juxString(kKitchenCard), juxString(kKitchenCard), 1);
    }
    m_typeList.SetSelectionHandler(this);

    m_cards.AddCard(juxString(kBlankCard), &m_blankCard);
    m_cards.AddCard(juxString(kStationCard), &m_stationCard);
    m_cards.AddCard(juxString(kReportCard), &m_reportCard);
    m_cards.AddCard(juxString(kKitchenCard), &m_kitchenCard);

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int column : {juxTablePanel::Fill, 100, 100}) {
        pane->AddColumn(column);
    }
    for (int row : {25, 15, juxTablePanel::Fill, 15, 25}) {
        pane->AddRow(row);
    }
    pane->Add(&m_typeCaption, 0, 0, 1, 1, -1);
    pane->Add(&m_typeList, 1, 0, 2, 1, -1);
    pane->Add(&m_cards, 0, 2, 3, 1, -1);
    pane->Add(&m_saveButton, 1, 4, 1, 1, -1);
    pane->Add(&m_cancelButton, 2, 4, 1, 1, -1);

    LoadPrinters();
}

void Shared_PrinterSetup::LoadPrinters() {
    juxPrinterRecordManager manager;
    std::vector<PrinterRecord> records;
    if (!manager.loadPrinters(records)) {
        return;
    }
    for (const PrinterRecord& record : records) {
        for (Shared_PrinterSetupCard* card : {&m_reportCard, &m_stationCard, &m_kitchenCard}) {
            if (card->GetPrinterType() == record.printerType) {
                card->LoadRecord(record);
            }
        }
    }
}

void Shared_PrinterSetup::OnOK() {
    Save();
}

void Shared_PrinterSetup::OnCancel() {
    Save();
}

void Shared_PrinterSetup::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    const int64_t source = event->GetSourceId();
    if (source == m_saveButton.GetId()) {
        Save();
    } else if (source == m_cancelButton.GetId()) {
        CloseWithoutSaving();
    } else {
        for (Shared_PrinterSetupCard* card : {&m_reportCard, &m_stationCard, &m_kitchenCard}) {
            if (source == card->GetSelectFontButton().GetId()) {
                card->ChooseFont();
                return;
            }
        }
    }
}

void Shared_PrinterSetup::HandleSelection(SelectionEvent* event) {
    if (event == nullptr || event->GetSourceId() != m_typeList.GetId()) {
        return;
    }
    m_cards.ShowCard(m_typeList.GetSelectedText(), 0);
}

void Shared_PrinterSetup::Save() {
    const std::vector<PrinterRecord> records = {m_stationCard.MakeRecord(), m_kitchenCard.MakeRecord(),
                                                m_reportCard.MakeRecord()};
    juxPrinterRecordManager manager;
    if (!manager.savePrinters(records)) {
        ShowError(juxString(u"Error saving printer settings"), juxString(u"Unknown error"));
        return;
    }
    m_result = 1;
    Close();
}

void Shared_PrinterSetup::CloseWithoutSaving() {
    m_result = 0;
    Close();
}

// The fixture of the returns screen tests: the repair screen's fixture (the sale tables and rows, the
// headless window layer, today fixed at 14 March 2026, clicks by caption) with the returns and refunds
// tables, three more products (return prices 9.00, 0.01 and 1000.00), an international and a
// tax-exempt customer with addresses, three stored sales to return from, a user holding the right to
// process returns, a stand-in for the customers screen answering the pick a test chose, and the file
// printer as the report printer.
#pragma once

#include "core/UserRights.h"
#include "core/juxFieldKey.h"
#include "core/juxRegisteredServices.h"
#include "core/juxRightsGate.h"
#include "core/PrinterRecord.h"
#include "platform/print/PrintDestination.h"
#include "platform/print/PrintDialog.h"
#include "sales/items/Shared_InvoiceEditItem.h"
#include "sales/items/Shared_InvoiceItemEntry.h"
#include "sales/returns/Shared_ReturnsInvoice.h"
#include "tests/sales/returns/ReturnTables.h"
#include "tests/sales/repair/RepairInvoiceFixture.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

class ReturnsScreenTest : public RepairInvoiceTest {
  protected:
    using RowTexts = std::vector<std::string>;

    void SetUp() override {
        // The refund's reference is stored enciphered.
        juxFieldKey::Install(juxFieldKey({3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9, 3}));
        RepairInvoiceTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        AddReturnTables(*m_db);
        const struct {
            const char16_t* item;
            const char16_t* sku;
            const char16_t* description;
            const char16_t* price;
            const char16_t* returnPrice;
        } products[] = {{u"104", u"1004", u"Filter F", u"12.00", u"9.00"},
                        {u"105", u"1005", u"Valve V", u"3.00", u"0.01"},
                        {u"106", u"1006", u"Tire Set", u"1200.00", u"1000.00"}};
        for (const auto& product : products) {
            AddRow(u"inventory", {{u"identityitemno", product.item},
                                  {u"scancode", product.sku},
                                  {u"itemdescription", product.description},
                                  {u"unitprice", product.price},
                                  {u"returnprice", product.returnPrice},
                                  {u"identitysalestaxno", u"1"},
                                  {u"isService", u"N"},
                                  {u"actualinventory", u"0"},
                                  {u"calculatedinventory", u"0"},
                                  {u"isActive", u"Y"}});
        }
        AddRow(u"customers", {{u"identitycustomerno", u"5004"},
                              {u"customername", u"Harbour Freight"},
                              {u"customeraddress", u"12 Quay Road"},
                              {u"customeraddressLine2", u"Dover CT17 9BY"},
                              {u"customercity", u"Dover"},
                              {u"isinternationaladdress", u"y"},
                              {u"customertelephone", u"5551234567"},
                              {u"customerbalance", u"0.00"},
                              {u"tax_exempt", u"N"},
                              {u"override_defaulttax", u"N"},
                              {u"isActive", u"Y"}});
        AddRow(u"customers", {{u"identitycustomerno", u"5005"},
                              {u"customername", u"Maple Garage"},
                              {u"customeraddress", u"4 Elm Street"},
                              {u"customercity", u"Springfield"},
                              {u"customerstate", u"IL"},
                              {u"customerzipcode", u"62701"},
                              {u"isinternationaladdress", u"N"},
                              {u"customertelephone", u"2175550100"},
                              {u"customerbalance", u"0.00"},
                              {u"tax_exempt", u"Y"},
                              {u"override_defaulttax", u"N"},
                              {u"isActive", u"Y"}});
        // Sale 3001: Widget A 1 at 10.00 (tax 5) and 3 at 6.00 (tax 10). Sale 3002: Widget A 2 at 10.00,
        // tax 8. Sale 3003: only a voided and a returned line.
        const struct {
            const char16_t* sale;
            const char16_t* quantity;
            const char16_t* price;
            const char16_t* tax;
            const char16_t* status;
        } lines[] = {{u"3001", u"1", u"10.00", u"5", u""},
                     {u"3001", u"3", u"6.00", u"10", u""},
                     {u"3002", u"2", u"10.00", u"8", u""},
                     {u"3003", u"1", u"10.00", u"8", u"V"},
                     {u"3003", u"1", u"10.00", u"8", u"R"}};
        for (const auto& line : lines) {
            AddRow(u"invoice_detail", {{u"identityinvoiceno", line.sale},
                                       {u"identityitemno", u"101"},
                                       {u"scancode", u"1001"},
                                       {u"itemdescription", u"Widget A"},
                                       {u"quantity", line.quantity},
                                       {u"unitprice", line.price},
                                       {u"taxrate", line.tax},
                                       {u"discountpercent", u"0"},
                                       {u"itemStatus", line.status},
                                       {u"isActive", u"Y"}});
        }
        LogIn(1);
        juxRegisterScreen(u"Shared_CustomerSetup", [this](juxComponent*, const juxScreenArguments& arguments) {
            pickArguments.push_back(arguments);
            juxScreenAnswer answer;
            answer.result = 1;
            answer.picked = picked;
            return answer;
        });
        PrintDestination::SetPrintServer(m_folder.File("no-print-server.sock"));
        PrintDestination::SetFilePrinterFolder(PrintedFolder());
        juxApplication::SetPrinterRecordLoader([](const juxString&, std::vector<PrinterRecord>& records) {
            PrinterRecord report;
            report.printerName = u"File Printer";
            report.printerType = PrinterRecord::kReportPrinter;
            records.push_back(report);
            return true;
        });
    }
    void TearDown() override {
        juxApplication::SetPrinterRecordLoader({});
        PrintDestination::SetPrintServer("");
        PrintDestination::SetFilePrinterFolder("");
        PrintDialog::SetProvider(nullptr);
        juxClearRegisteredEntries();
        juxSetUserLoggedIn(0);
        g_theApp().SetUserRights(UserRights());
        RepairInvoiceTest::TearDown();
        juxFieldKey::Uninstall();
    }

    static void LogIn(int processReturns) {
        UserRights rights;
        rights.ProcessReturns = processReturns;
        g_theApp().SetUserRights(rights);
        juxSetUserLoggedIn(1);
    }
    std::string PrintedFolder() const { return m_folder.File("printed"); }

    RowTexts Stock() { return Rows(u"inventory", {u"identityitemno", u"actualinventory"}); }
    std::string Balance(const juxString& customer = u"5001") {
        for (const std::string& row : Rows(u"customers", {u"identitycustomerno", u"customerbalance"})) {
            if (row.rfind(customer.ToUtf8() + "|", 0) == 0) {
                return row.substr(customer.ToUtf8().size() + 1);
            }
        }
        return "none";
    }

    // Shows the screen over a frame and plays the steps; the close box that ends a screen still open
    // after them is answered No to the save question, and that question is not kept among the boxes.
    bool Run(Shared_ReturnsInvoice& screen, const std::function<void()>& steps) {
        size_t shown = 0;
        const bool open = RepairInvoiceTest::Run(screen, [&] {
            steps();
            Step([this, &shown] {
                AnswerQuestions(kAnswerNo);
                shown = m_scope->boxes.size();
            });
        });
        m_scope->boxes.resize(std::min(shown, m_scope->boxes.size()));
        return open;
    }

    // ---- Steps, queued on the script ---------------------------------------------------------------

    // The answer to every question box from the time the step runs.
    void Answer(int answer) {
        Step([this, answer] { AnswerQuestions(answer); });
    }
    // A new return of the walk-in customer (null), or of the customer the pick answers (empty: the pick
    // cancelled), with the receipt question answered no, or yes and each invoice number typed in turn (an
    // empty one cancels the prompt).
    void StartReturn(const char16_t* customer, const std::vector<juxString>& receipts = {}) {
        const bool walkIn = customer == nullptr;
        const juxString who = walkIn ? juxString() : juxString(customer);
        Step([this, who, receipts] {
            picked = who;
            AnswerQuestions(receipts.empty() ? kAnswerNo : kAnswerYes);
        });
        ClickCaption(walkIn ? u"New Walkin Return" : u"New Customer Return");
        for (const juxString& receipt : receipts) {
            if (receipt.IsEmpty()) {
                ScriptGetValueAnswer(P(), {}, DialogExit::Cancel);
            } else {
                Step([this, receipt] {
                    promptTexts.push_back(OpenPromptText());
                    AnswerGetValueDialog(P(), {receipt}, DialogExit::Ok);
                });
            }
        }
    }
    // The SKU typed into the document's entry box and added with Enter.
    void TypeSku(Shared_ReturnsInvoice& screen, const juxString& sku) {
        ClickDocument(screen, &juxOrderComponent::Layout::entryBox);
        Step([this, sku] {
            P().TypeText(sku.View());
            P().Key(platform::vk::Return);
        });
    }
    // A click in the middle of a rectangle of the document's last paint.
    void ClickDocument(Shared_ReturnsInvoice& screen, juxRect juxOrderComponent::Layout::*rect) {
        Step([this, &screen, rect] {
            const juxRect area = screen.GetDocument().GetLayout().*rect;
            ASSERT_GT(area.width, 0);
            P().Advance(600);
            P().Click(screen.GetHandle(), area.x + area.width / 2, area.y + area.height / 2);
        });
    }
    // Return Item with that SKU and quantity confirmed in the item dialog.
    void ReturnItem(const juxString& sku, const juxString& quantity) {
        ClickCaption(u"Return Item");
        Step([this, sku, quantity] {
            auto* entry = FindOpenDialog<Shared_InvoiceItemEntry>(P());
            ASSERT_NE(entry, nullptr);
            entry->GetSelectedSkuField().SetText(sku);
            entry->GetQuantityField().SetValue(quantity);
            P().Advance(600);
            ClickControl(P(), *entry, entry->GetAddButton());
        });
    }

    // A click on the line's description, which selects it (the document selects its blank last line
    // after each line added).
    void SelectLine(Shared_ReturnsInvoice& screen, int index) {
        Step([this, &screen, index] {
            const juxOrderComponent::Line* line = screen.GetDocument().FindLine(index);
            ASSERT_NE(line, nullptr);
            const juxRect& column = screen.GetDocument().GetLayout().descriptionColumn;
            P().Advance(600);
            P().Click(screen.GetHandle(), column.x + column.width / 2, line->hitRect.y + line->hitRect.height / 2);
        });
        Step([&screen, index] { ASSERT_EQ(screen.GetDocument().GetSelectedLine(), index); });
    }
    // Edit Item on the selected line with the quantity (and a price and discount) typed and confirmed.
    void EditSelected(const juxString& quantity, const juxString& price = juxString(),
                      const juxString& discount = juxString()) {
        ClickCaption(u"Edit Item");
        Step([this, quantity, price, discount] {
            auto* edit = FindOpenDialog<Shared_InvoiceEditItem>(P());
            ASSERT_NE(edit, nullptr);
            edit->GetQuantityField().SetValue(quantity);
            if (!price.IsEmpty()) {
                edit->GetUnitPriceField().SetValue(price);
                edit->GetDiscountField().SetValue(discount);
            }
            P().Advance(600);
            ClickControl(P(), *edit, edit->GetOkButton());
        });
    }

    // Digits typed into the quantity cell of the line at index, entered with a click.
    void TypeQuantity(Shared_ReturnsInvoice& screen, int index, const std::u16string& digits) {
        Step([this, &screen, index, digits] {
            const juxOrderComponent::Line* line = screen.GetDocument().FindLine(index);
            ASSERT_NE(line, nullptr);
            const juxRect& column = screen.GetDocument().GetLayout().quantityColumn;
            P().Advance(600);
            P().Click(screen.GetHandle(), column.x + column.width / 2, line->hitRect.y + line->hitRect.height / 2);
            P().TypeText(digits);
        });
    }

    // The text of the open get-value dialog's field.
    juxString OpenPromptText() {
        auto* dialog = FindOpenDialog<juxGetValueDialog>(P());
        if (dialog == nullptr) {
            return u"<none>";
        }
        std::vector<juxComponent*> showing;
        dialog->GetContentPane()->GetShowingChildren(showing);
        for (juxComponent* component : showing) {
            if (auto* field = dynamic_cast<juxTextField*>(component)) {
                return field->GetText();
            }
        }
        return u"<no field>";
    }

    // What the customers screen answers next: a customer number, or empty for a cancelled pick.
    juxString picked;
    std::vector<juxScreenArguments> pickArguments;
    // The text each invoice number prompt showed when it opened.
    std::vector<juxString> promptTexts;
};

// The lines of the document that carry an item: "sku|quantity|unit price|tax %|discount %".
inline std::vector<std::string> ItemLines(const juxOrderComponent& document) {
    std::vector<std::string> lines;
    for (int index = 0; index < document.GetLineCount(); ++index) {
        const juxOrderComponent::Line* line = document.FindLine(index);
        if (line != nullptr && !line->sku.IsEmpty()) {
            lines.push_back(line->sku.ToUtf8() + "|" + line->quantity.ToUtf8() + "|" + line->unitPrice.ToUtf8() +
                            "|" + juxString::FromDouble(line->taxPercent, 3).ToUtf8() + "|" +
                            juxString::FromDouble(line->discountPercent, 2).ToUtf8());
        }
    }
    return lines;
}

// The screen's state as its buttons and document show it: the enabled ones of Void Return (VR), Print
// Receipt (PR), Return Item (RI), Delete Item (DI), Edit Item (EI) and Save (SV), then "editable" when the
// document takes input.
inline std::vector<std::string> ScreenState(Shared_ReturnsInvoice& screen) {
    const std::pair<const char*, const char16_t*> buttons[] = {
        {"VR", u"Void Return"}, {"PR", u"Print Receipt"}, {"RI", u"Return Item"},
        {"DI", u"Delete Item"}, {"EI", u"Edit Item"},     {"SV", u"Save"},
    };
    std::vector<std::string> state;
    for (const auto& [name, caption] : buttons) {
        juxComponent* button = FindByCaption(screen, caption);
        if (button != nullptr && button->IsEnabled() != 0) {
            state.push_back(name);
        }
    }
    for (const char16_t* always : {u"New Customer Return", u"New Walkin Return", u"View Return", u"Close"}) {
        juxComponent* button = FindByCaption(screen, always);
        if (button == nullptr || button->IsEnabled() == 0) {
            state.push_back("off: " + juxString(always).ToUtf8());
        }
    }
    if (screen.GetDocument().IsEditable() != 0) {
        state.push_back("editable");
    }
    return state;
}

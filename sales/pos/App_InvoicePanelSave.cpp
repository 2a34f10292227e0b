// Storing the sale on screen and bringing a stored one back: saving as a sale or a quote, the question
// about unsaved changes, loading and opening a stored invoice, the invoice search, voiding and clearing.
// The stored rows, stock and balances are the invoice manager's; the screen copies the document into it
// and, after a save, shows again what the database holds.
#include "sales/pos/App_InvoicePanel.h"

#include "core/EMPLOYEEINFO.h"
#include "core/SHIPPINGCOMPANYINFO.h"
#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "core/juxLog.h"
#include "core/juxMessageBox.h"
#include "core/juxRegisteredServices.h"
#include "db/juxShippingLookups.h"
#include "sales/invoices/FormatRatePercent.h"
#include "ui/grids/search/Shared_ChoiceList.h"
#include "ui/window/juxWindow.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr const char16_t* kDatabaseError = u"Database Error";
constexpr const char16_t* kPaymentDialog = u"Shared_PaymentDialog";
// More than this many cents unpaid after a save opens the payment dialog.
constexpr int64_t kUnpaidCentsAllowed = 5;

// A stored amount in whole cents, half away from zero, so that a comparison of two stored amounts does
// not depend on how their difference falls in binary.
int64_t Cents(const juxString& amount) {
    return std::llround(amount.ToDouble() * 100.0);
}

} // namespace

std::vector<int> App_InvoicePanel::ItemLineIndexes() const {
    // The document keeps a blank line at its end for typing; only lines with a SKU are stored.
    std::vector<int> lines;
    for (int index = 0; index < m_document.GetLineCount(); ++index) {
        const qvInvoice::Line* line = m_document.FindLine(index);
        if (line != nullptr && !line->sku.IsEmpty()) {
            lines.push_back(index);
        }
    }
    return lines;
}

int App_InvoicePanel::SaveInvoice(int asQuote) {
    UpdateTotals();
    if (m_invoiceNumber.ToInt64() == 0 && ItemLineIndexes().empty()) {
        ShowError(juxString(u"Invoice does not contain any items."),
                  juxString(u"Blank invoice cannot be saved."));
        return 0;
    }
    if (CopyDocumentToManager(asQuote) == 0) {
        return 0;
    }
    if (m_invoiceManager.SaveInvoice() == 0) {
        // The cashier may have taken the money: a sale that was not stored must not look stored.
        if (m_invoiceManager.NumberDrawFailed()) {
            ShowError(juxString(u"Unable to get a new invoice number."), juxString(kDatabaseError));
        } else {
            ShowError(juxString(u"The invoice was not saved:\n") + m_invoiceManager.GetLastErrorText(),
                      juxString(kDatabaseError));
        }
        return 0;
    }
    const juxString number = m_invoiceManager.GetInvoiceNumber();
    // The invoice is stored whatever this answers; a paid total left behind is for the log to tell.
    if (!juxUpdateInvoicePaymentTotal(number)) {
        juxLogLine(u"SaveInvoice: the paid total of invoice " + number + u" was not brought up to date");
    }
    m_invoiceManager.LoadInvoice(number);
    INVOICEHEADERINFO stored;
    m_invoiceManager.GetHeader(stored);
    m_invoiceNumber = m_invoiceManager.GetInvoiceNumber();
    if (asQuote == 0 && Cents(stored.invoiceTotal) - Cents(stored.paymentTotal) > kUnpaidCentsAllowed) {
        juxScreenArguments arguments;
        arguments.number = m_customerNumber;
        arguments.secondNumber = m_invoiceNumber;
        arguments.amount = stored.invoiceTotal;
        juxOpenScreen(juxString(kPaymentDialog), GetWindow(), arguments);
    }
    m_document.ClearModified();
    m_closeButton.SetText(juxString(kClearScreen));
    SetSaleControls(1, 1, 1, 1, 1, 1, 1, 1, 1);
    OpenInvoice(m_invoiceNumber);
    if (m_openDrawerOnSave != 0) {
        juxTriggerCashDrawer(juxString(), juxString());
    }
    return 1;
}

int App_InvoicePanel::CopyDocumentToManager(int asQuote) {
    juxString today;
    GetTodayDate(today);
    juxString shipCompanyNumber, shipCompanyName, shipCodeNumber, shipCode;
    m_document.GetShipVia(shipCompanyNumber, shipCompanyName, shipCodeNumber, shipCode);
    juxString contactName, contactEmail, trackingNumber;
    m_document.GetContactInfo(contactName, contactEmail, trackingNumber);
    m_invoiceManager.ClearLines();
    const juxString empty;
    m_invoiceManager.SetHeader(today, g_theApp().GetCurrentUserNumber(), m_customerNumber, empty,
                               shipCodeNumber, shipCompanyNumber, empty, 0, empty, empty, empty, empty, empty,
                               empty, empty, empty, m_taxExemptBox.IsChecked(), asQuote, contactName,
                               contactEmail, trackingNumber);
    const juxString zero(u"0");
    for (int index = 0; index < m_document.GetLineCount(); ++index) {
        juxString itemNumber, sku, partNumber, description, quantity, unitPrice, wholesalePrice, lastCost;
        juxString taxCode, itemOptions, lineDate, employeeNumber, status;
        double taxRate = 0, taxAmount = 0, discountPercent = 0, discountAmount = 0, optionsPrice = 0;
        int serviceFlag = 0;
        if (m_document.GetLine(index, itemNumber, sku, partNumber, description, quantity, unitPrice,
                               wholesalePrice, lastCost, taxCode, taxRate, taxAmount, discountPercent,
                               discountAmount, itemOptions, optionsPrice, serviceFlag, lineDate,
                               employeeNumber, status) == 0 ||
            sku.IsEmpty()) {
            continue;
        }
        lineDate = lineDate.Trim();
        if (lineDate.GetLength() != 8 || !IsValidDateText(lineDate)) {
            lineDate = today;
        }
        if (lastCost.ToDouble() > unitPrice.ToDouble() &&
            AskQuestion(juxString(u"The price of ") + description + juxString(u" at row index ") +
                            juxString::FromInt(index + 1) +
                            juxString(u" is set to a price below the product cost, save anyway?"),
                        juxString(u"Price warning"), kQuestionYesNo) != kAnswerYes) {
            return 0;
        }
        const bool quote = asQuote != 0;
        // The percents as the document keeps them, so the stored lines charge what the screen showed.
        m_invoiceManager.AddLine(itemNumber, sku, partNumber, serviceFlag, empty, description,
                                 quote ? zero : quantity, quote ? zero : unitPrice, wholesalePrice, lastCost,
                                 quote ? quantity : zero, quote ? unitPrice : zero, FormatRatePercent(taxRate),
                                 FormatRatePercent(discountPercent), juxString::FromDouble(discountAmount, 2),
                                 empty, taxCode, m_customerNumber, employeeNumber, lineDate, itemOptions,
                                 juxString::FromDouble(optionsPrice, 2), status);
    }
    return 1;
}

int App_InvoicePanel::ConfirmSaveChanges() {
    if (m_document.IsModified() == 0) {
        return 1;
    }
    if (AskQuestion(juxString(u"Save the changes to the invoice?"), juxString(u"Warning"), kQuestionYesNo) !=
        kAnswerYes) {
        return 1;
    }
    return SaveInvoice(0) != 0 ? 1 : 0;
}

int App_InvoicePanel::LoadInvoice(juxString invoiceNumber, int& isQuote) {
    if (ConfirmSaveChanges() == 0) {
        return 0;
    }
    m_invoiceNumber = juxString();
    m_document.SetPaintEnabled(0);
    ClearScreen();
    if (m_invoiceManager.LoadInvoice(invoiceNumber) == 0) {
        m_document.SetPaintEnabled(1);
        // Nothing is on screen: no control may act on the invoice that was there.
        ShowClearedState();
        ShowError(juxString(u"Error retrieving selected invoice"), juxString(kDatabaseError));
        return 0;
    }
    INVOICEHEADERINFO header;
    m_invoiceManager.GetHeader(header);
    m_taxExemptBox.SetChecked(header.isTaxExempt != 0 ? 1 : 0);
    isQuote = header.isQuote;
    // A customer made inactive since keeps the invoice: the number stays even when its row is not read.
    SetCustomerBlock(header.identitycustomerno);

    juxString repName(u"ADMIN");
    EMPLOYEEINFO employee;
    if (juxLoadEmployeeInfo(header.identityemployeeno, employee)) {
        repName = employee.username;
    }
    m_document.SetInvoiceHeader(invoiceNumber, header.sdate, m_invoiceNote, header.identityemployeeno,
                                repName, header.isQuote);

    SHIPPINGCOMPANYINFO company;
    LoadShipCompanyRecord(header.identityshipcompanyno, company);
    juxString shipCode, shipCodeDescription;
    LoadShipCodeRecord(header.identityshipcompanyno, header.identityshipcodeno, shipCode, shipCodeDescription);
    m_document.SetShipVia(header.identityshipcompanyno, company.name, header.identityshipcodeno, shipCode);
    m_document.SetContactInfo(header.contactname, header.contactemail, header.trackingno);
    m_invoiceNumber = invoiceNumber;

    std::vector<INVOICELINEINFO> lines;
    m_invoiceManager.GetLines(lines);
    for (const INVOICELINEINFO& line : lines) {
        const juxString partNumber =
            line.partnumber.EqualsNoCase(line.itemdescription) ? juxString() : line.partnumber;
        m_document.AddLine(line.identityitemno, line.scancode, partNumber, line.itemdescription, line.quantity,
                           line.unitprice, line.wholesaleprice, line.lastcost, line.identitysalestaxno,
                           line.taxrate.ToDouble(), line.discountpercent.ToDouble(), line.itemoptions,
                           line.optionsprice.ToDouble(), line.isService, line.sdate, line.identityemployeeno,
                           line.itemStatus, 1);
    }
    m_document.ClearModified();
    UpdateTotals();
    m_document.SetEditable(1);
    m_document.SetPaintEnabled(1);
    return 1;
}

int App_InvoicePanel::OpenInvoice(const juxString& invoiceNumber) {
    int isQuote = 0;
    if (LoadInvoice(invoiceNumber, isQuote) == 0) {
        return 0;
    }
    m_document.ClearModified();
    m_document.SetEditable(1);
    int saveAsQuote = 0;
    int postedPayments = 1;
    if (m_quotesAllowed != 0 && isQuote != 0) {
        saveAsQuote = 1;
        postedPayments = 0;
    }
    SetSaleControls(1, 1, saveAsQuote, 1, 1, 1, 1, 1, postedPayments);
    m_closeButton.SetText(juxString(kClearScreen));
    return 1;
}

int App_InvoicePanel::ViewSale() {
    Shared_ChoiceList choices;
    juxString chosen;
    if (choices.ChooseInvoice(GetWindow(), chosen) == 0 || ConfirmSaveChanges() == 0) {
        return 0;
    }
    return OpenInvoice(chosen);
}

int App_InvoicePanel::VoidInvoice() {
    if (m_invoiceNumber.ToInt64() == 0) {
        return 0;
    }
    if (AskQuestion(juxString(u"Are you sure you want to VOID this invoice?"), juxString(u"Void Confirmation"),
                    kQuestionYesNo) != kAnswerYes) {
        return 0;
    }
    if (m_invoiceManager.VoidInvoice() == 0) {
        // Nothing was voided: the invoice, its stock and its balance stay as they were.
        ShowError(juxString(u"The invoice could not be voided."), juxString(kDatabaseError));
        return 0;
    }
    ClearScreen();
    ShowClearedState();
    return 1;
}

void App_InvoicePanel::ClearSale() {
    if (m_document.IsModified() != 0 &&
        AskQuestion(juxString(u"Save the changes to the invoice?"), juxString(u"Warning"), kQuestionYesNo) ==
            kAnswerYes &&
        SaveInvoice(0) == 0) {
        return;
    }
    ClearScreen();
    ShowClearedState();
}

void App_InvoicePanel::ShowClearedState() {
    m_invoiceNumber = juxString();
    SetSaleControls(0, 0, 0, 0, 0, 0, 0, 0, 0);
    if (m_hostedInDialog != 0) {
        m_closeButton.SetText(juxString(kClose));
    }
}

// The sale screen's Print and Email Invoice buttons: the sale printed as the short receipt (the station
// printer is a receipt printer) or as the full invoice page, and the invoice mailed to the customer as an
// HTML page attached to a message, by SMTP or through the user's mail program.
//
// The mailed page is written for each send into a new folder of its own in the process's private
// temporary folder, never into a shared one: no other user reads a customer's invoice there, and a failed
// write can never mail the previous customer's page. It is removed after an SMTP send; handed to the mail
// program, which reads it while the user composes, it stays until the program ends.
#include "sales/pos/App_InvoicePanel.h"

#include "core/CUSTOMERINFO.h"
#include "core/PrinterRecord.h"
#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "core/juxFile.h"
#include "core/juxRegisteredServices.h"
#include "db/juxCompanyProfile.h"
#include "output/mail/EmailSetupRecord.h"
#include "output/mail/juxEmail.h"
#include "output/mail/juxEmailSetupFile.h"
#include "output/reports/juxHTMLTablePrinterDialog.h"
#include "sales/invoices/ComputeInvoiceLine.h"
#include "sales/payments/PaymentRecords.h"
#include "ui/grids/dialogs/juxGetValue.h"

#include <filesystem>
#include <system_error>

namespace {

constexpr const char16_t* kReceiptFace = u"Courier new";
constexpr int kReceiptSize = 10;
// Alignment codes of the table printer.
constexpr int kLeft = 0;
constexpr int kRight = 2;
constexpr int kCentre = 4;

constexpr const char16_t* kDefaultMessage =
    u"Please see the attached invoice.\n\nThank you for your business!";

std::vector<juxString> StoredPaymentTypes(const juxString& invoiceNumber) {
    double total = 0;
    std::vector<PaymentMethod> payments;
    LoadPayments(juxString(u"0"), invoiceNumber, total, payments);
    std::vector<juxString> types;
    for (const PaymentMethod& payment : payments) {
        types.push_back(payment.paymenttype);
    }
    return types;
}

// The folder of one mailed page: made exclusively (owner only) in the private temporary folder, removed
// with its page at the end unless kept for the mail program.
class MailedPageFolder {
  public:
    MailedPageFolder() {
        const std::filesystem::path base(juxFile::GetTempFolder().ToUtf8());
        std::error_code error;
        for (int attempt = 1; attempt <= 1000 && m_folder.empty(); ++attempt) {
            std::filesystem::path candidate = base / ("invoice-" + std::to_string(NextNumber()));
            if (std::filesystem::create_directory(candidate, error)) {
                std::filesystem::permissions(candidate, std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::replace, error);
                m_folder = candidate;
            }
        }
    }
    ~MailedPageFolder() {
        if (!m_keep && !m_folder.empty()) {
            std::error_code error;
            std::filesystem::remove_all(m_folder, error);
        }
    }
    MailedPageFolder(const MailedPageFolder&) = delete;
    MailedPageFolder& operator=(const MailedPageFolder&) = delete;

    bool IsMade() const { return !m_folder.empty(); }
    // The page's path, its file made empty and owner-only before anything is written into it.
    juxString PreparePage() const {
        const std::filesystem::path page = m_folder / "invoice.html";
        juxFile file;
        if (!file.Create(juxString(Utf8ToWide(page.string())), true)) {
            return juxString();
        }
        file.Close();
        std::error_code error;
        std::filesystem::permissions(page,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::replace, error);
        return error ? juxString() : Utf8ToWide(page.string());
    }
    void Keep() { m_keep = true; }

  private:
    static int NextNumber() {
        static int number = 0;
        return ++number;
    }

    std::filesystem::path m_folder;
    bool m_keep = false;
};

} // namespace

int App_InvoicePanel::PrintSale() {
    if (m_document.IsModified() != 0 && ConfirmSaveChanges() == 0) {
        return 0;
    }
    PrintInvoice(0, 0);
    return 1;
}

void App_InvoicePanel::PrintInvoice(int, int) {
    if (m_document.GetLineCount() == 0) {
        return;
    }
    PrinterRecord station;
    if (juxApplication::GetStationPrinter(station) && station.receiptPrinter != 0) {
        PrintReceipt();
        return;
    }
    m_document.SetPaymentTypesReader(StoredPaymentTypes);
    m_document.Print();
}

void App_InvoicePanel::PrintReceipt() {
    if (m_document.GetLineCount() == 0) {
        return;
    }
    juxString today;
    GetTodayDate(today);
    const juxString date = FormatStoredDate(today);
    UpdateTotals();
    CompanyProfileRecord profile{};
    GetCompanyProfile(g_theApp().GetDatabase(), &profile);
    juxString customerNumber;
    juxString accountNumber;
    juxString name;
    juxString lines[3];
    m_document.GetCustomer(customerNumber, accountNumber, name, lines[0], lines[1], lines[2]);

    juxHTMLTablePrinterDialog preview;
    juxHTMLTablePrinter& printer = preview.GetPrinter();
    if (!printer.OpenSpoolFile(juxString(u"RECEIPT"))) {
        return;
    }
    printer.AddHeaderColumn(100);
    const juxString face(kReceiptFace);
    const auto heading = [&](const juxString& text, int alignment) {
        printer.AddHeaderCell(text, 0, 1, alignment, face, kReceiptSize, 1, 0);
        printer.EndHeaderRow();
    };
    heading(GetProfileText(profile.companyName), kCentre);
    heading(GetProfileText(profile.address), kCentre);
    heading(GetProfileText(profile.address2), kCentre);
    heading(GetProfileText(profile.telephone), kCentre);
    heading(GetProfileText(profile.email), kCentre);
    heading(GetProfileText(profile.webSite), kCentre);
    heading(juxString(), kLeft);
    heading(name, kCentre);
    for (const juxString& line : lines) {
        heading(line, kCentre);
    }
    heading(juxString(), kLeft);
    heading(juxString(u"INVOICE No: ") + m_invoiceNumber, kLeft);
    heading(juxString(u"STAFF ID:   ") + g_theApp().GetCurrentUserNumber() + u"-" +
                g_theApp().GetCurrentUserName(),
            kLeft);
    heading(juxString(u"DATE:       ") + date, kLeft);

    printer.AddBodyColumn(juxString(u"LEFT"), 70);
    printer.AddBodyColumn(juxString(u"RIGHT"), 30);
    printer.AddCell(juxString(u"**** ITEMS ****"), 0, 2, kCentre, face, kReceiptSize, 1, 0);
    printer.EndRow();
    printer.EndRow();

    for (int index = 0; index < m_document.GetLineCount(); ++index) {
        const qvInvoice::Line* line = m_document.FindLine(index);
        if (line == nullptr || (line->description.IsEmpty() && line->sku.IsEmpty())) {
            continue;
        }
        // The line's total by the rule the screen shows it with: options are priced per unit.
        const qvInvoice::ItemValues values = qvInvoice::ItemValues::Of(*line);
        double discount = 0;
        double tax = 0;
        double lineTotal = 0;
        ComputeInvoiceLine(line->quantity.ToDouble(), line->unitPrice.ToDouble(), values.optionsPrice,
                           values.taxRatePercent, values.discountPercent, discount, tax, lineTotal);
        printer.AddCell(line->description + u" (L" + line->sku + u")", 0, 1, kLeft, face, kReceiptSize, 0, 0);
        printer.AddCell(juxString::FromDouble(lineTotal, 2), 1, 1, kRight, face, kReceiptSize, 0, 0);
        printer.EndRow();
    }
    printer.EndRow();

    const struct {
        const char16_t* label;
        double value;
    } totals[] = {
        {u"Subtotal: ", m_subtotal}, {u"Discount: ", m_discount}, {u"Tax: ", m_tax}, {u"Total: ", m_total}};
    for (const auto& total : totals) {
        printer.AddCell(juxString(total.label), 0, 1, kRight, face, kReceiptSize, 1, 0);
        printer.AddCell(juxString::FromDouble(total.value, 2).PadLeft(10, u' '), 1, 1, kRight, face,
                        kReceiptSize, 1, 0);
        printer.EndRow();
    }
    printer.EndRow();
    printer.EndRow();
    printer.AddCell(juxString(u"Thank you for your visit!"), 0, 2, kCentre, face, kReceiptSize, 1, 0);
    printer.EndRow();
    preview.Show(this);
}

int App_InvoicePanel::EmailInvoice() {
    if (m_document.IsModified() != 0 && ConfirmSaveChanges() == 0) {
        return 0;
    }
    if (m_invoiceNumber.ToInt() <= 0 || m_customerNumber.ToInt() <= 0) {
        ShowError(juxString(u"Customer# and/or Invoice# not set"), juxString());
        return 1;
    }
    CUSTOMERINFO customer;
    if (!juxLoadCustomerInfo(m_customerNumber, customer)) {
        ShowError(juxString(u"Unable to retrieve the customer information"), juxString(u"Database error"));
        return 0;
    }
    if (customer.email.IsEmpty()) {
        ShowError(juxString(u"There is no email address stored for this customer"),
                  juxString(u"Missing Email Address"));
        return 0;
    }

    MailedPageFolder folder;
    const juxString page = folder.IsMade() ? folder.PreparePage() : juxString();
    if (page.IsEmpty() || m_document.BuildHtmlInvoice(page) == 0) {
        ShowError(juxString(u"The invoice page could not be written. Nothing was sent."),
                  juxString(u"Error sending email"));
        return 1;
    }
    EmailSetupRecord setup;
    if (LoadEmailSetup(setup) == 0) {
        ShowError(juxString(u"Error retrieving email profile"), juxString());
        return 1;
    }
    juxString message(kDefaultMessage);
    if (juxGetNote(this, juxString(u"Email Message:"), message, juxString()) != 1) {
        return 1;
    }
    const int useMailProgram = setup.UsesMailClient() ? 1 : 0;
    juxEmail mail;
    mail.Configure(useMailProgram, setup.UsesSsl() ? 1 : 0, setup.GetText(EmailSetupRecord::kSenderAddress),
                   setup.GetText(EmailSetupRecord::kSmtpHost), setup.GetText(EmailSetupRecord::kSmtpPort),
                   setup.GetText(EmailSetupRecord::kUserName), setup.GetText(EmailSetupRecord::kPassword),
                   setup.GetText(EmailSetupRecord::kMailClientProfile));
    mail.AddAttachment(page);
    if (useMailProgram != 0) {
        // The mail program reads the page while the user writes; the private folder goes at exit.
        folder.Keep();
    }
    if (!mail.Send(customer.email, juxString(u"Invoice"), message)) {
        if (useMailProgram == 0) {
            ShowError(mail.GetLastError(), juxString(u"Error sending email"));
        }
        return 1;
    }
    ShowInformation(juxString(u"Email sent to ") + customer.email, juxString());
    return 1;
}

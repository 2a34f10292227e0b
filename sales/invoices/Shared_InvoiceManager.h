// The stored invoice behind the sale screen: its number, whether it was ever stored, one header record
// and its line records, and the save that writes them to invoice_header and invoice_detail. A save is
// where a sale takes effect: the invoice draws its number from the counter "IDENTITYINVOICENO", its
// items' stock is taken and a known customer's balance moves by the change of the invoice total.
//
// The manager shows nothing to the user and holds no database resource between calls: every operation
// creates its recordsets on the application's database, uses them and closes them. A failed operation
// keeps its reason in GetLastErrorText for the screen to show. The stored amounts follow the one line
// rule (ComputeInvoiceLine), options price included, so what is stored is what the customer was shown.
#pragma once

#include "core/INVENTORYINFO.h"
#include "core/juxString.h"
#include "db/juxDatabase.h"
#include "sales/invoices/INVOICEHEADERINFO.h"
#include "sales/invoices/INVOICELINEINFO.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class Shared_InvoiceManager {
  public:
    // New (the flag set) when the whole-number value of invoiceNumber is below 1; the sale screen passes
    // an empty number.
    explicit Shared_InvoiceManager(const juxString& invoiceNumber = juxString());
    virtual ~Shared_InvoiceManager();
    Shared_InvoiceManager(const Shared_InvoiceManager&) = delete;
    Shared_InvoiceManager& operator=(const Shared_InvoiceManager&) = delete;

    // Empty number, new, a fresh header and no lines; 1.
    int Reset();
    // Reset; 1.
    int NewInvoice();
    // Removes every line; number, flag and header stay.
    void ClearLines();

    // The screen's header values. Number, creation stamp, invoice total and payment total stay.
    void SetHeader(const juxString& sdate, const juxString& identityemployeeno,
                   const juxString& identitycustomerno, const juxString& identityfobcodeno,
                   const juxString& identityshipcodeno, const juxString& identityshipcompanyno,
                   const juxString& requestedshipdate, int shiponrequesteddate,
                   const juxString& billtoaddressid, const juxString& shiptoname,
                   const juxString& shiptoaddress, const juxString& shiptocity, const juxString& shiptostate,
                   const juxString& shiptozipcode, const juxString& isinternationalshiptoaddress,
                   const juxString& shiptotelephone, int isTaxExempt, int isQuote, juxString contactname,
                   juxString contactemail, juxString trackingno);

    // Appends a fresh line with these values. An employee number whose whole-number value is 0 becomes
    // the current user's; taxamount and lineTotal stay empty.
    void AddLine(const juxString& identityitemno, const juxString& scancode, const juxString& partnumber,
                 const int& isService, const juxString& weight, const juxString& itemdescription,
                 const juxString& quantity, const juxString& unitprice, const juxString& wholesaleprice,
                 const juxString& lastcost, const juxString& quoteQuantity, const juxString& quoteUnitPrice,
                 const juxString& taxrate, const juxString& discountpercent, const juxString& discountamount,
                 const juxString& duedate, const juxString& identitysalestaxno,
                 const juxString& identitycustomerno, const juxString& employeeNumber, const juxString& sdate,
                 const juxString& itemoptions, const juxString& optionsprice, const juxString& itemStatus);

    // Copies of the header and (after emptying out) of every line in order; 1.
    int GetHeader(INVOICEHEADERINFO& out) const;
    int GetLines(std::vector<INVOICELINEINFO>& out) const;

    // Writes the held invoice as one unit of work: header, lines, stock and the customer's balance are
    // stored together or not at all; 1 on success. A new invoice draws its number before the unit, a
    // fresh one at every call. On 0 the last error text says why, the log names the invoice, stock and
    // balances are as they were, a new invoice leaves no row behind and what the manager holds stays,
    // so that the screen may save again.
    int SaveInvoice();

    // Resets, then reads the stored invoice of that number: its active header row and its active lines
    // that are neither voided nor returned, in stored order. A quote's lines come back with its quote
    // quantity and unit price; each line's lineTotal follows ComputeInvoiceLine and no stored total is
    // rewritten. 1 when the header was found; 0 leaves the manager reset and new (an inactive header,
    // a voided invoice included, does not load).
    int LoadInvoice(const juxString& invoiceNumber);

    // Voids the held stored invoice through VoidInvoiceRows and resets on success; 1 when voided. A new
    // invoice or a number below 1 answers 0 and changes nothing; so does a void whose lines could not be
    // written, the held invoice then kept.
    int VoidInvoice();

    // "SaveInvoice: " + the reason of the last failure, with the database's own text; empty after a
    // success.
    const juxString& GetLastErrorText() const { return m_lastErrorText; }
    // True when the last save failed because the counter gave no new invoice number.
    bool NumberDrawFailed() const { return m_numberDrawFailed; }

    const juxString& GetInvoiceNumber() const { return m_invoiceNumber; }
    bool IsNewInvoice() const { return m_newInvoice != 0; }

  private:
    // One product's whole quantity for stock.
    using StockMove = std::pair<juxString, int32_t>;
    struct WrittenInvoice;

    // The steps of SaveInvoice, in Shared_InvoiceManagerSave.cpp.
    WrittenInvoice WriteInvoice(juxDatabase& database, bool isNew, const juxString& number,
                                const std::vector<INVENTORYINFO>& products);
    void UndoFailedWrite(juxDatabase& database, const WrittenInvoice& written, bool isNew);
    // False, with written.reason set, when a move failed.
    bool MoveStockAndBalance(WrittenInvoice& written) const;

    juxString m_invoiceNumber;
    int32_t m_newInvoice = 1;
    INVOICEHEADERINFO m_header;
    std::vector<INVOICELINEINFO> m_lines;
    juxString m_lastErrorText;
    bool m_numberDrawFailed = false;
    // The stored quantities a save of this stored invoice gives back, as read before its first write. A
    // failed save keeps them (its rows may already hold some new lines), so the next attempt gives back
    // this list instead of reading the rows again; Reset and a successful save drop it.
    std::optional<std::vector<StockMove>> m_stockToGiveBack;
};

// Voids the stored invoice of that number as one unit of work: its active lines (voided and returned
// ones too) are marked inactive with itemStatus "V", their stock comes back, the header is marked
// inactive with today's date and the current user's employee number, and an invoice that is not a quote
// and not of the walk-in customer takes its stored invoiceTotal off the customer's balance. The header
// keeps invoiceTotal and paymentTotal. 1 when all of it was stored (also for an invoice without lines
// or without an active header); 0 stores none of it, and the log names the invoice.
int VoidInvoiceRows(const juxString& invoiceNumber);

// The stored side of a return: its number from the sale invoices' counter, its header row in
// returns_header and one row per line in returns, the stock it gives back and the customer balance it
// lowers. The returns screen keeps one StoredReturn for the return on screen and hands it the lines of
// its document before each save.
//
// What moves and when: a save is one unit of work (juxDatabase::RunUnitOfWork) of the rows, the header,
// the stock and the balance, all stored or none, moving by the difference to what the last successful
// save (or the load) stored, so a failed save moves nothing and a retry moves everything once; a void is
// one unit the same way. A number drawn for a new return (in the counter's own transaction, before the
// unit) is kept for the next attempt, which so reuses the header and rows a back-end that cannot take
// back a failed unit may have left under it. The balance of a customer other than the
// walk-in customer goes down by the return's total (the rule the balance rebuild counts the rows by);
// a void raises it back and takes the stock out again. A refund is the caller's business.
//
// A return made against an original sale stores that sale's number in salesinvoiceno of each row (0
// without one), and its save takes back of each product at most what the sale still lets go
// (ReturnLimit), counted inside the save's unit.
#pragma once

#include "core/juxString.h"

#include <utility>
#include <vector>

// One returned line as it is stored.
struct RETURNLINE {
    juxString identityitemno;
    juxString scancode;
    juxString partnumber;
    juxString itemdescription;
    juxString quantity; // kept as typed; a whole number in practice
    juxString unitprice;
    juxString optionsprice;
    juxString taxrate;
    juxString discountpercent;
    juxString sdate; // "YYYYMMDD"
    juxString identityemployeeno;
};

// The total of a return's lines by the invoice line rule, not cut to cents.
double ReturnLinesTotal(const std::vector<RETURNLINE>& lines);

// A new number from "IDENTITYINVOICENO" into number; false (number untouched) when none was taken.
bool NextReturnNumber(juxString& number);

class StoredReturn {
  public:
    enum class SaveResult { Saved, NotSaved };

    // A new return of customer, without lines, number or original sale (a number drawn before is
    // dropped).
    void Start(const juxString& customer);
    // The original sale the return is made against, whose number the rows store; empty or 0 for none.
    void SetOriginalInvoice(const juxString& invoiceNumber);

    // Writes the return with these lines. A new return without lines shows "Invoice does not contain
    // any items." ("Blank invoice cannot be saved."), customer 0 "Unable to determine the selected
    // customer." ("Cannot save returns."); a failed counter shows nothing; lines that take back more
    // of a product than the original sale still lets go store nothing and show ReturnExcessText
    // (kReturnExcessTitle); a unit that was not stored otherwise is logged and shown ("The return N was
    // not stored:" and the reason, "Database Error"). Every box comes once the unit ended. Saved sets
    // the number; FirstSave() then tells whether this save stored the return for the first time.
    SaveResult Save(const std::vector<RETURNLINE>& lines);

    // The active return of that number with its active rows and the original sale its first row
    // names; false (this object emptied, the customer kept) when it has no active header.
    bool Load(const juxString& number);

    // Sets the header and every row of the saved return inactive, takes its quantities out of stock and
    // raises the balance back, as one unit of work. False, with nothing changed, for no saved return, a
    // unit that was not stored (logged and shown as a save's) or the walk-in customer ("Walk-in customer
    // returns cannot be voided", empty title).
    bool Void();

    const juxString& Number() const { return m_number; }
    // The number the return's rows carry: its own once stored, else the one a failed save drew; empty.
    const juxString& RowsNumber() const { return m_number.IsEmpty() ? m_drawnNumber : m_number; }
    // Empty without an original sale.
    const juxString& OriginalInvoice() const { return m_originalInvoice; }
    const juxString& Customer() const { return m_customer; }
    const juxString& Date() const { return m_date; }
    const std::vector<RETURNLINE>& Lines() const { return m_lines; }
    double Total() const { return m_total; }
    bool FirstSave() const { return m_firstSave; }
    bool IsWalkIn() const;

  private:
    using StockMove = std::pair<juxString, int>;

    bool WriteRows(const juxString& number, const std::vector<RETURNLINE>& lines);
    // False, with reason set, when the balance of a customer on file did not move.
    bool MoveBalance(double amount, juxString& reason) const;

    juxString m_customer;
    juxString m_number;      // the stored return's number; empty while it is new
    juxString m_drawnNumber; // drawn for a new return by a failed attempt, reused by the next
    juxString m_date;
    juxString m_originalInvoice; // as a whole number's text; empty for none
    std::vector<RETURNLINE> m_lines; // as last stored or loaded
    double m_total = 0;              // of m_lines
    bool m_firstSave = false;
};

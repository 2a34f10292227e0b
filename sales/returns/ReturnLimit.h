// How much of each product an original sale still lets a return take back: the quantity of the sale's
// lines that count (active, neither voided nor returned, as the return price reads them) less what the
// sale's earlier active returns of it took back. A return counts against a sale through the number
// stored in salesinvoiceno of its rows; a return saved without one (empty or 0) counts against none.
// A product that is not on the sale has no limit here.
//
// It only reads: the returns screen asks it before a line is added or changed, and the save asks it
// again inside its unit of work. What to tell the user is the caller's, after the unit.
#pragma once

#include "core/juxString.h"
#include "sales/returns/StoredReturn.h"

#include <optional>
#include <vector>

class juxDatabase;

// The title of the box that refuses a quantity.
inline constexpr const char16_t* kReturnExcessTitle = u"Return exceeds the sale";

// The first product of a return that takes back more than its sale still lets go.
struct ReturnExcess {
    juxString invoiceNumber;
    juxString itemNumber;
    juxString description;
    // What the sale still lets this return take back of it; 0 or more.
    double returnable = 0;
};

// "Only 2 of Bottled Water can still be returned against invoice# 1."; with nothing left, "Nothing more of
// Bottled Water can be returned against invoice# 1.". A product without a description is named
// "item <number>".
juxString ReturnExcessText(const ReturnExcess& excess);

class ReturnLimit {
  public:
    // Reads the counted lines of sale invoiceNumber and the active returns rows that name it, except
    // those of return excludedReturn (the one being saved, whose rows its save replaces; empty for
    // none). False when either table could not be read; the limit then knows no product.
    bool Load(juxDatabase& database, const juxString& invoiceNumber, const juxString& excludedReturn);

    // The first product of lines (in their order) whose quantities together exceed what the sale still
    // lets go back; none when every product fits.
    std::optional<ReturnExcess> FindExcess(const std::vector<RETURNLINE>& lines) const;

  private:
    struct SoldItem {
        juxString itemNumber;
        juxString description; // of the item's first line on the sale
        double sold = 0;
        double returned = 0;
    };
    // The item's place in m_items (without regard to case); -1.
    int IndexOf(const juxString& itemNumber) const;

    juxString m_invoiceNumber;
    std::vector<SoldItem> m_items; // in the order the items first appear on the sale
};

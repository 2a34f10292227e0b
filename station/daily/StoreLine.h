// The lines of the store entry grid, as the store sales and the store purchases entries share them: one
// department line per active department, its active products under it; the checks of the typed values
// that run before anything is written; and the lookup that tells whether a stored row has a line on the
// screen. Writing the rows is each entry's own business (see KeptRowsRewrite.h for the rewrite in place).
#pragma once

#include "core/juxString.h"

#include <cstdint>
#include <vector>

class juxComponent;
class juxDatabase;
class juxGroupItemControl;
class juxLabel;

// The message label's text when LoadStoreLines read no row at all.
inline constexpr const char16_t* kStoreLinesMissingSetup = u"You have not setup any items or departments.";

// One line of the grid that carries a value to save, as the checks read it.
struct StoreLine {
    // A department line (its amount counts) or a product line (quantity and unit price count).
    bool isDepartment = false;
    // identitydeptno of a department line, identityitemno of a product line.
    juxString key;
    juxString description;
    // The quantity as the grid shows it: the grid takes digits only into a quantity. A text set from
    // code gives its leading whole number.
    int32_t quantity = 0;
    double unitPrice = 0.0;
    double amount = 0.0;
};

// Appends a department line for each row of department whose isActive is not "N", then places a product
// line for each such row of inventory under the line of its identitydeptno, both in the order in which
// the database returns the rows. Answers the number of rows read: a product whose department has no line
// is counted, though not shown. A table whose recordset cannot be created or opened adds nothing.
int LoadStoreLines(juxDatabase& database, juxGroupItemControl& grid);

// The entries' common start: the lines of the application database loaded into grid (none without a
// database) and the message label styled red, left-aligned, "Arial" 12 points bold, saying
// kStoreLinesMissingSetup when no row was read.
void LoadStoreEntry(juxGroupItemControl& grid, juxLabel& messageLabel);

// Walks the grid's lines in order before anything is written. A product line with a unit price above 0
// and no quantity above 0 fails with "The quantity is missing for item " + its description, one with a
// quantity above 0 and no unit price above 0 with "The unit price is missing for item " + description
// (both titled "Missing value", shown on owner); the first failure answers false. Otherwise answers true
// with lines holding, in grid order, each product line with quantity and unit price above 0 and each
// department line with an amount above 0; every other line is skipped.
bool CheckStoreLines(const juxGroupItemControl& grid, juxComponent& owner, std::vector<StoreLine>& lines);

// Before anything else of a save: every value the user can type into the grid (a product line's
// quantity and unit price, the amount of a department line without products) is empty or a number, else
// the error box of juxCheckNumberEntries names the first that is not ("Coffee Quantity must be a
// number.", shown on owner) and the answer is false. The grid lets a lone "." be typed into a price or
// an amount, and a stored text reaches it as stored; the checks above would read either as 0 or as its
// leading number.
bool CheckStoreNumbers(const juxGroupItemControl& grid, juxComponent& owner);

// True when the grid has a department line (department) or a product line (!department) whose key equals
// key as text, letter case ignored.
bool HasStoreLine(const juxGroupItemControl& grid, bool department, const juxString& key);

// The product history: for one store item and a range of stored dates, one line per date on which a
// quantity above 0 was sold or bought, with the quantity and amount sold (store_item_sales) and bought
// (store_purchases), every amount reckoned as the whole quantity times the unit price. The lines are
// merged by date into a recordset cache and shown in the master/detail report viewer ("Product History",
// "Product: " and the item's description) with the totals of the four figures. The report menu's "Item
// Sales Report" runs it for the product the user picks, over every date.
#pragma once

#include "core/juxString.h"

class juxComponent;

// Shows the report modally over parent and returns when the viewer closes. An item number that is not
// positive shows nothing; one without an active product shows the error "Unable to retrieve the
// specified product information". A start or end that is not 8 characters long stands for "19500101"
// or "23001231". The cache's file exists only while the viewer is open.
void ShowProductHistoryReport(juxComponent* parent, const juxString& item, const juxString& start,
                              const juxString& end);

// The stock received from vendors and the goods returned by customers in a period, latest first.
#pragma once

#include "core/juxString.h"

class juxComponent;

// The active receipts dated from start to end ("YYYYMMDD", both days included).
void PrintReceivedInventoryReport(juxComponent* parent, const juxString& start, const juxString& end);
// The active returns dated from start to end ("YYYYMMDD", both days included).
void PrintReturnedInventoryReport(juxComponent* parent, const juxString& start, const juxString& end);

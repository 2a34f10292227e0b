// The cash refund offered after a return was saved.
#pragma once

class StoredReturn;

// Only after the save that stored the return for the first time, and only for a total above 0.01: asks
// "Are you issuing a refund to the customer immediately?"; on yes posts a "CASH" refund of the total
// ("Refund for returns invoice# " + number) and tells the amount. True when a refund was stored.
bool OfferReturnRefund(const StoredReturn& stored);

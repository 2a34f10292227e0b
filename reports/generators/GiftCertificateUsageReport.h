// The gift certificate usage report: every active gift certificate with its number, buyer, note and
// purchase, redemption and redeemed values, and under them the value still to be redeemed (the
// redemption values less the redeemed ones; the purchase value does not count).
#pragma once

#include "core/juxString.h"

class juxComponent;

// Shows the report over parent and returns when the preview closes. The two texts are not read; the
// callers pass empty ones.
void PrintGiftCertificateUsageReport(juxComponent* parent, const juxString& unusedFirst,
                                     const juxString& unusedSecond);

// A gift certificate on paper: one page on the back-office report printer with the title and the lines
// of what the certificate screen shows (its number, so the holder can quote it at the till, its value,
// buyer, recipient and note; never its dates) above the signature line. No printer opened (the print dialog cancelled) or a job that cannot start
// prints nothing and shows nothing.
#pragma once

#include "core/juxString.h"

struct GiftCertificatePrintout {
    juxString number;
    juxString redemptionValue;
    juxString buyerFirstName;
    juxString buyerLastName;
    juxString recipientFirstName;
    juxString recipientLastName;
    juxString note;
};

void PrintGiftCertificate(const GiftCertificatePrintout& certificate);

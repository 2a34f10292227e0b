// The remaining value of a gift certificate, as the payment operations check it before a certificate
// payment is stored and move it after one is stored or deleted. The certificate is the active
// gift_certificate row of its number; its payments are the active "GCERT" payments rows whose deciphered
// number is that certificate's. All work on the application's database, close what they open and show no
// message, so they may run inside a unit of work that is run again after a deadlock.
#pragma once

#include "core/juxString.h"

// The one text under which a certificate number is looked up and stored as a payment's number: a text
// that, without blanks around it, is all digits becomes those digits without leading zeros ("07" and
// " 7 " give "7", "000" gives "0"); any other text is given back unchanged and names no certificate.
juxString CanonicalCertificateNumber(const juxString& number);

// remaining := 0, then RecalculateGiftCertificate.
void GetGiftCertificateBalance(const juxString& number, double& remaining);

// Sums the amounts of the certificate's active "GCERT" payments (an empty or unparsable amount counts
// 0), stores the sum with two decimals as the certificate's redeemedvalue and gives remaining = its
// redemptionvalue less the sum. One unit of work (joining a running one): the certificate's row is read
// first, with its lock on the SQL back-ends, then its payments without locking the payments table, so two
// workstations redeeming one certificate take turns and one redeeming another is not held up. True when
// done, and when there is no active certificate row (remaining 0, nothing written); false with nothing
// written (remaining 0) when the payments cannot be read, when the read does not see the certificate's
// last committed change (a server snapshot older than the lock: the unit is to be run again) or when the
// write is refused.
bool RecalculateGiftCertificate(const juxString& number, double& remaining);

// The same remaining value as RecalculateGiftCertificate, read without storing anything (no unit, no
// lock): for a check before a payment whose own unit recalculates and stores the value again. True when
// read, and when there is no active certificate row (remaining 0); false (remaining 0) when the row or
// the payments cannot be read.
bool ReadGiftCertificateRemaining(const juxString& number, double& remaining);

// Adds amount (negative to take it back) to the certificate's redeemedvalue (empty counts 0), written
// with two decimals, as one unit of work under the certificate row's lock (joining a running unit). True
// when written and when there is no active certificate row (nothing to do); false when the row cannot be
// read or its write is refused.
bool UpdateGiftCertificateRedeemedValue(const juxString& number, double amount);

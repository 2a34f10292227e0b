// The remaining value of a gift certificate, as the payment operations check it before a certificate
// payment is stored and move it after one is stored or deleted. The certificate is the active
// gift_certificate row of its number; its payments are the active "GCERT" payments rows whose deciphered
// number is that certificate's. All work on the application's database, close what they open and show no
// message.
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
// redemptionvalue less the sum. Without an active certificate row remaining is 0 and nothing is written.
void RecalculateGiftCertificate(const juxString& number, double& remaining);

// Adds amount (negative to take it back) to the certificate's redeemedvalue (empty counts 0), written
// with two decimals; nothing happens without an active certificate row.
void UpdateGiftCertificateRedeemedValue(const juxString& number, double amount);

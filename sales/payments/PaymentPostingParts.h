// What posting and deleting a payment share: the reserved card number, the amount a card is charged,
// the customers whose balance and saved cards move, the boxes of the posting code (unowned error boxes)
// and the wait cursor around a gateway request. Internal to sales/payments.
#pragma once

#include "core/juxString.h"

class juxDatabase;

// The number the card entry puts in for a card payment recorded without a card; never sent anywhere.
inline constexpr const char16_t* kReservedCardNumber = u"9999999999999999";
// The width of payments.paymentno and customercreditcards.creditcardno: 80 UTF-8 bytes encipher to 108
// characters, 81 to 128, which the column would cut.
inline constexpr int kStoredCardNumberWidth = 120;

// amount + fee when the fee is above 0.01 (a fee of exactly 0.01 is not charged), two decimals.
juxString ChargedAmount(double amount, double fee);

// A customer number that is a whole number above 0 and not the walk-in customer's.
bool IsAccountCustomer(const juxString& customerNumber);

// Adds amount to an account customer's balance through the registered balance service, as a step of
// the running unit of work; true also for a customer who has none (nothing to do). False, with a log
// line, when the move was refused: the unit then stores nothing.
bool MoveAccountBalance(const juxString& customerNumber, double amount);

// Reads the invoice's active header row, which inside a locked unit takes its lock (also when there is
// none yet: nothing to hold then). A posting takes its rows in the order of an invoice save, the header
// before the payments and the customer, so that the two wait for each other instead of deadlocking.
// False when the read failed.
bool HoldInvoiceHeader(juxDatabase& database, const juxString& invoiceNumber);

// The error box without owner of every posting message.
void ShowPostingError(const juxString& text, const juxString& title);

// The wait cursor of the running program while a gateway request blocks; the arrow again when it goes.
// Nothing without a platform (tests below the toolkit).
class GatewayWaitCursor {
  public:
    GatewayWaitCursor();
    ~GatewayWaitCursor();
    GatewayWaitCursor(const GatewayWaitCursor&) = delete;
    GatewayWaitCursor& operator=(const GatewayWaitCursor&) = delete;
};

// The gateway's answer to one request, as the posting code judges it.
struct GatewayOutcome {
    bool answered = false; // an answer came (not a transport failure, not an empty body)
    juxString responseCode;
    juxString reasonText;
    juxString authorizationCode;
    juxString transactionId;

    bool Approved() const { return answered && responseCode.Trimmed() == u"1"; }
};

// One charge, void or credit with the merchant account's credentials, live host, live request, under
// the wait cursor. The client's own transport box comes first where there is one.
GatewayOutcome ChargeCard(const juxString& loginId, const juxString& key, const juxString& amount,
                          const juxString& cardNumber, const juxString& expiryDate, const juxString& zip);
GatewayOutcome VoidCharge(const juxString& loginId, const juxString& key, const juxString& transactionId);
GatewayOutcome CreditCharge(const juxString& loginId, const juxString& key, const juxString& transactionId,
                            const juxString& cardNumber, const juxString& expiryDate,
                            const juxString& amount);

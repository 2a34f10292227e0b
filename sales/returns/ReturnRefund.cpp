/*
 * Turns a return that was just stored into an optional cash refund. A chain of guards, each ending
 * in false, leads to one posting on the customer's account, and the user is told the amount only
 * after that posting succeeded.
 */
#include "sales/returns/ReturnRefund.h"

#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "core/juxMessageBox.h"
#include "sales/payments/CustomerAccountPostings.h"
#include "sales/returns/StoredReturn.h"

bool OfferReturnRefund(const StoredReturn& stored) {
    // A later save of the same return must not refund it again.
    if (!stored.FirstSave()) {
        return false;
    }
    // Rounded once, so the amount tested, posted and shown is the same: a total of 0.014 becomes
    // 0.01 and is not offered.
    const juxString amount = juxString::FromDouble(stored.Total(), 2);
    if (amount.ToDouble() <= 0.01) {
        return false;
    }
    if (juxAskQuestion(juxMainFrameOwner(), u"Are you issuing a refund to the customer immediately?",
                       u"Would you like a refund transaction to be automatically posted?", kQuestionYesNo) !=
        kAnswerYes) {
        return false;
    }
    juxString today;
    GetTodayDate(today);
    if (!AddCustomerRefund(stored.Customer(), today, u"Refund for returns invoice# " + stored.Number(), 0,
                           juxString(), amount.ToDouble(), juxApplication::GetPaymentTypeCash())) {
        return false;
    }
    juxShowInformation(juxMainFrameOwner(),
                       u"A refund transaction in the amount of " + amount +
                           u" has been posted, please refund this amount to the customer",
                       u"Refund posted");
    return true;
}

// The gift certificate screen's work on the gift_certificate rows: the checks and the store of a new
// certificate, the pick and the show of a stored one, its deletion and its balance recalculation.
#include "sales/giftcertificates/Shared_GiftCertificate.h"

#include "core/juxApplication.h"
#include "core/juxMessageBox.h"
#include "db/juxScopedRecordset.h"
#include "db/sql/juxIdentityKeys.h"
#include "sales/giftcertificates/GiftCertificateBalance.h"
#include "ui/controls/juxNumberEntries.h"
#include "ui/grids/search/Shared_ChoiceList.h"

namespace {

// Moves certificates between the form and their database rows. A save checks the entries, draws a
// number, writes the row in a unit of work and only then switches the form to the stored state.
// Find leads through a save of any pending certificate to ShowCertificate, which resets the form
// before it reads the row. Deleting and recalculating work on m_currentNumber, which is set by a
// successful save or show, and not on the text in the number field.
constexpr const char16_t* kTable = u"gift_certificate";
constexpr const char16_t* kNumberColumn = u"identitycertno";
constexpr const char16_t* kCounter = u"IDENTITYCERTIFICATENO";
// What a date field shows once cleared.
constexpr const char16_t* kNoDate = u"00000000";

// A cleared field yields "00000000", which is stored as an empty text; a real date passes through
// unchanged.
juxString StoredDate(const juxDateTimeField& field) {
    const juxString date = field.GetDate();
    return date == kNoDate ? juxString() : date;
}

juxString Money(double value) {
    return juxString::FromDouble(value, 2);
}

} // namespace

// The order matters: gaps are filled from fields already checked, and the row is stored last. A
// refusal returns before the state changes, so Save stays enabled and the user can correct the
// entry and press it again.
bool Shared_GiftCertificate::SaveCertificate() {
    // A disabled Save button means nothing is pending. That counts as success, so callers may go
    // on to close, start a new certificate or show another.
    if (m_saveButton.IsEnabled() == 0) {
        return true;
    }
    if (m_purchaseValue.GetText().IsEmpty()) {
        ShowWarning(juxString(u"Please enter the Gift Certificate Value"),
                    juxString(u"No value specified for the gift certificate"));
        return false;
    }
    // Filled before the number check, so that the check sees the amount that will be stored.
    if (m_redemptionValue.GetText().IsEmpty()) {
        m_redemptionValue.SetText(m_purchaseValue.GetText());
    }
    // A value that is no amount ("25.025.000") would be stored as typed and read as its leading number.
    if (!juxCheckNumberEntries(*this, {{m_purchaseValue.GetText(), u"Purchase Value"},
                                       {m_redemptionValue.GetText(), u"Redemption Value"}})) {
        return false;
    }
    if (m_buyerFirstName.GetText().IsEmpty()) {
        ShowWarning(juxString(u"Please enter the first name of the buyer"), juxString(u"Missing entry."));
        return false;
    }
    if (m_buyerLastName.GetText().IsEmpty()) {
        ShowWarning(juxString(u"Please enter the last name of the buyer"), juxString(u"Missing entry."));
        return false;
    }
    // Comes after the buyer checks, so the copied names are not empty. First and last name are
    // filled separately: a recipient with only a first name gets the buyer's last name.
    if (m_recipientFirstName.GetText().IsEmpty()) {
        m_recipientFirstName.SetText(m_buyerFirstName.GetText());
    }
    if (m_recipientLastName.GetText().IsEmpty()) {
        m_recipientLastName.SetText(m_buyerLastName.GetText());
    }
    const juxString number = StoreNewCertificate();
    if (number.IsEmpty()) {
        return false;
    }
    // Reached only once the row is stored. Disabling Save here keeps a later New, Find or Close
    // from storing the same certificate again under another number.
    m_number.SetText(number);
    m_currentNumber = number;
    m_mode = Mode::Saved;
    SetEditing(false);
    m_saveButton.SetEnabled(0);
    SetStoredButtonsEnabled(true);
    return true;
}

juxString Shared_GiftCertificate::StoreNewCertificate() {
    const juxString saveError = u"Error saving record";
    const juxString saveTitle = u"Database Error";
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        ShowWarning(saveError, saveTitle);
        return juxString();
    }
    // The number is drawn in a transaction of its own before the unit: a sale that fails leaves it
    // unused, never given twice.
    juxString number;
    if (NextIdentityValue(*database, kCounter, number) != 1) {
        ShowWarning(juxString(u"Error generating a new Certificate#"), juxString(u"Database error"));
        return juxString();
    }
    // Collected once before the unit, so a run repeated after a deadlock writes the same values
    // under the same number. The recipient's names go into the redeemer columns. No redeemedvalue
    // is set, and an empty one counts as 0 wherever it is read.
    const struct {
        const char16_t* column;
        juxString value;
    } values[] = {
        {kNumberColumn, number},
        {u"sdate", m_purchaseDate.GetDate()},
        {u"purchasevalue", m_purchaseValue.GetText()},
        {u"redemptionvalue", m_redemptionValue.GetText()},
        {u"buyerfirstname", m_buyerFirstName.GetText()},
        {u"buyerlastname", m_buyerLastName.GetText()},
        {u"redeemerfirstname", m_recipientFirstName.GetText()},
        {u"redeemerlastname", m_recipientLastName.GetText()},
        {u"expdate", StoredDate(m_expirationDate)},
        {u"note", m_note.GetText()},
    };
    // The recordset is opened inside the unit, so each run works with a fresh one. It is opened
    // for the new number and serves to add the row.
    const auto work = [&] {
        juxScopedRecordset rows(*database);
        if (!rows.OpenActiveRows(kTable, kNumberColumn, number) || database->RecordsetAddRow(rows.Id(), -1) == 0) {
            return 0;
        }
        // One refused field ends the run before RecordsetUpdate, so a partly filled row is not
        // written.
        for (const auto& value : values) {
            if (database->RecordsetSetFieldValue(rows.Id(), value.column, value.value, -1) == 0) {
                return 0;
            }
        }
        return database->RecordsetUpdate(rows.Id(), -1) != 0 ? 1 : 0;
    };
    // The box comes once the unit has ended; the form keeps what was entered, so Save can be pressed
    // again.
    if (database->RunUnitOfWork(u"gift certificate " + number, work) != 1) {
        ShowWarning(saveError, saveTitle);
        return juxString();
    }
    return number;
}

void Shared_GiftCertificate::FindCertificate() {
    Shared_ChoiceList list;
    list.SetTitle(juxString(u"Please select the certificate you want to view."));
    list.SetTable(juxString(kTable));
    // Deleting sets isActive to "N", so this filter keeps deleted certificates out of the list.
    list.AddFilterColumn(juxString(u"isActive"), juxString(u"<>"), juxString(u"N"), 0);
    list.AddGridColumn(juxString(kNumberColumn), juxString(u"Certificate#"), 100, 1);
    list.AddGridColumn(juxString(u"buyerfirstname"), juxString(u"Buyer First Name"), 190, 1);
    list.AddGridColumn(juxString(u"buyerlastname"), juxString(u"Buyer Last Name"), 190, 1);
    list.SetKeyColumn(juxString(kNumberColumn));
    juxString picked;
    // The pick comes before the save, so leaving the list without a choice neither stores nor
    // changes a pending certificate.
    if (list.Choose(this, picked) != 1) {
        return;
    }
    if (!SaveCertificate()) {
        return;
    }
    ShowCertificate(picked.Trimmed());
}

// The form goes to the empty state first and is marked as saved last. A missing number, database
// or row can therefore return early without the previous certificate's number or texts staying on
// screen.
bool Shared_GiftCertificate::ShowCertificate(const juxString& number) {
    EmptyTexts();
    m_purchaseDate.SetDate(juxString());
    SetEditing(false);
    m_mode = Mode::New;
    m_currentNumber = juxString();
    m_saveButton.SetEnabled(0);
    SetStoredButtonsEnabled(false);

    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr || number.IsEmpty()) {
        return false;
    }
    juxScopedRecordset row(*database);
    if (!row.OpenActiveRows(kTable, kNumberColumn, number) || database->RecordsetMoveFirst(row.Id()) != 1) {
        return false;
    }
    m_number.SetText(number);
    m_purchaseDate.SetDate(row.GetFieldValue(u"sdate"));
    m_expirationDate.SetDate(row.GetFieldValue(u"expdate"));
    const juxString redemption = row.GetFieldValue(u"redemptionvalue");
    const juxString redeemed = row.GetFieldValue(u"redeemedvalue");
    m_purchaseValue.SetText(row.GetFieldValue(u"purchasevalue"));
    m_redemptionValue.SetText(redemption);
    m_redeemedValue.SetText(redeemed);
    // Worked out from the stored redeemedvalue, without reading the payments: 50 less 12.50 shows
    // "37.50", and an empty redeemed value shows the full "50.00". RecalculateBalance is the step
    // that sums the payments.
    m_remainingValue.SetText(Money(redemption.ToDouble() - redeemed.ToDouble()));
    m_buyerFirstName.SetText(row.GetFieldValue(u"buyerfirstname"));
    m_buyerLastName.SetText(row.GetFieldValue(u"buyerlastname"));
    m_recipientFirstName.SetText(row.GetFieldValue(u"redeemerfirstname"));
    m_recipientLastName.SetText(row.GetFieldValue(u"redeemerlastname"));
    m_note.SetText(row.GetFieldValue(u"note"));
    SetStoredButtonsEnabled(true);
    m_mode = Mode::Saved;
    m_currentNumber = number;
    return true;
}

void Shared_GiftCertificate::DeleteCertificate() {
    if (AskQuestion(juxString(u"Are you sure you want to delete this certificate?"),
                    juxString(u"Confirm Deletion"), kQuestionYesNo) != kAnswerYes) {
        return;
    }
    juxDatabase* database = g_theApp().GetDatabase();
    if (database != nullptr && !m_currentNumber.IsEmpty()) {
        juxScopedRecordset row(*database);
        if (row.OpenActiveRows(kTable, kNumberColumn, m_currentNumber) &&
            database->RecordsetMoveFirst(row.Id()) == 1) {
            // Tested on the row just read, not on the text shown, so a redemption stored since the
            // certificate was displayed still blocks the deletion. An empty value or "0.00" lets
            // it go on.
            if (row.GetFieldValue(u"redeemedvalue").ToDouble() > 0) {
                ShowWarning(juxString(u"This certificate has already been fully or partially redeemed, so it "
                                      u"cannot be deleted."),
                            juxString(u"Cannot delete redeemed certificates"));
                return;
            }
            // The row stays in the table and is only marked, after which OpenActiveRows no longer
            // finds it. If either call is refused, the certificate stays on screen.
            if (database->RecordsetSetFieldValue(row.Id(), u"isActive", u"N", -1) == 0 ||
                database->RecordsetUpdate(row.Id(), -1) == 0) {
                ShowWarning(juxString(u"Error deleting selected record"), juxString(u"Database Error"));
                return;
            }
        }
    }
    EmptyTexts();
    m_saveButton.SetEnabled(0);
    SetStoredButtonsEnabled(false);
    SetEditing(false);
    m_mode = Mode::New;
    m_currentNumber = juxString();
}

void Shared_GiftCertificate::RecalculateBalance() {
    // An empty current number reads as 0 and ends here without a message.
    if (m_currentNumber.ToInt64() < 1) {
        return;
    }
    double remaining = 0;
    if (!RecalculateGiftCertificate(m_currentNumber, remaining)) {
        ShowWarning(juxString(u"The balance could not be recalculated; nothing was changed."),
                    juxString(u"Database Error"));
        return;
    }
    // The call gives back only the remaining value, so the redeemed one is derived: a redemption
    // value of 50 with 37.50 remaining shows "12.50". The redemption text cannot have been edited
    // meanwhile, because its field is disabled for a stored certificate.
    m_redeemedValue.SetText(Money(m_redemptionValue.GetText().ToDouble() - remaining));
    m_remainingValue.SetText(Money(remaining));
}

// The "Gift Certificates" screen: issues new gift certificates (rows of gift_certificate under the next
// "IDENTITYCERTIFICATENO" number), finds and shows stored ones, deletes one that nothing was redeemed
// from, recalculates a certificate's balance from its payments and prints it on the report printer.
//
// A stored certificate is shown, never edited: the only way into editing is New, which starts a new
// certificate. The screen has three states: empty (mode "new", not editing), editing a new certificate
// (mode "new", the editable fields enabled, Save enabled, "Close" captioned "Cancel") and showing a
// stored certificate (mode "saved"; Delete, Print and Recalculate Balance enabled). Find and New save a
// pending certificate first and stay where they are when that save is refused. Values are stored as
// typed; the expiry date is stored and shown, never enforced.
//
// The opener constructs the screen on its stack and shows it; without the CreateGiftCertificates right
// it never shows.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxDateTimeField.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/controls/juxTextField.h"
#include "ui/window/juxDataChangeHandler.h"
#include "ui/window/juxDialog.h"

#include <memory>
#include <vector>

class Shared_GiftCertificate : public juxDialog, public juxDataChangeHandler {
  public:
    // The buttons' command ids, clear of the OK and Cancel commands (1 and 2).
    static constexpr int kFindCommand = 11;
    static constexpr int kNewCommand = 12;
    static constexpr int kDeleteCommand = 13;
    static constexpr int kSaveCommand = 14;
    static constexpr int kPrintCommand = 15;
    static constexpr int kCloseCommand = 16;
    static constexpr int kRecalculateCommand = 17;

    enum class Mode { New, Saved };

    Shared_GiftCertificate();
    ~Shared_GiftCertificate() override;

    // Without the current user's CreateGiftCertificates right: "No access allowed" and the screen does
    // not open. Otherwise 710 x 350, centred, in the empty state, the date fields cleared.
    void Build(WindowEvent* event) override;
    // SaveAndClose.
    void OnOK() override;
    // CancelEdit; the screen stays open.
    void OnCancel() override;
    // The buttons to their operations; "Close" runs CancelEdit while editing, else SaveAndClose.
    void HandleAction(ActionEvent* event) override;
    // The edit notice of "Purchase Value": its text is copied into "Redemption Value" at each change the
    // user makes to it, so a redemption value typed afterwards stays until the purchase value changes
    // again, and the form always shows what Save stores. Texts set from code copy nothing.
    void HandleDataChange(ChangeEvent* event) override;

    // Saves a pending certificate first (stops when refused), then empties the form, dates the
    // purchase today and starts editing a new certificate.
    void NewCertificate();
    // Succeeds at once without an edit in progress. Otherwise checks the entries (each refusal with its
    // warning, editing kept), fills the empty redemption value and recipient names from the purchase
    // value and the buyer's names, and stores the row under the next certificate number.
    bool SaveCertificate();
    // SaveCertificate; on success the accepted flag becomes 1 and the screen closes.
    void SaveAndClose();
    // The pick list of the active certificates; after a pick, the pending certificate is saved (stops
    // when refused) and the picked one shown, read-only.
    void FindCertificate();
    // Asks, refuses a certificate with anything redeemed, then marks its row deleted and empties the form.
    void DeleteCertificate();
    // Empties the number, values, names and note and ends editing; mode and current number stay.
    void CancelEdit();
    // RecalculateGiftCertificate for the shown certificate (one unit of work under the certificate row's
    // lock); its redeemed and remaining values shown, or a box and the values as they were when it failed.
    void RecalculateBalance();
    // The shown texts on one page of the report printer.
    void PrintCertificate();

    Mode GetMode() const { return m_mode; }
    const juxString& GetCurrentNumber() const { return m_currentNumber; }
    int GetAccepted() const { return m_accepted; }
    bool IsEditing() const { return m_editing; }

    juxTextField& GetNumberField() { return m_number; }
    juxDateTimeField& GetPurchaseDateField() { return m_purchaseDate; }
    juxTextField& GetPurchaseValueField() { return m_purchaseValue; }
    juxTextField& GetRedemptionValueField() { return m_redemptionValue; }
    juxTextField& GetRedeemedValueField() { return m_redeemedValue; }
    juxTextField& GetRemainingValueField() { return m_remainingValue; }
    juxDateTimeField& GetExpirationDateField() { return m_expirationDate; }
    juxTextField& GetBuyerFirstNameField() { return m_buyerFirstName; }
    juxTextField& GetBuyerLastNameField() { return m_buyerLastName; }
    juxTextField& GetRecipientFirstNameField() { return m_recipientFirstName; }
    juxTextField& GetRecipientLastNameField() { return m_recipientLastName; }
    juxTextField& GetNoteField() { return m_note; }
    juxButton& GetFindButton() { return m_findButton; }
    juxButton& GetNewButton() { return m_newButton; }
    juxButton& GetDeleteButton() { return m_deleteButton; }
    juxButton& GetSaveButton() { return m_saveButton; }
    juxButton& GetPrintButton() { return m_printButton; }
    juxButton& GetCloseButton() { return m_closeButton; }
    juxButton& GetRecalculateButton() { return m_recalculateButton; }

  private:
    void LayOutCertificateGroup();
    void LayOutPeopleGroup();
    void LayOutButtonGroup();
    // A caption label in the panel's cell, right-aligned unless told.
    juxLabel& AddCaption(juxTablePanel& panel, const char16_t* text, int column, int row, int alignment = 2);
    // The editable fields enabled or not, and "Close" captioned "Cancel" while editing.
    void SetEditing(bool editing);
    // Delete, Print and Recalculate Balance, the buttons of a stored certificate.
    void SetStoredButtonsEnabled(bool enabled);
    // Empties the number, the four values, the four names and the note.
    void EmptyTexts();
    // Empties the form and shows the certificate's active row; false when there is none (the form stays
    // empty).
    bool ShowCertificate(const juxString& number);
    // The new row under the next certificate number (drawn before the row's unit of work); the number on
    // success, else empty after its box, shown once the unit has ended.
    juxString StoreNewCertificate();

    Mode m_mode = Mode::New;
    juxString m_currentNumber;
    // 1 once the screen closed through a successful SaveAndClose.
    int m_accepted = 0;
    bool m_editing = false;

    juxTablePanel m_certificateGroup;
    juxTablePanel m_peopleGroup;
    juxTablePanel m_buttonGroup;
    std::vector<std::unique_ptr<juxLabel>> m_captions;

    juxTextField m_number;
    juxDateTimeField m_purchaseDate;
    juxTextField m_purchaseValue;
    juxTextField m_redemptionValue;
    juxTextField m_redeemedValue;
    juxTextField m_remainingValue;
    juxDateTimeField m_expirationDate;
    juxTextField m_buyerFirstName;
    juxTextField m_buyerLastName;
    juxTextField m_recipientFirstName;
    juxTextField m_recipientLastName;
    juxTextField m_note;

    juxButton m_findButton;
    juxButton m_newButton;
    juxButton m_deleteButton;
    juxButton m_saveButton;
    juxButton m_printButton;
    juxButton m_closeButton;
    juxButton m_recalculateButton;
};

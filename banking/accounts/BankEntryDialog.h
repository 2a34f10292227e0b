// What the deposit and the debit dialogs share: one transaction of an account register, its date,
// number, amount, note and bank category (and, for a debit, its payee). The dialogs write nothing to the
// register: the caller sets the values before Show and takes them back only when the dialog was
// accepted. "Add Category" stores a new bank category at once (AddBankCategory), whatever happens to the
// transaction afterwards.
//
// The category list holds the active BANK categories by name. OK takes the number of the active BANK
// category of the chosen name; a category of another type with the same name is never taken. Without a
// match the number stays as it was given.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxComboBox.h"
#include "ui/controls/juxDateTimeField.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxMaskedField.h"
#include "ui/controls/juxTextField.h"
#include "ui/window/juxDialog.h"

#include <array>
#include <cstdint>

class BankEntryDialog : public juxDialog {
  public:
    static constexpr int kOkCommand = 1;
    static constexpr int kCancelCommand = 2;
    static constexpr int kAddCategoryCommand = 3;

    ~BankEntryDialog() override;

    // 600 wide, centred, not accepted. The date field shows transactionDate when it has 8 characters
    // and is empty otherwise; the amount field takes at most 2 decimals; the category list is read again
    // with the category of the given number selected (none when no active BANK category has it).
    void Build(WindowEvent* event) override;
    void OnOK() override { Validate(); }
    // Closes; accepted stays 0.
    void OnCancel() override { Close(); }
    // Command 1 validates, 2 cancels, 3 adds a category.
    void HandleAction(ActionEvent* event) override;

    // The OK step: a debit without payee ("Please enter the name of the payee.") and an empty date
    // ("Please enter a valid date"), both titled "Missing information", keep the dialog open; otherwise
    // the date, the amount (as typed, empty too) and the category's number are taken, the dialog is
    // accepted and closes.
    void Validate();
    // A new bank category; when stored it joins the list in sorted place and is selected.
    void AddCategory();

    int IsAccepted() const { return m_accepted; }
    const juxString& GetAmount() const { return m_amount; }
    void SetAmount(const juxString& amount) { m_amount = amount; }
    // identitycategoryno of the transaction's category, as text.
    const juxString& GetCategoryNo() const { return m_categoryNo; }
    void SetCategoryNo(const juxString& number) { m_categoryNo = number; }
    // "YYYYMMDD".
    const juxString& GetTransactionDate() const { return m_transactionDate; }
    void SetTransactionDate(const juxString& date) { m_transactionDate = date; }

    juxTextField& GetTransactionNumberField() { return m_transactionNumberField; }
    juxTextField& GetNoteField() { return m_noteField; }
    juxDateTimeField& GetDateField() { return m_dateField; }
    juxMaskedField& GetAmountField() { return m_amountField; }
    juxComboBox& GetCategoryList() { return m_categoryList; }

  protected:
    enum class Payee { Without, With };
    BankEntryDialog(const juxString& title, int height, Payee payee);

    // The payee's field; laid out and checked only with Payee::With.
    juxTextField m_paidToField;

  private:
    void LayOut();
    // The active BANK categories into the list; the one of m_categoryNo selected.
    void LoadCategories();

    juxString m_title;
    int m_height;
    Payee m_payee;
    // Date, number, amount, payee, note, category.
    std::array<juxLabel, 6> m_labels;
    juxButton m_okButton;
    juxButton m_cancelButton;
    juxButton m_addCategoryButton;
    juxDateTimeField m_dateField;
    juxMaskedField m_amountField;
    juxComboBox m_categoryList;
    juxTextField m_transactionNumberField;
    juxTextField m_noteField;
    int32_t m_accepted = 0;
    juxString m_categoryNo;
    juxString m_amount;
    juxString m_transactionDate;
};

// The transaction dialogs' layout, category list, OK step and Add Category.
#include "banking/accounts/BankEntryDialog.h"

#include "banking/accounts/AddBankCategory.h"
#include "core/Event.h"
#include "core/juxApplication.h"
#include "db/juxScopedRecordset.h"
#include "ui/controls/juxTablePanel.h"

#include <cstddef>

namespace {

constexpr std::array<const char16_t*, 6> kLabelTexts = {
    u"Transaction Date", u"Transaction Number", u"Amount", u"Paid To", u"Note", u"Category"};
constexpr size_t kPayeeLine = 3;
constexpr int kRightAligned = 2;
// What the date field gives when it holds no date.
constexpr const char16_t* kNoDate = u"00000000";

// The number of the first active BANK category of that name; false, number unchanged, when there is
// none or the table cannot be read.
bool FindBankCategoryNumber(const juxString& name, juxString& number) {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return false;
    }
    juxScopedRecordset categories(*database);
    if (!categories.IsCreated()) {
        return false;
    }
    database->RecordsetAddFilterColumn(categories.Id(), u"categorytype", u"=", kBankCategoryType, 0, 0, 0);
    if (!categories.OpenActiveRows(kCategoriesTable, u"categoryname", name) ||
        database->RecordsetMoveFirst(categories.Id()) != 1) {
        return false;
    }
    number = categories.GetFieldValue(u"identitycategoryno");
    return true;
}

} // namespace

BankEntryDialog::BankEntryDialog(const juxString& title, int height, Payee payee)
    : m_title(title), m_height(height), m_payee(payee) {}

BankEntryDialog::~BankEntryDialog() = default;

void BankEntryDialog::Build(WindowEvent*) {
    SetSize(600, m_height);
    SetTitle(m_title);
    SetCentered(1);
    m_accepted = 0;
    LayOut();
    m_amountField.SetNumeric(2);
    m_amountField.SetValue(m_amount);
    m_dateField.Clear();
    m_dateField.SetDate(m_transactionDate.GetLength() == 8 ? m_transactionDate : juxString());
    LoadCategories();
}

void BankEntryDialog::LayOut() {
    juxSetUpImageButton(m_okButton, u"OK", kOkCommand, u"ok.gif", this);
    juxSetUpImageButton(m_cancelButton, u"Cancel", kCancelCommand, u"cancel.gif", this);
    juxSetUpImageButton(m_addCategoryButton, u"Add Category", kAddCategoryCommand, u"add.gif", this);
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int width : {juxTablePanel::Fill, 160, 150, 80, 80, juxTablePanel::Fill}) {
        pane->AddColumn(width);
    }
    const bool withPayee = m_payee == Payee::With;
    // One line per entry, then the category line, a gap and the buttons.
    const int entryLines = withPayee ? 5 : 4;
    for (int row = 0; row < entryLines; ++row) {
        pane->AddRow(25);
    }
    pane->AddRow(30);
    pane->AddRow(10);
    pane->AddRow(30);
    juxComponent* const controls[] = {&m_dateField,   &m_transactionNumberField,
                                      &m_amountField, &m_paidToField,
                                      &m_noteField,   &m_categoryList};
    constexpr int kSpans[] = {1, 1, 1, 3, 3, 1};
    int row = 0;
    for (size_t line = 0; line < kLabelTexts.size(); ++line) {
        if (line == kPayeeLine && !withPayee) {
            continue;
        }
        m_labels[line].SetText(kLabelTexts[line]);
        m_labels[line].SetAlignment(kRightAligned);
        pane->Add(&m_labels[line], 0, row, 2, 1, -1);
        pane->Add(controls[line], 2, row, kSpans[line], 1, -1);
        ++row;
    }
    pane->Add(&m_addCategoryButton, 3, row - 1, 2, 1, -1);
    pane->Add(&m_okButton, 3, row + 1, 1, 1, -1);
    pane->Add(&m_cancelButton, 4, row + 1, 1, 1, -1);
}

void BankEntryDialog::LoadCategories() {
    m_categoryList.RemoveAllItems();
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    juxString selected;
    {
        juxScopedRecordset categories(*database);
        if (!categories.IsCreated()) {
            return;
        }
        database->RecordsetAddFilterColumn(categories.Id(), u"categorytype", u"=", kBankCategoryType, 0, 0,
                                           0);
        if (!categories.OpenActiveRows(kCategoriesTable)) {
            return;
        }
        for (int more = database->RecordsetMoveFirst(categories.Id()); more == 1;
             more = database->RecordsetMoveNext(categories.Id())) {
            const juxString name = categories.GetFieldValue(u"categoryname");
            m_categoryList.AddItem(name, name, 1);
            if (categories.GetFieldValue(u"identitycategoryno").EqualsNoCase(m_categoryNo)) {
                selected = name;
            }
        }
    }
    if (!selected.IsEmpty()) {
        m_categoryList.SelectByText(selected);
    }
}

void BankEntryDialog::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    switch (event->GetId()) {
    case kOkCommand:
        Validate();
        break;
    case kCancelCommand:
        Close();
        break;
    case kAddCategoryCommand:
        AddCategory();
        break;
    default:
        break;
    }
}

void BankEntryDialog::Validate() {
    if (m_payee == Payee::With && m_paidToField.GetText().IsEmpty()) {
        ShowWarning(u"Please enter the name of the payee.", u"Missing information");
        return;
    }
    const juxString date = m_dateField.GetDate();
    if (date == kNoDate) {
        ShowWarning(u"Please enter a valid date", u"Missing information");
        return;
    }
    m_transactionDate = date;
    m_amount = m_amountField.GetValue();
    FindBankCategoryNumber(m_categoryList.GetSelectedText(), m_categoryNo);
    m_accepted = 1;
    Close();
}

void BankEntryDialog::AddCategory() {
    juxString name;
    juxString number;
    if (!AddBankCategory(this, name, number)) {
        return;
    }
    // The list refuses an empty name: nothing is selected then.
    m_categoryList.SelectIndex(m_categoryList.AddItem(name, number, 1));
}

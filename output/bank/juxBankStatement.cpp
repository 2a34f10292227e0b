// The bank statement's rows (local or bound to a recordset), its cell interface for the editable grid,
// the transactions the register screen adds, changes and deletes, the totals and the category cache.
#include "output/bank/juxBankStatement.h"

#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "db/juxDatabase.h"

#include <algorithm>
#include <limits>

namespace {

// Shared by the add and change methods and by the check cell's on and off values, so what the grid
// writes is what IsPosted recognizes.
const juxString kYes(u"Y");
const juxString kNo(u"N");

// May be null, so the callers test it: reads then give empty text or no rows, and writes do
// nothing.
juxDatabase* Database() {
    return g_theApp().GetDatabase();
}

} // namespace

juxBankStatement::juxBankStatement() {
    m_className = juxString(u"juxBankStatement");
}

juxBankStatement::~juxBankStatement() = default;

// ---- Column names, header and period -------------------------------------------------------------------

int juxBankStatement::SetTypeColumn(const juxString& name) {
    // Each setter fills the slot of its field in m_columnNames, which bound reads and writes use
    // to find the column. Set the names before SetRecordset, because binding totals the rows at
    // once through them.
    m_columnNames[kTypeField] = name;
    return 1;
}
int juxBankStatement::SetDateColumn(const juxString& name) {
    m_columnNames[kDateField] = name;
    return 1;
}
int juxBankStatement::SetNumberColumn(const juxString& name) {
    m_columnNames[kNumberField] = name;
    return 1;
}
int juxBankStatement::SetPaidToColumn(const juxString& name) {
    m_columnNames[kPaidToField] = name;
    return 1;
}
int juxBankStatement::SetDescriptionColumn(const juxString& name) {
    m_columnNames[kDescriptionField] = name;
    return 1;
}
int juxBankStatement::SetAmountColumn(const juxString& name) {
    m_columnNames[kAmountField] = name;
    return 1;
}
int juxBankStatement::SetCategoryColumn(const juxString& name) {
    m_columnNames[kCategoryField] = name;
    return 1;
}
int juxBankStatement::SetPostedColumn(const juxString& name) {
    m_columnNames[kPostedField] = name;
    return 1;
}
int juxBankStatement::SetAccountColumn(const juxString& name) {
    m_accountColumn = name;
    return 1;
}

void juxBankStatement::SetAccountHeader(const juxString& accountNumber, const juxString& bankName,
                                        const juxString& bankAddress, const juxString& bankCity,
                                        const juxString& bankState, const juxString& bankZip,
                                        const juxString& bankTelephone, const juxString& accountName,
                                        const juxString& accountAddress, const juxString& accountCity,
                                        const juxString& accountState, const juxString& accountZip,
                                        const juxString& accountTelephone) {
    m_accountNumber = accountNumber;
    m_bankName = bankName;
    m_bankAddress = bankAddress;
    // "Austin", "TX" and "78701" give "Austin, TX 78701". The separators are added even when the
    // parts are empty.
    m_bankCityLine = bankCity + u", " + bankState + u" " + bankZip;
    m_bankTelephone = bankTelephone;
    m_accountName = accountName;
    m_accountAddress = accountAddress;
    m_accountCityLine = accountCity + u", " + accountState + u" " + accountZip;
    m_accountTelephone = accountTelephone;
    Repaint();
}

void juxBankStatement::SetStartDate(const juxString& date) {
    m_startDate = date;
    Repaint();
}

void juxBankStatement::SetEndDate(const juxString& date) {
    m_endDate = date;
    Repaint();
}

// ---- Rows ---------------------------------------------------------------------------------------------

bool juxBankStatement::IsWithdrawal(const juxString& type) {
    // Trim runs on a copy, so the caller's text stays as it was. " w " is a withdrawal; an empty
    // type is a deposit.
    juxString trimmed = type;
    return trimmed.Trim().EqualsNoCase(u"W");
}

bool juxBankStatement::IsPosted(const juxString& posted) {
    juxString trimmed = posted;
    return trimmed.Trim().EqualsNoCase(u"Y");
}

// Translates grid order to field order: column 2, the posted check, maps to kPostedField, which is
// the last field. The payee has no column, so cell edits never reach it. The index is not checked
// here; GetCellText and SetCellText test the range first.
juxBankStatement::Field juxBankStatement::FieldOfColumn(int column) {
    static constexpr std::array<Field, kColumnCount> kFields = {
        kDateField, kNumberField, kPostedField, kTypeField, kDescriptionField, kCategoryField, kAmountField};
    return kFields[static_cast<size_t>(column)];
}

// Returning a reference lets one switch serve both reading and writing. The posted field shares
// the final return with the kFieldCount marker, so every path yields a valid reference.
juxString& juxBankStatement::FieldOf(WBANKTRANSACTION& record, Field field) {
    switch (field) {
    case kDateField:
        return record.date;
    case kNumberField:
        return record.number;
    case kTypeField:
        return record.type;
    case kPaidToField:
        return record.paidTo;
    case kDescriptionField:
        return record.description;
    case kCategoryField:
        return record.category;
    case kAmountField:
        return record.amount;
    case kPostedField:
    case kFieldCount:
        break;
    }
    return record.posted;
}

// When bound, a missing database or a failed count reads as zero rows, which makes IsRow refuse
// every row.
int juxBankStatement::GetNumRows() {
    if (m_bound == 0) {
        return static_cast<int>(m_rows.size());
    }
    int64_t count = 0;
    juxDatabase* database = Database();
    if (database == nullptr || database->RecordsetGetRowCount(m_recordsetId, count) != 1) {
        return 0;
    }
    // The database counts in 64 bits and the grid in int, so the count is limited to the int range
    // instead of wrapping when narrowed.
    return static_cast<int>(std::clamp<int64_t>(count, 0, std::numeric_limits<int>::max()));
}

// When bound this moves the recordset, not just tests it: the field calls that follow act on
// whichever row it stands on. Call it before ReadField or WriteField, and again after anything
// that walks the rows.
bool juxBankStatement::PositionOn(int row) {
    if (m_bound == 0) {
        return row >= 0 && row < static_cast<int>(m_rows.size());
    }
    juxDatabase* database = Database();
    return database != nullptr && database->RecordsetSetBookmark(m_recordsetId, row) == 1;
}

// The row number selects only local rows and is not range-checked. When bound it is ignored, and
// the recordset's present position decides which row is read.
juxString juxBankStatement::ReadField(int row, Field field) {
    if (m_bound == 0) {
        return FieldOf(m_rows[static_cast<size_t>(row)], field);
    }
    juxString text;
    if (juxDatabase* database = Database()) {
        // A field that cannot be read shows empty.
        database->RecordsetGetFieldValue(m_recordsetId, m_columnNames[field], text);
    }
    return text;
}

// Like ReadField, this depends on an earlier PositionOn. When bound it only sets the field; the
// callers decide whether RecordsetUpdate follows.
void juxBankStatement::WriteField(int row, Field field, const juxString& text) {
    if (m_bound == 0) {
        FieldOf(m_rows[static_cast<size_t>(row)], field) = text;
        return;
    }
    if (juxDatabase* database = Database()) {
        database->RecordsetSetFieldValue(m_recordsetId, m_columnNames[field], text, -1);
    }
}

juxBankStatement::WBANKTRANSACTION juxBankStatement::ReadCurrentRecord() {
    WBANKTRANSACTION record;
    // Runs over the Field values, which index m_columnNames and select the member in FieldOf, so a
    // new field needs a column name and a case there as well.
    for (int field = 0; field < kFieldCount; ++field) {
        juxString text;
        if (juxDatabase* database = Database()) {
            database->RecordsetGetFieldValue(m_recordsetId, m_columnNames[static_cast<size_t>(field)], text);
        }
        FieldOf(record, static_cast<Field>(field)) = text;
    }
    return record;
}

bool juxBankStatement::ReadRecord(int row, WBANKTRANSACTION& record) {
    if (!PositionOn(row)) {
        return false;
    }
    // Reached only after positioning succeeded, so on false the caller's record keeps its
    // contents.
    record = m_bound == 0 ? m_rows[static_cast<size_t>(row)] : ReadCurrentRecord();
    return true;
}

// The visitor must not add or delete rows: a local walk iterates m_rows directly, and a bound walk
// moves the recordset itself. Afterwards a bound recordset stands where the walk ended, so
// position it again before using a particular row.
void juxBankStatement::ForEachRecord(const std::function<bool(const WBANKTRANSACTION&)>& visit) {
    if (m_bound == 0) {
        for (const WBANKTRANSACTION& record : m_rows) {
            if (!visit(record)) {
                return;
            }
        }
        return;
    }
    juxDatabase* database = Database();
    if (database == nullptr) {
        return;
    }
    for (int ok = database->RecordsetMoveFirst(m_recordsetId); ok == 1;
         ok = database->RecordsetMoveNext(m_recordsetId)) {
        if (!visit(ReadCurrentRecord())) {
            return;
        }
    }
}

int juxBankStatement::SetRecordset(uint32_t recordsetId) {
    // The flag and the id must be set before ComputeBalances, since GetNumRows, PositionOn and
    // ReadField choose their source by them.
    m_bound = 1;
    m_recordsetId = recordsetId;
    m_rows.clear();
    ComputeBalances();
    ResetScroll();
    return 1;
}

// ---- Totals -------------------------------------------------------------------------------------------

void juxBankStatement::ComputeBalances() {
    // The sums are built up from zero, so repeated calls do not count rows twice. A posted deposit
    // of 100 and an unposted withdrawal of 30 give deposits 100, withdrawals 30, actual balance 70
    // and posted balance 100.
    m_postedBalance = 0.0;
    m_actualBalance = 0.0;
    m_totalDeposits = 0.0;
    m_totalWithdrawals = 0.0;
    const int count = GetNumRows();
    for (int row = 0; row < count; ++row) {
        // A row that cannot be reached is left out of the totals; reading on would take the fields
        // of the row the recordset still stands on.
        if (!PositionOn(row)) {
            continue;
        }
        const bool withdrawal = IsWithdrawal(ReadField(row, kTypeField));
        const double amount = ReadField(row, kAmountField).ToDouble();
        const bool posted = IsPosted(ReadField(row, kPostedField));
        if (withdrawal) {
            m_totalWithdrawals += amount;
            m_actualBalance -= amount;
            if (posted) {
                m_postedBalance -= amount;
            }
        } else {
            m_totalDeposits += amount;
            m_actualBalance += amount;
            if (posted) {
                m_postedBalance += amount;
            }
        }
    }
}

// ---- Transactions the screen adds, reads, changes and deletes ----------------------------------------

int juxBankStatement::AddDeposit(const juxString& number, const juxString& date, const juxString& description,
                                 const juxString& amount, const juxString& category, int posted) {
    // The payee is not set here and keeps its empty default.
    WBANKTRANSACTION record;
    record.number = number;
    record.date = date;
    record.type = u"D";
    record.description = description;
    record.amount = amount;
    record.category = category;
    record.posted = posted != 0 ? kYes : kNo;
    return AddTransaction(record);
}

int juxBankStatement::AddWithdrawal(const juxString& number, const juxString& date, const juxString& paidTo,
                                    const juxString& description, const juxString& amount,
                                    const juxString& category, int posted) {
    WBANKTRANSACTION record;
    record.number = number;
    record.date = date;
    record.type = u"W";
    record.paidTo = paidTo;
    record.description = description;
    record.amount = amount;
    record.category = category;
    record.posted = posted != 0 ? kYes : kNo;
    return AddTransaction(record);
}

// Common end of AddDeposit and AddWithdrawal. The bound branch returns before any total changes if
// the row is refused. Its field writes do no positioning of their own and rely on the recordset
// standing on the row just added.
int juxBankStatement::AddTransaction(const WBANKTRANSACTION& record) {
    if (m_bound != 0) {
        juxDatabase* database = Database();
        if (database == nullptr || database->RecordsetAddRow(m_recordsetId, -1) != 1) {
            return 0;
        }
        // FieldOf needs a record it may modify, so the constant argument is copied first.
        WBANKTRANSACTION written = record;
        for (Field field : {kDateField, kNumberField, kTypeField, kPaidToField, kDescriptionField,
                            kAmountField, kCategoryField, kPostedField}) {
            database->RecordsetSetFieldValue(m_recordsetId, m_columnNames[field], FieldOf(written, field),
                                             -1);
        }
    } else {
        m_rows.push_back(record);
    }
    const double amount = record.amount.ToDouble();
    // Adjusts the totals by the new row alone. An unposted withdrawal of 40 adds 40 to the
    // withdrawals, lowers the actual balance by 40 and leaves the posted balance alone.
    const double sign = IsWithdrawal(record.type) ? -1.0 : 1.0;
    (sign < 0 ? m_totalWithdrawals : m_totalDeposits) += amount;
    m_actualBalance += sign * amount;
    if (IsPosted(record.posted)) {
        m_postedBalance += sign * amount;
    }
    const int last = GetNumRows() - 1;
    // Must be read before GoToLastRow changes the current row. With row 0 current in an empty
    // register, the first add makes the last row 0 too, so the move changes nothing.
    const bool wasLast = GetCurrentRow() == last;
    GoToLastRow(1);
    if (wasLast) {
        // Already current: the grid moved nothing, yet the new row and totals must show.
        Repaint();
    }
    return 1;
}

int juxBankStatement::GetCurrentTransaction(int& deposit, juxString& number, juxString& date,
                                            juxString& paidTo, juxString& description, juxString& amount,
                                            juxString& category, int& posted) {
    WBANKTRANSACTION record;
    const int row = GetCurrentRow();
    // Outputs are assigned only after the read succeeded, so on 0 the caller's variables are
    // unchanged.
    if (!IsRow(row) || !ReadRecord(row, record)) {
        return 0;
    }
    number = record.number;
    date = record.date;
    paidTo = record.paidTo;
    description = record.description;
    amount = record.amount;
    category = record.category;
    deposit = IsWithdrawal(record.type) ? 0 : 1;
    posted = IsPosted(record.posted) ? 1 : 0;
    return 1;
}

int juxBankStatement::SetCurrentTransaction(int deposit, const juxString& number, const juxString& date,
                                            const juxString& paidTo, const juxString& description,
                                            const juxString& amount, const juxString& category, int posted) {
    const int row = GetCurrentRow();
    // Positioning once is enough for all eight writes below, as WriteField does not move the
    // recordset.
    if (!IsRow(row) || !PositionOn(row)) {
        return 0;
    }
    WriteField(row, kDateField, date);
    WriteField(row, kNumberField, number);
    WriteField(row, kTypeField, deposit != 0 ? juxString(u"D") : juxString(u"W"));
    WriteField(row, kPaidToField, paidTo);
    WriteField(row, kDescriptionField, description);
    WriteField(row, kAmountField, amount);
    WriteField(row, kCategoryField, category);
    WriteField(row, kPostedField, posted != 0 ? kYes : kNo);
    // The old amount, type and posted flag are already overwritten, so the totals cannot be
    // adjusted by a difference and are summed again.
    ComputeBalances();
    Repaint();
    return 1;
}

int juxBankStatement::DeleteCurrentTransaction() {
    const int count = GetNumRows();
    const int row = GetCurrentRow();
    if (count < 1 || row < 0 || row >= count) {
        return 0;
    }
    if (m_bound == 0) {
        m_rows.erase(m_rows.begin() + row);
    } else {
        juxDatabase* database = Database();
        // The steps run in order and stop at the first failure: reach the row, delete it, write
        // the deletion back. On failure the method leaves before the totals and the current row
        // are touched.
        if (database == nullptr || !PositionOn(row) ||
            database->RecordsetDeleteCurrentRow(m_recordsetId, -1) != 1 ||
            database->RecordsetUpdate(m_recordsetId, -1) != 1) {
            return 0;
        }
    }
    ComputeBalances();
    if (GetNumVisibleRows() <= 0) {
        // Before the first paint the grid cannot re-clamp; the current row still stays on the rows.
        m_currentRow = std::min(m_currentRow, GetNumRows() - 1);
    }
    ClampScroll();
    return 1;
}

// ---- Cells --------------------------------------------------------------------------------------------

int juxBankStatement::GetCellEditInfo(int row, int column, int& editable, int& type, juxString& mask) {
    if (!IsRow(row) || column < 0 || column >= kColumnCount) {
        return 0;
    }
    // One entry per Column value in the same order; reordering the columns means reordering this
    // table and the one in FieldOfColumn.
    static constexpr std::array<int, kColumnCount> kTypes = {kMaskCell, kTextCell,   kCheckCell, kChoiceCell,
                                                             kTextCell, kChoiceCell, kNumberCell};
    editable = 1;
    type = kTypes[static_cast<size_t>(column)];
    mask = column == kDateColumn ? juxString(u"##/##/####") : juxString();
    return 1;
}

int juxBankStatement::GetCellChoices(int, int column, std::vector<juxProperty>& choices) {
    // Clearing first means a column without choices answers 0 with an empty list, whatever the
    // caller passed in.
    choices.clear();
    if (column == kTypeColumn) {
        // The first text of each pair is the type code that IsWithdrawal tests, the second its
        // label.
        choices.emplace_back(juxString(u"W"), juxString(u"DEBIT"));
        choices.emplace_back(juxString(u"D"), juxString(u"DEPOSIT"));
        return 1;
    }
    if (column == kCategoryColumn) {
        EnsureCategories();
        choices = m_categories;
        return 1;
    }
    return 0;
}

int juxBankStatement::GetCheckValues(int, int, juxString& onValue, juxString& offValue) {
    onValue = kYes;
    offValue = kNo;
    return 1;
}

int juxBankStatement::GetCellText(int row, int column, juxString& text) {
    // The range tests come first, so a bad row or column returns without moving a bound recordset.
    if (!IsRow(row) || column < 0 || column >= kColumnCount || !PositionOn(row)) {
        return 0;
    }
    const juxString stored = ReadField(row, FieldOfColumn(column));
    text = column == kDateColumn ? FormatStoredDate(stored) : stored;
    return 1;
}

int juxBankStatement::SetCellText(int row, int column, const juxString& text) {
    if (!IsRow(row) || column < 0 || column >= kColumnCount || !PositionOn(row)) {
        return 0;
    }
    // The reverse of the conversion in GetCellText: a date goes back to its stored form, while
    // other columns are written as typed.
    WriteField(row, FieldOfColumn(column), column == kDateColumn ? ParseDisplayDate(text) : text);
    // Only these three columns feed the totals, so edits to the date, number, description or
    // category skip the pass over all rows.
    if (column == kPostedColumn || column == kTypeColumn || column == kAmountColumn) {
        ComputeBalances();
    }
    if (m_bound != 0) {
        if (juxDatabase* database = Database()) {
            database->RecordsetUpdate(m_recordsetId, -1);
        }
    }
    return 1;
}

// ---- Categories ---------------------------------------------------------------------------------------

void juxBankStatement::LoadCategories() {
    // Emptied before anything can fail, so after a failed load the cache is empty and
    // EnsureCategories tries again.
    m_categories.clear();
    juxDatabase* database = Database();
    uint32_t id = 0;
    if (database == nullptr || database->CreateRecordset(id) != 1) {
        return;
    }
    // Both filters go in before the open, which is then limited to bank categories not marked
    // inactive.
    database->RecordsetAddFilterColumn(id, u"categorytype", u"=", u"BANK", 0, 0, 0);
    database->RecordsetAddFilterColumn(id, u"isActive", u"<>", u"N", 0, 0, 0);
    if (database->RecordsetOpen(id, u"categories") == 1) {
        for (int ok = database->RecordsetMoveFirst(id); ok == 1; ok = database->RecordsetMoveNext(id)) {
            juxString number;
            juxString name;
            database->RecordsetGetFieldValue(id, u"identitycategoryno", number);
            database->RecordsetGetFieldValue(id, u"categoryname", name);
            m_categories.emplace_back(number, name);
        }
    }
    // This recordset is created here and, unlike the bound one, is closed here, also when the open
    // failed.
    database->RecordsetClose(id);
}

// A filled cache is not read again, so later changes to the categories show only after
// LoadCategories.
void juxBankStatement::EnsureCategories() {
    // An empty cache is read again each time, so the first bank category shows as soon as it exists.
    if (m_categories.empty()) {
        LoadCategories();
    }
}

int juxBankStatement::FindCategoryName(const juxString& number, juxString& name) {
    EnsureCategories();
    for (const juxProperty& category : m_categories) {
        // The name half of a pair holds the category number and the value half its display name.
        // Numbers are compared as text, so "7" does not find "07", and the first match wins.
        if (category.name.EqualsNoCase(number)) {
            name = category.value;
            return 1;
        }
    }
    return 0;
}

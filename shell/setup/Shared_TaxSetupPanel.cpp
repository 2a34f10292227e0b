// The tax type list: its layout, the list and the two edits.
#include "shell/setup/Shared_TaxSetupPanel.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "db/juxDatabase.h"
#include "db/sql/juxIdentityKeys.h"
#include "ui/controls/juxButton.h"
#include "shell/setup/Shared_TaxItem.h"
#include "db/juxTaxLookups.h"
#include "ui/grids/dialogs/juxMessageBoxes.h"
#include "ui/window/MouseEvent.h"

namespace {

// The number has no visible column in the grid, yet it is read and written by this name like the
// two shown ones.
constexpr const char16_t* kNumberColumn = u"identitysalestaxno";
constexpr const char16_t* kNameColumn = u"taxname";
constexpr const char16_t* kRateColumn = u"taxpercent";
constexpr const char16_t* kTaxCounter = u"IDENTITYSALESTAXNO";

constexpr const char16_t* kDuplicateTitle = u"Duplicate tax name";
constexpr const char16_t* kDuplicateNew = u"Another taxcode with the same name already exists.";
constexpr const char16_t* kDuplicateRename = u"Another tax type with the same name already exists.";
constexpr const char16_t* kNoNumber = u"Unable to add a new tax type";
constexpr const char16_t* kNoNumberTitle = u"Database Error";
constexpr const char16_t* kNotSaved = u"Error saving changes";
constexpr const char16_t* kNotSavedTitle = u"Fatal Error";

constexpr int kCellFontSize = 9;
constexpr int kLeft = 0;
constexpr int kRight = 2;
// The widths of the two columns are shares of the grid's width.
constexpr int kNameShare = 4;
// With 4 and 2 the name gets two thirds and the rate one third: a grid 450 pixels wide splits into
// 300 and 150.
constexpr int kRateShare = 2;
constexpr int kStoreWidth = 255;

} // namespace

Shared_TaxSetupPanel::Shared_TaxSetupPanel() {
    BuildControls();
}

Shared_TaxSetupPanel::~Shared_TaxSetupPanel() = default;

void Shared_TaxSetupPanel::BuildControls() {
    juxSetUpImageButton(m_newButton, u"New", kNewCommand, u"add.gif", this);
    juxSetUpImageButton(m_editButton, u"Edit", kEditCommand, u"edit.gif", this);
    juxSetUpImageButton(m_closeButton, u"Close", kCloseCommand, u"close.gif", this);

    SetInsets(0, 0, 0, 0);
    // The two fill columns between Edit and Close take up the spare width, which keeps Close at
    // the right edge.
    for (int column : {130, 130, Fill, Fill, 100}) {
        AddColumn(column);
    }
    for (int row : {Fill, 10, 30, 10}) {
        AddRow(row);
    }
    Add(&m_grid, 0, 0, 5, 1, -1);
    Add(&m_newButton, 0, 2, 1, 1, -1);
    Add(&m_editButton, 1, 2, 1, 1, -1);
    Add(&m_closeButton, 4, 2, 1, 1, -1);

    const juxColor grey(192, 192, 192);
    const juxColor black(0, 0, 0);
    m_grid.AddColumn(kNameColumn, u"Tax Name", kNameShare, kLeft, 0, juxTable::KindText, juxString(),
                     kCellFontSize, 0, grey, black, 1, 0, 0, 0, 0, juxString(), u"Example: Sales Tax 1",
                     kStoreWidth);
    m_grid.AddColumn(kRateColumn, u"Tax Rate", kRateShare, kRight, 0, juxTable::KindText, juxString(),
                     kCellFontSize, 0, grey, black, 1, 0, 0, 0, 0, juxString(),
                     u"Example: 7.5 is seven an a half percent", kStoreWidth);
    m_grid.SetSortingEnabled(0);
    LoadTaxList();
    m_grid.SetTitle(juxString(u"Tax Types"));
    m_grid.SetMouseHandler(this);
}

void Shared_TaxSetupPanel::LoadTaxList() {
    // The filter is set before the table is opened, so the first load already leaves out the rows
    // marked N. It tests for "not N" and not for "Y", so a row with another mark is listed too.
    m_grid.AddFilter(u"isActive", u"<>", u"N", 0, 0);
    m_grid.OpenTable(u"taxcodes", 0);
}

void Shared_TaxSetupPanel::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    // The numbers start at 3, apart from the 1 and 2 that juxSetupDialog uses for accept and
    // close.
    switch (event->GetId()) {
    case kNewCommand:
        AddTaxType();
        break;
    case kEditCommand:
        EditTaxType();
        break;
    case kCloseCommand:
        Close();
        break;
    default:
        break;
    }
}

void Shared_TaxSetupPanel::HandleMouse(MouseEvent* event) {
    // The source test keeps out clicks from other controls; a single click does nothing here.
    if (event != nullptr && event->GetSourceId() == m_grid.GetId() && event->GetClickCount() > 1) {
        EditTaxType();
    }
}

// Only the test trims: the caller goes on with the name as typed, outer blanks included.
bool Shared_TaxSetupPanel::RefuseEmptyName(const juxString& name) {
    // A tax of no name would stand as a blank entry in every tax list of the sale screens.
    if (!name.Trimmed().IsEmpty()) {
        return false;
    }
    juxShowError(this, juxString(kEmptyNameText), juxString(kEmptyNameTitle));
    return true;
}

// Every check that can refuse the entry runs before a number is drawn, so a refused name uses up
// no value of the counter.
void Shared_TaxSetupPanel::AddTaxType() {
    juxString name;
    juxString rate;
    {
        // The inner scope destroys the item dialog before any of the boxes below appears; the
        // typed values live on in name and rate.
        Shared_TaxItem item;
        if (item.Edit(GetWindow(), name, rate) == 0) {
            return;
        }
    }
    if (RefuseEmptyName(name)) {
        return;
    }
    juxString foundNumber;
    juxString foundRate;
    if (FindTaxByName(name, foundNumber, foundRate) == 1) {
        juxShowError(this, juxString(kDuplicateNew), juxString(kDuplicateTitle));
        return;
    }
    juxDatabase* database = g_theApp().GetDatabase();
    juxString number;
    // The order matters: the null test guards the dereference in the call, and the number is
    // looked at only after the call reported 1. A number of 0 or less counts as a failure too.
    if (database == nullptr || NextIdentityValue(*database, kTaxCounter, number) != 1 ||
        number.ToInt64() <= 0) {
        juxShowWarning(this, juxString(kNoNumber), juxString(kNoNumberTitle));
        return;
    }
    // Appended only now, so none of the refusals above leaves a half-filled row in the list. The
    // three SetValue calls then fill the new row.
    if (!m_grid.AppendRow(0)) {
        return;
    }
    m_grid.SetValue(kNumberColumn, number);
    m_grid.SetValue(kNameColumn, name);
    m_grid.SetValue(kRateColumn, rate);
    m_grid.SaveChanges();
}

void Shared_TaxSetupPanel::EditTaxType() {
    juxString name;
    // Without a current row there is no name to read, and the edit ends before a dialog opens.
    if (!m_grid.GetValue(kNameColumn, name)) {
        return;
    }
    juxString rate;
    m_grid.GetValue(kRateColumn, rate);
    // Edit overwrites name on OK, so the old one is kept for the comparison below.
    const juxString oldName = name;
    {
        Shared_TaxItem item;
        if (item.Edit(GetWindow(), name, rate) == 0) {
            return;
        }
    }
    if (RefuseEmptyName(name)) {
        return;
    }
    // The lookup runs only for a really different name, since it could otherwise find the very row
    // being edited. Changing "Sales Tax" to "SALES TAX", or the rate alone, skips it.
    if (!name.EqualsNoCase(oldName)) {
        juxString foundNumber;
        juxString foundRate;
        if (FindTaxByName(name, foundNumber, foundRate) == 1) {
            juxShowError(this, juxString(kDuplicateRename), juxString(kDuplicateTitle));
            return;
        }
    }
    m_grid.SetValue(kNameColumn, name);
    m_grid.SetValue(kRateColumn, rate);
    SaveListChanges();
}

int Shared_TaxSetupPanel::SaveListChanges() {
    // SaveChanges is not called for an unchanged grid, and that case counts as success: OK without
    // a change gives 1 and no warning.
    if (m_grid.IsChanged() != 0 && !m_grid.SaveChanges()) {
        juxShowWarning(this, juxString(kNotSaved), juxString(kNotSavedTitle));
        return 0;
    }
    return 1;
}

juxString Shared_TaxSetupPanel::GetSelectedTaxId() {
    // Cleared first, and again when the read fails, so the number of an earlier selection is never
    // handed out for a missing row.
    m_selectedTaxId = juxString();
    if (!m_grid.GetValue(kNumberColumn, m_selectedTaxId)) {
        m_selectedTaxId = juxString();
    }
    return m_selectedTaxId;
}

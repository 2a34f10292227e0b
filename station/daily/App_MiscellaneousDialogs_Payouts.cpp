// The money-out panel: its layout, the day's grid, adding and deleting a paid-out and choosing a vendor.
#include "station/daily/App_MiscellaneousDialogs_Payouts.h"

#include "core/Event.h"
#include "core/GeneralSetupInfo.h"
#include "core/SUPPLIERINFO.h"
#include "core/juxApplication.h"
#include "core/juxRegisteredServices.h"
#include "station/daily/DailyPanelParts.h"
#include "station/setup/App_SetupList.h"
#include "ui/controls/juxNumberEntries.h"
#include "ui/grids/search/Shared_ChoiceList.h"

namespace {

// The test against it is a strict less-than on the parsed number, so 0.05 passes while 0.04, 0 and
// any negative amount are refused by the same comparison.
constexpr double kSmallestAmount = 0.05;

} // namespace

// The grid, the title and the date label used below belong to DailyEntryPanel, which is given the
// table name here; this class adds just the entry controls and buttons.
App_MiscellaneousDialogs_Payouts::App_MiscellaneousDialogs_Payouts() : DailyEntryPanel(kTable) {
    SetInsets(0, 0, 0, 0);
    for (const int size : {120, 130, 100, 110, Fill}) {
        AddColumn(size);
    }
    const int line = g_theApp().GetRowHeight();
    // Thirteen rows, 0 to 12, which the Add calls address by index. The grid starts at row 7 and
    // spans four rows, so it takes in the Fill row 10 and grows with the window; inserting a size
    // here shifts every later index.
    for (const int size : {28, 5, line, line, line, line, 10, line, line, line, Fill, 5, line}) {
        AddRow(size);
    }

    SetUpDailyHeading(m_titleLabel, DailyHeading::Title, juxString(u"MONEY OUT"));
    SetUpDailyHeading(m_dateLabel, DailyHeading::Day, juxString());
    SetUpDailyCaption(m_vendorCaption, juxString(u"Vendor:"));
    SetUpDailyCaption(m_descriptionCaption, juxString(u"Description:"));
    SetUpDailyCaption(m_amountCaption, juxString(u"Amount:"));
    m_vendorField.SetShowAddButton(1);
    // Routes the field's "+" and "..." to AddRequested and LookupRequested of this panel.
    m_vendorField.SetListHandler(this);
    juxSetUpImageButton(m_addButton, juxString(u"^ Add Payment"), kAddCommand, juxString(u"add.gif"), this);
    juxSetUpImageButton(m_deleteButton, juxString(u"Delete Payment"), kDeleteCommand,
                        juxString(u"delete.gif"), this);

    Add(&m_titleLabel, 0, 0, 5, 1, -1);
    Add(&m_vendorCaption, 0, 2, 1, 1, -1);
    Add(&m_vendorField, 1, 2, 2, 1, -1);
    Add(&m_dateLabel, 3, 2, 2, 1, -1);
    Add(&m_descriptionCaption, 0, 3, 1, 1, -1);
    Add(&m_descriptionField, 1, 3, 1, 1, -1);
    Add(&m_amountCaption, 0, 4, 1, 1, -1);
    m_amountField.SetFocusPress(juxFocusPress::SelectsAll);
    Add(&m_amountField, 1, 4, 1, 1, -1);
    Add(&m_addButton, 1, 5, 1, 1, -1);
    Add(&m_grid, 0, 7, 5, 4, -1);
    Add(&m_deleteButton, 0, 12, 2, 1, -1);

    m_grid.SetTitle(juxString(u"PAYMENTS"));
    AddDailyGridColumns(m_grid, {{u"identityvendorno", u"Vendor", 150, juxTable::KindChoice},
                                 {u"description", u"Description", 200, juxTable::KindText},
                                 {u"amount", u"Amount", 100, juxTable::KindText}});
    // The row stores the vendor's number; this lookup matches it with identitysupplierno in
    // suppliers and shows the suppliername instead.
    m_grid.SetColumnLookup(juxString(u"identityvendorno"), juxString(u"suppliers"),
                           juxString(u"identitysupplierno"), juxString(u"suppliername"), 1);
    m_grid.SetMouseHandler(this);
}

App_MiscellaneousDialogs_Payouts::~App_MiscellaneousDialogs_Payouts() = default;

void App_MiscellaneousDialogs_Payouts::AddPaidout() {
    const juxString vendorNumber = GetLookupKey(m_vendorField);
    if (vendorNumber.IsEmpty()) {
        ShowError(juxString(u"A vendor must be selected first!"), juxString(u"Please select a vendor"));
        return;
    }
    // Read once, so the text that passes the checks is the very text stored below.
    const juxString amount = m_amountField.GetText();
    if (!juxCheckNumberEntries(*this, {{amount, m_amountCaption.GetText()}})) {
        return;
    }
    if (amount.ToDouble() < kSmallestAmount) {
        ShowError(juxString(u"An amount must be entered first!"), juxString(u"Please enter an amount"));
        return;
    }
    // Appended only after every check has passed, so a refused entry leaves no half-filled row in
    // the grid. If no row can be added, the typed entry stays.
    if (!m_grid.AppendRow(0)) {
        return;
    }
    m_grid.SetValue(juxString(u"sdate"), GetDate());
    m_grid.SetValue(juxString(u"identityvendorno"), vendorNumber);
    m_grid.SetValue(juxString(u"description"), m_descriptionField.GetText());
    m_grid.SetValue(juxString(u"amount"), amount);
    m_grid.SaveChanges();
    ClearEntry();
}

void App_MiscellaneousDialogs_Payouts::DeletePaidout() {
    GeneralSetupInfo setup;
    const UserRights& rights = g_theApp().GetUserRights();
    // The setup must be loaded before its flag is read, hence the order of the conditions. A
    // failed load refuses the deletion, and so does a cleared flag, even for an administrator: the
    // user's right counts only on top of the flag.
    const bool allowed = g_theApp().LoadGeneralSetup(setup) == 1 && setup.allowpaymentdeletion != 0 &&
                         (rights.IsAdministrator != 0 || rights.DeletePayments != 0);
    if (!allowed) {
        ShowError(juxString(u"You do not have permissions to delete payments."),
                  juxString(u"Permission denied"));
        return;
    }
    // Typed text is dropped only when the deletion reports success; otherwise the entry stays as
    // it was.
    if (DeleteDailyRow(*this, m_grid)) {
        ClearEntry();
    }
}

void App_MiscellaneousDialogs_Payouts::ClearEntry() {
    m_descriptionField.SetText(juxString());
    m_amountField.SetText(juxString());
}

void App_MiscellaneousDialogs_Payouts::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    if (event->GetId() == kAddCommand) {
        AddPaidout();
    } else if (event->GetId() == kDeleteCommand) {
        DeletePaidout();
    }
}

void App_MiscellaneousDialogs_Payouts::AddRequested(juxComponent* control) {
    if (control != &m_vendorField) {
        return;
    }
    juxScreenArguments arguments;
    arguments.selectMode = 1;
    arguments.pickMode = true;
    const juxScreenAnswer answer = juxOpenScreen(juxString(kVendorSetupScreen), GetWindow(), arguments);
    SUPPLIERINFO vendor;
    // With nothing picked, or a number whose vendor cannot be loaded, the field keeps its earlier
    // vendor. Otherwise it gets the name to show and the number that AddPaidout later reads back
    // as the key.
    if (!answer.picked.IsEmpty() && juxLoadSupplierInfo(answer.picked, vendor)) {
        m_vendorField.SetValue(vendor.suppliername, answer.picked);
    }
}

void App_MiscellaneousDialogs_Payouts::LookupRequested(juxComponent* control) {
    if (control != &m_vendorField) {
        return;
    }
    Shared_ChoiceList choices;
    SUPPLIERINFO vendor;
    // Any answer other than 1 leaves the chosen vendor unchanged.
    if (choices.ChooseSupplier(GetWindow(), vendor) == 1) {
        m_vendorField.SetValue(vendor.suppliername, vendor.identitysupplierno);
    }
}

// The sales adjustments panel: its layout, the day's grid, the shown adjustment, adding and deleting a
// row and choosing the item.
#include "station/daily/App_MiscellaneousDialogs_Adjustments.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "core/juxColor.h"
#include "core/juxRegisteredServices.h"
#include "station/daily/DailyPanelParts.h"
#include "station/daily/PriceAdjustment.h"
#include "station/setup/App_SetupList.h"
#include "ui/controls/juxNumberEntries.h"
#include "ui/grids/search/Shared_ChoiceList.h"
#include "ui/window/ChangeEvent.h"

App_MiscellaneousDialogs_Adjustments::App_MiscellaneousDialogs_Adjustments() : DailyEntryPanel(kTable) {
    SetInsets(0, 0, 0, 0);
    // Seven columns. The captions span two of them, 200 wide on the left and 250 on the right,
    // with the entry fields in columns 2 and 5.
    for (const int size : {100, 100, 110, 140, 110, 110, Fill}) {
        AddColumn(size);
    }
    const int line = g_theApp().GetRowHeight();
    // Thirteen rows, 0 to 12, addressed by number in the Add calls below. Row 10 is the Fill row
    // and holds the grid, so a size inserted earlier would shift the grid off it.
    for (const int size : {28, 5, line, 10, line, line, line, line, line, 10, Fill, 5, line}) {
        AddRow(size);
    }

    SetUpDailyHeading(m_titleLabel, DailyHeading::Title, juxString(u"SALES ADJUSTMENTS"));
    SetUpDailyHeading(m_dateLabel, DailyHeading::Day, juxString());
    SetUpDailyCaption(m_itemCaption, juxString(u"Item:"));
    SetUpDailyCaption(m_soldUnitsCaption, juxString(u"Sold Units:"));
    SetUpDailyCaption(m_unitsPerPackageCaption, juxString(u"Units Per Package:"));
    SetUpDailyCaption(m_packageCountCaption, juxString(u"Package Count:"));
    SetUpDailyCaption(m_unitPriceCaption, juxString(u"Price Per Unit:"));
    SetUpDailyCaption(m_packagePriceCaption, juxString(u"Price Per Package:"));
    SetUpDailyCaption(m_adjustmentCaption, juxString(u"Adjustment Amount:"));
    // Red marks the captions of the two computed figures, as opposed to the four that are typed
    // in.
    const juxColor red(255, 0, 0);
    m_packageCountCaption.SetForegroundColor(red);
    m_adjustmentCaption.SetForegroundColor(red);
    m_itemField.SetShowAddButton(1);
    m_itemField.SetListHandler(this);
    // These four are the inputs of the adjustment. Each reports its changes to HandleDataChange,
    // which computes the two red figures again.
    for (juxTextField* field :
         {&m_soldUnitsField, &m_unitPriceField, &m_unitsPerPackageField, &m_packagePriceField}) {
        field->SetDataChangeHandler(this);
        field->SetFocusPress(juxFocusPress::SelectsAll);
    }
    // Both fields are results and cannot be typed into. They get no change handler either, so
    // writing them from HandleDataChange does not lead back into it.
    m_packageCountField.SetEnabled(0);
    m_adjustmentField.SetEnabled(0);
    juxSetUpImageButton(m_addButton, juxString(u"^ Add"), kAddCommand, juxString(u"add.gif"), this);
    juxSetUpImageButton(m_deleteButton, juxString(u"Delete Item"), kDeleteCommand, juxString(u"delete.gif"),
                        this);

    Add(&m_titleLabel, 0, 0, 7, 1, -1);
    Add(&m_dateLabel, 5, 2, 2, 1, -1);
    Add(&m_itemCaption, 0, 2, 2, 1, -1);
    Add(&m_itemField, 2, 2, 3, 1, -1);
    Add(&m_soldUnitsCaption, 0, 4, 2, 1, -1);
    Add(&m_soldUnitsField, 2, 4, 1, 1, -1);
    Add(&m_unitsPerPackageCaption, 0, 5, 2, 1, -1);
    Add(&m_unitsPerPackageField, 2, 5, 1, 1, -1);
    Add(&m_packageCountCaption, 0, 6, 2, 1, -1);
    Add(&m_packageCountField, 2, 6, 1, 1, -1);
    Add(&m_unitPriceCaption, 3, 4, 2, 1, -1);
    Add(&m_unitPriceField, 5, 4, 1, 1, -1);
    Add(&m_packagePriceCaption, 3, 5, 2, 1, -1);
    Add(&m_packagePriceField, 5, 5, 1, 1, -1);
    Add(&m_adjustmentCaption, 3, 6, 2, 1, -1);
    Add(&m_adjustmentField, 5, 6, 1, 1, -1);
    Add(&m_addButton, 5, 8, 1, 1, -1);
    Add(&m_grid, 0, 10, 7, 1, -1);
    Add(&m_deleteButton, 0, 12, 2, 1, -1);

    m_grid.SetTitle(juxString(u"Price Adjustments"));
    // Only the four inputs are columns here; package count and adjustment are not stored by
    // AddAdjustment. The dashboard's list computes the amount again from these same columns.
    AddDailyGridColumns(m_grid, {{u"identityitemno", u"Product", 150, juxTable::KindChoice},
                                 {u"soldunits", u"Sold\nQuantity", 100, juxTable::KindText},
                                 {u"unitprice", u"Unit Price", 100, juxTable::KindText},
                                 {u"unitsperpackage", u"Quantity Per\nPackage", 100, juxTable::KindText},
                                 {u"packageprice", u"Package\nPrice", 100, juxTable::KindText}});
    // The stored value is the item number; the lookup into inventory provides the description that
    // is shown for it.
    m_grid.SetColumnLookup(juxString(u"identityitemno"), juxString(u"inventory"),
                           juxString(u"identityitemno"), juxString(u"itemdescription"), 1);
    m_grid.SetMouseHandler(this);
}

App_MiscellaneousDialogs_Adjustments::~App_MiscellaneousDialogs_Adjustments() = default;

// Runs all its checks before it appends, so a refused entry leaves the grid unchanged. Unlike a
// customer charge, an adjustment is added without a confirming question.
void App_MiscellaneousDialogs_Adjustments::AddAdjustment() {
    const juxString itemNumber = GetLookupKey(m_itemField);
    if (itemNumber.IsEmpty()) {
        ShowError(juxString(u"An item must be selected first!"), juxString(u"Please select an item"));
        return;
    }
    // Each text goes in with its caption, so the check knows which field an entry belongs to. It
    // comes before the conversion of the sold units below.
    if (!juxCheckNumberEntries(*this, {{m_soldUnitsField.GetText(), m_soldUnitsCaption.GetText()},
                                       {m_unitsPerPackageField.GetText(), m_unitsPerPackageCaption.GetText()},
                                       {m_unitPriceField.GetText(), m_unitPriceCaption.GetText()},
                                       {m_packagePriceField.GetText(), m_packagePriceCaption.GetText()}})) {
        return;
    }
    // Zero and negative counts are refused here. The other three figures have passed just the
    // number check above.
    if (m_soldUnitsField.GetText().ToLong() <= 0) {
        ShowError(juxString(u"Please enter the number of sold units!"),
                  juxString(u"Please enter a quantity"));
        return;
    }
    // Stops before the first SetValue, since those calls go to the grid's current row and need the
    // new one to be it.
    if (!m_grid.AppendRow(0)) {
        return;
    }
    // The day and the employee number have no column in the grid, so nobody can enter them there;
    // they are filled in from the panel's day and the current user.
    m_grid.SetValue(juxString(u"sdate"), GetDate());
    m_grid.SetValue(juxString(u"identityemployeeno"), g_theApp().GetCurrentUserNumber());
    m_grid.SetValue(juxString(u"identityitemno"), itemNumber);
    // The figures are stored as typed, without rounding, and are the same four texts that
    // HandleDataChange computes from.
    m_grid.SetValue(juxString(u"soldunits"), m_soldUnitsField.GetText());
    m_grid.SetValue(juxString(u"unitprice"), m_unitPriceField.GetText());
    m_grid.SetValue(juxString(u"unitsperpackage"), m_unitsPerPackageField.GetText());
    m_grid.SetValue(juxString(u"packageprice"), m_packagePriceField.GetText());
    m_grid.SaveChanges();
    ClearEntry();
}

void App_MiscellaneousDialogs_Adjustments::DeleteAdjustment() {
    // The input fields are emptied only after DeleteDailyRow answers true; after false the typed
    // figures stay.
    if (DeleteDailyRow(*this, m_grid)) {
        ClearEntry();
    }
}

// Empties the four typed figures. The item is not touched, so it stays chosen for a further
// adjustment.
void App_MiscellaneousDialogs_Adjustments::ClearEntry() {
    for (juxTextField* field :
         {&m_soldUnitsField, &m_unitPriceField, &m_unitsPerPackageField, &m_packagePriceField}) {
        field->SetText(juxString());
    }
}

void App_MiscellaneousDialogs_Adjustments::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    // Both buttons are recognised by their control id here; the command numbers given to them in
    // the constructor are not looked at.
    if (event->GetSourceId() == m_addButton.GetId()) {
        AddAdjustment();
    } else if (event->GetSourceId() == m_deleteButton.GetId()) {
        DeleteAdjustment();
    }
}

void App_MiscellaneousDialogs_Adjustments::HandleDataChange(ChangeEvent* event) {
    if (event == nullptr) {
        return;
    }
    const int64_t source = event->GetSourceId();
    // A change from any control other than the four inputs is ignored, as it cannot alter the
    // result.
    if (source != m_soldUnitsField.GetId() && source != m_unitPriceField.GetId() &&
        source != m_unitsPerPackageField.GetId() && source != m_packagePriceField.GetId()) {
        return;
    }
    // Computes from the current text of all four fields, whichever one changed, so the order in
    // which they are filled in does not matter. LoadPriceAdjustments uses the same function on the
    // stored rows, which keeps panel and dashboard on one rule.
    const PriceAdjustment adjustment =
        ComputePriceAdjustment(m_soldUnitsField.GetText(), m_unitsPerPackageField.GetText(),
                               m_unitPriceField.GetText(), m_packagePriceField.GetText());
    if (!adjustment.applies) {
        return;
    }
    // The package count is a whole number, while the adjustment below is shown with two decimals.
    m_packageCountField.SetText(juxString::FromLong(adjustment.packages));
    juxString amount;
    amount.SetDouble(adjustment.adjustment, 2, 0, u' ');
    m_adjustmentField.SetText(amount);
}

void App_MiscellaneousDialogs_Adjustments::AddRequested(juxComponent* control) {
    if (control != &m_itemField) {
        return;
    }
    juxScreenArguments arguments;
    arguments.servicesFlag = 0;
    arguments.formFlag = 1;
    arguments.selectMode = 1;
    // No found flag is passed here, so the picked number alone decides what happens next.
    const juxScreenAnswer answer = juxOpenScreen(juxString(kProductSetupScreen), GetWindow(), arguments);
    INVENTORYINFO item;
    // The emptiness test comes first so that no item is looked up when nothing was picked; the
    // field then keeps its earlier item.
    if (!answer.picked.IsEmpty() && juxLoadInventoryInfo(answer.picked, item)) {
        ShowItem(item);
    }
}

void App_MiscellaneousDialogs_Adjustments::LookupRequested(juxComponent* control) {
    if (control != &m_itemField) {
        return;
    }
    Shared_ChoiceList choices;
    INVENTORYINFO item;
    // The record comes back filled from the choice list, so it can be shown without loading it;
    // only the answer 1 counts as a choice.
    if (choices.ChooseProduct(GetWindow(), item) == 1) {
        ShowItem(item);
    }
}

// Both ways of choosing an item end here, so they leave the panel in the same state.
void App_MiscellaneousDialogs_Adjustments::ShowItem(const INVENTORYINFO& item) {
    // The description is what the user sees, and the number behind it is the key that
    // AddAdjustment reads back through GetLookupKey.
    m_itemField.SetValue(item.itemdescription, item.identityitemno);
    // Replaces whatever unit price was typed with the item's own. The field stays open for
    // editing, and AddAdjustment stores what it holds at that moment.
    m_unitPriceField.SetText(item.unitprice);
}

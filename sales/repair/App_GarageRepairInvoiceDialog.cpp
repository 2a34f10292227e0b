// The repair invoice screen: its layout, its buttons and the customer lookup.
#include "sales/repair/App_GarageRepairInvoiceDialog.h"

#include "core/CUSTOMERINFO.h"
#include "core/Event.h"
#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "core/juxMessageBox.h"
#include "core/juxRegisteredServices.h"
#include "sales/repair/App_VehicleInformationDialog.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/grids/search/Shared_ChoiceList.h"

namespace {

// Used for both the window title and the grid title, so the two read the same.
constexpr const char16_t* kTitle = u"Repair Invoice";
// Build adds the column under this key and DeleteItem reads the current row through it, so the two
// have to use the same text.
constexpr const char16_t* kSkuColumn = u"sku";

} // namespace

App_GarageRepairInvoiceDialog::App_GarageRepairInvoiceDialog() {
    m_odometerIn.SetFocusPress(juxFocusPress::SelectsAll);
    m_odometerOut.SetFocusPress(juxFocusPress::SelectsAll);
    // The entries hold references to the member labels, so the loop below changes the members
    // themselves and not copies. A label left out of this table keeps its default text and
    // alignment.
    const struct {
        juxLabel& label;
        const char16_t* text;
    } labels[] = {{m_customerLabel, u"Customer:"},
                  {m_vehicleLabel, u"Vehicle Information:"},
                  {m_jobStartDateLabel, u"Job Start Date:"},
                  {m_jobCompletionDateLabel, u"Job Completion Date:"},
                  {m_odometerInLabel, u"Odometer In:"},
                  {m_odometerOutLabel, u"Odometer Out:"},
                  {m_invoiceNumberLabel, u"Invoice Number:"},
                  {m_employeeLabel, u"Employee:"},
                  {m_skuLabel, u"SKU"},
                  {m_enterToAddLabel, u"<Enter> to add item"}};
    for (const auto& entry : labels) {
        entry.label.SetText(juxString(entry.text));
        entry.label.SetAlignment(0);
    }
    // Pairs each image button with its caption, command and picture. The dialog passes itself as
    // the handler, which is how a press arrives in HandleAction.
    const struct {
        juxButton& button;
        const char16_t* caption;
        int command;
        const char16_t* image;
    } buttons[] = {{m_saveButton, u"Save", kSaveCommand, u"save.gif"},
                   {m_cancelButton, u"Cancel", kCancelCommand, u"cancel.gif"},
                   {m_newInvoiceButton, u"New Invoice", kNewInvoiceCommand, u"invoice_new.gif"},
                   {m_editInvoiceButton, u"Edit Invoice", kEditInvoiceCommand, u"invoice_edit.gif"},
                   {m_addItemButton, u"Add Item", kAddItemCommand, u"invoiceitem_add.gif"},
                   {m_editItemButton, u"Edit Item", kEditItemCommand, u"invoiceitem_edit.gif"},
                   {m_deleteItemButton, u"Delete Item", kDeleteItemCommand, u"invoiceitem_delete.gif"}};
    for (const auto& entry : buttons) {
        juxSetUpImageButton(entry.button, entry.caption, entry.command, entry.image, this);
    }
    // The two lookup buttons show "..." instead of a picture, so they are set up by hand and get
    // the text, handler and command id one by one.
    for (juxButton* lookup : {&m_customerLookupButton, &m_vehicleButton}) {
        lookup->SetText(juxString(u"..."));
        lookup->SetActionHandler(this);
    }
    m_customerLookupButton.SetCommandId(kCustomerLookupCommand);
    m_vehicleButton.SetCommandId(kVehicleCommand);
}

App_GarageRepairInvoiceDialog::~App_GarageRepairInvoiceDialog() = default;

void App_GarageRepairInvoiceDialog::Build(WindowEvent*) {
    SetMaximized();
    SetCentered(1);
    SetTitle(juxString(kTitle));
    // Reset on each build, so a screen built again does not still report an earlier Save.
    m_accepted = 0;

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    // Seven columns, 0 to 6. The placements below refer to them by index, and the separator and
    // the grid span all seven, so adding or removing a column means going through those numbers
    // too.
    for (int width : {150, 130, juxTablePanel::Fill, 30, juxTablePanel::Fill, 130, 130}) {
        pane->AddColumn(width);
    }
    // Rows 0 to 5 carry the header fields, row 6 the separator and row 7 the SKU line. Row 9 takes
    // the free height for the grid between two gaps of 5 (rows 8 and 10), and row 11 holds the
    // bottom buttons. A row inserted in between shifts the index of everything placed after it.
    for (int height : {25, 25, 25, 25, 25, 25, 10, 25, 5, juxTablePanel::Fill, 5, 25}) {
        pane->AddRow(height);
    }
    // The numbers are indexes into the columns and rows just added, not pixels: the SKU field at
    // column 1, row 7 with span 2 covers the 130 wide column and the fill column beside it.
    const struct {
        juxComponent* component;
        int column;
        int row;
        int columnSpan;
    } placements[] = {
        {&m_customerLabel, 0, 0, 1},
        {&m_customer, 1, 0, 2},
        {&m_customerLookupButton, 3, 0, 1},
        {&m_vehicleLabel, 0, 1, 1},
        {&m_vehicle, 1, 1, 2},
        {&m_vehicleButton, 3, 1, 1},
        {&m_newInvoiceButton, 6, 0, 1},
        {&m_editInvoiceButton, 6, 1, 1},
        {&m_jobStartDateLabel, 0, 2, 1},
        {&m_jobStartDate, 1, 2, 1},
        {&m_invoiceNumberLabel, 4, 2, 2},
        {&m_invoiceNumber, 6, 2, 1},
        {&m_jobCompletionDateLabel, 0, 3, 1},
        {&m_jobCompletionDate, 1, 3, 1},
        {&m_employeeLabel, 4, 3, 2},
        {&m_employee, 6, 3, 1},
        {&m_odometerInLabel, 0, 4, 1},
        {&m_odometerIn, 1, 4, 1},
        {&m_odometerOutLabel, 0, 5, 1},
        {&m_odometerOut, 1, 5, 1},
        {&m_separator, 0, 6, 7},
        {&m_skuLabel, 0, 7, 1},
        {&m_sku, 1, 7, 2},
        {&m_enterToAddLabel, 3, 7, 2},
        {&m_addItemButton, 5, 7, 1},
        {&m_editItemButton, 6, 7, 1},
        {&m_grid, 0, 9, 7},
        {&m_deleteItemButton, 0, 11, 1},
        {&m_saveButton, 5, 11, 1},
        {&m_cancelButton, 6, 11, 1},
    };
    for (const auto& place : placements) {
        pane->Add(place.component, place.column, place.row, place.columnSpan, 1, -1);
    }

    m_grid.SetMouseHandler(this);
    m_grid.SetTitle(juxString(kTitle));
    const juxColor white(255, 255, 255);
    const juxColor black(0, 0, 0);
    constexpr int kLeft = 0;
    constexpr int kRight = 2;
    constexpr int kFontSize = 9;
    // Holds only what differs between the columns; the loop passes the same font size, colours and
    // remaining settings for each. Quantity and unit price are the two columns marked editable.
    // The texts are aligned left and the figures right.
    const struct {
        const char16_t* key;
        const char16_t* caption;
        int width;
        int alignment;
        int editable;
    } columns[] = {
        {kSkuColumn, u"SKU", 130, kLeft, 0},           {u"description", u"Description", 250, kLeft, 0},
        {u"category", u"Category", 130, kLeft, 0},     {u"quantity", u"QTY", 75, kRight, 1},
        {u"unitprice", u"Unit\nPrice", 75, kRight, 1}, {u"taxrate", u"Tax\nRate", 75, kRight, 0},
        {u"total", u"Total", 75, kRight, 0},
    };
    for (const auto& column : columns) {
        m_grid.AddColumn(column.key, column.caption, column.width, column.alignment, column.editable,
                         juxTable::KindText, juxString(), kFontSize, 2, white, black, 1, 0, 0, 1, 0,
                         juxString(), juxString(), 255);
    }
    m_grid.OpenLocal(0);

    m_sku.SetActionHandler(this);
    // The customer is picked with the "..." button and not typed: ChooseCustomer writes the name
    // into the disabled field.
    m_customer.SetEnabled(0);
    m_vehicle.SetEnabled(0);
    // Clearing keeps the date a field shows; the empty date makes it show none.
    for (juxDateTimeField* field : {&m_jobStartDate, &m_jobCompletionDate}) {
        field->Clear();
        field->SetDate(juxString());
    }
}

// Works in two stages. Save and Cancel are recognised by the event's id, whichever control sent
// it; the remaining buttons are then recognised by the id of the control the event came from. Both
// stages are needed, because the source comparison has no branch for Save or Cancel.
void App_GarageRepairInvoiceDialog::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    if (event->GetId() == kSaveCommand) {
        SaveAndClose();
        return;
    }
    if (event->GetId() == kCancelCommand) {
        Close();
        return;
    }
    // This is the sending control's own id, a different number from the command id tested above;
    // the two must not be mixed in a comparison.
    const int64_t source = event->GetSourceId();
    if (source == m_newInvoiceButton.GetId()) {
        StartNewInvoice();
    } else if (source == m_editInvoiceButton.GetId() || source == m_addItemButton.GetId() ||
               source == m_editItemButton.GetId()) {
        // These buttons have no action of their own.
    } else if (source == m_deleteItemButton.GetId()) {
        DeleteItem();
    } else if (source == m_customerLookupButton.GetId()) {
        ChooseCustomer();
    } else if (source == m_vehicleButton.GetId()) {
        ShowVehicleInformation();
    }
}

// Replaces the base dialog's handling of Enter, which is used only when a button has the focus.
void App_GarageRepairInvoiceDialog::KeyEnter(KeyEvent* event) {
    juxComponent* focused = FindFocusedComponent();
    // With no focused control, or one that is disabled or hidden, the key is dropped here and does
    // not reach the base dialog either.
    if (focused == nullptr || focused->IsEnabled() == 0 || !focused->IsShowing()) {
        return;
    }
    // Buttons are told apart by class name, without regard to case. The base dialog then does the
    // pressing, so a focused Save or Cancel can still be operated from the keyboard.
    if (focused->GetClassName().EqualsNoCase(juxButton::GetClassName())) {
        juxDialog::KeyEnter(event);
        return;
    }
    // The key goes straight to the control and past juxDialog::KeyEnter, so typing a reading and
    // pressing Enter does not set off the dialog's own Enter handling.
    focused->KeyEnter(event);
}

void App_GarageRepairInvoiceDialog::HandleMouse(MouseEvent*) {}

void App_GarageRepairInvoiceDialog::SaveAndClose() {
    // Set before closing, so that IsAccepted already gives 1 when the dialog goes away. Cancel
    // calls Close alone and leaves the 0 from Build.
    m_accepted = 1;
    Close();
}

// Empties the item grid and the listed text fields, then fills in the two values known at the
// start of a job: the current user as employee and today as the start date. The employee field is
// missing from the cleared list because its text is replaced right after it.
void App_GarageRepairInvoiceDialog::StartNewInvoice() {
    m_grid.ClearRows();
    for (juxTextField* field :
         {&m_customer, &m_vehicle, &m_odometerIn, &m_odometerOut, &m_invoiceNumber, &m_sku}) {
        field->SetText(juxString());
    }
    m_employee.SetText(g_theApp().GetCurrentUserName());
    juxString today;
    GetTodayDate(today);
    m_jobStartDate.SetDate(today);
}

void App_GarageRepairInvoiceDialog::DeleteItem() {
    juxString sku;
    // The call matters for its result: false is taken to mean that no row is selected. The SKU
    // text it reads is not used further.
    if (!m_grid.GetValue(juxString(kSkuColumn), sku)) {
        ShowWarning(juxString(u"Please select the item you wish to delete."), juxString(u"Nothing selected"));
        return;
    }
    // Any answer other than yes keeps the row. The deletion affects the grid's local rows, not a
    // database table.
    if (AskQuestion(juxString(u"Are you sure you want to delete the selected item?"),
                    juxString(u"Confirm Delete"), kQuestionYesNo) == kAnswerYes) {
        m_grid.DeleteCurrentRow();
    }
}

// Runs in two steps: the choice list hands back a customer number, and the customer's record is
// then read by that number to get the name to show.
void App_GarageRepairInvoiceDialog::ChooseCustomer() {
    Shared_ChoiceList list;
    list.SetTitle(juxString(u"Please select a customer"));
    list.SetTable(juxString(u"customers"));
    // Leaves out customers marked inactive: a row with "N" in isActive is not offered, one with
    // "Y" is.
    list.AddFilterColumn(juxString(u"isActive"), juxString(u"<>"), juxString(u"N"), 0);
    list.AddGridColumn(juxString(u"identitycustomerno"), juxString(u"Customer#"), 100, 1);
    list.AddGridColumn(juxString(u"customername"), juxString(u"Customer Name"), 200, 1);
    list.AddGridColumn(juxString(u"customerzipcode"), juxString(u"Zipcode"), 100, 1);
    list.AddGridColumn(juxString(u"customertelephone"), juxString(u"Telephone"), 100, 1);
    // The key column decides which value of the chosen row arrives in number. It has to stay the
    // customer number, since juxLoadCustomerInfo looks the record up by it.
    list.SetKeyColumn(juxString(u"identitycustomerno"));
    juxString number;
    // A result of 0 means nothing was chosen, and the customer already shown stays in the field.
    if (list.Choose(this, number) == 0) {
        return;
    }
    // A customer that cannot be read leaves the field empty; the number itself is not kept.
    CUSTOMERINFO customer;
    m_customer.SetText(juxLoadCustomerInfo(number, customer) ? customer.customername : juxString());
}

void App_GarageRepairInvoiceDialog::ShowVehicleInformation() {
    // The dialog lives on the stack, so its fields are gone when this method returns; nothing is
    // copied into m_vehicle.
    App_VehicleInformationDialog vehicle;
    vehicle.Show(this);
}

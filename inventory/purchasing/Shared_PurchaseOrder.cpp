// The purchase-order screen: its layout, its states and the orders it opens.
#include "inventory/purchasing/Shared_PurchaseOrder.h"

#include "core/Event.h"
#include "core/SUPPLIERINFO.h"
#include "core/juxApplication.h"
#include "core/juxMessageBox.h"
#include "core/juxRightsGate.h"
#include "db/juxCompanyProfile.h"
#include "db/juxScopedRecordset.h"
#include "inventory/vendors/Shared_VendorSetup.h"
#include "inventory/vendors/SupplierRecords.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/grids/search/Shared_ChoiceList.h"

namespace {

constexpr const char16_t* kTelephoneMask = u"(###) ###-####";
constexpr const char16_t* kSaveQuestion = u"Would you like to save the current invoice?";
constexpr const char16_t* kSaveQuestionTitle = u"Save Confirmation";

} // namespace

Shared_PurchaseOrder::Shared_PurchaseOrder() {
    const struct {
        juxButton& button;
        const char16_t* caption;
        int command;
        const char16_t* image;
    } buttons[] = {{m_newOrderButton, u"New Order", kNewOrderCommand, u"invoice_new.gif"},
                   {m_viewOrderButton, u"View Order", kViewOrderCommand, u"invoice_edit.gif"},
                   {m_voidOrderButton, u"Void Order", kVoidOrderCommand, u"invoice_void.gif"},
                   {m_addItemButton, u"Add Item", kAddItemCommand, u"invoiceitem_add.gif"},
                   {m_deleteItemButton, u"Delete Item", kDeleteItemCommand, u"invoiceitem_delete.gif"},
                   {m_saveButton, u"Save", kSaveCommand, u"save.gif"},
                   {m_printButton, u"Print", kPrintCommand, u"print.gif"},
                   {m_closeButton, u"Close", kCloseCommand, u"close.gif"}};
    for (const auto& entry : buttons) {
        juxSetUpImageButton(entry.button, entry.caption, entry.command, entry.image, this);
    }
}

Shared_PurchaseOrder::~Shared_PurchaseOrder() = default;

juxButton& Shared_PurchaseOrder::GetButton(int command) {
    switch (command) {
    case kNewOrderCommand:
        return m_newOrderButton;
    case kViewOrderCommand:
        return m_viewOrderButton;
    case kVoidOrderCommand:
        return m_voidOrderButton;
    case kAddItemCommand:
        return m_addItemButton;
    case kDeleteItemCommand:
        return m_deleteItemButton;
    case kSaveCommand:
        return m_saveButton;
    case kPrintCommand:
        return m_printButton;
    default:
        return m_closeButton;
    }
}

void Shared_PurchaseOrder::Build(WindowEvent*) {
    SetTitle(juxString(u"Purchase Order"));
    SetMaximized();
    m_accepted = 0;

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int width : {120, 350, juxTablePanel::Fill, 150, 10, 150}) {
        pane->AddColumn(width);
    }
    for (int height : {25, 25, 25, juxTablePanel::Fill, 25, 25, 25, juxTablePanel::Fill, 25, 25, 25}) {
        pane->AddRow(height);
    }
    pane->Add(&m_document, 0, 0, 4, 11, -1);
    const struct {
        juxButton& button;
        int row;
    } placements[] = {{m_newOrderButton, 0}, {m_viewOrderButton, 1},  {m_voidOrderButton, 2},
                      {m_addItemButton, 4},  {m_deleteItemButton, 6}, {m_saveButton, 8},
                      {m_printButton, 9},    {m_closeButton, 10}};
    for (const auto& place : placements) {
        pane->Add(&place.button, 5, place.row, 1, 1, -1);
    }

    CompanyProfileRecord profile{};
    if (GetCompanyProfile(g_theApp().GetDatabase(), &profile) != 0) {
        juxString telephone = GetProfileText(profile.telephone);
        telephone.ApplyMask(kTelephoneMask);
        m_document.SetCompanyInfo(GetProfileText(profile.companyName), GetProfileText(profile.address),
                                  GetProfileText(profile.address2), telephone);
    }
    SetOrderControls(0);
    if (!juxCurrentUserHoldsRight(&UserRights::ProcessPurchaseOrders)) {
        ShowError(u"No access allowed", u"Permission denied");
        CancelOpen();
    }
}

void Shared_PurchaseOrder::SetOrderControls(int enable) {
    m_document.SetEditable(enable != 0 && !HasOrderNumber() ? 1 : 0);
    for (juxButton* button :
         {&m_voidOrderButton, &m_printButton, &m_addItemButton, &m_deleteItemButton, &m_saveButton}) {
        button->SetEnabled(enable != 0 ? 1 : 0);
    }
}

int Shared_PurchaseOrder::CanClose(WindowEvent*) {
    if (m_document.IsModified() == 0) {
        return 1;
    }
    if (AskQuestion(kSaveQuestion, kSaveQuestionTitle, kQuestionYesNo) != kAnswerYes) {
        return 1;
    }
    // A failed save keeps the screen open with the order, so nothing the user asked to keep is lost.
    return SaveOrder() != 0 ? 1 : 0;
}

void Shared_PurchaseOrder::OnOK() {
    SaveAndClose();
}

void Shared_PurchaseOrder::OnCancel() {
    Close();
}

void Shared_PurchaseOrder::SaveAndClose() {
    if (SaveOrder() != 0) {
        m_accepted = 1;
        Close();
    }
}

void Shared_PurchaseOrder::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    switch (event->GetId()) {
    case kSaveCommand:
        SaveOrder();
        break;
    case kCloseCommand:
        OnCancel();
        break;
    case kNewOrderCommand:
        NewOrder();
        break;
    case kViewOrderCommand:
        ViewOrder();
        break;
    case kVoidOrderCommand:
        VoidOrder();
        break;
    case kPrintCommand:
        PrintOrder();
        break;
    case kAddItemCommand:
        AddItem();
        break;
    case kDeleteItemCommand:
        DeleteItem();
        break;
    default:
        break;
    }
}

void Shared_PurchaseOrder::ShowVendor(const juxString& vendorNumber, int maskTelephone) {
    SUPPLIERINFO vendor;
    if (!LoadSupplierInfo(vendorNumber, vendor)) {
        if (maskTelephone != 0) {
            m_document.SetVendor(vendorNumber, juxString(), juxString(), juxString(), juxString(),
                                 juxString());
        }
        return;
    }
    juxString telephone = vendor.suppliertelephone;
    // An empty telephone stays empty rather than showing the mask's bare punctuation.
    if (maskTelephone != 0 && !telephone.Trimmed().IsEmpty()) {
        telephone.ApplyMask(kTelephoneMask);
    }
    m_document.SetVendor(vendorNumber, vendor.accountno, vendor.suppliername, vendor.supplieraddress,
                         vendor.suppliercity + u", " + vendor.supplierstate + u" " + vendor.supplierzipcode,
                         telephone);
}

int Shared_PurchaseOrder::NewOrder() {
    juxString vendorNumber;
    {
        Shared_VendorSetup vendors(1);
        vendors.Show(this);
        vendorNumber = vendors.GetSelectedVendorNo();
    }
    if (vendorNumber.ToLong() <= 0) {
        return 0;
    }
    m_document.Clear();
    m_vendorNumber = vendorNumber;
    m_orderNumber = juxString();
    ShowVendor(vendorNumber, 0);
    SetOrderControls(1);
    if (AskQuestion(u"Would you like the system to automatically add items from the inventory that are below "
                    u"the minimum level?",
                    u"Auto-Generate List?", kQuestionYesNo) == kAnswerYes) {
        AutoGenerateList();
    }
    m_document.SetEditable(1);
    return 1;
}

int Shared_PurchaseOrder::ViewOrder() {
    Shared_ChoiceList list;
    list.SetTitle(juxString(u"Please select a purchase order"));
    list.SetTable(juxString(u"purchase_order_header"));
    list.AddFilterColumn(u"isactive", u"<>", u"N", 0);
    list.AddGridColumn(u"identityorderno", u"Invoice#", 100, 1);
    list.AddGridColumn(u"sdate", u"Order Date", 120, 7);
    list.SetKeyColumn(juxString(u"identityorderno"));
    juxString number;
    if (list.Choose(this, number) == 0) {
        return 0;
    }
    if (LoadOrder(number) == 0) {
        return 0;
    }
    SetOrderControls(1);
    return 1;
}

bool Shared_PurchaseOrder::OpenOrderLines(uint32_t id, const juxString& orderNumber) {
    juxDatabase* database = g_theApp().GetDatabase();
    database->RecordsetAddFilterColumn(id, u"identityorderno", u"=", orderNumber, 0, 0, 0);
    database->RecordsetAddFilterColumn(id, u"isActive", u"<>", u"N", 0, 0, 0);
    return database->RecordsetOpen(id, u"purchase_order") != 0;
}

int Shared_PurchaseOrder::LoadOrder(juxString orderNumber) {
    if (m_document.IsModified() != 0 &&
        AskQuestion(kSaveQuestion, kSaveQuestionTitle, kQuestionYesNo) == kAnswerYes && SaveOrder() == 0) {
        return 0;
    }
    m_orderNumber = juxString();
    m_document.Clear();
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return 0;
    }
    juxString vendor;
    juxString orderDate;
    {
        juxScopedRecordset header(*database);
        if (!header.OpenActiveRows(u"purchase_order_header", u"identityorderno", orderNumber) ||
            database->RecordsetMoveFirst(header.Id()) != 1) {
            return 0;
        }
        vendor = header.GetFieldValue(u"identitysupplierno");
        orderDate = header.GetFieldValue(u"sdate");
    }
    m_vendorNumber = vendor;
    m_orderNumber = orderNumber;
    ShowVendor(vendor, 1);
    m_document.SetHeader(orderNumber, orderDate, juxString());
    m_document.SetShipVia(juxString(), juxString(), juxString(), juxString());

    juxScopedRecordset lines(*database);
    if (lines.IsCreated() && OpenOrderLines(lines.Id(), orderNumber)) {
        m_document.SetPaintEnabled(0);
        for (int more = database->RecordsetMoveFirst(lines.Id()); more == 1;
             more = database->RecordsetMoveNext(lines.Id())) {
            const juxString quantity = lines.GetFieldValue(u"quantity");
            m_document.AddLine(lines.GetFieldValue(u"identityitemno"), lines.GetFieldValue(u"partnumber"),
                               lines.GetFieldValue(u"itemdescription"), quantity,
                               lines.GetFieldValue(u"unitprice"), lines.GetFieldValue(u"sdate"),
                               lines.GetFieldValue(u"identityemployeeno"), quantity, 1);
        }
        m_document.SetPaintEnabled(1);
        m_document.Repaint();
    }
    m_document.ClearModified();
    m_document.SetEditable(0);
    return 1;
}

int Shared_PurchaseOrder::PrintOrder() {
    m_document.Print();
    return 1;
}

juxScreenAnswer Shared_PurchaseOrder::Open(juxComponent* parent, const juxScreenArguments&) {
    Shared_PurchaseOrder screen;
    return juxScreenAnswer{screen.Show(parent), juxString()};
}

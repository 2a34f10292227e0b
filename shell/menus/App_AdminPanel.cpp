// The panel's tiles: their table (caption, picture, cell, command), the building and the layout, and
// the running of a pressed tile. The popups' entries are App_AdminPanelCommands.cpp and
// App_AdminPanelReports.cpp.
#include "shell/menus/App_AdminPanel.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "core/juxBase.h"
#include "core/juxRegisteredServices.h"
#include "shell/menus/CommonMenusManager.h"

namespace {

// Decides which of the later TileRow fields RunTile reads; the others keep their defaults and are
// ignored.
enum class TileAction {
    Screen,   // opens the screen by name, the panel as parent
    Dispatch, // hands the command id to the menu dispatcher
    Popup,    // the popup menu below the tile
    Exit,     // tells the exit listener
};

// The table fills these fields by position, so a field inserted in the middle shifts the values of
// the rows. Trailing fields may be left out; "Account Payments" spells out 0 and P::Language only
// to reach the last one.
struct TileRow {
    const char16_t* caption;
    const char16_t* picture;
    // Cell of the grid laid out by PlaceTiles. Tiles use odd columns 1 to 9 and odd rows 1 to 19,
    // because the even ones are margins and gaps.
    int column;
    int row;
    TileAction action;
    // Needed for TileAction::Screen; null for the other actions.
    const char16_t* screen = nullptr;
    int command = 0;
    // Means something only for TileAction::Popup. The default Language on other tiles opens
    // nothing.
    App_AdminPanel::Popup popup = App_AdminPanel::Popup::Language;
    // Passed on to the opened screen as an argument; true for "Account Payments" alone.
    bool hideByInvoiceButton = false;
};

using A = TileAction;
using P = App_AdminPanel::Popup;

// In declaration order; the last tile, "Products and Services", fills the free cell under
// "Department and Item Setup" and reaches the products, services, departments and category lists.
const std::array<TileRow, App_AdminPanel::kTileCount> kTiles = {{
    {u"Fuel Type Setup", u"fueltypesetup.gif", 7, 9, A::Screen, u"App_FuelType"},
    {u"Fuel Tank Setup", u"fueltanksetup.gif", 7, 11, A::Screen, u"App_TanksSetup"},
    {u"Fuel Tax Setup", u"fueltaxsetup.gif", 7, 13, A::Screen, u"App_FuelTaxes"},
    {u"Asset Type Setup", u"assettypesetup.gif", 7, 15, A::Screen, u"App_AssetTypes"},
    {u"Fuel Pump Setup", u"fuelpumpsetup.gif", 7, 17, A::Screen, u"App_PumpsSetup"},
    {u"Account Charges", u"accountcharges.gif", 9, 1, A::Screen, u"Shared_AccountChargesHistory"},
    {u"Account Payments", u"accountpayments.gif", 9, 3, A::Screen, u"Shared_PaymentHistory", 0, P::Language,
     true},
    {u"Account Refunds", u"accountrefunds.gif", 9, 5, A::Screen, u"Shared_RefundHistory"},
    {u"Account Credits", u"accountcredits.gif", 9, 7, A::Screen, u"Shared_CreditHistory"},
    {u"Account Summary Report", u"accountsummaryreport.gif", 9, 13, A::Screen, u"App_CustomerSummaryReport"},
    {u"Company Profile", u"companyprofile.gif", 1, 1, A::Dispatch, nullptr, 2828},
    {u"Global Settings", u"generalsettings.gif", 1, 3, A::Dispatch, nullptr, 2827},
    {u"Tax Setup", u"taxsetup.gif", 1, 5, A::Dispatch, nullptr, 2801},
    {u"Email Server Setup", u"emailsetup.gif", 1, 7, A::Dispatch, nullptr, 2814},
    {u"States and Provinces", u"statesetup.gif", 1, 9, A::Dispatch, nullptr, 2821},
    {u"Printer Setup", u"printersetup.gif", 1, 11, A::Screen, u"Shared_PrinterSetup"},
    {u"Cash Drawer Setup", u"cashdrawersetup.gif", 1, 13, A::Dispatch, nullptr, 2802},
    {u"Language Setup", u"languagesetup.gif", 1, 15, A::Popup, nullptr, 0, P::Language},
    {u"Vendors", u"vendorsetup.gif", 3, 1, A::Dispatch, nullptr, 2805},
    {u"Customers", u"customersetup.gif", 3, 3, A::Dispatch, nullptr, 2819},
    {u"Employees", u"employeesetup.gif", 3, 5, A::Popup, nullptr, 0, P::Employees},
    {u"Job Titles", u"jobtitlesetup.gif", 3, 7, A::Dispatch, nullptr, 2818},
    // Its one pointer argument is null: the default arguments.
    {u"SMS Carriers Setup", u"smscarriers.gif", 3, 9, A::Screen, u"Shared_SMSCarriersSetup"},
    {u"Customer Consent Terms", u"consenttermsetup.gif", 3, 11, A::Dispatch, nullptr, 2820},
    {u"Merchant Account Setup", u"merchantaccountsetup.gif", 3, 13, A::Dispatch, nullptr, 2825},
    {u"Import Data", u"dataimport.gif", 3, 19, A::Screen, u"Shared_ImportDialog"},
    {u"Purchase Orders", u"purchaseorder.gif", 5, 1, A::Dispatch, nullptr, 3103},
    {u"Gift Certificates", u"giftcardsetup.gif", 5, 3, A::Dispatch, nullptr, 3106},
    {u"Receive Products", u"receiveshipment.gif", 5, 5, A::Dispatch, nullptr, 3104},
    {u"Received Products Viewer", u"receiveshipment.gif", 5, 7, A::Dispatch, nullptr, 3107},
    {u"Paidouts", u"paidouts.gif", 5, 9, A::Dispatch, nullptr, 2903},
    {u"Invoices Due To Vendors", u"dueinvoices.gif", 5, 11, A::Dispatch, nullptr, 3105},
    {u"Labor Tracking", u"laborhistory.gif", 5, 13, A::Screen, u"Shared_PunchCardRecordsDialog"},
    {u"Reports", u"reports.gif", 5, 17, A::Popup, nullptr, 0, P::Reports},
    {u"Utility Tools", u"utilities.gif", 5, 15, A::Popup, nullptr, 0, P::UtilityTools},
    {u"Department and Item Setup", u"departmentsetup.gif", 7, 1, A::Screen, u"App_ItemInventory"},
    {u"Currency Setup", u"currencysetup.gif", 3, 15, A::Screen, u"Shared_CurrencyDenominationsSetup"},
    {u"Exit", u"exit.gif", 9, 19, A::Exit},
    {u"Products and Services", u"productsetup.gif", 7, 3, A::Popup, nullptr, 0, P::ProductsAndServices},
}};

constexpr int kTileRowHeight = 50;
constexpr int kTileRowGap = 5;
// Tile row n (from 1) lies in grid row 2n - 1, so the tenth is grid row 19, where "Import Data"
// and "Exit" sit. A tile in a further row needs this count raised.
constexpr int kTileRows = 10;

} // namespace

// Both steps run here and only once; a second PlaceTiles would append another set of columns and
// rows to the grid.
App_AdminPanel::App_AdminPanel() {
    Build();
    PlaceTiles();
}

App_AdminPanel::~App_AdminPanel() = default;

// Tile i takes its looks from kTiles[i], and RunTile later uses the same index for the action, so
// the two arrays must stay in step. kTileCount sizes both: a table with more rows does not
// compile, while one with fewer leaves rows at the end with null captions and pictures.
void App_AdminPanel::Build() {
    m_title.SetText(juxString(u"System Administration"));
    m_title.SetAlignment(4);
    juxString font;
    juxApplication::GetDefaultFontName(font);
    m_title.SetFont(font, 24, 1, 1);
    // Read once, while the panel is constructed. The panel is a member of the main window and so
    // is built before that window's constructor body runs; the images folder must already be known
    // by then.
    const juxString images = g_theApp().GetImagesFolder();
    for (size_t i = 0; i < kTiles.size(); ++i) {
        m_tiles[i].SetText(juxString(kTiles[i].caption));
        m_tiles[i].SetActionHandler(this);
        m_tiles[i].SetImage(images + GetPathSeparator() + kTiles[i].picture, 0);
    }
}

void App_AdminPanel::PlaceTiles() {
    SetInsets(10, 10, 10, 10);
    AddColumn(30);
    // Four pairs of a filling column and a gap, then the fifth filling column without a gap: tile
    // columns land on 1, 3, 5, 7 and 9, between the margin columns 0 and 10.
    for (int i = 0; i < 4; ++i) {
        AddColumn(Fill);
        AddColumn(10);
    }
    AddColumn(Fill);
    AddColumn(30);
    AddRow(Fill);
    // The last tile row is added after the loop so that no gap follows it. Ten rows of 50 and nine
    // gaps of 5 take 545 in height; the filling rows above and below take what is left.
    for (int i = 0; i < kTileRows - 1; ++i) {
        AddRow(kTileRowHeight);
        AddRow(kTileRowGap);
    }
    AddRow(kTileRowHeight);
    AddRow(Fill);
    Add(&m_title, 0, 0, 11, 1, -1);
    // Cells come straight from the table and are not compared, so a new tile needs a cell that no
    // other row names.
    for (size_t i = 0; i < kTiles.size(); ++i) {
        Add(&m_tiles[i], kTiles[i].column, kTiles[i].row, 1, 1, -1);
    }
}

// Matches on the source's component id rather than a command id, since Screen, Popup and Exit
// tiles all carry command 0. The first match ends the search, so one press runs one tile.
void App_AdminPanel::OnAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    for (size_t i = 0; i < m_tiles.size(); ++i) {
        if (event->GetSourceId() == static_cast<int64_t>(m_tiles[i].GetId())) {
            RunTile(i);
            return;
        }
    }
}

// The index is not checked and must be below kTileCount; OnAction takes it from its loop over the
// tiles.
void App_AdminPanel::RunTile(size_t index) {
    const TileRow& tile = kTiles[index];
    switch (tile.action) {
    case TileAction::Screen: {
        juxScreenArguments arguments;
        arguments.hideByInvoiceButton = tile.hideByInvoiceButton;
        juxOpenScreen(juxString(tile.screen), this, arguments);
        return;
    }
    case TileAction::Dispatch: {
        CommonMenusManager manager;
        // The result is dropped. Unlike the main window, which handles what the dispatcher leaves,
        // the panel does nothing more with such a command.
        manager.HandleCommand(this, tile.command);
        return;
    }
    case TileAction::Popup:
        // The pressed button goes along as the anchor below which the menu appears.
        RunPopup(tile.popup, m_tiles[index]);
        return;
    case TileAction::Exit:
        if (m_exitListener != nullptr) {
            // Sends the panel's own id, which mainFrame::OnExit compares with GetId before it
            // switches back to "Main".
            m_exitListener->OnExit(GetId());
        }
        return;
    }
}

void App_AdminPanel::RunPopup(Popup popup, const juxButton& tile) {
    // The menu and its submenus live until the chosen entry has run.
    App_AdminPopupMenu menu(PopupEntries(popup));
    // Waits for the user and returns the chosen entry's id. 0 means that nothing was chosen, so an
    // entry that should run something needs a non-zero id.
    const int chosen = menu.ShowBelow(*this, tile);
    if (chosen == 0) {
        return;
    }
    // The Reports menu has a handler of its own that needs only the id. The four small popups
    // share one handler, which is also told which popup the id came from.
    if (popup == Popup::Reports) {
        RunReportsCommand(chosen);
    } else {
        RunPopupCommand(popup, chosen);
    }
}

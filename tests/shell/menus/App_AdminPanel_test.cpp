// The administration panel on the headless backend: its grid at two window sizes, every tile pressed
// as the user presses it (the screen reached with its arguments over the panel, or the dispatcher's
// screen behind the dispatcher's right), events that match no tile, the Exit tile, and the popups:
// their entries, their place below the tile, and a dismissed popup.
#include "shell/menus/App_AdminPanel.h"

#include "core/Event.h"
#include "support/juxTestShares.h"
#include "tests/shell/menus/AdminPanelFixture.h"

#include <filesystem>

namespace {

using U = UserRights;

// The tests act only on Popup and Exit, which the pressed-tile test skips. Screen and Dispatch are
// treated alike there: whether a user without rights is refused depends on the row's right, so Job
// Titles, a Dispatch row with no right, must open for such a user too.
enum class Kind { Screen, Dispatch, Popup, Exit };

// One row of the expected panel. The caption is the key by which a test finds the live button;
// column and row are indexes into the panel's grid, margins and gaps included, which is why the
// rows below hold odd numbers only. From selectMode on, the defaults are what a screen is expected
// to receive when the row states nothing else.
struct TileCase {
    const char16_t* caption;
    int column;
    int row;
    Kind kind;
    const char16_t* reaches = nullptr; // the screen reached
    // A pointer to member, so a row can name a right without having a user. Null means the tile
    // must open even for a user with no rights.
    int UserRights::*right = nullptr;  // the dispatcher's right for it
    // -1 and 0 are different expectations: the States and Provinces, Vendors and Customers rows
    // ask for 0, and a tile that left the argument at -1 would fail there.
    int selectMode = -1;               // the screen's arguments
    int servicesFlag = 0;
    bool hideByInvoiceButton = false;
};

// The table is built on the first call and lives until the program ends, so references to its rows
// stay valid. It sits behind a function because the share instantiation further down needs its
// size before a test body runs.
const std::vector<TileCase>& Tiles() {
    // A new tile needs a row here, or the size check in the grid test fails. The order of the rows
    // does not follow the grid; it decides which tiles fall into the same share.
    static const std::vector<TileCase> tiles = {
        {u"Fuel Type Setup", 7, 9, Kind::Screen, u"App_FuelType"},
        {u"Fuel Tank Setup", 7, 11, Kind::Screen, u"App_TanksSetup"},
        {u"Fuel Tax Setup", 7, 13, Kind::Screen, u"App_FuelTaxes"},
        {u"Asset Type Setup", 7, 15, Kind::Screen, u"App_AssetTypes"},
        {u"Fuel Pump Setup", 7, 17, Kind::Screen, u"App_PumpsSetup"},
        {u"Account Charges", 9, 1, Kind::Screen, u"Shared_AccountChargesHistory"},
        {u"Account Payments", 9, 3, Kind::Screen, u"Shared_PaymentHistory", nullptr, -1, 0, true},
        {u"Account Refunds", 9, 5, Kind::Screen, u"Shared_RefundHistory"},
        {u"Account Credits", 9, 7, Kind::Screen, u"Shared_CreditHistory"},
        {u"Account Summary Report", 9, 13, Kind::Screen, u"App_CustomerSummaryReport"},
        {u"Company Profile", 1, 1, Kind::Dispatch, u"Shared_CompanyProfileDialog", &U::OtherSetups},
        {u"Global Settings", 1, 3, Kind::Dispatch, u"Shared_SystemSetup", &U::OtherSetups},
        {u"Tax Setup", 1, 5, Kind::Dispatch, u"Shared_TaxSetup", &U::SetupTaxcodes},
        {u"Email Server Setup", 1, 7, Kind::Dispatch, u"Shared_EmailSetup", &U::OtherSetups},
        {u"States and Provinces", 1, 9, Kind::Dispatch, u"Shared_StatesSetup", &U::OtherSetups, 0},
        {u"Printer Setup", 1, 11, Kind::Screen, u"Shared_PrinterSetup"},
        {u"Cash Drawer Setup", 1, 13, Kind::Dispatch, u"Shared_CashDrawerSetup", &U::OtherSetups},
        {u"Language Setup", 1, 15, Kind::Popup},
        {u"Vendors", 3, 1, Kind::Dispatch, u"Shared_VendorSetup", &U::SetupSuppliers, 0},
        {u"Customers", 3, 3, Kind::Dispatch, u"Shared_CustomerSetup", &U::SetupCustomers, 0},
        {u"Employees", 3, 5, Kind::Popup},
        {u"Job Titles", 3, 7, Kind::Dispatch, u"Shared_JobTitles"},
        // Its one pointer argument null: the default arguments.
        {u"SMS Carriers Setup", 3, 9, Kind::Screen, u"Shared_SMSCarriersSetup"},
        {u"Customer Consent Terms", 3, 11, Kind::Dispatch, u"Shared_CustomerConsentTermsSetup",
         &U::SetupCustomers},
        {u"Merchant Account Setup", 3, 13, Kind::Dispatch, u"Shared_MerchantSetupDialog", &U::OtherSetups},
        {u"Import Data", 3, 19, Kind::Screen, u"Shared_ImportDialog"},
        {u"Purchase Orders", 5, 1, Kind::Dispatch, u"Shared_PurchaseOrder"},
        {u"Gift Certificates", 5, 3, Kind::Dispatch, u"Shared_GiftCertificate"},
        {u"Receive Products", 5, 5, Kind::Dispatch, u"Shared_ReceivedInventory"},
        {u"Received Products Viewer", 5, 7, Kind::Dispatch, u"Shared_ReceivedInventoryViewer"},
        {u"Paidouts", 5, 9, Kind::Dispatch, u"Shared_Paidouts"},
        {u"Invoices Due To Vendors", 5, 11, Kind::Dispatch, u"Shared_VendorDueInvoices"},
        {u"Labor Tracking", 5, 13, Kind::Screen, u"Shared_PunchCardRecordsDialog"},
        {u"Reports", 5, 17, Kind::Popup},
        {u"Utility Tools", 5, 15, Kind::Popup},
        {u"Department and Item Setup", 7, 1, Kind::Screen, u"App_ItemInventory"},
        {u"Currency Setup", 3, 15, Kind::Screen, u"Shared_CurrencyDenominationsSetup"},
        {u"Exit", 9, 19, Kind::Exit},
        {u"Products and Services", 7, 3, Kind::Popup},
    };
    return tiles;
}

// Test messages and traces are narrow strings, so the UTF-16 caption is converted before it is
// streamed.
std::string Name(const char16_t* text) {
    return juxString(text).ToUtf8();
}

// The measuring is done in the callback that runs during the press of Exit. No exit listener is
// set here, so the press itself leads nowhere.
TEST_F(AdminPanelTest, EveryTileLiesInItsCellOfTheGridAtTwoWindowSizes) {
    // Ties the table to the panel's own tile count. Without it a tile added to the panel but not
    // to the table would be skipped silently by the loops over the table.
    ASSERT_EQ(Tiles().size(), static_cast<size_t>(App_AdminPanel::kTileCount));
    struct Seen {
        juxRect title;
        std::vector<juxRect> tiles;
    };
    // Filled inside the callback and compared after the press has returned, because the comparison
    // needs the measurements of both sizes.
    std::vector<Seen> seen;
    // The second size is 260 pixels wider and 180 higher, enough for both the stretch of the
    // columns and the shift of the rows to show clearly.
    const std::vector<juxRect> sizes = {{0, 0, 1000, 800}, {0, 0, 1260, 980}};
    Press(u"Exit", {}, {}, {}, [&] {
        for (const juxRect& size : sizes) {
            SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
            // The same panel is laid out again in place. Columns, rows and tile bounds have to be
            // read after this call, since they belong to the size last laid out.
            panel->Layout(size.x, size.y, size.width, size.height);
            const auto& columns = panel->GetColumns();
            const auto& rows = panel->GetRows();
            // Five tile columns, four gaps between them and two margins make 11. Ten tile rows,
            // nine gaps and two fill rows make 21.
            ASSERT_EQ(columns.size(), 11u);
            ASSERT_EQ(rows.size(), 21u);
            // Fixed columns 30, 10 ... 30; the five tile columns share the rest alike.
            for (size_t c : {0u, 10u}) {
                EXPECT_EQ(columns[c].size, 30);
            }
            for (size_t c = 1; c <= 9; ++c) {
                if (c % 2 == 0) {
                    EXPECT_EQ(columns[c].size, 10) << "gap column " << c;
                } else {
                    // Compared with the first tile column with one pixel to spare, because the
                    // width left over need not divide evenly by five.
                    EXPECT_NEAR(columns[c].size, columns[1].size, 1) << "tile column " << c;
                }
            }
            // Tile rows 50, gap rows 5: a block of 545 pixels (and the table panel's 1-pixel gaps)
            // between two fill rows that share the rest alike.
            int block = 0;
            for (size_t r = 1; r <= 19; ++r) {
                EXPECT_EQ(rows[r].size, r % 2 == 1 ? 50 : 5) << "row " << r;
                // Adds up row sizes only, without the one-pixel gaps the table panel puts between
                // cells: 10 x 50 + 9 x 5 = 545.
                block += rows[r].size;
            }
            EXPECT_EQ(block, 545);
            // One pixel of difference is allowed, as an odd remainder cannot be split into equal
            // halves.
            EXPECT_NEAR(rows[0].size, rows[20].size, 1);
            EXPECT_EQ(rows[0].position, 10) << "the insets";
            // With the start and the row sizes fixed, the end position closes the sum: for a
            // height of 800 the last row must end at 790. Rows that overflow the window or fall
            // short of it fail here even if their sizes are right.
            EXPECT_EQ(rows[20].position + rows[20].size, size.height - 10);
            EXPECT_EQ(columns[0].position, 10);
            EXPECT_EQ(columns[10].position + columns[10].size, size.width - 10);

            Seen now;
            juxLabel* title = nullptr;
            for (juxComponent* child : panel->GetChildren()) {
                // The title is picked out by its type, not by its place among the children. With
                // several labels the last would win, and the text check below would then tell
                // whether it is the title.
                if (auto* label = dynamic_cast<juxLabel*>(child)) {
                    title = label;
                }
            }
            ASSERT_NE(title, nullptr);
            EXPECT_EQ(title->GetText(), juxString(u"System Administration"));
            now.title = title->GetBounds();
            // The title starts at the insets and spans the margins and gaps as well: 980 pixels
            // wide in a window of 1000.
            EXPECT_EQ(now.title, juxRect(10, 10, size.width - 20, rows[0].size)) << "row 0 over all columns";
            for (const TileCase& c : Tiles()) {
                juxButton* tile = Tile(c.caption);
                ASSERT_NE(tile, nullptr) << Name(c.caption);
                const auto& column = columns[static_cast<size_t>(c.column)];
                const auto& row = rows[static_cast<size_t>(c.row)];
                // Compared exactly, with no tolerance: the tile fills its cell with no margin of
                // its own, whatever rounding the column received.
                EXPECT_EQ(tile->GetBounds(), juxRect(column.position, row.position, column.size, row.size))
                    << Name(c.caption);
                // Stored in table order, so that one index means the same tile at both sizes and
                // in the table.
                now.tiles.push_back(tile->GetBounds());
            }
            seen.push_back(now);
        }
    });
    // An ASSERT inside the callback leaves only the callback, not the test. This check stops the
    // test before it indexes measurements that were not taken.
    ASSERT_EQ(seen.size(), 2u);
    // The taller, wider window widens the tiles and moves the block down by half the extra height.
    const int extraHeight = sizes[1].height - sizes[0].height;
    for (size_t i = 0; i < Tiles().size(); ++i) {
        SCOPED_TRACE(Name(Tiles()[i].caption));
        EXPECT_EQ(seen[1].tiles[i].height, 50);
        EXPECT_GT(seen[1].tiles[i].width, seen[0].tiles[i].width);
        EXPECT_NEAR(seen[1].tiles[i].y - seen[0].tiles[i].y, extraHeight / 2, 1);
    }
    // What moves the tiles down is the growth of row 0, which is the title's height, so the two
    // differences must agree to the pixel. The first tile stands for the others, since the rows
    // between have fixed heights.
    EXPECT_EQ(seen[1].title.height - seen[0].title.height, seen[1].tiles[0].y - seen[0].tiles[0].y);
}

TEST_F(AdminPanelTest, EveryTilePictureIsInTheImagesFolderAndDrawnForTheInstallation) {
    // The closing slash is part of the prefix, so a folder whose name merely begins like the
    // images folder does not pass.
    const std::string images = g_theApp().GetImagesFolder().ToUtf8() + "/";
    // The drawings are looked for in the source tree, relative to the test data folder, while the
    // buttons carry paths in the program's own images folder. Only the file name links the two.
    const std::string drawings = std::string(JUX_TEST_DATA_DIR) + "/../../assets/images/";
    for (const TileCase& c : Tiles()) {
        SCOPED_TRACE(Name(c.caption));
        juxButton* tile = Tile(c.caption);
        ASSERT_NE(tile, nullptr);
        const std::string picture = tile->GetImage().ToUtf8();
        // Searching backwards from position 0 can match only at the very start, so this is a test
        // for the prefix. It has to hold before the prefix is cut off below.
        ASSERT_EQ(picture.rfind(images, 0), 0u) << picture;
        const std::string file = picture.substr(images.size());
        // A further slash would mean a subfolder; the pictures are expected directly in the images
        // folder.
        EXPECT_EQ(file.find('/'), std::string::npos);
        EXPECT_TRUE(std::filesystem::is_regular_file(drawings + file)) << file << " is not in assets/images";
    }
    // These two tiles share one picture on purpose of the expectation: giving either its own
    // drawing means changing this line.
    EXPECT_EQ(Tile(u"Receive Products")->GetImage(), Tile(u"Received Products Viewer")->GetImage());
}

// The tiles are pressed a share of them per test (see juxTestShares.h).
constexpr size_t kTilesPerTest = 13;

// The parameter selects the share of the table that one test presses. With 39 rows and 13 to a
// share, three tests cover the table.
class AdminPanelTilesTest : public AdminPanelTest, public ::testing::WithParamInterface<size_t> {};

// The size and the share length given here must match those used in the test body. If they
// differed, some rows could be left out or a share could come up empty.
INSTANTIATE_TEST_SUITE_P(Shares, AdminPanelTilesTest, juxShares(Tiles().size(), kTilesPerTest),
                         juxShareNames(Tiles().size(), kTilesPerTest));

// Every tile pressed: with every right, the screen reached over the panel with its arguments; with no
// right, a tile that goes through the dispatcher meets the dispatcher's test, the others still open.
TEST_P(AdminPanelTilesTest, EachTileOpensItsScreenOrHandsItsCommandToTheDispatcher) {
    for (bool allRights : {true, false}) {
        // The user is replaced on the same panel, so the second round also shows that the rights
        // are looked at when a tile is pressed and not kept from the first user.
        LogIn(allRights ? AllBut(nullptr) : UserRights());
        for (const TileCase& c : juxShare(Tiles(), GetParam(), kTilesPerTest)) {
            // These rows name no screen to compare with. Popups and Exit have tests of their own
            // below.
            if (c.kind == Kind::Popup || c.kind == Kind::Exit) {
                continue;
            }
            SCOPED_TRACE(Name(c.caption) + (allRights ? ", every right" : ", no right"));
            Press(c.caption);
            // A refusal is expected only if the user has no rights and the row names one. Tax
            // Setup is refused in the second round; Printer Setup, which has no right in its row,
            // opens in both.
            const std::optional<juxScreenArguments> a =
                ExpectScreenOverThePanel(!allRights && c.right != nullptr, c.reaches);
            // The arguments are compared only if the call handed some back; a refused press has no
            // screen whose arguments could be checked.
            if (a) {
                EXPECT_EQ(a->selectMode, c.selectMode);
                EXPECT_EQ(a->servicesFlag, c.servicesFlag);
                EXPECT_EQ(a->hideByInvoiceButton, c.hideByInvoiceButton);
                // No row has a column for these texts: whichever tile opened the screen, they must
                // arrive empty.
                EXPECT_TRUE(a->title.IsEmpty() && a->typeText.IsEmpty());
                EXPECT_TRUE(a->number.IsEmpty() && a->settingsPath.IsEmpty());
            }
        }
    }
}

// Keeps the ids in the order received rather than a flag, so a test can see both how often it was
// told and by which panel.
struct RecordingExitListener : ExitEventListener {
    void OnExit(int32_t panelId) override { ids.push_back(panelId); }
    std::vector<int32_t> ids;
};

TEST_F(AdminPanelTest, EventsOfNoTileDoNothingAndExitTellsTheListenerOnceSet) {
    LogIn(AllBut(nullptr));
    RecordingExitListener listener;
    Press(u"Exit");
    EXPECT_TRUE(reached.empty()) << "no listener yet: nothing";
    panel->SetExitListener(&listener);
    // Events whose source is no tile: none, the title, the panel itself.
    juxLabel* title = dynamic_cast<juxLabel*>(panel->GetChildren().front());
    ASSERT_NE(title, nullptr);
    for (int64_t source : {int64_t{-1}, static_cast<int64_t>(title->GetId()),
                           static_cast<int64_t>(panel->GetId()), int64_t{0}}) {
        SCOPED_TRACE(source);
        ActionEvent event;
        event.SetSourceId(source);
        // The event carries Exit's own command id with a foreign source. A panel that chose its
        // tile by command id would tell the listener here, so the empty list below shows that the
        // source decides.
        event.SetId(Tile(u"Exit")->GetCommandId());
        panel->OnAction(&event);
        // A null event must be accepted and ignored as well.
        panel->OnAction(nullptr);
    }
    EXPECT_TRUE(listener.ids.empty());
    EXPECT_TRUE(reached.empty());
    EXPECT_TRUE(Boxes().empty());
    Press(u"Exit");
    // Comparing with a list of one checks two things at once: the listener was told once, and the
    // id is the panel's, not that of the Exit tile.
    EXPECT_EQ(listener.ids, std::vector<int32_t>{panel->GetId()});
    EXPECT_TRUE(reached.empty());
}

// One entry as a test sees it: "-" for a separator, "text (id)", a submenu's name followed by its
// entries in brackets.
std::vector<std::string> Shown(juxMenuHandle menu) {
    // Flattens the menu depth first into lines, so that one comparison covers texts, ids,
    // separators, nesting and order, and a mismatch prints readably.
    std::vector<std::string> lines;
    for (const juxMenuEntry& entry : juxGetMenuEntries(menu)) {
        switch (entry.kind) {
        case juxMenuEntry::Kind::Separator:
            lines.push_back("-");
            break;
        case juxMenuEntry::Kind::Item:
            // Checked here because the line built below does not show whether an entry is enabled.
            EXPECT_TRUE(entry.enabled);
            lines.push_back(entry.text.ToUtf8() + " (" + std::to_string(entry.commandId) + ")");
            break;
        case juxMenuEntry::Kind::Submenu:
            lines.push_back(entry.text.ToUtf8() + " [");
            // The call to itself returns the submenu's lines already indented among themselves;
            // two more spaces are put before each, so the depth shows as indentation.
            for (const std::string& line : Shown(entry.submenu)) {
                lines.push_back("  " + line);
            }
            lines.push_back("]");
            break;
        }
    }
    return lines;
}

TEST_F(AdminPanelTest, EachPopupHasItsEntriesInOrderWithItsSeparators) {
    using Popup = App_AdminPanel::Popup;
    // The low command ids repeat from popup to popup: 1 is Language Settings in one and Bank
    // Accounts in another. An id therefore has a meaning only together with its popup. The Reports
    // ids come from ranges of their own and are part of what is checked.
    const std::vector<std::pair<Popup, std::vector<std::string>>> cases = {
        {Popup::Language,
         {"Language Settings (1)", "-", "Export Language File (2)", "Import Language File (3)"}},
        {Popup::Employees,
         {"Setup (1)", "-", "Schedule (2)", "-", "Vacation and Sick Days (3)",
          "Planned Vacation or Unpaid Leave (4)", "-", "Vacation Report (5)", "-", "Payroll Setup (6)",
          "Payroll Entries (7)", "Payroll Reports (8)"}},
        {Popup::UtilityTools,
         {"Bank Accounts (1)", "Bank Account Activity (2)", "-", "Loan Payment Calculator (3)",
          "Calendar (4)", "Calculator (5)", "-", "Database Connection (6)"}},
        {Popup::ProductsAndServices,
         {"Products Setup (1)", "Services Setup (2)", "Product Options Setup (3)", "-", "Departments (4)",
          "Item Categories (5)", "-", "Bank Transaction Categories (6)", "Payout Categories (7)"}},
        {Popup::Reports,
         {"Fuel Recon By Grade Report (23400)",
          "Multi-Grade Fuel Recon Report (23401)",
          "Fuel Dip Report (23402)",
          "Pump/Grade Average Price Report (23403)",
          "Stick Reading Report (23404)",
          "Item Sales Report (23405)",
          "Store Sales By Item and Category Report (23406)",
          "Store Sales By Department Report (23407)",
          "Store Purchases Report (23408)",
          "Fuel Sales Report (23409)",
          "Fuel Purchases Report (23410)",
          "Fuel Taxes Report (23411)",
          "Summary Report (23412)",
          "-",
          "End-of-Day Summary (2704)",
          "Cash Drawer Report (2706)",
          "-",
          "Sales Report w/Advanced Filters (2215)",
          "Due Customers Report (2216)",
          "Collected Taxes Report (2217)",
          "Payables Report (2705)",
          "-",
          "Gift Certificate History (2703)",
          "Payment History (2005)",
          "Credit History (2006)",
          "Refund History (2007)",
          "-",
          "Labor Report (2219)",
          "Customer Reports [",
          "  All Customers (2010)",
          "  Customer Activity Report (2009)",
          "  Acquired customers (2002)",
          "  Customers with no Activity (2004)",
          "  Customer Purchases (2008)",
          "]",
          "Sales Reports [",
          "  Sales Summary (2201)",
          "  Sales Report By Employee (2208)",
          "  Sales Report By Invoice (2218)",
          "  -",
          "  Profit Report Group By SKU (2209)",
          "  Profit Report Group By Category (2210)",
          "  Profit Report Group By Category and Employee (2211)",
          "  Profit Report Filter By Category (2212)",
          "  Profit Report Group By Employee (2213)",
          "  Profit Report Filter By Employee (2214)",
          "  -",
          "  Product Popularity Report (2206)",
          "  Product Cost By Vendor (2207)",
          "  -",
          "  Daily Sales Report (2202)",
          "  Monthly Sales Report (2203)",
          "  -",
          "  Gratuity Report (2220)",
          "  Gratuity Report By Employee (2221)",
          "]",
          "Product Reports [",
          "  Price List (2408)",
          "  -",
          "  Product Levels (2401)",
          "  Product Levels By Category (2402)",
          "  Product Levels By Product (2403)",
          "  Product Levels By Amount (2409)",
          "  -",
          "  Product Levels Below Minimum Levels By Category (2411)",
          "  Product Levels Below Minimum Levels (2410)",
          "  -",
          "  Received Products Report (2404)",
          "  Returned Products Report (2405)",
          "  -",
          "  Product History (2406)",
          "  -",
          "  Print Barcode Labels (2407)",
          "]",
          "Employee Reports [",
          "  Detailed Commissions By Employee (2505)",
          "  Detailed Commissions By All Employees (2503)",
          "  Summarized Commissions By All Employees (2504)",
          "  -",
          "  Job Count Detail By Employee (2506)",
          "  Job Count Detail By All Employees (2507)",
          "  -",
          "  Revenue Summary By All Employees (2501)",
          "  Job Count Summary By All Employees (2502)",
          "]",
          "Invoice Reports [",
          "  Unpaid Invoices (2601)",
          "  Customer Unpaid Invoices (2602)",
          "  Customer All Invoices (2603)",
          "  Voided Invoices (2604)",
          "  Voided Invoices By Customer (2605)",
          "]",
          "-",
          "Email/Mail Marketing and Label Printing [",
          "  Mail Merge (2301)",
          "  Email Campaign (2303)",
          "  Marketing Mailing Labels (2302)",
          "  Label Maker (2304)",
          "  Barcode Label Maker (2305)",
          "]"}},
    };
    for (const auto& [popup, expected] : cases) {
        SCOPED_TRACE(static_cast<int>(popup));
        // The menu is built straight from the panel's entry table, with no tile pressed. It stays
        // in scope while its handle is read.
        App_AdminPopupMenu menu(App_AdminPanel::PopupEntries(popup));
        EXPECT_EQ(Shown(menu.GetHandle()), expected);
    }
}

// Each popup tile: the popup opens at the tile's lower left corner (the tall Reports menu is moved onto
// the screen), owned by the panel's window, as tall as its entries; closed without a choice (Escape, or a
// press outside) it runs nothing.
TEST_F(AdminPanelTest, APopupOpensBelowItsTileAndDismissedRunsNothing) {
    LogIn(AllBut(nullptr));
    for (const TileCase& c : Tiles()) {
        if (c.kind != Kind::Popup) {
            continue;
        }
        // The panel is not rebuilt between the two ways of dismissal, so the second press also
        // shows that the tile still opens its popup after the first was closed.
        for (bool escape : {true, false}) {
            SCOPED_TRACE(Name(c.caption) + (escape ? ", Escape" : ", a press outside"));
            bool opened = false;
            Press(c.caption, {}, {}, {}, [&] {
                const platform::WindowId popup = NewestPopup(P());
                ASSERT_NE(popup, 0u);
                // Set only once a popup was found. The check after the press thus fails both if
                // the callback did not run and if it gave up early.
                opened = true;
                const platform::HeadlessPlatform::WindowInfo info = m_scope->Info(popup);
                juxButton* tile = Tile(c.caption);
                // The tile's position is relative to the panel, while the popup's bounds are on
                // the screen, so the corner is converted in place before the two are compared.
                juxPoint corner(tile->GetX(), tile->GetY() + tile->GetHeight());
                panel->ClientToScreen(corner);
                EXPECT_EQ(info.bounds.x, corner.x);
                // The expected height is worked out from the same entries by the menu code's own
                // measure, so a changed entry list needs no new number here.
                const int height = juxMenuTracker::MenuHeight(
                    AsMenuEntries(App_AdminPanel::PopupEntries(PopupOf(c.caption))));
                EXPECT_EQ(info.bounds.height, height);
                // Below the tile where the screen has room for it, else moved onto the screen.
                const int screenHeight = 1024;
                // With the corner at 700, a popup 300 high ends at 1000 and must stay there; one
                // 400 high would end at 1100 and must be moved. For a moved popup only its lying
                // fully on the screen is checked, not the exact place. The left edge must match
                // the corner in both cases.
                if (corner.y + height <= screenHeight) {
                    EXPECT_EQ(info.bounds.y, corner.y);
                } else {
                    EXPECT_GE(info.bounds.y, 0);
                    EXPECT_LE(info.bounds.y + height, screenHeight);
                }
                EXPECT_EQ(info.owner, panel->GetWindow()->GetHandle());
                if (escape) {
                    P().Key(platform::vk::Escape);
                } else {
                    // The first child is the title label, which runs no command, so a press five
                    // pixels inside it can only dismiss the popup and has nothing of its own to
                    // open.
                    const juxRect title = panel->GetChildren().front()->GetBounds();
                    P().Click(panel->GetWindow()->GetHandle(), title.x + 5, title.y + 5);
                }
            });
            EXPECT_TRUE(opened);
            // Checked after the press has returned, when the popup is gone, so a command run as a
            // late result of the dismissal would show here too.
            EXPECT_TRUE(reached.empty());
            EXPECT_TRUE(Boxes().empty());
        }
    }
}

} // namespace

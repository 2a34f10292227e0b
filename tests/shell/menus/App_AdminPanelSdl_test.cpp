// The administration panel as a new user meets it, on a real X server through the SDL backend: the
// program's registration run over the SDL platform, a database made by the schema procedure with its
// default rows, a user with every right, and the panel over a frame. Tiles and popup entries, those of
// submenus included, are clicked with the real pointer (xdotool): the products setup makes a product that
// then shows in its list, the daily sales report follows a click on its calendar, and the department
// and item tree opens from its tile. Screenshots go to the build folder. Skipped only when Xvfb cannot
// start.
#include "core/UserRightsColumns.h"
#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "core/juxRightsGate.h"
#include "inventory/products/Shared_InventorySetup.h"
#include "inventory/setup/App_ItemInventory.h"
#include "platform/window/sdl/SdlPlatform.h"
#include "reports/dialogs/Shared_DailySalesReports.h"
#include "schema/CreateDatabaseTables.h"
#include "schema/InsertDefaultRows.h"
#include "shell/juxProgramRegistration.h"
#include "shell/menus/App_AdminPanel.h"
#include "support/juxTestFolder.h"
#include "tests/schema/SchemaTestDatabase.h"
#include "tests/schema/TableRows.h"
#include "tests/shell/ProgramRegisteredNames.h"
#include "tests/shell/menus/AdminPanelFixture.h"
#include "tests/shell/menus/AdminPanelFrame.h"
#include "tests/support/juxVirtualDisplay.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "tests/ui/window/OpenedFrame.h"
#include "tests/ui/window/SdlFrameShot.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxMenuTracker.h"
#include "ui/window/juxTimerManager.h"
#include "ui/window/juxWindowSystem.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The popups the X server shows (override-redirect windows: menus and lists) by window, with their
// screen rectangles.
std::map<unsigned long, juxRect> Popups() {
    std::map<unsigned long, juxRect> popups;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return popups;
    }
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count; ++i) {
            XWindowAttributes a;
            if (XGetWindowAttributes(display, children[i], &a) && a.map_state == IsViewable && a.override_redirect) {
                popups[children[i]] = juxRect(a.x, a.y, a.width, a.height);
            }
        }
        XFree(children);
    }
    XCloseDisplay(display);
    return popups;
}

// A popup that shows now and is not among known (then added to them); empty when none is new.
juxRect NewPopup(std::map<unsigned long, juxRect>& known) {
    for (const auto& [window, rect] : Popups()) {
        if (known.count(window) == 0) {
            known[window] = rect;
            return rect;
        }
    }
    return juxRect();
}

// The whole screen into the build folder, for a person to see what a walk met.
void SaveScreen(const std::string& name) {
    std::string why;
    const std::optional<juxtest::ScreenImage> screen = juxtest::CaptureScreen(why);
    if (!screen) {
        return;
    }
    std::unique_ptr<CanvasDevice> shot = CanvasDevice::CreateImage(screen->width, screen->height);
    for (int y = 0; shot && y < screen->height; ++y) {
        for (int x = 0; x < screen->width; ++x) {
            const uint32_t rgb = screen->RgbAt(x, y);
            shot->SetPixel(x, y, ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
        }
    }
    if (shot) {
        shot->SavePng(std::string(JUX_BUILD_DIR) + "/" + name);
    }
}

// Steps run one after the other from the frame's timer, in whatever loop runs then (a dialog's, a
// menu's): each waits until its check holds, then acts once. A step whose check never holds fails the
// test; then the open windows are closed one a tick, the frame last.
class Walk : public juxTimerHandler {
  public:
    struct Step {
        std::string name;
        std::function<bool()> ready;
        std::function<void()> action;
    };
    Walk(platform::SdlPlatform& platform, juxFrame& frame) : m_platform(platform), m_frame(frame) {}
    void Add(std::string name, std::function<bool()> ready, std::function<void()> action) {
        m_steps.push_back({std::move(name), std::move(ready), std::move(action)});
    }
    void Start() { juxGetTimerManager().AddTimer(this, 7, 100); }
    void OnTimer(int id) override {
        if (m_failed) {
            CloseNewestWindow(id);
            return;
        }
        if (m_next == m_steps.size()) {
            juxGetTimerManager().KillTimer(this, id);
            return;
        }
        Step& step = m_steps[m_next];
        if (step.ready()) {
            m_triesLeft = kTries;
            ++m_next;
            step.action();
        } else if (--m_triesLeft == 0) {
            const std::string shot = std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                                     "-failed.png";
            SaveScreen(shot);
            ADD_FAILURE() << "never ready: " << step.name << " (the screen then: " << shot << " in the build folder)"
                          << (m_state ? " " + m_state() : std::string());
            m_failed = true;
        }
    }
    bool Failed() const { return m_failed; }
    // What a failure reports besides the step's name.
    std::function<std::string()> m_state;

  private:
    static constexpr int kTries = 150;
    void CloseNewestWindow(int id) {
        auto* active = dynamic_cast<juxWindow*>(juxFindWindowProcedure(m_platform.GetActiveWindow()));
        if (active != nullptr && active != &m_frame) {
            active->Close();
            return;
        }
        juxGetTimerManager().KillTimer(this, id);
        m_frame.Close();
    }

    platform::SdlPlatform& m_platform;
    juxFrame& m_frame;
    std::vector<Step> m_steps;
    size_t m_next = 0;
    int m_triesLeft = kTries;
    bool m_failed = false;
};

// One database for the suite, made by the schema procedure with its default rows (the costly part); each
// test adds rows of its own that the others do not look at.
struct SharedStation {
    SharedStation() {
        std::filesystem::create_directories(folder.File("juxGas/images"));
        started = tables.Start(juxDatabase::TypeSqlite);
        root.emplace("JUXGAS_ROOT", folder.Path());
        Init();
        if (started) {
            CreateDatabaseTables(tables.Get());
            InsertDefaultRows(tables.Get());
        }
    }
    void Init() {
        const juxString application = Utf8ToWide(folder.File("juxGas"));
        g_theApp().Init(u"GASSTATION", application, application + u"/images", application + u"/juxGas.ini");
    }
    juxTestFolder folder;
    SchemaTestDatabase tables;
    bool started = false;
    std::optional<juxScopedEnv> root;
};

class AdminPanelSdlTest : public juxtest::VirtualDisplayTest {
  protected:
    static void SetUpTestSuite() {
        VirtualDisplayTest::SetUpTestSuite();
        s_station = new SharedStation;
    }
    static void TearDownTestSuite() {
        delete s_station;
        s_station = nullptr;
        VirtualDisplayTest::TearDownTestSuite();
    }
    void SetUp() override {
        VirtualDisplayTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(s_station->started) << s_station->tables.Reason();
        s_station->Init();
        std::string error;
        m_platform = platform::SdlPlatform::Open(error);
        ASSERT_TRUE(m_platform) << error;
        juxClearRegisteredEntries();
        juxRegisterProgram(*m_platform);
        juxDatabase* db = s_station->tables.Get();
        juxApplication::SetDatabaseFactory([db](const juxDatabaseRequest&) {
            return juxDatabaseOwner(db, [](juxDatabase*) {});
        });
        g_theApp().CreateDatabaseObject(g_theApp().GetSettingsPath());
        juxApplication::SetDatabaseFactory({});
        ASSERT_NE(g_theApp().GetDatabase(), nullptr);
        LogInAdministrator();
        // A click in a narrow field would land on its keyboard button.
        g_theApp().SetOnScreenKeyboard(0);
        ASSERT_TRUE(SetFixedClock(2024, 3, 7, 9, 0, 0));
    }
    void TearDown() override {
        ClearFixedClock();
        g_theApp().SetOnScreenKeyboard(1);
        LogOutAdministrator();
        // Leaves the application object without a database object.
        g_theApp().CreateDatabaseObject(g_theApp().GetSettingsPath());
        EmptyProgramRegistration();
        m_platform.reset();
    }

    template <typename Window> Window* Active() {
        return dynamic_cast<Window*>(juxFindWindowProcedure(m_platform->GetActiveWindow()));
    }
    // Steps that click the tile and choose the path's entries in its popup with the real pointer: a
    // submenu's entry is hovered, which opens it beside, the pointer moves on into it, the last entry is
    // clicked.
    void ChooseFromTile(Walk& walk, AdminPanelFrame& frame, const char16_t* caption,
                        App_AdminPanel::Popup popup, const std::vector<const char16_t*>& path) {
        auto known = std::make_shared<std::map<unsigned long, juxRect>>();
        auto menu = std::make_shared<juxRect>();
        walk.Add("the panel shows", [] { return true; }, [this, &frame, caption, known] {
            juxButton* tile = frame.Tile(caption);
            ASSERT_NE(tile, nullptr) << juxString(caption).ToUtf8();
            *known = Popups();
            m_clicked = XdotoolClick(frame, *tile) && m_clicked;
        });
        const std::vector<App_AdminMenuEntry>* level = &App_AdminPanel::PopupEntries(popup);
        for (size_t i = 0; i < path.size() && level != nullptr; ++i) {
            const auto found = std::find_if(level->begin(), level->end(), [&](const App_AdminMenuEntry& entry) {
                return entry.text != nullptr && juxString(entry.text) == juxString(path[i]);
            });
            ASSERT_NE(found, level->end()) << juxString(path[i]).ToUtf8();
            const int index = static_cast<int>(found - level->begin());
            const bool last = i + 1 == path.size();
            // From the submenu's entry the pointer goes straight into the submenu that opened beside it.
            walk.Add("a menu opens before " + juxString(path[i]).ToUtf8(),
                     [known, menu] { return (*menu = NewPopup(*known)).width > 0; },
                     [this, menu, shown = AsMenuEntries(*level), index, last] {
                         const juxRect entry = juxMenuTracker::EntryRect(shown, index, menu->width);
                         const int x = menu->x + entry.x + entry.width / 2;
                         const int y = menu->y + entry.y + entry.height / 2;
                         std::vector<std::string> args = {"mousemove", std::to_string(x), std::to_string(y)};
                         if (last) {
                             args.insert(args.end(), {"click", "1"});
                         }
                         m_clicked = Xdotool(args) && m_clicked;
                     });
            level = found->submenu;
        }
    }
    void Screenshot(juxWindow& window, const std::string& name) {
        window.Repaint();
        std::string why;
        std::unique_ptr<CanvasDevice> shot = CaptureWindow(window, why);
        ASSERT_TRUE(shot) << why;
        EXPECT_TRUE(shot->SavePng(std::string(JUX_BUILD_DIR) + "/" + name));
    }
    void Click(juxWindow& window, const char16_t* caption) {
        juxComponent* control = FindByCaption(window, juxString(caption));
        ASSERT_NE(control, nullptr) << juxString(caption).ToUtf8();
        m_clicked = XdotoolClick(window, *control) && m_clicked;
    }
    void ClickAndType(juxWindow& window, juxComponent& field, const std::string& text) {
        m_clicked = XdotoolClick(window, field) && Xdotool({"type", text}) && m_clicked;
    }
    void AddRow(const juxString& table, const std::vector<std::pair<juxString, juxString>>& values) {
        ::AddRow(*s_station->tables.Get(), table, values);
    }
    // Runs the walk over the panel's frame; the frame ends it.
    void Run(AdminPanelFrame& frame, Walk& walk) {
        frame.onOpened = [&walk] { walk.Start(); };
        EXPECT_EQ(frame.Run(), 1);
        EXPECT_FALSE(walk.Failed());
        EXPECT_TRUE(m_clicked) << "xdotool is not installed (scripts/packages/shell.list)";
    }

    static inline SharedStation* s_station = nullptr;
    std::unique_ptr<platform::SdlPlatform> m_platform;
    bool m_clicked = true;
};

TEST_F(AdminPanelSdlTest, ANewProductMadeInTheProductsSetupShowsInItsList) {
    AddRow(u"categories",
           {{u"identitycategoryno", u"1"}, {u"categorytype", u"STOCK"}, {u"categoryname", u"Beverages"},
            {u"isActive", u"Y"}});
    AdminPanelFrame frame(1000, 740);
    Walk walk(*m_platform, frame);
    ChooseFromTile(walk, frame, u"Products and Services", App_AdminPanel::Popup::ProductsAndServices,
                   {u"Products Setup"});
    Shared_InventorySetup* setup = nullptr;
    std::vector<std::string> listed;
    auto known = std::make_shared<std::map<unsigned long, juxRect>>();
    auto list = std::make_shared<juxRect>();
    walk.Add("the products setup opens", [&] { return (setup = Active<Shared_InventorySetup>()) != nullptr; },
             [&] { Click(*setup, u"New"); });
    walk.Add("the form shows", [&] { return setup->GetForm().IsShowing(); }, [&] {
        Shared_InventorySetupForm& form = setup->GetForm();
        ClickAndType(*setup, form.GetSkuField(), "W126");
        ClickAndType(*setup, form.GetNameField(), "Walk Soda");
        ClickAndType(*setup, form.GetPriceField(), "2.49");
        // A click on the category opens its list below it.
        *known = Popups();
        m_clicked = XdotoolClick(*setup, form.GetCategoryList()) && m_clicked;
    });
    walk.Add("the category list opens", [&] { return (*list = NewPopup(*known)).width > 0; }, [&] {
        // Its first (only) row.
        m_clicked = Xdotool({"mousemove", std::to_string(list->x + 30), std::to_string(list->y + 8), "click", "1"}) &&
                    m_clicked;
    });
    walk.m_state = [&] {
        if (setup == nullptr) {
            return std::string();
        }
        Shared_InventorySetupForm& form = setup->GetForm();
        return form.GetSkuField().GetText().ToUtf8() + "|" + form.GetNameField().GetText().ToUtf8() + "|" +
               form.GetPriceField().GetValue().ToUtf8() + "|" + form.GetCategoryList().GetSelectedText().ToUtf8();
    };
    walk.Add("the form is filled in",
             [&] {
                 Shared_InventorySetupForm& form = setup->GetForm();
                 return form.GetSkuField().GetText() == juxString(u"W126") &&
                        form.GetNameField().GetText() == juxString(u"Walk Soda") &&
                        form.GetPriceField().GetValue().ToDouble() == 2.49 &&
                        form.GetCategoryList().GetSelectedText().Trim() == juxString(u"Beverages");
             },
             [&] {
                 Screenshot(*setup, "products-setup-new-product.png");
                 Click(*setup, u"Save");
             });
    walk.Add("the list shows the new product",
             [&] {
                 if (!setup->GetList().IsShowing()) {
                     return false;
                 }
                 juxTable& grid = setup->GetList().GetGrid();
                 listed.clear();
                 for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
                     juxString sku;
                     grid.GetCellValue(row, u"scancode", sku);
                     listed.push_back(sku.Trim().ToUtf8());
                 }
                 return listed == std::vector<std::string>{"W126"};
             },
             [&] {
                 Screenshot(*setup, "products-setup-list.png");
                 Click(*setup, u"Close");
             });
    walk.Add("the setup closes", [&] { return Active<Shared_InventorySetup>() == nullptr; }, [&] { frame.Close(); });
    Run(frame, walk);
    EXPECT_EQ(ReadRows(*s_station->tables.Get(), u"inventory",
                       {u"scancode", u"itemdescription", u"unitprice", u"identitycategoryno", u"isActive"}),
              std::vector<std::string>{"W126|Walk Soda|2.49|1|Y"});
}

TEST_F(AdminPanelSdlTest, TheDailySalesReportOpensFromTheReportsTileAndFollowsItsCalendar) {
    AdminPanelFrame frame(1000, 740);
    Walk walk(*m_platform, frame);
    ChooseFromTile(walk, frame, u"Reports", App_AdminPanel::Popup::Reports, {u"Sales Reports", u"Daily Sales Report"});
    Shared_DailySalesReports* report = nullptr;
    std::vector<std::string> titles;
    walk.Add("the daily report opens", [&] { return (report = Active<Shared_DailySalesReports>()) != nullptr; },
             [&] {
                 titles.push_back(report->GetGrid().GetTitle().ToUtf8());
                 const auto& places = report->GetCalendar().GetDayPlaces();
                 size_t first = 0;
                 while (first < places.size() && places[first].state == 0) {
                     ++first;
                 }
                 ASSERT_LT(first + 4, places.size());
                 const juxRect& cell = places[first + 4].rect;
                 juxPoint at(cell.x + cell.width / 2, cell.y + cell.height / 2);
                 report->ClientToScreen(at);
                 m_clicked = Xdotool({"mousemove", std::to_string(at.x), std::to_string(at.y), "click", "1"}) &&
                             m_clicked;
             });
    walk.Add("the report is rebuilt for 5 March",
             [&] { return report->GetGrid().GetTitle() == juxString(u"Report for 03/05/2024"); },
             [&] {
                 titles.push_back(report->GetGrid().GetTitle().ToUtf8());
                 Screenshot(*report, "daily-sales-report.png");
                 Click(*report, u"Close");
             });
    walk.Add("the report closes", [&] { return Active<Shared_DailySalesReports>() == nullptr; },
             [&] { frame.Close(); });
    Run(frame, walk);
    EXPECT_EQ(titles, (std::vector<std::string>{"Report for 03/07/2024", "Report for 03/05/2024"}));
}

TEST_F(AdminPanelSdlTest, TheDepartmentAndItemTileOpensTheTree) {
    AddRow(u"department", {{u"identitydeptno", u"1"}, {u"deptdescription", u"Snacks"}, {u"isActive", u"Y"}});
    AdminPanelFrame frame(1000, 740);
    Walk walk(*m_platform, frame);
    App_ItemInventory* tree = nullptr;
    std::vector<std::string> groups;
    walk.Add("the panel shows", [] { return true; }, [&] {
        juxButton* tile = frame.Tile(u"Department and Item Setup");
        ASSERT_NE(tile, nullptr);
        m_clicked = XdotoolClick(frame, *tile) && m_clicked;
    });
    walk.Add("the tree opens", [&] { return (tree = Active<App_ItemInventory>()) != nullptr; }, [&] {
        // Its departments (the suite's other tests may have added products under them).
        for (const juxGroupItemControl::ItemRow& row : tree->GetTree().GetRows()) {
            if (row.isGroup != 0) {
                groups.push_back(row.description.ToUtf8());
            }
        }
        Screenshot(*tree, "department-and-item-tree.png");
        Click(*tree, u"Close");
    });
    walk.Add("the tree closes", [&] { return Active<App_ItemInventory>() == nullptr; }, [&] { frame.Close(); });
    Run(frame, walk);
    EXPECT_EQ(groups, std::vector<std::string>{"Snacks"});
}

} // namespace

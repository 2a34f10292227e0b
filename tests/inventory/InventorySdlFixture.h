// The inventory's screens on a real X server (Xvfb, the SDL backend) over a new SQLite file, walked as a
// new user walks them from the administration panel: the sale tables and the schema tables a test names,
// the inventory's services and registered entries, the user's rights; the walk as a list of steps, each
// waiting until its window is ready, acting once with the real pointer and keyboard (xdotool) and handing
// on to the next. Skipped only when Xvfb cannot start.
#pragma once

#include "core/UserRights.h"
#include "core/juxApplication.h"
#include "core/juxRegisteredServices.h"
#include "core/juxRightsGate.h"
#include "inventory/juxInventoryRegistration.h"
#include "inventory/juxInventoryServices.h"
#include "schema/DepartmentShippingCategoryTables.h"
#include "schema/VendorPurchasingTables.h"
#include "tests/sales/SalesTablesFixture.h"
#include "tests/shell/menus/AdminPanelFrame.h"
#include "tests/support/juxTestFolder.h"
#include "tests/ui/grids/dialogs/SdlDialogSteps.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "ui/window/juxTimerManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class InventorySdlTest : public SdlDialogTest {
  protected:
    // The rights of the purchasing screens: purchase orders, and the vendors they are picked from.
    static UserRights PurchasingRights() {
        UserRights rights;
        rights.ProcessPurchaseOrders = 1;
        rights.SetupSuppliers = 1;
        return rights;
    }
    // Called from a SetUp after SdlDialogTest::SetUp: the sale tables and these tables of the schema on
    // SQLite, then moreRows, then the database handed to the application with the inventory's services,
    // its entries and the clerk logged in with the rights.
    void StartDatabase(std::initializer_list<const char16_t*> tables, const UserRights& rights,
                       const std::function<void(juxDatabase&)>& moreRows) {
        ASSERT_TRUE(m_env.Start(juxDatabase::TypeSqlite)) << m_env.Reason();
        juxDatabase& database = *m_env.Get();
        CreateSaleTables(database);
        for (std::span<const juxSchemaTable> group :
             {DepartmentShippingCategoryTables(), VendorPurchasingTables()}) {
            for (const juxSchemaTable& table : group) {
                for (const char16_t* name : tables) {
                    if (juxString(table.name) == name) {
                        CreateSchemaTable(database, table);
                    }
                }
            }
        }
        moreRows(database);
        AttachCountingDatabase(database, Utf8ToWide(m_folder.File("juxGas/juxGas.ini")));
        m_services.emplace();
        juxInstallInventoryServices();
        juxClearRegisteredEntries();
        juxRegisterInventoryEntries();
        g_theApp().SetUserRights(rights);
        juxSetUserLoggedIn(1);
        g_theApp().SetCurrentUser(kSaleClerkNumber, kSaleClerkName);
    }
    void TearDown() override {
        // A walk that ended early leaves its timers behind.
        for (const std::unique_ptr<WhenReady>& step : m_steps) {
            juxGetTimerManager().KillTimers(step.get());
        }
        juxGetTimerManager().KillTimers(&m_closer);
        g_theApp().SetCurrentUser(juxString(), juxString());
        juxSetUserLoggedIn(0);
        g_theApp().SetUserRights(UserRights());
        juxClearRegisteredEntries();
        juxSetDepartmentInfoLoader({});
        juxSetCategoryNameReader({});
        m_services.reset();
        g_theApp().CreateDatabaseObject(Utf8ToWide(m_folder.File("juxGas/juxGas.ini")));
        m_env.Stop();
        SdlDialogTest::TearDown();
    }

    // ---- The walk ---------------------------------------------------------------------------------------

    // A step of the walk: once ready holds, action runs and the next step starts; a step whose check never
    // holds ends the walk with its name (in Stuck) and closes every window.
    void Add(std::string name, std::function<bool()> ready, std::function<void()> action) {
        m_steps.push_back(std::make_unique<WhenReady>(
            std::move(ready),
            [this, action = std::move(action)] {
                action();
                Next();
            },
            [this, name] {
                m_stuck = name;
                CloseAll();
            }));
    }
    // The frame over the administration panel, the tile clicked and the steps walked; false when the frame
    // did not run.
    bool WalkFromTile(const juxString& tile) {
        AdminPanelFrame frame;
        m_frame = &frame;
        frame.onOpened = [&] {
            juxButton* button = frame.Tile(tile);
            ASSERT_NE(button, nullptr) << tile.ToUtf8();
            frame.Repaint();
            Next();
            m_typed = XdotoolClick(frame, *button) && m_typed;
        };
        const bool ran = frame.Run() == 1;
        m_frame = nullptr;
        return ran;
    }
    // The last step: the frame closes once every window over it has.
    void AddClosingStep() {
        Add(
            "every window closed", [this] { return Active<juxWindow>() == m_frame; },
            [this] { m_frame->Close(); });
    }

    void Click(juxWindow& window, const juxString& caption) {
        window.Repaint();
        juxComponent* control = FindByCaption(window, caption);
        ASSERT_NE(control, nullptr) << caption.ToUtf8();
        m_typed = XdotoolClick(window, *control) && m_typed;
    }
    void Click(juxWindow& window, juxComponent& control) {
        window.Repaint();
        m_typed = XdotoolClick(window, control) && m_typed;
    }
    // A click at a point of the window's client area, then the further xdotool commands.
    void ClickAt(juxWindow& window, juxPoint at, const std::vector<std::string>& then = {}) {
        window.ClientToScreen(at);
        std::vector<std::string> args = {"mousemove", std::to_string(at.x), std::to_string(at.y), "click",
                                         "1"};
        args.insert(args.end(), then.begin(), then.end());
        m_typed = Xdotool(args) && m_typed;
    }
    // A click in the middle of the grid's line of that row, as last painted, then the further commands.
    void ClickRow(juxWindow& window, juxTable& grid, size_t row, const std::vector<std::string>& then = {}) {
        window.Repaint();
        const std::vector<juxRect>& lines = grid.GetRowRects();
        ASSERT_LT(row, lines.size());
        ClickAt(window, juxPoint(lines[row].x + lines[row].width / 4, lines[row].y + lines[row].height / 2),
                then);
    }
    void Type(const std::string& text) { m_typed = Xdotool({"type", "--delay", "30", text}) && m_typed; }
    void PressKey(const std::string& key) { m_typed = Xdotool({"key", key}) && m_typed; }

    juxDatabase& Database() { return *m_env.Get(); }

    std::string m_stuck;
    bool m_typed = true;

  private:
    void Next() {
        if (m_next < m_steps.size()) {
            const int id = 10 + static_cast<int>(m_next);
            juxGetTimerManager().AddTimer(m_steps[m_next++].get(), id, 100);
        }
    }
    // The window on top closed at each tick, in whatever loop then runs (a modal one ends only once its
    // handler has returned), then the frame.
    class Closer : public juxTimerHandler {
      public:
        explicit Closer(InventorySdlTest& test) : m_test(test) {}
        void OnTimer(int id) override {
            juxWindow* active = m_test.Active<juxWindow>();
            if (active != nullptr && active != m_test.m_frame) {
                active->Close();
                return;
            }
            juxGetTimerManager().KillTimer(this, id);
            if (m_test.m_frame != nullptr) {
                m_test.m_frame->Close();
            }
        }

      private:
        InventorySdlTest& m_test;
    };
    void CloseAll() { juxGetTimerManager().AddTimer(&m_closer, 9, 100); }

    juxTestFolder m_folder;
    SchemaTestDatabase m_env;
    std::optional<SalesServiceStandIns> m_services;
    std::vector<std::unique_ptr<WhenReady>> m_steps;
    size_t m_next = 0;
    juxFrame* m_frame = nullptr;
    Closer m_closer{*this};
};

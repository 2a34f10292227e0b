// A sale screen on a real X server (Xvfb, the SDL backend) over the sale tables on SQLite: the tables
// with the worked sale's rows, the registered sales entries, the service stand-ins and the clerk logged
// in with the rights a test gives. Skipped only when Xvfb cannot start.
#pragma once

#include "core/UserRights.h"
#include "core/juxApplication.h"
#include "core/juxRegisteredServices.h"
#include "core/juxRightsGate.h"
#include "sales/juxSalesRegistration.h"
#include "sales/pos/App_InvoiceDialog.h"
#include "tests/sales/SalesTablesFixture.h"
#include "tests/support/juxTestFolder.h"
#include "tests/ui/grids/dialogs/SdlDialogSteps.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "ui/window/juxTimerManager.h"

#include <functional>
#include <optional>
#include <string>

class SaleDatabaseSdlTest : public SdlDialogTest {
  protected:
    // The SetUp of a screen test: SdlDialogTest's, then the sale database with the one right given (none
    // when null) and moreRows. False when the test is skipped or has failed, so the SetUp goes no further.
    bool StartScreenTest(int UserRights::*right, const std::function<void(juxDatabase&)>& moreRows = {}) {
        SdlDialogTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return false;
        }
        UserRights rights;
        if (right != nullptr) {
            rights.*right = 1;
        }
        StartSaleDatabase(rights, moreRows);
        return !HasFatalFailure();
    }
    // Called from a SetUp after SdlDialogTest::SetUp; moreRows adds what the test needs beside the worked
    // sale before the database is handed to the application.
    void StartSaleDatabase(const UserRights& rights, const std::function<void(juxDatabase&)>& moreRows = {}) {
        ASSERT_TRUE(m_env.Start(juxDatabase::TypeSqlite)) << m_env.Reason();
        CreateSaleTables(*m_env.Get());
        AddWorkedSaleRows(*m_env.Get());
        if (moreRows) {
            moreRows(*m_env.Get());
        }
        AttachCountingDatabase(*m_env.Get(), SettingsPath());
        m_services.emplace();
        g_theApp().SetUserRights(rights);
        g_theApp().SetCurrentUser(kSaleClerkNumber, kSaleClerkName);
        juxSetUserLoggedIn(1);
        juxClearRegisteredEntries();
        juxRegisterSalesEntries();
    }
    void TearDown() override {
        juxClearRegisteredEntries();
        juxSetUserLoggedIn(0);
        g_theApp().SetCurrentUser(juxString(), juxString());
        g_theApp().SetUserRights(UserRights());
        m_services.reset();
        g_theApp().CreateDatabaseObject(SettingsPath());
        m_env.Stop();
        SdlDialogTest::TearDown();
    }

    struct QuickSaleRun {
        bool found = false;
        bool clickedQuickSale = false;
    };
    // A cashier's start of a sale: the sale screen opened from a main window by its name and "Quick Sale"
    // clicked with the real pointer once the screen is active (shown is the screen from then on); then the
    // test's first step runs (timer id 3). Returns when the screen has closed.
    QuickSaleRun RunQuickSale(App_InvoiceDialog*& shown, juxTimerHandler& firstStep) {
        QuickSaleRun run;
        ScreenFrame frame(juxString(u"juxGas"), juxString(u"Main"));
        WhenReady quickSale([&] { return Active<App_InvoiceDialog>() != nullptr; },
                            [&] {
                                shown = Active<App_InvoiceDialog>();
                                shown->Repaint();
                                juxComponent* button = FindByCaption(*shown, u"Quick Sale");
                                ASSERT_NE(button, nullptr);
                                run.clickedQuickSale = XdotoolClick(*shown, *button);
                                juxGetTimerManager().AddTimer(&firstStep, 3, 100);
                            },
                            [] { ADD_FAILURE() << "the sale screen never became active"; });
        frame.onOpened = [&] {
            juxGetTimerManager().AddTimer(&quickSale, 2, 100);
            juxOpenScreen(u"App_InvoiceDialog", &frame, {}, &run.found);
            frame.Close();
        };
        EXPECT_EQ(frame.Run(), 1);
        return run;
    }

    // A cashier's entry of an item: the SKU cell of the document's first line clicked with the real
    // pointer, the SKU typed and Tab pressed. False when there is no line or xdotool failed.
    static bool TypeSkuIntoFirstLine(App_InvoiceDialog& shown, const std::string& sku) {
        shown.Repaint();
        const qvInvoice::Line* line = shown.GetPanel().GetDocument().FindLine(0);
        if (line == nullptr) {
            return false;
        }
        // The document's hit rectangles are in the window's client area.
        juxPoint screen(line->skuRect.x + line->skuRect.width / 2,
                        line->skuRect.y + line->skuRect.height / 2);
        shown.ClientToScreen(screen);
        return Xdotool({"mousemove", std::to_string(screen.x), std::to_string(screen.y), "click", "1", "type",
                        "--delay", "30", sku}) &&
               Xdotool({"key", "Tab"});
    }
    // Whether the first line took the item of that SKU.
    static bool FirstLineHoldsItem(App_InvoiceDialog& shown, const juxString& sku) {
        const qvInvoice::Line* line = shown.GetPanel().GetDocument().FindLine(0);
        return line != nullptr && line->sku == sku && !line->itemNumber.IsEmpty();
    }

    juxString SettingsPath() const { return Utf8ToWide(m_folder.File("juxGas/juxGas.ini")); }

    juxTestFolder m_folder;
    SchemaTestDatabase m_env;
    std::optional<SalesServiceStandIns> m_services;
};

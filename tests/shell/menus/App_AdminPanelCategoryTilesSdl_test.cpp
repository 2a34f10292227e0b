// Categories a new station owner makes show as readable tiles in the sale screen's touch chooser, on a
// real X server through the SDL backend: the program's registration and its whole first start on a
// fresh station root (the record-file database with its schema and default rows, the colour theme of a
// root without a skin file, the shipped pictures), the administration panel over a frame, its "Item
// Categories" command, "New" clicked, a name typed and "OK" clicked for "Snacks" and "Hot Drinks"
// (input through xdotool), then the sale screen as the main window's "Sale" opens it, "Quick Sale" and
// "Choose Items" clicked. The screen's pixels then show each name on its tile in a colour that stands out
// from the face, a blank face where the missing picture would be, and bare faces in the cells past the
// categories. A screenshot goes to the build folder. Skipped only when Xvfb cannot start.
#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "core/juxFieldKey.h"
#include "core/juxLog.h"
#include "core/juxRegisteredServices.h"
#include "inventory/setup/Shared_Categories.h"
#include "inventory/setup/Shared_Category.h"
#include "sales/pos/App_InvoiceDialog.h"
#include "shell/juxProgramRegistration.h"
#include "shell/juxStartup.h"
#include "shell/menus/CommonMenusManager.h"
#include "support/juxTestFolder.h"
#include "tests/schema/TableRows.h"
#include "tests/shell/ProgramRegisteredNames.h"
#include "tests/shell/menus/AdminPanelFrame.h"
#include "tests/ui/grids/dialogs/SdlDialogSteps.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "ui/window/Win32Graphic.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxPaintEnvironment.h"
#include "ui/window/juxTimerManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The administration panel's "Item Categories" entry hands this command to the menu dispatcher.
constexpr int kItemCategoriesCommand = 2807;

// Perceived brightness, 0 to 255.
int Brightness(const juxColor& color) {
    return (299 * color.red + 587 * color.green + 114 * color.blue) / 1000;
}

// The program's registration over the SDL backend and its first start on a fresh root, the administrator
// logged in.
class CategoryTilesSdlTest : public SdlScreenTest {
  protected:
    void SetUp() override {
        SdlScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        // As the program's entry point does it.
        juxRegisterProgram(*m_platform);
        ASSERT_TRUE(juxStartUp(juxStationPaths::OfStationRoot(),
                               Utf8ToWide(std::string(JUX_TEST_DATA_DIR) + "/../../assets")));
        ASSERT_NE(g_theApp().GetDatabase(), nullptr);
        LogInAdministrator();
    }
    void TearDown() override {
        LogOutAdministrator();
        juxShutDown();
        // Leaves the application object without a database object.
        g_theApp().CreateDatabaseObject(juxStationPaths::OfStationRoot().settingsPath);
        EmptyProgramRegistration();
        juxSetPaintEnvironment(juxPaintEnvironment());
        juxSetApplicationLogPath(juxString());
        juxFieldKey::Uninstall();
        SetDateFormatPartsProvider({});
        juxSetColorScheme1002();
        SdlScreenTest::TearDown();
    }

    template <typename Window> Window* Active() {
        return dynamic_cast<Window*>(juxFindWindowProcedure(m_platform->GetActiveWindow()));
    }
    void Click(juxWindow& window, const char16_t* caption) {
        window.Repaint();
        juxComponent* control = FindByCaption(window, juxString(caption));
        ASSERT_NE(control, nullptr) << juxString(caption).ToUtf8();
        m_clicked = XdotoolClick(window, *control) && m_clicked;
    }

    juxTestFolder m_folder;
    juxScopedEnv m_root{"JUXGAS_ROOT", m_folder.Path()};
    bool m_clicked = true;
};

TEST_F(CategoryTilesSdlTest, CategoriesMadeThroughTheCategoryListShowTheirNamesOnTheChoosersTiles) {
    // A root without a skin file starts in the default theme.
    ASSERT_EQ(juxGetColorScheme(), -1);
    AdminPanelFrame frame(1000, 740);
    const std::vector<std::string> names = {"Snacks", "Hot Drinks"};
    App_InvoiceDialog* shown = nullptr;
    std::vector<juxRect> tiles;
    juxPOSItemChooser::CategoryGrid grid;
    std::unique_ptr<CanvasDevice> shot;
    std::string screenshotError;

    const auto giveUp = [&] {
        ADD_FAILURE() << "a step never became ready";
        for (int i = 0; i < 3; ++i) {
            auto* active = dynamic_cast<juxWindow*>(juxFindWindowProcedure(m_platform->GetActiveWindow()));
            if (active == nullptr || active == &frame) {
                break;
            }
            active->Close();
        }
    };

    // The category list: New, the name typed into the dialog and OK, for each name in turn; then Close.
    const auto listHolds = [&](size_t rows) {
        return [&, rows] {
            auto* list = Active<Shared_Categories>();
            return list != nullptr && list->GetGrid().GetRowCount() == static_cast<int64_t>(rows);
        };
    };
    WhenReady closeList(listHolds(2), [&] { Click(*Active<Shared_Categories>(), u"Close"); }, giveUp);
    const auto typeName = [&](size_t index, WhenReady& next, int nextId) {
        return std::make_unique<WhenReady>([&] { return Active<Shared_Category>() != nullptr; },
                                           [&, index, nextStep = &next, nextId] {
                                               Shared_Category* edit = Active<Shared_Category>();
                                               edit->Repaint();
                                               m_clicked = XdotoolClick(*edit, edit->GetNameField()) &&
                                                           Xdotool({"type", "--delay", "30", names[index]}) &&
                                                           m_clicked;
                                               Click(*edit, u"OK");
                                               juxGetTimerManager().AddTimer(nextStep, nextId, 100);
                                           },
                                           giveUp);
    };
    const auto clickNew = [&](size_t rows, WhenReady& next, int nextId) {
        return std::make_unique<WhenReady>(listHolds(rows),
                                           [&, nextStep = &next, nextId] {
                                               Click(*Active<Shared_Categories>(), u"New");
                                               juxGetTimerManager().AddTimer(nextStep, nextId, 100);
                                           },
                                           giveUp);
    };
    const std::unique_ptr<WhenReady> typeSecond = typeName(1, closeList, 14);
    const std::unique_ptr<WhenReady> newSecond = clickNew(1, *typeSecond, 13);
    const std::unique_ptr<WhenReady> typeFirst = typeName(0, *newSecond, 12);
    const std::unique_ptr<WhenReady> newFirst = clickNew(0, *typeFirst, 11);

    // The sale screen: Quick Sale, Choose Items, the chooser's category page read off the screen.
    const auto closeScreen = [&] {
        if (shown != nullptr) {
            shown->Close();
        }
    };
    WhenReady capture(
        [&] {
            const Shared_ItemSelector& selector = shown->GetPanel().GetItemSelector();
            return selector.IsShowing() != 0 &&
                   selector.AreCategoriesLoaded() != 0 && selector.GetCategoryButtons().size() == names.size() &&
                   selector.GetCategoryButtons()[0].width > 0;
        },
        [&] {
            Shared_ItemSelector& selector = shown->GetPanel().GetItemSelector();
            shown->Repaint();
            shot = CaptureWindow(*shown, screenshotError);
            for (const juxPOSItemChooser::CategoryButton& button : selector.GetCategoryButtons()) {
                tiles.push_back(button);
            }
            grid = selector.GetCategoryGrid();
            closeScreen();
        },
        [&] {
            giveUp();
            closeScreen();
        });
    WhenReady chooseItems([&] { return shown->GetPanel().GetAddressLine(1).GetText() == u"Walk-in Customer"; },
                          [&] {
                              Click(*shown, u"Choose Items");
                              juxGetTimerManager().AddTimer(&capture, 4, 100);
                          },
                          closeScreen);
    WhenReady quickSale([&] { return (shown = Active<App_InvoiceDialog>()) != nullptr; },
                        [&] {
                            Click(*shown, u"Quick Sale");
                            juxGetTimerManager().AddTimer(&chooseItems, 3, 100);
                        },
                        giveUp);

    frame.onOpened = [&] {
        frame.Repaint();
        juxGetTimerManager().AddTimer(newFirst.get(), 10, 100);
        CommonMenusManager().HandleCommand(&frame, kItemCategoriesCommand);
        // As the main window's "Sale" opens it: a sale, not a quote.
        juxGetTimerManager().AddTimer(&quickSale, 2, 100);
        juxScreenArguments arguments;
        arguments.mode = 0;
        juxOpenScreen(u"App_InvoiceDialog", &frame, arguments);
        frame.Close();
    };
    ASSERT_EQ(frame.Run(), 1);
    EXPECT_TRUE(m_clicked) << "xdotool is not installed (scripts/packages/shell.list)";

    // What the category list stored: the names, and picture names that no file of the images folder has.
    const std::vector<std::string> stored =
        ReadRows(*g_theApp().GetDatabase(), u"categories", {u"categoryname", u"categorytype", u"picturefilename"});
    EXPECT_EQ(stored, (std::vector<std::string>{"Snacks|STOCK|cat_Snacks.gif", "Hot Drinks|STOCK|cat_Hot Drinks.gif"}));

    ASSERT_TRUE(shot) << screenshotError;
    EXPECT_TRUE(shot->SavePng(juxTestPicturePath("chooser-category-tiles.png")));
    ASSERT_EQ(tiles.size(), names.size());
    const int cells = grid.columns * grid.rows;
    ASSERT_GT(cells, static_cast<int>(names.size())) << "the grid has cells past the categories";
    const auto pixel = [&](int x, int y) { return Win32Graphic::Unpack(shot->GetPixel(x, y)); };
    const auto cell = [&](int index) {
        return juxRect(tiles[0].x + (index % grid.columns) * (grid.buttonWidth + 5),
                       tiles[0].y + (index / grid.columns) * (grid.buttonHeight + 5), grid.buttonWidth,
                       grid.buttonHeight);
    };
    const juxRect empty = cell(static_cast<int>(names.size()));
    ASSERT_LE(empty.GetBottom(), shot->GetHeight() - 1);
    for (int index = static_cast<int>(names.size()) + 1; index < cells; ++index) {
        const juxRect other = cell(index);
        int differing = 0;
        for (int y = 0; y < other.height; ++y) {
            for (int x = 0; x < other.width; ++x) {
                differing += pixel(other.x + x, other.y + y) != pixel(empty.x + x, empty.y + y);
            }
        }
        EXPECT_EQ(differing, 0) << "cell " << index << " is a bare button like the first empty one";
    }
    for (size_t i = 0; i < tiles.size(); ++i) {
        SCOPED_TRACE(names[i]);
        const juxRect& tile = tiles[i];
        EXPECT_EQ(tile, cell(static_cast<int>(i)));
        EXPECT_EQ(tile.height, 200) << "the tallest tile, as two categories get it";
        // The caption's pixels: where the tile differs from the bare face of an empty cell, by enough to
        // read (black on a face that stays light, or the theme's text colour on its own face).
        int inked = 0;
        int firstInkedRow = tile.height;
        for (int y = 0; y < tile.height; ++y) {
            for (int x = 0; x < tile.width; ++x) {
                const juxColor face = pixel(empty.x + x, empty.y + y);
                const juxColor shownColor = pixel(tile.x + x, tile.y + y);
                if (shownColor != face) {
                    firstInkedRow = std::min(firstInkedRow, y);
                }
                inked += std::abs(Brightness(shownColor) - Brightness(face)) >= 100;
            }
        }
        EXPECT_GT(inked, 30) << "the name stands out from the face";
        EXPECT_GT(firstInkedRow, tile.height / 2) << "above the caption the missing picture leaves the face blank";
    }
}

} // namespace

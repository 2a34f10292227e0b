// The dashboard on the headless backend over the station day: its twelve controls in their cells, the
// lists' columns and "Modify" buttons, the calendar's day, month and year changes reloading every list,
// rows that only select, and the component factory the main window takes it from.
#include "station/daily/App_GasStationMain.h"

#include "station/juxStationRegistration.h"
#include "tests/station/DashboardLists.h"
#include "tests/station/StationDayFixture.h"
#include "tests/ui/window/WindowFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Puts the dashboard alone in a frame on the headless platform and compares what it shows with the
// expected station day. The frame helper queues a test's steps and a close request, then runs the
// frame, so checks inside the steps see a dashboard that has been laid out. A check that depends
// on a click is queued behind that click instead of running while the steps are being listed. The
// scope, the dashboard and the frame helper are built in that order, because each later one refers
// to an earlier one. The factory test needs no frame and reads the lists straight from the
// component it gets.
juxPoint Middle(const juxRect& r) {
    return juxPoint(r.x + r.width / 2, r.y + r.height / 2);
}

// The dashboard alone in a frame's content pane of the given size.
struct DashboardFrame {
    // The build callback keeps a reference to the dashboard and the address of this struct, so the
    // dashboard must outlive the run and the struct must not be copied or moved. Width and height
    // are copied because they are parameters, gone by the time the callback runs.
    DashboardFrame(WindowPlatformScope& scope, App_GasStationMain& dashboard, int width, int height)
        : p(scope.Platform()) {
        frame.onBuild = [&dashboard, width, height, this] {
            juxTablePanel* pane = frame.GetContentPane();
            pane->AddColumn(width);
            pane->AddRow(height);
            pane->Add(&dashboard, 0, 0, 1, 1, -1);
        };
    }
    // A click in the window, spaced past the double-click time from the next.
    void Click(const juxRect& target) {
        const juxPoint at = Middle(target);
        p.Click(frame.GetHandle(), at.x, at.y);
        p.Advance(600);
    }
    void Run(const std::function<void()>& steps) {
        p.Then(steps);
        p.Then([this] { p.RequestClose(frame.GetHandle()); });
        // Run returns after the close request queued above has ended the frame. A failed ASSERT
        // here leaves just this method, so the calling test still goes on to its next line.
        ASSERT_EQ(frame.Run(), 1);
    }
    // A reference into the scope passed to the constructor, so the scope has to be declared before
    // this struct.
    platform::HeadlessPlatform& p;
    TestFrame frame;
};

using DashboardScreenTest = StationDayTest;

// Sizes are read inside the run, when the frame has laid the dashboard out. Requested sizes are
// checked first, then the real bounds of each control against the columns and rows it covers.
TEST_P(DashboardScreenTest, TheTwelveControlsStandInTheirCells) {
    WindowPlatformScope scope;
    App_GasStationMain dashboard;
    DashboardFrame f(scope, dashboard, 960, 720);
    f.Run([&] {
        std::vector<int> columns;
        for (const auto& column : dashboard.GetColumns()) {
            columns.push_back(column.requestedSize);
        }
        std::vector<int> rows;
        for (const auto& row : dashboard.GetRows()) {
            rows.push_back(row.requestedSize);
        }
        const int fill = juxTablePanel::Fill;
        EXPECT_EQ(columns, (std::vector<int>{fill, 2, fill, 2, fill}));
        // The fixed rows take 230 + 2 + 25 + 25 + 2 + 4 * 25 = 384 of the 720, which leaves 336
        // for the two fill rows, or 168 each.
        EXPECT_EQ(rows, (std::vector<int>{230, 2, 25, 25, fill, 2, fill, 25, 25, 25, 25}));
        // The three fill columns share the width alike (within a pixel of rounding).
        ASSERT_EQ(dashboard.GetColumns().size(), 5u);
        // The two gaps leave 956 of the 960 for three columns, about 318.7 each, so whole-pixel
        // widths may differ by one. The size check above keeps index 4 in range.
        EXPECT_LE(std::abs(dashboard.GetColumns()[0].size - dashboard.GetColumns()[4].size), 1);
        EXPECT_GT(dashboard.GetColumns()[2].size, 250);

        // Column and row count from zero and include the 2-pixel gaps, so the controls stand in
        // columns 0, 2 and 4.
        struct Placement {
            juxComponent* control;
            int column, row, columnSpan, rowSpan;
        };
        // A span may run across a gap: the store purchases list starts at row 2 and covers five
        // rows, 2 to 6, with the gap at row 5 inside it.
        const Placement placements[] = {
            {&dashboard.GetCalendar(), 0, 0, 1, 1},
            {&dashboard.GetFuelSalesList(), 0, 2, 1, 3},
            {&dashboard.GetFuelPurchasesList(), 0, 6, 1, 5},
            {&dashboard.GetStoreSalesList(), 2, 0, 1, 1},
            {&dashboard.GetStorePurchasesList(), 2, 2, 1, 5},
            {&dashboard.GetCustomerActivityButton(), 2, 7, 1, 1},
            {&dashboard.GetFuelPricesButton(), 2, 8, 1, 1},
            {&dashboard.GetShortOverButton(), 2, 9, 1, 1},
            {&dashboard.GetProfitButton(), 2, 10, 1, 1},
            {&dashboard.GetPriceAdjustmentsList(), 4, 0, 1, 1},
            {&dashboard.GetPaidoutsList(), 4, 2, 1, 3},
            {&dashboard.GetAssetsList(), 4, 6, 1, 5},
        };
        for (const Placement& at : placements) {
            SCOPED_TRACE(juxString::FromInt(at.column).ToUtf8() + "," + juxString::FromInt(at.row).ToUtf8());
            const auto& first = dashboard.GetColumns()[static_cast<size_t>(at.column)];
            const auto& top = dashboard.GetRows()[static_cast<size_t>(at.row)];
            // The last row covered is row + rowSpan - 1, so a span of 1 gives the top row again.
            const auto& bottom = dashboard.GetRows()[static_cast<size_t>(at.row + at.rowSpan - 1)];
            // The height runs from the top of the first row to the end of the last, gaps included.
            // For the store purchases list that is 25 + 25 + 168 + 2 + 168 = 388. The width is one
            // column's size, as every entry has a column span of 1.
            EXPECT_EQ(at.control->GetBounds(), juxRect(first.position, top.position, first.size,
                                                       bottom.position + bottom.size - top.position));
        }
        EXPECT_EQ(dashboard.GetCalendar().GetBounds().height, 230);
    });
}

TEST_P(DashboardScreenTest, ListsAndButtonsAsTheColumnTableSays) {
    WindowPlatformScope scope;
    App_GasStationMain dashboard;
    struct Column {
        const char* title;
        int weight, alignment, totals;
    };
    // The expected columns stand in display order, because they are compared with the list's own
    // by index. The weights of each list add up to 100.
    struct ListLayout {
        juxSeries* list;
        std::vector<Column> columns;
    };
    const int right = 2;
    const int centred = 4;
    const ListLayout lists[] = {
        {&dashboard.GetFuelSalesList(), {{"Type", 60, right, 0}, {"Amount", 40, right, 1}}},
        {&dashboard.GetFuelPurchasesList(),
         {{"Grade", 40, right, 0}, {"Volume", 30, right, 1}, {"Amount", 30, right, 1}}},
        {&dashboard.GetStoreSalesList(),
         {{"Item", 40, centred, 0}, {"Quantity", 30, right, 0}, {"Amount", 30, right, 1}}},
        {&dashboard.GetStorePurchasesList(),
         {{"Item", 40, centred, 0}, {"Quantity", 30, right, 0}, {"Amount", 30, right, 1}}},
        {&dashboard.GetPriceAdjustmentsList(), {{"Item", 60, centred, 0}, {"Amount", 40, right, 1}}},
        {&dashboard.GetPaidoutsList(), {{"Paid-To", 60, centred, 0}, {"Amount", 40, right, 1}}},
        {&dashboard.GetAssetsList(), {{"Type", 60, centred, 0}, {"Amount", 40, right, 1}}},
    };
    DashboardFrame f(scope, dashboard, 960, 720);
    f.Run([&] {
        for (const ListLayout& layout : lists) {
            // Stops before the loop can index past the shorter of the two lists. It leaves the
            // lambda, so the remaining lists and the buttons go unchecked after a mismatch.
            ASSERT_EQ(layout.list->GetColumns().size(), layout.columns.size());
            for (size_t i = 0; i < layout.columns.size(); ++i) {
                const juxSeries::SeriesColumn& column = layout.list->GetColumns()[i];
                EXPECT_EQ(column.title.ToUtf8(), layout.columns[i].title);
                EXPECT_EQ(column.weight, layout.columns[i].weight) << layout.columns[i].title;
                EXPECT_EQ(column.alignment, layout.columns[i].alignment) << layout.columns[i].title;
                // The list's totals value counts as a flag: anything but zero matches a 1 in the
                // table.
                EXPECT_EQ(column.totals != 0 ? 1 : 0, layout.columns[i].totals) << layout.columns[i].title;
            }
            EXPECT_GT(layout.list->GetModifyButton().width, 0) << "every list shows \"Modify\"";
        }
        // The command numbers don't follow the order on the screen: "Customer Activity" stands
        // above the other three but has command 4.
        struct ButtonSpec {
            juxButton* button;
            const char16_t* text;
            int command;
            const char16_t* image;
        };
        // The images folder is whatever the application object holds now (another test may have set
        // one): its path and the file name, or no picture at all without a folder.
        const juxString folder = g_theApp().GetImagesFolder();
        for (const ButtonSpec& b :
             {ButtonSpec{&dashboard.GetFuelPricesButton(), u"Fuel Prices", 1, u"price.gif"},
              ButtonSpec{&dashboard.GetShortOverButton(), u"Short/Over Report", 2, u"plusminus.gif"},
              ButtonSpec{&dashboard.GetProfitButton(), u"Profit and Pool Margins", 3, u"profit.gif"},
              ButtonSpec{&dashboard.GetCustomerActivityButton(), u"Customer Activity", 4, u"history.gif"}}) {
            EXPECT_EQ(b.button->GetText(), juxString(b.text));
            EXPECT_EQ(b.button->GetCommandId(), b.command);
            // With a folder "pictures" the first button must hold "pictures/price.gif"; without a
            // folder the name must be empty, not "/price.gif".
            EXPECT_EQ(b.button->GetImage(), folder.IsEmpty() ? juxString() : folder + u"/" + b.image);
        }
    });
}

TEST_P(DashboardScreenTest, ADayAMonthAndAYearArrowEachReloadEveryList) {
    WindowPlatformScope scope;
    App_GasStationMain dashboard;
    DashboardFrame f(scope, dashboard, 960, 720);
    juxVerticalCalendar& calendar = dashboard.GetCalendar();
    struct Step {
        juxRect target;
        const char16_t* date;
        std::vector<DashboardListView> view;
    };
    // Declared outside the lambda because the queued checks keep references to its elements, and
    // they run after the lambda has returned.
    std::vector<Step> steps;
    // Steps come in pairs, away from 5 March and back, so a list that failed to reload would show
    // in one of the two. Cell indexes start at zero: day cell 3 is the 4th, month cell 3 is April.
    // The day cells were measured for March, so they are clicked before the month changes.
    f.Run([&] {
        // March 2024 is on show: aim at its cells as painted.
        steps = {
            {calendar.GetDayCells()[3], u"20240304", EmptyDayView()},
            {calendar.GetDayCells()[4], u"20240305", FixtureDayView()},
            {calendar.GetMonthCells()[3], u"20240405", EmptyDayView()},
            {calendar.GetMonthCells()[2], u"20240305", FixtureDayView()},
            {calendar.GetYearUpButton(), u"20250305", EmptyDayView()},
            {calendar.GetYearDownButton(), u"20240305", FixtureDayView()},
        };
        for (const Step& step : steps) {
            f.Click(step.target);
            // Queued per step, so that each date and view is compared before the next click
            // changes them.
            f.p.Then([&dashboard, &step] {
                SCOPED_TRACE(juxString(step.date).ToUtf8());
                EXPECT_EQ(dashboard.GetChosenDate(), juxString(step.date));
                EXPECT_EQ(ViewOf(dashboard), step.view);
            });
        }
    });
    EXPECT_TRUE(scope.boxes.empty());
}

TEST_P(DashboardScreenTest, APressOrADoubleClickOnARowOnlySelectsIt) {
    WindowPlatformScope scope;
    App_GasStationMain dashboard;
    DashboardFrame f(scope, dashboard, 960, 720);
    size_t windows = 0;
    f.Run([&] {
        windows = f.p.GetWindows().size();
        for (juxSeries* list : DashboardLists(dashboard)) {
            // Kept as a signed number so that an empty list gives -1 and fails the check below,
            // before the index is used.
            const int last = static_cast<int>(list->GetRows().size()) - 1;
            ASSERT_GE(last, 0);
            const juxPoint at = Middle(list->GetRows()[static_cast<size_t>(last)].bounds);
            f.p.Click(f.frame.GetHandle(), at.x, at.y);
            // Without this pause the single click could run together with the double-click that
            // follows.
            f.p.Advance(600);
            f.p.DoubleClick(f.frame.GetHandle(), at.x, at.y);
            f.p.Advance(600);
            // The list and row number are copied because they belong to one turn of the loop,
            // which is over when the check runs. The window count lives outside the lambda and can
            // be held by reference.
            f.p.Then([&, list, last] {
                EXPECT_EQ(list->GetSelectedRow(), last);
                EXPECT_EQ(f.p.GetWindows().size(), windows) << "no screen opened";
            });
        }
        f.p.Then([&] { EXPECT_EQ(ViewOf(dashboard), FixtureDayView()) << "nothing reloaded or changed"; });
    });
    EXPECT_TRUE(scope.boxes.empty());
}

TEST_P(DashboardScreenTest, TheMainWindowTakesTheDashboardFromTheRegisteredFactory) {
    // Cleared first, so that the factory found below comes from this registration and not from an
    // earlier test.
    juxClearRegisteredEntries();
    juxRegisterStationEntries();
    const juxComponentFactory factory = juxFindComponentFactory(App_GasStationMain::ComponentName);
    ASSERT_TRUE(factory);
    const std::unique_ptr<juxComponent> component = factory();
    // The unique_ptr keeps ownership and this pointer only borrows. The cast gives null if the
    // factory builds some other type.
    auto* dashboard = dynamic_cast<App_GasStationMain*>(component.get());
    ASSERT_NE(dashboard, nullptr);
    // No frame has run here, so the lists must be filled by the time the factory returns.
    EXPECT_EQ(ViewOf(*dashboard), FixtureDayView()) << "built on the clock's day, loaded at once";
    juxClearRegisteredEntries();
}

// The tests above are parameterised and run once for each value listed here, which is SQLite
// alone.
INSTANTIATE_TEST_SUITE_P(Backends, DashboardScreenTest, ::testing::Values(juxDatabase::TypeSqlite),
                         StationBackendName);

} // namespace

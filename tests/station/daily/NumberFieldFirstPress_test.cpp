// The daily screens' prefilled figures typed over after one press, as a user types them: the price per
// unit the item pick filled in Sales Adjustments, and a fuel price and the minute that Edit Selection
// filled in Fuel Prices. One press into the field, then a number typed: it replaces the old figure; a
// second press (at the right end of the field's text column) places the caret, and what is typed then goes
// behind it.
#include "station/daily/App_MiscellaneousDialogs_Adjustments_Dialog.h"
#include "station/daily/App_MiscellaneousDialogs_GradePrices_Dialog.h"

#include "tests/station/daily/DailyDialogFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

class NumberFieldFirstPressTest : public DailyDialogTest {
  protected:
    // Inside the host's loop: the field filled by the screen's own way (fill), then one press in its
    // middle and typed, then a press at its right end and typedAfter; what it held before, after the
    // first typing and after the second.
    std::vector<std::string> PressAndType(juxDialog& host, const std::function<void()>& fill,
                                          const std::function<juxTextField&()>& field,
                                          const std::u16string& typed, const std::u16string& typedAfter) {
        std::vector<std::string> held;
        const auto note = [&] { Step([&] { held.push_back(field().GetText().ToUtf8()); }); };
        RunHost(host, [&] {
            fill();
            note();
            Step([&] { ClickArea(field().GetBounds()); });
            Step([&, typed] { P().TypeText(typed); });
            note();
            Step([&] {
                // Inside the text column, short of the keyboard button a touch screen shows.
                const juxRect text = field().GetTextArea();
                ClickArea(juxRect(text.GetRight() - 3, text.y, 2, text.height));
            });
            Step([&, typedAfter] { P().TypeText(typedAfter); });
            note();
        });
        return held;
    }
};

TEST_P(NumberFieldFirstPressTest, OnePressThenANumberReplacesTheFigureAndASecondPressPlacesTheCaret) {
    struct Case {
        const char* name;
        std::function<std::vector<std::string>()> run;
        std::vector<std::string> held;
    };
    using Adjustments = App_MiscellaneousDialogs_Adjustments;
    using GradePrices = App_MiscellaneousDialogs_GradePrices;
    // A field of the row Edit Selection filled in Fuel Prices (the earlier row of two).
    const auto fuelPrices = [this](const std::function<juxTextField&(GradePrices&)>& field,
                                   const std::u16string& typed, const std::u16string& typedAfter) {
        AddDayRow(GradePrices::kTable, {{u"stime", u"0830"}, {u"regselfcash", u"3.259"}});
        App_MiscellaneousDialogs_GradePrices_Dialog host;
        GradePrices& panel = host.GetPanel();
        host.SetDate(kStationDay);
        return PressAndType(
            host,
            [&] {
                ClickRow(panel.GetGrid(), 0);
                ClickCaption(u"Edit Selection");
            },
            [&]() -> juxTextField& { return field(panel); }, typed, typedAfter);
    };
    const Case cases[] = {
        {"Sales Adjustments, Price Per Unit",
         [this] {
             SetUnitPrice(u"102", u"65.99");
             App_MiscellaneousDialogs_Adjustments_Dialog host;
             Adjustments& panel = host.GetPanel();
             host.SetDate(kStationDay);
             return PressAndType(
                 host,
                 [&] {
                     ClickLookup(panel.GetItemField(), LookupButton::Lookup);
                     AnswerSearch(u"identityitemno", u"102");
                 },
                 [&]() -> juxTextField& { return panel.GetUnitPriceField(); }, u"6.99", u"5");
         },
         {"65.99", "6.99", "6.995"}},
        {"Fuel Prices, Regular Self Cash",
         [&] {
             return fuelPrices([](GradePrices& panel) -> juxTextField& { return panel.GetPriceField(0); },
                               u"3.249", u"9");
         },
         {"3.259", "3.249", "3.2499"}},
        {"Fuel Prices, Minute (the earlier row of two)",
         [&] {
             return fuelPrices([](GradePrices& panel) -> juxTextField& { return panel.GetMinuteField(); },
                               u"15", u"0");
         },
         {"30", "15", "150"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.run(), c.held);
    }
    EXPECT_EQ(BoxLines(), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Backends, NumberFieldFirstPressTest, JUX_STATION_BACKENDS, StationBackendName);

} // namespace

// The returns screen's number cells over the sale fixture: entered by a click or by Tab, a cell's text is
// selected, so that the first character typed starts a new number; a further click in the cell being
// typed into enters it again, so the number typed after it replaces the one typed before.
#include "sales/returns/Shared_ReturnsInvoice.h"

#include "platform/window/VirtualKey.h"
#include "tests/sales/returns/ReturnsScreenFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Layout = juxOrderComponent::Layout;

class ReturnsScreenCellsTest : public ReturnsScreenTest {
  protected:
    // A click in the middle of a column of a line of the document's last paint.
    void ClickCell(Shared_ReturnsInvoice& screen, int index, juxRect Layout::*column) {
        Step([this, &screen, index, column] {
            const juxOrderComponent& document = screen.GetDocument();
            const juxOrderComponent::Line* line = document.FindLine(index);
            ASSERT_NE(line, nullptr);
            const juxRect& area = document.GetLayout().*column;
            P().Advance(600);
            P().Click(screen.GetHandle(), area.x + area.width / 2,
                      line->hitRect.y + line->hitRect.height / 2);
        });
    }
};

TEST_P(ReturnsScreenCellsTest, TypingReplacesTheTextOfACellEnteredByAClickOrByTab) {
    Shared_ReturnsInvoice screen;
    std::vector<std::string> seen;
    const auto record = [&] {
        Step([&] {
            const std::vector<std::string> lines = ItemLines(screen.GetDocument());
            seen.push_back(lines.empty() ? "none" : lines[0]);
        });
    };
    Run(screen, [&] {
        StartReturn(nullptr);
        TypeSku(screen, u"1004");
        record();
        ClickCell(screen, 0, &Layout::quantityColumn);
        Step([this] { P().TypeText(u"3"); });
        record();
        // A further click: the next number replaces it.
        ClickCell(screen, 0, &Layout::quantityColumn);
        Step([this] { P().TypeText(u"5"); });
        record();
        Step([this] {
            P().Key(platform::vk::Tab);
            P().TypeText(u"8.5");
        });
        record();
        // Back by Shift+Tab: Backspace takes the selected quantity whole.
        Step([this] {
            P().Key(platform::vk::Tab, platform::Modifiers{true, false});
            P().Key(platform::vk::Back);
            P().TypeText(u"2");
        });
        record();
        // The cells' own rules still hold over a selection: a letter or a minus starts no quantity.
        ClickCell(screen, 0, &Layout::unitPriceColumn);
        ClickCell(screen, 0, &Layout::quantityColumn);
        Step([this] { P().TypeText(u"x-"); });
        record();
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"1004|1|9.00|8.250|0.00", "1004|3|9.00|8.250|0.00",
                                              "1004|5|9.00|8.250|0.00", "1004|5|8.5|8.250|0.00",
                                              "1004|2|8.5|8.250|0.00", "1004|2|8.5|8.250|0.00"}));
}

INSTANTIATE_TEST_SUITE_P(Sqlite, ReturnsScreenCellsTest, ::testing::Values(juxDatabase::TypeSqlite),
                         SalesBackendName);

} // namespace

// The order document alone in a frame on the headless backend (at (1, 1) in the window) with the test
// listener, the clock fixed on 28 December 2026, and script items that aim at the rectangles of its
// last paint.
#pragma once

#include "core/juxDateTime.h"
#include "tests/sales/documents/OrderComponentFixture.h"
#include "tests/sales/documents/DocumentInFrame.h"
#include "ui/window/juxMenuTracker.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using OrderLayout = juxOrderComponent::Layout;

// The date the fixed clock gives, in the stored form.
inline constexpr const char* kOrderToday = "20261228";

class OrderScreen : public DocumentInFrame<TestOrder> {
  public:
    explicit OrderScreen(int lines = 6, int width = 800)
        : DocumentInFrame(width, OrderScreenHeightFor(lines)) {
        EXPECT_TRUE(SetFixedClock(2026, 12, 28, 9, 30, 0));
        Document().SetListener(&listener);
    }
    ~OrderScreen() { ClearFixedClock(); }
    OrderScreen(const OrderScreen&) = delete;
    OrderScreen& operator=(const OrderScreen&) = delete;

    // A rectangle of the layout, or a line's cell in a column (the line's row within the column's
    // horizontal extent), as last drawn.
    std::function<juxRect()> Of(juxRect OrderLayout::*rect) {
        return [this, rect] { return Document().GetLayout().*rect; };
    }
    std::function<juxRect()> Cell(int line, juxRect OrderLayout::*column) {
        return [this, line, column] {
            const juxRect& row = Document().FindLine(line)->hitRect;
            const juxRect& span = Document().GetLayout().*column;
            return juxRect(span.x, row.y, span.width, row.height);
        };
    }
    // Clicks an item of the one open menu (0 the first).
    void ChooseMenuItem(int item) {
        const std::vector<platform::WindowId> popups = Popups();
        ASSERT_EQ(popups.size(), 1u) << "one menu is open";
        P().Click(popups[0], 40,
                  juxMenuTracker::kBorder + juxMenuTracker::kItemHeight * item +
                      juxMenuTracker::kItemHeight / 2);
    }

    TestOrderListener listener;
};

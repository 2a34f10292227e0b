// The stacking order the backends keep without a window manager, case by case: owned windows above
// their owner, modal windows and what they own above every earlier window, popups above all.
#include "platform/window/WindowTree.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::ComputeStackingOrder;
using platform::StackEntry;
using platform::WindowId;

TEST(WindowTreeTest, StackingKeepsOwnedModalAndPopupWindowsAbove) {
    struct Case {
        const char* name;
        std::vector<StackEntry> raised; // bottom first, as last raised
        std::vector<WindowId> stacked;
    };
    // 1 is the main window throughout.
    const std::vector<Case> cases = {
        {"the owner raised over its dialog", {{2, 1, false, 0}, {1, 0, false, 0}}, {1, 2}},
        {"a modal dialog over the main window raised after it",
         {{1, 0, false, 0}, {2, 1, false, 1}, {3, 0, false, 0}},
         {1, 3, 2}},
        {"a modal box of no owner over the raised main window", {{2, 0, false, 1}, {1, 0, false, 0}}, {1, 2}},
        {"nested modal windows in the order they became modal",
         {{3, 1, false, 2}, {2, 1, false, 1}, {1, 0, false, 0}},
         {1, 2, 3}},
        {"a picker owned by a modal dialog stands with it",
         {{1, 0, false, 0}, {3, 2, false, 0}, {2, 1, false, 1}},
         {1, 2, 3}},
        {"popups above modal windows, a submenu above its menu",
         {{4, 3, true, 0}, {3, 1, true, 0}, {1, 0, false, 0}, {2, 1, false, 1}},
         {1, 2, 3, 4}},
        {"an owner that is not shown counts as none", {{3, 9, false, 0}, {1, 0, false, 0}}, {3, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ComputeStackingOrder(c.raised), c.stacked) << c.name;
    }
}

// The window a press on a blocked window brings to the front: the shown modal window that became modal
// last.
TEST(WindowTreeTest, TheTopModalWindowIsTheLastShownToBecomeModal) {
    struct Record {
        platform::WindowKind kind = platform::WindowKind::Dialog;
        WindowId owner = 0;
        bool visible = true;
    };
    platform::WindowTree<Record> tree;
    const auto visible = [](const Record& record) { return record.visible; };
    const WindowId frame = tree.Insert(Record{platform::WindowKind::Frame});
    EXPECT_EQ(tree.TopModal(visible), 0u) << "no modal window";
    const WindowId first = tree.Insert(Record{platform::WindowKind::Dialog, frame});
    const WindowId second = tree.Insert(Record{platform::WindowKind::Dialog, frame});
    tree.SetModal(second, true);
    tree.SetModal(first, true);
    EXPECT_EQ(tree.TopModal(visible), first) << "the order of becoming modal, not of creation";
    tree.Raise(second);
    EXPECT_EQ(tree.TopModal(visible), first) << "raising does not change it";
    tree.Find(first)->visible = false;
    EXPECT_EQ(tree.TopModal(visible), second) << "a hidden modal window is passed over";
    tree.SetModal(second, false);
    EXPECT_EQ(tree.TopModal(visible), 0u);
    tree.Find(first)->visible = true;
    tree.Erase(first);
    EXPECT_EQ(tree.TopModal(visible), 0u) << "a destroyed window is forgotten";
}

} // namespace

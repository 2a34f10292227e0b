// The radio group in a frame on the headless backend: nothing selected at first, selection by text
// without an event, clicks that send the option's value (also on the selected one), options beyond the
// control's rectangle that only the arrow keys bring in, Tab moving on, and a right click that selects
// nothing.
#include "ui/controls/juxRadioButton.h"

#include "platform/window/VirtualKey.h"
#include "tests/ui/window/WindowFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

namespace vk = platform::vk;

// The middle of an option as the last paint laid it out.
juxPoint Middle(const juxRadioButton& radio, size_t index) {
    const juxRect& b = radio.GetOptions()[index].bounds;
    return juxPoint(b.x + b.width / 2, b.y + b.height / 2);
}

// A frame holding the radio group in a cell of the given size, a plain control beside it.
struct RadioFrame {
    RadioFrame(int width, int height) {
        frame.onBuild = [this, width, height] {
            juxTablePanel* pane = frame.GetContentPane();
            pane->AddColumn(width);
            pane->AddColumn(100);
            pane->AddRow(height);
            pane->Add(&radio, 0, 0, 1, 1, -1);
            pane->Add(&other, 1, 0, 1, 1, -1);
        };
        radio.SetActionHandler(&handler);
        radio.AddOption(juxString(u"Cash"), 10);
        radio.AddOption(juxString(u"Check"), 20);
        radio.AddOption(juxString(u"Card"), -30);
    }
    TestFrame frame;
    juxRadioButton radio;
    RecordingControl other;
    RecordingActionHandler handler;
};

TEST(juxRadioButtonTest, SelectionByTextAndByClick) {
    WindowPlatformScope scope;
    auto& p = scope.Platform();
    RadioFrame f(200, 150);
    const auto w = f.frame.GetHandle();
    p.Then([&] {
        EXPECT_EQ(f.radio.GetSelectedValue(), -1);
        EXPECT_TRUE(f.radio.GetSelectedText().IsEmpty());
        EXPECT_EQ(f.radio.GetLastVisible(), 2) << "all three fit";
        f.radio.SelectByText(juxString(u"cHECK"));
        EXPECT_EQ(f.radio.GetSelectedValue(), 20);
        EXPECT_EQ(f.radio.GetSelectedText(), juxString(u"Check"));
        EXPECT_EQ(f.frame.IsChanged(), 1);
        f.radio.SelectByText(juxString(u"Gift"));
        EXPECT_EQ(f.radio.GetSelectedIndex(), 1) << "no match changes nothing";
        EXPECT_TRUE(f.handler.events.empty()) << "selection by text sends no event";
        const juxPoint card = Middle(f.radio, 2);
        p.Click(w, card.x, card.y);
        p.Click(w, card.x, card.y);
        const juxPoint cash = Middle(f.radio, 0);
        p.RightClick(w, cash.x, cash.y);
        p.Key(vk::Tab);
    });
    p.Then([&] {
        EXPECT_EQ(f.radio.GetSelectedValue(), -30);
        EXPECT_TRUE(f.other.IsFocused()) << "Tab moves the focus on";
    });
    p.RequestClose(w);
    ASSERT_EQ(f.frame.Run(), 1);
    ASSERT_EQ(f.handler.events.size(), 2u) << "a click on the selected option sends the event again";
    for (const ActionEvent& event : f.handler.events) {
        EXPECT_EQ(event.GetId(), -30) << "the option's value, widened with its sign";
        EXPECT_EQ(event.GetText(), juxString(u"Card"));
        EXPECT_EQ(event.GetSourceId(), f.radio.GetId());
    }
}

TEST(juxRadioButtonTest, OptionsThatDoNotFitComeInOnlyByTheArrowKeys) {
    struct Layout {
        const char* name;
        int alignment;
        int width;
        int height;
        int key;
        int otherKey;
    };
    // One option fits in 30 pixels of height; in 130 pixels of width one caption fits beside its glyph.
    const std::vector<Layout> layouts = {
        {"vertical", 5, 200, 30, vk::Down, vk::Right},
        {"horizontal", 6, 130, 40, vk::Right, vk::Down},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        WindowPlatformScope scope;
        auto& p = scope.Platform();
        RadioFrame f(layout.width, layout.height);
        f.radio.SetAlignment(layout.alignment);
        const auto w = f.frame.GetHandle();
        juxPoint first;
        p.Then([&] {
            EXPECT_EQ(f.radio.GetFirstVisible(), 0);
            EXPECT_EQ(f.radio.GetLastVisible(), 0) << "only the first option fits";
            EXPECT_EQ(f.radio.GetOptions()[1].bounds.width, 0) << "an option not drawn has no bounds";
            first = Middle(f.radio, 0);
            p.Click(w, first.x, first.y);
            p.Key(layout.otherKey);
        });
        p.Then([&] {
            EXPECT_EQ(f.radio.GetFirstVisible(), 0) << "the other direction's key does nothing";
            p.Key(layout.key);
        });
        p.Then([&] {
            EXPECT_EQ(f.radio.GetFirstVisible(), 1);
            EXPECT_EQ(f.radio.GetSelectedValue(), 10) << "scrolling never changes the selection";
            const juxPoint second = Middle(f.radio, 1);
            p.Click(w, second.x, second.y);
            p.Key(layout.key);
            p.Key(layout.key);
        });
        p.Then([&] { EXPECT_EQ(f.radio.GetFirstVisible(), 2) << "stops at the last option"; });
        p.RequestClose(w);
        ASSERT_EQ(f.frame.Run(), 1);
        ASSERT_EQ(f.handler.events.size(), 2u);
        EXPECT_EQ(f.handler.events[0].GetId(), 10);
        EXPECT_EQ(f.handler.events[1].GetId(), 20) << "the option brought in can be clicked";
    }
}

} // namespace

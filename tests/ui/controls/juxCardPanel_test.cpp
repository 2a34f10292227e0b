// The card panel in a frame on the headless backend: which card shows after adding and switching, the
// choice made while the panel is hidden, an unknown name, the same card added twice, the cards' bounds,
// and clicks that never reach a hidden card.
#include "ui/controls/juxCardPanel.h"

#include "tests/ui/window/WindowFixture.h"
#include "ui/controls/juxTablePanel.h"

#include <gtest/gtest.h>

namespace {

// A card holding one control that fills it.
struct Card {
    // The single Fill column and Fill row stretch the control over the whole card, so a click at
    // one fixed point reaches the control of whichever card is showing.
    Card() {
        panel.AddColumn(juxTablePanel::Fill);
        panel.AddRow(juxTablePanel::Fill);
        panel.Add(&control, 0, 0, 1, 1, -1);
    }
    juxTablePanel panel;
    RecordingControl control;
};

// A frame whose content holds the card panel in one 200 x 100 cell (x 1-200, y 1-100).
struct CardFrame {
    CardFrame() {
        // The lambda keeps a pointer to this object, so a CardFrame must stay where it was
        // constructed. A copy would still fill the first one's pane.
        frame.onBuild = [this] {
            juxTablePanel* pane = frame.GetContentPane();
            pane->AddColumn(200);
            pane->AddRow(100);
            pane->Add(&cards, 0, 0, 1, 1, -1);
            // The order matters: the first card added is the one that shows at the start and again
            // when no card is current.
            cards.AddCard(juxString(u"ListView"), &list.panel);
            cards.AddCard(juxString(u"FormView"), &form.panel);
        };
    }
    TestFrame frame;
    juxCardPanel cards;
    Card list;
    Card form;
};

TEST(juxCardPanelTest, SwitchingShowsOneCardAtATime) {
    WindowPlatformScope scope;
    auto& p = scope.Platform();
    CardFrame f;
    // The step is only queued here. It runs inside Run, once the frame is built, and the close
    // request queued behind it ends the loop.
    p.Then([&] {
        EXPECT_TRUE(f.list.panel.IsShowing()) << "the first card added shows";
        EXPECT_FALSE(f.form.panel.IsShowing());
        EXPECT_EQ(f.cards.GetCurrentCard(), juxString(u"ListView"));
        f.cards.ShowCard(juxString(u"formview"), 1);
        EXPECT_FALSE(f.list.panel.IsShowing());
        EXPECT_TRUE(f.form.panel.IsShowing()) << "names compare ignoring case";
        EXPECT_TRUE(f.form.control.IsShowing()) << "the card's controls show with it";
        EXPECT_EQ(f.cards.GetCurrentCard(), juxString(u"FormView"));

        f.cards.ShowCard(juxString(u"NoSuchCard"), 1);
        EXPECT_FALSE(f.list.panel.IsShowing()) << "an unknown name hides every card";
        EXPECT_FALSE(f.form.panel.IsShowing());
        EXPECT_TRUE(f.cards.GetCurrentCard().IsEmpty());
        // No card is current after the unknown name, so showing the panel again falls back to the
        // first card.
        f.cards.SetVisible(0);
        f.cards.SetVisible(1);
        EXPECT_TRUE(f.list.panel.IsShowing()) << "shown again, the panel shows its first card";
        EXPECT_FALSE(f.form.panel.IsShowing());

        // Here a card is chosen between hiding and showing. The choice is kept, so the panel does
        // not fall back to its first card as it did above.
        f.cards.SetVisible(0);
        f.cards.ShowCard(juxString(u"FormView"), 1);
        EXPECT_FALSE(f.form.panel.IsShowing()) << "nothing shows while the panel is hidden";
        f.cards.SetVisible(1);
        EXPECT_TRUE(f.form.panel.IsShowing()) << "the card chosen while hidden shows";
        EXPECT_FALSE(f.list.panel.IsShowing());
    });
    p.RequestClose(f.frame.GetHandle());
    ASSERT_EQ(f.frame.Run(), 1);
}

TEST(juxCardPanelTest, CardsLieOverThePanelAndHiddenOnesTakeNoClick) {
    WindowPlatformScope scope;
    auto& p = scope.Platform();
    CardFrame f;
    juxTablePanel extra;
    p.Then([&] {
        // The panel is recognised by its address, not its name: under a third name the list card
        // still leaves the count at 2.
        f.cards.AddCard(juxString(u"Again"), &f.list.panel);
        EXPECT_EQ(f.cards.GetCards().size(), 2u) << "a card added twice is one card";
        f.cards.AddCard(juxString(u"Null"), nullptr);
        EXPECT_EQ(f.cards.GetCards().size(), 2u);
        const juxRect panel = f.cards.GetBounds();
        const juxRect card = f.list.panel.GetBounds();
        // The card has the panel's size but starts one pixel further left and up, at 0 where the
        // panel starts at 1.
        EXPECT_EQ(card.x, panel.x - 1);
        EXPECT_EQ(card.y, panel.y - 1);
        EXPECT_EQ(card.width, panel.width);
        EXPECT_EQ(card.height, panel.height);
    });
    p.Click(f.frame.GetHandle(), 100, 50);
    p.Then([&] {
        EXPECT_EQ(f.list.control.presses, 1);
        EXPECT_EQ(f.form.control.presses, 0) << "the hidden card's control takes no click";
        f.cards.ShowCard(juxString(u"FormView"), 1);
    });
    // Past the double-click time, so the second press is a press of its own.
    p.Advance(600);
    p.Click(f.frame.GetHandle(), 100, 50);
    p.RequestClose(f.frame.GetHandle());
    ASSERT_EQ(f.frame.Run(), 1);
    // The first count is still 1 after the second click, so that click went to the form card
    // alone.
    EXPECT_EQ(f.list.control.presses, 1);
    EXPECT_EQ(f.form.control.presses, 1);
}

TEST(juxCardPanelTest, ValidationAsksThePlainTablePanelsUntilOneRefuses) {
    // Gives a settable answer and counts how often it is asked, which shows where the validation
    // stopped.
    struct Checked : juxTablePanel {
        int Validate() override {
            ++asked;
            return answer;
        }
        int answer = 1;
        int asked = 0;
    };
    juxCardPanel cards;
    EXPECT_EQ(cards.ValidateCards(), 1) << "no cards";
    Checked first;
    Checked second;
    cards.AddCard(juxString(u"A"), &first);
    cards.AddCard(juxString(u"B"), &second);
    EXPECT_EQ(cards.ValidateCards(), 1);
    first.answer = 0;
    EXPECT_EQ(cards.ValidateCards(), 0);
    // The one call dates from the round in which both cards agreed. In the second round the first
    // card's 0 ends the walk before this card.
    EXPECT_EQ(second.asked, 1) << "the cards after the refusing one are not asked";
}

} // namespace

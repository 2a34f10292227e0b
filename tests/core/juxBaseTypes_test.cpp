/*
 * Pins small facts about the basic value types: rectangles, colors, events, properties and user
 * rights, plus a few global answers such as the path separator. Most tests build a value, change
 * or copy it, and compare it with literal numbers. The edge cases matter most: empty rectangles,
 * refused color texts, and what a reset leaves behind.
 */
#include "core/Event.h"
#include "core/UserRights.h"
#include "core/juxBase.h"
#include "core/juxColor.h"
#include "core/juxProperty.h"
#include "core/juxRect.h"
#include "support/juxTestPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(juxRectTest, EdgesAndContainment) {
    // The right edge is the last column covered, x + width - 1: 10 + 5 - 1 = 14. Width 0 at x 0
    // gives 0, not -1.
    EXPECT_EQ(juxRect(0, 0, 0, 0).GetRight(), 0);
    EXPECT_EQ(juxRect(10, 0, 5, 0).GetRight(), 14);
    EXPECT_EQ(juxRect(0, 3, 0, 4).GetBottom(), 6);
    EXPECT_EQ(juxRect(-5, 0, 2, 0).GetRight(), -5);
    const juxRect empty(4, 4, 0, 10);
    EXPECT_FALSE(empty.Contains(4, 4));
    const juxRect r(10, 20, 5, 5);
    EXPECT_TRUE(r.Contains(10, 20));
    EXPECT_TRUE(r.Contains(14, 24));
    EXPECT_FALSE(r.Contains(15, 24));
    EXPECT_FALSE(r.Contains(9, 22));
}

TEST(juxRectTest, DeflateSquareCenter) {
    juxRect r(0, 0, 6, 10);
    // Deflating by 4 would take 8 from a width of 6, so it returns 0 and changes nothing. By 3 it
    // takes exactly 6, and a width of 0 is still accepted.
    EXPECT_EQ(r.Deflate(4), 0);
    EXPECT_EQ(r, juxRect(0, 0, 6, 10));
    EXPECT_EQ(r.Deflate(3), 1);
    EXPECT_EQ(r, juxRect(3, 3, 0, 4));
    juxRect square(0, 0, 30, 20);
    square.MakeSquare();
    EXPECT_EQ(square, juxRect(0, 0, 20, 20));
    juxRect inner(0, 0, 11, 50);
    inner.CenterIn(juxRect(100, 100, 20, 40));
    // x is 100 + (20 - 11) / 2 = 104 in whole numbers. The height 50 does not fit into 40, and y
    // stays 0.
    EXPECT_EQ(inner, juxRect(104, 0, 11, 50));
}

TEST(juxColorTest, TextForms) {
    EXPECT_EQ(juxColor(juxString(u"0,128,255")), juxColor(0, 128, 255));
    // The constructor reads only the comma form and gives black for blanks, while FromString below
    // accepts both.
    EXPECT_EQ(juxColor(juxString(u"0 128 255")), juxColor(0, 0, 0));
    EXPECT_EQ(juxColor(juxString(u"1,2")), juxColor());
    struct Case {
        const char16_t* text;
        bool ok;
    };
    for (const Case& c : {Case{u"0 128 255", true}, Case{u"0, 128, 255", true}, Case{u"1,2", false}}) {
        juxColor color(9, 9, 9);
        EXPECT_EQ(juxColor::FromString(juxString(c.text), color), c.ok) << WideToUtf8(c.text);
        // A refused text must leave the color passed in untouched.
        EXPECT_EQ(color, c.ok ? juxColor(0, 128, 255) : juxColor(9, 9, 9));
    }
    EXPECT_EQ(juxColor::ToString(juxColor(255, 0, 0)), u"255,0,0");
    // A difference of 19 in two channels is still similar; 20 in a single channel is not.
    EXPECT_TRUE(juxColor::IsSimilar(juxColor(100, 100, 100), juxColor(119, 81, 100)));
    EXPECT_FALSE(juxColor::IsSimilar(juxColor(100, 100, 100), juxColor(120, 100, 100)));
}

TEST(juxBaseTest, DefaultsAndFacts) {
    Event event;
    EXPECT_EQ(event.GetSourceId(), -1);
    EXPECT_TRUE(event.GetText().IsEmpty());
    EXPECT_EQ(event.IsCtrlDown() + event.IsShiftDown() + event.IsLeftButtonDown() + event.IsRightButtonDown(),
              0);
    ActionEvent action;
    action.SetId(2);
    action.SetCommand(juxString(u"2"));
    const ActionEvent copy(action);
    EXPECT_EQ(copy.GetId(), 2);
    EXPECT_EQ(copy.GetCommand(), u"2");
    EXPECT_TRUE(copy.IsSameObject(&copy));
    // Identity is by object, not by content: the copy has the same id and command and is still
    // another object.
    EXPECT_FALSE(copy.IsSameObject(&action));

    juxProperty item(juxString(u"Open"), juxString(u"101"));
    item.number = 1.5;
    const juxProperty itemCopy(item);
    EXPECT_EQ(itemCopy.value, u"101");
    EXPECT_EQ(itemCopy.number, 1.5);
    EXPECT_EQ(itemCopy.bounds, juxRect());

    EXPECT_EQ(GetPathSeparator(), u"/");
    EXPECT_EQ(GetPathSeparatorChar(), u'/');
    EXPECT_EQ(GetProductType(), u"GASSTATION");
    EXPECT_EQ(ReturnTrue(nullptr), 1);

    UserRights rights;
    rights.SetupRoles = 1;
    rights.OtherSetups = 1;
    rights.DiscountLimit = 5.0;
    rights.Clear();
    EXPECT_EQ(rights.SetupRoles, 0);
    EXPECT_EQ(rights.OtherSetups, 0);
    // Clear sets the limit to 100, not to 0 as it does the rights.
    EXPECT_EQ(rights.DiscountLimit, 100.0);
}

} // namespace

// The container's tree walks on one small tree: hit testing (hidden children skipped, the earliest of
// overlapping siblings, a container answered itself), lookup by id and the pre-order showing list.
#include "ui/window/juxContainer.h"

#include "tests/ui/window/ComponentFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// pane (0,0 400x300)
//   button (10,10 100x30)
//   overlap (50,20 100x30)       overlaps button, added after it
//   group (200,100 150x150), a container
//     field (210,110 50x20)
//     hiddenField (270,110 50x20), hidden
//   late (10,200 50x20)
class juxContainerTest : public ::testing::Test {
  protected:
    juxContainerTest() {
        Place(pane, 0, 0, 400, 300);
        Place(button, 10, 10, 100, 30);
        Place(overlap, 50, 20, 100, 30);
        Place(group, 200, 100, 150, 150);
        Place(field, 210, 110, 50, 20);
        Place(hiddenField, 270, 110, 50, 20);
        Place(late, 10, 200, 50, 20);
        hiddenField.SetVisible(0);
        pane.AddChild(&button);
        pane.AddChild(&overlap);
        pane.AddChild(nullptr);
        pane.AddChild(&group);
        group.AddChild(&field);
        group.AddChild(&hiddenField);
        pane.AddChild(&late);
    }
    static void Place(juxComponent& component, int x, int y, int width, int height) {
        component.SetLocation(x, y);
        component.SetSize(width, height);
    }

    juxContainer pane;
    juxComponent button;
    juxComponent overlap;
    juxContainer group;
    juxComponent field;
    juxComponent hiddenField;
    juxComponent late;
};

TEST_F(juxContainerTest, GetComponentAtFindsTheDeepestShowingComponent) {
    const struct {
        int x, y;
        juxComponent* expected;
    } cases[] = {
        {20, 15, &button},   // only the button
        {60, 25, &button},   // both: the earlier added wins
        {140, 45, &overlap}, // only the later sibling
        {215, 115, &field},  // inside the nested container
        {280, 115, &group},  // a hidden child falls through to its container
        {300, 200, &group},  // a container whose children all miss answers itself
        {380, 290, &pane},   // no child hit
        {110, 40, &button},  // edges one pixel beyond count
        {401, 10, nullptr},  // outside the pane
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pane.GetComponentAt(c.x, c.y), c.expected) << c.x << "," << c.y;
    }
    button.SetVisible(0);
    EXPECT_EQ(pane.GetComponentAt(60, 25), &overlap);
    pane.SetShownByParent(0);
    EXPECT_EQ(pane.GetComponentAt(60, 25), nullptr);
}

TEST_F(juxContainerTest, FindComponentByIdSearchesHiddenOnesAndRefusesIdsBelowOne) {
    EXPECT_EQ(pane.FindComponentById(pane.GetId()), &pane);
    EXPECT_EQ(pane.FindComponentById(late.GetId()), &late);
    EXPECT_EQ(pane.FindComponentById(field.GetId()), &field);
    EXPECT_EQ(pane.FindComponentById(hiddenField.GetId()), &hiddenField);
    EXPECT_EQ(pane.FindComponentById(group.GetId()), &group);
    EXPECT_EQ(pane.FindComponentById(0), nullptr);
    EXPECT_EQ(pane.FindComponentById(-3), nullptr);
    EXPECT_EQ(pane.FindComponentById(late.GetId() + 1000), nullptr);
    EXPECT_EQ(group.FindComponentById(button.GetId()), nullptr);
}

TEST_F(juxContainerTest, GetShowingChildrenListsInPreOrder) {
    std::vector<juxComponent*> list;
    EXPECT_EQ(pane.GetShowingChildren(list), 1);
    EXPECT_EQ(list, std::vector<juxComponent*>({&button, &overlap, &group, &field, &late}));

    group.SetVisible(0);
    list.clear();
    pane.GetShowingChildren(list);
    EXPECT_EQ(list, std::vector<juxComponent*>({&button, &overlap, &late}));

    std::vector<juxComponent*> untouched{&late};
    EXPECT_EQ(group.GetShowingChildren(untouched), 1);
    EXPECT_EQ(untouched, std::vector<juxComponent*>({&late}));
}

TEST(juxContainerLifetimeTest, ADestroyedChildLeavesTheListAndADestroyedContainerLeavesItsChildren) {
    juxComponent survivor;
    juxComponent grandchild;
    {
        auto outer = std::make_unique<juxContainer>();
        auto inner = std::make_unique<juxContainer>();
        auto child = std::make_unique<juxComponent>();
        outer->AddChild(child.get());
        outer->AddChild(inner.get());
        outer->AddChild(&survivor);
        survivor.SetParent(outer.get());
        inner->AddChild(&grandchild);
        inner->SetParent(outer.get());

        child.reset();
        EXPECT_EQ(outer->GetChildren(), (std::vector<juxComponent*>{inner.get(), &survivor}));
        // The outer container goes before its children: they must not point at it afterwards.
        outer.reset();
        EXPECT_EQ(survivor.GetParent(), nullptr);
        EXPECT_EQ(inner->GetParent(), nullptr);
        EXPECT_EQ(survivor.GetWindow(), nullptr);
        inner.reset();
    }
    // Destroying them now touches no container that is gone (the sanitizers would see it).
}

} // namespace

// A component holding an ordered list of child components, and the three tree walks the window uses:
// the component under the mouse, the component with a given id (the focused one), and the list of
// components on screen. Layout containers (table panels, card panels) derive from it; every window's
// content pane is one. It lays nothing out and paints nothing.
//
// Children are not owned: they belong to the screen that built them. They are added while the screen
// builds its layout; a child that is destroyed leaves the list itself, and a container destroyed before
// its children leaves them without parent or window.
#pragma once

#include "ui/window/juxComponent.h"

#include <vector>

class juxContainer : public juxComponent {
  public:
    // Class name "juxContainer", not focusable, no border.
    juxContainer();
    ~juxContainer() override;

    int IsContainer() override { return 1; }

    // Appends the component; null is ignored. Does not set the child's parent: the layout
    // container's own add operation does.
    void AddChild(juxComponent* component);
    // Takes the component out of the list (its destructor does); nothing when it is not a child.
    void RemoveChild(juxComponent* component);
    const std::vector<juxComponent*>& GetChildren() const { return m_children; }

    // The deepest showing component at the point (window client coordinates): among overlapping
    // siblings the earliest added wins; the container itself when no child is hit; null when the
    // container is not showing or does not contain the point.
    juxComponent* GetComponentAt(int x, int y);
    // The container itself or the descendant with the id, hidden ones included (callers test showing
    // and enabled); null for an id of 0 or less and when none matches. Direct children that are not
    // containers are looked at before any child container is searched.
    juxComponent* FindComponentById(int32_t id);
    // Appends the showing descendants in depth-first pre-order (a container before its children); a
    // hidden container adds nothing, this container is never added. Answers 1.
    int GetShowingChildren(std::vector<juxComponent*>& list);

    // Passes the shown state on to the children: the table panel's operation, which the table panel and
    // the panels built on it (card panels, splitter panels) override. juxComponent::SetVisible calls it
    // for those panels. Empty here.
    virtual void SetShownRecursive(int shown);

  private:
    static void ForgetWindowBelow(juxContainer& container);

    std::vector<juxComponent*> m_children;
};

// The container's child list and its tree walks.
#include "ui/window/juxContainer.h"

namespace {

// The child as a container when it is one; a class that answers IsContainer without deriving the
// container is treated as a plain component.
juxContainer* AsContainer(juxComponent* component) {
    return component->IsContainer() != 0 ? dynamic_cast<juxContainer*>(component) : nullptr;
}

} // namespace

juxContainer::juxContainer() {
    m_className = juxString(u"juxContainer");
    m_focusable = 0;
    m_border = 0;
}

juxContainer::~juxContainer() {
    // The children outlive this list: they ask for their window again, so none keeps one that may be
    // gone, and they have no parent any more.
    ForgetWindowBelow(*this);
    for (juxComponent* child : m_children) {
        std::erase(child->m_containers, this);
        if (child->m_parent == this) {
            child->m_parent = nullptr;
        }
    }
}

void juxContainer::ForgetWindowBelow(juxContainer& container) {
    for (juxComponent* child : container.m_children) {
        child->m_window = nullptr;
        if (juxContainer* inner = AsContainer(child)) {
            ForgetWindowBelow(*inner);
        }
    }
}

void juxContainer::AddChild(juxComponent* component) {
    if (component == nullptr) {
        return;
    }
    m_children.push_back(component);
    component->m_containers.push_back(this);
}

void juxContainer::RemoveChild(juxComponent* component) {
    if (component == nullptr) {
        return;
    }
    std::erase(m_children, component);
    std::erase(component->m_containers, this);
}

juxComponent* juxContainer::GetComponentAt(int x, int y) {
    if (!IsShowing() || Contains(x, y) == 0) {
        return nullptr;
    }
    for (juxComponent* child : m_children) {
        if (child == nullptr || !child->IsShowing() || child->Contains(x, y) == 0) {
            continue;
        }
        if (juxContainer* container = AsContainer(child)) {
            return container->GetComponentAt(x, y);
        }
        return child;
    }
    return this;
}

juxComponent* juxContainer::FindComponentById(int32_t id) {
    if (id <= 0) {
        return nullptr;
    }
    if (GetId() == id) {
        return this;
    }
    for (juxComponent* child : m_children) {
        if (child != nullptr && AsContainer(child) == nullptr && child->GetId() == id) {
            return child;
        }
    }
    for (juxComponent* child : m_children) {
        if (child == nullptr) {
            continue;
        }
        if (juxContainer* container = AsContainer(child)) {
            if (juxComponent* found = container->FindComponentById(id)) {
                return found;
            }
        }
    }
    return nullptr;
}

int juxContainer::GetShowingChildren(std::vector<juxComponent*>& list) {
    if (!IsShowing()) {
        return 1;
    }
    for (juxComponent* child : m_children) {
        if (child == nullptr || !child->IsShowing()) {
            continue;
        }
        list.push_back(child);
        if (juxContainer* container = AsContainer(child)) {
            container->GetShowingChildren(list);
        }
    }
    return 1;
}

void juxContainer::SetShownRecursive(int) {}

// The card panel: adding, switching, the shown state passed to the current card only, and its paint.
#include "ui/controls/juxCardPanel.h"

#include "ui/controls/juxTablePanel.h"
#include "ui/window/juxDrawable.h"
#include "ui/window/juxWindow.h"

#include <algorithm>

juxCardPanel::juxCardPanel() {
    m_className = GetClassName();
    m_focusable = 0;
}

juxCardPanel::~juxCardPanel() = default;

juxTablePanel* juxCardPanel::FindCard(const ComponentName& record) {
    for (juxComponent* child : GetChildren()) {
        if (child != nullptr && child->GetId() == record.componentId) {
            return dynamic_cast<juxTablePanel*>(child);
        }
    }
    return nullptr;
}

void juxCardPanel::AddCard(const juxString& name, juxTablePanel* card) {
    if (card == nullptr) {
        return;
    }
    const auto& children = GetChildren();
    if (std::find(children.begin(), children.end(), card) != children.end()) {
        return;
    }
    card->SetLocation(0, 0);
    card->SetSize(0, 0);
    card->SetShownByParent(m_cards.empty() ? 1 : 0);
    AddChild(card);
    ComponentName record;
    record.name = name;
    record.componentId = card->GetId();
    m_cards.push_back(record);
    card->SetParent(this);
    if (m_cards.size() == 1) {
        ShowCard(name, 1);
    }
}

void juxCardPanel::ShowCard(const juxString& name, int) {
    if (!IsShowing()) {
        for (const ComponentName& record : m_cards) {
            if (FindCard(record) != nullptr && record.name.EqualsNoCase(name)) {
                m_currentCard = record.name;
                break;
            }
        }
        return;
    }
    SetPaintEnabled(0);
    m_currentCard = juxString();
    for (const ComponentName& record : m_cards) {
        juxTablePanel* card = FindCard(record);
        if (card == nullptr) {
            continue;
        }
        if (record.name.EqualsNoCase(name)) {
            m_currentCard = record.name;
            card->SetShownRecursive(1);
        } else {
            card->SetShownRecursive(0);
        }
    }
    SetPaintEnabled(1);
    if (juxWindow* window = GetWindow()) {
        window->Repaint();
    }
}

void juxCardPanel::SetShownRecursive(int shown) {
    SetShownByParent(shown);
    for (const ComponentName& record : m_cards) {
        if (juxTablePanel* card = FindCard(record)) {
            card->SetShownRecursive(0);
        }
    }
    if (shown != 1 || m_cards.empty()) {
        return;
    }
    const ComponentName* chosen = &m_cards.front();
    if (!m_currentCard.IsEmpty()) {
        for (const ComponentName& record : m_cards) {
            if (record.name.EqualsNoCase(m_currentCard)) {
                chosen = &record;
                break;
            }
        }
    }
    // ShowCard rewrites the current name: keep the chosen one in a copy.
    const juxString name = chosen->name;
    ShowCard(name, 1);
}

int juxCardPanel::ValidateCards() {
    for (juxComponent* child : GetChildren()) {
        if (child == nullptr || !(child->GetClassName() == u"juxTablePanel")) {
            continue;
        }
        if (auto* panel = dynamic_cast<juxTablePanel*>(child); panel != nullptr && panel->Validate() == 0) {
            return 0;
        }
    }
    return 1;
}

void juxCardPanel::Paint(juxDrawable* surface, juxRect rect) {
    if (surface == nullptr || !IsShowing()) {
        return;
    }
    surface->FillSchemeBackground(rect);
    const juxRect cardArea(rect.x - 1, rect.y - 1, rect.width, rect.height);
    for (juxComponent* child : GetChildren()) {
        if (child == nullptr) {
            continue;
        }
        if (child->IsShowing()) {
            child->SetLocation(cardArea.x, cardArea.y);
            child->SetSize(cardArea.width, cardArea.height);
        } else {
            child->SetLocation(0, 0);
            child->SetSize(0, 0);
        }
    }
    if (m_border != 0) {
        surface->SetTextColor(juxColor(128, 128, 128));
        surface->DrawRect(cardArea);
    }
    for (juxComponent* child : GetChildren()) {
        if (child == nullptr || !child->IsShowing()) {
            continue;
        }
        const juxRect bounds = child->GetBounds();
        if (cardArea.Contains(bounds.x, bounds.y) &&
            cardArea.Contains(bounds.x + bounds.width - 1, bounds.y + bounds.height - 1)) {
            child->PaintInto(surface);
        }
    }
}

// A container that stacks named cards (table panels) on top of each other and shows one at a time: the
// list and form views of a setup screen, the pages of a tabbed pane. Switching hides the other cards
// through the table panels' shown state, so a hidden card and everything on it neither paints nor takes
// input. The panel lays every showing card over its own rectangle, moved one pixel up and left.
//
// Cards are not owned (the screen that built them owns them) and never removed; the first card added
// is shown first. Names compare ignoring case.
#pragma once

#include "ui/window/juxContainer.h"

#include <vector>

class juxTablePanel;

class juxCardPanel : public juxContainer {
  public:
    // One card: its name and the component id by which it is found again among the children.
    class ComponentName {
      public:
        virtual ~ComponentName() = default;
        juxString name;
        int32_t componentId = 0;
    };

    // Class name "juxCardPanel", not focusable, no cards.
    juxCardPanel();
    ~juxCardPanel() override;

    // Appends the panel as a card named name; null or a panel that is already a child is ignored. The
    // first card is shown, later ones start hidden.
    void AddCard(const juxString& name, juxTablePanel* card);
    // Shows the card of that name and hides the others, repainting the window, when the panel is
    // showing (an unknown name hides every card); otherwise only remembers the choice for the next time
    // the panel is shown. The second argument is accepted and ignored.
    void ShowCard(const juxString& name, int ignored);
    // Hides every card, then, when shown, shows the current card again (the first one when the current
    // name matches none).
    void SetShownRecursive(int shown) override;
    // Asks each child table panel (exactly "juxTablePanel") to validate; 0 at the first that refuses.
    int ValidateCards();
    // The name of the card shown last; empty when the last ShowCard matched none.
    const juxString& GetCurrentCard() const { return m_currentCard; }
    const std::vector<ComponentName>& GetCards() const { return m_cards; }
    void Paint(juxDrawable* surface, juxRect rect) override;

    static juxString GetClassName() { return juxString(u"juxCardPanel"); }

  private:
    // The card of the record, when it is still a child.
    juxTablePanel* FindCard(const ComponentName& record);

    juxString m_currentCard;
    std::vector<ComponentName> m_cards;
};

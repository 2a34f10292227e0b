// The filter bar at the left of the search dialog: the "Filter By" list of the columns a search offers
// (captions shown, column keys as values), the operator list, the value field, and the Find and Show All
// buttons. Find checks that a column, an operator and a value were given (one error box for the first
// that is missing) and hands them to the listener; Show All asks the listener to list everything. The
// panel never touches a grid or a database itself.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/controls/juxComboBox.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/controls/juxTextField.h"
#include "ui/window/juxActionHandler.h"

class Shared_SearchPanelListener;

class Shared_SearchPanel : public juxTablePanel, public juxActionHandler {
  public:
    static constexpr int kFindCommand = 1;
    static constexpr int kShowAllCommand = 2;

    // The controls, the eight operators (shown sorted: "<", "<=", "=", ">", ">=", "contains",
    // "endsWith", "startsWith") and the layout; no listener.
    Shared_SearchPanel();
    ~Shared_SearchPanel() override;

    // The buttons, told apart by the sender's component id. Nothing while no listener is set.
    void HandleAction(ActionEvent* event) override;

    // Adds the caption with the key as its value in sorted place; nothing for an empty key.
    void AddFilterColumn(const juxString& key, const juxString& caption);
    // Not owned; null stops the requests.
    void SetListener(Shared_SearchPanelListener* listener) { m_listener = listener; }
    Shared_SearchPanelListener* GetListener() const { return m_listener; }

    juxComboBox& GetFilterByList() { return m_filterByList; }
    juxComboBox& GetOperatorList() { return m_operatorList; }
    juxTextField& GetValueField() { return m_valueField; }
    juxButton& GetFindButton() { return m_findButton; }
    juxButton& GetShowAllButton() { return m_showAllButton; }

    // Find: the checks (an error box for the first thing missing), then the listener's FindRequested.
    // Nothing while no listener is set.
    void RequestFind();

  private:
    void BuildControls();

    Shared_SearchPanelListener* m_listener = nullptr;
    juxLabel m_filterByCaption;
    juxComboBox m_filterByList;
    juxLabel m_operatorCaption;
    juxComboBox m_operatorList;
    juxLabel m_valueCaption;
    juxTextField m_valueField;
    juxButton m_findButton;
    juxButton m_showAllButton;
};

// The card panel at the heart of every list-and-form setup screen: card "ListView" lists the records,
// card "FormView" edits one. It switches between them, routes new, edit and save requests to the panel
// that implements them, and, when the screen serves as a picker, keeps the key of the chosen record
// for the opener to read after the dialog returns. The list and form find it as their layout owner.
//
// The two panels are not owned (the screen that built them owns them). Every operation is harmless
// before its panel is registered.
#pragma once

#include "ui/controls/juxCardPanel.h"

class juxFormPanel;
class juxListPanel;

class juxListFormControllerPanel : public juxCardPanel {
  public:
    juxListFormControllerPanel();
    ~juxListFormControllerPanel() override;

    // Null changes nothing. Else the panel becomes the card "ListView" ("FormView") with this controller
    // as its layout owner. Register the list first: the first card is the one shown.
    void SetListView(juxListPanel* panel);
    void SetFormView(juxFormPanel* panel);
    void ShowListView();
    void ShowFormView();
    // Empties the form (ClearForm), then shows it.
    void ShowNewForm();
    // Shows the record in the form (LoadRecord), then the form; a null record does nothing at all.
    void ShowEditForm(juxObject* record);
    // The list's SaveRecord; 0 without a list.
    int SaveRecord(juxObject* record);
    // Keeps the key, then closes the hosting dialog.
    void SetSelectedKeyAndClose(const juxString& key);
    juxString GetSelectedKey() const { return m_selectedKey; }

  private:
    juxString m_selectedKey;
    juxFormPanel* m_formView = nullptr;
    juxListPanel* m_listView = nullptr;
};

// A small modal list that opens right under a control of the calling screen, like a drop-down, for
// picking one of a few texts: construct it with that control (the anchor), add the texts, set the
// title, and Choose. The list opens 400 x 400 at the anchor's lower left corner, moved to end at the
// anchor's right edge near the right of the screen and to open above the anchor near the bottom.
// Enter and Escape go to the list; only the buttons and the close box end it.
#pragma once

#include "ui/controls/juxListBox.h"
#include "ui/grids/dialogs/juxGetValueDialog.h"

#include <vector>

class juxSelectionDialog : public juxGetValueDialog {
  public:
    static constexpr int kSize = 400;

    // The anchor is not owned; it must outlive Choose.
    explicit juxSelectionDialog(juxComponent* anchor);
    ~juxSelectionDialog() override;

    // Appends the text to the entries; 1.
    int AddItem(const juxString& text);
    // Runs the dialog over the parent: 1 and the current entry's text in chosen when the user accepted
    // with an entry current; 0 (chosen untouched) otherwise. The second argument is not used.
    int Choose(juxComponent* parent, const juxString& unused, juxString& chosen);

    // Lays out and places the list (nothing without an anchor); the buttons have no images.
    void Build(WindowEvent* event) override;

    juxListBox& GetList() { return m_list; }

  private:
    std::vector<juxString> m_texts;
    juxListBox m_list;
    juxComponent* m_anchor;
};

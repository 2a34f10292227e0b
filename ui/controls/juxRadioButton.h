// One control holding a whole group of mutually exclusive options, each a translated caption with an
// integer value, drawn one below the other (alignment 5, the default) or side by side (alignment 6).
// A click on an option selects it and sends an ActionEvent whose id is the option's value, also when it
// was already selected. Options that do not fit are not drawn and cannot be clicked; the arrow keys
// scroll the window of drawn options without changing the selection. Options are only added.
#pragma once

#include "core/juxRect.h"
#include "ui/window/juxComponent.h"

#include <vector>

class juxRadioButton : public juxComponent {
  public:
    struct RadioOption {
        juxString caption;
        int32_t value = 0;
        // Where the last paint drew the option, glyph and caption together; empty until then.
        juxRect bounds;
    };

    // Class name "juxRadioButton", vertical, no options, nothing selected.
    juxRadioButton();
    ~juxRadioButton() override;

    void Paint(juxDrawable* surface, juxRect rect) override;
    void MousePressed(MouseEvent* event) override;
    void MouseDoubleClicked(MouseEvent* event) override;
    void RightMousePressed(MouseEvent* event) override;
    void KeyUp(KeyEvent* event) override;
    void KeyDown(KeyEvent* event) override;
    void KeyLeft(KeyEvent* event) override;
    void KeyRight(KeyEvent* event) override;
    // Answers 0: the window moves the focus on.
    int KeyTab(KeyEvent* event) override;
    void FocusGained(FocusEvent* event) override;
    void FocusLost(FocusEvent* event) override;

    void AddOption(const juxString& caption, int value);
    // Selects the first option of that caption (ignoring case) and marks the window changed; no event.
    // Without a match nothing changes.
    void SelectByText(const juxString& caption);
    int GetSelectedIndex() const { return m_selectedIndex; }
    // Empty, and -1, while nothing is selected.
    juxString GetSelectedText() const;
    int GetSelectedValue() const;
    // Kept only; neither drawn nor compared.
    void SetGroupName(const juxString& name);
    const std::vector<RadioOption>& GetOptions() const { return m_options; }
    int GetFirstVisible() const { return m_firstVisible; }
    int GetLastVisible() const { return m_lastVisible; }

    static juxString GetClassName() { return juxString(u"juxRadioButton"); }

  private:
    bool IsHorizontal() const { return m_alignment == 6; }
    // Brings firstVisible and lastVisible back inside the options after they changed.
    void RepairVisibleWindow();
    // The drawn option under the point, -1 for none.
    int OptionAt(int x, int y);
    void ScrollBack();
    void ScrollOn();
    void LayOutVertically(juxDrawable* surface, const juxRect& rect, int height);
    void LayOutHorizontally(juxDrawable* surface, const juxRect& rect, int height);

    std::vector<RadioOption> m_options;
    juxString m_groupName;
    int m_selectedIndex = -1;
    int m_firstVisible = 0;
    int m_lastVisible = -1;
};

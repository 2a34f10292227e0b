// The two-state option: a box image with a translated caption beside it. A click, or Space while it has
// the focus, toggles it and sends an ActionEvent (id = the command id, text = the caption) to its action
// handler; a double click is a second click. Screens read IsChecked when they save and SetChecked when
// they load, which fires nothing. A right click offers to change the caption's translation.
#pragma once

#include "ui/window/juxComponent.h"

class juxCheckBox : public juxComponent {
  public:
    // Class name "juxCheckBox", unchecked, caption left aligned, command id = the component id.
    juxCheckBox();
    ~juxCheckBox() override;

    void Paint(juxDrawable* surface, juxRect rect) override;
    void MousePressed(MouseEvent* event) override;
    void MouseDoubleClicked(MouseEvent* event) override;
    void RightMousePressed(MouseEvent* event) override;
    void KeyTyped(KeyEvent* event) override;
    void FocusGained(FocusEvent* event) override;
    void FocusLost(FocusEvent* event) override;

    // Stores the caption (untranslated) and repaints.
    void SetText(const juxString& caption);
    juxString GetText() const { return m_caption; }
    // Stores the flag as given, marks the window changed (even when the state is the same) and repaints;
    // no event.
    void SetChecked(int checked);
    int IsChecked() const { return m_checked; }
    void SetCommandId(int commandId) { m_commandId = commandId; }
    int GetCommandId() const { return m_commandId; }

    static juxString GetClassName() { return juxString(u"juxCheckBox"); }

  private:
    // Flips the state and reports it; only while enabled and showing.
    void Toggle();
    // Toggle drawn pressed while it runs.
    void PressAndToggle();

    juxString m_caption;
    int m_checked = 0;
    int m_pressed = 0;
    int m_commandId = 0;
};

// A value the user picks elsewhere instead of typing: a read-only text (the chosen record's name) with a
// hidden key beside it, a "..." button that asks the screen for its lookup (F4 too) and optionally a
// "+" button that asks it to create an entry. The field never changes its own value: the screen's list
// handler runs its dialog and writes the result back with SetValue. A click never takes the focus.
#pragma once

#include "core/juxRect.h"
#include "ui/window/juxComponent.h"

class juxLookupField : public juxComponent {
  public:
    // Class name "juxLookupField", empty value, no "+" button.
    juxLookupField();
    ~juxLookupField() override;

    void Paint(juxDrawable* surface, juxRect rect) override;
    void MousePressed(MouseEvent* event) override;
    void MouseDoubleClicked(MouseEvent* event) override;
    void KeyF4(KeyEvent* event) override;
    void FocusGained(FocusEvent* event) override;
    void FocusLost(FocusEvent* event) override;

    void SetValue(const juxString& text, const juxString& key);
    // Exactly what SetValue was given; answers 1.
    int GetValue(juxString& text, juxString& key) const;
    // Takes effect at the next paint.
    void SetShowAddButton(int show) { m_showAddButton = show; }

    // The parts as the last paint laid them out; the "+" button has no size while it is hidden.
    const juxRect& GetTextArea() const { return m_textArea; }
    const juxRect& GetAddButton() const { return m_addButton; }
    const juxRect& GetLookupButton() const { return m_lookupButton; }

    static juxString GetClassName() { return juxString(u"juxLookupField"); }

  private:
    juxRect m_textArea;
    juxRect m_addButton;
    juxRect m_lookupButton;
    juxString m_displayText;
    juxString m_keyValue;
    int m_showAddButton = 0;
};

// The push button of the screens (OK, Cancel, Save, Delete, Print ...): a translated caption, a picture
// or both on a themed face. A left press and a release over it, or Space while it has the focus, sends
// an ActionEvent with its command id (its component id unless set) to its action handler; a release
// outside only cancels the press. A double click counts as one more click. A disabled or hidden button
// fires nothing. A right click offers to change the caption's translation.
//
// Every ActionEvent a button fires carries the position of the last left press on any button.
#pragma once

#include "ui/window/juxComponent.h"

class juxButton : public juxComponent {
  public:
    // Class name "juxButton", empty caption, no picture, not pressed, command id = the component id.
    juxButton();
    ~juxButton() override;

    void Paint(juxDrawable* surface, juxRect rect) override;
    void MousePressed(MouseEvent* event) override;
    void MouseReleased(MouseEvent* event) override;
    void MouseDoubleClicked(MouseEvent* event) override;
    void RightMousePressed(MouseEvent* event) override;
    void KeyTyped(KeyEvent* event) override;
    void FocusGained(FocusEvent* event) override;
    void FocusLost(FocusEvent* event) override;

    // Stores the caption (untranslated) and repaints.
    void SetText(const juxString& caption);
    juxString GetText() const { return m_caption; }
    // The picture's full path; the option is kept and has no effect. Repaints.
    void SetImage(const juxString& path, int option);
    const juxString& GetImage() const { return m_imageFile; }
    void SetCommandId(int commandId) { m_commandId = commandId; }
    int GetCommandId() const { return m_commandId; }
    int IsPressed() const { return m_pressed; }
    // Sends the ActionEvent when the button is enabled and showing (repainting first).
    void FireAction();
    // The class name; hides the component's reader, which answers the same for a button.
    static juxString GetClassName() { return juxString(u"juxButton"); }

  private:
    // The caption is the component's own (m_caption), so the window finds a dialog's default and cancel
    // buttons by it.
    juxString m_imageFile;
    int m_imageOption = 0;
    int m_pressed = 0;
    int m_commandId = 0;
};

// A dialog button: caption, command id, the picture of that name in the paint environment's images folder
// (none without a folder) and the handler its clicks go to (not owned).
void juxSetUpImageButton(juxButton& button, const juxString& caption, int commandId, const juxString& image,
                         juxActionHandler* handler);

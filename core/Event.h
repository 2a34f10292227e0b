// The base of every input and action event. The window procedure fills it from platform input; the
// controls fill it for their commands; handlers read it. It carries data only.
#pragma once

#include "core/juxObject.h"
#include "core/juxString.h"

#include <cstdint>

// The platform's id of a native window; 0 means none. It stands where a window handle would.
using juxNativeWindow = uint64_t;

class Event : public juxObject {
  public:
    Event() = default;
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

    // The command id: the number of an item's value text, or a window command number. 1 is the OK
    // command and 2 the Cancel command.
    int64_t GetId() const { return m_id; }
    void SetId(int64_t id) { m_id = id; }
    // The component that raised the event; -1 when not set.
    int64_t GetSourceId() const { return m_sourceId; }
    void SetSourceId(int64_t id) { m_sourceId = id; }

    // Position in the component's client coordinates and on the screen.
    int GetX() const { return m_x; }
    int GetY() const { return m_y; }
    void SetPosition(int x, int y) {
        m_x = x;
        m_y = y;
    }
    int GetScreenX() const { return m_screenX; }
    int GetScreenY() const { return m_screenY; }
    void SetScreenPosition(int x, int y) {
        m_screenX = x;
        m_screenY = y;
    }

    const juxString& GetText() const { return m_text; }
    void SetText(const juxString& text) { m_text = text; }
    const juxString& GetSecondText() const { return m_secondText; }
    void SetSecondText(const juxString& text) { m_secondText = text; }

    juxNativeWindow GetWindow() const { return m_window; }
    void SetWindow(juxNativeWindow window) { m_window = window; }

    // Key or character code of a key event; Ctrl adds 64 to a control character.
    int GetKeyCode() const { return m_keyCode; }
    void SetKeyCode(int code) { m_keyCode = code; }
    char16_t GetKeyChar() const { return m_keyChar; }
    void SetKeyChar(char16_t ch) { m_keyChar = ch; }
    // A key-down's physical position (USB HID usage id); 0 when unknown or not a key-down.
    int GetKeyPosition() const { return m_keyPosition; }
    void SetKeyPosition(int position) { m_keyPosition = position; }

    // Key and button states, 0 or 1, as of the event.
    int IsCtrlDown() const { return m_ctrlDown; }
    void SetCtrlDown(int down) { m_ctrlDown = down; }
    int GetOtherKeyState() const { return m_otherKeyState; }
    void SetOtherKeyState(int state) { m_otherKeyState = state; }
    int IsShiftDown() const { return m_shiftDown; }
    void SetShiftDown(int down) { m_shiftDown = down; }
    int IsLeftButtonDown() const { return m_leftButtonDown; }
    void SetLeftButtonDown(int down) { m_leftButtonDown = down; }
    int IsRightButtonDown() const { return m_rightButtonDown; }
    void SetRightButtonDown(int down) { m_rightButtonDown = down; }

    // Two further words that mouse events carry for their producer (click count, wheel delta).
    int GetExtra1() const { return m_extra1; }
    void SetExtra1(int value) { m_extra1 = value; }
    int GetExtra2() const { return m_extra2; }
    void SetExtra2(int value) { m_extra2 = value; }

  private:
    int64_t m_id = 0;
    int64_t m_sourceId = -1;
    int m_x = 0;
    int m_y = 0;
    int m_screenX = 0;
    int m_screenY = 0;
    juxString m_text;
    juxString m_secondText;
    juxNativeWindow m_window = 0;
    int m_keyPosition = 0;
    int m_keyCode = 0;
    char16_t m_keyChar = 0;
    int m_ctrlDown = 0;
    int m_otherKeyState = 0;
    int m_shiftDown = 0;
    int m_leftButtonDown = 0;
    int m_rightButtonDown = 0;
    int m_extra1 = 0;
    int m_extra2 = 0;
};

// What buttons, menus, tool bars, button grids and file browsers send to an action handler: the
// command text (the chosen item's value, whose number is also the id) and a further text.
class ActionEvent : public Event {
  public:
    ActionEvent() = default;
    ActionEvent(const ActionEvent&) = default;
    ActionEvent& operator=(const ActionEvent&) = default;

    const juxString& GetCommand() const { return m_command; }
    void SetCommand(const juxString& command) { m_command = command; }
    const juxString& GetFurtherText() const { return m_furtherText; }
    void SetFurtherText(const juxString& text) { m_furtherText = text; }

  private:
    juxString m_command;
    juxString m_furtherText;
};

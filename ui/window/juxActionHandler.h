// Receives the actions of buttons, menus, tool bars, button grids and masked fields (Enter), and the
// window's menu commands. Senders build the event on their stack; the handler must not keep it. A
// component holds a plain pointer to its handler and never deletes it.
#pragma once

class ActionEvent;

class juxActionHandler {
  public:
    virtual ~juxActionHandler() = default;
    // Commands 1 (OK) and 2 (Cancel) are common; the event's id is the command, its source id the sender.
    virtual void HandleAction(ActionEvent* event) = 0;
};

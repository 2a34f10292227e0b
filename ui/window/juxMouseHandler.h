// Receives mouse events that a control passes on (the grids pass their clicks on). The event lives only
// for the call; the control never deletes its handler.
#pragma once

class MouseEvent;

class juxMouseHandler {
  public:
    virtual ~juxMouseHandler() = default;
    virtual void HandleMouse(MouseEvent* event) = 0;
};

// Receives the value changes of text fields, masked fields, spinners and grid cells. The event lives
// only for the call; the control never deletes its handler.
#pragma once

class ChangeEvent;

class juxDataChangeHandler {
  public:
    virtual ~juxDataChangeHandler() = default;
    virtual void HandleDataChange(ChangeEvent* event) = 0;
};

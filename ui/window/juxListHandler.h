// What a screen implements to serve the "+" (add) and "..." (lookup) buttons of combo boxes and lookup
// fields: the control asks, the screen runs its setup or search dialog and writes the result back into
// the control. The control is passed so that one screen can serve several.
#pragma once

class juxComponent;

class juxListHandler {
  public:
    virtual ~juxListHandler() = default;
    // The add button was pressed.
    virtual void AddRequested(juxComponent* control) = 0;
    // The lookup button was pressed, or F4 in a lookup field.
    virtual void LookupRequested(juxComponent* control) = 0;
};

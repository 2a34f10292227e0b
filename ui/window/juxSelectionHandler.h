// Receives the selection changes of combo boxes, calendars, tab bars and lists. The event lives only
// for the call; the control never deletes its handler.
#pragma once

class SelectionEvent;

class juxSelectionHandler {
  public:
    virtual ~juxSelectionHandler() = default;
    virtual void HandleSelection(SelectionEvent* event) = 0;
};

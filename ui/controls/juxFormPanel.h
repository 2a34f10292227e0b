// The form card of a list-and-form setup screen: it shows one record for editing. The screen's form
// derives from it and implements the two operations its controller (juxListFormControllerPanel) calls.
#pragma once

#include "ui/controls/juxTablePanel.h"

class juxFormPanel : public juxTablePanel {
  public:
    // Empties every field for a new record.
    virtual void ClearForm() = 0;
    // Shows the record (the screen's own record type); never called with null by the controller.
    virtual void LoadRecord(juxObject* record) = 0;
};

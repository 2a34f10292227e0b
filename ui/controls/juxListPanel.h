// The list card of a list-and-form setup screen: it lists the records and writes the one its form hands
// over. The screen's list derives from it and implements SaveRecord, which its controller
// (juxListFormControllerPanel) calls.
#pragma once

#include "ui/controls/juxTablePanel.h"

class juxListPanel : public juxTablePanel {
  public:
    // Writes the record (the screen's own record type); non-zero when written.
    virtual int SaveRecord(juxObject* record) = 0;
    // The New of every setup list: the owning controller clears its form and shows it; nothing while
    // the list has no controller.
    void NewRecord();
};

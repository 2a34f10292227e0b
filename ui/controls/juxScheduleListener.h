// What the schedule tells its screen: the user double-clicked an entry's time area to edit it.
#pragma once

#include "core/juxString.h"

class juxScheduleListener {
  public:
    virtual ~juxScheduleListener() = default;
    // The entry's number and label; the schedule passes an empty text and ignores it and the answer.
    virtual int ScheduleEntryRequested(int value, const juxString& label, juxString& text) = 0;
};

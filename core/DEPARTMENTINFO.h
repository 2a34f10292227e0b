// One department row (table department): 5 texts and one flag.
//
// A plain record: filled column by column by the reader of the subsystem that owns the table, read by
// screens, search dialogs and reports. Every text holds the column's value as the database returns it;
// a flag is 1 when the column holds "Y" (RecordFlag in juxBase.h). Fields follow the column order of
// table department; a field named unused... is one that no reader fills.
#pragma once

#include "core/juxObject.h"
#include "core/juxString.h"

#include <cstdint>

class DEPARTMENTINFO : public juxObject {
  public:
    DEPARTMENTINFO() = default;
    ~DEPARTMENTINFO() override = default;

    juxString identitydeptno;
    juxString deptdescription;
    juxString manager;
    juxString location;
    juxString description;
    int32_t reportedseparately = 0;
};

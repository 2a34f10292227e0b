// One state or province as the states setup's form hands it to the list. An empty former code marks a
// new state; an edited one carries the code it had when it was opened.
#pragma once

#include "core/juxObject.h"
#include "core/juxString.h"

class STATEINFO : public juxObject {
  public:
    juxString formerCode;
    juxString abbreviation;
    juxString statename;
};

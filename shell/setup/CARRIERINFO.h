// One SMS carrier as the carriers setup's form hands it to the list. An empty or non-positive number
// marks a new carrier.
#pragma once

#include "core/juxObject.h"
#include "core/juxString.h"

class CARRIERINFO : public juxObject {
  public:
    juxString carriername;
    juxString identitycarrierno;
    juxString prefix;
    juxString emaildomain;
};

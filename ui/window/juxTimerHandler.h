// What the timer manager calls at each tick of a timer: OnTimer with the id the handler chose when it
// started the timer. Every component is one; the ids are per handler, so equal ids of different
// handlers never collide.
#pragma once

#include "core/juxObject.h"

class juxTimerHandler : public juxObject {
  public:
    virtual void OnTimer(int timerId) = 0;
};

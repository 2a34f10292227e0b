// What receives the events of a native window: its procedure. Windows, dialogs, the frame and the popups
// of the controls (the tooltip) register one for each native window they create (juxWindowSystem.h).
#pragma once

#include "platform/window/NativeEvent.h"

class juxWindowProcedure {
  public:
    virtual ~juxWindowProcedure() = default;
    // One event of the native window, on the UI thread, from the loop that took it.
    virtual void WindowProc(const platform::NativeEvent& event) = 0;
};

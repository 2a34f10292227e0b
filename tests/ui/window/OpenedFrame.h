// A frame of the tests on a real screen that runs onOpened (when set) once it is open: the test acts on
// the shown window from there, inside the loop that Show runs.
#pragma once

#include "ui/window/juxFrame.h"

#include <functional>

class OpenedFrame : public juxFrame {
  public:
    void Opened(WindowEvent*) override {
        if (onOpened) {
            onOpened();
        }
    }

    std::function<void()> onOpened;
};

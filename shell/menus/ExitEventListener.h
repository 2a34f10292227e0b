// Told when the administration panel's Exit tile is pressed; the main window implements it and shows
// its "Main" card again.
#pragma once

#include <cstdint>

class ExitEventListener {
  public:
    virtual ~ExitEventListener() = default;
    // panelId: the component id of the panel that is closing.
    virtual void OnExit(int32_t panelId) = 0;
};

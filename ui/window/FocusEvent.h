// A focus change. From the window system it names the window receiving the keyboard focus and the one
// losing it; made by a window that moves the focus between its own components it carries only the id of
// the component that receives it (both windows stay 0).
//
// Window ids here are 64-bit, so they get fields of their own rather than the 32-bit click-count and
// wheel words of Event.
#pragma once

#include "core/Event.h"

class FocusEvent : public Event {
  public:
    FocusEvent() = default;

    juxNativeWindow GetGainingWindow() const { return m_gainingWindow; }
    void SetGainingWindow(juxNativeWindow window) { m_gainingWindow = window; }
    juxNativeWindow GetLosingWindow() const { return m_losingWindow; }
    void SetLosingWindow(juxNativeWindow window) { m_losingWindow = window; }

  private:
    juxNativeWindow m_gainingWindow = 0;
    juxNativeWindow m_losingWindow = 0;
};

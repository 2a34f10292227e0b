// The hint box of a window: a small undecorated popup with a white background and the hint text
// wrapped and centred in Arial 9, shown at once (no delay, no timer) when a component's hint is asked
// for with F1. It stays until the user presses Escape in it, asks it to close, or moves the keyboard
// focus elsewhere after clicking into it; it also goes away with its owner window.
//
// Every window holds one. The popup is a window of the window layer whose events come to this object's
// procedure; the text is painted as given (it is not translated).
#pragma once

#include "core/juxString.h"
#include "ui/window/juxWindowProcedure.h"

#include <cstdint>
#include <vector>

class juxComponent;

class juxTooltip : public juxWindowProcedure {
  public:
    juxTooltip();
    ~juxTooltip() override;
    juxTooltip(const juxTooltip&) = delete;
    juxTooltip& operator=(const juxTooltip&) = delete;

    // An open popup shows the new text at its next repaint.
    void SetText(const juxString& text) { m_text = text; }
    const juxString& GetText() const { return m_text; }
    // Opens the popup for the owner's window at (x, y) of that window's client area, width x height
    // pixels, kept on the screen (its bottom at least 40 pixels above the screen's bottom edge, never
    // above or left of the origin). An open, visible popup stays where it is; a hidden one is moved and
    // shown. Nothing without an owner or when the owner has no window. borderOnly 0 asks for a
    // decorated box; the window layer's popups have no decoration, so both look the same.
    void Show(juxComponent* owner, int x, int y, int width, int height, int borderOnly);
    // Closes an open, visible popup; freeBuffer also lets go of its drawing buffer.
    void Close(int freeBuffer);
    // The popup's window id, 0 while none is open.
    uint64_t GetPopup() const { return m_popup; }

    // The popup's procedure: painting, Escape, close requests, focus loss, and the focus on a click.
    void WindowProc(const platform::NativeEvent& event) override;

  private:
    void PaintPopup();
    void Destroy();

    uint64_t m_popup = 0;
    juxString m_text;
    std::vector<uint32_t> m_staging;
};

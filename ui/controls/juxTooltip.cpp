// The hint popup: placement within the screen, its procedure and its painting.
#include "ui/controls/juxTooltip.h"

#include "platform/window/VirtualKey.h"
#include "ui/window/juxComponent.h"
#include "ui/window/juxDrawable.h"
#include "ui/window/juxWindow.h"
#include "ui/window/juxWindowSurfaces.h"
#include "ui/window/juxWindowSystem.h"

#include <algorithm>

namespace {

// The bottom of a hint stays this far above the screen's bottom edge (the task bar's place).
constexpr int kScreenBottomMargin = 40;

} // namespace

juxTooltip::juxTooltip() = default;

// Calls Destroy directly because Close leaves a hidden popup alone, which would keep its id
// registered to a dead object.
juxTooltip::~juxTooltip() {
    Destroy();
}

// Turns the client point into screen coordinates and fits the box to the screen, then drops a
// stale window id, and finally reuses the open popup or creates one. Right and bottom are
// inclusive edges, hence the -1 and +1 terms.
void juxTooltip::Show(juxComponent* owner, int x, int y, int width, int height, int) {
    juxWindow* window = owner != nullptr ? owner->GetWindow() : nullptr;
    juxWindow* native = window != nullptr ? window->GetNativeWindow() : nullptr;
    platform::Platform* platform = juxGetPlatform();
    if (native == nullptr || platform == nullptr) {
        return;
    }
    juxPoint point(x, y);
    native->ClientToScreen(point);
    const platform::Size screen = platform->GetScreenSize();
    int left = point.x;
    int top = point.y;
    int right = left + width - 1;
    int bottom = top + height - 1;
    // On a screen 1920 wide, a hint 200 wide at x 1800 would end at 1999; it is moved to end at
    // 1919 and start at 1720. A hint wider than the screen starts at 0 and is narrowed to fit.
    if (right > screen.width - 1) {
        right = screen.width - 1;
        left = std::max(right - width + 1, 0);
    }
    if (bottom > screen.height - kScreenBottomMargin) {
        bottom = screen.height - kScreenBottomMargin;
        top = std::max(bottom - height + 1, 0);
    }
    const platform::Rect bounds{left, top, right - left + 1, bottom - top + 1};

    platform::Rect existing;
    // The bounds are not used; the call only tests whether the window still exists. Without the
    // reset the old id would keep a new popup from being created.
    if (m_popup != 0 && !platform->GetWindowBounds(m_popup, existing)) {
        // Gone with its owner window.
        juxUnregisterWindowProcedure(m_popup);
        m_popup = 0;
    }
    if (m_popup != 0) {
        if (!platform->IsWindowVisible(m_popup)) {
            platform->SetWindowBounds(m_popup, bounds);
            platform->ShowWindow(m_popup, platform::ShowMode::Normal);
        }
        return;
    }
    platform::WindowSpec spec;
    spec.kind = platform::WindowKind::Popup;
    spec.owner = native->GetHandle();
    spec.title = u"My Dialog";
    spec.bounds = bounds;
    m_popup = platform->CreateWindow(spec);
    if (m_popup == 0) {
        return;
    }
    // Registration comes before showing so that the first paint event already reaches this
    // procedure.
    juxRegisterWindowProcedure(m_popup, this);
    platform->ShowWindow(m_popup, platform::ShowMode::Normal);
}

void juxTooltip::Close(int freeBuffer) {
    platform::Platform* platform = juxGetPlatform();
    if (m_popup == 0 || platform == nullptr || !platform->IsWindowVisible(m_popup)) {
        return;
    }
    Destroy();
    if (freeBuffer != 0) {
        m_staging.clear();
        // Clearing alone keeps the vector's capacity, so the memory is asked back separately.
        m_staging.shrink_to_fit();
    }
}

// The procedure is unregistered first so that events raised by the destruction do not come back to
// this object. The id is zeroed even when there is no platform to destroy the window.
void juxTooltip::Destroy() {
    if (m_popup == 0) {
        return;
    }
    juxUnregisterWindowProcedure(m_popup);
    if (platform::Platform* platform = juxGetPlatform()) {
        platform->DestroyWindow(m_popup);
    }
    m_popup = 0;
}

void juxTooltip::WindowProc(const platform::NativeEvent& event) {
    switch (event.type) {
    case platform::EventType::Expose:
    case platform::EventType::Resized:
        PaintPopup();
        break;
    case platform::EventType::FocusOut:
        // A focus event that names the popup itself does not close it.
        if (event.otherWindow != m_popup) {
            Close(1);
        }
        break;
    case platform::EventType::CloseRequested:
        Close(1);
        break;
    case platform::EventType::KeyDown:
        if (event.key == platform::vk::Escape) {
            Close(1);
        }
        break;
    case platform::EventType::MouseDown:
        if (event.button == platform::MouseButton::Left) {
            if (platform::Platform* platform = juxGetPlatform()) {
                // Show does not activate the popup, so this click is what brings it the keyboard,
                // and with it Escape.
                platform->ActivateWindow(m_popup);
            }
        }
        break;
    default:
        break;
    }
}

void juxTooltip::PaintPopup() {
    juxPaintWholeWindow(m_popup, m_staging, [this](juxDrawable& surface, int width, int height) {
        surface.SetFont(juxString(u"Arial"), 9, 0, 0, 0);
        const juxRect area(0, 0, width, height);
        surface.FillRectColor(area, juxColor(255, 255, 255));
        if (!m_text.IsEmpty()) {
            surface.DrawTextMultiLine(m_text, area, 4);
        }
    });
}

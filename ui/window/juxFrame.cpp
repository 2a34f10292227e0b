// The main frame: its native window, placement, the application's event loop, painting and closing.
#include "ui/window/juxFrame.h"

#include "core/juxApplication.h"
#include "core/juxMessageBox.h"
#include "platform/canvas/CanvasDevice.h"
#include "platform/canvas/CanvasPicture.h"
#include "ui/controls/juxCaptionBar.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/window/WindowEvent.h"
#include "ui/window/juxWindowSurfaces.h"
#include "ui/window/juxWindowSystem.h"

#include <vector>

namespace {

// Up to this screen width the maximized frame is shown maximized.
constexpr int kMaximizeUpToWidth = 1280;
// Either dimension below its limit is enough for the warning: 1280 x 720 gets it because 720 is
// under 768, while exactly 1024 x 768 does not.
constexpr int kLowResolutionWidth = 1024;
constexpr int kLowResolutionHeight = 768;

WindowEvent MakeWindowEvent(juxComponent& window) {
    WindowEvent event;
    event.SetId(window.GetId());
    event.SetSourceId(window.GetId());
    return event;
}

} // namespace

juxFrame::juxFrame()
    : m_surfaces(std::make_unique<juxWindowSurfaces>()), m_captionBar(std::make_unique<juxCaptionBar>()) {
    m_className = juxString(u"juxFrame");
    g_theApp().SetMainFrame(this);
    SetInstance(Win32Window::kProgramInstance);
    SetMaximized();
    // The result is dropped here: when no native window came into being, MessageLoop notices it
    // later and Run answers 0.
    CreateNativeWindow(GetTitle());
}

// CloseRequested may already have destroyed the native window, so it is destroyed here only while
// the window object still reports one. The surfaces are released in either case.
juxFrame::~juxFrame() {
    const platform::WindowId handle = GetHandle();
    juxUnregisterWindowProcedure(handle);
    if (platform::Platform* platform = juxGetPlatform();
        platform != nullptr && GetNativeWindowObject().Exists()) {
        platform->DestroyWindow(handle);
    }
    SetHandle(0);
    m_surfaces->Release();
    if (g_theApp().GetMainFrame() == this) {
        g_theApp().SetMainFrame(nullptr);
    }
}

int juxFrame::CreateNativeWindow(const juxString& title) {
    if (GetNativeWindowObject().Exists()) {
        return 1;
    }
    platform::Platform* platform = juxGetPlatform();
    if (platform == nullptr) {
        return 0;
    }
    const platform::Size screen = platform->GetScreenSize();
    g_theApp().SetScreenSize(screen.width, screen.height);
    if (screen.width < kLowResolutionWidth || screen.height < kLowResolutionHeight) {
        juxShowWarning(0,
                       juxString(u"This application is best run in 1024x768 resolution.\nPlease change your "
                                 u"monitor settings to at least 1024x768."),
                       juxString(u"Low resolution warning!"));
    }
    platform::WindowSpec spec;
    spec.kind = platform::WindowKind::Frame;
    spec.title = title.Str();
    const platform::WindowId handle = platform->CreateWindow(spec);
    if (handle == 0) {
        return 0;
    }
    SetHandle(handle);
    if (!m_surfaces->Attach()) {
        return 0;
    }
    return 1;
}

void juxFrame::ApplyIcon() {
    platform::Platform* platform = juxGetPlatform();
    if (platform == nullptr || GetIconFile().IsEmpty()) {
        return;
    }
    const std::shared_ptr<const CanvasPicture> picture =
        CanvasPicture::Load(WideToUtf8(GetIconFile().View()));
    if (!picture) {
        return;
    }
    const int width = picture->GetWidth();
    const int height = picture->GetHeight();
    std::unique_ptr<CanvasDevice> device = CanvasDevice::CreateImage(width, height);
    if (!device) {
        return;
    }
    // The icon is handed over fully opaque, so whatever the picture leaves uncovered shows this
    // white.
    device->FillRect(0, 0, width, height, 0xFFFFFF);
    device->DrawPicture(*picture, 0, 0, width, height);
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint32_t rgb = device->GetPixel(x, y);
            // The lowest and third colour bytes change places and the top byte is set to opaque:
            // 0x112233 becomes 0xFF332211. Pixels are stored row by row, which matches the stride
            // of width * 4 bytes passed below.
            pixels[static_cast<size_t>(y) * width + x] =
                0xFF000000u | ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
        }
    }
    platform->SetWindowIcon(
        GetHandle(),
        platform::PixelView{width, height, width * 4, reinterpret_cast<const uint8_t*>(pixels.data())});
}

int juxFrame::Run() {
    return MessageLoop(GetTitle());
}

int juxFrame::MessageLoop(const juxString& title) {
    platform::Platform* platform = juxGetPlatform();
    if (platform == nullptr || !GetNativeWindowObject().Exists()) {
        return 0;
    }
    const platform::WindowId handle = GetHandle();
    juxRegisterWindowProcedure(handle, this);
    WindowEvent event = MakeWindowEvent(*this);
    Build(&event);

    const platform::Size screen = platform->GetScreenSize();
    // Moving comes before the client area is read, because the content pane takes its size from
    // that reading.
    GetNativeWindowObject().MoveWindow(ComputePlacement(screen.width, screen.height));
    platform->SetWindowTitle(handle, title.View());
    ApplyIcon();
    juxRect client(0, 0, 0, 0);
    GetClientRect(client);
    GetContentPane()->SetLocation(0, 0);
    GetContentPane()->SetSize(client.width, client.height);
    // With the maximized option set, a screen 1280 pixels wide gives a maximized window, and one
    // 1366 pixels wide a normal window at the computed placement.
    const bool maximize = IsMaximized() != 0 && screen.width <= kMaximizeUpToWidth;
    platform->ShowWindow(handle, maximize ? platform::ShowMode::Maximized : platform::ShowMode::Normal);
    GetClientRect(client);
    SetLocation(client.x, client.y);
    SetSize(client.width, client.height);

    bool opened = false;
    platform::NativeEvent native;
    while (platform->WaitEvent(native, -1)) {
        if (native.type == platform::EventType::Quit) {
            break;
        }
        juxDispatchNativeEvent(native);
        // Opened runs once, after the first event has been dispatched. If Quit is that first
        // event, the loop ends without Opened, yet Closed still runs.
        if (!opened) {
            opened = true;
            WindowEvent openedEvent = MakeWindowEvent(*this);
            Opened(&openedEvent);
        }
    }
    // After a close through CloseRequested the surfaces are already released, and the destructor
    // releases them once more, so Release has to bear repeated calls.
    m_surfaces->Release();
    WindowEvent closed = MakeWindowEvent(*this);
    Closed(&closed);
    return 1;
}

juxDrawable* juxFrame::GetDrawingSurface(juxComponent*) {
    return m_surfaces->GetBackBuffer(GetClientWidth(), GetClientHeight());
}

// The answer is 1 even when CanClose refuses and the window stays open, so it does not tell a
// caller whether the frame closed.
int juxFrame::Close() {
    CloseRequested();
    return 1;
}

// The surface passed in is not used: the content pane is painted through the frame's own surfaces.
void juxFrame::Paint(juxDrawable*, juxRect rect) {
    PaintContentPane(*m_surfaces, rect);
}

// The posted quit reaches MessageLoop as a Quit event, which leaves the loop and lets Closed run.
void juxFrame::Destroyed() {
    if (platform::Platform* platform = juxGetPlatform()) {
        platform->PostQuit(0);
    }
}

void juxFrame::CloseRequested() {
    platform::Platform* platform = juxGetPlatform();
    if (platform == nullptr || !GetNativeWindowObject().Exists()) {
        return;
    }
    WindowEvent event = MakeWindowEvent(*this);
    if (CanClose(&event) == 0) {
        return;
    }
    const platform::WindowId handle = GetHandle();
    // The surfaces were attached for this native window, so they go first, and the frame's
    // procedure is unregistered while the handle still names a window.
    m_surfaces->Release();
    juxUnregisterWindowProcedure(handle);
    platform->DestroyWindow(handle);
    // The window layer reports no destruction: the window's own end runs here, as it would on
    // destruction.
    Destroyed();
}

void juxFrame::FlushRect(int x, int y, int width, int height) {
    m_surfaces->Flush(GetHandle(), juxRect(x, y, width, height));
}

void juxFrame::HandleAction(ActionEvent*) {}

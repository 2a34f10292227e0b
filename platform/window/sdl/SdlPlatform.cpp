// The SDL backend: SDL windows behind our ids, SDL events translated into NativeEvents, timers from the
// shared deadline list polled between waits.
#include "platform/window/sdl/SdlPlatform.h"

#include "platform/window/DeadlineList.h"
#include "platform/window/EventQueue.h"
#include "platform/window/KeyText.h"
#include "platform/window/WindowTree.h"
#include "platform/text/TextCodec.h"
#include "platform/window/sdl/SdlKeyMap.h"
#include "platform/window/sdl/SdlXErrorLog.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <deque>
#include <map>
#include <optional>
#include <unordered_map>

namespace platform {

namespace {

struct WindowDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
struct CursorDeleter {
    void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
};
using WindowHandle = std::unique_ptr<SDL_Window, WindowDeleter>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using CursorHandle = std::unique_ptr<SDL_Cursor, CursorDeleter>;

// Only one backend may own SDL's video subsystem.
std::atomic<bool> g_open{false};

// A surface over the caller's pixels, in the layout PixelView describes (ARGB8888 is a packed 32-bit
// value with alpha on top, whatever the byte order). It borrows the memory for the duration of a call.
SurfaceHandle WrapPixels(const PixelView& view) {
    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(view.pixels), view.width,
                                                             view.height, 32, view.stride,
                                                             SDL_PIXELFORMAT_ARGB8888));
    if (surface) {
        SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
    }
    return surface;
}

SDL_SystemCursor SystemCursor(CursorShape shape) {
    switch (shape) {
    case CursorShape::SizeAll:
        return SDL_SYSTEM_CURSOR_SIZEALL;
    case CursorShape::Hand:
        return SDL_SYSTEM_CURSOR_HAND;
    case CursorShape::Wait:
        return SDL_SYSTEM_CURSOR_WAIT;
    case CursorShape::SizeNWSE:
        return SDL_SYSTEM_CURSOR_SIZENWSE;
    case CursorShape::SizeNS:
        return SDL_SYSTEM_CURSOR_SIZENS;
    case CursorShape::SizeNESW:
        return SDL_SYSTEM_CURSOR_SIZENESW;
    case CursorShape::SizeWE:
        return SDL_SYSTEM_CURSOR_SIZEWE;
    case CursorShape::Arrow:
        break;
    }
    return SDL_SYSTEM_CURSOR_ARROW;
}

MouseButton ButtonFromSdl(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
        return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
        return MouseButton::Middle;
    default:
        return MouseButton::None;
    }
}

} // namespace

struct SdlPlatform::Impl {
    struct Window {
        WindowKind kind = WindowKind::Frame;
        WindowId owner = 0;
        WindowHandle handle;
        bool enabled = true;
    };

    WindowTree<Window> windows;
    // The shown windows as the X server stacks them, bottom first, as far as our own calls moved them:
    // mapping and raising put a window on top.
    std::vector<WindowId> stacked;
    std::unordered_map<Uint32, WindowId> bySdlId;
    Uint32 quitEvent = 0;
    Uint32 wakeEvent = 0;

    EventQueue pending;
    DeadlineList timers;
    KeyState inputState; // as of the last SDL event translated
    KeyState keys;       // as of the last event answered
    WindowId lastFocusLost = 0;
    bool textInput = true;
    std::array<CursorHandle, 8> cursors;
    std::optional<SdlXErrorLog> xErrors;

    ~Impl() {
        // Windows and cursors go before SDL itself; the X error handler stays until SDL has closed its
        // connections, so that nothing SDL sends while it shuts down ends the process.
        windows = WindowTree<Window>();
        for (CursorHandle& cursor : cursors) {
            cursor.reset();
        }
        SDL_Quit();
        xErrors.reset();
        g_open = false;
    }

    Window* Find(WindowId id) { return windows.Find(id); }

    WindowId FromSdl(Uint32 sdlId) const {
        const auto it = bySdlId.find(sdlId);
        return it == bySdlId.end() ? 0 : it->second;
    }

    // The decoration the window manager adds around the client area; 0 where it reports none (popups,
    // a window not shown yet, no window manager).
    struct Borders {
        int top = 0, left = 0, bottom = 0, right = 0;
    };
    static Borders GetBorders(SDL_Window* window) {
        Borders borders;
        if (SDL_GetWindowBordersSize(window, &borders.top, &borders.left, &borders.bottom, &borders.right) !=
            0) {
            return Borders{};
        }
        return borders;
    }

    Point ClientOrigin(SDL_Window* window) const {
        Point origin;
        SDL_GetWindowPosition(window, &origin.x, &origin.y);
        return origin;
    }

    void Push(NativeEvent event) { pending.Push(event); }

    static bool IsShown(const Window& window) {
        return (SDL_GetWindowFlags(window.handle.get()) & SDL_WINDOW_SHOWN) != 0;
    }

    // Puts the window on top in the model of the server's stacking (after a map or a raise).
    void NoteOnTop(WindowId id) {
        std::erase(stacked, id);
        stacked.push_back(id);
    }

    // Raises, bottom first, every window from the first one out of place, so that the server stacks the
    // shown windows as the tree orders them. No window manager keeps owned and modal windows above the
    // others under a bare X server; with one, the raises are requests it may refine.
    void Restack() {
        std::erase_if(stacked, [this](WindowId id) {
            const Window* window = Find(id);
            return window == nullptr || !IsShown(*window);
        });
        const std::vector<WindowId> wanted = windows.StackingOrder(IsShown);
        size_t same = 0;
        while (same < wanted.size() && same < stacked.size() && wanted[same] == stacked[same]) {
            ++same;
        }
        if (same == wanted.size() && stacked.size() == wanted.size()) {
            return;
        }
        for (size_t i = same; i < wanted.size(); ++i) {
            SDL_RaiseWindow(Find(wanted[i])->handle.get());
        }
        stacked = wanted;
    }

    void PushWindowEvent(EventType type, WindowId window, WindowId other = 0) {
        NativeEvent event;
        event.type = type;
        event.window = window;
        event.otherWindow = other;
        Push(event);
    }

    // The window that gains the focus, when its event already waits in SDL's queue behind a loss.
    WindowId PeekFocusGain() {
        SDL_Event events[32];
        const int count = SDL_PeepEvents(events, 32, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
        for (int i = 0; i < count; ++i) {
            if (events[i].window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                return FromSdl(events[i].window.windowID);
            }
        }
        return 0;
    }

    void UpdateModifiers(Uint16 mod) {
        inputState.shift = (mod & KMOD_SHIFT) != 0;
        inputState.ctrl = (mod & KMOD_CTRL) != 0;
    }

    // Routes a mouse event at client (x, y) of the SDL window to the capture when one is set, and drops
    // it for a disabled window. The key state follows it either way.
    void PushMouse(NativeEvent event, Uint32 sdlWindow) {
        WindowId id = FromSdl(sdlWindow);
        Window* window = Find(id);
        if (!window) {
            keys = inputState;
            return;
        }
        const Point origin = ClientOrigin(window->handle.get());
        event.screenX = origin.x + event.x;
        event.screenY = origin.y + event.y;
        if (const WindowId capture = windows.GetCapture(); capture != 0 && capture != id) {
            if (Window* captured = Find(capture)) {
                id = capture;
                window = captured;
                const Point captureOrigin = ClientOrigin(captured->handle.get());
                event.x = event.screenX - captureOrigin.x;
                event.y = event.screenY - captureOrigin.y;
            }
        }
        event.window = id;
        event.keys = inputState;
        if (!window->enabled) {
            if (event.type == EventType::MouseDown) {
                RaiseBlockingModal(id);
            }
            keys = inputState;
            return;
        }
        Push(event);
    }

    // A press on a window that a modal window blocks brings the modal window to the front with the
    // focus. A window manager may have raised the pressed window over it meanwhile, out of our model of
    // the stacking, so the modal window is taken out of the model and raised again with what stands
    // above it.
    void RaiseBlockingModal(WindowId pressed) {
        const WindowId modal = windows.TopModal(IsShown);
        Window* window = Find(modal);
        if (window == nullptr || modal == pressed) {
            return;
        }
        windows.Raise(modal);
        std::erase(stacked, modal);
        Restack();
        SDL_SetWindowInputFocus(window->handle.get());
    }

    void PushKeyboard(NativeEvent event, Uint32 sdlWindow) {
        const WindowId id = FromSdl(sdlWindow);
        Window* window = Find(id);
        event.window = id;
        event.keys = inputState;
        if (!window || !window->enabled) {
            keys = inputState;
            return;
        }
        Push(event);
    }

    void Translate(const SDL_Event& e) {
        if (e.type == quitEvent) {
            NativeEvent event;
            event.type = EventType::Quit;
            event.quitCode = e.user.code;
            Push(event);
            return;
        }
        if (e.type == wakeEvent) {
            NativeEvent event;
            event.type = EventType::Wake;
            Push(event);
            return;
        }
        switch (e.type) {
        case SDL_WINDOWEVENT:
            TranslateWindowEvent(e.window);
            break;
        case SDL_MOUSEMOTION: {
            inputState.leftButton = (e.motion.state & SDL_BUTTON_LMASK) != 0;
            inputState.rightButton = (e.motion.state & SDL_BUTTON_RMASK) != 0;
            NativeEvent event;
            event.type = EventType::MouseMove;
            event.x = e.motion.x;
            event.y = e.motion.y;
            PushMouse(event, e.motion.windowID);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            NativeEvent event;
            event.type = down ? EventType::MouseDown : EventType::MouseUp;
            event.button = ButtonFromSdl(e.button.button);
            if (event.button == MouseButton::Left) {
                inputState.leftButton = down;
            } else if (event.button == MouseButton::Right) {
                inputState.rightButton = down;
            }
            // SDL counts on (1, 2, 3, ...); a third quick press starts a new double click, as on Win32.
            event.clickCount = down ? (e.button.clicks % 2 == 0 ? 2 : 1) : 0;
            event.x = e.button.x;
            event.y = e.button.y;
            PushMouse(event, e.button.windowID);
            break;
        }
        case SDL_MOUSEWHEEL: {
            NativeEvent event;
            event.type = EventType::MouseWheel;
            float distance = e.wheel.preciseY;
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
                distance = -distance;
            }
            event.wheelDelta = static_cast<int>(distance * WheelNotch + (distance < 0 ? -0.5f : 0.5f));
            event.x = e.wheel.mouseX;
            event.y = e.wheel.mouseY;
            if (event.wheelDelta != 0) {
                PushMouse(event, e.wheel.windowID);
            }
            break;
        }
        case SDL_KEYDOWN: {
            UpdateModifiers(e.key.keysym.mod);
            const int vk = VirtualKeyFromSdl(e.key.keysym);
            if (vk == 0) {
                keys = inputState;
                break;
            }
            NativeEvent event;
            event.type = EventType::KeyDown;
            event.key = vk;
            event.keyPosition = static_cast<int>(e.key.keysym.scancode);
            PushKeyboard(event, e.key.windowID);
            // SDL types nothing for Ctrl with a letter; the toolkit expects the letter with Ctrl set.
            const bool altGr = (e.key.keysym.mod & (KMOD_ALT | KMOD_MODE)) != 0;
            if (textInput && inputState.ctrl && !altGr) {
                if (const char16_t letter = CtrlLetterCharacter(vk)) {
                    NativeEvent text;
                    text.type = EventType::Text;
                    text.character = letter;
                    PushKeyboard(text, e.key.windowID);
                }
            }
            break;
        }
        case SDL_KEYUP:
            UpdateModifiers(e.key.keysym.mod);
            keys = inputState;
            break;
        case SDL_TEXTINPUT: {
            if (!textInput) {
                break;
            }
            for (char16_t unit : Utf8ToUtf16(e.text.text)) {
                NativeEvent event;
                event.type = EventType::Text;
                event.character = TypedCharacter(unit, inputState.ctrl);
                PushKeyboard(event, e.text.windowID);
            }
            break;
        }
        default:
            break;
        }
    }

    void TranslateWindowEvent(const SDL_WindowEvent& e) {
        const WindowId id = FromSdl(e.windowID);
        if (id == 0) {
            return;
        }
        switch (e.event) {
        case SDL_WINDOWEVENT_CLOSE:
            PushWindowEvent(EventType::CloseRequested, id);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            NativeEvent event;
            event.type = EventType::Resized;
            event.window = id;
            event.width = e.data1;
            event.height = e.data2;
            Push(event);
            break;
        }
        case SDL_WINDOWEVENT_EXPOSED:
            PushWindowEvent(EventType::Expose, id);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            PushWindowEvent(EventType::FocusIn, id, lastFocusLost != id ? lastFocusLost : 0);
            lastFocusLost = 0;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            lastFocusLost = id;
            PushWindowEvent(EventType::FocusOut, id, PeekFocusGain());
            break;
        default:
            break;
        }
    }

    bool PopPending(NativeEvent& out) {
        return pending.Pop(out, keys, timers, [this](WindowId id) { return windows.Find(id) != nullptr; });
    }

    bool TakeDueTimers() {
        const std::vector<TimerId> due = timers.TakeDue(SDL_GetTicks64());
        for (TimerId timer : due) {
            NativeEvent event;
            event.type = EventType::Timer;
            event.timer = timer;
            Push(event);
        }
        return !due.empty();
    }
};

std::unique_ptr<SdlPlatform> SdlPlatform::Open(std::string& error) {
    if (g_open.exchange(true)) {
        error = "Open: another SDL window layer is open in this process";
        return nullptr;
    }
    // X11 also serves Wayland desktops through XWayland; SDL_VIDEODRIVER in the environment still wins.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    // The program handles its own signals and decides itself when the last window closing ends it.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // A desktop program, not a game: keep the screensaver and the compositor.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The back buffer is drawn in software; copying it with the X server's own image calls avoids
    // starting OpenGL (a software renderer with a dozen threads on machines without a GPU) per window.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Double clicks as the headless backend and the toolkit define them.
    SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_TIME, std::to_string(DoubleClickTimeMs).c_str());
    SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_RADIUS, std::to_string(DoubleClickDistance).c_str());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("Open: ") + SDL_GetError();
        SDL_Quit();
        g_open = false;
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    // After the video start, which put in SDL's own handler.
    impl->xErrors.emplace();
    impl->quitEvent = SDL_RegisterEvents(2);
    if (impl->quitEvent == static_cast<Uint32>(-1)) {
        error = "Open: SDL has no user events left";
        return nullptr; // Impl's destructor shuts SDL down
    }
    impl->wakeEvent = impl->quitEvent + 1;
    SDL_StartTextInput();
    return std::unique_ptr<SdlPlatform>(new SdlPlatform(std::move(impl)));
}

SdlPlatform::SdlPlatform(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}

SdlPlatform::~SdlPlatform() = default;

Size SdlPlatform::GetScreenSize() {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(0, &bounds) != 0) {
        Fail("GetScreenSize", SDL_GetError());
        return Size{};
    }
    return Size{bounds.w, bounds.h};
}

// Windows.

WindowId SdlPlatform::CreateWindow(const WindowSpec& spec) {
    Impl::Window window;
    window.kind = spec.kind;
    const char* refused = nullptr;
    if (!m_impl->windows.AcceptOwner(spec, window.owner, refused)) {
        Fail("CreateWindow", refused);
        return 0;
    }
    Uint32 flags = SDL_WINDOW_HIDDEN;
    switch (spec.kind) {
    case WindowKind::Frame:
        flags |= SDL_WINDOW_RESIZABLE;
        break;
    case WindowKind::Dialog:
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_SKIP_TASKBAR;
        break;
    // A popup menu window is override-redirect on X11: no decoration, no focus taken, placed exactly.
    case WindowKind::Popup:
        flags |= SDL_WINDOW_BORDERLESS | SDL_WINDOW_POPUP_MENU | SDL_WINDOW_SKIP_TASKBAR;
        break;
    }
    window.handle.reset(SDL_CreateWindow(Utf16ToUtf8(spec.title).c_str(), spec.bounds.x, spec.bounds.y,
                                         std::max(spec.bounds.width, 1), std::max(spec.bounds.height, 1),
                                         flags));
    if (!window.handle) {
        Fail("CreateWindow", SDL_GetError());
        return 0;
    }
    if (spec.kind == WindowKind::Dialog) {
        SDL_SetWindowModalFor(window.handle.get(), m_impl->Find(window.owner)->handle.get());
    }
    const Uint32 sdlId = SDL_GetWindowID(window.handle.get());
    const WindowId id = m_impl->windows.Insert(std::move(window));
    m_impl->bySdlId[sdlId] = id;
    return id;
}

bool SdlPlatform::DestroyWindow(WindowId id) {
    if (!m_impl->Find(id)) {
        return Fail("DestroyWindow", "no such window");
    }
    for (const WindowId gone : m_impl->windows.DestructionOrder(id)) {
        Impl::Window* window = m_impl->Find(gone);
        const bool hadFocus = SDL_GetKeyboardFocus() == window->handle.get();
        const WindowId owner = window->owner;
        m_impl->bySdlId.erase(SDL_GetWindowID(window->handle.get()));
        if (m_impl->windows.Erase(gone)) {
            SDL_CaptureMouse(SDL_FALSE);
        }
        if (hadFocus) {
            if (Impl::Window* ownerWindow = m_impl->Find(owner)) {
                if (SDL_GetWindowFlags(ownerWindow->handle.get()) & SDL_WINDOW_SHOWN) {
                    SDL_SetWindowInputFocus(ownerWindow->handle.get());
                    m_impl->windows.Raise(owner);
                }
            }
        }
    }
    m_impl->Restack();
    return true;
}

bool SdlPlatform::ShowWindow(WindowId id, ShowMode mode) {
    Impl::Window* window = m_impl->Find(id);
    if (!window) {
        return Fail("ShowWindow", "no such window");
    }
    SDL_Window* handle = window->handle.get();
    SDL_ShowWindow(handle);
    const Uint32 flags = SDL_GetWindowFlags(handle);
    if (mode == ShowMode::Maximized) {
        SDL_MaximizeWindow(handle);
    } else if (flags & SDL_WINDOW_MAXIMIZED) {
        SDL_RestoreWindow(handle);
    }
    // Mapping puts the window on top; the tree then decides where it belongs.
    m_impl->NoteOnTop(id);
    if (window->kind == WindowKind::Popup) {
        m_impl->windows.Raise(id);
        m_impl->Restack();
    } else {
        ActivateWindow(id);
    }
    return true;
}

bool SdlPlatform::HideWindow(WindowId id) {
    Impl::Window* window = m_impl->Find(id);
    if (!window) {
        return Fail("HideWindow", "no such window");
    }
    const bool hadFocus = SDL_GetKeyboardFocus() == window->handle.get();
    SDL_HideWindow(window->handle.get());
    if (hadFocus) {
        if (Impl::Window* owner = m_impl->Find(window->owner)) {
            if (SDL_GetWindowFlags(owner->handle.get()) & SDL_WINDOW_SHOWN) {
                SDL_SetWindowInputFocus(owner->handle.get());
            }
        }
    }
    m_impl->Restack();
    return true;
}

bool SdlPlatform::IsWindowVisible(WindowId id) {
    Impl::Window* window = m_impl->Find(id);
    return window && (SDL_GetWindowFlags(window->handle.get()) & SDL_WINDOW_SHOWN) != 0;
}

bool SdlPlatform::SetWindowBounds(WindowId id, const Rect& bounds) {
    Impl::Window* window = m_impl->Find(id);
    if (!window) {
        return Fail("SetWindowBounds", "no such window");
    }
    SDL_Window* handle = window->handle.get();
    if (SDL_GetWindowFlags(handle) & SDL_WINDOW_MAXIMIZED) {
        SDL_RestoreWindow(handle);
    }
    const Impl::Borders borders = Impl::GetBorders(handle);
    // SDL places and sizes the client area; the outer rectangle asked for includes the decoration.
    SDL_SetWindowPosition(handle, bounds.x + borders.left, bounds.y + borders.top);
    SDL_SetWindowSize(handle, std::max(bounds.width - borders.left - borders.right, 1),
                      std::max(bounds.height - borders.top - borders.bottom, 1));
    return true;
}

bool SdlPlatform::GetWindowBounds(WindowId id, Rect& bounds) {
    Impl::Window* window = m_impl->Find(id);
    if (!window) {
        return Fail("GetWindowBounds", "no such window");
    }
    SDL_Window* handle = window->handle.get();
    const Impl::Borders borders = Impl::GetBorders(handle);
    const Point origin = m_impl->ClientOrigin(handle);
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(handle, &width, &height);
    bounds = Rect{origin.x - borders.left, origin.y - borders.top, width + borders.left + borders.right,
                  height + borders.top + borders.bottom};
    return true;
}

bool SdlPlatform::GetClientRect(WindowId id, Rect& client) {
    Impl::Window* window = m_impl->Find(id);
    if (!window) {
        return Fail("GetClientRect", "no such window");
    }
    client = Rect{};
    SDL_GetWindowSize(window->handle.get(), &client.width, &client.height);
    return true;
}

bool SdlPlatform::SetWindowTitle(WindowId id, std::u16string_view title) {
    Impl::Window* window = m_impl->Find(id);
    if (!window) {
        return Fail("SetWindowTitle", "no such window");
    }
    SDL_SetWindowTitle(window->handle.get(), Utf16ToUtf8(title).c_str());
    return true;
}

bool SdlPlatform::SetWindowIcon(WindowId id, const PixelView& icon) {
    Impl::Window* window = m_impl->Find(id);
    if (!window) {
        return Fail("SetWindowIcon", "no such window");
    }
    if (icon.pixels == nullptr || icon.width == 0 || icon.height == 0) {
        return true; // SDL cannot take an icon away again; the window keeps the one it has.
    }
    if (!icon.IsValid()) {
        return Fail("SetWindowIcon", "the pixel view is not valid");
    }
    const SurfaceHandle surface = WrapPixels(icon);
    if (!surface) {
        return Fail("SetWindowIcon", SDL_GetError());
    }
    SDL_SetWindowIcon(window->handle.get(), surface.get());
    return true;
}

bool SdlPlatform::SetWindowEnabled(WindowId id, bool enabled) {
    Impl::Window* window = m_impl->Find(id);
    if (!window) {
        return Fail("SetWindowEnabled", "no such window");
    }
    window->enabled = enabled;
    return true;
}

bool SdlPlatform::IsWindowEnabled(WindowId id) {
    Impl::Window* window = m_impl->Find(id);
    return window && window->enabled;
}

bool SdlPlatform::ActivateWindow(WindowId id) {
    Impl::Window* window = m_impl->Find(id);
    if (!window) {
        return Fail("ActivateWindow", "no such window");
    }
    SDL_Window* handle = window->handle.get();
    if (!(SDL_GetWindowFlags(handle) & SDL_WINDOW_SHOWN)) {
        return Fail("ActivateWindow", "the window is hidden");
    }
    m_impl->windows.Raise(id);
    m_impl->Restack();
    // Without a window manager nobody else would give the focus; with one, this asks for it directly.
    if (SDL_SetWindowInputFocus(handle) != 0) {
        return Fail("ActivateWindow", SDL_GetError());
    }
    return true;
}

bool SdlPlatform::SetWindowModal(WindowId id, bool modal) {
    if (!m_impl->windows.SetModal(id, modal)) {
        return Fail("SetWindowModal", "no such window");
    }
    m_impl->Restack();
    return true;
}

WindowId SdlPlatform::GetActiveWindow() {
    SDL_Window* focus = SDL_GetKeyboardFocus();
    return focus ? m_impl->FromSdl(SDL_GetWindowID(focus)) : 0;
}

bool SdlPlatform::ClientToScreen(WindowId id, Point& point) {
    Impl::Window* window = m_impl->Find(id);
    if (!window) {
        return Fail("ClientToScreen", "no such window");
    }
    const Point origin = m_impl->ClientOrigin(window->handle.get());
    point.x += origin.x;
    point.y += origin.y;
    return true;
}

bool SdlPlatform::ScreenToClient(WindowId id, Point& point) {
    Impl::Window* window = m_impl->Find(id);
    if (!window) {
        return Fail("ScreenToClient", "no such window");
    }
    const Point origin = m_impl->ClientOrigin(window->handle.get());
    point.x -= origin.x;
    point.y -= origin.y;
    return true;
}

// Output.

bool SdlPlatform::Present(WindowId id, const PixelView& backBuffer, const Rect& area) {
    Impl::Window* window = m_impl->Find(id);
    if (!window) {
        return Fail("Present", "no such window");
    }
    if (!backBuffer.IsValid()) {
        return Fail("Present", "the back buffer view is not valid");
    }
    // SDL re-makes the window surface after a resize; it is asked for afresh every time.
    SDL_Surface* target = SDL_GetWindowSurface(window->handle.get());
    if (!target) {
        return Fail("Present", SDL_GetError());
    }
    const Rect clipped =
        ClipArea(area, std::min(backBuffer.width, target->w), std::min(backBuffer.height, target->h));
    if (clipped.width == 0) {
        return true;
    }
    const SurfaceHandle source = WrapPixels(backBuffer);
    if (!source) {
        return Fail("Present", SDL_GetError());
    }
    SDL_Rect rect{clipped.x, clipped.y, clipped.width, clipped.height};
    SDL_Rect destination = rect;
    if (SDL_BlitSurface(source.get(), &rect, target, &destination) != 0 ||
        SDL_UpdateWindowSurfaceRects(window->handle.get(), &rect, 1) != 0) {
        return Fail("Present", SDL_GetError());
    }
    return true;
}

// Input.

KeyState SdlPlatform::GetKeyState() {
    return m_impl->keys;
}

Point SdlPlatform::GetCursorPosition() {
    Point point;
    SDL_GetGlobalMouseState(&point.x, &point.y);
    return point;
}

bool SdlPlatform::CaptureMouse(WindowId id) {
    if (!m_impl->windows.SetCapture(id)) {
        return Fail("CaptureMouse", "no such window");
    }
    // SDL grabs for the window under the mouse; while a button is held X already grabs implicitly, so a
    // refusal here still leaves the drag to us. Events are routed to the capture in any case.
    SDL_CaptureMouse(SDL_TRUE);
    return true;
}

void SdlPlatform::ReleaseMouse() {
    if (m_impl->windows.GetCapture() != 0) {
        m_impl->windows.ReleaseCapture();
        SDL_CaptureMouse(SDL_FALSE);
    }
}

WindowId SdlPlatform::GetCapture() {
    return m_impl->windows.GetCapture();
}

void SdlPlatform::SetCursorShape(CursorShape shape) {
    CursorHandle& cursor = m_impl->cursors[static_cast<size_t>(shape)];
    if (!cursor) {
        cursor.reset(SDL_CreateSystemCursor(SystemCursor(shape)));
    }
    if (cursor) {
        SDL_SetCursor(cursor.get());
    }
}

void SdlPlatform::SetTextInput(bool on) {
    m_impl->textInput = on;
    if (on) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

// Loop.

bool SdlPlatform::WaitEvent(NativeEvent& out, int timeoutMs) {
    const uint64_t start = SDL_GetTicks64();
    for (;;) {
        if (m_impl->PopPending(out)) {
            return true;
        }
        SDL_Event event;
        if (SDL_PollEvent(&event)) {
            m_impl->Translate(event);
            continue;
        }
        if (m_impl->TakeDueTimers()) {
            continue;
        }
        if (timeoutMs == 0) {
            return false;
        }
        const uint64_t now = SDL_GetTicks64();
        int64_t wait = -1;
        if (timeoutMs > 0) {
            const uint64_t elapsed = now - start;
            if (elapsed >= static_cast<uint64_t>(timeoutMs)) {
                return false;
            }
            wait = static_cast<int64_t>(timeoutMs) - static_cast<int64_t>(elapsed);
        }
        if (const std::optional<uint64_t> next = m_impl->timers.NextDeadline()) {
            const int64_t untilTimer = *next > now ? static_cast<int64_t>(*next - now) : 0;
            wait = wait < 0 ? untilTimer : std::min(wait, untilTimer);
        }
        if (wait == 0) {
            continue;
        }
        const int got =
            wait < 0 ? SDL_WaitEvent(&event)
                     : SDL_WaitEventTimeout(&event, static_cast<int>(std::min<int64_t>(wait, INT32_MAX)));
        if (got) {
            m_impl->Translate(event);
        }
    }
}

void SdlPlatform::PostQuit(int code) {
    NativeEvent event;
    event.type = EventType::Quit;
    event.quitCode = code;
    m_impl->Push(event);
}

bool SdlPlatform::PostCloseRequest(WindowId id) {
    if (!m_impl->Find(id)) {
        return Fail("PostCloseRequest", "no such window");
    }
    m_impl->PushWindowEvent(EventType::CloseRequested, id);
    return true;
}

void SdlPlatform::Wake() {
    SDL_Event event{};
    event.type = m_impl->wakeEvent;
    SDL_PushEvent(&event);
}

uint64_t SdlPlatform::Now() {
    return SDL_GetTicks64();
}

TimerId SdlPlatform::StartTimer(int intervalMs) {
    return StartDeadlineTimer(m_impl->timers, SDL_GetTicks64(), intervalMs);
}

bool SdlPlatform::StopTimer(TimerId timer) {
    return StopDeadlineTimer(m_impl->timers, timer);
}

// Clipboard.

bool SdlPlatform::SetClipboardText(std::u16string_view text) {
    if (!AcceptClipboardText(text)) {
        return false;
    }
    if (SDL_SetClipboardText(Utf16ToUtf8(text).c_str()) != 0) {
        return Fail("SetClipboardText", SDL_GetError());
    }
    // SDL leaves the claim of the selection in the X connection's output buffer until the next pump; a
    // client that asks meanwhile would find no owner. Pumping sends it now (events stay queued for us).
    SDL_PumpEvents();
    return true;
}

bool SdlPlatform::GetClipboardText(std::u16string& out) {
    char* text = SDL_GetClipboardText();
    if (!text) {
        return Fail("GetClipboardText", SDL_GetError());
    }
    std::u16string decoded = Utf8ToUtf16(text);
    SDL_free(text);
    return DeliverClipboardText(std::move(decoded), out);
}

} // namespace platform

// The modal dialog: its native window, placement over the owner, the nested loop and closing; and the
// database export shortcut of every window.
#include "ui/window/juxDialog.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "core/juxLog.h"
#include "core/juxMessageBox.h"
#include "ui/controls/juxCaptionBar.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/window/WindowEvent.h"
#include "ui/window/juxPaintEnvironment.h"
#include "ui/window/juxWindowSurfaces.h"
#include "ui/window/juxWindowSystem.h"

#include <utility>

namespace {

// Up to this screen width a maximized dialog is shown maximized.
constexpr int kMaximizeUpToWidth = 1024;

WindowEvent MakeWindowEvent(juxComponent& window) {
    WindowEvent event;
    event.SetId(window.GetId());
    event.SetSourceId(window.GetId());
    return event;
}

juxDatabaseExportShortcut& ExportShortcut() {
    static juxDatabaseExportShortcut shortcut;
    return shortcut;
}

} // namespace

juxDialog::juxDialog()
    : m_surfaces(std::make_unique<juxWindowSurfaces>()), m_captionBar(std::make_unique<juxCaptionBar>()) {
    m_className = juxString(u"juxDialog");
    GetNativeWindowObject().SetShowsTranslatedTitle(true);
}

juxDialog::~juxDialog() {
    // A window left open by a quit must not send its events to a dead object.
    DestroyNativeWindow();
}

void juxDialog::DestroyNativeWindow() {
    const platform::WindowId handle = GetHandle();
    if (handle == 0) {
        return;
    }
    juxUnregisterWindowProcedure(handle);
    m_surfaces->Release();
    if (platform::Platform* platform = juxGetPlatform();
        platform != nullptr && GetNativeWindowObject().Exists()) {
        platform->DestroyWindow(handle);
    }
    SetHandle(0);
}

int juxDialog::Show(juxComponent* parent) {
    return RunModal(this, parent, TranslateLabel(GetTitle()), m_cancelOpen);
}

int juxDialog::RunModal(juxDialog* dialog, juxComponent* parent, const juxString& title, int cancelOpen) {
    return dialog != nullptr ? dialog->RunModalLoop(parent, title, cancelOpen) : 0;
}

int juxDialog::RunModalLoop(juxComponent* parent, const juxString& title, int cancelOpen) {
    platform::Platform* platform = juxGetPlatform();
    if (parent == nullptr || platform == nullptr) {
        return 0;
    }
    const juxString parentClass = parent->GetClassName();
    juxWindow* owner = parentClass.EqualsNoCase(u"juxDialog") || parentClass.EqualsNoCase(u"juxFrame")
                           ? dynamic_cast<juxWindow*>(parent)
                           : parent->GetWindow();
    if (owner == nullptr) {
        return 0;
    }
    return RunNativeLoop(owner->GetHandle(), false, title, cancelOpen);
}

int juxDialog::ShowUnowned(const juxString& title) {
    if (juxGetPlatform() == nullptr) {
        return 0;
    }
    return RunNativeLoop(0, true, title, m_cancelOpen);
}

int juxDialog::RunNativeLoop(juxNativeWindow ownerHandle, bool unowned, const juxString& title,
                             int cancelOpen) {
    platform::Platform* platform = juxGetPlatform();
    m_owner = ownerHandle;

    platform::WindowSpec spec;
    // Without an owner the window stands on its own, as a top-level window does.
    spec.kind = unowned ? platform::WindowKind::Frame : platform::WindowKind::Dialog;
    spec.owner = m_owner;
    spec.title = title.Str();
    const platform::WindowId handle = platform->CreateWindow(spec);
    if (handle == 0) {
        juxShowError(0, Utf8ToWide(platform->GetLastError()), juxString(u"juxDialog CreateWindow Error"));
        return 0;
    }
    SetHandle(handle);
    m_surfaces->Attach();
    juxRegisterWindowProcedure(handle, this);
    m_closedCalled = 0;

    WindowEvent event = MakeWindowEvent(*this);
    Build(&event);

    const platform::Size screen = platform->GetScreenSize();
    const juxRect placement = ComputePlacement(screen.width, screen.height);
    // Read after Build, which is where screens refuse to open.
    if (cancelOpen != 0 || m_cancelOpen != 0) {
        DestroyNativeWindow();
        return 1;
    }
    GetNativeWindowObject().MoveWindow(placement);
    platform->SetWindowTitle(handle, GetNativeWindowObject().GetShownTitle().View());
    juxRect client(0, 0, 0, 0);
    GetClientRect(client);
    GetContentPane()->SetLocation(0, 0);
    GetContentPane()->SetSize(client.width, client.height);
    BlockOtherWindows(*platform, handle);
    const bool maximize = IsMaximized() != 0 && screen.width <= kMaximizeUpToWidth;
    platform->ShowWindow(handle, maximize ? platform::ShowMode::Maximized : platform::ShowMode::Normal);
    GetClientRect(client);
    SetLocation(client.x, client.y);
    SetSize(client.width, client.height);

    // The ended flag is looked at before each wait: after Close no further event is taken here, so
    // none is lost to the loop around this one.
    m_ended = 0;
    bool opened = false;
    platform::NativeEvent native;
    while (m_ended == 0 && platform->WaitEvent(native, -1)) {
        if (native.type == platform::EventType::Quit) {
            // Only this loop would end: the quit goes on to the loops around it.
            platform->PostQuit(native.quitCode);
            break;
        }
        juxDispatchNativeEvent(native);
        if (!opened) {
            opened = true;
            WindowEvent openedEvent = MakeWindowEvent(*this);
            Opened(&openedEvent);
        }
    }
    m_ended = 1;
    m_surfaces->Release();
    if (m_closedCalled == 0) {
        m_closedCalled = 1;
        WindowEvent closed = MakeWindowEvent(*this);
        Closed(&closed);
    }
    ReactivateOwner();
    return 1;
}

void juxDialog::BlockOtherWindows(platform::Platform& platform, platform::WindowId handle) {
    m_previousActive = platform.GetActiveWindow();
    m_previousFocus = g_theApp().GetFocusedComponentId();
    m_blocked.clear();
    // Disabling a window cancels its mouse capture, as on the desktop. A dialog opened from a press
    // handler finds the window holding it since the press before, and would get none of its own clicks.
    if (const platform::WindowId capture = platform.GetCapture(); capture != 0 && capture != handle) {
        platform.ReleaseMouse();
    }
    // Modal over every window of the program, not only the owner: a box shown for no window, or over
    // a dialog, blocks the main window as well. Windows disabled already stay as they are, so a nested
    // dialog gives back only what it took.
    for (const platform::WindowId window : juxRegisteredWindows()) {
        if (window != handle && platform.IsWindowEnabled(window)) {
            platform.SetWindowEnabled(window, false);
            m_blocked.push_back(window);
        }
    }
    platform.SetWindowModal(handle, true);
    m_blocking = true;
}

void juxDialog::ReactivateOwner() {
    platform::Platform* platform = juxGetPlatform();
    if (platform == nullptr || !m_blocking) {
        return;
    }
    m_blocking = false;
    for (const platform::WindowId window : m_blocked) {
        platform->SetWindowEnabled(window, true); // a window closed meanwhile just fails
    }
    m_blocked.clear();
    // The focus goes back to the control and the window that had it when the dialog opened.
    const platform::WindowId back = m_previousActive != 0 && m_previousActive != GetHandle() &&
                                            platform->IsWindowVisible(m_previousActive)
                                        ? m_previousActive
                                        : m_owner;
    if (back == 0 || !platform->IsWindowVisible(back)) {
        return;
    }
    if (m_previousFocus > 0) {
        g_theApp().SetFocusedComponentId(m_previousFocus);
    }
    platform->ActivateWindow(back);
}

int juxDialog::Close() {
    WindowEvent event = MakeWindowEvent(*this);
    if (CanClose(&event) == 0) {
        return 0;
    }
    const bool exists = GetNativeWindowObject().Exists();
    if (exists) {
        ReactivateOwner();
    }
    if (m_closedCalled == 0) {
        m_closedCalled = 1;
        Closed(&event);
    }
    if (exists) {
        DestroyNativeWindow();
    }
    m_ended = 1;
    return 1;
}

juxDrawable* juxDialog::GetDrawingSurface(juxComponent*) {
    return m_surfaces->GetBackBuffer(GetClientWidth(), GetClientHeight());
}

void juxDialog::Paint(juxDrawable*, juxRect rect) {
    PaintContentPane(*m_surfaces, rect);
}

void juxDialog::CloseRequested() {
    Close();
}

void juxDialog::FlushRect(int x, int y, int width, int height) {
    m_surfaces->Flush(GetHandle(), juxRect(x, y, width, height));
}

void juxDialog::HandleAction(ActionEvent*) {}

void juxRouteOkCancel(juxDialog& dialog, const ActionEvent* event, int okCommand, int cancelCommand) {
    if (event == nullptr) {
        return;
    }
    if (event->GetId() == okCommand) {
        dialog.OnOK();
    } else if (event->GetId() == cancelCommand) {
        dialog.OnCancel();
    }
}

void juxSetDatabaseExportShortcut(juxDatabaseExportShortcut shortcut) {
    ExportShortcut() = std::move(shortcut);
}

void juxRunDatabaseExportShortcut(juxWindow* window) {
    const juxDatabaseExportShortcut& shortcut = ExportShortcut();
    if (window == nullptr || !shortcut.administratorName || !shortcut.runExportDialog) {
        return;
    }
    const juxString user = shortcut.administratorName();
    if (user.IsEmpty()) {
        return;
    }
    juxLogLine(juxString(u"Database export opened by ") + user);
    // A copy: the dialog's handlers may register another shortcut meanwhile.
    const std::function<void(juxWindow*)> run = shortcut.runExportDialog;
    run(window);
}

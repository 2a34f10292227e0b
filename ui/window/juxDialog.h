// The class of every screen that opens over another window: setup forms, lists, reports, pick lists and
// the standard input dialogs. A screen derives from it, sets its size and title, builds its controls in
// Build, handles its buttons in HandleAction, and is run with Show (parent): Show creates the native
// window, builds it, shows it over its disabled owner and runs an event loop of its own on the same
// thread until the dialog is closed, then answers. The screen object lives on the caller's stack; its
// result is read from its own members after Show.
//
// Ways to end it: Close (a screen's OK or Cancel, often through OnOK and OnCancel), Escape with
// SetEscapeCancels, and the close box; CanClose may refuse each of them. A quit arriving while the
// dialog runs ends its loop and is passed on, so that the loops around it end too.
//
// While it runs, every other window of the program receives no input (each is disabled) but keeps
// painting, timers keep ticking, and the dialog stays stacked above those windows; when it closes, they
// are enabled again and the focus returns to the window and the control that had it before.
#pragma once

#include "ui/window/juxWindow.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {
class Platform;
}
class juxCaptionBar;
class juxWindowSurfaces;

class juxDialog : public juxWindow {
  public:
    juxDialog();
    // Destroys a native window still open (a dialog whose loop ended by a quit).
    ~juxDialog() override;

    // Runs the dialog modally over the parent's window with its title translated: 1 when it was built
    // (shown and closed, or cancelled at opening), 0 when it could not open (no parent, no owner window,
    // the window layer refused; the last shows "juxDialog CreateWindow Error").
    int Show(juxComponent* parent);
    // From Build: the dialog is destroyed right after building, without being shown.
    void CancelOpen() { m_cancelOpen = 1; }
    static int RunModal(juxDialog* dialog, juxComponent* parent, const juxString& title, int cancelOpen);
    // Runs the dialog modally with no owner, as a window of its own (boxes shown for no window), with
    // the title as given; 1 when it was built, 0 when it could not open.
    int ShowUnowned(const juxString& title);

    juxDrawable* GetDrawingSurface(juxComponent* component) override;
    // CanClose, then the owner enabled and activated, Closed, the window destroyed; the loop ends
    // without waiting for another event. 1 when closed, 0 when CanClose refused.
    int Close() override;
    juxWindow* GetWindow() override { return this; }
    juxWindow* GetNativeWindow() override { return this; }
    void Paint(juxDrawable* surface, juxRect rect) override;
    void CloseRequested() override;
    void FlushRect(int x, int y, int width, int height) override;
    void HandleAction(ActionEvent* event) override;

    juxCaptionBar& GetCaptionBar() { return *m_captionBar; }
    // The loop has ended or is ending.
    int IsEnded() const { return m_ended; }

  private:
    int RunModalLoop(juxComponent* parent, const juxString& title, int cancelOpen);
    int RunNativeLoop(juxNativeWindow ownerHandle, bool unowned, const juxString& title, int cancelOpen);
    // Disables every other window of the program and marks the dialog modal, remembering what to give
    // back; ReactivateOwner gives it back and returns the focus.
    void BlockOtherWindows(platform::Platform& platform, platform::WindowId handle);
    void ReactivateOwner();
    void DestroyNativeWindow();

    std::unique_ptr<juxWindowSurfaces> m_surfaces;
    std::unique_ptr<juxCaptionBar> m_captionBar;
    int m_ended = 0;
    int m_cancelOpen = 0;
    int m_closedCalled = 0;
    juxNativeWindow m_owner = 0;
    std::vector<juxNativeWindow> m_blocked;
    juxNativeWindow m_previousActive = 0;
    int32_t m_previousFocus = 0;
    bool m_blocking = false;
};

// A dialog's OK and Cancel buttons taken as Enter and Escape are: okCommand runs the dialog's OnOK,
// cancelCommand its OnCancel; a null event and other ids do nothing.
void juxRouteOkCancel(juxDialog& dialog, const ActionEvent* event, int okCommand, int cancelCommand);

// Ctrl+Shift+F12 in any window opens the database export dialog, for a logged-in administrator only.
// The check of the user and the dialog live above the window layer and are registered here; until both
// are, the shortcut does nothing.
struct juxDatabaseExportShortcut {
    // The name of the logged-in user when that user holds the administrator right; empty otherwise.
    std::function<juxString()> administratorName;
    // Runs the export dialog modally with the window as parent.
    std::function<void(juxWindow* parent)> runExportDialog;
};
void juxSetDatabaseExportShortcut(juxDatabaseExportShortcut shortcut);
// The shortcut pressed in the window: checks the user, logs who opened the export and runs it.
void juxRunDatabaseExportShortcut(juxWindow* window);

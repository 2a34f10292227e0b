// Where the toolkit's windows meet the window layer: the Platform they run on (kept once, by the
// application object; juxInstallToolkit gives it), the map from a native window's id to the object that
// handles its events (where a native window would carry its object in its user data), the dispatch of
// one platform event, which the frame's loop and every modal loop call for each event they take, and
// the closing of every window of the program.
//
// What it deliberately does not do: no loop of its own (the frame and the dialogs run theirs), no
// ownership of windows or of the platform.
#pragma once

#include "platform/window/NativeEvent.h"
#include "platform/window/Platform.h"
#include "ui/window/juxWindowProcedure.h"

#include <functional>
#include <vector>

class juxFrame;

// The window layer every window of the toolkit is created on: g_theApp().GetPlatform(), given by
// juxInstallToolkit. Null: windows cannot be created.
platform::Platform* juxGetPlatform();
// Forgets every registered procedure: ids of another platform mean nothing on the next one.
void juxClearWindowProcedures();

// The procedure of a native window: registered once the window is stored (until then its events find
// nobody and are ignored), removed when it is destroyed.
void juxRegisterWindowProcedure(platform::WindowId window, juxWindowProcedure* procedure);
void juxUnregisterWindowProcedure(platform::WindowId window);
juxWindowProcedure* juxFindWindowProcedure(platform::WindowId window);
// Every native window with a registered procedure, oldest first.
std::vector<platform::WindowId> juxRegisteredWindows();

// Watchers of mouse presses: each hears every button press in a window of the program before that
// window's procedure does, so that a popup which closes on a press outside itself (the drop-down list)
// is gone first and the press then goes on as usual. A watcher may remove itself or others while it
// runs. juxAddPressWatcher answers the number that removes it (0, and nothing added, for an empty
// function); removing an unknown number does nothing.
int juxAddPressWatcher(std::function<void(const platform::NativeEvent& press)> watcher);
void juxRemovePressWatcher(int number);

// One event of the loop: a timer tick to the timer manager, a window's event to its procedure; others
// (wake, quit, events of unknown windows) do nothing here. Quit is the loop's own business.
void juxDispatchNativeEvent(const platform::NativeEvent& event);

// Sends a close request, synchronously, to every window with a procedure but the main frame (frames and
// dialogs ask CanClose and close, popups close), then posts one to the main frame, so that it closes
// once the caller has returned to the loop. Windows opened meanwhile are left alone.
void juxCloseAllWindows(juxFrame* mainFrame);

// Where the toolkit's windows meet the window layer: the one Platform they run on, the map from a
// native window's id to the object that handles its events (where a native window would carry its
// object in its user data), and the dispatch of one platform event, which the frame's loop and every
// modal loop call for each event they take. Also the few application-wide values the windows keep until
// the application object owns them: the main frame and the screen size read when it was created.
//
// What it deliberately does not do: no loop of its own (the frame and the dialogs run theirs), no
// ownership of windows or of the platform.
#pragma once

#include "platform/window/NativeEvent.h"
#include "platform/window/Platform.h"
#include "ui/window/juxWindowProcedure.h"

#include <cstdint>
#include <functional>

class juxFrame;

// The window layer every window of the toolkit is created on (not owned; it must outlive them). Also
// becomes the platform of the application's timer manager. Null: windows cannot be created.
void juxSetPlatform(platform::Platform* platform);
platform::Platform* juxGetPlatform();

// The procedure of a native window: registered once the window is stored (until then its events find
// nobody and are ignored), removed when it is destroyed.
void juxRegisterWindowProcedure(platform::WindowId window, juxWindowProcedure* procedure);
void juxUnregisterWindowProcedure(platform::WindowId window);
juxWindowProcedure* juxFindWindowProcedure(platform::WindowId window);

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

// The main frame: set by the frame's constructor, cleared by its destructor. The listener (the
// application object's, once it exists) hears every change; null for none.
juxFrame* juxGetMainFrame();
void juxSetMainFrame(juxFrame* frame);
void juxSetMainFrameListener(std::function<void(juxFrame*)> listener);

// The screen size as read when the frame created its native window; 0 before. The list chooser reads
// them to place itself within the screen.
int32_t& juxScreenWidth();
int32_t& juxScreenHeight();

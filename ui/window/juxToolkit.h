// The toolkit's one install call: everything the window toolkit serves to the layers below it is filled
// here, in one place, at start-up (after the window layer is open, before the first window):
//
// - the window layer the toolkit runs on, kept by the application object (g_theApp().SetPlatform),
//   through which the clipboard works, and the platform of the application's timer manager;
// - the application object's colour-scheme selector (juxSelectColorSchemeForSkin) and its
//   close-all-windows handler (juxCloseAllWindows over the toolkit's windows);
// - core's shell opener: the desktop hand-off over platform/shell (xdg-open without a shell);
// - core's owner of the boxes shown on the main frame (juxMainFrameOwner): the native window of
//   g_theApp()'s main frame, none while there is no main frame.
//
// The controls and the dialogs add their own install calls on top; this one knows nothing of them.
#pragma once

namespace platform {
class Platform;
}

// Gives the toolkit its window layer (not owned; it must outlive every window and timer on it) and fills
// the slots above. A null platform takes the window layer away again (tests end with it): windows cannot
// be created, timers of the previous platform are stopped, the procedures of its windows are forgotten;
// the other slots stay filled and do nothing without windows.
void juxInstallToolkit(platform::Platform* platform);

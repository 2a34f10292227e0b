// The toolkit's install call.
#include "ui/window/juxToolkit.h"

#include "core/juxApplication.h"
#include "core/juxMessageBox.h"
#include "core/juxShellOpen.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxDesktopLaunch.h"
#include "ui/window/juxFrame.h"
#include "ui/window/juxTimerManager.h"
#include "ui/window/juxWindowSystem.h"

void juxInstallToolkit(platform::Platform* platform) {
    g_theApp().SetPlatform(platform);
    juxGetTimerManager().SetPlatform(platform);
    juxClearWindowProcedures();
    juxApplication::SetColorSchemeSelector(&juxSelectColorSchemeForSkin);
    juxApplication::SetCloseAllWindowsHandler(&juxCloseAllWindows);
    juxSetShellOpener(&juxOpenOnDesktop);
    juxSetMainFrameOwnerSource([]() -> juxNativeWindow {
        juxFrame* frame = g_theApp().GetMainFrame();
        return frame != nullptr ? frame->GetBoxOwner() : 0;
    });
}

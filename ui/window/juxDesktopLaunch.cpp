// The desktop launch operations over platform/shell.
#include "ui/window/juxDesktopLaunch.h"

#include "core/juxApplication.h"
#include "core/juxIniFile.h"
#include "core/juxLog.h"
#include "platform/shell/DesktopLauncher.h"

bool juxOpenOnDesktop(const juxString& pathOrAddress) {
    platform::DesktopLauncher launcher;
    if (!launcher.Open(WideToUtf8(pathOrAddress.CStr()))) {
        juxLogLine(Utf8ToWide(launcher.GetLastError()));
        return false;
    }
    return true;
}

juxString juxCalculatorSetting(const juxString& settingsPath) {
    juxIniFile settings;
    if (settingsPath.IsEmpty() || !settings.Load(settingsPath)) {
        return juxString();
    }
    return settings.GetValue(juxString(u"Programs"), juxString(u"Calculator")).Trim();
}

void juxRunCalculator() {
    platform::DesktopLauncher launcher;
    launcher.SetCalculatorProgram(WideToUtf8(juxCalculatorSetting(g_theApp().GetSettingsPath()).CStr()));
    if (!launcher.RunCalculator()) {
        juxLogLine(Utf8ToWide(launcher.GetLastError()));
    }
}

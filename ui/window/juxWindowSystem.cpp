// The window layer's registration, the procedure map and the dispatch of one event.
#include "ui/window/juxWindowSystem.h"

#include "core/juxApplication.h"
#include "ui/window/juxFrame.h"
#include "ui/window/juxTimerManager.h"

#include <map>
#include <utility>
#include <vector>

namespace {

std::map<platform::WindowId, juxWindowProcedure*>& Procedures() {
    static std::map<platform::WindowId, juxWindowProcedure*> procedures;
    return procedures;
}

std::map<int, std::function<void(const platform::NativeEvent&)>>& PressWatchers() {
    static std::map<int, std::function<void(const platform::NativeEvent&)>> watchers;
    return watchers;
}

// Each watcher hears the press once, unless an earlier one removed it meanwhile.
void TellPressWatchers(const platform::NativeEvent& press) {
    std::vector<int> numbers;
    for (const auto& entry : PressWatchers()) {
        numbers.push_back(entry.first);
    }
    for (int number : numbers) {
        const auto it = PressWatchers().find(number);
        if (it != PressWatchers().end()) {
            // A copy: the watcher may remove itself while it runs.
            const std::function<void(const platform::NativeEvent&)> watcher = it->second;
            watcher(press);
        }
    }
}

} // namespace

platform::Platform* juxGetPlatform() {
    return g_theApp().GetPlatform();
}

void juxClearWindowProcedures() {
    Procedures().clear();
}

void juxRegisterWindowProcedure(platform::WindowId window, juxWindowProcedure* procedure) {
    if (window != 0 && procedure != nullptr) {
        Procedures()[window] = procedure;
    }
}

void juxUnregisterWindowProcedure(platform::WindowId window) {
    Procedures().erase(window);
}

juxWindowProcedure* juxFindWindowProcedure(platform::WindowId window) {
    const auto it = Procedures().find(window);
    return it == Procedures().end() ? nullptr : it->second;
}

int juxAddPressWatcher(std::function<void(const platform::NativeEvent& press)> watcher) {
    static int lastNumber = 0;
    if (!watcher) {
        return 0;
    }
    PressWatchers()[++lastNumber] = std::move(watcher);
    return lastNumber;
}

void juxRemovePressWatcher(int number) {
    PressWatchers().erase(number);
}

void juxDispatchNativeEvent(const platform::NativeEvent& event) {
    switch (event.type) {
    case platform::EventType::Timer:
        juxGetTimerManager().DispatchTimer(event.timer);
        return;
    case platform::EventType::Wake:
    case platform::EventType::Quit:
    case platform::EventType::None:
        return;
    case platform::EventType::MouseDown:
        TellPressWatchers(event);
        break;
    default:
        break;
    }
    if (juxWindowProcedure* procedure = juxFindWindowProcedure(event.window)) {
        procedure->WindowProc(event);
    }
}

std::vector<platform::WindowId> juxRegisteredWindows() {
    std::vector<platform::WindowId> windows;
    for (const auto& entry : Procedures()) {
        windows.push_back(entry.first);
    }
    return windows;
}

void juxCloseAllWindows(juxFrame* mainFrame) {
    platform::Platform* platform = juxGetPlatform();
    if (platform == nullptr || mainFrame == nullptr) {
        return;
    }
    const platform::WindowId mainWindow = mainFrame->GetHandle();
    // A close may destroy other windows (owned ones die with their owner) and unregister them, so the
    // ids are taken first and each is looked up again before its turn.
    std::vector<platform::WindowId> windows;
    for (const auto& entry : Procedures()) {
        if (entry.first != mainWindow) {
            windows.push_back(entry.first);
        }
    }
    // The newest first: a dialog closes before the window it was opened over.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if (juxWindowProcedure* procedure = juxFindWindowProcedure(*it)) {
            platform::NativeEvent request;
            request.type = platform::EventType::CloseRequested;
            request.window = *it;
            procedure->WindowProc(request);
        }
    }
    if (mainWindow != 0) {
        platform->PostCloseRequest(mainWindow);
    }
}

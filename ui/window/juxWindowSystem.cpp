// The window layer's registration, the procedure map and the dispatch of one event.
#include "ui/window/juxWindowSystem.h"

#include "ui/window/juxTimerManager.h"

#include <map>
#include <utility>
#include <vector>

namespace {

platform::Platform*& CurrentPlatform() {
    static platform::Platform* current = nullptr;
    return current;
}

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

juxFrame*& MainFrame() {
    static juxFrame* frame = nullptr;
    return frame;
}

std::function<void(juxFrame*)>& MainFrameListener() {
    static std::function<void(juxFrame*)> listener;
    return listener;
}

} // namespace

void juxSetPlatform(platform::Platform* platform) {
    CurrentPlatform() = platform;
    juxGetTimerManager().SetPlatform(platform);
    // Ids of another platform mean nothing on this one.
    Procedures().clear();
}

platform::Platform* juxGetPlatform() {
    return CurrentPlatform();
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

juxFrame* juxGetMainFrame() {
    return MainFrame();
}

void juxSetMainFrame(juxFrame* frame) {
    MainFrame() = frame;
    if (MainFrameListener()) {
        MainFrameListener()(frame);
    }
}

void juxSetMainFrameListener(std::function<void(juxFrame*)> listener) {
    MainFrameListener() = std::move(listener);
}

int32_t& juxScreenWidth() {
    static int32_t width = 0;
    return width;
}

int32_t& juxScreenHeight() {
    static int32_t height = 0;
    return height;
}

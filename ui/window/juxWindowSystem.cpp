// The window layer's registration, the procedure map and the dispatch of one event.
#include "ui/window/juxWindowSystem.h"

#include "ui/window/juxTimerManager.h"

#include <map>
#include <utility>

namespace {

platform::Platform*& CurrentPlatform() {
    static platform::Platform* current = nullptr;
    return current;
}

std::map<platform::WindowId, juxWindowProcedure*>& Procedures() {
    static std::map<platform::WindowId, juxWindowProcedure*> procedures;
    return procedures;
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

void juxDispatchNativeEvent(const platform::NativeEvent& event) {
    switch (event.type) {
    case platform::EventType::Timer:
        juxGetTimerManager().DispatchTimer(event.timer);
        return;
    case platform::EventType::Wake:
    case platform::EventType::Quit:
    case platform::EventType::None:
        return;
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

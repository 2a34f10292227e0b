#include "platform/window/EventQueue.h"

namespace platform {

bool IsInputEvent(EventType type) {
    switch (type) {
    case EventType::MouseDown:
    case EventType::MouseUp:
    case EventType::MouseMove:
    case EventType::MouseWheel:
    case EventType::KeyDown:
    case EventType::Text:
        return true;
    default:
        return false;
    }
}

bool EventQueue::Pop(NativeEvent& out, KeyState& keys, const DeadlineList& timers,
                     const std::function<bool(WindowId)>& windowExists) {
    while (!m_events.empty()) {
        NativeEvent event = m_events.front();
        m_events.pop_front();
        bool deliverable = true;
        switch (event.type) {
        case EventType::Timer:
            deliverable = timers.Contains(event.timer);
            break;
        case EventType::Wake:
        case EventType::Quit:
            break;
        default:
            deliverable = windowExists(event.window);
            break;
        }
        if (!deliverable) {
            continue;
        }
        if (IsInputEvent(event.type)) {
            keys = event.keys;
        } else {
            event.keys = keys;
        }
        out = event;
        return true;
    }
    return false;
}

} // namespace platform

// The shared part of every backend: the last-error text and the clipboard and timer rules.
#include "platform/window/Platform.h"

#include "platform/window/DeadlineList.h"

#include <utility>

namespace platform {

// Turns every refused operation into one stored error text and a false answer, which the clipboard
// and timer helpers below pass on, so a backend can return their result directly as its own.
bool Platform::Fail(std::string_view operation, std::string_view reason) {
    m_lastError.assign(operation);
    m_lastError += ": ";
    m_lastError += reason;
    return false;
}

bool Platform::AcceptClipboardText(std::u16string_view text) {
    return text.empty() ? Fail("SetClipboardText", "the text is empty") : true;
}

bool Platform::DeliverClipboardText(std::u16string text, std::u16string& out) {
    if (text.empty()) {
        return Fail("GetClipboardText", "the clipboard holds no text");
    }
    out = std::move(text);
    return true;
}

TimerId Platform::StartDeadlineTimer(DeadlineList& timers, uint64_t now, int intervalMs) {
    if (intervalMs < 1) {
        // Fail answers false, but a timer id is wanted here, so its result is dropped and 0, the
        // id that means none, is returned.
        Fail("StartTimer", "the interval must be at least 1 ms");
        return 0;
    }
    return timers.Add(now, intervalMs);
}

bool Platform::StopDeadlineTimer(DeadlineList& timers, TimerId timer) {
    return timers.Remove(timer) ? true : Fail("StopTimer", "no such timer");
}

} // namespace platform

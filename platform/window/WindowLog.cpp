// The window layer's log sink: one slot, standard error until someone fills it.
#include "platform/window/WindowLog.h"

#include <cstdio>
#include <utility>

namespace platform {

namespace {

WindowLogSink& SinkSlot() {
    static WindowLogSink sink;
    return sink;
}

} // namespace

void SetWindowLogSink(WindowLogSink sink) {
    SinkSlot() = std::move(sink);
}

void LogWindowLine(std::string_view line) {
    const WindowLogSink& sink = SinkSlot();
    if (sink) {
        sink(line);
    } else {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}

} // namespace platform

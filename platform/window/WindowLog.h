// Where the window layer reports what goes wrong outside any call of its own, so that no caller could
// be answered false: an X error of a request that SDL made by itself (its wake-up message to a window
// that had closed). One line per report, without a line end. The layer knows nothing above it: core
// connects the sink to the application log when the application sets the log path.
#pragma once

#include <functional>
#include <string_view>

namespace platform {

using WindowLogSink = std::function<void(std::string_view line)>;

// The sink that receives the lines; an empty one sends them to standard error, where the window
// system's own reports went.
void SetWindowLogSink(WindowLogSink sink);
// Hands one line to the sink. The UI thread calls it (the window system's handlers run inside calls
// that thread makes).
void LogWindowLine(std::string_view line);

} // namespace platform

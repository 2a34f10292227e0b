// The X error handler of the SDL backend: one log line per error, never the end of the process. Kept
// apart from SdlPlatform.cpp because Xlib's headers define names (Window, None, Status) that clash with
// the backend's own.
#include "platform/window/sdl/SdlXErrorLog.h"

#include "platform/window/WindowLog.h"

#include <SDL2/SDL.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstring>

namespace platform {

namespace {

// Called by Xlib inside the call that read the error off its connection; it may only look the texts up,
// as Xlib's own default handler does, and must not make requests.
int LogXError(Display* display, XErrorEvent* error) {
    char what[160] = "";
    XGetErrorText(display, error->error_code, what, sizeof what);
    char number[16];
    std::snprintf(number, sizeof number, "%d", error->request_code);
    char request[80] = "";
    XGetErrorDatabaseText(display, "XRequest", number, "", request, sizeof request);
    char line[400];
    std::snprintf(line, sizeof line, "X error: %s; request %s%s%d.%d, resource 0x%lx, serial %lu", what,
                  request, request[0] != '\0' ? " " : "", error->request_code, error->minor_code,
                  error->resourceid, error->serial);
    LogWindowLine(line);
    return 0;
}

} // namespace

SdlXErrorLog::SdlXErrorLog() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver != nullptr && std::strcmp(driver, "x11") == 0) {
        XSetErrorHandler(&LogXError);
        m_installed = true;
    }
}

SdlXErrorLog::~SdlXErrorLog() {
    if (m_installed) {
        // Xlib's default, as before SDL started; never SDL's handler, which a later start of SDL would
        // take as the one its own handler ends in, and so call itself.
        XSetErrorHandler(nullptr);
    }
}

} // namespace platform

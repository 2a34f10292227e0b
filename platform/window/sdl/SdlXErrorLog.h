// X errors of requests that SDL makes on its own. SDL wakes its event wait with a message that it sends
// on a second X connection to a window it watches; when that window closes before the X server reads
// the message, the server answers BadWindow. The handler SDL puts in at its video start ends in Xlib's
// default one, which ends the process, and nothing the program does can hold the message back. So the
// backend puts its own handler in place: each error becomes one line of the window layer's log
// (platform/window/WindowLog.h) and the program goes on. Xlib keeps one error handler per process, so it
// covers every connection, SDL's second one included. Fatal I/O errors (the connection to the server
// lost) keep Xlib's handler and stay fatal.
#pragma once

namespace platform {

// The handler is in place while the object lives, when SDL's video driver is x11; on any other driver
// the object does nothing. Construct it after SDL's video start (whose handler it replaces) and destroy
// it after SDL's shutdown, which then puts Xlib's default handler back, as before SDL started.
class SdlXErrorLog {
  public:
    SdlXErrorLog();
    ~SdlXErrorLog();
    SdlXErrorLog(const SdlXErrorLog&) = delete;
    SdlXErrorLog& operator=(const SdlXErrorLog&) = delete;

    bool IsInstalled() const { return m_installed; }

  private:
    bool m_installed = false;
};

} // namespace platform

# The window layer's SDL backend is a library of its own (jux_platform_window_sdl): only the program and
# the tests of a real screen link SDL. SDL stays behind the backend's Impl, so it is linked privately.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
target_link_libraries(jux_platform_window_sdl PUBLIC jux_platform_window jux_platform_text PRIVATE PkgConfig::SDL2)
# The backend's X error handler (SdlXErrorLog) calls Xlib itself: SDL's X11 driver runs on it anyway.
find_package(X11 REQUIRED)
target_link_libraries(jux_platform_window_sdl PRIVATE X11::X11)

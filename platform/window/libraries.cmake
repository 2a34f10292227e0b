# The window layer's SDL backend. SDL stays behind the backend's Impl, so it is linked privately.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
target_link_libraries(jux_platform PRIVATE PkgConfig::SDL2)

# Scanners and cameras through SANE; its headers stay inside platform/scan, so it is linked privately.
pkg_check_modules(SANE REQUIRED IMPORTED_TARGET sane-backends)
target_link_libraries(jux_platform_scan PRIVATE PkgConfig::SANE)

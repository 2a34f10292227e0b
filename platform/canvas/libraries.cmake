# The canvas draws with cairo, lays out text with pango through fontconfig and decodes pictures with
# gdk-pixbuf. Their headers stay inside platform/, so they are linked privately.
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(PANGOCAIRO REQUIRED IMPORTED_TARGET pangocairo)
pkg_check_modules(GDKPIXBUF REQUIRED IMPORTED_TARGET gdk-pixbuf-2.0)
target_link_libraries(jux_platform_canvas PUBLIC jux_platform_text
                      PRIVATE PkgConfig::CAIRO PkgConfig::PANGOCAIRO PkgConfig::GDKPIXBUF)

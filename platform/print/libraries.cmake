# Printing draws pages on the canvas over cairo PDF surfaces (it sees the canvas's cairo side, pango
# included, through CanvasCairo.h), hands finished PDF pages to CUPS and asks it for destinations and
# their default media. CUPS ships no pkg-config file on Debian, so CMake's own FindCups locates it. Their
# headers stay inside platform/, so they are linked privately.
find_package(Cups REQUIRED)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(PANGOCAIRO REQUIRED IMPORTED_TARGET pangocairo)
target_link_libraries(jux_platform_print PUBLIC jux_platform_canvas jux_platform_files jux_platform_text
                      PRIVATE Cups::Cups PkgConfig::CAIRO PkgConfig::PANGOCAIRO)

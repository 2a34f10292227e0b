# Printing hands finished PDF pages to CUPS and asks it for destinations and their default media. The
# Debian package ships no pkg-config file, so CMake's own FindCups locates it. Its headers stay inside
# platform/, so it is linked privately.
find_package(Cups REQUIRED)
target_link_libraries(jux_platform PRIVATE Cups::Cups)

#SMTP(and later the HTTPS posts) go through libcurl; its headers stay inside platform / net, so it is
#linked privately.
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
    target_link_libraries(jux_platform_net PRIVATE PkgConfig::CURL)

#SMTP(and later HTTPS posts) go through libcurl, whose headers stay inside platform /.
pkg_check_modules(JUX_CURL REQUIRED IMPORTED_TARGET libcurl)
    target_link_libraries(jux_platform PRIVATE PkgConfig::JUX_CURL)

# The ODBC connections speak to unixODBC's driver manager; its headers stay inside platform/odbc.
pkg_check_modules(ODBC REQUIRED IMPORTED_TARGET odbc)
target_link_libraries(jux_platform_odbc PUBLIC jux_platform_text PRIVATE PkgConfig::ODBC)

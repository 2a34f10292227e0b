# Workbooks: libgsf writes the OLE2 compound file around our BIFF8 stream, freexl reads .xls files.
# Their headers stay inside platform/workbook, so they are linked privately.
pkg_check_modules(GSF REQUIRED IMPORTED_TARGET libgsf-1)
pkg_check_modules(FREEXL REQUIRED IMPORTED_TARGET freexl)
target_link_libraries(jux_platform_workbook PUBLIC jux_platform_text PRIVATE PkgConfig::GSF PkgConfig::FREEXL)

# Workbooks: libgsf writes the OLE2 compound file around our BIFF8 stream and reads the stream of an
# .xls file back for our own record reader. Its headers stay inside platform/workbook, so it is linked
# privately.
pkg_check_modules(GSF REQUIRED IMPORTED_TARGET libgsf-1)
target_link_libraries(jux_platform_workbook PUBLIC jux_platform_text PRIVATE PkgConfig::GSF)

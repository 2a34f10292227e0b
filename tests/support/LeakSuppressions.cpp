// Allocations that system libraries keep for the life of the process and never free, which the leak
// checker would otherwise report at exit: fontconfig's caches (every text drawn), the buffer libdbus
// keeps once SDL has asked it for input methods, and the image buffer of the scanner layer's test
// backend, whose reader thread is killed with it when a scan is cancelled. Compiled into every test
// executable, since the checker looks this function up by name.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n"
           "leak:libsane-test.so\n";
}

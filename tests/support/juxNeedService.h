// Tests that need a service of the machine (an X server, a database server, an ODBC driver): without
// it such a test is skipped with the reason on a developer's machine, and fails under continuous
// integration (CI=true), where every service must be there, so a missing one cannot pass unnoticed.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

// CI is set to "true" by .ci/run.
inline bool juxRunningInCi() {
    const char* ci = std::getenv("CI");
    return ci != nullptr && std::string_view(ci) == "true";
}

// In a test body or SetUp: when available is false, skips with why, or fails with it under CI.
#define JUX_NEED_SERVICE(available, why)                                                                     \
    do {                                                                                                     \
        if (!(available)) {                                                                                  \
            if (juxRunningInCi()) {                                                                          \
                FAIL() << "a service the tests need under CI is missing: " << (why);                         \
            }                                                                                                \
            GTEST_SKIP() << (why);                                                                           \
        }                                                                                                    \
    } while (false)

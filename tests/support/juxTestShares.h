// A long table of cases walked by several tests of a parametrised suite, each test a share of the
// table in its order: the same checks as one walk over all of it, in tests short enough to run side by
// side. The suite runs over ::testing::Range(size_t{0}, juxShareCount(cases.size(), perTest)) and each
// test takes juxShare(cases, GetParam(), perTest):
//     INSTANTIATE_TEST_SUITE_P(Shares, Suite, juxShares(cases.size(), perTest),
//                              juxShareNames(cases.size(), perTest));
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

inline size_t juxShareCount(size_t cases, size_t perTest) {
    return (cases + perTest - 1) / perTest;
}

template <typename Case>
std::vector<Case> juxShare(const std::vector<Case>& cases, size_t share, size_t perTest) {
    const size_t first = std::min(cases.size(), share * perTest);
    const size_t end = std::min(cases.size(), first + perTest);
    return std::vector<Case>(cases.begin() + static_cast<std::ptrdiff_t>(first),
                             cases.begin() + static_cast<std::ptrdiff_t>(end));
}

// The test's name: "Cases1To10" for the first share of ten (counted from 1, as a reader counts rows).
inline std::string juxShareName(size_t share, size_t perTest, size_t cases) {
    return "Cases" + std::to_string(share * perTest + 1) + "To" +
           std::to_string(std::min(cases, (share + 1) * perTest));
}

// The suite's parameters: one a share.
inline auto juxShares(size_t cases, size_t perTest) {
    return ::testing::Range(size_t{0}, juxShareCount(cases, perTest));
}

// The suite's test names (juxShareName).
inline auto juxShareNames(size_t cases, size_t perTest) {
    return [cases, perTest](const ::testing::TestParamInfo<size_t>& info) {
        return juxShareName(info.param, perTest, cases);
    };
}

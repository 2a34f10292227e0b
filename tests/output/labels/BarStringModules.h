// Reads a bar string back for the encoder tests: the elements after the margin as modules, "1" for a
// bar module and "0" for a space module, so that symbols compare with the published module patterns.
#pragma once

#include "core/juxString.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

inline int ElementWidth(char element) {
    if (element >= 'a' && element <= 'z') {
        return element - 'a' + 1;
    }
    if (element >= 'A' && element <= 'Z') {
        return element - 'A' + 1;
    }
    return element - '0';
}

inline std::string ModulesOf(std::string_view bars) {
    std::string modules;
    for (size_t i = 1; i < bars.size(); ++i) {
        modules.append(static_cast<size_t>(ElementWidth(bars[i])), i % 2 == 1 ? '1' : '0');
    }
    return modules;
}

// A published wide/narrow pattern ("1" wide) as the widths the encoders write: wide 3, narrow 1.
inline std::string WideNarrowWidths(std::string_view pattern) {
    std::string widths;
    for (char element : pattern) {
        widths += element == '1' ? '3' : '1';
    }
    return widths;
}

inline std::string Narrow(const juxString& barString) {
    return barString.ToUtf8();
}

// Each text is refused by encode (called with the text and a bar string): 0, the bar string as it was.
template <typename Encode> void ExpectRefused(std::initializer_list<const char*> texts, Encode encode) {
    for (const char* text : texts) {
        juxString barString = u"unchanged";
        EXPECT_EQ(encode(text, barString), 0) << text;
        EXPECT_EQ(barString, juxString(u"unchanged")) << text;
    }
}

// Comparing names that the system spells in ASCII (field and column names), with the ASCII letters'
// case ignored and every other character compared exactly.
#pragma once

#include <string_view>

namespace platform {

bool EqualIgnoringAsciiCase(std::u16string_view a, std::u16string_view b);

} // namespace platform

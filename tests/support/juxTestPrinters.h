// GoogleTest printers for the class library's value types, so that failures show text, not bytes.
#pragma once

#include "core/juxString.h"

#include <ostream>

void PrintTo(const juxString& text, std::ostream* os);

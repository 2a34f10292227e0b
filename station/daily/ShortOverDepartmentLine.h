// One line of the short/over report's department section: the department's number, the text shown on
// its line and the day's sales counted on it. The first line of the list is the general one, number
// "0", that takes the sales of every department without a line of its own.
#pragma once

#include "core/juxString.h"

struct ShortOverDepartmentLine {
    juxString number;
    juxString description;
    double amount = 0.0;
};

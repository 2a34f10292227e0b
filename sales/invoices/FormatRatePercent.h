// How a percent held as a double becomes the text a line keeps: a tax rate or a discount percent set
// from a number. A rate keeps the precision its stored column holds, so a customer's 8.875 % is charged
// as 8.875 %, not cut to 8.88 %.
#pragma once

#include "core/juxString.h"

// Six decimals rounded half away from zero, the zeros after the second decimal dropped: 8.875 "8.875",
// 8.25 "8.25", 7 "7.00", 8.8888888 "8.888889".
juxString FormatRatePercent(double percent);

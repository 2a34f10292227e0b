// The counting database wrapper lives with the other shared test helpers.
#pragma once

#include "tests/support/CountingDatabase.h"

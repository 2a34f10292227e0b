// The four account histories as patterns of AccountHistoryDialog.
#pragma once

#include "customers/histories/AccountHistoryPattern.h"

const AccountHistoryPattern& AccountChargesPattern();
const AccountHistoryPattern& CreditsPattern();
const AccountHistoryPattern& PaymentsPattern();
const AccountHistoryPattern& RefundsPattern();

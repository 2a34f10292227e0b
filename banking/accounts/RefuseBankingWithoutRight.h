// The right test of the banking screens: without the current user's right (SetupAndManageBankAccounts
// for the bank account screens) the error "No access allowed" / "Permission denied" is shown on the main
// frame and the dialog is cancelled from its Build, so it never shows.
#pragma once

#include "core/UserRights.h"

class juxDialog;

// From the dialog's Build. True when the dialog was refused.
bool RefuseBankingWithoutRight(juxDialog& dialog,
                               int UserRights::*right = &UserRights::SetupAndManageBankAccounts);

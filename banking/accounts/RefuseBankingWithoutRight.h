// The right test of the bank account screens: without the current user's SetupAndManageBankAccounts
// right the error "No access allowed" / "Permission denied" is shown on the main frame and the dialog is
// cancelled from its Build, so it never shows.
#pragma once

class juxDialog;

// From the dialog's Build. True when the dialog was refused.
bool RefuseBankingWithoutRight(juxDialog& dialog);

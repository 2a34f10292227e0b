// The questions the main window asks each time it shows its main card to a logged-in user, while the
// installation has no tax type or no employee yet: whether to set up the tax rates now, then whether to
// set up the employees now. Each question is asked only of a user who may open the screen it offers
// (SetupTaxcodes, SetupEmployees). They keep no state and write nothing: answering no brings the
// questions back the next time; only the screens they open store anything.
#pragma once

// Nothing without a main frame. The tax question comes first; the employee check follows whatever the
// answer. A table that cannot be read skips its question.
void RunFirstRunSetupPrompts();

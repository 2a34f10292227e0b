// The customer printouts of the back office and the customer pick they and the business reports share.
#pragma once

#include "core/juxString.h"

class juxComponent;

// Runs the customer search over parent and answers the chosen customer's identitycustomerno, or an
// empty text when the user cancelled (or the chosen row could not be read).
juxString ChooseCustomerNo(juxComponent* parent);

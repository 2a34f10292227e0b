// The four message boxes that components offer to their screens (information, warning, error and a
// question), as the standard dialogs, which sit above this layer, register them at start-up. Until they
// do, the boxes show nothing: information and warning do nothing, an error answers 0 and a question
// answers 4 (as a box closed without an answer).
#pragma once

#include "core/juxString.h"

#include <functional>

class juxComponent;

struct juxMessageBoxProvider {
    // owner: the window the box belongs to, or null for none.
    std::function<void(juxComponent* owner, const juxString& text, const juxString& title)> showInformation;
    std::function<void(juxComponent* owner, const juxString& text, const juxString& title)> showWarning;
    std::function<int(juxComponent* owner, const juxString& text, const juxString& title)> showError;
    // kind 5: Yes and No; 6: Yes, No and Cancel; 7: OK and Cancel; any other: Yes and No. Answers 1 Yes,
    // 2 No, 3 OK, 4 anything else.
    std::function<int(juxComponent* owner, const juxString& text, const juxString& title, int kind)>
        askQuestion;
};

// Replaces the registered boxes; a missing function keeps the behaviour above.
void juxSetMessageBoxProvider(juxMessageBoxProvider provider);
const juxMessageBoxProvider& juxGetMessageBoxProvider();

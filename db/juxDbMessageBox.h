// How the database engine tells the user something without knowing that windows exist. The few
// operations that must show a message box (the record-file database's create, and later its backup,
// restore and rebuild) call juxShowDbMessage; the shell registers a handler at start-up that shows the
// real box owned by the main frame. Until one is registered (and in tests) the text goes to the
// application log and the default answer is given, so nothing blocks.
#pragma once

#include "core/juxString.h"

#include <functional>

enum class juxDbMessageKind { Information, Warning, Error, Question };
enum class juxDbMessageAnswer { Ok, Yes, No, Cancel };

// Shows a box of the kind with its title and text and gives the user's answer.
using juxDbMessageHandler = std::function<juxDbMessageAnswer(
    juxDbMessageKind kind, const juxString& title, const juxString& text, juxDbMessageAnswer defaultAnswer)>;

// An empty handler restores the default (log and answer the default).
void juxSetDbMessageHandler(juxDbMessageHandler handler);
juxDbMessageAnswer juxShowDbMessage(juxDbMessageKind kind, const juxString& title, const juxString& text,
                                    juxDbMessageAnswer defaultAnswer = juxDbMessageAnswer::Ok);

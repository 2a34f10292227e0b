// The four message boxes of the system (information, warning, error, and a question) for code below the
// user interface. The toolkit registers the handler that shows the real, modal box at start-up; until
// then (and in tests) the box is written to the application log as "title: text" and answered with what
// closing it would give, so nothing below the user interface ever blocks or needs a window.
#pragma once

#include "core/Event.h"
#include "core/juxString.h"

#include <functional>

enum class juxMessageBoxKind { Information, Warning, Error, Question };

// The buttons of a question box, and its answers.
inline constexpr int kQuestionYesNo = 5;
inline constexpr int kQuestionYesNoCancel = 6;
inline constexpr int kQuestionOkCancel = 7;
inline constexpr int kAnswerYes = 1;
inline constexpr int kAnswerNo = 2;
inline constexpr int kAnswerOk = 3;
inline constexpr int kAnswerOther = 4;

// owner: the window that owns the box, 0 for none. questionKind: only for Question. Answers the box's
// result (for a question kAnswerYes ... kAnswerOther).
using juxMessageBoxHandler =
    std::function<int(juxMessageBoxKind kind, juxNativeWindow owner, const juxString& text,
                      const juxString& title, int questionKind)>;

// An empty handler restores the default (log, and answer as if closed).
void juxSetMessageBoxHandler(juxMessageBoxHandler handler);

// The owner of the boxes that code below the user interface shows on the main frame: the main frame's
// native window as the toolkit reports it (it registers the source with its boxes). 0 while no main
// frame exists or no source is registered; an empty source clears it.
using juxMainFrameOwnerSource = std::function<juxNativeWindow()>;
void juxSetMainFrameOwnerSource(juxMainFrameOwnerSource source);
juxNativeWindow juxMainFrameOwner();

int juxShowError(juxNativeWindow owner, const juxString& text, const juxString& title);
int juxShowWarning(juxNativeWindow owner, const juxString& text, const juxString& title);
int juxShowInformation(juxNativeWindow owner, const juxString& text, const juxString& title);
// kind: kQuestionYesNo, kQuestionYesNoCancel or kQuestionOkCancel. Without a handler: kAnswerOther,
// which every caller takes as No.
int juxAskQuestion(juxNativeWindow owner, const juxString& text, const juxString& title, int kind);

/*
 * Sends the four kinds of box through one registered handler, and falls back to a log line and a
 * fixed answer while none is set. The public calls differ only in the kind they pass to Show,
 * which chooses between the two paths. The handler and the owner source live in function-local
 * statics built on first use, so a setter may run before main.
 */
#include "core/juxMessageBox.h"

#include "core/juxLog.h"

namespace {

juxMessageBoxHandler& Handler() {
    static juxMessageBoxHandler handler;
    return handler;
}

juxMainFrameOwnerSource& OwnerSource() {
    static juxMainFrameOwnerSource source;
    return source;
}

int Show(juxMessageBoxKind kind, juxNativeWindow owner, const juxString& text, const juxString& title,
         int questionKind) {
    if (const juxMessageBoxHandler& handler = Handler()) {
        return handler(kind, owner, text, title, questionKind);
    }
    juxLogLine(title + u": " + text);
    // Without a handler the button set is ignored: a yes/no question and an OK/cancel one both
    // answer kAnswerOther.
    return kind == juxMessageBoxKind::Question ? kAnswerOther : kAnswerOk;
}

} // namespace

void juxSetMessageBoxHandler(juxMessageBoxHandler handler) {
    Handler() = std::move(handler);
}

void juxSetMainFrameOwnerSource(juxMainFrameOwnerSource source) {
    OwnerSource() = std::move(source);
}

juxNativeWindow juxMainFrameOwner() {
    const juxMainFrameOwnerSource& source = OwnerSource();
    return source ? source() : 0;
}

int juxShowError(juxNativeWindow owner, const juxString& text, const juxString& title) {
    return Show(juxMessageBoxKind::Error, owner, text, title, 0);
}

int juxShowWarning(juxNativeWindow owner, const juxString& text, const juxString& title) {
    return Show(juxMessageBoxKind::Warning, owner, text, title, 0);
}

int juxShowInformation(juxNativeWindow owner, const juxString& text, const juxString& title) {
    return Show(juxMessageBoxKind::Information, owner, text, title, 0);
}

int juxAskQuestion(juxNativeWindow owner, const juxString& text, const juxString& title, int kind) {
    return Show(juxMessageBoxKind::Question, owner, text, title, kind);
}

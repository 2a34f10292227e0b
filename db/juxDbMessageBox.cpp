// The registrable message box of the database engine and its logging default.
#include "db/juxDbMessageBox.h"

#include "core/juxLog.h"

namespace {

juxDbMessageHandler& Handler() {
    static juxDbMessageHandler handler;
    return handler;
}

} // namespace

void juxSetDbMessageHandler(juxDbMessageHandler handler) {
    Handler() = std::move(handler);
}

juxDbMessageAnswer juxShowDbMessage(juxDbMessageKind kind, const juxString& title, const juxString& text,
                                    juxDbMessageAnswer defaultAnswer) {
    if (Handler()) {
        return Handler()(kind, title, text, defaultAnswer);
    }
    juxLogLine(title + u": " + text);
    return defaultAnswer;
}

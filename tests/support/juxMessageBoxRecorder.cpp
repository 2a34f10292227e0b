// The scoped message-box recorder.
#include "support/juxMessageBoxRecorder.h"

#include <utility>

juxMessageBoxRecorder::juxMessageBoxRecorder(Observer observer) : m_observer(std::move(observer)) {
    // The handler captures this, so the destructor has to clear it before the object goes.
    juxSetMessageBoxHandler([this](juxMessageBoxKind kind, juxNativeWindow owner, const juxString& text,
                                   const juxString& title, int questionKind) {
        boxes.push_back(juxRecordedBox{kind, owner, text, title, questionKind});
        if (m_observer) {
            m_observer(boxes.back());
        }
        // The answer is read after the observer has run, so an observer may call SetQuestionAnswer
        // for the very question it is shown.
        return kind == juxMessageBoxKind::Question ? m_questionAnswer : kAnswerOk;
    });
}

juxMessageBoxRecorder::~juxMessageBoxRecorder() {
    juxSetMessageBoxHandler({});
}

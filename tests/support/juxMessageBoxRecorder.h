// A scoped stand-in for the message boxes: while it lives, every box of core/juxMessageBox.h is recorded
// instead of shown, and answered as a user closing it would (OK for the three boxes, a question with
// its "other" answer unless the test sets one). The handler is cleared again when the recorder goes.
#pragma once

#include "core/juxMessageBox.h"

#include <functional>
#include <vector>

struct juxRecordedBox {
    juxMessageBoxKind kind = juxMessageBoxKind::Information;
    juxNativeWindow owner = 0;
    juxString text;
    juxString title;
    int questionKind = 0;
};

class juxMessageBoxRecorder {
  public:
    // Called with each box as it comes, before it is answered (a test's own look at the moment).
    using Observer = std::function<void(const juxRecordedBox& box)>;

    explicit juxMessageBoxRecorder(Observer observer = {});
    ~juxMessageBoxRecorder();
    juxMessageBoxRecorder(const juxMessageBoxRecorder&) = delete;
    juxMessageBoxRecorder& operator=(const juxMessageBoxRecorder&) = delete;

    // The answer to every question from now on (kAnswerYes ... kAnswerOther).
    void SetQuestionAnswer(int answer) { m_questionAnswer = answer; }

    // Every box so far, in order.
    std::vector<juxRecordedBox> boxes;

  private:
    Observer m_observer;
    int m_questionAnswer = kAnswerOther;
};

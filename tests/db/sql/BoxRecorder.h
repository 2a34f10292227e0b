// Records the message boxes shown while it lives (title, text) and answers each with OK; its end puts
// the handler back to none, also when an assertion leaves the test early.
#pragma once

#include "core/juxMessageBox.h"

#include <string>
#include <utility>
#include <vector>

class BoxRecorder {
  public:
    BoxRecorder() {
        juxSetMessageBoxHandler(
            [this](juxMessageBoxKind, juxNativeWindow, const juxString& text, const juxString& title, int) {
                boxes.emplace_back(title.ToUtf8(), text.ToUtf8());
                return kAnswerOk;
            });
    }
    BoxRecorder(const BoxRecorder&) = delete;
    BoxRecorder& operator=(const BoxRecorder&) = delete;
    ~BoxRecorder() { juxSetMessageBoxHandler({}); }

    std::vector<std::pair<std::string, std::string>> boxes;
};

// Running a dialog's own entry (ShowForItem, ChooseOptions) over a frame on the headless backend, for
// the tests of the screens that open themselves: the entry is called inside the frame's loop, the
// queued steps play inside the dialog it opened (each step queued with HeadlessPlatform::Then acts when
// the loop reaches it, so a step queued after a click that opens another modal window acts inside
// that), and a dialog still open afterwards is ended through its close box before the frame closes.
#pragma once

#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "tests/ui/window/WindowFixture.h"

#include <gtest/gtest.h>

#include <functional>

struct DialogOverFrameRun {
    // What the entry answered.
    int answer = -1;
    // The dialog was still open after the steps.
    bool open = false;
};

template <typename Dialog>
DialogOverFrameRun RunEntryOverFrame(platform::HeadlessPlatform& p,
                                     const std::function<int(juxComponent*)>& entry,
                                     const std::function<void()>& queueSteps) {
    TestFrame frame;
    DialogOverFrameRun run;
    p.Then([&] { run.answer = entry(&frame); });
    queueSteps();
    p.Then([&] {
        if (auto* dialog = FindOpenDialog<Dialog>(p); dialog != nullptr && dialog->IsEnded() == 0) {
            run.open = true;
            p.RequestClose(dialog->GetHandle());
        }
        p.RequestClose(frame.GetHandle());
    });
    EXPECT_EQ(frame.Run(), 1);
    EXPECT_EQ(p.GetScriptLength(), 0u);
    return run;
}

// The fixture of the tests on a real screen: the SDL backend opened on the suite's virtual display and
// the toolkit installed over it, optionally the standard dialogs too (then the tear-down also removes
// the message box handler they registered). Skipped, as VirtualDisplayTest is, when Xvfb cannot start.
#pragma once

#include "core/juxMessageBox.h"
#include "platform/window/sdl/SdlPlatform.h"
#include "tests/support/juxVirtualDisplay.h"
#include "ui/grids/dialogs/juxStandardDialogs.h"
#include "ui/window/juxToolkit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class SdlScreenTest : public juxtest::VirtualDisplayTest {
  protected:
    enum class Dialogs { Without, Standard };

    explicit SdlScreenTest(Dialogs dialogs = Dialogs::Without) : m_dialogs(dialogs) {}

    void SetUp() override {
        VirtualDisplayTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        std::string error;
        m_platform = platform::SdlPlatform::Open(error);
        ASSERT_TRUE(m_platform) << error;
        juxInstallToolkit(m_platform.get());
        if (m_dialogs == Dialogs::Standard) {
            juxInstallStandardDialogs();
        }
    }
    void TearDown() override {
        if (m_dialogs == Dialogs::Standard) {
            juxSetMessageBoxHandler(nullptr);
        }
        juxInstallToolkit(nullptr);
    }

    std::unique_ptr<platform::SdlPlatform> m_platform;

  private:
    Dialogs m_dialogs;
};

// The toolkit's label hook once the shell registered its paint environment: captions and the reading
// direction come from the language settings of the application's database.
#include "shell/juxShellPaintEnvironment.h"

#include "tests/shell/language/LanguageTestDatabase.h"
#include "ui/window/juxPaintEnvironment.h"

#include <gtest/gtest.h>

namespace {

class ShellPaintEnvironmentTest : public LanguageTest {
  protected:
    void TearDown() override {
        juxSetPaintEnvironment(juxPaintEnvironment());
        LanguageTest::TearDown();
    }
};

TEST_P(ShellPaintEnvironmentTest, TheToolkitsLabelHookAnswersFromTheLanguageTables) {
    AddRow(kLanguageSettingsTable, {{u"language_name", u"arabic"}, {u"is_right_to_left", u"y"}});
    AddLabel({{kLabelColumn, u"Name"}, {kTranslationColumn, u"الاسم"}});
    EXPECT_EQ(TranslateLabel(u"Name:"), u"Name:") << "nothing registered yet";
    EXPECT_EQ(IsRightToLeftLanguage(), 0);

    juxInstallShellPaintEnvironment();
    EXPECT_EQ(TranslateLabel(u"Name:"), u"الاسم:");
    EXPECT_EQ(TranslateLabel(u"Save & Close"), u"Save & Close");
    EXPECT_EQ(TranslateLabel(u""), u"");
    EXPECT_EQ(IsRightToLeftLanguage(), 1);
    EXPECT_EQ(juxGetImagePath(u"a.gif"), juxString()) << "the application has no images folder here";
}

INSTANTIATE_TEST_SUITE_P(Backends, ShellPaintEnvironmentTest, JUX_LANGUAGE_BACKENDS, LanguageBackendName);

} // namespace

/*
 * Checks the message box calls with and without a registered handler. Without one, a box becomes a
 * log line of its title and text and gets a fixed answer; with one, the call is passed to the
 * handler, whose return value is the answer to a question. The handler and the log path are
 * process-wide, so each test clears the one it set.
 */
#include "core/juxMessageBox.h"
#include "core/juxLog.h"
#include "support/juxTestFolder.h"
#include "support/juxTestPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(juxMessageBoxTest, WithoutAHandlerBoxesAreLoggedAndAnsweredAsClosed) {
    juxTestFolder folder;
    const juxString log = Utf8ToWide(folder.File("app.log"));
    juxSetApplicationLogPath(log);
    EXPECT_EQ(juxShowError(0, u"it failed", u"Database Error"), kAnswerOk);
    // With nobody to ask, a question is not answered with yes, so code that waits for kAnswerYes
    // does not go ahead.
    EXPECT_EQ(juxAskQuestion(0, u"Restore now?", u"Restore", kQuestionYesNo), kAnswerOther);
    const std::string written = juxTestFolder::ReadAll(log.ToUtf8());
    EXPECT_NE(written.find(": Database Error: it failed"), std::string::npos);
    EXPECT_NE(written.find(": Restore: Restore now?"), std::string::npos);
    juxSetApplicationLogPath(juxString());
}

TEST(juxMessageBoxTest, TheRegisteredHandlerShowsEveryKind) {
    struct Seen {
        juxMessageBoxKind kind;
        juxNativeWindow owner;
        juxString text;
        juxString title;
        int questionKind;
    };
    std::vector<Seen> seen;
    juxSetMessageBoxHandler([&](juxMessageBoxKind kind, juxNativeWindow owner, const juxString& text,
                                const juxString& title, int questionKind) {
        seen.push_back({kind, owner, text, title, questionKind});
        return kind == juxMessageBoxKind::Question ? kAnswerYes : kAnswerOk;
    });
    juxShowInformation(7, u"i", u"I");
    juxShowWarning(0, u"w", u"W");
    juxShowError(0, u"e", u"E");
    EXPECT_EQ(juxAskQuestion(9, u"q", u"Q", kQuestionYesNoCancel), kAnswerYes);
    // The handler holds a reference to the local vector and must be gone before that is destroyed.
    juxSetMessageBoxHandler({});
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].kind, juxMessageBoxKind::Information);
    EXPECT_EQ(seen[0].owner, 7u);
    EXPECT_EQ(seen[1].kind, juxMessageBoxKind::Warning);
    EXPECT_EQ(seen[2].text, u"e");
    EXPECT_EQ(seen[3].title, u"Q");
    EXPECT_EQ(seen[3].questionKind, kQuestionYesNoCancel);
}

} // namespace

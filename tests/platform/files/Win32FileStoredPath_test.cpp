// Stored paths in the desktop's form become paths under the station root; other paths only lose their
// backslashes.
#include "platform/files/Win32File.h"

#include "support/juxTestFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One translation, with the expected side kept free of the actual root.
struct StoredPathCase {
    std::string stored;
    // With "<root>/" standing for the station root.
    std::string expected;
};

TEST(Win32FileStoredPathTest, DriveLettersAndBackslashesLieUnderTheStationRoot) {
    juxScopedEnv root("JUXGAS_ROOT", "/srv/station");
    // After a drive letter or a leading backslash, "." and doubled separators vanish and ".."
    // stops at the root. A path starting with "/" keeps its "..", and "1:" is no drive because a
    // digit is not a letter.
    const std::vector<StoredPathCase> cases = {
        {"C:\\juxGas\\images\\administration.gif", "<root>/juxGas/images/administration.gif"},
        {"d:/Photos\\Staff\\anna.jpg", "<root>/Photos/Staff/anna.jpg"},
        {"e:photo.jpg", "<root>/photo.jpg"},
        {"C:\\", "<root>/"},
        {"C:", "<root>/"},
        {"\\juxGas\\login.gif", "<root>/juxGas/login.gif"},
        {"\\\\server\\share\\x.gif", "<root>/server/share/x.gif"},
        {"C:\\juxGas\\\\images\\.\\a.gif", "<root>/juxGas/images/a.gif"},
        {"C:\\juxGas\\images\\..\\b.gif", "<root>/juxGas/b.gif"},
        {"C:\\..\\..\\etc\\passwd", "<root>/etc/passwd"},
        {"C:\\juxGas\\images\\", "<root>/juxGas/images/"},
        {"images\\a.gif", "images/a.gif"},
        {"/home/anna/a.gif", "/home/anna/a.gif"},
        {"/home/anna/..\\a.gif", "/home/anna/../a.gif"},
        {"1:\\a.gif", "1:/a.gif"},
        {"", ""},
    };
    for (const StoredPathCase& c : cases) {
        // Names the stored path in a failure message, as all cases share one expectation.
        SCOPED_TRACE(c.stored);
        std::string expected = c.expected;
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test.
        if (expected.rfind("<root>/", 0) == 0) {
            // The marker is 7 characters long, so "<root>/photo.jpg" becomes
            // "/srv/station/photo.jpg".
            expected = "/srv/station/" + expected.substr(7);
        }
        EXPECT_EQ(Win32File::TranslateStoredPath(c.stored), expected);
    }
}

} // namespace

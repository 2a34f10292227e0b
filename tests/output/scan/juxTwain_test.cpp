// Acquiring from the scanner layer's "test" backend on the headless toolkit: the photo written for
// each frame the backend delivers (read back by the picture control's decoder), the frames refused,
// every way an acquisition ends early and what it tells the user, and the source chooser.
#include "output/scan/juxTwain.h"

#include "tests/output/scan/ScanFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using P = platform::HeadlessPlatform;

// Lets a table row state just the option it changes; the rest keep their defaults.
SaneTestOptions With(const std::function<void(SaneTestOptions&)>& change) {
    SaneTestOptions options;
    change(options);
    return options;
}

// One acquisition through the settings dialog, run over a frame of its own.
struct Acquisition {
    // What acquire returned, which is not success: a refused or cancelled acquisition also returns
    // true, and written alone tells whether there is a photo.
    bool ran = false;
    bool written = false;
    std::vector<std::string> boxes;
};

// Queues acquire as the first step and the answers behind it, so they are played while acquire
// waits in its dialogs. The step fills result by reference, which makes its fields meaningful only
// after host.Run().
Acquisition Acquire(WindowPlatformScope& scope, const juxString& path,
                    const std::function<void(P&)>& answer) {
    P& p = scope.Platform();
    TestFrame host;
    // The constructor opens the scanner connection and the destructor closes it on return, so
    // successive calls do not share one.
    juxTwain twain;
    Acquisition result;
    p.Then([&] { result.ran = twain.acquire(path, &host, &result.written); });
    answer(p);
    p.RequestClose(host.GetHandle());
    EXPECT_EQ(host.Run(), 1);
    // An acquisition that ends before its settings dialog opens would leave the answer in the
    // script and fail here; such cases must pass an answer that queues nothing.
    EXPECT_EQ(p.GetScriptLength(), 0u) << "every answer was used";
    result.boxes = BoxTexts(scope);
    return result;
}

TEST(juxTwainTest, EightBitGreyAndColourBecomeAPhotoOfTheScannedSize) {
    struct Case {
        const char* name;
        SaneTestOptions options;
        const char16_t* mode;
        // Stated apart from mode because the preselected case leaves the dialog's mode alone with
        // an empty string and gets its colour from the backend option.
        std::string announcedMode;
    };
    const std::vector<Case> cases = {
        {"grey", {}, u"Gray", "Gray"},
        {"colour", {}, u"Color", "Color"},
        {"colour preselected", With([](SaneTestOptions& o) { o.mode = "Color"; }), u"", "Color"},
        {"colour, read in small pieces", With([](SaneTestOptions& o) { o.readLimit = 4000; }), u"Color",
         "Color"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScanStation station;
        SaneTestBackend backend(c.options);
        // The expected size is asked of the backend itself, so the test holds no fixed picture
        // dimensions.
        const platform::ScanParameters frame = AnnouncedFrame(c.announcedMode, 50);
        // A frame of unknown length announces -1, and the height comparison at the end would then
        // be meaningless.
        ASSERT_GT(frame.lines, 0);
        WindowPlatformScope scope;
        const juxString path = juxFile::GetTempFolder() + u"photo.bmp";
        // Three bytes that are no picture, so decoding can succeed only if the scan replaced them.
        ASSERT_TRUE(juxFile::WriteBytes(path, "old", 3)) << "an earlier photo at the path";
        const Acquisition acquired =
            Acquire(scope, path, [&](P& p) { ScriptScanSettings(p, juxString(c.mode), SettingsExit::Scan); });
        EXPECT_TRUE(acquired.ran);
        EXPECT_TRUE(acquired.written);
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(acquired.boxes.empty()) << acquired.boxes.front();
        const DecodedSize decoded = DecodePicture(path);
        EXPECT_EQ(decoded.width, frame.pixelsPerLine);
        EXPECT_EQ(decoded.height, frame.lines);
    }
}

TEST(juxTwainTest, AHandScannersFrameIsReadToItsEnd) {
    ScanStation station;
    SaneTestBackend backend(With([](SaneTestOptions& o) { o.handScanner = true; }));
    const platform::ScanParameters frame = AnnouncedFrame("Gray", 50);
    // The unknown length is the point of this test; with a known one it would repeat the ordinary
    // grey case.
    ASSERT_EQ(frame.lines, -1) << "its length is not known in advance";
    WindowPlatformScope scope;
    const juxString path = juxFile::GetTempFolder() + u"photo.bmp";
    const Acquisition acquired =
        Acquire(scope, path, [](P& p) { ScriptScanSettings(p, juxString(), SettingsExit::Scan); });
    EXPECT_TRUE(acquired.written);
    const DecodedSize decoded = DecodePicture(path);
    EXPECT_EQ(decoded.width, frame.pixelsPerLine);
    // There is no announced height to compare with, so it is enough that some rows arrived and
    // were counted.
    EXPECT_GT(decoded.height, 0);
}

// Not all of these ends show a box: cancelling in the settings is silent, while cancelling once
// the transfer runs reports the abort.
TEST(juxTwainTest, EveryEarlyEndTellsWhyAndLeavesNoFile) {
    struct Case {
        const char* name;
        SaneTestOptions options;
        const char16_t* defaultSource;
        std::function<void(P&)> answer;
        std::vector<std::string> boxes;
    };
    // The inner lambda copies mode and exit because it is called long after this one has returned;
    // references to the parameters would dangle.
    auto settings = [](const char16_t* mode, SettingsExit exit) {
        return [mode, exit](P& p) { ScriptScanSettings(p, juxString(mode), exit); };
    };
    // One text serves three causes: too few bits, too many bits, and colour split over three
    // frames.
    const std::string refused = "JTWAIN: Image compressed or not 8-bit/24-bit (acquire)";
    const std::string aborted = "JTWAIN: User aborted transfer or failure (acquire)";
    const std::vector<Case> cases = {
        {"1-bit",
         With([](SaneTestOptions& o) { o.depth = 1; }),
         u"",
         settings(u"Gray", SettingsExit::Scan),
         {refused}},
        {"16-bit",
         With([](SaneTestOptions& o) { o.depth = 16; }),
         u"",
         settings(u"Color", SettingsExit::Scan),
         {refused}},
        {"three frames",
         With([](SaneTestOptions& o) { o.threePass = true; }),
         u"",
         settings(u"Color", SettingsExit::Scan),
         {refused}},
        {"cancelled in the settings", {}, u"", settings(u"", SettingsExit::Cancel), {}},
        {"cancelled during the transfer",
         With([](SaneTestOptions& o) { o.readLimit = 64; }),
         u"",
         settings(u"Gray", SettingsExit::ScanAndCancelAfterOneStep),
         {aborted}},
        {"no device",
         With([](SaneTestOptions& o) { o.backend = false; }),
         u"",
         [](P&) {},
         {"JTWAIN: Unable to obtain default data source name (acquire)"}},
        {"a default that is gone",
         {},
         u"test:7",
         [](P&) {},
         {"JTWAIN: Unable to open default data source (acquire)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScanStation station;
        SaneTestBackend backend(c.options);
        // Set for each case, even to the empty string, so a default from the case before cannot
        // carry over. The name test:7 is missing from the backend's list, which holds test:0 and
        // test:1.
        juxTwain::SetDefaultSource(juxString(c.defaultSource));
        WindowPlatformScope scope;
        const juxString path = juxFile::GetTempFolder() + u"photo.bmp";
        const Acquisition acquired = Acquire(scope, path, c.answer);
        EXPECT_TRUE(acquired.ran);
        EXPECT_FALSE(acquired.written);
        EXPECT_EQ(acquired.boxes, c.boxes);
        // Nothing was put at the path beforehand, so this catches an empty or half-written file
        // left by the failed acquisition.
        EXPECT_FALSE(FileExists(path));
        for (const RecordedBox& box : scope.boxes) {
            EXPECT_EQ(box.kind, juxMessageBoxKind::Error);
            // Expected although acquire was given the host frame as its parent.
            EXPECT_EQ(box.owner, 0u) << "no owner";
        }
    }
}

TEST(juxTwainTest, WithoutTheConnectionNothingHappens) {
    ScanStation station;
    SaneTestBackend backend;
    WindowPlatformScope scope;
    const juxString path = juxFile::GetTempFolder() + u"photo.bmp";
    {
        juxTwain first;
        juxTwain second;
        // Asked of the class and not of an object: the two instances share one connection.
        EXPECT_TRUE(juxTwain::IsSourceManagerLoaded());
    }
    EXPECT_FALSE(juxTwain::IsSourceManagerLoaded()) << "any instance destroyed closes it";
    // Not through a constructor: the static operations alone.
    juxTwain::selectSourceAsDefault(nullptr);
    // No answer is scripted, so the call must return without opening a chooser; the default stays
    // empty.
    EXPECT_EQ(juxTwain::GetDefaultSource(), juxString());
    std::optional<juxTwain> twain(std::in_place);
    EXPECT_TRUE(juxTwain::IsSourceManagerLoaded()) << "the next construction opens it again";
    // Closed while the instance still exists, so acquire meets a missing connection even though
    // the constructor had opened one.
    platform::ScanLibrary::Close();
    // Starts as true so that the check proves acquire resets it even when it gives up at once.
    bool written = true;
    EXPECT_FALSE(twain->acquire(path, nullptr, &written));
    EXPECT_FALSE(written);
    EXPECT_TRUE(scope.boxes.empty());
}

TEST(juxTwainTest, TheChooserListsTheDevicesAndOnlyOkChangesTheDefault) {
    struct Case {
        const char* name;
        const char16_t* before;
        const char16_t* pick;
        DialogExit exit;
        const char16_t* after;
        // Follows the default: its row if one is set, otherwise row 0.
        int preselectedRow;
    };
    // The Cancel and close box cases pick a device other than the default, so a choice stored by
    // mistake would show.
    const std::vector<Case> cases = {
        {"OK on the first", u"", u"", DialogExit::Ok, u"test:0", 0},
        {"OK on the second", u"", u"test:1", DialogExit::Ok, u"test:1", 0},
        {"the default preselected", u"test:1", u"", DialogExit::Ok, u"test:1", 1},
        {"Cancel", u"test:1", u"test:0", DialogExit::Cancel, u"test:1", 1},
        {"close box", u"", u"test:1", DialogExit::CloseBox, u"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScanStation station;
        SaneTestBackend backend;
        juxTwain::SetDefaultSource(juxString(c.before));
        WindowPlatformScope scope;
        P& p = scope.Platform();
        TestFrame host;
        // Not used directly, but its constructor opens the connection without which the static
        // selectSourceAsDefault does nothing.
        juxTwain twain;
        std::vector<juxString> rows;
        int preselected = -1;
        p.Then([&] { juxTwain::selectSourceAsDefault(&host); });
        // Reading and answering share one step because the answer may change the selection and
        // then closes the chooser, so the rows and the preselection must be read first.
        p.Then([&] {
            juxScanSourceDialog* chooser = FindOpenDialog<juxScanSourceDialog>(p);
            ASSERT_NE(chooser, nullptr);
            EXPECT_EQ(chooser->GetTitle(), juxString(u"Select Source"));
            juxListBox& list = chooser->GetList();
            for (int row = 0; row < list.GetItemCount(); ++row) {
                juxString text;
                juxString name;
                list.GetItem(row, text, name);
                rows.push_back(text);
            }
            preselected = list.GetSelectedIndex();
            AnswerSourceChooser(p, juxString(c.pick), c.exit);
        });
        p.RequestClose(host.GetHandle());
        ASSERT_EQ(host.Run(), 1);
        EXPECT_EQ(rows, (std::vector<juxString>{u"Noname frontend-tester (test:0)",
                                                u"Noname frontend-tester (test:1)"}));
        EXPECT_EQ(preselected, c.preselectedRow);
        // The stored default is the name in brackets at the end of the row, such as test:1, and
        // not the whole row text.
        EXPECT_EQ(juxTwain::GetDefaultSource(), juxString(c.after));
        EXPECT_TRUE(scope.boxes.empty());
    }
}

} // namespace

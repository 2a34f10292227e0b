// The picture box in a frame on the headless backend: where the picture lands, read back from the
// presented pixels, for each alignment and for a stored path in the desktop's form; missing and broken
// files leaving the empty box; and the double click that reports the path.
#include "ui/controls/juxPicture.h"

#include "support/juxTestFolder.h"
#include "tests/ui/window/WindowFixture.h"
#include "ui/window/juxActionHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// The fixture's 40 x 30 picture is pure red.
constexpr uint32_t kRed = 0xFFFF0000u;

std::string Fixture(const std::string& name) {
    return std::string(JUX_TEST_DATA_DIR) + "/ui/controls/" + name;
}

struct RecordingHandler : juxActionHandler {
    void HandleAction(ActionEvent* event) override { events.push_back(*event); }
    std::vector<ActionEvent> events;
};

// One picture alone in a 100 x 100 cell of a frame.
struct PictureScene {
    PictureScene() {
        picture.SetActionHandler(&handler);
        frame.onBuild = [this] {
            juxTablePanel* pane = frame.GetContentPane();
            pane->AddColumn(100);
            pane->AddRow(100);
            pane->Add(&picture, 0, 0, 1, 1, -1);
        };
    }

    // Runs the frame; act (optional) plays inside its loop after the first paint, then the box's
    // presented pixels are kept, row by row.
    void Run(const std::function<void(platform::HeadlessPlatform& p, platform::WindowId frame)>& act = {}) {
        auto& p = scope.Platform();
        p.Then([&] {
            if (act) {
                act(p, frame.GetHandle());
            }
            p.Then([&] {
                const platform::PixelView shown = p.GetPresentedPixels(frame.GetHandle());
                const juxRect box = picture.GetBounds();
                ASSERT_EQ(box.width, 100);
                ASSERT_EQ(box.height, 100);
                ASSERT_GE(shown.width, box.x + box.width);
                for (int y = box.y; y < box.y + box.height; ++y) {
                    for (int x = box.x; x < box.x + box.width; ++x) {
                        pixels.push_back(shown.At(x, y));
                    }
                }
            });
        });
        p.RequestClose(frame.GetHandle());
        ASSERT_EQ(frame.Run(), 1);
    }

    // The red area within the box, relative to the box; empty when nothing red was presented.
    juxRect RedArea() const {
        int left = 100;
        int top = 100;
        int right = -1;
        int bottom = -1;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x) {
                if (pixels[static_cast<size_t>(y * 100 + x)] == kRed) {
                    left = std::min(left, x);
                    top = std::min(top, y);
                    right = std::max(right, x);
                    bottom = std::max(bottom, y);
                }
            }
        }
        return right < 0 ? juxRect() : juxRect(left, top, right - left + 1, bottom - top + 1);
    }

    WindowPlatformScope scope;
    TestFrame frame;
    juxPicture picture;
    RecordingHandler handler;
    std::vector<uint32_t> pixels;
};

TEST(juxPictureTest, ThePictureIsPlacedByTheAlignmentAndCentredVertically) {
    struct PlacementCase {
        const char* name;
        int alignment; // -1: the default
        juxRect expected;
    };
    const std::vector<PlacementCase> cases = {
        {"default: centred", -1, juxRect(30, 35, 40, 30)},
        // The box's frame is drawn over the picture's outer column.
        {"left", 0, juxRect(1, 35, 39, 30)},
        {"right", 2, juxRect(60, 35, 39, 30)},
        {"any other value centres", 1, juxRect(30, 35, 40, 30)},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        PictureScene scene;
        if (c.alignment >= 0) {
            scene.picture.SetAlignment(c.alignment);
        }
        EXPECT_EQ(scene.picture.SetImage(Utf8ToWide(Fixture("red-40x30.gif")), 7), 1);
        EXPECT_EQ(scene.picture.GetImageOption(), 7);
        scene.Run();
        EXPECT_EQ(scene.RedArea(), c.expected);
    }
}

TEST(juxPictureTest, AStoredPathInTheDesktopsFormIsFoundUnderTheStationRoot) {
    juxTestFolder folder;
    std::filesystem::create_directories(folder.File("Photos/Staff"));
    std::filesystem::copy_file(Fixture("red-40x30.gif"), folder.File("Photos/Staff/Anna.gif"));
    juxScopedEnv root("JUXGAS_ROOT", folder.Path());
    PictureScene scene;
    scene.picture.SetImage(juxString(u"C:\\Photos\\Staff\\Anna.gif"), 0);
    scene.Run();
    EXPECT_EQ(scene.RedArea(), juxRect(30, 35, 40, 30));
}

TEST(juxPictureTest, AMissingOrBrokenFileLeavesTheBackgroundAndTheFrame) {
    PictureScene emptyBox;
    emptyBox.Run();
    ASSERT_EQ(emptyBox.pixels.size(), 100u * 100u);
    for (const std::string& path :
         {Fixture("missing.gif"), Fixture("text-not-a-picture.gif"), std::string(JUX_TEST_DATA_DIR)}) {
        SCOPED_TRACE(path);
        PictureScene scene;
        scene.picture.SetImage(Utf8ToWide(path), 0);
        scene.Run();
        EXPECT_EQ(scene.pixels, emptyBox.pixels);
    }
}

TEST(juxPictureTest, ADoubleClickReportsThePathAndASingleClickNothing) {
    const juxString path = Utf8ToWide(Fixture("blue-20x10.png"));
    PictureScene scene;
    scene.picture.SetImage(path, 0);
    scene.Run([&](platform::HeadlessPlatform& p, platform::WindowId f) {
        p.Click(f, 50, 50);
        p.Then([&] { EXPECT_TRUE(scene.handler.events.empty()) << "a single click does nothing"; });
        p.DoubleClick(f, 50, 50);
    });
    ASSERT_EQ(scene.handler.events.size(), 1u);
    const ActionEvent& event = scene.handler.events[0];
    EXPECT_EQ(event.GetId(), scene.picture.GetId());
    EXPECT_EQ(event.GetSourceId(), scene.picture.GetId());
    EXPECT_EQ(event.GetText(), path);

    // Disabled or hidden, the picture ignores double clicks wherever they come from.
    scene.handler.events.clear();
    MouseEvent doubleClick;
    doubleClick.SetClickCount(2);
    scene.picture.SetEnabled(0);
    scene.picture.MouseDoubleClicked(&doubleClick);
    scene.picture.SetEnabled(1);
    scene.picture.SetVisible(0);
    scene.picture.MouseDoubleClicked(&doubleClick);
    EXPECT_TRUE(scene.handler.events.empty());
}

} // namespace

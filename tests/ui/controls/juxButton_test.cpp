// The button in a frame on the headless backend, driven through the real window procedure: a click
// fires once with its command id, caption and source, a press moved out before the release fires
// nothing, a double click fires twice, Space fires only with the focus, and a disabled button never
// fires.
#include "ui/controls/juxButton.h"

#include "platform/window/VirtualKey.h"
#include "tests/ui/window/SurfaceFixture.h"
#include "tests/ui/window/WindowFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

namespace vk = platform::vk;

struct ButtonCase {
    const char* name;
    // What the user does; the button sits in cell 0 of the frame (x 1-100, y 1-30), a plain control in
    // cell 1.
    std::function<void(platform::HeadlessPlatform& p, platform::WindowId frame)> act;
    // Applied before the frame runs; it does not change during a case.
    bool enabled;
    size_t expectedEvents;
};

// Each case queues its input first, then a close request, and only then enters the loop, so all
// events have been recorded by the time Run returns.
TEST(juxButtonTest, ClicksDragsDoubleClicksSpaceAndTheDisabledState) {
    using P = platform::HeadlessPlatform;
    using W = platform::WindowId;
    const std::vector<ButtonCase> cases = {
        {"click", [](P& p, W f) { p.Click(f, CellX(0), kCellY); }, true, 1},
        {"press, move out, release outside", [](P& p, W f) { p.Drag(f, CellX(0), kCellY, CellX(1), kCellY); },
         true, 0},
        {"press, move out and back, release inside",
         [](P& p, W f) {
             // Leaving the button does not cancel the press for good: what counts is that the
             // release lands inside again, so one event is expected where the plain drag out gives
             // none.
             p.MouseDown(f, CellX(0), kCellY);
             p.MouseMove(f, CellX(1), kCellY);
             p.MouseMove(f, CellX(0), kCellY);
             p.MouseUp(f, CellX(0), kCellY);
         },
         true, 1},
        {"double click", [](P& p, W f) { p.DoubleClick(f, CellX(0), kCellY); }, true, 2},
        {"Space after a click gave the focus",
         [](P& p, W f) {
             // The click does two jobs: it fires once itself and gives the button the focus, so
             // the two Space keys add two more events, three in all.
             p.Click(f, CellX(0), kCellY);
             p.Key(vk::Space);
             p.Key(vk::Space);
         },
         true, 3},
        {"Space after Tab moved the focus to the other control",
         [](P& p, W) {
             // With the focus on the neighbouring control, Space must not reach the button.
             p.Key(vk::Tab);
             p.Key(vk::Space);
         },
         true, 0},
        {"disabled: click", [](P& p, W f) { p.Click(f, CellX(0), kCellY); }, false, 0},
        {"disabled: double click and Space",
         [](P& p, W f) {
             p.DoubleClick(f, CellX(0), kCellY);
             p.Key(vk::Space);
         },
         false, 0},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared first and therefore destroyed last, so the platform outlives the frame and the
        // controls.
        WindowPlatformScope scope;
        auto& p = scope.Platform();
        TestFrame frame;
        juxButton button;
        RecordingControl other;
        RecordingActionHandler handler;
        button.SetText(juxString(u"Save"));
        button.SetActionHandler(&handler);
        button.SetEnabled(c.enabled ? 1 : 0);
        // The callback holds references to the locals of this case, which stay alive until after
        // Run has returned.
        frame.onBuild = [&] { PlaceInRow(frame, {&button, &other}); };
        c.act(p, frame.GetHandle());
        // Queued behind the case's input; the loop ends on it and Run returns.
        p.RequestClose(frame.GetHandle());
        ASSERT_EQ(frame.Run(), 1);
        ASSERT_EQ(handler.events.size(), c.expectedEvents);
        for (const ActionEvent& event : handler.events) {
            EXPECT_EQ(event.GetId(), button.GetId())
                << "a button whose command id was never set fires its id";
            EXPECT_EQ(event.GetSourceId(), button.GetId());
            EXPECT_EQ(event.GetText(), juxString(u"Save"));
        }
        EXPECT_EQ(button.IsPressed(), 0) << "the button is idle again";
    }
}

TEST(juxButtonTest, TheEventCarriesTheCommandIdAndThePositionOfTheLastPress) {
    WindowPlatformScope scope;
    auto& p = scope.Platform();
    TestFrame frame;
    juxButton button;
    RecordingActionHandler handler;
    // A negative id shows whether the sign survives the conversion to the event's wider id;
    // widened as unsigned it would become a large positive number.
    button.SetCommandId(-3);
    button.SetActionHandler(&handler);
    frame.onBuild = [&] { PlaceInRow(frame, {&button}); };
    platform::HeadlessPlatform::WindowInfo info;
    // The event must report the position in the frame, not within the button: the button starts at
    // (1, 1), so button coordinates would give 19 and 11 instead of 20 and 12.
    p.Click(frame.GetHandle(), 20, 12);
    // The window's place is read by a step inside the loop, ahead of the close request, while the
    // frame is still open. The screen position is then the window's origin plus the click
    // position.
    p.Then([&] { info = scope.Info(frame.GetHandle()); });
    p.RequestClose(frame.GetHandle());
    ASSERT_EQ(frame.Run(), 1);
    ASSERT_EQ(handler.events.size(), 1u);
    EXPECT_EQ(handler.events[0].GetId(), -3) << "widened with its sign";
    EXPECT_EQ(handler.events[0].GetX(), 20);
    EXPECT_EQ(handler.events[0].GetY(), 12);
    EXPECT_EQ(handler.events[0].GetScreenX(), info.bounds.x + 20);
    EXPECT_EQ(handler.events[0].GetScreenY(), info.bounds.y + 12);
}

// Two buttons are painted the same way on surfaces of the same size and differ only in the
// picture, so the pixels that differ are the picture's.
TEST(juxButtonTest, APictureOnlyButtonDrawsThePictureCentredOnTheFace) {
    const juxRect rect(0, 0, 60, 40);
    TestSurface plain(60, 40);
    juxButton faceOnly;
    faceOnly.Paint(&plain.Surface(), rect);
    TestSurface pictured(60, 40);
    juxButton button;
    button.SetImage(juxString(Utf8ToWide(AssetImagesFolder() + "/ui_checkbox.gif")), 0);
    button.Paint(&pictured.Surface(), rect);
    int changed = 0;
    int changedInRing = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 60; ++x) {
            const bool differs = !(plain.At(x, y) == pictured.At(x, y));
            changed += differs;
            // A 16 x 16 picture centred in 60 x 40 covers x 22-37 and y 12-27.
            changedInRing += differs && (x < 22 || y < 12 || x > 37 || y > 27);
        }
    }
    // Without this check a picture that failed to load would pass, because it would change nothing
    // in the ring either.
    EXPECT_GT(changed, 0) << "the picture is drawn";
    EXPECT_EQ(changedInRing, 0) << "the picture is drawn at its own size, centred";
}

} // namespace

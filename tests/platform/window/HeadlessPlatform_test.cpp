/*
 * Drives the headless window backend through a script and checks the events it answers. Input
 * calls such as Click, Key and Advance queue steps that play one after another as WaitEvent is
 * called, while calls such as CreateWindow or Present act at once. The clock moves only by
 * Advance, so timers and double clicks give the same result on every run. A test therefore usually
 * injects its whole script, drains the events and then compares them with the platform's state.
 */
#include "platform/window/headless/HeadlessPlatform.h"

#include "platform/window/VirtualKey.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace platform;

class HeadlessPlatformTest : public ::testing::Test {
  protected:
    HeadlessPlatformTest() {
        // Stalls are collected rather than reported, so that a test can count them and read their
        // text.
        m_platform.SetStallHandler(
            [this](const std::string& description) { m_stalls.push_back(description); });
    }

    // A shown frame whose start-up events (focus, expose) are already consumed.
    WindowId ShownFrame(Rect bounds = {100, 50, 200, 100}) {
        // The fields are kind, owner, title and bounds; owner 0 means none, which a frame may
        // have.
        const WindowId frame = m_platform.CreateWindow({WindowKind::Frame, 0, u"Main", bounds});
        EXPECT_NE(frame, 0u);
        EXPECT_TRUE(m_platform.ShowWindow(frame, ShowMode::Normal));
        Drain();
        return frame;
    }

    // Every event that is ready now, without waiting.
    std::vector<NativeEvent> Drain() {
        std::vector<NativeEvent> events;
        NativeEvent event;
        // The timeout of 0 is what ends this loop. With -1 an empty script would answer Quit again
        // and again, and the loop would never finish.
        while (m_platform.WaitEvent(event, 0)) {
            events.push_back(event);
        }
        return events;
    }

    // Returns copies in their original order, so the result stays valid when the argument is a
    // temporary such as Drain().
    static std::vector<NativeEvent> OfType(const std::vector<NativeEvent>& events, EventType type) {
        std::vector<NativeEvent> matching;
        for (const NativeEvent& event : events) {
            if (event.type == type) {
                matching.push_back(event);
            }
        }
        return matching;
    }

    HeadlessPlatform m_platform;
    std::vector<std::string> m_stalls;
};

TEST_F(HeadlessPlatformTest, SecondPressWithinTimeAndDistanceIsADoubleClick) {
    struct Case {
        const char* name;
        int advanceMs;
        int secondX;
        std::vector<int> counts; // click counts of the presses of three clicks
    };
    // The time limit and the distance are both inclusive. A pair is complete with its second
    // press, so a third one counts 1 again and not 3. Where the second press comes too late or too
    // far away it counts as a first click, and the third, at the same place and time, completes
    // it: 1, 1, 2.
    const Case cases[] = {
        {"at once", 0, 10, {1, 2, 1}},
        {"at the time limit", DoubleClickTimeMs, 10, {1, 2, 1}},
        {"too late", DoubleClickTimeMs + 1, 10, {1, 1, 2}},
        {"within the distance", 0, 10 + DoubleClickDistance, {1, 2, 1}},
        {"too far", 0, 11 + DoubleClickDistance, {1, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WindowId frame = ShownFrame();
        m_platform.Click(frame, 10, 10);
        m_platform.Advance(c.advanceMs);
        m_platform.Click(frame, c.secondX, 10);
        m_platform.Click(frame, c.secondX, 10);
        const std::vector<NativeEvent> presses = OfType(Drain(), EventType::MouseDown);
        ASSERT_EQ(presses.size(), 3u);
        for (size_t i = 0; i < presses.size(); ++i) {
            EXPECT_EQ(presses[i].clickCount, c.counts[i]) << "press " << i;
            EXPECT_EQ(presses[i].button, MouseButton::Left);
        }
        m_platform.DestroyWindow(frame);
        // Moves past the time limit so that the next case's first press cannot pair with this
        // case's last one.
        m_platform.Advance(DoubleClickTimeMs + 1);
        Drain();
    }
}

TEST_F(HeadlessPlatformTest, TimerTicksOncePerIntervalAndOnceWhenOverdue) {
    const TimerId timer = m_platform.StartTimer(150);
    ASSERT_NE(timer, 0u);
    // The ticks come at 150 and 300. The jump to 1300 passes several intervals but gives a single
    // tick, and the next is due at 1300 + 150 = 1450: nothing at 1449, one at 1450.
    const int advances[] = {150, 150, 1000, 149, 1};
    const size_t expectedTicks[] = {1, 1, 1, 0, 1};
    for (size_t i = 0; i < std::size(advances); ++i) {
        m_platform.Advance(advances[i]);
        const std::vector<NativeEvent> events = Drain();
        ASSERT_EQ(events.size(), expectedTicks[i]) << "advance " << i;
        for (const NativeEvent& event : events) {
            EXPECT_EQ(event.type, EventType::Timer);
            EXPECT_EQ(event.timer, timer);
        }
    }
    EXPECT_EQ(m_platform.Now(), 1450u);

    // A tick already queued when its timer stops is dropped with it.
    const TimerId other = m_platform.StartTimer(150);
    // Both timers are due at 1600 and the older one is answered first, so the tick of the other is
    // still waiting when that timer is stopped.
    m_platform.Advance(150);
    NativeEvent event;
    ASSERT_TRUE(m_platform.WaitEvent(event, 0));
    EXPECT_EQ(event.timer, timer);
    EXPECT_TRUE(m_platform.StopTimer(other));
    EXPECT_TRUE(Drain().empty());
    EXPECT_TRUE(m_platform.StopTimer(timer));
    EXPECT_FALSE(m_platform.StopTimer(timer));
    EXPECT_EQ(m_platform.GetLastError(), "StopTimer: no such timer");
    // An interval of 0 is refused, and the id 0 reports the failure.
    EXPECT_EQ(m_platform.StartTimer(0), 0u);
}

TEST_F(HeadlessPlatformTest, TimersTickInDeadlineOrder) {
    const TimerId slow = m_platform.StartTimer(300);
    const TimerId fast = m_platform.StartTimer(100);
    // Both timers are overdue at 500. The fast one was started later but was due at 100, before
    // 300, and it ticks once although several of its intervals have passed.
    m_platform.Advance(500);
    const std::vector<NativeEvent> events = Drain();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].timer, fast);
    EXPECT_EQ(events[1].timer, slow);
}

TEST_F(HeadlessPlatformTest, KeyStateInATimerTickIsThatOfTheLastInputBeforeIt) {
    const WindowId frame = ShownFrame();
    const TimerId timer = m_platform.StartTimer(150);
    m_platform.MouseDown(frame, 5, 5, MouseButton::Left, {.shift = true});
    m_platform.Advance(150);
    // No modifiers are passed here, so this input clears the Shift that came with the press.
    m_platform.MouseUp(frame, 5, 5);
    m_platform.Advance(150);

    std::vector<KeyState> inTicks;
    NativeEvent event;
    // The whole script, release included, is queued before the first event is read. The first tick
    // must still see the button down, so the key state has to change as events are answered and
    // not when they are injected.
    while (m_platform.WaitEvent(event, 0)) {
        if (event.type == EventType::Timer && event.timer == timer) {
            inTicks.push_back(m_platform.GetKeyState());
            EXPECT_EQ(event.keys, m_platform.GetKeyState());
        }
    }
    ASSERT_EQ(inTicks.size(), 2u);
    EXPECT_TRUE(inTicks[0].leftButton);
    EXPECT_TRUE(inTicks[0].shift);
    EXPECT_FALSE(inTicks[1].leftButton);
    EXPECT_FALSE(inTicks[1].shift);
}

TEST_F(HeadlessPlatformTest, PresentCopiesTheAreaClippedToBufferAndWindow) {
    const WindowId frame = ShownFrame({0, 0, 40, 30});
    std::vector<uint32_t> buffer(50 * 20);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 50; ++x) {
            // Each pixel holds its own position, so a copy from the wrong place shows up: x 35, y
            // 17 gives 0xFF001123.
            buffer[y * 50 + x] = 0xFF000000u | static_cast<uint32_t>(y << 8 | x);
        }
    }
    // The third field is the length of a row in bytes, not in pixels: 50 * 4 = 200.
    const PixelView view{50, 20, 50 * 4, reinterpret_cast<const uint8_t*>(buffer.data())};
    ASSERT_TRUE(m_platform.Present(frame, view, Rect{5, 5, 10, 10}));
    // Beyond the window's width and the buffer's height: clipped, not refused.
    ASSERT_TRUE(m_platform.Present(frame, view, Rect{30, 15, INT32_MAX, INT32_MAX}));
    ASSERT_TRUE(m_platform.Present(frame, view, Rect{INT32_MIN, 0, 5, 5})) << "nothing to copy, no failure";

    const PixelView shown = m_platform.GetPresentedPixels(frame);
    ASSERT_EQ(shown.width, 40);
    ASSERT_EQ(shown.height, 30);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            const bool first = x >= 5 && x < 15 && y >= 5 && y < 15;
            const bool second = x >= 30 && y >= 15 && y < 20;
            // The area names the same coordinates in buffer and window, so a pixel keeps its
            // position. Pixels that were never presented read as 0.
            const uint32_t expected = first || second ? buffer[y * 50 + x] : 0u;
            ASSERT_EQ(shown.At(x, y), expected) << x << "," << y;
        }
    }

    // Rows of 10 bytes cannot hold 50 pixels of 4 bytes each, so the view is refused before
    // anything is copied.
    const PixelView broken{50, 20, 10, reinterpret_cast<const uint8_t*>(buffer.data())};
    EXPECT_FALSE(m_platform.Present(frame, broken, Rect{0, 0, 5, 5}));
    EXPECT_EQ(m_platform.GetLastError(), "Present: the back buffer view is not valid");
    EXPECT_FALSE(m_platform.Present(frame + 100, view, Rect{0, 0, 5, 5}));
}

TEST_F(HeadlessPlatformTest, AWaitWithNothingScriptedFailsOnceAndEndsTheLoops) {
    ShownFrame();
    NativeEvent event;
    EXPECT_FALSE(m_platform.WaitEvent(event, 0)) << "looking is not waiting";
    EXPECT_TRUE(m_stalls.empty());

    // Nothing can ever end this wait, so the platform calls the stall handler and answers Quit.
    // Code under test that loops until Quit thus returns instead of hanging.
    ASSERT_TRUE(m_platform.WaitEvent(event, -1));
    EXPECT_EQ(event.type, EventType::Quit);
    // Quit is answered again, so that nested loops can each end, but the handler is not called a
    // second time.
    ASSERT_TRUE(m_platform.WaitEvent(event, 100));
    EXPECT_EQ(event.type, EventType::Quit);
    ASSERT_EQ(m_stalls.size(), 1u);
    EXPECT_NE(m_stalls[0].find("nothing more is scripted"), std::string::npos);
}

TEST_F(HeadlessPlatformTest, WhatAStepInjectsPlaysRightAfterIt) {
    const WindowId frame = ShownFrame();
    std::vector<std::string> order;
    // The step runs while the events are being drained, when the press of C is already queued. The
    // press of B that it injects still goes ahead of C, so a step can script the answer to
    // whatever it has just caused.
    m_platform.Then([&] {
        order.push_back("step");
        m_platform.Key('B');
    });
    m_platform.Key('C');
    for (const NativeEvent& event : OfType(Drain(), EventType::KeyDown)) {
        EXPECT_EQ(event.window, frame) << "0 targets the active window";
        order.push_back(std::string(1, static_cast<char>(event.key)));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"step", "B", "C"}));
}

TEST_F(HeadlessPlatformTest, WindowsKnowKindOwnerAndStateAndDieWithTheirOwner) {
    const WindowId frame = ShownFrame();
    const WindowId dialog =
        m_platform.CreateWindow({WindowKind::Dialog, frame, u"Setup", {10, 20, 300, 200}});
    const WindowId popup = m_platform.CreateWindow({WindowKind::Popup, dialog, u"", {50, 60, 80, 90}});
    ASSERT_NE(dialog, 0u);
    ASSERT_NE(popup, 0u);

    // Unlike a frame, a dialog is refused without an owner, and an owner that is named must exist.
    // Both failures give the id 0 and their own error text.
    EXPECT_EQ(m_platform.CreateWindow({WindowKind::Dialog, 0, u"", {}}), 0u);
    EXPECT_EQ(m_platform.GetLastError(), "CreateWindow: a dialog needs an owner window");
    EXPECT_EQ(m_platform.CreateWindow({WindowKind::Popup, 999, u"", {}}), 0u);
    EXPECT_EQ(m_platform.GetLastError(), "CreateWindow: the owner window does not exist");

    ASSERT_TRUE(m_platform.SetWindowTitle(dialog, u"Setup \u00e9"));
    // Disabling the owner must not disable the dialog it owns, as the checks of info.enabled below
    // show.
    ASSERT_TRUE(m_platform.SetWindowEnabled(frame, false));
    ASSERT_TRUE(m_platform.ShowWindow(dialog, ShowMode::Normal));
    HeadlessPlatform::WindowInfo info;
    ASSERT_TRUE(m_platform.GetWindowInfo(dialog, info));
    EXPECT_EQ(info.kind, WindowKind::Dialog);
    EXPECT_EQ(info.owner, frame);
    EXPECT_EQ(info.bounds, (Rect{10, 20, 300, 200}));
    EXPECT_EQ(info.title, u"Setup \u00e9");
    EXPECT_TRUE(info.visible);
    EXPECT_TRUE(info.enabled);
    ASSERT_TRUE(m_platform.GetWindowInfo(frame, info));
    EXPECT_FALSE(info.enabled);
    ASSERT_TRUE(m_platform.GetWindowInfo(popup, info));
    EXPECT_EQ(info.kind, WindowKind::Popup);
    // A window stays hidden from its creation until ShowWindow.
    EXPECT_FALSE(info.visible);

    Point point{5, 6};
    ASSERT_TRUE(m_platform.ClientToScreen(dialog, point));
    // The dialog lies at (10, 20) on the screen, so (5, 6) becomes (15, 26).
    EXPECT_EQ(point, (Point{15, 26}));
    ASSERT_TRUE(m_platform.ScreenToClient(popup, point));
    // The popup's bounds are screen coordinates, not relative to its owner: 15 - 50 = -35 and 26 -
    // 60 = -34. A point outside the window is valid and simply gets negative coordinates.
    EXPECT_EQ(point, (Point{-35, -34}));

    ASSERT_TRUE(m_platform.SetWindowEnabled(frame, true));
    // The popup is owned by the dialog and goes with it, and only the frame is left. The popup's
    // id is then dead: later calls with it fail.
    ASSERT_TRUE(m_platform.DestroyWindow(dialog));
    EXPECT_EQ(m_platform.GetWindows(), (std::vector<WindowId>{frame}));
    EXPECT_FALSE(m_platform.IsWindowVisible(popup));
    EXPECT_FALSE(m_platform.ShowWindow(popup, ShowMode::Normal));
    EXPECT_EQ(m_platform.GetActiveWindow(), frame) << "the focus returns to the owner";
}

TEST_F(HeadlessPlatformTest, FocusEventsNameTheOtherWindowAndPopupsDoNotTakeTheFocus) {
    const WindowId frame = ShownFrame();
    const WindowId dialog = m_platform.CreateWindow({WindowKind::Dialog, frame, u"", {0, 0, 50, 50}});
    const WindowId popup = m_platform.CreateWindow({WindowKind::Popup, frame, u"", {300, 300, 50, 50}});
    ASSERT_TRUE(m_platform.ShowWindow(dialog, ShowMode::Normal));
    ASSERT_TRUE(m_platform.ShowWindow(popup, ShowMode::Normal));
    m_platform.Click(popup, 1, 1);
    m_platform.Click(frame, 1, 1);

    std::vector<NativeEvent> focus;
    for (const NativeEvent& event : Drain()) {
        if (event.type == EventType::FocusIn || event.type == EventType::FocusOut) {
            focus.push_back(event);
        }
    }
    // Two focus changes, each a FocusOut followed by a FocusIn: from the frame to the dialog when
    // that is shown, and back on the last click. Showing the popup adds none.
    ASSERT_EQ(focus.size(), 4u);
    EXPECT_EQ(focus[0].type, EventType::FocusOut);
    EXPECT_EQ(focus[0].window, frame);
    EXPECT_EQ(focus[0].otherWindow, dialog);
    EXPECT_EQ(focus[1].type, EventType::FocusIn);
    EXPECT_EQ(focus[1].window, dialog);
    EXPECT_EQ(focus[1].otherWindow, frame);
    // The click on the popup changed nothing; the click on the frame activated it.
    EXPECT_EQ(focus[2].window, dialog);
    EXPECT_EQ(focus[3].window, frame);
    EXPECT_EQ(m_platform.GetActiveWindow(), frame);

    // The new frame was never shown, so it cannot be activated.
    EXPECT_FALSE(m_platform.ActivateWindow(m_platform.CreateWindow({WindowKind::Frame, 0, u"", {}})));
    EXPECT_EQ(m_platform.GetLastError(), "ActivateWindow: the window is hidden");
}

TEST_F(HeadlessPlatformTest, ADisabledWindowGetsNoInputButStillExposes) {
    const WindowId frame = ShownFrame();
    ASSERT_TRUE(m_platform.SetWindowEnabled(frame, false));
    m_platform.MouseDown(frame, 3, 3);
    m_platform.Key('A');
    m_platform.TypeText(u"x");
    m_platform.Wheel(frame, 3, 3, 1);
    m_platform.RequestClose(frame);
    // This acts at once, while the input above is still waiting in the script. That is why Resized
    // and Expose are expected before CloseRequested although the close was requested earlier.
    ASSERT_TRUE(m_platform.SetWindowBounds(frame, Rect{0, 0, 60, 70}));

    std::vector<EventType> types;
    for (const NativeEvent& event : Drain()) {
        types.push_back(event.type);
    }
    // The press, the key, the text and the wheel are dropped, but a close request still reaches a
    // disabled window.
    EXPECT_EQ(types,
              (std::vector<EventType>{EventType::Resized, EventType::Expose, EventType::CloseRequested}));
    EXPECT_TRUE(m_platform.GetKeyState().leftButton) << "the key state follows dropped input";
}

TEST_F(HeadlessPlatformTest, TheCaptureGetsMovesInItsOwnCoordinates) {
    const WindowId frame = ShownFrame({100, 100, 200, 200});
    const WindowId other = m_platform.CreateWindow({WindowKind::Frame, 0, u"", {400, 100, 100, 100}});
    ASSERT_TRUE(m_platform.ShowWindow(other, ShowMode::Normal));
    ASSERT_TRUE(m_platform.ActivateWindow(frame));
    Drain();

    m_platform.MouseDown(frame, 10, 10);
    // Capturing has to be a step of the script. A direct call would run now, before the press has
    // been played, and a direct release would end the capture before any move was answered.
    m_platform.Then([&] { m_platform.CaptureMouse(frame); });
    m_platform.MouseMove(frame, -30, 5);
    m_platform.MouseMove(other, 5, 5);
    m_platform.Then([&] { m_platform.ReleaseMouse(); });
    m_platform.MouseMove(other, 6, 6);

    const std::vector<NativeEvent> moves = OfType(Drain(), EventType::MouseMove);
    ASSERT_EQ(moves.size(), 3u);
    EXPECT_EQ(moves[0].window, frame);
    // The capture may report positions outside its window: -30 in a frame at screen x 100 is
    // screen x 70.
    EXPECT_EQ(moves[0].x, -30);
    EXPECT_EQ(moves[0].screenX, 70);
    EXPECT_TRUE(moves[0].keys.leftButton);
    EXPECT_EQ(moves[1].window, frame);
    // The move was aimed at (5, 5) in the other window, which is (405, 105) on the screen and
    // (305, 5) in the frame that holds the capture.
    EXPECT_EQ(moves[1].x, 305);
    EXPECT_EQ(moves[1].y, 5);
    // Once the capture is released, a move goes to the window it was aimed at.
    EXPECT_EQ(moves[2].window, other);
    EXPECT_EQ(m_platform.GetCursorPosition(), (Point{406, 106}));
}

TEST_F(HeadlessPlatformTest, TypedCharactersKeepAltGrAndGiveCtrlLetters) {
    const WindowId frame = ShownFrame();
    m_platform.Key('C', {.ctrl = true});
    // With AltGr the character comes with Ctrl set. It is printable and must stay as it is, while
    // the control code 1 in the next call becomes A.
    m_platform.TypeText(u"@", {.ctrl = true});
    m_platform.TypeText(u"\x01", {.ctrl = true});
    m_platform.Key('A', {.shift = true});
    m_platform.Key('7');
    // Return gives a KeyDown but no Text event.
    m_platform.Key(vk::Return);
    // A Text event carries one UTF-16 unit, so the emoji arrives as two events that join up again
    // in typed.
    m_platform.TypeText(u"\u00e9\U0001F600");
    // Text input is switched off as a step, so the text queued before it still arrives and only
    // what follows is lost.
    m_platform.Then([&] { m_platform.SetTextInput(false); });
    m_platform.TypeText(u"lost");

    const std::vector<NativeEvent> events = Drain();
    std::u16string typed;
    for (const NativeEvent& event : OfType(events, EventType::Text)) {
        EXPECT_EQ(event.window, frame);
        typed += event.character;
    }
    EXPECT_EQ(typed, u"C@AA7\u00e9\U0001F600");
    const std::vector<NativeEvent> keys = OfType(events, EventType::KeyDown);
    // TypeText adds no KeyDown; the four come from the calls of Key.
    ASSERT_EQ(keys.size(), 4u);
    EXPECT_EQ(keys[0].key, 'C');
    EXPECT_TRUE(keys[0].keys.ctrl);
    EXPECT_EQ(keys[3].key, vk::Return);
    const std::vector<NativeEvent> texts = OfType(events, EventType::Text);
    EXPECT_TRUE(texts[1].keys.ctrl) << "an AltGr character keeps Ctrl";
}

TEST_F(HeadlessPlatformTest, AKeyAtAPositionCarriesItAndTypesOnlyWhatFollowsIt) {
    const WindowId frame = ShownFrame();
    // The key of "6" with Shift, as a layout with a dead key there leaves it, then as one composing "&".
    m_platform.KeyAt(0x23, '6', {.shift = true});
    m_platform.KeyAt(0x23, '6', {.shift = true});
    m_platform.TypeText(u"&", {.shift = true});
    m_platform.Key('A');

    const std::vector<NativeEvent> events = Drain();
    const std::vector<NativeEvent> keys = OfType(events, EventType::KeyDown);
    ASSERT_EQ(keys.size(), 3u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(keys[i].window, frame);
        EXPECT_EQ(keys[i].keyPosition, 0x23);
        EXPECT_EQ(keys[i].key, '6');
        EXPECT_TRUE(keys[i].keys.shift);
    }
    EXPECT_EQ(keys[2].keyPosition, 0) << "a key without a position says so";
    std::u16string typed;
    for (const NativeEvent& event : OfType(events, EventType::Text)) {
        typed += event.character;
    }
    // Key, unlike KeyAt, adds the character itself: A without Shift types a small a.
    EXPECT_EQ(typed, u"&a");
}

TEST_F(HeadlessPlatformTest, WheelMaximizeClipboardAndCursor) {
    const WindowId frame = ShownFrame({10, 10, 100, 100});
    m_platform.Wheel(frame, 4, 4, -1);
    const std::vector<NativeEvent> wheel = OfType(Drain(), EventType::MouseWheel);
    ASSERT_EQ(wheel.size(), 1u);
    // One notch counts 120, and turning the other way makes it negative.
    EXPECT_EQ(wheel[0].wheelDelta, -120);
    EXPECT_EQ(wheel[0].screenX, 14);

    m_platform.SetScreenSize({1024, 768});
    ASSERT_TRUE(m_platform.ShowWindow(frame, ShowMode::Maximized));
    const std::vector<NativeEvent> resized = OfType(Drain(), EventType::Resized);
    ASSERT_EQ(resized.size(), 1u);
    // Maximizing gives the client area the whole screen size, with nothing taken off for a border.
    EXPECT_EQ(resized[0].width, 1024);
    EXPECT_EQ(resized[0].height, 768);
    Rect client;
    ASSERT_TRUE(m_platform.GetClientRect(frame, client));
    EXPECT_EQ(client, (Rect{0, 0, 1024, 768}));
    ASSERT_TRUE(m_platform.ShowWindow(frame, ShowMode::Normal));
    Rect bounds;
    ASSERT_TRUE(m_platform.GetWindowBounds(frame, bounds));
    EXPECT_EQ(bounds, (Rect{10, 10, 100, 100})) << "showing normally restores";

    std::u16string text = u"unchanged";
    // With no text to read the call fails and leaves the caller's string alone.
    EXPECT_FALSE(m_platform.GetClipboardText(text));
    EXPECT_EQ(text, u"unchanged");
    // An empty text is refused.
    EXPECT_FALSE(m_platform.SetClipboardText(u""));
    ASSERT_TRUE(m_platform.SetClipboardText(u"Pump 3 \u20ac"));
    ASSERT_TRUE(m_platform.GetClipboardText(text));
    EXPECT_EQ(text, u"Pump 3 \u20ac");

    m_platform.SetCursorShape(CursorShape::SizeWE);
    EXPECT_EQ(m_platform.GetCursorShape(), CursorShape::SizeWE);
}

TEST_F(HeadlessPlatformTest, QuitAndWakeArriveAheadOfTheScript) {
    const WindowId frame = ShownFrame();
    m_platform.Key('A', {}, frame);
    // The key is injected first but waits in the script, while Quit and Wake are answered ahead of
    // it, in the order they were posted. Quit does not close the queue: the events after it still
    // arrive.
    m_platform.PostQuit(3);
    m_platform.Wake();
    NativeEvent event;
    ASSERT_TRUE(m_platform.WaitEvent(event, -1));
    EXPECT_EQ(event.type, EventType::Quit);
    EXPECT_EQ(event.quitCode, 3);
    ASSERT_TRUE(m_platform.WaitEvent(event, -1));
    EXPECT_EQ(event.type, EventType::Wake);
    ASSERT_TRUE(m_platform.WaitEvent(event, -1));
    EXPECT_EQ(event.type, EventType::KeyDown);
}

} // namespace

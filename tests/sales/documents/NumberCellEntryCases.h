// The cases that enter a QTY or PRICE cell of the order documents (the purchase order and the order
// document of the returns screen), run by each document's tests on its own screen: every press on such a
// cell enters it, the cell being typed into too, and so do Tab and the keys that move to another line; an
// entered cell's text is selected, so that the first character it takes replaces it, and Backspace or
// Delete empties it; after a typed character, characters are appended, Backspace drops the last one and
// Delete empties the cell.
//
// Each document starts with three lines: QTY 12, 6 and 6, PRICE 4.20, 5.25 and 3.10. A line index of
// kLastLine stands for the document's last line (the order document keeps a blank one after them).
#pragma once

#include "core/juxRect.h"
#include "platform/window/VirtualKey.h"
#include "tests/sales/documents/DocumentInFrame.h"
#include "ui/window/juxColorScheme.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

enum class EntryColumn { Quantity, Price };

inline constexpr int kLastLine = -1;

// One step of the user: a press on a line's cell, a press on the column headers, a key or typed text.
struct EntryStep {
    enum class Kind { Press, PressHeader, Key, Type };
    Kind kind;
    int line = 0;
    EntryColumn column = EntryColumn::Quantity;
    int key = 0;
    platform::Modifiers modifiers{};
    const char16_t* text = nullptr;
};

inline EntryStep PressCell(int line, EntryColumn column) {
    return {EntryStep::Kind::Press, line, column};
}
inline EntryStep PressHeader() {
    return {EntryStep::Kind::PressHeader};
}
inline EntryStep Key(int key, platform::Modifiers modifiers = {}) {
    return {EntryStep::Kind::Key, 0, EntryColumn::Quantity, key, modifiers};
}
inline EntryStep Type(const char16_t* text) {
    return {EntryStep::Kind::Type, 0, EntryColumn::Quantity, 0, {}, text};
}

// A cell's text afterwards.
struct EntryExpectation {
    int line;
    EntryColumn column;
    const char* text;
};

struct EntryCase {
    const char* name;
    std::vector<EntryStep> steps;
    std::vector<EntryExpectation> after;
};

inline const std::vector<EntryCase>& NumberCellEntryCases() {
    using C = EntryColumn;
    namespace vk = platform::vk;
    constexpr platform::Modifiers shift{true, false};
    constexpr platform::Modifiers ctrl{false, true};
    static const std::vector<EntryCase> cases = {
        {"QTY 12 pressed, 48 typed", {PressCell(0, C::Quantity), Type(u"48")}, {{0, C::Quantity, "48"}}},
        {"4 typed, the same cell pressed again, 3 typed",
         {PressCell(0, C::Quantity), Type(u"4"), PressCell(0, C::Quantity), Type(u"3")},
         {{0, C::Quantity, "3"}}},
        {"a QTY pressed, Down, 24 typed",
         {PressCell(0, C::Quantity), Key(vk::Down), Type(u"24")},
         {{0, C::Quantity, "12"}, {1, C::Quantity, "24"}}},
        {"a QTY pressed, the header pressed, the QTY pressed again, 5 typed",
         {PressCell(0, C::Quantity), PressHeader(), PressCell(0, C::Quantity), Type(u"5")},
         {{0, C::Quantity, "5"}}},
        {"a PRICE pressed, 3.99 typed", {PressCell(1, C::Price), Type(u"3.99")}, {{1, C::Price, "3.99"}}},
        {"a PRICE typed into, pressed again, 1.5 typed",
         {PressCell(0, C::Price), Type(u"3"), PressCell(0, C::Price), Type(u"1.5")},
         {{0, C::Price, "1.5"}}},
        {"a QTY typed into, Tab, 2.75 typed",
         {PressCell(0, C::Quantity), Type(u"4"), Key(vk::Tab), Type(u"2.75")},
         {{0, C::Quantity, "4"}, {0, C::Price, "2.75"}}},
        {"a PRICE typed into, Shift+Tab, 7 typed",
         {PressCell(0, C::Price), Type(u"9"), Key(vk::Tab, shift), Type(u"7")},
         {{0, C::Quantity, "7"}, {0, C::Price, "9"}}},
        {"a QTY typed into, Up, 30 typed",
         {PressCell(1, C::Quantity), Type(u"2"), Key(vk::Up), Type(u"30")},
         {{0, C::Quantity, "30"}, {1, C::Quantity, "2"}}},
        {"a PRICE typed into, Page Down, 10 typed",
         {PressCell(0, C::Price), Type(u"1"), Key(vk::Next), Type(u"10")},
         {{0, C::Price, "1"}, {kLastLine, C::Price, "10"}}},
        {"a QTY typed into, Page Up, 9 typed",
         {PressCell(2, C::Quantity), Type(u"8"), Key(vk::Prior), Type(u"9")},
         {{0, C::Quantity, "9"}, {2, C::Quantity, "8"}}},
        {"a PRICE typed into, Ctrl+End, 10 typed",
         {PressCell(0, C::Price), Type(u"2"), Key(vk::End, ctrl), Type(u"10")},
         {{0, C::Price, "2"}, {kLastLine, C::Price, "10"}}},
        {"a PRICE typed into, Ctrl+Home, 6 typed",
         {PressCell(2, C::Price), Type(u"1"), Key(vk::Home, ctrl), Type(u"6")},
         {{0, C::Price, "6"}, {2, C::Price, "1"}}},
        {"Backspace on a pressed QTY", {PressCell(0, C::Quantity), Key(vk::Back)}, {{0, C::Quantity, ""}}},
        {"Delete on a pressed PRICE", {PressCell(0, C::Price), Key(vk::Delete)}, {{0, C::Price, ""}}},
        {"Backspace after typing, then a digit",
         {PressCell(0, C::Quantity), Type(u"48"), Key(vk::Back), Type(u"5")},
         {{0, C::Quantity, "45"}}},
        {"Delete after typing", {PressCell(0, C::Price), Type(u"3.5"), Key(vk::Delete)}, {{0, C::Price, ""}}},
        {"a refused key leaves the QTY selected",
         {PressCell(0, C::Quantity), Type(u"0"), Type(u"9")},
         {{0, C::Quantity, "9"}}},
        {"a refused key leaves the PRICE selected",
         {PressCell(0, C::Price), Type(u"x"), Type(u"2")},
         {{0, C::Price, "2"}}},
    };
    return cases;
}

// The look of the current number cell after each step, while the document has the focus: filled in the
// selection colours while its text is selected, else on its own background with its caret at the end.
struct EntryLook {
    EntryStep step;
    int line;
    EntryColumn column;
    bool filled;
};

inline const std::vector<EntryLook>& NumberCellLooks() {
    using C = EntryColumn;
    namespace vk = platform::vk;
    static const std::vector<EntryLook> looks = {
        {PressCell(0, C::Quantity), 0, C::Quantity, true},
        {Type(u"4"), 0, C::Quantity, false},
        {PressCell(0, C::Quantity), 0, C::Quantity, true},
        {Key(vk::Tab), 0, C::Price, true},
        {Type(u"3"), 0, C::Price, false},
        {Key(vk::Down), 1, C::Price, true},
        {Key(vk::Back), 1, C::Price, false},
        {Type(u"2"), 1, C::Price, false},
        {PressCell(1, C::Quantity), 1, C::Quantity, true},
    };
    return looks;
}

// A step on a document screen (a DocumentInFrame): cell gives the rectangle of a line's cell as last
// drawn, header that of the column headers.
using EntryCellRect = std::function<std::function<juxRect()>(int, EntryColumn)>;

template <typename Screen>
void PlayEntryStep(Screen& screen, const EntryStep& step, const EntryCellRect& cell,
                   const std::function<juxRect()>& header) {
    switch (step.kind) {
    case EntryStep::Kind::Press:
        screen.Click(cell(step.line, step.column));
        break;
    case EntryStep::Kind::PressHeader:
        screen.Click(header);
        break;
    case EntryStep::Kind::Key:
        screen.P().Key(step.key, step.modifiers);
        break;
    case EntryStep::Kind::Type:
        screen.P().TypeText(step.text);
        break;
    }
}

template <typename Screen>
void PlayEntrySteps(Screen& screen, const EntryCase& c, const EntryCellRect& cell,
                    const std::function<juxRect()>& header) {
    for (const EntryStep& step : c.steps) {
        PlayEntryStep(screen, step, cell, header);
    }
}

// Plays every look step and checks the cell's look after it, the document painted as the frame paints
// it; caretColor is the colour of the document's text on its own background.
template <typename Screen>
void CheckNumberCellLooks(Screen& screen, const EntryCellRect& cell, const juxColor& caretColor) {
    for (size_t i = 0; i < NumberCellLooks().size(); ++i) {
        const EntryLook& look = NumberCellLooks()[i];
        PlayEntryStep(screen, look.step, cell, {});
        screen.P().Then([&screen, cell, &look, caretColor, i] {
            SCOPED_TRACE("look " + std::to_string(i));
            const juxRect rect = cell(look.line, look.column)();
            const std::unique_ptr<TestSurface> painted = screen.PaintNow();
            const int fill = CountColorIn(*painted, rect, juxSchemeSelectionColor());
            if (look.filled) {
                EXPECT_GT(fill, rect.width * rect.height / 2) << "filled in the selection colour";
            } else {
                EXPECT_EQ(fill, 0) << "on its own background";
            }
            EXPECT_EQ(HasCaretIn(*painted, rect, caretColor), !look.filled) << "the caret at the end";
        });
    }
}

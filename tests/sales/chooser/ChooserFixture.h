// The touch item chooser for its tests: a chooser whose loaders return fixed lists and count their calls,
// a listener that records what it is handed, and the chooser painted as the component base paints it (the
// full bounds, then the bounds less the scroll bar strip) on a surface of its own with the texts
// recorded. Presses and keys are given as the window gives them, through the raw operations.
#pragma once

#include "core/juxApplication.h"
#include "platform/window/VirtualKey.h"
#include "sales/chooser/juxPOSItemChooser.h"
#include "sales/chooser/juxPOSItemChooserListener.h"
#include "support/juxMessageBoxRecorder.h"
#include "tests/ui/window/DrawingRecorder.h"
#include "tests/ui/window/SurfaceFixture.h"
#include "ui/window/KeyEvent.h"
#include "ui/window/MouseEvent.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The loaders answer from lists the test sets.
class FixedChooser : public juxPOSItemChooser {
  public:
    using juxPOSItemChooser::PaintCategoryPage;
    using juxPOSItemChooser::PaintItemPage;

    // Counts the calls and runs beforePaint first (the test keeps the texts of the last call only).
    void Paint(juxDrawable* surface, juxRect rect) override {
        ++paints;
        if (beforePaint) {
            beforePaint();
        }
        juxPOSItemChooser::Paint(surface, rect);
    }
    int LoadCategories(std::vector<CategoryButton>& buttons) override {
        ++categoryLoads;
        buttons = categories;
        return 1;
    }
    int LoadItems(juxString categoryNumber, std::vector<ChooserItem>& items) override {
        itemLoads.push_back(categoryNumber.ToUtf8());
        items = itemsByCategory[categoryNumber.ToUtf8()];
        return 1;
    }

    std::vector<CategoryButton> categories;
    std::map<std::string, std::vector<ChooserItem>> itemsByCategory;
    int categoryLoads = 0;
    std::vector<std::string> itemLoads;
    int paints = 0;
    std::function<void()> beforePaint;
};

// Records "item <number> <quantity> <price> <discount>" per chosen item and "done" per end, in order.
class RecordingChooserListener : public juxPOSItemChooserListener {
  public:
    void ItemChosen(juxPOSItemChooser::ChooserItem* item) override {
        calls.push_back("item " + item->itemNumber.ToUtf8() + " " + item->quantity.ToUtf8() + " " +
                        item->price.ToUtf8() + " " + item->discount.ToUtf8());
    }
    void ChooserDone() override { calls.push_back("done"); }

    std::vector<std::string> calls;
};

// Categories "0" .. count - 1, named "Category <n>".
inline std::vector<juxPOSItemChooser::CategoryButton> NumberedCategories(int count) {
    std::vector<juxPOSItemChooser::CategoryButton> buttons(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        buttons[static_cast<size_t>(i)].categoryNumber = juxString::FromInt(i);
        buttons[static_cast<size_t>(i)].name = juxString(u"Category ") + juxString::FromInt(i);
    }
    return buttons;
}

// An item by number, SKU and description; the discount cell editable when allowDiscount.
inline juxPOSItemChooser::ChooserItem MakeItem(const juxString& number, const juxString& sku,
                                               const juxString& description, int allowDiscount = 0) {
    juxPOSItemChooser::ChooserItem item;
    item.itemNumber = number;
    item.sku = sku;
    item.description = description;
    item.firstDiscountSwitch = allowDiscount;
    return item;
}

// The height of one row of the item table: the text height of the regular default font + 1.
inline int ChooserRowHeight() {
    TestSurface scratch(10, 10);
    juxString face;
    juxApplication::GetDefaultFontName(face);
    scratch.Surface().SetFont(face, juxApplication::GetDefaultFontSize(), 0, 0, 0);
    return scratch.Surface().GetTextHeight(u"M") + 1;
}

// The component size whose category grid area is width x height: 8 pixels of inset on each side, the
// title and the Cancel row (76 in all) and the scroll bar strip.
inline juxRect BoundsForGrid(int width, int height) {
    return juxRect(1, 1, width + 16 + juxComponentScrollBar::BarWidth, height + 16 + 76);
}

// The component size whose item list holds that many rows (the list starts 85 pixels below the inner
// area's top and ends 34 above its bottom).
inline juxRect BoundsForRows(int rows, int width = 637) {
    return juxRect(1, 1, width, 128 + rows * ChooserRowHeight());
}

// The chooser, a listener and the boxes it shows; paints happen on request, as the window would do them.
class ChooserTest {
    // Before the recorder, which lets go of it when destroyed.
    std::unique_ptr<TestSurface> m_surface;
    juxRect m_bounds;

  public:
    explicit ChooserTest(const juxRect& bounds = BoundsForGrid(600, 400)) : m_bounds(bounds) {
        chooser.SetLocation(bounds.x, bounds.y);
        chooser.SetSize(bounds.width, bounds.height);
        chooser.SetListener(&listener);
        chooser.beforePaint = [this] {
            if (recorder) {
                recorder->Clear();
            }
        };
    }

    // One paint by the component base; the texts of its last call of Paint (the one whose rectangles
    // stay) are in recorder.
    void Paint() {
        recorder.reset();
        m_surface =
            std::make_unique<TestSurface>(m_bounds.x + m_bounds.width + 1, m_bounds.y + m_bounds.height + 1);
        recorder = std::make_unique<DrawingRecorder>(m_surface->Surface());
        chooser.PaintInto(&m_surface->Surface());
    }

    // A press (or double press) at a point, then a paint, as the window's repaint would follow it.
    // A double press is a press and then a double click, as the window gives them.
    void PressAt(int x, int y, bool twice = false) {
        MouseEvent event;
        event.SetPosition(x, y);
        chooser.OnMousePressedRaw(&event);
        if (twice) {
            chooser.OnMouseDoubleClickedRaw(&event);
        }
        Paint();
    }
    void Press(const juxRect& rect) { PressAt(rect.x + rect.width / 2, rect.y + rect.height / 2); }
    void DoublePress(const juxRect& rect) {
        PressAt(rect.x + rect.width / 2, rect.y + rect.height / 2, true);
    }
    // A press on an item's cell in the given column.
    void PressCell(int item, const juxRect& column) {
        const juxRect& row = chooser.GetItems()[static_cast<size_t>(item)];
        PressAt(column.x + column.width / 2, row.y + row.height / 2);
    }

    // A key as the window routes it (virtual-key numbers of platform/window/VirtualKey.h), then a paint.
    int Key(int key, bool shift = false) {
        KeyEvent event;
        event.SetKeyCode(key);
        event.SetShiftDown(shift ? 1 : 0);
        int used = 0;
        switch (key) {
        case platform::vk::Up:
            chooser.KeyUp(&event);
            break;
        case platform::vk::Down:
            chooser.KeyDown(&event);
            break;
        case platform::vk::Prior:
            chooser.KeyPageUp(&event);
            break;
        case platform::vk::Next:
            chooser.KeyPageDown(&event);
            break;
        case platform::vk::Home:
            chooser.KeyHome(&event);
            break;
        case platform::vk::End:
            chooser.KeyEnd(&event);
            break;
        case platform::vk::Delete:
            chooser.KeyDelete(&event);
            break;
        case platform::vk::Back:
            chooser.KeyBackspace(&event);
            break;
        case platform::vk::Return:
            chooser.KeyEnter(&event);
            break;
        case platform::vk::Tab:
            used = chooser.KeyTab(&event);
            break;
        default:
            ADD_FAILURE() << "no such key in the test: " << key;
        }
        Paint();
        return used;
    }
    // Each character typed, as the window's Text events.
    void Type(const std::u16string& text) {
        for (char16_t ch : text) {
            KeyEvent event;
            event.SetKeyCode(ch);
            event.SetKeyChar(ch);
            chooser.KeyTyped(&event);
        }
        Paint();
    }

    // The item page of category "1" with these items, painted.
    void OpenItems(const std::vector<juxPOSItemChooser::ChooserItem>& items) {
        chooser.categories = NumberedCategories(2);
        chooser.itemsByCategory["1"] = items;
        Paint();
        Press(chooser.GetCategoryButtons()[1]);
    }

    // The boxes as "title: text".
    std::vector<std::string> BoxLines() const {
        std::vector<std::string> lines;
        for (const juxRecordedBox& box : boxes.boxes) {
            lines.push_back(box.title.ToUtf8() + ": " + box.text.ToUtf8());
        }
        return lines;
    }

    // The pixels of the last paint.
    const TestSurface& Shown() const { return *m_surface; }
    const juxPOSItemChooser::ItemPageLayout& Layout() const { return chooser.GetItemPageLayout(); }
    const juxPOSItemChooser::ChooserItem& Item(int index) const {
        return chooser.GetItems()[static_cast<size_t>(index)];
    }

    juxMessageBoxRecorder boxes;
    FixedChooser chooser;
    RecordingChooserListener listener;
    std::unique_ptr<DrawingRecorder> recorder;
};

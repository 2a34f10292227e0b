// Steps that drive the newest open dialog on the headless backend as a user does, for the tests of the
// dashboard's daily screens: clicks on captions and areas, text typed over a field's text or into a
// grid's cell, the lookup field's two buttons, a grid's row and the search dialog's rows and buttons.
// Each step is queued on the script (HeadlessPlatform::Then) and acts when the loop reaches it, so a
// step queued after the click that opens a modal screen acts inside that screen's loop.
#pragma once

#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "tests/ui/grids/search/SearchDialogDriver.h"
#include "ui/controls/juxLookupField.h"
#include "ui/grids/search/Shared_SearchDialog.h"
#include "ui/grids/table/juxTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

// The cell of the grid's row and column as its last paint laid it out (the row must be showing).
inline juxRect GridCellRect(juxTable& grid, int64_t row, const juxString& key) {
    const int column = grid.FindColumn(key);
    const std::vector<juxRect>& lines = grid.GetRowRects();
    const int64_t line = row - grid.GetFirstVisibleRow();
    EXPECT_GE(column, 0) << key.ToUtf8();
    EXPECT_GE(line, 0);
    EXPECT_LT(static_cast<size_t>(line), lines.size());
    if (column < 0 || line < 0 || static_cast<size_t>(line) >= lines.size()) {
        return juxRect();
    }
    const juxRect header = grid.GetColumns()[static_cast<size_t>(column)].headerCellRect;
    const juxRect& rect = lines[static_cast<size_t>(line)];
    return juxRect(header.x, rect.y, header.width, rect.height);
}

class DialogSteps {
  public:
    virtual ~DialogSteps() = default;
    // The backend the steps are queued on.
    virtual platform::HeadlessPlatform& P() = 0;

    // A step of the test's own, run when the loop reaches it.
    void Step(std::function<void()> step) { P().Then(std::move(step)); }
    // A click in the middle of a rectangle of the newest open dialog, far enough in time from the last
    // click not to double.
    void ClickArea(const juxRect& area, bool twice = false) {
        juxDialog* dialog = FindOpenDialog<juxDialog>(P());
        ASSERT_NE(dialog, nullptr);
        P().Advance(600);
        if (twice) {
            P().DoubleClick(dialog->GetHandle(), area.x + area.width / 2, area.y + area.height / 2);
        } else {
            P().Click(dialog->GetHandle(), area.x + area.width / 2, area.y + area.height / 2);
        }
    }
    // A click on the showing control of that caption in the newest open dialog.
    void ClickCaption(const juxString& caption) {
        Step([this, caption] {
            juxDialog* dialog = FindOpenDialog<juxDialog>(P());
            ASSERT_NE(dialog, nullptr);
            juxComponent* control = FindByCaption(*dialog, caption);
            ASSERT_NE(control, nullptr) << caption.ToUtf8();
            ClickArea(control->GetBounds());
        });
    }
    // A click into the field, its text selected whole (Ctrl+A) and replaced by text; an empty text
    // deletes it. The field keeps the focus until the next click elsewhere.
    void TypeOver(juxComponent& field, const std::u16string& text) {
        Step([this, &field, text] {
            ClickArea(field.GetBounds());
            P().TypeText(u"A", {false, true});
            if (text.empty()) {
                P().Key(platform::vk::Delete);
            } else {
                P().TypeText(text);
            }
        });
    }
    // The lookup field's "+" or "..." button as the last paint laid it out.
    enum class LookupButton { Add, Lookup };
    void ClickLookup(juxLookupField& field, LookupButton button) {
        Step([this, &field, button] {
            ClickArea(button == LookupButton::Add ? field.GetAddButton() : field.GetLookupButton());
        });
    }
    // A click on the grid's line of that row (it must be showing).
    void ClickRow(juxTable& grid, int64_t row) {
        Step([this, &grid, row] {
            const std::vector<juxRect>& lines = grid.GetRowRects();
            const int64_t line = row - grid.GetFirstVisibleRow();
            ASSERT_GE(line, 0);
            ASSERT_LT(static_cast<size_t>(line), lines.size());
            ClickArea(lines[static_cast<size_t>(line)]);
        });
    }
    // In the open search dialog: a double click on the listed row whose column holds value, or, for an
    // empty value, its Cancel button.
    void AnswerSearch(const juxString& column, const juxString& value) {
        Step([this, column, value] { AnswerSearchDialog(P(), column, value); });
    }

    // The grid's cells of the columns, row by row joined by "|", in the grid's order.
    static std::vector<std::string> GridRows(juxTable& grid, const std::vector<juxString>& columns) {
        std::vector<std::string> rows;
        for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
            std::string line;
            for (size_t i = 0; i < columns.size(); ++i) {
                juxString value;
                grid.GetCellValue(row, columns[i], value);
                line += (i == 0 ? "" : "|") + value.ToUtf8();
            }
            rows.push_back(line);
        }
        return rows;
    }
    // The field's shown text and key as "text|key".
    static std::string LookupValue(const juxLookupField& field) {
        juxString text;
        juxString key;
        field.GetValue(text, key);
        return text.ToUtf8() + "|" + key.ToUtf8();
    }

    // A click into the grid's cell of that row and column, then the text typed in place of what it holds.
    void TypeIntoCell(juxTable& grid, int64_t row, const juxString& key, const std::u16string& text) {
        Step([this, &grid, row, key, text] {
            ClickArea(GridCellRect(grid, row, key));
            P().TypeText(text);
        });
    }
};

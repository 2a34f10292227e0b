// Answering the search dialog that is open on the headless backend, as a user does, for the tests of
// the screens that let the user pick a record: a double click (or a click and Return) on the listed row
// that holds a value, or the dialog's Cancel. Belongs inside a script step (HeadlessPlatform::Then) that
// runs while it is open.
#pragma once

#include "platform/window/VirtualKey.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "ui/grids/search/Shared_SearchDialog.h"
#include "ui/grids/table/juxTable.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

// How a listed row is picked: a double click on it, or a click on it and Return.
enum class SearchPick { DoubleClick, ClickAndEnter };

// In the newest open search dialog: the listed row whose column holds value (blanks around it ignored)
// picked, or, for an empty value, a click on its Cancel button; far enough in time from the last click
// not to double with it.
inline void AnswerSearchDialog(platform::HeadlessPlatform& p, const juxString& column, const juxString& value,
                               SearchPick pick = SearchPick::DoubleClick) {
    auto* search = FindOpenDialog<Shared_SearchDialog>(p);
    ASSERT_NE(search, nullptr) << "no search dialog is open";
    p.Advance(600);
    if (value.IsEmpty()) {
        juxComponent* cancel = FindByCaption(*search, u"Cancel");
        ASSERT_NE(cancel, nullptr);
        ClickControl(p, *search, *cancel);
        return;
    }
    juxTable& grid = search->GetGrid();
    for (int64_t row = 0; row < grid.GetRowCount(); ++row) {
        juxString cell;
        grid.GetCellValue(row, column, cell);
        if (cell.Trim() == value) {
            const std::vector<juxRect>& lines = grid.GetRowRects();
            const int64_t line = row - grid.GetFirstVisibleRow();
            ASSERT_LT(static_cast<size_t>(line), lines.size());
            const juxRect& area = lines[static_cast<size_t>(line)];
            const int x = area.x + area.width / 2;
            const int y = area.y + area.height / 2;
            if (pick == SearchPick::ClickAndEnter) {
                p.Click(search->GetHandle(), x, y);
                p.Key(platform::vk::Return);
            } else {
                p.DoubleClick(search->GetHandle(), x, y);
            }
            return;
        }
    }
    FAIL() << value.ToUtf8() << " is not listed";
}

// The caption-and-field rows of a form on a table panel.
#include "ui/controls/juxCaptionedFieldRows.h"

#include "ui/controls/juxLabel.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/controls/juxTextField.h"

namespace {

constexpr int kRight = 2;

} // namespace

void juxAddCaptionedFieldRows(juxTablePanel& panel, std::span<const juxCaptionedFieldRow> rows, int captionColumn,
                              int firstRow, int captionSpan) {
    int row = firstRow;
    for (const juxCaptionedFieldRow& entry : rows) {
        entry.caption.SetText(juxString(entry.text));
        entry.caption.SetAlignment(kRight);
        panel.Add(&entry.caption, captionColumn, row, captionSpan, 1, -1);
        panel.Add(&entry.field, captionColumn + captionSpan, row, entry.fieldSpan, 1, -1);
        ++row;
    }
}

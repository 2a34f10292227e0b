// The caption-and-field rows of a form on a table panel: each caption set and right-aligned, and placed
// with its text field on one row of the panel, row after row. It adds no columns or rows; the screen
// has laid out its grid before.
#pragma once

#include <span>

class juxLabel;
class juxTablePanel;
class juxTextField;

// One row: the caption label, its text and the field with the number of columns it spans. The labels
// and fields stay the screen's members.
struct juxCaptionedFieldRow {
    juxLabel& caption;
    const char16_t* text;
    juxTextField& field;
    int fieldSpan = 1;
};

// Puts rows[i] on panel row firstRow + i: the caption in column captionColumn over captionSpan columns,
// its field in the column after the caption.
void juxAddCaptionedFieldRows(juxTablePanel& panel, std::span<const juxCaptionedFieldRow> rows, int captionColumn,
                              int firstRow, int captionSpan = 1);

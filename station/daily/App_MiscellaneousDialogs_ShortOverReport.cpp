// The short/over panel: its layout and the emptying of the report. The computation of a day:
// ShortOverComputation.cpp.
#include "station/daily/App_MiscellaneousDialogs_ShortOverReport.h"

#include "core/juxApplication.h"

namespace {

// Arranges the short/over panel as two grids side by side, with three read-only totals below the
// left one, and provides the two basic operations on its content: emptying it and appending a
// line. The constructor styles the controls through the local helpers, sets out columns and rows,
// places the controls by index and opens the grids' local stores last.
constexpr int kRight = 2;
constexpr int kCellCentred = 4;
constexpr int kCellRight = 2;

// "Arial" 14 bold in the headings' blue, right-aligned and underlined.
void StyleHeading(juxLabel& label) {
    juxString font;
    juxApplication::GetDefaultFontName(font);
    label.SetAlignment(kRight);
    label.SetFont(font, 14, 1, 0);
    label.SetForegroundColor(juxColor(53, 102, 158));
    label.SetUnderline(1);
}

// Both grids get the same two column keys, which is what lets AppendLine fill either of them.
void SetUpGrid(juxTable& grid, const char16_t* title) {
    grid.SetTitle(juxString(title));
    const juxColor white(255, 255, 255);
    const juxColor black(0, 0, 0);
    grid.AddColumn(App_MiscellaneousDialogs_ShortOverReport::kDescriptionKey, u"Item", 200, kCellCentred, 0,
                   juxTable::KindText, juxString(), 0, 0, white, black, 1, 0, 0, 0, 0, juxString(),
                   juxString(), 255);
    grid.AddColumn(App_MiscellaneousDialogs_ShortOverReport::kAmountKey, u"Amount", 100, kCellRight, 0,
                   juxTable::KindText, juxString(), 0, 0, white, black, 1, 0, 0, 0, 0, juxString(),
                   juxString(), 255);
}

void SetUpTotal(juxLabel& label, const char16_t* text, juxTextField& field) {
    label.SetText(juxString(text));
    label.SetAlignment(kRight);
    label.SetForegroundColor(juxColor(255, 0, 0));
    field.SetEnabled(0);
}

} // namespace

App_MiscellaneousDialogs_ShortOverReport::App_MiscellaneousDialogs_ShortOverReport() {
    SetInsets(0, 0, 0, 0);
    // Columns 1 and 2 form the left half, 4 and 5 the right, and column 3 is the gap. The Add
    // calls below use these indices, so an inserted width shifts every control after it.
    for (int width : {0, Fill, 120, 10, Fill, 120, 0}) {
        AddColumn(width);
    }
    const int line = g_theApp().GetRowHeight();
    // Row 0 holds the headings, row 2 the grids and rows 4, 6 and 8 the totals; the odd rows are
    // spacing.
    for (int height : {28, 5, Fill, 10, line, 2, line, 2, line}) {
        AddRow(height);
    }
    m_titleLabel.SetText(juxString(u"SHORT OVER REPORT"));
    StyleHeading(m_titleLabel);
    StyleHeading(m_dateLabel);
    SetUpGrid(m_shouldHaveGrid, u"WHAT YOU SHOULD HAVE");
    SetUpGrid(m_haveGrid, u"WHAT YOU ACTUALLY HAVE");
    SetUpTotal(m_shouldHaveLabel, u"Should Have:", m_shouldHaveField);
    SetUpTotal(m_haveLabel, u"Have:", m_haveField);
    SetUpTotal(m_shortOverLabel, u"Short/Over:", m_shortOverField);

    Add(&m_titleLabel, 1, 0, 2, 1, -1);
    Add(&m_dateLabel, 4, 0, 2, 1, -1);
    Add(&m_shouldHaveGrid, 1, 2, 2, 1, -1);
    Add(&m_haveGrid, 4, 2, 2, 1, -1);
    Add(&m_shouldHaveLabel, 1, 4, 1, 1, -1);
    Add(&m_shouldHaveField, 2, 4, 1, 1, -1);
    Add(&m_haveLabel, 1, 6, 1, 1, -1);
    Add(&m_haveField, 2, 6, 1, 1, -1);
    Add(&m_shortOverLabel, 1, 8, 1, 1, -1);
    Add(&m_shortOverField, 2, 8, 1, 1, -1);

    m_shouldHaveGrid.OpenLocal(1);
    m_haveGrid.OpenLocal(1);
}

App_MiscellaneousDialogs_ShortOverReport::~App_MiscellaneousDialogs_ShortOverReport() = default;

// Leaves m_date and the date label as they are; only the figures go.
void App_MiscellaneousDialogs_ShortOverReport::ClearReport() {
    m_shouldHaveField.SetText(juxString());
    m_haveField.SetText(juxString());
    m_shortOverField.SetText(juxString());
    m_shouldHaveGrid.ClearRows();
    m_haveGrid.ClearRows();
}

void App_MiscellaneousDialogs_ShortOverReport::AppendLine(juxTable& grid, const juxString& description,
                                                          const juxString& amount) {
    // SetValue names a column but no row, so after a failed append the values could land on an
    // earlier line; the new line is dropped instead.
    if (!grid.AppendRow(0)) {
        return;
    }
    grid.SetValue(kDescriptionKey, description);
    grid.SetValue(kAmountKey, amount);
}

// The order document drawn, on screen and on paper, by one routine: the printed heading, the address
// blocks, the grid heading, the lines, the totals footer with the entry row, and on screen the column
// rules, the line counter, the employee list and the scroll strip. Also the screen's paint and its view
// of the lines.
#include "sales/documents/juxOrderComponent.h"

#include "core/juxApplication.h"
#include "sales/documents/DocumentPainting.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxDrawable.h"
#include "ui/window/juxPaintEnvironment.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

const juxColor kStartTextColor(92, 92, 92);
// Every rule, cell frame and total frame.
const juxColor kLineColor(158, 158, 158);
const juxColor kEntryLabelColor(0, 128, 0);
const juxColor kSelectedEmployeeColor(209, 234, 205);
const juxColor kWhite(255, 255, 255);
const juxColor kBlack(0, 0, 0);

constexpr int kTitlePointSize = 20;
// Paper has a fixed size; the screen takes the application's default size plus one, so the two
// drawings break into different numbers of lines.
constexpr int kPaperPointSize = 11;
// The "-" and "+" buttons (or the marker arrow) left of the grid.
constexpr int kRowButtonWidth = 16;
// The strip lies to the right of the page, in the 20 pixels that DrawDocument leaves there on
// screen; a wider strip needs a wider margin.
constexpr int kScrollStripWidth = 18;
// Rows of the grid heading and the totals below the grid.
constexpr int kTotalRows = 5;
// The employee list shows at most this many rows.
constexpr int kEmployeeListRows = 7;

void DrawPushButton(juxDrawable& surface, const juxRect& rect, const juxString& caption, int enabled) {
    surface.DrawButton(rect, caption, enabled, 0, 0, 1, juxString(), 0, kWhite, kBlack, 0);
}

// Both ends belong to the rule, so callers pass GetRight(), the last column inside a rectangle,
// and not the column after it.
void DrawRule(juxDrawable& surface, int x1, int x2, int y) {
    surface.DrawLineColor(x1, y, x2, y, kLineColor);
}

} // namespace

// What one pass of DrawDocument shares with its steps: the surface, the two areas, the flags and
// the font measures. DrawDocument fills it before the first step; linesFit is the exception, a
// result that DrawLines writes. It lives for one pass, while the rectangles that the mouse needs
// later go to m_layout.
struct juxOrderComponent::Drawing {
    juxDrawable& surface;
    juxRect area;
    juxRect page;
    int printing = 0;
    int plain = 0;
    Mode mode = Mode::Invoice;
    juxString face;
    int pointSize = 0;
    // The height of "M" in the normal font, and of a heading row.
    int h = 0;
    int rh = 0;
    int linesFit = 0;
    // On screen and not plain: the parts that only the screen shows.
    bool Screen() const { return printing == 0 && plain == 0; }
};

// The steps depend on their order. The heading and the address blocks move y down, the grid
// heading stores the columns and the grid's top in m_layout, DrawLines sets the grid's height and
// the counter row from them, and the footer hangs below that row. The extras come last because the
// employee list must cover the lines. linesFit returns the number of whole rows that fit, not the
// number of lines there are.
void juxOrderComponent::DrawDocument(juxDrawable& surface, const juxRect& area, int firstLine, int printing,
                                     int& linesFit, int plain) {
    // The values are matched to the fields by position, so a field added to Drawing must get its
    // value at the same place here. The zeros are filled in below, linesFit by DrawLines.
    Drawing d{surface, area, juxRect(), printing, plain, GetMode(), juxString(), 0, 0, 0, 0};
    juxApplication::GetDefaultFontName(d.face);
    d.pointSize = printing ? kPaperPointSize : juxApplication::GetDefaultFontSize() + 1;
    surface.SetFont(d.face, d.pointSize, 0, 0, 0);
    surface.SetTextColor(kStartTextColor);
    // Measured after SetFont, because the height is that of the font now set. The row heights and
    // the number of lines follow from it.
    d.h = surface.GetTextHeight(u"M");
    d.rh = d.h + 3;
    if (printing) {
        // The margin is 5 percent of the width on all four sides, top and bottom too: an area 800
        // wide gets 40 everywhere, which leaves a page 720 wide and 80 lower than the area.
        const int margin = area.width * 5 / 100;
        d.page = juxRect(area.x + margin, area.y + margin, area.width - 2 * margin, area.height - 2 * margin);
    } else {
        d.page = juxRect(area.x + 20, area.y + 15, area.width - 40, area.height - 10);
        if (!plain) {
            surface.FillDefaultBackground(area);
        }
    }
    // The buttons of a line are only where the last drawing put them.
    m_layout.minusColumn = juxRect();
    m_layout.plusColumn = juxRect();

    int y = d.page.y;
    if (printing) {
        DrawPrintedHeading(d, y);
    }
    DrawAddressBlocks(d, y);
    DrawGridHeading(d, y);
    DrawLines(d, firstLine);
    DrawFooter(d);
    if (!printing && !plain) {
        DrawScreenExtras(d, firstLine);
    }
    linesFit = d.linesFit;
}

// Prints the company name and the title in one row, then six rows of details and a rule, and moves
// y to where the address blocks start. The big font is set only for the title row: d.h was
// measured in the normal font, so that font must be back before the rows are drawn.
void juxOrderComponent::DrawPrintedHeading(Drawing& d, int& y) {
    juxDrawable& surface = d.surface;
    const juxRect& page = d.page;
    surface.SetFont(d.face, kTitlePointSize, 0, 0, 0);
    const int titleHeight = surface.GetTextHeight(u"M");
    const juxRect titleRow(page.x, y, page.width, titleHeight);
    DrawTextIn(surface, m_companyName, titleRow, 0, kStartTextColor);
    DrawTextIn(surface, TranslateLabel(m_title), titleRow, 2, kStartTextColor);
    surface.SetFont(d.face, d.pointSize, 0, 0, 0);

    // Left text, label and value of the six rows; the prefixes of rows 4 to 6 are not translated.
    const struct {
        juxString left;
        const char16_t* label;
        juxString value;
    } rows[] = {
        {m_companyAddressLine, u"DATE:", m_documentDate},
        {m_companyCityLine, u"INVOICE#:", m_documentNumber},
        {m_companyTelephone, u"ACCOUNT#:", m_accountNumber},
        {juxString(u"Contact Name: ") + m_contactName, u"SHIP BY#:", m_shipCompanyName + u"-" + m_shipCode},
        {juxString(u"Contact Email: ") + m_contactEmail, u"SALES REP:", g_theApp().GetCurrentUserName()},
        {juxString(u"Tracking#: ") + m_trackingNumber, u"PAYMENT METHOD(S):", m_paymentMethods},
    };
    // The values take the right 15 percent and the labels end where they start. With a page at x
    // 40 and 720 wide, a row runs from 50 to 749, its value from 642 to 749 and its label up to
    // 641.
    const int valueWidth = page.width * 15 / 100;
    int rowY = titleRow.y + titleHeight + titleHeight / 2;
    int lastBottom = rowY - 1;
    for (const auto& row : rows) {
        const juxRect line(page.x + 10, rowY, page.width - 20, d.h);
        const juxRect value(line.GetRight() + 1 - valueWidth, rowY, valueWidth, d.h);
        const juxRect label(line.x, rowY, value.x - line.x, d.h);
        DrawTextIn(surface, row.left, line, 0, kStartTextColor);
        DrawTextIn(surface, TranslateLabel(row.label), label, 2, kStartTextColor);
        DrawTextIn(surface, row.value, value, 2, kStartTextColor);
        lastBottom = line.GetBottom();
        rowY = lastBottom + 1;
    }
    // The rule falls in the gap before the next block. With rows ending at 200 and d.h 16 it is
    // drawn at 207, and the address blocks start at 233.
    DrawRule(surface, page.x, page.GetRight(), lastBottom + d.h + 1 - 10);
    y = lastBottom + 2 * d.h + 1;
}

// Draws the left block, and the right one in Invoice mode, and records their text lines in
// m_layout. On screen a row with the account, number and date follows; on paper DrawPrintedHeading
// has already shown these, so a rule takes its place. y ends where the grid heading starts.
void juxOrderComponent::DrawAddressBlocks(Drawing& d, int& y) {
    juxDrawable& surface = d.surface;
    const juxRect& page = d.page;
    // The 50 are the 10 pixels at either side and the 30 between the blocks. A page at x 20 and
    // 760 wide gives blocks of 355: the left from 30 to 384, the right from 414 to 768.
    const int blockWidth = (page.width - 50) / 2;
    const int leftX = page.x + 10;
    const int rightX = leftX + blockWidth - 1 + 30;
    const int y0 = y;
    int lineY = y0;
    for (int i = 0; i < 5; ++i) {
        m_layout.leftBlockLines[i] = juxRect(leftX, lineY, blockWidth, d.h);
        m_layout.rightBlockLines[i] = juxRect(rightX, lineY, blockWidth, d.h);
        // The caption's line is set off by four blank pixel rows, the others touch. With y0 at 100
        // and d.h 16 the lines start at 100, 120, 136, 152 and 168.
        lineY = m_layout.leftBlockLines[i].GetBottom() + (i == 0 ? 5 : 1);
    }
    // The frame reaches below the fifth line by a line's height on paper and by 10 pixels on
    // screen. Lines from 100 to 183 give a height of 93 on screen and 99 on paper.
    const int frameHeight = (m_layout.leftBlockLines[4].GetBottom() - y0) + (d.printing ? d.h : 10);
    const juxRect leftFrame(leftX, y0, blockWidth, frameHeight);
    const juxRect rightFrame(rightX, y0, blockWidth, frameHeight);

    const char16_t* leftCaption = u"BILL TO:";
    if (d.mode == Mode::ReturnInvoice) {
        leftCaption = u"CUSTOMER:";
    } else if (d.mode != Mode::Invoice) {
        leftCaption = u"SUPPLIER:";
    }
    // Line 1 stays empty under the caption; the name and the three lines below it, centred.
    const auto drawBlock = [&](const juxRect& frame, const juxString& caption, const juxRect* lines,
                               const juxString* texts) {
        surface.DrawCaptionFrame(frame, kLineColor, caption, 4);
        for (int i = 0; i < 4; ++i) {
            DrawTextIn(surface, texts[i], lines[i + 1], 4, kStartTextColor);
        }
    };
    drawBlock(leftFrame, TranslateLabel(leftCaption), m_layout.leftBlockLines, m_billTo);
    // Cleared first, so that a printed drawing or another mode leaves no button behind from an
    // earlier drawing.
    m_layout.shipToButton = juxRect();
    if (d.mode == Mode::Invoice) {
        const juxString caption = TranslateLabel(u"SHIP TO:");
        drawBlock(rightFrame, caption, m_layout.rightBlockLines, m_shipTo);
        if (!d.printing) {
            // The caption is also the button that asks the host for an address.
            const int width = std::min(surface.GetTextWidth(caption) + 30, rightFrame.width);
            m_layout.shipToButton = juxRect(rightFrame.x + (rightFrame.width - width) / 2, rightFrame.y - 10,
                                            width, surface.GetTextHeight(caption));
        }
    } else {
        // These modes have no right block, so the lines of an earlier Invoice drawing must not
        // stay in the layout.
        for (juxRect& line : m_layout.rightBlockLines) {
            line = juxRect();
        }
    }

    const int framesBottom = leftFrame.GetBottom();
    if (d.printing) {
        DrawRule(surface, page.x, page.GetRight(), framesBottom + d.h);
        y = framesBottom + 2 * d.h;
        return;
    }
    // These three labels are not translated.
    const juxRect info(page.x + 10, framesBottom + 3, page.width - 20, d.h);
    // The three texts share one rectangle and differ in their alignment: left, centred and right.
    DrawTextIn(surface, juxString(u"ACCOUNT#: ") + m_accountNumber, info, 0, kStartTextColor);
    DrawTextIn(surface, juxString(u"INVOICE#: ") + m_documentNumber, info, 4, kStartTextColor);
    DrawTextIn(surface, juxString(u"DATE: ") + m_documentDate, info, 2, kStartTextColor);
    y = info.GetBottom() + 3;
}

// Sets the six columns that the lines, the footer and the mouse use later. y comes by value: from
// here on the position is handed over as m_layout.grid, whose height stays 0 until DrawLines knows
// it.
void juxOrderComponent::DrawGridHeading(Drawing& d, int y) {
    juxDrawable& surface = d.surface;
    const int w = d.page.width;
    const int sku = w * 19 / 100;
    const int employee = w * 13 / 100;
    const int quantity = w * 10 / 100;
    const int unitPrice = w * 13 / 100;
    const int itemTotal = w * 13 / 100;
    // The description takes what the fixed shares leave, so it also absorbs their rounding. A
    // width of 760 gives 144, 98, 76, 98 and 98 to the others and 214 to it, 728 in total. The
    // shares are written out again here: one changed above must be changed here too, or the
    // columns no longer add up to the width less 32.
    const int description = w - 3 * (w * 13 / 100) - w * 10 / 100 - w * 19 / 100 - 32;
    const struct {
        juxRect* column;
        int width;
    } columns[] = {{&m_layout.skuColumn, sku},
                   {&m_layout.descriptionColumn, description},
                   {&m_layout.employeeColumn, employee},
                   {&m_layout.quantityColumn, quantity},
                   {&m_layout.unitPriceColumn, unitPrice},
                   {&m_layout.itemTotalColumn, itemTotal}};
    // Room for the two line buttons, 32 pixels wide together. The "+" button's last pixel column
    // therefore lies on the first one of the SKU column, and PressGrid settles it by testing the
    // button first.
    const int left = d.page.x + 31;
    int x = left;
    for (const auto& each : columns) {
        *each.column = juxRect(x, y, each.width, d.rh);
        x += each.width;
    }
    const juxRect band(left, y, x - left, d.rh);
    juxColor captionColor = juxDefaultTextColor();
    if (d.Screen()) {
        surface.DrawButtonFace(band);
        captionColor = juxSchemeTextColor();
    }
    const Layout& l = m_layout;
    DrawTextIn(surface, juxString(u" ") + TranslateLabel(u"SKU"), l.skuColumn, 0, captionColor);
    DrawTextIn(surface, juxString(u" ") + TranslateLabel(u"DESCRIPTION"), l.descriptionColumn, 0,
               captionColor);
    // On paper the employee is left out, and DrawLineCells gives the column's width to the
    // description.
    if (!d.printing) {
        DrawTextIn(surface, juxString(u" ") + TranslateLabel(u"EMPLOYEE"), l.employeeColumn, 0, captionColor);
    }
    DrawTextIn(surface, TranslateLabel(u"QTY") + u" ", l.quantityColumn, 2, captionColor);
    DrawTextIn(surface, TranslateLabel(u"PRICE") + u" ", l.unitPriceColumn, 2, captionColor);
    DrawTextIn(surface, TranslateLabel(u"TOTAL") + u" ", l.itemTotalColumn, 2, captionColor);
    // The frames come after the button face, which would otherwise cover them.
    for (const auto& each : columns) {
        surface.DrawRectColor(*each.column, kLineColor);
    }
    surface.DrawCaptionFrame(band, kLineColor, juxString(), 0);
    // The grid starts on the heading's last row of pixels.
    m_layout.grid = juxRect(band.x, band.GetBottom(), band.width, 0);
}

// Works out how many whole lines fit between the heading and the totals, and draws that many
// positions from firstLine on. It also writes to the lines: hitRect for the mouse, and an
// employee's name that is still empty.
void juxOrderComponent::DrawLines(Drawing& d, int firstLine) {
    juxDrawable& surface = d.surface;
    const juxRect& page = d.page;
    juxRect& grid = m_layout.grid;
    const int counterHeight = d.printing ? 0 : d.rh;
    // Room for the totals and the counter row below the grid.
    const int gridHeight = page.GetBottom() - kTotalRows * d.rh - counterHeight - grid.y;
    const int lh = d.h;
    // Only whole rows count, and an area too low for one, or a font without height, gives 0
    // instead of a negative count or a division by zero. With the page ending at 600, rows of 19
    // and 16 and the grid at 200, 286 pixels remain: 17 lines in 272.
    const int fit = gridHeight > 0 && lh > 0 ? gridHeight / lh : 0;
    grid.height = fit * lh;
    // The pixels left over go to the counter row, so the footer's place does not depend on the
    // rounding. In the example above 14 remain, the row becomes 33 high, ends at 503 and the
    // totals start at 504. On paper it is just this leftover space.
    m_layout.counterRow =
        juxRect(grid.x, grid.GetBottom(), grid.width, counterHeight + std::max(0, gridHeight - grid.height));
    d.linesFit = fit;

    int y = grid.y;
    for (int position = 0; position < fit; ++position, y += lh) {
        const int index = firstLine + position;
        const juxRect row(grid.x, y, grid.width, lh);
        // Positions after the last line get no cells, but on screen they still get their rule, so
        // the empty part of the grid stays ruled.
        if (Line* line = LineAt(index)) {
            // Each line overwrites the two rectangles, so they end up at the last line drawn. That
            // is enough: PressGrid uses just their horizontal extent and gets the line from
            // GridLineAt.
            if (!d.printing && m_editable && !d.plain) {
                m_layout.minusColumn = juxRect(page.x, y, kRowButtonWidth, lh);
                m_layout.plusColumn = juxRect(page.x + kRowButtonWidth, y, kRowButtonWidth, lh);
                DrawPushButton(surface, m_layout.minusColumn, u"-", 1);
                DrawPushButton(surface, m_layout.plusColumn, u"+", 1);
            } else if (!d.printing) {
                surface.DrawRightArrow(juxRect(page.x, y, 2 * kRowButtonWidth, lh), kBlack, 0);
            }
            // A line may hold an employee's number without the name. The name found is stored in
            // the line, so later drawings need not search again. The numbers are compared as text:
            // "07" does not find "7". Without a match the name stays empty.
            if (line->employeeNumber.ToLong() > 0 && line->employeeName.IsEmpty()) {
                const auto employee = std::find_if(m_employees.begin(), m_employees.end(),
                                                   [line](const juxDropdownListItem& item) {
                                                       return item.value.EqualsNoCase(line->employeeNumber);
                                                   });
                if (employee != m_employees.end()) {
                    line->employeeName = employee->text;
                }
            }
            // GridLineAt compares a press with this rectangle. Lines scrolled out of view keep an
            // old one, which is why it looks only at lines from the first to the last visible row.
            line->hitRect = row;
            // On paper a blank line keeps its place as an empty row.
            if (!d.printing || !line->sku.IsEmpty()) {
                DrawLineCells(d, *line, index, row);
            }
        }
        // The last row gets no rule here, because the grid's bottom rule after the loop closes it.
        if (d.Screen() && position < fit - 1) {
            DrawRule(surface, row.x, row.GetRight(), row.GetBottom());
        }
    }
    DrawRule(surface, grid.x, grid.GetRight(), grid.GetBottom());
    if (d.Screen()) {
        surface.DrawRectColor(grid, kLineColor);
    }
}

// Draws the cells of one line. The selected SKU or description is drawn by m_cellEditor, the
// selected employee, number or total is highlighted, and the rest is plain text.
void juxOrderComponent::DrawLineCells(Drawing& d, Line& line, int index, const juxRect& row) {
    juxDrawable& surface = d.surface;
    const Layout& l = m_layout;
    const auto cell = [&row](const juxRect& column) {
        return juxRect(column.x, row.y, column.width, row.height);
    };
    // While the entry box is active no cell appears selected: the box and the cells share
    // m_cellEditor, which can show one text at a time.
    const bool onSelectedRow = index == m_selectedRow && d.Screen() && m_entryActive == 0;
    const auto selected = [&](const char16_t* key) {
        return onSelectedRow && m_selectedColumn.EqualsNoCase(key);
    };
    const juxColor selectedText = juxSchemeSelectionTextColor();

    const juxRect sku = cell(l.skuColumn);
    // The editor gets the bare SKU, without the leading blank of the plain cell, since that blank
    // is not part of the text.
    if (selected(u"SKU") && m_editable) {
        surface.SetTextColor(kStartTextColor);
        m_cellEditor.Paint(&surface, sku, line.sku, IsFocused(), this);
    } else {
        DrawTextIn(surface, juxString(u" ") + line.sku, sku, 0, kStartTextColor);
    }

    juxRect description = cell(l.descriptionColumn);
    if (d.printing) {
        description.width += l.employeeColumn.width;
    }
    if (selected(u"DESCRIPTION")) {
        surface.SetTextColor(kStartTextColor);
        m_cellEditor.Paint(&surface, description, line.description, IsFocused(), this);
    } else {
        juxString text = juxString(u" ") + line.description;
        // The part number is added for display and is not stored in the description: "Lamp" with
        // part 12 shows as "Lamp-P#12". When the cell is selected the editor shows "Lamp" alone,
        // so the addition cannot be edited into the text.
        if (!line.partNumber.IsEmpty()) {
            text += u"-P#";
            text += line.partNumber;
        }
        DrawTextIn(surface, text, description, 0, kStartTextColor);
    }

    if (!d.printing) {
        const juxRect employee = cell(l.employeeColumn);
        const bool employeeSelected = selected(u"EMPLOYEE");
        // DrawEmployeeList places the list against this anchor later in the same pass. PressGrid
        // therefore enters the employee cell before it opens the list.
        if (employeeSelected) {
            surface.FillSelection(employee);
            surface.SetTextColor(selectedText);
            m_layout.employeeAnchor = employee;
        }
        // The button's rectangle is not used afterwards: a press anywhere in the employee column
        // opens the list.
        juxRect button;
        surface.DrawDropDownField(employee, line.employeeName, button, m_editable, employeeSelected ? 1 : 0);
    }

    // QTY shows only a whole number above 0; PRICE shows the text as typed.
    const struct {
        const char16_t* key;
        const juxRect& column;
        juxString text;
        bool shown;
    } numbers[] = {{u"QUANTITY", l.quantityColumn, line.quantity, line.quantity.ToLong() > 0},
                   {u"UNITPRICE", l.unitPriceColumn, line.unitPrice, true}};
    // While the document has the focus the selected cell is filled only while its text is selected:
    // typed into, it shows its caret on its own background, so that a cell whose next key replaces its
    // text looks different from one whose next key is appended.
    const bool numberFilled = !IsFocused() || m_cellEditor.IsAllSelected() != 0;
    for (const auto& number : numbers) {
        const juxRect box = cell(number.column);
        const bool isSelected = selected(number.key);
        if (isSelected && numberFilled) {
            surface.FillSelection(box);
        }
        const juxColor color = isSelected && numberFilled ? selectedText : kStartTextColor;
        if (number.shown) {
            DrawTextIn(surface, number.text + u" ", box, 2, color);
        }
        if (isSelected) {
            // The number is drawn right-aligned with a blank after it, so the caret goes on the
            // blank's first pixel, just behind the last digit: with a blank 4 wide and the box
            // ending at 200, at 197. If the blank is not wider than one pixel there is no room and
            // no caret.
            const int caretX = box.GetRight() + 1 - surface.GetTextWidth(u" ");
            if (caretX < box.GetRight()) {
                surface.DrawLineColor(caretX, box.y + 2, caretX, box.GetBottom() - 2, color);
            }
        }
    }

    const juxRect total = cell(l.itemTotalColumn);
    if (selected(u"ITEMTOTAL")) {
        surface.FillSelection(total);
    }
    DrawTextIn(surface, juxString::FromDouble(line.lineTotal, 2) + u" ", total, 2, kStartTextColor);
}

// Places the totals' cells, the note, the entry row and the buttons on five rows, using the grid's
// columns for their horizontal extent. The rectangles are set on paper too; what differs is what
// is drawn in them: the note on paper, the entry row and buttons on screen.
void juxOrderComponent::DrawFooter(Drawing& d) {
    juxDrawable& surface = d.surface;
    Layout& l = m_layout;
    const int lh = d.h;
    // Relies on the counter row that DrawLines has just set, so it cannot run earlier.
    int y = l.counterRow.GetBottom() + 1;
    for (int i = 0; i < kTotalRows; ++i) {
        l.valueCells[i] = juxRect(l.itemTotalColumn.x, y, l.itemTotalColumn.width, lh);
        l.labelCells[i] =
            juxRect(l.quantityColumn.x, y, l.quantityColumn.width + l.unitPriceColumn.width, lh);
        y = l.valueCells[i].GetBottom() + 1;
    }
    const int noteTop = l.valueCells[0].y;
    l.noteBox = juxRect(l.skuColumn.x, noteTop,
                        l.skuColumn.width + l.descriptionColumn.width + l.employeeColumn.width,
                        d.page.GetBottom() + 1 - noteTop);
    l.entryLabel = juxRect(l.skuColumn.x, l.valueCells[1].y, l.skuColumn.width, lh);
    l.entryBox = juxRect(l.descriptionColumn.x + 2, l.valueCells[1].y, l.descriptionColumn.width - 2, lh);
    // The button covers the third and fourth rows as one block.
    l.addButton = juxRect(l.entryBox.x, l.valueCells[2].y, l.entryBox.width,
                          l.valueCells[3].GetBottom() + 1 - l.valueCells[2].y);
    // One pixel less than the row, so that the three buttons stacked here do not touch.
    l.scanSkuButton = juxRect(l.skuColumn.x, l.valueCells[2].y, l.skuColumn.width, lh - 1);
    l.scanManufacturerButton = juxRect(l.skuColumn.x, l.valueCells[3].y, l.skuColumn.width, lh - 1);
    l.scanVendorButton = juxRect(l.skuColumn.x, l.valueCells[4].y, l.skuColumn.width, lh - 1);

    if (d.printing) {
        surface.SetTextColor(kStartTextColor);
        surface.DrawTextMultiLine(m_note, l.noteBox, 0);
    } else {
        DrawTextIn(surface, TranslateLabel(u"Enter SKU >> "), l.entryLabel, 2, kEntryLabelColor);
        if (m_editable && m_entryActive) {
            surface.SetTextColor(kStartTextColor);
            m_cellEditor.Paint(&surface, l.entryBox, m_entryText, IsFocused(), this);
        } else {
            DrawTextIn(surface, juxString(u" ") + m_entryText, l.entryBox, 0, juxDefaultTextColor());
        }
        surface.DrawRectColor(l.entryBox, kLineColor);
        DrawPushButton(surface, l.addButton, u"<< Add to invoice", m_editable);
        surface.DrawBevelFrame(l.addButton, 1, juxString(), 0);
    }
    // Must come after the rectangles above: it draws into the cells and, except in Invoice mode,
    // clears the scan buttons again.
    DrawTotals(d);
}

// Picks the totals of the mode: the cost alone for ReceivedInventory, five rows for Invoice, four
// for the other modes. The values are texts made beforehand, which are not computed here.
void juxOrderComponent::DrawTotals(Drawing& d) {
    juxDrawable& surface = d.surface;
    Layout& l = m_layout;
    struct Row {
        const char16_t* label;
        const juxString* value;
    };
    const Row subtotal{u"Subtotal:", &m_totals.subtotal};
    const Row fourRows[] = {subtotal,
                            {u"Tax Amount:", &m_totals.tax},
                            {u"Discount Amount:", &m_totals.discount},
                            {u"Total:", &m_totals.total}};
    std::vector<Row> rows(std::begin(fourRows), std::end(fourRows));
    if (d.mode == Mode::ReceivedInventory) {
        rows = {{u"Total Cost:", &m_totals.subtotal}};
    } else if (d.mode == Mode::Invoice) {
        // This fifth row uses the last of the kTotalRows cells. A further one needs a higher
        // kTotalRows, which also changes the room that DrawLines keeps below the grid, and cells
        // to match.
        rows.push_back({u"Payments Received:", &m_totals.paymentsReceived});
    }
    // The default mode frames its values on screen only; the others on paper too.
    const bool framed = d.plain == 0 && (d.mode != Mode::Invoice || d.printing == 0);
    for (size_t i = 0; i < rows.size(); ++i) {
        DrawTextIn(surface, TranslateLabel(rows[i].label), l.labelCells[i], 2, kStartTextColor);
        DrawTextIn(surface, *rows[i].value + u" ", l.valueCells[i], 2, kStartTextColor);
        if (framed) {
            surface.DrawRectColor(l.valueCells[i], kLineColor);
        }
    }
    if (d.mode != Mode::Invoice) {
        // Nothing to click where they would be.
        l.scanSkuButton = juxRect();
        l.scanManufacturerButton = juxRect();
        l.scanVendorButton = juxRect();
        return;
    }
    // The plain drawing shows these buttons too, as it does the entry row; only paper leaves them
    // out.
    if (!d.printing) {
        const struct {
            const juxRect& rect;
            const char16_t* caption;
        } buttons[] = {{l.scanSkuButton, u"Scan SKU"},
                       {l.scanManufacturerButton, u"Scan Manufacturer code"},
                       {l.scanVendorButton, u"Scan Vendor Code"}};
        for (const auto& button : buttons) {
            DrawPushButton(surface, button.rect, button.caption, m_editable);
            surface.DrawBevelFrame(button.rect, 1, juxString(), 0);
        }
    }
}

void juxOrderComponent::DrawScreenExtras(Drawing& d, int firstLine) {
    juxDrawable& surface = d.surface;
    Layout& l = m_layout;
    // Each rule stands on a column's left edge. The SKU column needs none, since the grid's frame
    // is already there.
    for (const juxRect* column : {&l.descriptionColumn, &l.employeeColumn, &l.quantityColumn,
                                  &l.unitPriceColumn, &l.itemTotalColumn}) {
        surface.DrawLineColor(column->x, l.grid.y, column->x, l.grid.GetBottom(), kLineColor);
    }
    const int count = GetLineCount();
    if (count > 0) {
        // The last line shown is limited by the rows that fit and by the lines there are. From
        // index 10, with 17 rows and 20 lines, the smaller of 26 and 19 is taken, and the counter
        // says 11 to 20 of 20.
        const int lastDrawn = std::min(firstLine + d.linesFit - 1, count - 1);
        // Not translated; two blanks either side of "TO" and "OF".
        const juxString counter = juxString(u"ITEMS ") + juxString::FromInt(firstLine + 1) + u"  TO  " +
                                  juxString::FromInt(lastDrawn + 1) + u"  OF  " + juxString::FromInt(count);
        DrawTextIn(surface, counter, l.counterRow, 4, kStartTextColor);
    }
    surface.DrawRectColor(l.counterRow, kLineColor);
    // Emptied first, so that a closed list leaves no rectangle behind.
    l.employeeList = juxRect();
    if (m_employeeListOpen) {
        DrawEmployeeList(d);
    }
    // The scroll strip's two halves; nothing is drawn in them.
    l.scrollStrip = juxRect(d.page.GetRight() + 1, l.grid.y, kScrollStripWidth, l.grid.height);
    // Each half is rounded down: a grid 285 high gives two zones of 142, and its lowest pixel row
    // belongs to neither.
    l.scrollUpZone = juxRect(l.scrollStrip.x, l.grid.y, kScrollStripWidth, l.grid.height / 2);
    l.scrollDownZone =
        juxRect(l.scrollStrip.x, l.grid.y + l.grid.height / 2, kScrollStripWidth, l.grid.height / 2);
    surface.DrawBorder(d.area);
}

// Finds a place for the list near the selected employee cell, draws the items that fit and records
// where each one is, for PressEmployeeList.
void juxOrderComponent::DrawEmployeeList(Drawing& d) {
    juxDrawable& surface = d.surface;
    Layout& l = m_layout;
    const juxRect& anchor = l.employeeAnchor;
    const juxRect& page = d.page;
    const int itemCount = static_cast<int>(m_employees.size());
    // A short list gets one empty row at its end: 3 items take 4 rows, no items take 1, and from 7
    // items on it is 7.
    const int rows = itemCount >= kEmployeeListRows ? kEmployeeListRows : itemCount + 1;
    const int needed = rows * d.rh;
    const int width = l.employeeColumn.width + l.quantityColumn.width + l.unitPriceColumn.width;
    const int x = l.employeeColumn.x;
    const int below = page.GetBottom() - anchor.GetBottom();
    const int above = anchor.y - page.y;
    // Below the cell if the whole list fits there; otherwise on the side with more room, cut to
    // that room if needed. With equal room it stays below.
    if (below >= needed) {
        l.employeeList = juxRect(x, anchor.GetBottom() + 1, width, needed);
    } else if (above > below) {
        const int top = page.y + 1;
        const int bottom = anchor.y - 2;
        // With the cell at 400, the page at 15 and 133 needed, there is room from 16 to 398, so
        // the list runs from 267 to 399. If the room is not larger than the need, the list takes
        // exactly that room.
        l.employeeList = bottom + 1 - top > needed ? juxRect(x, anchor.y - needed, width, needed)
                                                   : juxRect(x, top, width, bottom + 1 - top);
    } else {
        l.employeeList = juxRect(x, anchor.GetBottom() + 1, width, page.GetBottom() - anchor.GetBottom());
    }
    const juxRect& list = l.employeeList;
    surface.FillDefaultBackground(list);
    // One before the first means that no item is drawn yet; the loop moves it along. If no row
    // fits, PressEmployeeList then has no item to test.
    m_lastVisibleEmployee = m_firstVisibleEmployee - 1;
    int y = list.y;
    // An item is drawn only if its whole row fits, so a list that was cut short ends with a
    // complete item.
    for (int i = std::max(0, m_firstVisibleEmployee); i < itemCount && y + d.rh <= list.GetBottom() + 1;
         ++i, y += d.rh) {
        juxDropdownListItem& item = m_employees[static_cast<size_t>(i)];
        item.row = juxRect(x, y, width, d.rh);
        juxColor color = juxDefaultTextColor();
        if (i == m_selectedEmployee) {
            surface.FillRectColor(item.row, kSelectedEmployeeColor);
            color = kBlack;
        }
        DrawTextIn(surface, item.text, item.row, 0, color);
        m_lastVisibleEmployee = i;
    }
    surface.DrawBevelFrame(list, 0, juxString(), 0);
    surface.DrawBorder(list);
}

// Prepares the document, draws it and then derives the last visible row. The blank line has to be
// added before the totals and the line count are taken, and the row needs the count of fitting
// rows that DrawDocument returns.
void juxOrderComponent::Paint(juxDrawable* surface, juxRect rect) {
    if (surface == nullptr || !IsPaintEnabled()) {
        return;
    }
    surface->FillSchemeBackground(rect);
    // A window without size ends here, before a line is added or m_visibleRowCount is overwritten.
    if (!IsShowing() || GetWidth() == 0 || GetHeight() == 0) {
        return;
    }
    // Editing always has a blank last line to type the next item into; it is no change.
    if (m_editable && (m_lines.empty() || !m_lines.back().sku.IsEmpty())) {
        InsertLine(Line(), 0);
    }
    RecalculateTotals();
    // m_visibleRowCount goes in by reference and comes back as the number of rows that fit, which
    // the next statement uses.
    DrawDocument(*surface, rect, m_firstVisibleRow, 0, m_visibleRowCount, 0);
    // The index is inclusive. Without lines it becomes -1, and without a fitting row one less than
    // the first; in both cases GridLineAt's loop finds nothing.
    m_lastVisibleRow = std::min(m_firstVisibleRow + m_visibleRowCount - 1, GetLineCount() - 1);
}

// Scrolls the view without moving the selection. A row outside the document is ignored, and
// because this test comes first, the cast to int cannot lose anything.
void juxOrderComponent::SetFirstVisibleRow(int64_t row) {
    const int count = GetLineCount();
    if (row < 0 || row >= count) {
        return;
    }
    m_firstVisibleRow = static_cast<int>(row);
    m_lastVisibleRow = m_firstVisibleRow + m_visibleRowCount;
    // Near the end the view is pulled back so that it stays full: with 30 lines, 17 visible and
    // row 20 asked for, it starts at 13 and ends at 29. If there are fewer lines than rows it
    // starts at 0.
    if (m_lastVisibleRow > count - 1) {
        m_lastVisibleRow = count - 1;
        m_firstVisibleRow = std::max(0, count - m_visibleRowCount);
    }
    Repaint();
}

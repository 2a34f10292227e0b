// The line printer over the platform's printer device: page layout, page breaks with the repeated
// header and footer lines, and the drawing of one line of cells.
#include "output/print/juxLinePrinter.h"

#include "core/GeneralSetupInfo.h"
#include "core/juxApplication.h"
#include "platform/print/PrintDestination.h"
#include "platform/print/PrintDialog.h"
#include "platform/print/PrinterDevice.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

const juxColor kGrey(128, 128, 128);
constexpr const char16_t* kEmptyLineFont = u"Arial";
constexpr int kEmptyLineFontSize = 9;
constexpr int kMarginPercent = 5;

// The larger of the 5 % margin and the general setup's margin (a number, truncated toward zero).
int WiderMargin(int margin, const juxString& setupMargin) {
    // The setup can widen a margin but never bring it below the 5 % one: with 255 dots computed, a
    // setup value of 100 leaves 255, while 400 gives 400.
    return std::max(margin, static_cast<int>(setupMargin.ToLong()));
}

} // namespace

juxLinePrinter::juxLinePrinter() = default;

juxLinePrinter::~juxLinePrinter() {
    // A job still running is ended and handed to the printer here, not dropped. After an earlier
    // Finish, or without a successful Start, there is no device and this call just clears flags.
    Finish();
}

void juxLinePrinter::DisablePrintToFile() {
    // The flag is read when the dialog is built, so it must be set before Start. Finish does not
    // clear it, and later jobs of the same object keep the entry greyed.
    m_printToFileDisabled = 1;
}

juxLinePrinter::Cell juxLinePrinter::MakeCell(const juxString& text, int width, int alignment,
                                              juxColor backgroundColor, juxColor textColor,
                                              const juxString& fontName, int fontSize, int bold, int italic,
                                              int boxed, int underlined) {
    Cell cell;
    cell.text = text;
    cell.width = width;
    cell.alignment = alignment;
    cell.backgroundColor = backgroundColor;
    cell.textColor = textColor;
    cell.fontName = fontName;
    cell.fontSize = fontSize;
    cell.bold = bold;
    cell.italic = italic;
    cell.boxed = boxed;
    cell.underlined = underlined;
    return cell;
}

void juxLinePrinter::AddHeaderLine(int boxed, int underlined) {
    // Header and footer lines outlive Finish: a second Start on the same object prints them again,
    // and lines added before it are appended to the old ones.
    m_headerLines.push_back(Line{boxed, underlined, {}});
}

void juxLinePrinter::AddFooterLine(int boxed, int underlined) {
    m_footerLines.push_back(Line{boxed, underlined, {}});
}

void juxLinePrinter::AppendToLastLine(std::vector<Line>& lines, const Cell& cell) {
    // Calling back() on an empty vector is undefined, so a cell that comes before its line is
    // dropped here.
    if (!lines.empty()) {
        lines.back().cells.push_back(cell);
    }
}

void juxLinePrinter::AddHeaderCell(const juxString& text, int width, int alignment, juxColor backgroundColor,
                                   juxColor textColor, const juxString& fontName, int fontSize, int bold,
                                   int italic, int boxed, int underlined) {
    AppendToLastLine(m_headerLines, MakeCell(text, width, alignment, backgroundColor, textColor, fontName,
                                             fontSize, bold, italic, boxed, underlined));
}

void juxLinePrinter::AddFooterCell(const juxString& text, int width, int alignment, juxColor backgroundColor,
                                   juxColor textColor, const juxString& fontName, int fontSize, int bold,
                                   int italic, int boxed, int underlined) {
    AppendToLastLine(m_footerLines, MakeCell(text, width, alignment, backgroundColor, textColor, fontName,
                                             fontSize, bold, italic, boxed, underlined));
}

void juxLinePrinter::StartLine(int boxed, int underlined) {
    m_pendingLine.boxed = boxed;
    m_pendingLine.underlined = underlined;
    // Cells of an earlier line that was never flushed are dropped here, not printed.
    m_pendingCells.clear();
}

void juxLinePrinter::AddPendingCell(const juxString& text, int width, int alignment, juxColor backgroundColor,
                                    juxColor textColor, const juxString& fontName, int fontSize, int bold,
                                    int italic, int boxed, int underlined) {
    m_pendingCells.push_back(MakeCell(text, width, alignment, backgroundColor, textColor, fontName, fontSize,
                                      bold, italic, boxed, underlined));
}

bool juxLinePrinter::FlushLine() {
    const bool printed = PrintLine(m_pendingLine, m_pendingCells);
    // The cells go even when the line could not be printed, so they cannot mix with those of the
    // next line. The flags stay, and a second FlushLine without a StartLine reuses them.
    m_pendingCells.clear();
    return printed;
}

std::unique_ptr<PrinterDevice> juxLinePrinter::AskForPrinter() {
    PrintDialog::Request request;
    request.destinations = PrintDestination::ListNames();
    request.defaultDestination = PrintDestination::DefaultName();
    request.printToFile =
        m_printToFileDisabled ? PrintDialog::PrintToFile::Greyed : PrintDialog::PrintToFile::Offered;
    request.jobName = juxString(kDocumentName).ToUtf8();
    PrintDialog::Answer answer;
    if (!PrintDialog::Show(request, answer)) {
        return nullptr;
    }
    std::string error;
    // The reason text ends here: Start sees null for a cancelled dialog and for a printer that
    // could not be opened alike.
    return PrintDialog::OpenAnswer(answer, error);
}

bool juxLinePrinter::Start() {
    if (m_started) {
        return true;
    }
    m_device = AskForPrinter();
    if (!m_device) {
        return false;
    }
    // The device must exist before the surface takes its canvas and before LayOutBody asks for its
    // size. If the document then fails to start, Release undoes both the attachment and the
    // device.
    m_surface.GetGraphic()->AttachDC(&m_device->GetCanvas());
    LayOutBody();
    if (!m_device->StartDoc(juxString(kDocumentName).ToUtf8())) {
        Release();
        return false;
    }
    m_started = 1;
    // A placeholder: no page is open yet, and OpenPage sets the real position below the header
    // lines.
    m_currentY = 0;
    return true;
}

void juxLinePrinter::LayOutBody() {
    // The printer's unprintable offsets: none on our devices, whose origin is the paper's corner; the
    // frame keeps twice the offset free on every side, as on a device that has one.
    const int offsetX = 0;
    const int offsetY = 0;
    const int frameWidth = m_device->GetPhysicalWidth() - 4 * offsetX;
    const int frameHeight = m_device->GetPhysicalHeight() - 4 * offsetY;
    // Multiplying before dividing matters, since 5 / 100 in integers is 0. A page 5100 dots wide
    // gives 5100 * 5 / 100 = 255 on each side, which leaves a body of 5100 - 510 = 4590.
    int left = frameWidth * kMarginPercent / 100;
    int right = left;
    int top = frameHeight * kMarginPercent / 100;
    int bottom = top;
    GeneralSetupInfo setup;
    // Any answer other than 1 leaves the 5 % margins as they are.
    if (g_theApp().LoadGeneralSetup(setup) == 1) {
        left = WiderMargin(left, setup.printerMarginsLeft);
        top = WiderMargin(top, setup.printerMarginsTop);
        right = WiderMargin(right, setup.printerMarginsRight);
        bottom = WiderMargin(bottom, setup.printerMarginsBottom);
    }
    m_body =
        juxRect(offsetX + left, offsetY + top, frameWidth - (left + right), frameHeight - (top + bottom));
}

bool juxLinePrinter::PrintLine(const Line& flags, const std::vector<Cell>& cells) {
    if (!m_started) {
        return false;
    }
    // The line is measured before it is drawn, because drawing cannot be taken back once the line
    // turns out too tall. A line that ends exactly at the limit still fits: with m_bodyBottom 6000
    // and m_currentY 5900, a height of 100 stays and 101 starts a new page.
    if (m_pageOpen && m_currentY + MeasureLineHeight(cells) > m_bodyBottom) {
        m_device->EndPage();
        // Cleared before OpenPage is tried, so if no page can open, the next line tries again
        // instead of drawing on a closed page.
        m_pageOpen = 0;
    }
    // The first line of a page is drawn even when it is taller than the room left.
    if (!m_pageOpen && !OpenPage()) {
        return false;
    }
    int height = 0;
    DrawLine(m_currentY, flags, cells, height);
    m_currentY += height;
    return true;
}

bool juxLinePrinter::OpenPage() {
    if (!m_device->StartPage()) {
        return false;
    }
    m_pageOpen = 1;
    int y = m_body.y;
    for (const Line& line : m_headerLines) {
        int height = 0;
        DrawLine(y, line, line.cells, height);
        y += height;
    }
    // The last dot row inside the body. Footer lines stack upwards from it: a body at y 330 with
    // height 5940 gives 6269, two footer lines of 100 dots start at 6169 and 6069, and body lines
    // may then reach down to 6069.
    int bottom = m_body.y + m_body.height - 1;
    for (const Line& line : m_footerLines) {
        int height = 0;
        // The top is found by measuring and the next footer line is placed by the height drawn, so
        // MeasureLineHeight and DrawLine must agree or the footer lines overlap or drift apart.
        DrawLine(bottom - MeasureLineHeight(line.cells), line, line.cells, height);
        bottom -= height;
    }
    m_currentY = y;
    m_bodyBottom = bottom;
    return true;
}

void juxLinePrinter::SelectEmptyLineFont() {
    // Shared by drawing and measuring, so an empty line takes the same room in both.
    m_surface.SetFont(kEmptyLineFont, kEmptyLineFontSize, 0, 0, 0);
}

bool juxLinePrinter::DrawLine(int y, const Line& flags, const std::vector<Cell>& cells, int& height) {
    // An empty line moves the position down but draws nothing; its boxed and underlined flags have
    // no effect.
    if (cells.empty()) {
        SelectEmptyLineFont();
        height = m_surface.GetTextHeight(u"AAA");
        return true;
    }
    // Summed in 64 bits so that large cell widths cannot overflow.
    int64_t total = 0;
    for (const Cell& cell : cells) {
        total += cell.width;
    }
    int lineHeight = 0;
    int x = m_body.x;
    for (const Cell& cell : cells) {
        m_surface.SetFont(cell.fontName, cell.fontSize, cell.bold, cell.italic, 0);
        // The height comes from a fixed sample, so it depends on the font and not on the cell's
        // text. A cell in a smaller font is filled and framed to its own height, from the same top
        // as its neighbours.
        const int cellHeight = m_surface.GetTextHeight(u"AAA");
        // Counted before the width test: a cell too narrow to be drawn still raises the line, just
        // as MeasureLineHeight counts it.
        lineHeight = std::max(lineHeight, cellHeight);
        // Widths that sum to 0 give no cell a width: nothing is drawn in them.
        const int width = total == 0 ? 0 : static_cast<int>(int64_t{cell.width} * m_body.width / total);
        if (width > 0) {
            const juxRect rect(x, y, width, cellHeight);
            // The background goes first; filled later, it would cover the text and the frame.
            m_surface.FillRectColor(rect, cell.backgroundColor);
            m_surface.SetTextColor(cell.textColor);
            m_surface.DrawText(cell.text, rect, cell.alignment, 1, 1);
            if (cell.boxed) {
                m_surface.DrawRectColor(rect, kGrey);
            } else if (cell.underlined) {
                m_surface.DrawLineColor(rect.x, rect.GetBottom(), rect.GetRight(), rect.GetBottom(), kGrey);
            }
        }
        x += width;
    }
    // The line's own frame or rule waits until after the cells, since the tallest cell decides its
    // height and the cell backgrounds would paint over it.
    if (flags.boxed) {
        m_surface.DrawRectColor(juxRect(m_body.x, y, m_body.width, lineHeight), kGrey);
    } else if (flags.underlined) {
        m_surface.DrawLineColor(m_body.x, y + lineHeight, m_body.GetRight(), y + lineHeight, kGrey);
    }
    height = lineHeight;
    return true;
}

// Must follow the same font and height rules as DrawLine. It changes the surface's font, which
// does no harm because DrawLine selects a font for each cell itself.
int juxLinePrinter::MeasureLineHeight(const std::vector<Cell>& cells) {
    if (cells.empty()) {
        SelectEmptyLineFont();
        return m_surface.GetTextHeight(u"AAA");
    }
    int height = 0;
    for (const Cell& cell : cells) {
        m_surface.SetFont(cell.fontName, cell.fontSize, cell.bold, cell.italic, 0);
        height = std::max(height, m_surface.GetTextHeight(u"AAA"));
    }
    return height;
}

bool juxLinePrinter::Finish() {
    if (m_started) {
        if (m_pageOpen) {
            if (!m_pendingCells.empty()) {
                // This may break to a new page like any other line. Its result is ignored, as the
                // document ends either way.
                PrintLine(m_pendingLine, m_pendingCells);
            }
            m_device->EndPage();
        }
        // The document must end while the device still exists, since Release destroys it.
        m_device->EndDoc();
        Release();
    }
    // With the flags cleared, the object can be started again, and the destructor's own Finish
    // finds nothing left to end.
    m_started = 0;
    m_pageOpen = 0;
    return true;
}

void juxLinePrinter::Release() {
    // Detach first: the surface must never point at a device that is gone.
    m_surface.GetGraphic()->ReleaseBuffer();
    m_device.reset();
}

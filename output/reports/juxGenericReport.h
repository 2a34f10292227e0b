// A printed list of rows of texts in weighted columns, with a page frame of three headings, four header
// lines, the column captions and the page number; it is never shown on screen. The table grid prints
// itself through it: name the columns (AddItem), then per row set each value by its column's caption
// (SetValue) and print it (PrintRow); Clear ends the job.
//
// The first row opens the printer with an empty name, so the user chooses it in the print dialog, and
// starts the job; pages start as rows arrive and end when full. A page is the report printer's margins
// (juxApplication::GetReportPrinter) on the printer surface, laid out in bands of the line height when
// it starts (GetBands); the frame is drawn when the page ends. A cancelled dialog, a job or page that
// cannot be started, or a fresh page whose bands leave no room for a row give the report up: the job
// (if any) ends, and later rows are dropped silently until Clear. Items whose weights sum to 0 or less
// get no span: neither their captions nor their values are drawn.
//
// Captions print in the report's font and size, never smaller: one that does not fit its column wraps
// (at its line feeds, between words, and inside a word wider than the column), and the captions band
// grows from one line to as many lines as the tallest caption takes; every caption stands centred
// vertically in it. The rows begin below it.
#pragma once

#include "core/juxRect.h"
#include "core/juxString.h"
#include "output/print/juxPrinter.h"
#include "ui/window/juxComponent.h"

#include <array>
#include <cstdint>
#include <vector>

class juxGenericReport : public juxComponent {
  public:
    // One column of the report.
    class juxGenericReportItem {
      public:
        virtual ~juxGenericReportItem() = default;
        juxString caption;
        int32_t weight = 0;
        // A juxDrawable::DrawText code: 0 left, 2 right, 1, 3 and 4 centred.
        int32_t alignment = 0;
        // The pixel span on the page, both edges included; computed when the first row of a page prints.
        int32_t left = 0;
        int32_t right = -1;
    };

    // The page layout, computed when a page starts; the captions band is one line high for captions
    // that fit their columns, else as high as the tallest wrapped caption.
    struct Bands {
        juxRect date;
        std::array<juxRect, 4> headers;
        juxRect title;
        juxRect captions;
        juxRect pageNumber;
        juxRect subtitle;
        juxRect closingRule;
    };

    // A row whose bottom would come closer than this to the closing rule goes to the next page.
    static constexpr int kClosingRuleGap = 20;

    // Empty lists and texts, no job, page number 1.
    juxGenericReport();
    // Clear, so an open job ends.
    ~juxGenericReport() override;

    // Fills the colour scheme's background; the report is never drawn on screen.
    void Paint(juxDrawable* surface, juxRect rect) override;
    void MousePressed(MouseEvent* event) override;

    // The first heading (at the top of every page), the second (translated, above the captions) and the
    // third (above the page number).
    void SetHeading(const juxString& dateText, const juxString& title, const juxString& subtitle);
    // Lines 1 to 4; any other number is ignored.
    void SetHeaderLine(int line, const juxString& text);
    void AddItem(const juxString& caption, int weight, int alignment);
    // The value of the first item whose caption equals caption ignoring case; nothing when none does.
    // Values shorter than the items are first filled up with " " (at most 1000 per call).
    void SetValue(const juxString& caption, const juxString& value);
    // Prints the current values as one row; they stay as they are afterwards.
    void PrintRow();
    // Ends an open job (its last page finished), removes the items and values and takes rows again
    // after the report was given up.
    void Clear();

    // Spreads the weights over the span from x of that width, in order, each item weight * width / sum
    // pixels (integer arithmetic). False, and no span for any item, when the weights sum to 0 or less.
    static bool LayOutItems(std::vector<juxGenericReportItem>& items, int x, int width);

    // The lines of a caption in a column of that width in the surface's current font: broken at its line
    // feeds, then between words, and a word wider than the column between its characters, so that no
    // line is wider than the column (a single character wider than it stands alone). None for a column
    // without width.
    static std::vector<juxString> WrapCaption(juxDrawable& surface, const juxString& caption, int width);

    const std::vector<juxGenericReportItem>& GetItems() const { return m_items; }
    const std::vector<juxString>& GetValues() const { return m_values; }
    const juxString& GetHeaderLine(int line) const;
    // As of the page last started.
    const Bands& GetBands() const { return m_bands; }
    const juxRect& GetPageRect() const { return m_pageRect; }
    int GetLineHeight() const { return m_lineHeight; }
    int GetPageNumber() const { return m_pageNumber; }
    int IsJobOpen() const { return m_jobOpen; }
    // 1 from a cancelled dialog or a failed start until Clear.
    int IsGivenUp() const { return m_givenUp; }
    // The surface the pages are drawn on.
    juxPrinter& GetPrinter() { return m_printer; }

  private:
    // Opens the printer and the job when none is open; false when the report is or becomes given up.
    bool EnsureJob();
    // A page open, with its bands; false when the report is or becomes given up.
    bool StartPageIfNeeded();
    // The items' spans and their captions' lines for the page just started.
    void LayOutColumns();
    void LayOutBands();
    bool RowFits() const;
    void DrawPageFrame();
    void DrawRule(const juxRect& band, int y);
    // Ends the job; later rows are dropped until Clear.
    void GiveUp();
    void EndPrint();

    std::vector<juxGenericReportItem> m_items;
    std::vector<juxString> m_values;
    juxString m_dateText;
    std::array<juxString, 4> m_headerLines;
    // Per item, its translated caption as printed on the current page, line by line.
    std::vector<std::vector<juxString>> m_captionLines;
    juxString m_title;
    juxString m_subtitle;
    Bands m_bands;
    int32_t m_jobOpen = 0;
    int32_t m_pageStarted = 0;
    // The items have spans (their weights sum to more than 0).
    int32_t m_spansValid = 0;
    int32_t m_givenUp = 0;
    juxPrinter m_printer;
    juxRect m_pageRect;
    int32_t m_lineHeight = 0;
    int32_t m_y = 0;
    int32_t m_pageNumber = 1;
};

// The screen report: a scrolling, printable list of lines of two texts, a label on the left half and a
// value on the right half. A text "SEPARATOR" (any case) draws a rule across its half instead. The lines
// live in a recordset of the report's own recordset cache ("lefttext" and "righttext", 125 characters
// each, longer texts cut), so a long report costs little memory; the cache's file goes with the report.
#pragma once

#include "db/juxDbCache.h"
#include "output/reports/juxReportView.h"

#include <cstdint>

class juxScreenReport : public juxReportView {
  public:
    static constexpr int kTextLength = 125;

    // Creates and opens the line recordset.
    juxScreenReport();
    // Closes the line recordset, which deletes its file.
    ~juxScreenReport() override;

    void Paint(juxDrawable* surface, juxRect rect) override;
    int64_t GetRowCount() override;

    // Appends a line; a line that cannot be appended is dropped silently.
    void AddLine(const juxString& leftText, const juxString& rightText);
    // juxDrawable::DrawText alignments of the left and the right texts (0 and 2 at first).
    void SetTextAlignments(int leftAlignment, int rightAlignment);

    int64_t DrawPage(juxDrawable& surface, const juxRect& rect, int64_t first, bool printing) override;

    int GetLeftAlignment() const { return m_leftAlignment; }
    int GetRightAlignment() const { return m_rightAlignment; }
    // The line store and its recordset, read through the database interface.
    juxDbCache& GetLines() { return m_lines; }
    uint32_t GetRecordsetId() const { return m_recordsetId; }

  private:
    juxDbCache m_lines;
    uint32_t m_recordsetId = 0;
    int32_t m_leftAlignment = 0;
    int32_t m_rightAlignment = 2;
};

// What a report preview shows, read from the texts it draws: each line (texts of one height) its texts
// from left to right, trimmed and joined by "|", so a test sees which cells share a line and in which
// order; and the record lines under the captions' line.
#pragma once

#include "output/reports/juxMasterDetailReportDialog.h"
#include "tests/ui/window/DrawingRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// The preview's report painted once more, its drawn texts as lines.
inline std::vector<std::string> PaintedLines(juxMasterDetailReportDialog& viewer) {
    juxMasterDetailReport& report = viewer.GetReport();
    DrawingRecorder recorder(*viewer.GetDrawingSurface(&report));
    report.Repaint();
    std::vector<juxDrawnText> texts = recorder.texts;
    std::stable_sort(texts.begin(), texts.end(), [](const juxDrawnText& a, const juxDrawnText& b) {
        return a.rect.y != b.rect.y ? a.rect.y < b.rect.y : a.rect.x < b.rect.x;
    });
    std::vector<std::string> lines;
    int y = -1;
    for (const juxDrawnText& text : texts) {
        juxString shown = text.text;
        shown.Trim();
        if (lines.empty() || text.rect.y != y) {
            lines.push_back(shown.ToUtf8());
            y = text.rect.y;
        } else {
            lines.back() += "|" + shown.ToUtf8();
        }
    }
    return lines;
}

// The record lines: as many lines as the report has records, after the first line that starts with
// the first caption (its cells joined by "|"); empty when the captions are not found.
inline std::vector<std::string> RecordLines(juxMasterDetailReportDialog& viewer,
                                            const std::string& firstCaption) {
    const std::vector<std::string> lines = PaintedLines(viewer);
    const auto captions = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.rfind(firstCaption + "|", 0) == 0;
    });
    EXPECT_NE(captions, lines.end()) << "no captions' line starting with " << firstCaption;
    const int64_t count = viewer.GetReport().GetRowCount();
    if (captions == lines.end() || lines.end() - captions <= count) {
        return {};
    }
    return std::vector<std::string>(captions + 1, captions + 1 + count);
}

// What a report preview shows, read from the texts it draws: each line (texts of one height) its texts
// from left to right, trimmed and joined by "|", so a test sees which cells share a line and in which
// order; and the record lines under the captions' line.
#pragma once

#include "output/reports/juxMasterDetailReportDialog.h"
#include "tests/ui/window/DrawingRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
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
    std::vector<const juxDrawnText*> onLine;
    for (const juxDrawnText& text : texts) {
        if (lines.empty() || text.rect.y != onLine.front()->rect.y) {
            onLine.clear();
        }
        // The report painted twice in one repaint (once more with its scroll bar's width taken off)
        // draws each text twice, a few pixels apart: it shows once.
        const bool again = std::any_of(onLine.begin(), onLine.end(), [&](const juxDrawnText* other) {
            return other->text == text.text && std::abs(other->rect.x - text.rect.x) <= 25;
        });
        if (again) {
            continue;
        }
        juxString shown = text.text;
        shown.Trim();
        if (onLine.empty()) {
            lines.push_back(shown.ToUtf8());
        } else {
            lines.back() += "|" + shown.ToUtf8();
        }
        onLine.push_back(&text);
    }
    return lines;
}

// The record lines: as many lines as the report has records, after the last line made only of the
// captions (or their pieces, should a line break put them on two lines); empty when there is none.
inline std::vector<std::string> RecordLines(juxMasterDetailReportDialog& viewer) {
    juxMasterDetailReport& report = viewer.GetReport();
    std::vector<std::string> pieces;
    for (const juxMasterDetailReport::Column& column : report.GetColumns()) {
        std::string caption = column.caption.ToUtf8();
        pieces.push_back(caption);
        for (size_t at = 0; at != std::string::npos;) {
            const size_t next = caption.find('\n', at);
            pieces.push_back(caption.substr(at, next == std::string::npos ? next : next - at));
            at = next == std::string::npos ? next : next + 1;
        }
    }
    const auto isCaptions = [&](const std::string& line) {
        for (size_t at = 0; at <= line.size();) {
            const size_t next = std::min(line.find('|', at), line.size());
            if (std::find(pieces.begin(), pieces.end(), line.substr(at, next - at)) == pieces.end()) {
                return false;
            }
            at = next + 1;
        }
        return true;
    };
    const std::vector<std::string> lines = PaintedLines(viewer);
    int captions = -1;
    for (size_t i = 0; i < lines.size() && (captions < 0 || isCaptions(lines[i])); ++i) {
        if (isCaptions(lines[i])) {
            captions = static_cast<int>(i);
        }
    }
    EXPECT_GE(captions, 0) << "no captions' line";
    const int64_t count = report.GetRowCount();
    const auto first = lines.begin() + (captions + 1);
    if (captions < 0 || lines.end() - first < count) {
        return {};
    }
    return std::vector<std::string>(first, first + count);
}

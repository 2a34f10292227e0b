// A table printer's page as a reader sees it, for comparing the preview with the printout: a printed
// page of the PDF read back and the texts a preview drew, each as its lines top to bottom, a line's words
// left to right joined by one blank (the blanks a cell pads its text with do not count).
#pragma once

#include "platform/print/PdfReadBack.h"
#include "ui/window/juxDrawingRecorder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// Every printed page as lines of words.
inline std::vector<std::vector<std::string>> PdfLines(const PdfReadBack& pdf) {
    std::vector<std::vector<std::string>> pages(pdf.pages.size());
    for (size_t page = 0; page < pdf.pages.size(); ++page) {
        // Words of one line share their top (to a fraction of a point).
        std::map<long, std::vector<const PdfWord*>> lines;
        for (const PdfWord& word : pdf.words) {
            if (word.page == static_cast<int>(page) + 1) {
                lines[std::lround(word.yMin * 2)].push_back(&word);
            }
        }
        for (auto& [top, words] : lines) {
            std::sort(words.begin(), words.end(),
                      [](const PdfWord* a, const PdfWord* b) { return a->xMin < b->xMin; });
            std::string line;
            for (const PdfWord* word : words) {
                line += (line.empty() ? "" : " ") + word->text;
            }
            pages[page].push_back(line);
        }
    }
    return pages;
}

// The drawn texts as lines of words: texts of one line share the top of their rectangle.
inline std::vector<std::string> DrawnLines(const std::vector<juxDrawnText>& texts) {
    std::map<int, std::vector<const juxDrawnText*>> lines;
    for (const juxDrawnText& text : texts) {
        lines[text.rect.y].push_back(&text);
    }
    std::vector<std::string> shown;
    for (auto& [top, onLine] : lines) {
        std::stable_sort(onLine.begin(), onLine.end(),
                         [](const juxDrawnText* a, const juxDrawnText* b) { return a->rect.x < b->rect.x; });
        std::string line;
        for (const juxDrawnText* text : onLine) {
            std::istringstream words(text->text.ToUtf8());
            for (std::string word; words >> word;) {
                line += (line.empty() ? "" : " ") + word;
            }
        }
        if (!line.empty()) {
            shown.push_back(line);
        }
    }
    return shown;
}

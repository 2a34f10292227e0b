// The printed lines of a gift certificate read back from its PDF: the words of each line, a new line
// starting wherever a word's top lies more than 2 points below the top of the line before.
#pragma once

#include "platform/print/PdfReadBack.h"

#include <string>
#include <vector>

inline std::vector<std::vector<std::string>> PrintedLines(const PdfReadBack& pdf) {
    std::vector<std::vector<std::string>> lines;
    double top = -100;
    for (const PdfWord& word : pdf.words) {
        if (word.yMin > top + 2) {
            lines.emplace_back();
            top = word.yMin;
        }
        lines.back().push_back(word.text);
    }
    return lines;
}

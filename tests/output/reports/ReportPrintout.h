// A printed report read back as a reader sees the page: pdftotext -layout's lines of the one document
// the file printer wrote, and the words of a line, so a test can tell which texts share a line and in
// which order they stand.
#pragma once

#include "support/juxRunTool.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The document's lines as laid out (pages follow each other); empty when pdftotext failed.
inline std::vector<std::string> PrintedLines(const std::string& pdf) {
    const std::string text = pdf + ".layout.txt";
    std::vector<std::string> lines;
    if (juxRunTool({"pdftotext", "-layout", pdf, text}, juxToolRun()) != 0) {
        ADD_FAILURE() << "pdftotext could not read " << pdf;
        return lines;
    }
    std::ifstream file(text);
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The blank-separated words of a line.
inline std::vector<std::string> WordsOf(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

// The index of the first line whose words start with first; -1 when none does.
inline int LineStartingWith(const std::vector<std::string>& lines, const std::string& first, int from = 0) {
    for (int i = from; i < static_cast<int>(lines.size()); ++i) {
        const std::vector<std::string> words = WordsOf(lines[static_cast<size_t>(i)]);
        if (!words.empty() && words[0] == first) {
            return i;
        }
    }
    return -1;
}

// The index of the first line holding text; -1 when none does.
inline int LineHolding(const std::vector<std::string>& lines, const std::string& text) {
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find(text) != std::string::npos) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Reading printed PDF files back in tests with the poppler tools: the pages with their size in points,
// every word with its box (pdftotext -bbox), and the document's information (pdfinfo). The tools run
// through juxRunTool (an argument vector, no shell); their output goes to files next to the PDF.
#pragma once

#include "support/juxRunTool.h"

#include <unistd.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

struct PdfWord {
    int page = 0;
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
    std::string text;
};

struct PdfPageSize {
    double width = 0;
    double height = 0;
};

struct PdfReadBack {
    bool ok = false;
    std::vector<PdfPageSize> pages;
    std::vector<PdfWord> words;
    // The "Title:" line of pdfinfo, without the label.
    std::string title;

    // The words of one page (numbered from 1), in the order pdftotext gives them.
    std::vector<std::string> WordsOn(int page) const {
        std::vector<std::string> onPage;
        for (const PdfWord& word : words) {
            if (word.page == page) {
                onPage.push_back(word.text);
            }
        }
        return onPage;
    }
    const PdfWord* Find(const std::string& text) const {
        for (const PdfWord& word : words) {
            if (word.text == text) {
                return &word;
            }
        }
        return nullptr;
    }
};

inline std::string ReadWholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

inline PdfReadBack ReadPdf(const std::string& path) {
    PdfReadBack result;
    const std::string boxes = path + ".bbox.html";
    const std::string info = path + ".info.txt";
    if (juxRunTool({"pdftotext", "-bbox", path, boxes}, juxToolRun()) != 0 ||
        juxRunTool({"pdfinfo", path}, juxToolRun().Into(info)) != 0) {
        return result;
    }
    const std::string html = ReadWholeFile(boxes);
    static const std::regex pageOrWord(
        R"re(<page width="([0-9.]+)" height="([0-9.]+)">|<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    for (std::sregex_iterator it(html.begin(), html.end(), pageOrWord), end; it != end; ++it) {
        const std::smatch& match = *it;
        if (match[1].matched) {
            result.pages.push_back({std::stod(match[1]), std::stod(match[2])});
        } else if (!result.pages.empty()) {
            result.words.push_back({static_cast<int>(result.pages.size()), std::stod(match[3]),
                                    std::stod(match[4]), std::stod(match[5]), std::stod(match[6]), match[7]});
        }
    }
    std::istringstream lines(ReadWholeFile(info));
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("Title:", 0) == 0) {
            result.title = line.substr(line.find_first_not_of(' ', 6));
        }
    }
    result.ok = true;
    return result;
}

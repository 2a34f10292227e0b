// Reading printed PDF files back in tests with the poppler tools: the pages with their size in points,
// every word with its box (pdftotext -bbox), and the document's information (pdfinfo). The tools run
// through posix_spawnp with an argument vector; their output goes to files next to the PDF.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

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

    const PdfWord* Find(const std::string& text) const {
        for (const PdfWord& word : words) {
            if (word.text == text) {
                return &word;
            }
        }
        return nullptr;
    }
};

// Runs the program with its arguments, its standard output into outputPath; true when it exits with 0.
inline bool RunTool(const std::vector<std::string>& arguments, const std::string& outputPath) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return false;
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) {
        return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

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
    if (!RunTool({"pdftotext", "-bbox", path, boxes}, "/dev/null") || !RunTool({"pdfinfo", path}, info)) {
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

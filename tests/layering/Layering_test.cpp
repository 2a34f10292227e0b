// The layering of docs/architecture.md, checked on every source of the tree: the test reads the two
// tables of the document's include rules (which folder may include which, and where each third-party
// library's headers may stand) and every include of every source, and names each include that breaks
// them. The checker itself is tried first on planted sources, so a test that passes is one that can
// fail.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kRoot = JUX_SOURCE_DIR;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct IncludeRules {
    // Folder -> what its files may include besides their own folder.
    std::map<std::string, std::vector<std::string>> folders;
    // Header name prefix -> the folders where it may stand.
    std::vector<std::pair<std::string, std::vector<std::string>>> thirdParty;
};

std::vector<std::string> Backticked(const std::string& cell) {
    std::vector<std::string> words;
    static const std::regex word("`([^`]*)`");
    for (auto it = std::sregex_iterator(cell.begin(), cell.end(), word); it != std::sregex_iterator(); ++it) {
        words.push_back((*it)[1].str());
    }
    return words;
}

// The rows of the two tables under "### The include rules": a row of the first table has "may include"
// entries, a row of the second table "only in" folders; the header row of each table says which.
IncludeRules ReadRules(const std::string& markdown) {
    IncludeRules rules;
    std::istringstream lines(markdown);
    std::string line;
    bool inSection = false;
    enum class Table { None, Folders, ThirdParty } table = Table::None;
    while (std::getline(lines, line)) {
        if (line.rfind("#", 0) == 0) {
            inSection = line == "### The include rules";
            table = Table::None;
            continue;
        }
        if (!inSection || line.rfind("|", 0) != 0) {
            continue;
        }
        std::vector<std::string> cells;
        std::string cell;
        std::istringstream row(line.substr(1));
        while (std::getline(row, cell, '|')) {
            cells.push_back(cell);
        }
        if (cells.size() < 2) {
            continue;
        }
        if (cells[1].find("may include") != std::string::npos) {
            table = Table::Folders;
            continue;
        }
        if (cells[1].find("only in") != std::string::npos) {
            table = Table::ThirdParty;
            continue;
        }
        const std::vector<std::string> keys = Backticked(cells[0]);
        const std::vector<std::string> values = Backticked(cells[1]);
        for (const std::string& key : keys) {
            if (table == Table::Folders) {
                rules.folders[key] = values;
            } else if (table == Table::ThirdParty) {
                rules.thirdParty.emplace_back(key, values);
            }
        }
    }
    return rules;
}

bool IsInFolder(const std::string& path, const std::string& folder) {
    return path == folder || path.rfind(folder + "/", 0) == 0;
}

// The longest folder of the table that holds the path; empty when none does.
std::string OwnerOf(const IncludeRules& rules, const std::string& path) {
    std::string owner;
    for (const auto& [folder, entries] : rules.folders) {
        if (IsInFolder(path, folder) && folder.size() > owner.size()) {
            owner = folder;
        }
    }
    return owner;
}

bool MayInclude(const IncludeRules& rules, const std::string& fileOwner, const std::string& header) {
    const std::string headerOwner = OwnerOf(rules, header);
    if (headerOwner.empty()) {
        return false;
    }
    if (headerOwner == fileOwner) {
        return true;
    }
    for (const std::string& entry : rules.folders.at(fileOwner)) {
        const bool wholeTree = entry.size() > 2 && entry.compare(entry.size() - 2, 2, "/*") == 0;
        if (wholeTree ? IsInFolder(headerOwner, entry.substr(0, entry.size() - 2))
                      : (entry == headerOwner || entry == header)) {
            return true;
        }
    }
    return false;
}

// Every broken rule of one source (path relative to the root, "/" separated) as "path:line: reason".
// Tests and benchmarks are held to the third-party table only, as the folder they mirror.
std::vector<std::string> CheckSource(const IncludeRules& rules, const std::string& path,
                                     const std::string& text) {
    std::vector<std::string> problems;
    std::string mirrored = path;
    bool production = true;
    for (const char* prefix : {"tests/", "bench/"}) {
        if (path.rfind(prefix, 0) == 0) {
            mirrored = path.substr(std::string(prefix).size());
            production = false;
        }
    }
    const std::string fileOwner = OwnerOf(rules, path);
    if (production && fileOwner.empty()) {
        problems.push_back(path + ": its folder has no row in the include rules");
        return problems;
    }
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Only a line holding both can match; the expression itself is slow in the test build, and most
        // lines of a source hold neither.
        if (line.find('#') == std::string::npos || line.find("include") == std::string::npos) {
            continue;
        }
        std::smatch match;
        if (!std::regex_search(line, match, include)) {
            continue;
        }
        const std::string header = match[2].str();
        const std::string where = path + ":" + std::to_string(number) + ": ";
        if (match[1] == "<") {
            for (const auto& [prefix, folders] : rules.thirdParty) {
                if (header.rfind(prefix, 0) != 0) {
                    continue;
                }
                const bool allowed =
                    std::any_of(folders.begin(), folders.end(),
                                [&](const std::string& folder) { return IsInFolder(mirrored, folder); });
                if (!allowed) {
                    problems.push_back(where + "<" + header + "> may stand only in its own folders");
                }
            }
            continue;
        }
        if (!production) {
            continue;
        }
        if (!fs::exists(kRoot / header) && fs::exists(kRoot / fs::path(path).parent_path() / header)) {
            continue; // beside the file: its own folder
        }
        if (!MayInclude(rules, fileOwner, header)) {
            problems.push_back(where + "\"" + header + "\" is not below " + fileOwner);
        }
    }
    return problems;
}

const IncludeRules& Rules() {
    static const IncludeRules rules = ReadRules(ReadText(kRoot / "docs/architecture.md"));
    return rules;
}

TEST(LayeringTest, TheDocumentHoldsBothTables) {
    EXPECT_GE(Rules().folders.size(), 10u);
    EXPECT_GE(Rules().thirdParty.size(), 5u);
    ASSERT_EQ(Rules().folders.count("core"), 1u);
    ASSERT_EQ(Rules().folders.count("ui/window"), 1u);
}

TEST(LayeringTest, TheCheckerRefusesWhatTheRulesForbid) {
    struct Case {
        const char* path;
        const char* text;
        bool refused;
    };
    const Case cases[] = {
        {"core/Planted.cpp", "#include \"ui/window/juxFrame.h\"\n", true},
        {"core/Planted.cpp", "#include <SDL2/SDL.h>\n", true},
        {"db/Planted.cpp", "#include \"db/sql/juxDbSQL.h\"\n", true},
        {"ui/window/Planted.cpp", "#include \"ui/controls/juxButton.h\"\n", true},
        {"ui/window/Planted.cpp", "#include \"ui/controls/juxTablePanel.h\"\n", false},
        {"platform/text/Planted.cpp", "#include \"platform/window/Platform.h\"\n", true},
        {"tests/core/Planted_test.cpp", "#include <cairo.h>\n", true},
        {"tests/platform/window/sdl/Planted_test.cpp", "#include <SDL2/SDL.h>\n", false},
        {"db/sql/Planted.cpp", "#include \"db/juxDb.h\"\n#include <mysql.h>\n", false},
        {"platform/nowhere/Planted.cpp", "#include <vector>\n", true},
        {"core/Planted.cpp", "// #include \"ui/window/juxFrame.h\" is not an include\n", false},
        // The shell sits below the business modules; only the program's own source reaches them.
        {"shell/menus/Planted.cpp", "#include \"station/juxStationRegistration.h\"\n", true},
        {"shell/Planted.cpp", "#include \"employees/juxEmployeeServices.h\"\n", true},
        {"shell/main.cpp", "#include \"station/juxStationRegistration.h\"\n", false},
        {"shell/main.cpp", "#include \"shell/juxShellRegistration.h\"\n", false},
        // The business modules include one another in one direction only.
        {"sales/documents/Planted.cpp", "#include \"customers/Planted.h\"\n", true},
        {"station/Planted.cpp", "#include \"sales/invoices/ComputeInvoiceLine.h\"\n", true},
        {"customers/Planted.cpp", "#include \"sales/invoices/ComputeInvoiceLine.h\"\n", false},
        {"sales/Planted.cpp", "#include \"shell/juxShellRegistration.h\"\n", true},
        {"sales/Planted.cpp", "#include \"core/juxRightsGate.h\"\n#include \"db/juxTaxLookups.h\"\n", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(!CheckSource(Rules(), c.path, c.text).empty(), c.refused) << c.path << ": " << c.text;
    }
}

// The folders a row reaches, a "/*" entry standing for every folder of the table below it; entries that
// name one header (the window's three controls) are exceptions within one library and left out.
std::vector<std::string> Reached(const IncludeRules& rules, const std::string& folder) {
    std::vector<std::string> reached;
    for (const std::string& entry : rules.folders.at(folder)) {
        const bool wholeTree = entry.size() > 2 && entry.compare(entry.size() - 2, 2, "/*") == 0;
        for (const auto& [other, entries] : rules.folders) {
            if (other != folder &&
                (wholeTree ? IsInFolder(other, entry.substr(0, entry.size() - 2)) : other == entry)) {
                reached.push_back(other);
            }
        }
    }
    return reached;
}

// One cycle of the folder rows as "a -> b -> a", empty when there is none (a depth-first search: a
// folder met again while it is on the path closes a cycle).
std::string FindCycle(const IncludeRules& rules) {
    enum class Mark { Unseen, OnPath, Done };
    std::map<std::string, Mark> marks;
    std::vector<std::string> path;
    std::string cycle;
    std::function<void(const std::string&)> visit = [&](const std::string& folder) {
        marks[folder] = Mark::OnPath;
        path.push_back(folder);
        for (const std::string& next : Reached(rules, folder)) {
            if (!cycle.empty()) {
                break;
            }
            if (marks[next] == Mark::OnPath) {
                for (const std::string& step : path) {
                    cycle += step + " -> ";
                }
                cycle += next;
            } else if (marks[next] == Mark::Unseen) {
                visit(next);
            }
        }
        path.pop_back();
        marks[folder] = Mark::Done;
    };
    for (const auto& [folder, entries] : rules.folders) {
        if (marks[folder] == Mark::Unseen && cycle.empty()) {
            visit(folder);
        }
    }
    return cycle;
}

TEST(LayeringTest, TheFolderRowsFormNoCycle) {
    EXPECT_EQ(FindCycle(Rules()), "");
    // A row pointing back up the order is found.
    IncludeRules planted = Rules();
    planted.folders["sales"].push_back("inventory");
    const std::string cycle = FindCycle(planted);
    EXPECT_NE(cycle.find("sales -> inventory -> sales"), std::string::npos) << cycle;
}

TEST(LayeringTest, EveryIncludeOfTheTreeFollowsTheRules) {
    std::vector<std::string> problems;
    size_t checked = 0;
    for (auto it = fs::recursive_directory_iterator(kRoot); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = it->path().filename().string();
        if (it->is_directory()) {
            if (name.front() == '.' || name == "build" || name == "cmake" || name == "scripts" ||
                name == "docs" || name == "assets") {
                it.disable_recursion_pending();
            }
            continue;
        }
        const std::string extension = it->path().extension().string();
        if (extension != ".h" && extension != ".cpp") {
            continue;
        }
        const std::string path = fs::relative(it->path(), kRoot).generic_string();
        for (std::string& problem : CheckSource(Rules(), path, ReadText(it->path()))) {
            problems.push_back(std::move(problem));
        }
        ++checked;
    }
    EXPECT_GT(checked, 100u);
    std::string report;
    for (const std::string& problem : problems) {
        report += problem + "\n";
    }
    EXPECT_TRUE(problems.empty()) << report;
}

} // namespace

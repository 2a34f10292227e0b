// What the export tests share: the headless backend installed as the toolkit's platform, and workbooks
// read back by python3-xlrd: per file a line "<rows> <columns>", then
// one line per sheet row of its cells joined by "|", each cell its kind (t text, n number, e empty)
// followed by its value (numbers as Python's repr).
#pragma once

#include "platform/window/headless/HeadlessPlatform.h"
#include "support/juxRunTool.h"
#include "support/juxTestFolder.h"
#include "ui/window/juxToolkit.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

// The headless backend as the toolkit's platform, installed before any window is made.
struct ToolkitScope {
    ToolkitScope() {
        platform.SetStallHandler([](const std::string& description) { ADD_FAILURE() << description; });
        juxInstallToolkit(&platform);
    }
    ~ToolkitScope() { juxInstallToolkit(nullptr); }
    platform::HeadlessPlatform platform{platform::Size{1280, 1024}};
};

inline std::vector<std::string> TextLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The first sheet of each workbook, in order; a failed read adds a test failure and answers no lines.
inline std::vector<std::string> ReadWorkbookCells(juxTestFolder& folder,
                                                  const std::vector<std::string>& files) {
    const std::string script = folder.Write("cells.py", R"(import sys, xlrd
for path in sys.argv[1:]:
    sheet = xlrd.open_workbook(path).sheet_by_index(0)
    print(sheet.nrows, sheet.ncols)
    for r in range(sheet.nrows):
        cells = []
        for c in range(sheet.ncols):
            cell = sheet.cell(r, c)
            kind = {xlrd.XL_CELL_TEXT: 't', xlrd.XL_CELL_NUMBER: 'n', xlrd.XL_CELL_EMPTY: 'e'}.get(cell.ctype, '?')
            cells.append(kind + (repr(cell.value) if kind == 'n' else str(cell.value)))
        print('|'.join(cells))
)");
    const std::string output = folder.File("xlrd.txt");
    std::vector<std::string> argv = {"/usr/bin/python3", script};
    argv.insert(argv.end(), files.begin(), files.end());
    const int status = juxRunTool(argv, juxToolRun().Into(output).WithErrors());
    EXPECT_EQ(status, 0) << juxTestFolder::ReadAll(output);
    return status == 0 ? TextLines(juxTestFolder::ReadAll(output)) : std::vector<std::string>();
}

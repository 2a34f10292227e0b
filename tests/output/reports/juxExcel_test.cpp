// The workbook wrapper as its callers meet it: the cases of its contract in one table, a large
// workbook saved and read back by a new object, by python3-xlrd and by LibreOffice (both independent
// readers), and a fixture written by an independent writer (python3-xlwt).
#include "output/reports/juxExcel.h"

#include "support/juxRunTool.h"
#include "support/juxTestFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// The name a new workbook gives its first sheet. Lookups by it are case-sensitive: the table below
// expects "sheet1" to be unknown.
const juxString kSheet = u"Sheet1";

std::string Utf8(const juxString& text) {
    return text.ToUtf8();
}

// The text is turned into UTF-8 while the local string still exists, so the result holds whether
// GetCellText returns its argument or a copy. A cell that cannot be read is expected to come back
// as "", not as an error.
std::string CellText(const juxExcel& workbook, const juxString& sheet, int row, int column) {
    juxString text;
    return Utf8(workbook.GetCellText(text, sheet, row, column));
}

// Each case works on a workbook of its own and reports what it saw as one string, so differing
// results (a name, a flag, two counts) fit one table. Flags go through std::to_string and read "1"
// or "0".
TEST(juxExcelTest, ContractCases) {
    struct Case {
        const char* name;
        std::function<std::string(juxExcel&)> run;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"sheet 0 after New",
         [](juxExcel& w) {
             juxString n;
             return Utf8(w.GetSheetName(n, 0));
         },
         "Sheet1"},
        {"sheet 1 after New",
         [](juxExcel& w) {
             // The name starts as "x", so the expected "" shows that a sheet that does not exist
             // clears the caller's string instead of leaving it as it was.
             juxString n = u"x";
             return Utf8(w.GetSheetName(n, 1));
         },
         ""},
        {"sheet -1 after New",
         [](juxExcel& w) {
             juxString n = u"x";
             return Utf8(w.GetSheetName(n, -1));
         },
         ""},
        {"text at row 65536",
         [](juxExcel& w) {
             // Rows run from 0 to 65535, so 65536 is the first one refused; the case "last cell"
             // shows that 65535 with column 255 is still accepted.
             return std::to_string(w.SetText(kSheet, 65536, 0, u"x")) + " " +
                    std::to_string(w.GetRowCount(kSheet));
         },
         "0 0"},
        {"text at column 256",
         [](juxExcel& w) {
             return std::to_string(w.SetText(kSheet, 0, 256, u"x")) + " " +
                    std::to_string(w.GetColumnCount(kSheet));
         },
         "0 0"},
        {"number at row 65536",
         [](juxExcel& w) { return std::to_string(w.SetNumber(kSheet, 65536, 0, 1.0)); }, "0"},
        {"last cell", [](juxExcel& w) { return std::to_string(w.SetText(kSheet, 65535, 255, u"x")); }, "1"},
        {"text at row 4 of a new sheet",
         [](juxExcel& w) {
             // The counts are the highest used index plus one, not the number of filled cells: a
             // single text at row 4, column 0 gives 5 rows and 1 column.
             w.SetText(kSheet, 4, 0, u"x");
             return std::to_string(w.GetRowCount(kSheet)) + " " + std::to_string(w.GetColumnCount(kSheet));
         },
         "5 1"},
        {"12.5",
         [](juxExcel& w) {
             // A number is read back as text with five decimals.
             w.SetNumber(kSheet, 0, 0, 12.5);
             return CellText(w, kSheet, 0, 0);
         },
         "12.50000"},
        {"a text cell",
         [](juxExcel& w) {
             w.SetText(kSheet, 2, 1, u"it's €");
             return CellText(w, kSheet, 2, 1);
         },
         "it's €"},
        {"an empty cell", [](juxExcel& w) { return CellText(w, kSheet, 3, 3); }, ""},
        {"a cell beyond the limits", [](juxExcel& w) { return CellText(w, kSheet, 70000, 0); }, ""},
        {"rows of an unknown sheet",
         [](juxExcel& w) {
             // Row 9 is filled first, so a lookup that ignored case or fell back on the first
             // sheet would give counts other than 0.
             w.SetText(kSheet, 9, 0, u"x");
             return std::to_string(w.GetRowCount(u"Sheet2")) + " " +
                    std::to_string(w.GetColumnCount(u"sheet1"));
         },
         "0 0"},
        {"rows of an empty sheet", [](juxExcel& w) { return std::to_string(w.GetRowCount(kSheet)); }, "0"},
        {"text to an unknown sheet",
         [](juxExcel& w) { return std::to_string(w.SetText(u"Other", 0, 0, u"x")); }, "0"},
        {"a cell of an unknown sheet",
         [](juxExcel& w) {
             // The same position is filled on the existing sheet; a fallback to that sheet would
             // return "x".
             w.SetText(kSheet, 0, 0, u"x");
             return CellText(w, u"Other", 0, 0);
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        juxExcel workbook;
        ASSERT_TRUE(workbook.New());
        EXPECT_EQ(c.run(workbook), c.expected);
    }

    // Without New or Load the object holds no sheet: names come back empty, writes are refused and
    // the row count is 0.
    juxExcel empty;
    juxString name = u"x";
    EXPECT_EQ(Utf8(empty.GetSheetName(name, 0)), "");
    EXPECT_FALSE(empty.SetText(kSheet, 0, 0, u"x"));
    EXPECT_EQ(empty.GetRowCount(kSheet), 0);
}

TEST(juxExcelTest, TheIndependentWritersFixtureLoadsWithItsKinds) {
    juxExcel workbook;
    ASSERT_TRUE(workbook.Load(Utf8ToWide(JUX_TEST_DATA_DIR "/workbook/independent-writer.xls")))
        << Utf8(workbook.GetLastError());
    juxString name;
    EXPECT_EQ(Utf8(workbook.GetSheetName(name, 0)), "Sheet1");
    EXPECT_EQ(Utf8(workbook.GetSheetName(name, 1)), "Prices");
    EXPECT_EQ(workbook.GetRowCount(kSheet), 2);
    EXPECT_EQ(workbook.GetColumnCount(kSheet), 4);
    // Blanks at both ends of a text must survive loading.
    EXPECT_EQ(CellText(workbook, kSheet, 0, 0), "  Name ");
    EXPECT_EQ(CellText(workbook, kSheet, 1, 0), "Café €");     // text
    // An integer cell reads without decimals, unlike the number beside it, which gets five.
    EXPECT_EQ(CellText(workbook, kSheet, 1, 1), "42");         // integer
    EXPECT_EQ(CellText(workbook, kSheet, 1, 2), "2.50000");    // number
    EXPECT_EQ(CellText(workbook, kSheet, 1, 3), "2024-03-15"); // date, as its text
    EXPECT_EQ(CellText(workbook, u"Prices", 0, 0), "second sheet");
}

// The workbook of the round trip: texts that test the string table, numbers, gaps, 5,001 rows.
std::map<std::pair<int, int>, juxString> RoundTripCells() {
    std::map<std::pair<int, int>, juxString> texts;
    juxString longText;
    // The phrase is 30 UTF-16 units long, so 300 rounds reach 9000 exactly; the cut below keeps
    // that length should the phrase change. An .xls record holds at most 8224 bytes, so this text
    // cannot fit into one even at a byte per character.
    while (longText.GetLength() < 9000) {
        longText += u"L'été, c'est l'opéra du café. ";
    }
    longText = juxString(longText.View().substr(0, 9000));
    texts[{0, 0}] = u"Pump's total";
    texts[{0, 1}] = u"Prix €";
    texts[{0, 3}] = u"Crème brûlée";
    texts[{0, 4}] = juxString(u"Fuel \U0001F600 card");
    texts[{1, 0}] = longText;
    juxString euros;
    // 4950 euro signs and 50 characters that take two UTF-16 units each make 5050 units, or 10100
    // bytes, again more than one record holds. The surrogate pairs spread through the text show
    // whether a pair survives where the text is continued.
    for (int i = 0; i < 5000; ++i) {
        euros += (i % 100 == 99) ? juxString(u"\U0001F4B6") : juxString(u"€");
    }
    texts[{2, 0}] = euros;
    for (int row = 3; row <= 5000; ++row) {
        texts[{row, 0}] = u"Item " + juxString::FromInt(row);
        if (row % 7 == 0) {
            // Only 26 different notes occur, so the same text stands in many cells: rows 7 and 189
            // both hold "note 7".
            texts[{row, 3}] = u"note " + juxString::FromInt(row % 26);
        }
    }
    return texts;
}

std::map<std::pair<int, int>, double> RoundTripNumbers() {
    std::map<std::pair<int, int>, double> numbers;
    numbers[{0, 2}] = 12.5;
    for (int row = 3; row <= 5000; ++row) {
        // Multiples of a quarter are exact in binary, so the tests can compare them with ==. Row 3
        // gives -96.25 and row 80 gives 0. No position here may also appear in RoundTripCells, or
        // the later write would replace the text and the cell counts would no longer add up.
        numbers[{row, 1}] = row * 1.25 - 100;
    }
    return numbers;
}

// Failures are only recorded, as ASSERT macros cannot be used in a function that returns a value;
// the path comes back even when saving failed. The file lives in the caller's folder, and the
// LibreOffice test derives the name of its CSV from "round trip".
std::string SaveRoundTripWorkbook(const juxTestFolder& folder) {
    juxExcel workbook;
    workbook.New();
    for (const auto& [cell, text] : RoundTripCells()) {
        EXPECT_TRUE(workbook.SetText(kSheet, cell.first, cell.second, text));
    }
    for (const auto& [cell, value] : RoundTripNumbers()) {
        EXPECT_TRUE(workbook.SetNumber(kSheet, cell.first, cell.second, value));
    }
    const std::string path = folder.File("round trip.xls");
    EXPECT_TRUE(workbook.SaveAs(Utf8ToWide(path))) << Utf8(workbook.GetLastError());
    return path;
}

std::vector<std::string> SplitOn(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream stream(text);
    // std::getline gives no empty part after a final separator, so "a\nb\n" makes two lines; empty
    // parts in the middle are kept.
    while (std::getline(stream, part, separator)) {
        parts.push_back(part);
    }
    return parts;
}

TEST(juxExcelTest, ARoundTripGivesTheSameCellsToANewObjectAndToXlrd) {
    juxTestFolder folder;
    const std::string path = SaveRoundTripWorkbook(folder);
    const auto texts = RoundTripCells();
    const auto numbers = RoundTripNumbers();

    juxExcel loaded;
    ASSERT_TRUE(loaded.Load(Utf8ToWide(path))) << Utf8(loaded.GetLastError());
    EXPECT_EQ(loaded.GetRowCount(kSheet), 5001);
    EXPECT_EQ(loaded.GetColumnCount(kSheet), 5);
    for (int row = 0; row <= 5000; ++row) {
        for (int column = 0; column < 5; ++column) {
            std::string expected;
            if (const auto text = texts.find({row, column}); text != texts.end()) {
                expected = Utf8(text->second);
            } else if (const auto number = numbers.find({row, column}); number != numbers.end()) {
                // The same five decimals GetCellText gives, so -96.25 is expected as "-96.25000".
                // A cell in neither map keeps the empty expectation, which checks the gaps too.
                expected = Utf8(juxString::FromDouble(number->second, 5));
            }
            ASSERT_EQ(CellText(loaded, kSheet, row, column), expected) << row << "," << column;
        }
    }

    // xlrd: one line per non-empty cell, "row<TAB>column<TAB>t|n<TAB>value".
    const std::string script = folder.Write("cells.py", R"(import sys, xlrd
book = xlrd.open_workbook(sys.argv[1])
sheet = book.sheet_by_index(0)
print(book.sheet_names()[0], sheet.nrows, sheet.ncols)
for r in range(sheet.nrows):
    for c in range(sheet.ncols):
        cell = sheet.cell(r, c)
        if cell.ctype == xlrd.XL_CELL_TEXT:
            print(r, c, 't', cell.value, sep='\t')
        elif cell.ctype == xlrd.XL_CELL_NUMBER:
            print(r, c, 'n', repr(cell.value), sep='\t')
        elif cell.ctype != xlrd.XL_CELL_EMPTY:
            print(r, c, 'other', sep='\t')
)");
    const std::string output = folder.File("xlrd.txt");
    ASSERT_EQ(juxRunTool({"/usr/bin/python3", script, path},
                         juxToolRun().Into(output).WithErrors().Setting("PYTHONIOENCODING=utf-8")),
              0)
        << juxTestFolder::ReadAll(output);
    const std::vector<std::string> lines = SplitOn(juxTestFolder::ReadAll(output), '\n');
    // One heading line and one line per filled cell: 1 + 5718 texts + 4999 numbers = 10718. With
    // this count, and each line's cell looked up below, a missing or an extra cell is noticed. It
    // relies on no text holding a line break or a tab.
    ASSERT_EQ(lines.size(), 1 + texts.size() + numbers.size());
    EXPECT_EQ(lines[0], "Sheet1 5001 5");
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> fields = SplitOn(lines[i], '\t');
        // A cell of another kind prints only three fields and fails here.
        ASSERT_EQ(fields.size(), 4u) << lines[i].substr(0, 80);
        const std::pair<int, int> cell{std::atoi(fields[0].c_str()), std::atoi(fields[1].c_str())};
        if (fields[2] == "t") {
            ASSERT_TRUE(texts.count(cell)) << lines[i].substr(0, 80);
            EXPECT_EQ(fields[3], Utf8(texts.at(cell))) << cell.first << "," << cell.second;
        } else {
            ASSERT_EQ(fields[2], "n");
            ASSERT_TRUE(numbers.count(cell)) << lines[i];
            // Python's repr writes a float so that parsing it gives the same double, hence the
            // exact comparison.
            EXPECT_EQ(std::strtod(fields[3].c_str(), nullptr), numbers.at(cell)) << lines[i];
        }
    }
}

// One CSV line of LibreOffice's export into fields (quotes doubled inside quoted fields).
std::vector<std::string> CsvFields(const std::string& line) {
    // Starts with one empty field and adds one per comma outside quotes, so a trailing comma
    // yields a last empty field, which SplitOn would drop.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char ch = line[i];
        if (quoted) {
            // Must be tested before the closing quote: of two quotes in a row one is kept and both
            // are consumed, so "x ""y""" gives x "y".
            if (ch == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else if (ch == '"') {
                quoted = false;
            } else {
                fields.back() += ch;
            }
        } else if (ch == '"') {
            quoted = true;
        } else if (ch == ',') {
            fields.emplace_back();
        } else {
            fields.back() += ch;
        }
    }
    return fields;
}

TEST(juxExcelTest, LibreOfficeConvertsTheRoundTripWorkbookToTheSameValues) {
    juxTestFolder folder;
    const std::string path = SaveRoundTripWorkbook(folder);
    const std::string log = folder.File("soffice.log");
    // A private profile folder, so no user's settings or running office take part; CSV in UTF-8.
    ASSERT_EQ(
        juxRunTool({"timeout", "300", "soffice", "-env:UserInstallation=file://" + folder.File("profile"),
                    "--headless", "--norestore", "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76,1",
                    "--outdir", folder.Path(), path},
                   juxToolRun().Into(log).WithErrors().Setting("HOME=" + folder.Path())),
        0)
        << juxTestFolder::ReadAll(log);
    const std::vector<std::string> lines =
        SplitOn(juxTestFolder::ReadAll(folder.File("round trip.csv")), '\n');
    // Also guards lines[row] below, which goes up to index 5000.
    ASSERT_EQ(lines.size(), 5001u) << juxTestFolder::ReadAll(log);

    const auto texts = RoundTripCells();
    const auto numbers = RoundTripNumbers();
    for (int row = 0; row <= 5000; ++row) {
        const std::vector<std::string> fields = CsvFields(lines[row]);
        // Rows with nothing in their last columns must still carry all five fields, as the loop
        // below indexes each of them.
        ASSERT_EQ(fields.size(), 5u) << row;
        for (int column = 0; column < 5; ++column) {
            if (const auto text = texts.find({row, column}); text != texts.end()) {
                ASSERT_EQ(fields[column], Utf8(text->second)) << row << "," << column;
            } else if (const auto number = numbers.find({row, column}); number != numbers.end()) {
                // The values have at most two decimals, so their CSV text parses back to the very
                // same double.
                ASSERT_EQ(std::strtod(fields[column].c_str(), nullptr), number->second)
                    << row << "," << column;
            } else {
                ASSERT_EQ(fields[column], "") << row << "," << column;
            }
        }
    }
}

} // namespace

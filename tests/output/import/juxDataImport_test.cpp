// The import readers as the import dialog meets them: delimited text files with their field, line-end,
// line-length and character-set rules (UTF-16LE, UTF-8, Windows-1252), and workbooks cell by cell (the
// independent writer's fixture, LibreOffice's formula results, damaged files that import nothing).
#include "output/import/juxDataImport.h"

#include "support/juxTestFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Text as little-endian UTF-16 bytes, as the program's "|" export writes it.
std::string Utf16Le(std::u16string_view text) {
    // Low byte first: "|" becomes 7C 00 and the euro sign, U+20AC, becomes AC 20. No byte-order
    // mark is added; a case that wants one puts it in front itself.
    std::string bytes;
    for (const char16_t unit : text) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

using Rows = std::vector<std::vector<std::string>>;

// Records every row; answers 0 once it has stopAfter rows (0: never stops).
class RecordingListener : public juxDataImportListener {
  public:
    // The row that reaches the limit is still recorded, so RecordingListener(1) ends with one row
    // and not with none.
    explicit RecordingListener(size_t stopAfter = 0) : m_stopAfter(stopAfter) {}
    int ImportRow(std::vector<juxString> row) override {
        std::vector<std::string> fields;
        for (const juxString& field : row) {
            fields.push_back(field.ToUtf8());
        }
        rows.push_back(fields);
        // The size is at least 1 after the push, so a limit of 0 is never met and the listener
        // keeps answering 1.
        return rows.size() == m_stopAfter ? 0 : 1;
    }
    Rows rows;

  private:
    size_t m_stopAfter;
};

TEST(juxDataImportTest, TextLinesSplitIntoFields) {
    struct Case {
        const char* name;
        std::string bytes;
        Rows expected;
    };
    // Each case goes through both the import and the reading of the column names, which must agree
    // on the first line. Blanks are dropped only in front of the last field; those before a
    // delimiter or the line end belong to the text. The character set is found from the bytes: E9
    // in front of "|" is not valid UTF-8 and so is read as Windows-1252, and a single byte left at
    // the end of UTF-16 text becomes U+FFFD.
    const std::vector<Case> cases = {
        {"three fields", "a|b|c\n", {{"a", "b", "c"}}},
        {"blanks around the first fields stay", " a | b |c\n", {{" a ", " b ", "c"}}},
        {"blanks before the last field go", "a|  c\n", {{"a", "c"}}},
        {"a blank before the line feed stays", "a|c \n", {{"a", "c "}}},
        {"a line feed alone is one empty field", "\n", {{""}}},
        {"a delimiter at the end gives an empty last field", "a|b|\n", {{"a", "b", ""}}},
        {"an empty field between delimiters stays", "a||c\n", {{"a", "", "c"}}},
        {"the last line needs no line feed", "a|b\nc|d", {{"a", "b"}, {"c", "d"}}},
        {"an empty line between lines", "a\n\nb\n", {{"a"}, {""}, {"b"}}},
        {"CR LF is one line end", "a|b\r\nc|d\r\n", {{"a", "b"}, {"c", "d"}}},
        {"a lone CR stays in its line", "a\rb|c\n", {{"a\rb", "c"}}},
        {"Windows-1252 bytes", "caf\xE9|\x80 5\n", {{"café", "€ 5"}}},
        {"UTF-8 as written, its byte-order mark dropped",
         "\xEF\xBB\xBF"
         "café|€ 5\n",
         {{"café", "€ 5"}}},
        {"an empty file", "", {}},
        {"UTF-16LE without a mark, as the export writes it", Utf16Le(u"Name|Amount\r\nCr\u00e8me|12.50\r\n"),
         {{"Name", "Amount"}, {"Crème", "12.50"}}},
        {"UTF-16LE after its mark", "\xFF\xFE" + Utf16Le(u"\u65e5\u672c|\u20ac 5\n"), {{"日本", "€ 5"}}},
        {"UTF-16LE whose first characters are not ASCII", Utf16Le(u"\u65e5\u672c|x\r\n"), {{"日本", "x"}}},
        {"UTF-16LE cut inside its last character", Utf16Le(u"a|b") + "c", {{"a", "b\uFFFD"}}},
    };
    juxTestFolder folder;
    juxDataImport import;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const juxString path = Utf8ToWide(folder.Write("import.txt", c.bytes));
        RecordingListener listener;
        // The answer is the number of rows handed to the listener, so an empty file gives 0, the
        // same as a failure.
        EXPECT_EQ(import.ImportText(path, u'|', &listener), static_cast<int>(c.expected.size()));
        EXPECT_EQ(listener.rows, c.expected);

        // Starts with an entry so that the checks below also prove that old contents are removed,
        // for the empty file too.
        std::vector<juxString> columns{u"left over"};
        // The empty file has no first row to look at, so its count is set to 0 without indexing.
        const size_t firstCount = c.expected.empty() ? 0 : c.expected[0].size();
        EXPECT_EQ(import.ReadTextColumns(path, u'|', columns), static_cast<int>(firstCount));
        // Stops the test on a wrong size, because the loop below indexes columns by the expected
        // count.
        ASSERT_EQ(columns.size(), firstCount);
        for (size_t i = 0; i < firstCount; ++i) {
            EXPECT_EQ(columns[i].ToUtf8(), c.expected[0][i]);
        }
    }
}

TEST(juxDataImportTest, ACrLfFileGivesTheRowsOfItsLfTwin) {
    juxTestFolder folder;
    juxDataImport import;
    RecordingListener lf;
    RecordingListener crlf;
    import.ImportText(Utf8ToWide(folder.Write("lf.txt", "name;price \nCafé ; 3.25\n;\n")), u';', &lf);
    import.ImportText(Utf8ToWide(folder.Write("crlf.txt", "name;price \r\nCafé ; 3.25\r\n;\r\n")), u';',
                      &crlf);
    // Compared with each other first: a carriage return left at the end of a line would show in
    // the last field, such as "price \r".
    EXPECT_EQ(crlf.rows, lf.rows);
    // The blanks after "price" and "Café" stay, the one before 3.25 goes as it leads the last
    // field, and a line with only the delimiter gives two empty fields.
    EXPECT_EQ(lf.rows, (Rows{{"name", "price "}, {"Café ", "3.25"}, {"", ""}}));
}

TEST(juxDataImportTest, ALongLineIsOneRow) {
    juxTestFolder folder;
    juxDataImport import;
    // 4000 + 1 + 999 characters make a line of 5000 before its line feed. The short line "c" after
    // it shows that the next row starts in the right place.
    const std::string line = std::string(4000, 'a') + "|" + std::string(999, 'b') + "\n";
    RecordingListener listener;
    const juxString path = Utf8ToWide(folder.Write("long.txt", line + "c\n"));
    EXPECT_EQ(import.ImportText(path, u'|', &listener), 2);
    EXPECT_EQ(listener.rows, (Rows{{std::string(4000, 'a'), std::string(999, 'b')}, {"c"}}));
    std::vector<juxString> columns;
    EXPECT_EQ(import.ReadTextColumns(path, u'|', columns), 2);
    EXPECT_EQ(columns[1].GetLength(), 999);
}

TEST(juxDataImportTest, NumberCellsComeAsTheTextAUserTyped) {
    // The text has no exponent, no trailing ".0" and no minus sign on zero. 9007199254740991 is
    // 2^53 - 1, the end of the range in which a double holds every whole number exactly, so no
    // digit may be lost; 1e20 and 1e-7 must be written out in full.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {12345678905.0, "12345678905"}, {42.0, "42"}, {2.5, "2.5"}, {-0.0, "0"}, {0.1, "0.1"},
        {-3.75, "-3.75"}, {9007199254740991.0, "9007199254740991"}, {1e20, "100000000000000000000"},
        {1e-7, "0.0000001"}, {1.0 / 3.0, "0.3333333333333333"},
    };
    for (const auto& one : cases) {
        EXPECT_EQ(juxDataImport::NumberText(one.value).ToUtf8(), one.text) << one.value;
    }
}

TEST(juxDataImportTest, AListenerThatAnswersZeroGetsNoFurtherRow) {
    juxTestFolder folder;
    juxDataImport import;
    const juxString text = Utf8ToWide(folder.Write("rows.txt", "a\nb\nc\n"));
    RecordingListener first(1);
    // The row that was answered with 0 still counts, so the result is 1 and not 0.
    EXPECT_EQ(import.ImportText(text, u'|', &first), 1);
    EXPECT_EQ(first.rows, (Rows{{"a"}}));

    const juxString workbook = Utf8ToWide(JUX_TEST_DATA_DIR "/workbook/independent-writer.xls");
    RecordingListener sheetFirst(1);
    // Sheet1 of this workbook has two rows, so a result of 1 shows that the listener's answer
    // ended the import and not the end of the sheet.
    EXPECT_EQ(import.ImportExcel(workbook, u"Sheet1", &sheetFirst), 1);
    EXPECT_EQ(sheetFirst.rows.size(), 1u);
}

TEST(juxDataImportTest, NothingIsImportedFromWhatCannotBeRead) {
    juxTestFolder folder;
    juxDataImport import;
    const juxString missing = Utf8ToWide(folder.File("missing.txt"));
    // Has a workbook's file name but plain text inside, so a reader that went by the extension
    // would not be enough.
    const juxString text = Utf8ToWide(folder.Write("text.xls", "not|a|workbook\n"));
    const juxString workbook = Utf8ToWide(JUX_TEST_DATA_DIR "/workbook/independent-writer.xls");
    // Shared by all the calls below, so the one check at the end shows that none of them delivered
    // a row.
    RecordingListener listener;
    std::vector<juxString> columns{u"left over"};

    EXPECT_EQ(import.ImportText(missing, u'|', &listener), 0);
    EXPECT_EQ(import.ImportText(u"", u'|', &listener), 0);
    // The file is readable here; the missing listener alone makes the answer 0.
    EXPECT_EQ(import.ImportText(text, u'|', nullptr), 0);
    EXPECT_EQ(import.ReadTextColumns(missing, u'|', columns), 0);
    EXPECT_TRUE(columns.empty());

    EXPECT_EQ(import.ImportExcel(text, u"Sheet1", &listener), 0);
    EXPECT_EQ(import.ImportExcel(u"", u"Sheet1", &listener), 0);
    EXPECT_EQ(import.ImportExcel(workbook, u"Sheet1", nullptr), 0);
    EXPECT_EQ(import.ImportExcel(workbook, u"No such sheet", &listener), 0);
    // Filled again because the failed read above emptied it; otherwise the next check would prove
    // nothing.
    columns = {u"left over"};
    EXPECT_EQ(import.ReadExcelColumns(text, u"Sheet1", columns), 0);
    EXPECT_TRUE(columns.empty());
    EXPECT_EQ(import.ReadExcelColumns(workbook, u"No such sheet", columns), 0);
    EXPECT_EQ(import.ReadExcelColumns(u"", u"Sheet1", columns), 0);
    EXPECT_TRUE(listener.rows.empty());
}

TEST(juxDataImportTest, WorkbookRowsComeTrimmedTheFirstRowIncluded) {
    const juxString workbook = Utf8ToWide(JUX_TEST_DATA_DIR "/workbook/independent-writer.xls");
    juxDataImport import;
    RecordingListener listener;
    EXPECT_EQ(import.ImportExcel(workbook, u"Sheet1", &listener), 2);
    // The caption row is delivered like any other, so skipping it is up to the listener. Cells
    // arrive as text: the number 42 without decimals and the date as year, month and day.
    EXPECT_EQ(listener.rows,
              (Rows{{"Name", "Count", "Price", "Date"}, {"Café €", "42", "2.5", "2024-03-15"}}));

    std::vector<juxString> columns;
    // The column names are the cells of the first row, so the count is the number of columns and
    // not of rows.
    EXPECT_EQ(import.ReadExcelColumns(workbook, u"Sheet1", columns), 4);
    std::vector<std::string> captions;
    for (const juxString& column : columns) {
        captions.push_back(column.ToUtf8());
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"Name", "Count", "Price", "Date"}));

    RecordingListener second;
    // Reads another sheet of the same file with the same import object, so nothing of Sheet1 may
    // carry over into the result.
    EXPECT_EQ(import.ImportExcel(workbook, u"Prices", &second), 1);
    EXPECT_EQ(second.rows, (Rows{{"second sheet"}}));
}

TEST(juxDataImportTest, FormulaResultsImportAsTheirValuesAndDamagedWorkbooksImportNothing) {
    juxDataImport import;
    RecordingListener listener;
    const juxString formulas = Utf8ToWide(JUX_TEST_DATA_DIR "/workbook/libreoffice-formulas.xls");
    // One caption row and three products. The test stops on another count, because
    // listener.rows[1] is read below.
    ASSERT_EQ(import.ImportExcel(formulas, u"products", &listener), 4);
    std::vector<std::string> calc;
    for (const auto& row : listener.rows) {
        // The formula column is the seventh. With at() a row that is too short throws instead of
        // being read past its end.
        calc.push_back(row.at(6));
    }
    // The results are the values of the formulas, not their text: the first product has 12.5 and 3
    // in its row and 37.5 here.
    EXPECT_EQ(calc, (std::vector<std::string>{"calc", "37.5", "99000", "13.49"}));
    EXPECT_EQ(listener.rows[1], (std::vector<std::string>{"36000291452", "Café €", "12.5", "3", "2026-03-05", "1",
                                                          "37.5"}));

    // Each file is damaged in a different place, and each must be refused as a whole: the answer
    // is 0, no row reaches the listener, and the column names are emptied.
    for (const char* damaged :
         {"directory-name-too-long.xls", "stream-size-beyond-file.xls", "record-size-beyond-limit.xls"}) {
        SCOPED_TRACE(damaged);
        RecordingListener nothing;
        // Set anew for each file, so every pass proves for itself that the failed read clears the
        // vector.
        std::vector<juxString> columns{u"left over"};
        const juxString path = Utf8ToWide(std::string(JUX_TEST_DATA_DIR "/workbook/") + damaged);
        EXPECT_EQ(import.ImportExcel(path, u"Sheet1", &nothing), 0);
        EXPECT_EQ(import.ReadExcelColumns(path, u"Sheet1", columns), 0);
        EXPECT_TRUE(nothing.rows.empty());
        EXPECT_TRUE(columns.empty());
    }
}

} // namespace

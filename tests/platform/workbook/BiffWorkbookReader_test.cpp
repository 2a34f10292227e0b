// The record reader on Workbook streams built record by record: every kind of cell record with its
// value (RK and MULRK numbers, booleans, formulas' cached results, dates by built-in and custom formats in
// both date systems), texts that run on into CONTINUE records, the counts of DIMENSIONS, and the
// streams it refuses, each with its reason and nothing read.
#include "platform/workbook/BiffWorkbookReader.h"

#include "BiffStreamBuilder.h"
#include "platform/workbook/BiffCellFormats.h"
#include "platform/text/TextCodec.h"
#include "platform/workbook/Workbook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace biffbuild;
using platform::CellKind;
using platform::DateKind;
using platform::Workbook;

constexpr uint16_t kNumber = platform::kRecordNumber;
constexpr uint16_t kRk = platform::kRecordRk;
constexpr uint16_t kFormula = platform::kRecordFormula;

// RK values: a 30-bit integer (bit 1), or the top of a double; bit 0 divides by 100.
uint32_t RkInteger(int32_t value, bool hundredths = false) {
    // The cast to unsigned comes before the shift so that a negative value keeps its bit pattern.
    // The top two bits are lost, so the value must fit 30 bits with its sign. 42 becomes 42 * 4 +
    // 2 = 170; 1234 with hundredths becomes 1234 * 4 + 3 = 4939, which reads as 12.34.
    return (static_cast<uint32_t>(value) << 2) | 0x02 | (hundredths ? 0x01 : 0x00);
}
// Keeps the upper four bytes of the little-endian double and drops the lower four. The two lowest
// bits of what is left are RK's flags and are not masked here, so pass only values whose low 34
// bits are zero: 1.5 gives 0x3FF80000, while 0.1 would lose digits and might set a flag.
uint32_t RkDouble(double value) {
    std::string bytes = F64(value);
    // Each byte goes through unsigned char first; a plain char of 0x80 or more could be negative
    // and would fill the higher bytes with ones.
    return static_cast<uint32_t>(
        static_cast<unsigned char>(bytes[4]) | (static_cast<unsigned char>(bytes[5]) << 8) |
        (static_cast<unsigned char>(bytes[6]) << 16) | (static_cast<unsigned char>(bytes[7]) << 24));
}
// A FORMULA's cached result that is no number: kind byte, value byte, 0xFFFF at the end.
std::string SpecialResult(uint8_t kind, uint8_t value = 0) {
    // Eight bytes, as long as the double they replace, so the fields after the result keep their
    // places. With 0xFFFF on top they would be a NaN as a double, so no finite result looks like
    // one. Kind 0 is a text that follows in a STRING record, 1 a boolean, 2 an error, 3 an empty
    // text; value matters for 1 and 2.
    return U8(kind) + U8(0) + U8(value) + std::string(3, '\0') + U16(0xFFFF);
}
// The result must be exactly eight bytes, from F64 or SpecialResult. U16(3) is the length of the
// three expression bytes after it and has to change with them. The tests look only at the cached
// result.
Record Formula(uint16_t row, uint16_t column, uint16_t xf, const std::string& result) {
    return {kFormula, Cell(row, column, xf) + result + U16(0) + U32(0) + U16(3) + std::string(3, '\x1E')};
}
// LABELSST cells name these strings by their zero-based place in the list. Both counts, of uses
// and of distinct strings, are set to the size of the list, however often the cells use them. The
// data goes into one record, so long lists need CONTINUE records put together by hand.
Record Sst(const std::vector<std::u16string>& strings) {
    std::string data =
        U32(static_cast<uint32_t>(strings.size())) + U32(static_cast<uint32_t>(strings.size()));
    for (const auto& text : strings) {
        data += Text(text);
    }
    return {platform::kRecordSst, data};
}

// What a cell holds, as the tests compare it: "i:42", "n:2.5", "t:text", or "-" for nothing.
std::string Shown(const Workbook& workbook, int sheet, int row, int column) {
    // The sheet must exist, since its pointer is used unchecked; only a missing cell is answered
    // with "-".
    const platform::WorkbookCell* cell = workbook.GetSheet(sheet)->FindCell(row, column);
    if (cell == nullptr) {
        return "-";
    }
    switch (cell->kind) {
    case CellKind::Integer:
        return "i:" + std::to_string(cell->integer);
    case CellKind::Number: {
        std::ostringstream text;
        // The stream's default of six significant digits applies: 12.34 shows as "12.34" and 3.0
        // as "3", so the prefix alone tells a whole double from an integer. Expected values need
        // to fit six digits.
        text << cell->number;
        return "n:" + text.str();
    }
    // A cell of any other kind is shown by its UTF-8 text, dates included, since the reader turns
    // those into texts.
    default:
        return "t:" + cell->narrowText;
    }
}

// A failure is recorded with EXPECT, as gtest's ASSERT cannot be used in a function that returns a
// value. The caller then goes on with the workbook as it is, so a test that indexes sheets should
// check their count first.
Workbook Read(const std::string& stream) {
    Workbook workbook;
    std::string error;
    EXPECT_TRUE(platform::ReadWorkbookStream(stream, workbook, error)) << error;
    return workbook;
}

// XF 0 General, 1 date (14), 2 date-time (22), 3 time (21), 4 custom date, 5 custom elapsed time,
// 6 custom number with a quoted word, 7 custom month and year, 8 custom minutes and seconds, 9 the
// texts of booleans.
Records CellFormats() {
    // A cell names its XF by position among the XF records alone; the FORMAT records before them
    // are not counted. Add new XFs at the end, or the numbers used in the cells below shift.
    // Custom formats are tied to their XFs by the numbers from 164 on.
    return {Format(164, u"yyyy\\-mm\\-dd"),
            Format(165, u"[h]:mm:ss"),
            Format(166, u"0.00\" days\""),
            Format(167, u"mmm-yy"),
            Format(168, u"mm:ss"),
            Format(169, u"\"TRUE\";\"TRUE\";\"FALSE\""),
            Xf(0),
            Xf(14),
            Xf(22),
            Xf(21),
            Xf(164),
            Xf(165),
            Xf(166),
            Xf(167),
            Xf(168),
            Xf(169)};
}

TEST(BiffWorkbookReaderTest, EveryKindOfCellRecordReadsAsItsValue) {
    Records globals = CellFormats();
    globals.push_back(Sst({u"Café", u"€uro"}));
    const double day = 45356; // 2024-03-05
    // The MULRK holds row 1 and first column 0 (the first four bytes of Cell), then pairs of XF
    // and RK, then last column 2: XF 1 with 45356 is a date, XF 0 with -7 an integer, XF 3 with
    // 0.75 the time 18:00:00. The text result at (4, 1) must still find its STRING behind the
    // record in between. The last STRING follows no formula waiting for a text, so it must change
    // no cell.
    const Records cells = {
        Dimensions(6, 6),
        {kNumber, Cell(0, 0) + F64(2.5)},
        {kRk, Cell(0, 1) + U32(RkInteger(42))},
        {kRk, Cell(0, 2) + U32(RkInteger(1234, true))},
        {kRk, Cell(0, 3) + U32(RkDouble(1.5))},
        {kRk, Cell(0, 4) + U32(RkInteger(-7))},
        {platform::kRecordMulRk, Cell(1, 0, 1).substr(0, 4) + U16(1) + U32(RkInteger(45356)) + U16(0) +
                                     U32(RkInteger(-7)) + U16(3) + U32(RkDouble(0.75)) + U16(2)},
        {kNumber, Cell(2, 0, 2) + F64(day + 0.5)},
        {kNumber, Cell(2, 1, 4) + F64(day)},
        {kNumber, Cell(2, 2, 5) + F64(0.5)},
        {kNumber, Cell(2, 3, 6) + F64(3)},
        {kNumber, Cell(2, 4, 7) + F64(day)},
        {kNumber, Cell(2, 5, 8) + F64(1.0 / 1440)},
        {platform::kRecordLabelSst, Cell(3, 0) + U32(0)},
        {platform::kRecordLabelSst, Cell(3, 1) + U32(1)},
        {platform::kRecordLabel, Cell(3, 2) + Text(u"plain")},
        {platform::kRecordBoolErr, Cell(3, 3, 9) + U8(1) + U8(0)},
        {platform::kRecordBoolErr, Cell(3, 4, 9) + U8(0) + U8(0)},
        {platform::kRecordBoolErr, Cell(3, 5) + U8(0x07) + U8(1)}, // #DIV/0!
        Formula(4, 0, 0, F64(37.5)),
        Formula(4, 1, 0, SpecialResult(0)),
        {0x04BC, std::string(10, '\0')}, // a shared formula between the FORMULA and its STRING
        {platform::kRecordString, Text(u"Ünïcode result")},
        Formula(4, 2, 0, SpecialResult(1, 1)),
        Formula(4, 3, 0, SpecialResult(2, 0x2A)),
        Formula(4, 4, 0, SpecialResult(3)),
        Formula(4, 5, 1, F64(day)),
        {0x0201, Cell(5, 0)}, // BLANK
        {platform::kRecordString, Text(u"a STRING after no formula")},
    };
    const Workbook workbook = Read(Build(globals, {{"Cells", cells}}));
    ASSERT_EQ(workbook.GetSheetCount(), 1);
    EXPECT_EQ(workbook.GetSheetName(0), "Cells");
    // One row here for each sheet row. Errors, an empty formula text and a BLANK leave no cell. A
    // date format decides only between date, time and both, not the layout: "mmm-yy" still gives
    // 2024-03-05. Booleans read as the integers 1 and 0.
    const std::vector<std::vector<std::string>> expected = {
        {"n:2.5", "i:42", "n:12.34", "n:1.5", "i:-7", "-"},
        {"t:2024-03-05", "i:-7", "t:18:00:00", "-", "-", "-"},
        {"t:2024-03-05 12:00:00", "t:2024-03-05", "t:12:00:00", "n:3", "t:2024-03-05", "t:00:01:00"},
        {"t:Café", "t:€uro", "t:plain", "i:1", "i:0", "-"},
        {"n:37.5", "t:Ünïcode result", "i:1", "-", "-", "t:2024-03-05"},
        {"-", "-", "-", "-", "-", "-"},
    };
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 6; ++column) {
            EXPECT_EQ(Shown(workbook, 0, row, column), expected[row][column]) << row << "," << column;
        }
    }
}

// Day 0 is a real date in this system, and the same day has a serial 1462 lower than in the 1900
// system: 45356 - 1462 = 43894 for 2024-03-05.
TEST(BiffWorkbookReaderTest, The1904DateSystemCountsFromItsOwnFirstDay) {
    Records globals = {{platform::kRecordDateMode, U16(1)}, Xf(0), Xf(14), Xf(22)};
    const Records cells = {{kNumber, Cell(0, 0, 1) + F64(0)},
                           {kNumber, Cell(0, 1, 1) + F64(43894)},
                           {kNumber, Cell(0, 2, 2) + F64(1.25)}};
    const Workbook workbook = Read(Build(globals, {{"Sheet1", cells}}));
    EXPECT_EQ(Shown(workbook, 0, 0, 0), "t:1904-01-01");
    EXPECT_EQ(Shown(workbook, 0, 0, 1), "t:2024-03-05");
    EXPECT_EQ(Shown(workbook, 0, 0, 2), "t:1904-01-02 06:00:00");
}

// Letters inside quotes or in brackets such as [Red] and [$-409] do not make a date, but [h] and
// [mm] do count as time. An m is a month on its own or beside d and y, and minutes beside h or s:
// "mmm-yy" is a date, "mm:ss" a time. The M of AM/PM adds no date either.
TEST(BiffWorkbookReaderTest, NumberFormatsAreDatesTimesOrNeither) {
    const struct {
        const char16_t* format;
        DateKind kind;
    } cases[] = {
        {u"General", DateKind::None},
        {u"0.00", DateKind::None},
        {u"#,##0.00 \"kg\"", DateKind::None},
        {u"0.00E+00", DateKind::None},
        {u"[Red]0.00;[Blue]-0.00", DateKind::None},
        {u"\"TRUE\";\"TRUE\";\"FALSE\"", DateKind::None},
        {u"m/d/yyyy", DateKind::Date},
        {u"DD.MM.YYYY", DateKind::Date},
        {u"mmm-yy", DateKind::Date},
        {u"[$-409]d\\-mmm", DateKind::Date},
        {u"h:mm", DateKind::Time},
        {u"h:mm AM/PM", DateKind::Time},
        {u"mm:ss", DateKind::Time},
        {u"[h]:mm:ss", DateKind::Time},
        {u"[mm]:ss", DateKind::Time},
        {u"m/d/yy h:mm", DateKind::DateTime},
        {u"yyyy-mm-dd hh:mm:ss", DateKind::DateTime},
        {u"0.00;m/d/yyyy", DateKind::None}, // only the first section counts
    };
    for (const auto& one : cases) {
        // The failure message narrows the format unit by unit, which works because these formats
        // are all ASCII.
        EXPECT_EQ(platform::ClassifyNumberFormat(one.format), one.kind)
            << std::string(one.format, one.format + std::char_traits<char16_t>::length(one.format));
    }
}

TEST(BiffWorkbookReaderTest, TheBuiltInFormatsAreDatesTimesOrNeitherByTheirNumber) {
    // Each end of each range of built-in numbers, and the numbers just outside.
    const struct {
        uint16_t format;
        DateKind kind;
    } cases[] = {
        {0, DateKind::None},   {13, DateKind::None}, {14, DateKind::Date},     {17, DateKind::Date},
        {18, DateKind::Time},  {21, DateKind::Time}, {22, DateKind::DateTime}, {23, DateKind::None},
        {44, DateKind::None},  {45, DateKind::Time}, {47, DateKind::Time},     {48, DateKind::None},
        {163, DateKind::None},
    };
    platform::BiffCellFormats formats;
    for (const auto& one : cases) {
        // One XF per case, in order, so that the index of a case is also its XF index in the loop
        // below.
        formats.AddXf(one.format);
    }
    // Called after the last AddXf and before the first GetKind. No FORMAT record was added, so the
    // kinds come from the numbers alone.
    formats.Finish();
    for (size_t xf = 0; xf < std::size(cases); ++xf) {
        EXPECT_EQ(formats.GetKind(static_cast<uint16_t>(xf)), cases[xf].kind)
            << "format " << cases[xf].format;
    }
}

TEST(BiffWorkbookReaderTest, SerialDaysBecomeTheirTextsWithinTheFormatsYears) {
    // No date mode is set, so the serials count in the 1900 system.
    platform::BiffCellFormats formats;
    // 45356.999999999 lies less than a millisecond before midnight; rounding to whole seconds must
    // carry into the day, not give 24:00:00. A time drops the whole days: 45356.25 is 06:00:00.
    // 2958465 is the last day with a four-digit year. 0.5 has no day to name as a date, and
    // negative or huge values are refused as well.
    const struct {
        double value;
        DateKind kind;
        const char* text; // nullptr: kept as a number
    } cases[] = {
        {1, DateKind::Date, "1900-01-01"},      {59, DateKind::Date, "1900-02-28"},
        {60, DateKind::Date, "1900-02-29"}, // the day the 1900 system counts though it never was
        {61, DateKind::Date, "1900-03-01"},     {45356.999999999, DateKind::DateTime, "2024-03-06 00:00:00"},
        {45356.25, DateKind::Time, "06:00:00"}, {2958465, DateKind::Date, "9999-12-31"},
        {2958466, DateKind::Date, nullptr},     {0.5, DateKind::Date, nullptr},
        {-1, DateKind::Time, nullptr},          {1e300, DateKind::DateTime, nullptr},
    };
    for (const auto& one : cases) {
        std::string text = "untouched";
        // The return value tells whether a text was made; the text itself is compared only when
        // one is expected.
        EXPECT_EQ(formats.ToText(one.value, one.kind, text), one.text != nullptr) << one.value;
        if (one.text != nullptr) {
            EXPECT_EQ(text, one.text) << one.value;
        }
    }
}

TEST(BiffWorkbookReaderTest, TextsRunOnIntoContinueRecordsWithAFreshOptionByteForCharacters) {
    // The SST: "ABC" then "DéF€" of one string across the record end (one byte, then UTF-16); a rich
    // string whose runs and extension cross the next end; a last plain string.
    std::string sst = U32(3) + U32(3) + U16(7) + U8(0) + "ABC";
    // The first string counts 7 characters, 3 of them in the SST record. The option byte 1
    // switches the other 4 to two bytes each; the count is not repeated.
    std::string continued = U8(1) + U16(u'D') + U16(u'\u00E9') + U16(u'F') + U16(u'\u20AC');
    continued += U16(2) + U8(0x0C) + U16(1) + U32(3) + "ok" + U16(0); // count, rich + extension, runs, text
    // No option byte opens this record, because the break falls inside a formatting run and not
    // among characters. A run takes four bytes, two on each side of the break. A reader that
    // expected an option byte here would be one byte off and misread "last".
    std::string more = U16(0) + std::string(3, 'x') + Text(u"last");  // the run's rest, the extension
    const Records globals = {{platform::kRecordSst, sst},
                             {platform::kRecordContinue, continued},
                             {platform::kRecordContinue, more}};
    const std::u16string longText(9000, u'\u00E9');
    // A formula's text longer than one record: its STRING runs on, in UTF-16 after the first part.
    const std::string head = U16(static_cast<uint16_t>(longText.size())) + U8(0) + std::string(8000, '\xE9');
    std::string tail = U8(1);
    // The remaining 1000 characters at two bytes each, after the option byte: 2001 bytes.
    for (size_t i = 8000; i < longText.size(); ++i) {
        tail += U16(u'\u00E9');
    }
    const Records cells = {{platform::kRecordLabelSst, Cell(0, 0) + U32(0)},
                           {platform::kRecordLabelSst, Cell(0, 1) + U32(1)},
                           {platform::kRecordLabelSst, Cell(0, 2) + U32(2)},
                           Formula(1, 0, 0, SpecialResult(0)),
                           {platform::kRecordString, head},
                           {platform::kRecordContinue, tail}};
    const Workbook workbook = Read(Build(globals, {{"Sheet1", cells}}));
    EXPECT_EQ(Shown(workbook, 0, 0, 0), "t:ABCDéF€");
    EXPECT_EQ(Shown(workbook, 0, 0, 1), "t:ok");
    EXPECT_EQ(Shown(workbook, 0, 0, 2), "t:last");
    EXPECT_EQ(Shown(workbook, 0, 1, 0), "t:" + platform::Utf16ToUtf8(longText));
}

TEST(BiffWorkbookReaderTest, CountsComeFromDimensionsCutToTheFormatsLimits) {
    const Records huge = {Dimensions(1000000, 300), {kNumber, Cell(2, 3) + F64(1)}};
    const Records small = {Dimensions(2, 2), {kNumber, Cell(1, 1) + F64(1)}, {kNumber, Cell(5, 0) + F64(2)}};
    // Without DIMENSIONS the counts come from the cells: one at row 4, column 2 gives 5 rows and 3
    // columns.
    const Records none = {{kNumber, Cell(4, 2) + F64(1)}};
    // The last declared row and column, then one past each.
    const Records edges = {Dimensions(3, 4),
                           {kNumber, Cell(2, 3) + F64(1)},
                           {kNumber, Cell(3, 0) + F64(2)},
                           {kNumber, Cell(0, 4) + F64(3)}};
    // An embedded chart's substream inside a sheet: its records are not the sheet's cells.
    const Records chart = {Dimensions(3, 3),
                           {platform::kRecordBof, Bof(0x0020)},
                           {kNumber, Cell(0, 0) + F64(9)},
                           {platform::kRecordEof, {}},
                           {kNumber, Cell(0, 1) + F64(1)}};
    const Workbook workbook = Read(Build({}, {{"Huge", huge},
                                              {"Small", small},
                                              {"None", none},
                                              {"Chart1", {}, 2},
                                              {"With chart", chart},
                                              {"Edges", edges}}));
    // Rows, columns and cells kept, in the order of the sheets. 1000000 by 300 is cut to 65536 by
    // 256; "Small" and "Edges" lose the cells outside their declared size; "Chart1" is no
    // worksheet and stays empty.
    const std::vector<std::tuple<int, int, size_t>> counts = {{65536, 256, 1}, {2, 2, 1}, {5, 3, 1},
                                                              {0, 0, 0},       {3, 3, 1}, {3, 4, 1}};
    // An ASSERT, because the loop indexes counts by sheet.
    ASSERT_EQ(workbook.GetSheetCount(), static_cast<int>(counts.size()));
    for (int i = 0; i < workbook.GetSheetCount(); ++i) {
        SCOPED_TRACE(workbook.GetSheetName(i));
        EXPECT_EQ(workbook.GetSheet(i)->GetRowCount(), std::get<0>(counts[i]));
        EXPECT_EQ(workbook.GetSheet(i)->GetColumnCount(), std::get<1>(counts[i]));
        EXPECT_EQ(workbook.GetSheet(i)->GetCells().size(), std::get<2>(counts[i]));
    }
    EXPECT_EQ(Shown(workbook, 1, 5, 0), "-") << "a cell outside DIMENSIONS is not read";
    EXPECT_EQ(Shown(workbook, 4, 0, 0), "-");
    EXPECT_EQ(Shown(workbook, 4, 0, 1), "n:1");
    EXPECT_EQ(Shown(workbook, 5, 2, 3), "n:1") << "the last declared row and column are read";
}

TEST(BiffWorkbookReaderTest, RefusedStreamsSayWhyAndReadNothing) {
    const Records one = {{kNumber, Cell(0, 0) + F64(1)}};
    // The cuts and patches below rely on this layout: BOF at 0 to 19, BOUNDSHEET at 20 to 37, EOF
    // at 38 to 41, then the sheet from 42 to its EOF in the last four bytes. Another sheet name or
    // another record would move them.
    const std::string good = Build({}, {{"Sheet1", one}});
    auto withGlobals = [&](const Records& globals) { return Build(globals, {{"Sheet1", one}}); };
    std::string biff5 = good;
    biff5[5] = 0x05; // the BOF's version 0x0500
    std::string biff4 = good;
    biff4[5] = 0x04;
    std::string oversize = good;
    // Bytes 2 and 3 are the first record's length, after its id.
    oversize.replace(2, 2, U16(9000));
    // The longest shared string, named by enough cells to hold more text than the file allows.
    Records budget = {
        {platform::kRecordSst, U32(1200) + U32(1) + U16(0xFFFF) + U8(0) + std::string(8213, 'x')}};
    // The SST record is filled to exactly 8224 bytes: 11 of counts and options, then 8213
    // characters. Each CONTINUE spends one byte on options, which leaves 8223 for characters;
    // seven of them carry the remaining 57322.
    for (size_t left = 0xFFFF - 8213; left > 0;) {
        const size_t take = std::min<size_t>(left, 8223);
        budget.push_back({platform::kRecordContinue, U8(0) + std::string(take, 'x')});
        left -= take;
    }
    Records named = {Dimensions(1200, 1)};
    // 1200 cells of 65535 characters would make over 78 million characters from a stream of about
    // 82 KB.
    for (uint16_t row = 0; row < 1200; ++row) {
        named.push_back({platform::kRecordLabelSst, Cell(row, 0) + U32(0)});
    }
    // Each reason is a part of the expected message, offsets included where the case fixes them.
    // With two one-letter sheets the globals take 50 bytes and sheet A runs from 50 to 91, so
    // offset 65 falls inside it. The MULRK claims columns 0 to 5 but holds a single value.
    const struct {
        const char* name;
        std::string stream;
        const char* reason;
    } cases[] = {
        {"a password", withGlobals({{platform::kRecordFilePass, U16(0) + std::string(52, '\0')}}),
         "the workbook is protected by a password"},
        {"Excel 5.0/95", biff5, "the Excel 5.0/95 format (BIFF5/BIFF7)"},
        {"another version", biff4, "of BIFF version 0x0400, not BIFF8"},
        {"no BOF first", good.substr(20), "does not start with a BOF record at offset 0"},
        {"an empty stream", "", "the Workbook stream is empty"},
        {"a record above 8224 bytes", oversize, "claims 9000 bytes; a record holds at most 8224"},
        {"cut inside a header", good.substr(0, 22), "ends inside a record header at offset 20"},
        {"cut inside a record", good.substr(0, 30),
         "the record at offset 20 runs past the end of the stream"},
        {"globals without EOF", good.substr(0, 20), "the workbook's globals end without an EOF record"},
        {"a sheet without EOF", good.substr(0, good.size() - 4), "sheet 'Sheet1' ends without an EOF record"},
        {"a sheet beyond the stream", Build({}, {{"Far", one}}, {{0, 100000}}),
         "sheet 'Far' starts at offset 100000, beyond the stream's"},
        {"a sheet inside the globals", Build({}, {{"Back", one}}, {{0, 0}}),
         "sheet 'Back' starts at offset 0, inside the records before it"},
        {"two sheets on one substream", Build({}, {{"A", one}, {"B", one}}, {{1, 65}}),
         "sheet 'B' starts at offset 65, inside the records before it"},
        {"a shared string that is not there",
         Build({Sst({u"a", u"b"})}, {{"Sheet1", {{platform::kRecordLabelSst, Cell(0, 0) + U32(5)}}}}),
         "names shared string 5 of 2"},
        {"a shared string cut short",
         withGlobals({{platform::kRecordSst, U32(1) + U32(1) + U16(10) + U8(0) + "abc"}}),
         "string 0 of the shared strings runs past their records"},
        {"a MULRK whose columns its size does not hold",
         Build({}, {{"Sheet1", {{platform::kRecordMulRk, U16(0) + U16(0) + U16(0) + U32(2) + U16(5)}}}}),
         "gives columns that its size does not hold"},
        {"a NUMBER too short", Build({}, {{"Sheet1", {{kNumber, Cell(0, 0) + "\x01\x02"}}}}),
         "a NUMBER record at offset"},
        {"texts out of proportion", Build(budget, {{"Sheet1", named}}), "out of proportion to the file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Workbook workbook;
        std::string error;
        EXPECT_FALSE(platform::ReadWorkbookStream(c.stream, workbook, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // Holds also when the fault comes late, as in the second sheet: sheets already read must
        // not remain in the workbook.
        EXPECT_EQ(workbook.GetSheetCount(), 0);
    }
}

} // namespace

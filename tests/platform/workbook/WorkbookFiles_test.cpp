// Loading .xls files as the import meets them: the program's own workbooks read back value for value,
// files of other writers (LibreOffice's formulas, its mini stream), compound files broken where the
// reader checks them before libgsf sees them, the damaged files that once froze, over-read or leaked in
// the import, and a seeded run of mutations, each load within a generous deadline taken before it.
#include "platform/workbook/Workbook.h"

#include "BiffStreamBuilder.h"
#include "platform/text/TextCodec.h"
#include "platform/workbook/BiffWorkbookReader.h"
#include "platform/workbook/BiffWorkbookWriter.h"
#include "platform/workbook/CompoundFileWriter.h"
#include "support/juxTestFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

using platform::CellKind;
using platform::Workbook;
using Clock = std::chrono::steady_clock;

// A load that has not answered after this long would freeze the import dialog; the bound is far above
// what a load of these small files takes on a loaded machine.
constexpr auto kLoadDeadline = std::chrono::seconds(10);

// The macro must expand to a string literal, because it is joined to "/workbook/" while compiling;
// the file name is then appended at run time.
std::string Fixture(const char* name) {
    return std::string(JUX_TEST_DATA_DIR "/workbook/") + name;
}

// Reads four bytes, lowest first, by starting at the highest: 01 02 00 00 gives 0x0201, which is
// 513. The cast to unsigned char keeps a byte of 0x80 or more from being sign-extended over the
// bits already gathered. There is no bounds check, so at + 3 must lie inside the string.
uint32_t Get32(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}
// The counterpart of Get32: it overwrites four bytes in place and never lengthens the string, so
// the field must already exist.
void Put32(std::string& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}
void Put16(std::string& bytes, size_t at, uint16_t value) {
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>(value >> 8);
}

// Loads with a deadline taken before the call; the reason when it fails.
bool LoadInTime(Workbook& workbook, const std::string& path) {
    const Clock::time_point deadline = Clock::now() + kLoadDeadline;
    const bool loaded = workbook.Load(path);
    // EXPECT rather than ASSERT, since ASSERT returns without a value and would not compile in a
    // bool function; the caller still gets the load's own result. The clock is read after Load
    // returns, so this judges a slow load and does not interrupt one.
    EXPECT_LT(Clock::now(), deadline) << path;
    return loaded;
}

// A missing cell and a cell of another kind both give "<no text>", so a comparison fails with a
// readable value instead of a null dereference. The sheet itself is not checked: its index must be
// valid.
std::string Text(const Workbook& workbook, int sheet, int row, int column) {
    const platform::WorkbookCell* cell = workbook.GetSheet(sheet)->FindCell(row, column);
    return cell != nullptr && cell->kind == CellKind::NarrowText ? cell->narrowText : "<no text>";
}

TEST(WorkbookFilesTest, TheProgramsWorkbookReadsBackEveryValue) {
    // A record body holds at most 8224 bytes, so 40000 bytes need at least five records and the
    // 20000 bytes of the next text at least three. Shorter texts would no longer cross several
    // record ends.
    const std::u16string longOneByte(40000, u'e');    // five records at one byte per character
    const std::u16string longUtf16(10000, u'\u20AC'); // three records in UTF-16
    Workbook workbook;
    workbook.New();
    ASSERT_EQ(workbook.AddSheet("Zweite Tabelle €"), 1);
    // Row 0, column 2 is left out on purpose, as the end of the test expects no cell there. No
    // position may appear twice, here or among the numbers, or the count of loaded cells would no
    // longer match.
    const std::vector<std::tuple<int, int, int, std::u16string>> texts = {
        {0, 0, 0, u"Name"},
        {0, 0, 1, u"Price"},
        {0, 0, 3, u"Sold on"},
        {0, 1, 0, u"Crème brûlée"},
        {0, 1, 3, u"2024-03-05"},
        {0, 2, 0, u"日本語 and 😀"},
        {0, 2, 3, u"2024-03-05 12:30:00"},
        {0, 4, 0, longOneByte},
        {0, 5, 0, longUtf16},
        {1, 0, 0, u"second sheet"},
        {1, 3, 2, u"Ünïcode"},
    };
    for (const auto& [sheet, row, column, text] : texts) {
        ASSERT_TRUE(workbook.SetText(sheet, row, column, text));
    }
    // The values are compared with == after loading, so each must survive bit for bit: 0.1 and
    // 1e-7 have no exact binary form, and 12345678905 is too large for 32 bits.
    const std::vector<std::tuple<int, int, int, double>> numbers = {
        {0, 1, 1, 3.25}, {0, 2, 1, -7}, {0, 3, 1, 12345678905.0}, {0, 3, 2, 0.1}, {1, 3, 0, 1e-7}};
    for (const auto& [sheet, row, column, value] : numbers) {
        ASSERT_TRUE(workbook.SetNumber(sheet, row, column, value));
    }
    workbook.SetText(0, 6, 4, u""); // an empty text: counted, no cell
    juxTestFolder folder;
    const std::string path = folder.File("round-trip.xls");
    ASSERT_TRUE(workbook.SaveAs(path)) << workbook.GetLastError();

    Workbook loaded;
    ASSERT_TRUE(LoadInTime(loaded, path)) << loaded.GetLastError();
    ASSERT_EQ(loaded.GetSheetCount(), 2);
    EXPECT_EQ(loaded.GetSheetName(0), "Sheet1");
    EXPECT_EQ(loaded.GetSheetName(1), "Zweite Tabelle €");
    // Both counts come from the empty text at row 6, column 4: 6 + 1 rows and 4 + 1 columns. The
    // last cell with a value is in row 5 and the rightmost in column 3, which would give only 6
    // and 4.
    EXPECT_EQ(loaded.GetSheet(0)->GetRowCount(), 7);
    EXPECT_EQ(loaded.GetSheet(0)->GetColumnCount(), 5);
    EXPECT_EQ(loaded.GetSheet(1)->GetRowCount(), 4);
    // 11 texts and 5 numbers make 16 cells. A cell stored for the empty text, or one made up by
    // the reader, would raise the sum even though every single lookup below still succeeds.
    EXPECT_EQ(loaded.GetSheet(0)->GetCells().size() + loaded.GetSheet(1)->GetCells().size(),
              texts.size() + numbers.size());
    for (const auto& [sheet, row, column, text] : texts) {
        EXPECT_EQ(Text(loaded, sheet, row, column), platform::Utf16ToUtf8(text))
            << sheet << ":" << row << "," << column;
    }
    for (const auto& [sheet, row, column, value] : numbers) {
        const platform::WorkbookCell* cell = loaded.GetSheet(sheet)->FindCell(row, column);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->kind, CellKind::Number);
        EXPECT_EQ(cell->number, value);
    }
    // Two ways to have no cell: this position was never set, the next one was set to an empty
    // text.
    EXPECT_EQ(loaded.GetSheet(0)->FindCell(0, 2), nullptr);
    EXPECT_EQ(loaded.GetSheet(0)->FindCell(6, 4), nullptr);
}

TEST(WorkbookFilesTest, LibreOfficesFormulaResultsDatesAndBooleansLoad) {
    Workbook workbook;
    ASSERT_TRUE(LoadInTime(workbook, Fixture("libreoffice-formulas.xls"))) << workbook.GetLastError();
    const int sheet = workbook.FindSheet("products");
    // The result is used as an index from here on, so a sheet that was not found has to end the
    // test now.
    ASSERT_GE(sheet, 0);
    // Checks the heading first, so that a changed fixture fails here and not as three puzzling
    // number mismatches in column 6.
    ASSERT_EQ(Text(workbook, sheet, 0, 6), "calc");
    const double calc[] = {37.5, 99000, 13.49};
    for (int row = 1; row <= 3; ++row) {
        const platform::WorkbookCell* cell = workbook.GetSheet(sheet)->FindCell(row, 6);
        ASSERT_NE(cell, nullptr) << row;
        EXPECT_EQ(cell->kind, CellKind::Number);
        EXPECT_EQ(cell->number, calc[row - 1]);
    }
    EXPECT_EQ(Text(workbook, sheet, 1, 1), "Café €");
    // Text answers only for text cells, so these two lines also require that a date cell loads as
    // year-month-day text and not as a number.
    EXPECT_EQ(Text(workbook, sheet, 1, 4), "2026-03-05");
    EXPECT_EQ(Text(workbook, sheet, 2, 4), "2025-12-31");
    const platform::WorkbookCell* active = workbook.GetSheet(sheet)->FindCell(2, 5);
    ASSERT_NE(active, nullptr);
    // A boolean arrives as an Integer cell, unlike the formula results above, which are of kind
    // Number; FALSE is 0.
    EXPECT_EQ(active->kind, CellKind::Integer);
    EXPECT_EQ(active->integer, 0) << "FALSE";
}

TEST(WorkbookFilesTest, DamagedFilesThatOnceFrozeOrOverreadAreRefusedWithTheirReason) {
    const struct {
        const char* file;
        const char* reason;
    } cases[] = {
        // The root entry's name length changed to 49942.
        {"directory-name-too-long.xls",
         "directory entry 0 gives its name 49942 bytes; the format allows at most 64"},
        // Bytes inserted before the allocation table, which then names sectors the file does not have.
        {"stream-size-beyond-file.xls", "Load: the compound file"},
        // A cell record that claims 65290 bytes.
        {"record-size-beyond-limit.xls",
         "the record at offset 1620 claims 65290 bytes; a record holds at most 8224"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Workbook workbook;
        EXPECT_FALSE(LoadInTime(workbook, Fixture(c.file)));
        // The reason is searched for as a part of the message, so a case may give only the stable
        // portion of it, as the second one does.
        EXPECT_NE(workbook.GetLastError().find(c.reason), std::string::npos) << workbook.GetLastError();
        EXPECT_EQ(workbook.GetSheetCount(), 0);
    }
}

// One sheet with a single NUMBER record, 4.5 in its first cell. It is built with biffbuild because
// BuildWorkbookStream pads its streams to at least kMinWorkbookStreamSize, and the test below
// needs a short one.
std::string SmallStream() {
    return biffbuild::Build(
        {}, {{"Sheet1", {{platform::kRecordNumber, biffbuild::Cell(0, 0) + biffbuild::F64(4.5)}}}});
}

TEST(WorkbookFilesTest, TheStreamIsFoundByNameWhereverLibgsfKeepsIt) {
    juxTestFolder folder;
    const std::string stream = SmallStream();
    ASSERT_LT(stream.size(), 4096u) << "kept in the mini stream";
    // All four files carry the same stream bytes, so the name alone decides the outcome: upper
    // case is accepted, while "Book" is refused as the older format although its content would
    // load under "Workbook".
    const struct {
        const char* name;
        bool loads;
        const char* reason;
    } cases[] = {
        {"Workbook", true, ""},
        {"WORKBOOK", true, ""},
        {"Book", false, "the Excel 5.0/95 format (BIFF5/BIFF7)"},
        {"Other", false, "holds no Workbook stream"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const std::string path = folder.File(std::string(c.name) + ".xls");
        ASSERT_TRUE(platform::WriteCompoundFile(path, c.name, stream, error)) << error;
        Workbook workbook;
        EXPECT_EQ(LoadInTime(workbook, path), c.loads) << workbook.GetLastError();
        if (c.loads) {
            ASSERT_NE(workbook.GetSheet(0)->FindCell(0, 0), nullptr);
            EXPECT_EQ(workbook.GetSheet(0)->FindCell(0, 0)->number, 4.5);
        } else {
            EXPECT_NE(workbook.GetLastError().find(c.reason), std::string::npos) << workbook.GetLastError();
        }
    }
}

TEST(WorkbookFilesTest, ACompoundFileBrokenWhereLibgsfWouldTrustItIsRefusedFirst) {
    juxTestFolder folder;
    Workbook source;
    source.New();
    source.SetText(0, 0, 0, u"Name");
    source.SetNumber(0, 1, 0, 2.5);
    const std::string good = folder.File("good.xls");
    ASSERT_TRUE(source.SaveAs(good));
    const std::string bytes = juxTestFolder::ReadAll(good);
    // The header holds the first directory sector at byte 48 and the first allocation table sector
    // at byte 76.
    const uint32_t directorySector = Get32(bytes, 48);
    const uint32_t fatSector = Get32(bytes, 76);
    // The header fills the first 512 bytes, so sector n starts at 512 + 512 * n; sector 3, for
    // example, at 2048. Directory entries are 128 bytes long, which puts the Workbook entry right
    // behind the root.
    const size_t root = 512 + 512 * size_t{directorySector};
    const size_t stream = root + 128; // the Workbook entry
    const size_t fat = 512 + 512 * size_t{fatSector};
    // The file's sectors; its one allocation table sector describes more (the usual case), so a sector
    // just past the end is still an entry of the table.
    const uint32_t sectors = static_cast<uint32_t>((bytes.size() - 512) / 512);
    // A table sector of 512 bytes has 128 entries of four bytes. The cases just past the end name
    // the sector numbered "sectors", which has an entry in the table only while it is below 128.
    ASSERT_LT(sectors, 128u);
    // Sectors count from 0, so in a file of 20 the last is 19, and the message reads "runs to
    // sector 20, beyond the file's 20 sectors".
    const std::string pastTheEnd = "runs to sector " + std::to_string(sectors) + ", beyond the file's " +
                                   std::to_string(sectors) + " sectors";
    constexpr uint32_t endOfChain = 0xFFFFFFFE;
    // Sectors appended behind the file's end, chained in the allocation table; the first one's number.
    const auto append = [&](std::string& b, const std::vector<std::string>& added) {
        // Taken before the loop, because b grows with each added sector. Each added string must be
        // exactly 512 bytes long, or the numbers and the positions drift apart.
        const auto first = static_cast<uint32_t>((b.size() - 512) / 512);
        for (size_t i = 0; i < added.size(); ++i) {
            b += added[i];
            // Two sectors added behind a file of 20 give entry 20 the value 21 and entry 21 the
            // end mark.
            Put32(b, fat + 4 * (first + i),
                  i + 1 < added.size() ? first + static_cast<uint32_t>(i) + 1 : endOfChain);
        }
        return first;
    };
    // A mini stream allocation table of that many sectors, all of them free entries: the file has no
    // mini stream, so one sector is as long as the table may be.
    const auto miniTable = [&](std::string& b, size_t length) {
        // Header bytes 60 and 64 hold the table's first sector and its length in sectors; they
        // must agree with the chain. Put32 takes b by reference, so it writes into the string that
        // append has already lengthened.
        Put32(b, 60, append(b, std::vector<std::string>(length, std::string(512, '\xFF'))));
        Put32(b, 64, static_cast<uint32_t>(length));
    };
    // Each damage breaks one thing, and the expected reason shows which check refused it. Offsets
    // from an entry's start: 64 is the name's length in bytes with its NUL, 66 the type, 72 and 76
    // links to other entries, 120 the stream's size. "Workbook" takes 16 bytes, so its NUL is at
    // 16. The size 4608 asks for nine sectors of 512, more than the stream's chain supplies.
    const struct {
        const char* name;
        std::function<void(std::string&)> damage;
        std::string reason; // empty: the file loads
    } cases[] = {
        {"a name longer than 64 bytes", [&](std::string& b) { Put16(b, root + 64, 66); },
         "gives its name 66 bytes; the format allows at most 64"},
        {"a name of an odd length", [&](std::string& b) { Put16(b, root + 64, 21); },
         "not UTF-16 ended by a NUL"},
        {"a name without its NUL", [&](std::string& b) { Put16(b, stream + 16, u'x'); },
         "not UTF-16 ended by a NUL"},
        {"a directory that loops", [&](std::string& b) { Put32(b, stream + 72, 0); },
         "reaches entry 0 twice"},
        {"a link beyond the directory", [&](std::string& b) { Put32(b, root + 76, 500); },
         "links to entry 500"},
        {"an unknown entry type", [&](std::string& b) { b[stream + 66] = 7; }, "is of type 7"},
        {"a stream larger than the file", [&](std::string& b) { Put32(b, stream + 120, 0x7FFFFFFF); },
         "claims 2147483647 bytes, more than the file's"},
        {"a stream longer than its sectors", [&](std::string& b) { Put32(b, stream + 120, 4608); },
         "the Workbook stream is cut short"},
        {"more allocation sectors than the file needs", [&](std::string& b) { Put32(b, 44, 9); },
         "claims 9 allocation table sectors"},
        {"a directory beyond the file", [&](std::string& b) { Put32(b, 48, 900); }, "runs to sector 900"},
        {"a directory in the file's last sector",
         [&](std::string& b) { Put32(b, 48, append(b, {b.substr(root, 512)})); }, ""},
        {"a directory just past the file's last sector", [&](std::string& b) { Put32(b, 48, sectors); },
         pastTheEnd},
        {"a directory chain that runs just past the file's last sector",
         [&](std::string& b) { Put32(b, fat + 4 * directorySector, sectors); }, pastTheEnd},
        {"a directory chain that loops",
         [&](std::string& b) { Put32(b, fat + 4 * directorySector, directorySector); },
         "directory loops at sector"},
        {"an allocation entry beyond the table", [&](std::string& b) { Put32(b, fat + 4 * 100, 0x500000); },
         "names sector 5242880 at entry 100"},
        {"a mini stream table beyond the file", [&](std::string& b) { Put32(b, 60, 700); },
         "runs to sector 700"},
        {"a mini stream table as long as its size allows", [&](std::string& b) { miniTable(b, 1); }, ""},
        {"a mini stream table one sector longer than its size allows",
         [&](std::string& b) { miniTable(b, 2); },
         "mini stream allocation table is longer than its size allows"},
        {"a damaged header", [&](std::string& b) { Put16(b, 30, 7); }, "damaged header"},
        {"a changed mini stream cutoff", [&](std::string& b) { Put32(b, 56, 0); }, "damaged header"},
        {"cut after the header", [&](std::string& b) { b.resize(512); }, "cut short"},
        {"an .xlsx file", [](std::string& b) { b = "PK\x03\x04" + std::string(600, '\0'); },
         "an .xlsx workbook"},
        {"an Excel 4.0 file",
         [](std::string& b) {
             // The length 8 has to be given: the literal contains NUL bytes, and without it the
             // string would stop at the first of them.
             b = std::string("\x09\x04\x06\x00\x00\x04\x10\x00", 8) + std::string(600, '\0');
         },
         "BIFF2 to BIFF4"},
        {"a text file", [](std::string& b) { b = "Name|Price\n"; }, "no compound file signature"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for every case, so that damages never add up.
        std::string damaged = bytes;
        c.damage(damaged);
        Workbook workbook;
        const bool loaded = LoadInTime(workbook, folder.Write("damaged.xls", damaged));
        // The cases without a reason sit exactly on a limit that a neighbouring case oversteps by
        // one sector. They fail when a check becomes too strict, which the refusals alone would
        // not show.
        if (c.reason.empty()) {
            ASSERT_TRUE(loaded) << workbook.GetLastError();
            EXPECT_EQ(Text(workbook, 0, 0, 0), "Name");
            continue;
        }
        EXPECT_FALSE(loaded);
        EXPECT_NE(workbook.GetLastError().find(c.reason), std::string::npos) << workbook.GetLastError();
        EXPECT_EQ(workbook.GetSheetCount(), 0);
    }
}

// Mutations of a small exported workbook: bytes changed, inserted, cut and duplicated, in the file and in
// its stream alone, under a fixed seed so that a failure repeats.
TEST(WorkbookFilesTest, SeededMutationsLoadOrFailCleanlyInGoodTime) {
    Workbook source;
    source.New();
    source.SetText(0, 0, 0, u"SKU");
    source.SetText(0, 0, 1, u"Prix €");
    source.SetText(0, 1, 0, std::u16string(9000, u'x')); // runs into a CONTINUE record
    source.SetNumber(0, 1, 1, 3.25);
    source.SetText(source.AddSheet("Second"), 2, 2, u"Ünïcode");
    juxTestFolder folder;
    ASSERT_TRUE(source.SaveAs(folder.File("source.xls")));
    const std::string file = juxTestFolder::ReadAll(folder.File("source.xls"));
    std::string stream;
    std::string error;
    // The bare stream is mutated as well, because many changes to the whole file could be refused
    // by the compound file checks before a single record is read.
    ASSERT_TRUE(platform::BuildWorkbookStream(source, stream, error));

    // The engine's sequence is fixed by the C++ standard, but the distribution's is not, so a
    // failure repeats with the same standard library. All draws share this engine: one draw more
    // or less changes every later mutation.
    std::mt19937 random(20261228);
    // Gives 0 to n - 1. n must not be 0, since n - 1 would wrap to the largest size_t.
    auto below = [&random](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); };
    auto mutate = [&](std::string bytes) {
        const size_t steps = 1 + below(4);
        // An erase may remove the last byte, and below must not be called with 0, so emptiness is
        // tested before each step.
        for (size_t step = 0; step < steps && !bytes.empty(); ++step) {
            const size_t at = below(bytes.size());
            // 1 to 64 bytes, cut at the end of the data: at position 90 of 100, at most 10. It is
            // never 0, because at is always below the size.
            const size_t length = std::min(bytes.size() - at, 1 + below(64));
            switch (below(6)) {
            case 0:
                bytes[at] = static_cast<char>(bytes[at] ^ (1 << below(8)));
                break;
            case 1:
                bytes[at] = static_cast<char>(below(256));
                break;
            case 2:
                // Inserting and erasing shift everything behind the spot, so offsets and sector
                // positions stored elsewhere no longer fit.
                bytes.insert(at, std::string(length, static_cast<char>(below(256))));
                break;
            case 3:
                bytes.erase(at, length);
                break;
            case 4:
                // substr makes its own copy before the insertion starts, and it comes out shorter
                // than length when it begins near the end.
                bytes.insert(at, bytes.substr(below(bytes.size()), length));
                break;
            default:
                // Two bytes of 0xFF turn a 16-bit field, such as a record's length, into its
                // largest value, 65535; on the last byte only one is written.
                bytes[at] = '\xFF';
                if (at + 1 < bytes.size()) {
                    bytes[at + 1] = '\xFF';
                }
                break;
            }
        }
        return bytes;
    };
    int loaded = 0;
    for (int i = 0; i < 300; ++i) {
        Workbook workbook;
        const bool fileLoaded = LoadInTime(workbook, folder.Write("mutated.xls", mutate(file)));
        Workbook fromStream;
        std::string reason;
        // This call bypasses LoadInTime, so it takes its own deadline. It includes the mutation
        // too, which is negligible beside ten seconds.
        const Clock::time_point deadline = Clock::now() + kLoadDeadline;
        const bool streamLoaded = platform::ReadWorkbookStream(mutate(stream), fromStream, reason);
        EXPECT_LT(Clock::now(), deadline) << "mutation " << i;
        // Both workbooks are checked whether or not their load succeeded: whatever sheets one
        // holds must keep within the limits.
        for (const Workbook* result : {&workbook, &fromStream}) {
            for (int s = 0; s < result->GetSheetCount(); ++s) {
                EXPECT_LE(result->GetSheet(s)->GetRowCount(), Workbook::kMaxRows);
                EXPECT_LE(result->GetSheet(s)->GetColumnCount(), Workbook::kMaxColumns);
            }
        }
        // A load may fail, but never without a reason for the user to read.
        EXPECT_TRUE(fileLoaded || !workbook.GetLastError().empty()) << "mutation " << i;
        EXPECT_TRUE(streamLoaded || !reason.empty()) << "mutation " << i;
        // Up to two per round, so at most 600 in the whole run.
        loaded += (fileLoaded ? 1 : 0) + (streamLoaded ? 1 : 0);
    }
    // Some mutations leave the cells alone (a changed byte in a text): the run reaches the cell records.
    EXPECT_GT(loaded, 0);
}

} // namespace

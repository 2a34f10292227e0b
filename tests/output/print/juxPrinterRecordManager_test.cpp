// The printers file: records written and read back field by field, the byte layout of a record, the
// reading rules for sizes, margins, names and flags, in-place rewrites, hostile files, and the error
// boxes of failed writes.
#include "output/print/juxPrinterRecordManager.h"
#include "core/juxMessageBox.h"

#include "core/juxFile.h"
#include "support/juxMessageBoxRecorder.h"
#include "support/juxScopedApplicationLog.h"
#include "support/juxTestFolder.h"
#include "support/juxTestPrinters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// Runs the record manager against real files in a test folder, from two directions. Some tests
// save records and compare the file or a fresh load with what went in; others lay down raw bytes
// with RawRecord and check what the reader makes of them. The fixture joins the two: its path, its
// loading helpers and the list of message boxes raised during a test are shared by the tests.
// Field offsets are written out as numbers, so a change of the layout fails here even if the
// writer and the reader change together.
constexpr size_t kRecord = juxPrinterRecordManager::kRecordBytes;

// Fields not passed in keep the defaults of PrinterRecord, which several tests rely on: flags
// unset, "Arial", 9 points and margins of 5.
PrinterRecord MakeRecord(const char16_t* name, int32_t type, const char16_t* port) {
    PrinterRecord record;
    record.printerName = name;
    record.printerType = type;
    record.port = port;
    return record;
}

// Least significant byte first, whatever the host's byte order: 10 becomes 0A 00 00 00.
std::string Uint32Bytes(uint32_t value) {
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i) {
        bytes[i] = static_cast<char>(value >> (8 * i));
    }
    return bytes;
}

// Raw UTF-16LE of an ASCII text, as the file stores it.
std::string Utf16Bytes(const std::string& ascii) {
    // A zero high byte is right for ASCII only. "LPT1" gives 8 bytes, and no terminator is added.
    std::string bytes;
    for (char c : ascii) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

// A record built byte by byte, for the reading rules: the fields the test names, zero elsewhere.
struct RawRecord {
    // The zero fill also ends each text placed in a slot, unless the text fills the slot
    // completely.
    std::string bytes = std::string(kRecord, '\0');
    // Replaces as many bytes as it inserts, so the record keeps its length as long as offset plus
    // text stays within kRecord. Returning the object lets a test chain several fields in one
    // expression.
    RawRecord& Text(size_t offset, const std::string& ascii) {
        const std::string utf16 = Utf16Bytes(ascii);
        bytes.replace(offset, utf16.size(), utf16);
        return *this;
    }
    // Copies the bits unchanged, so NaN and infinity reach the reader as they are. The 8 bytes end
    // at 1208, where the margins text begins.
    RawRecord& FontSize(double size) {
        std::memcpy(&bytes[1200], &size, 8);
        return *this;
    }
};

class juxPrinterRecordManagerTest : public ::testing::Test {
  protected:
    std::string PathUtf8() const { return m_folder.File("juxPrinters.dat"); }
    juxString Path() const { return Utf8ToWide(PathUtf8()); }
    std::string FileBytes() const { return juxTestFolder::ReadAll(PathUtf8()); }
    void WriteFile(const std::string& bytes) const { m_folder.Write("juxPrinters.dat", bytes); }

    // Makes a new manager for each load, so the result comes from the file and not from the state
    // of the manager that saved it. The records are returned even when the load answers false,
    // because a partial read is a result the tests check.
    std::vector<PrinterRecord> Load(bool expectedResult = true) {
        juxPrinterRecordManager manager(Path());
        std::vector<PrinterRecord> records;
        EXPECT_EQ(manager.loadPrinters(records), expectedResult) << manager.GetLastError().ToUtf8();
        return records;
    }
    // Expects the load to succeed. If nothing was read, a default record is returned, so that a
    // failed expectation does not turn into an index past the end.
    PrinterRecord LoadOne(const RawRecord& raw) {
        WriteFile(Uint32Bytes(1) + raw.bytes);
        const std::vector<PrinterRecord> records = Load();
        return records.empty() ? PrinterRecord() : records[0];
    }

    juxTestFolder m_folder;
    // Declared before m_recorder, whose callback appends to it: members are destroyed in reverse
    // order, so the list outlives the recorder.
    std::vector<std::string> m_boxes;
    juxMessageBoxRecorder m_recorder{[this](const juxRecordedBox& box) {
        m_boxes.push_back(box.title.ToUtf8() + " / " + box.text.ToUtf8());
    }};
};

TEST_F(juxPrinterRecordManagerTest, RecordsReadBackFieldByField) {
    PrinterRecord station = MakeRecord(u"Front Counter \u00e9", PrinterRecord::kStationPrinter, u"COM1");
    station.active = 1;
    station.receiptPrinter = 1;
    station.fontName = u"Courier New";
    station.fontSize = 10.5;
    // Four different whole numbers, none of them the default 5: swapped or dropped margins show
    // up, and the cut to whole numbers on saving does not disturb the comparison.
    station.leftMargin = 2;
    station.topMargin = 3;
    station.rightMargin = 4;
    station.bottomMargin = 6;
    PrinterRecord kitchen = MakeRecord(u"Kitchen", PrinterRecord::kKitchenPrinter, u"LPT2");
    kitchen.reservedFlag = 1;
    PrinterRecord report = MakeRecord(u"Office Laser", PrinterRecord::kReportPrinter, u"");
    report.active = 1;

    juxPrinterRecordManager manager(Path());
    ASSERT_TRUE(manager.savePrinters({station, kitchen, report}));
    EXPECT_TRUE(m_boxes.empty());
    // A four-byte count, then the records back to back with nothing after them.
    EXPECT_EQ(FileBytes().size(), 4 + 3 * kRecord);

    const std::vector<PrinterRecord> records = Load();
    ASSERT_EQ(records.size(), 3u);
    const PrinterRecord* expected[] = {&station, &kitchen, &report};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const PrinterRecord& in = *expected[i];
        const PrinterRecord& out = records[i];
        EXPECT_EQ(out.printerName, in.printerName);
        EXPECT_EQ(out.active, in.active);
        EXPECT_EQ(out.receiptPrinter, in.receiptPrinter);
        EXPECT_EQ(out.reservedFlag, in.reservedFlag);
        EXPECT_EQ(out.printerType, in.printerType);
        EXPECT_EQ(out.port, in.port);
        EXPECT_EQ(out.fontName, in.fontName);
        EXPECT_EQ(out.fontSize, in.fontSize);
        EXPECT_EQ(out.leftMargin, in.leftMargin);
        EXPECT_EQ(out.topMargin, in.topMargin);
        EXPECT_EQ(out.rightMargin, in.rightMargin);
        EXPECT_EQ(out.bottomMargin, in.bottomMargin);
    }
    // A record left at its defaults: "Arial", 9 points, 5 percent margins.
    EXPECT_EQ(records[1].fontName, juxString(u"Arial"));
    EXPECT_EQ(records[1].fontSize, 9.0);
    EXPECT_EQ(records[1].leftMargin, 5.0);
}

TEST_F(juxPrinterRecordManagerTest, RecordBytesFollowTheLayout) {
    PrinterRecord report = MakeRecord(u"Office", PrinterRecord::kReportPrinter, u"LPT1");
    report.active = 1;
    report.fontSize = 12;
    // This pair tells truncation from its neighbours: rounding would store 8 for 7.9, and flooring
    // would store -3 for -2.5.
    report.leftMargin = 7.9;
    report.topMargin = -2.5;
    juxPrinterRecordManager manager(Path());
    ASSERT_TRUE(manager.savePrinters({report}));
    const std::string bytes = FileBytes();
    ASSERT_EQ(bytes.size(), 4 + kRecord);

    std::string expected(4 + kRecord, '\0');
    expected.replace(0, 4, Uint32Bytes(1));
    const size_t r = 4;
    expected.replace(r + 0, 12, Utf16Bytes("Office"));
    // The flags stand four bytes apart, a single letter each: receiptPrinter, active, then
    // reservedFlag.
    expected[r + 1024] = 'N';
    expected[r + 1028] = 'Y';
    expected[r + 1032] = 'N';
    // The number itself rather than kReportPrinter, so that renumbering the constant fails here
    // instead of changing the meaning of stored files.
    expected.replace(r + 1036, 4, Uint32Bytes(10));
    expected.replace(r + 1040, 8, Utf16Bytes("LPT1"));
    expected.replace(r + 1100, 10, Utf16Bytes("Arial"));
    // 12.0 as a little-endian IEEE 754 double.
    expected.replace(r + 1200, 8, std::string("\0\0\0\0\0\0\x28\x40", 8));
    // Margins truncated toward zero: 7.9 is 7 and -2.5 is -2.
    expected.replace(r + 1208, 18, Utf16Bytes("7|-2|5|5"));
    for (size_t i = 0; i < bytes.size(); ++i) {
        ASSERT_EQ(static_cast<unsigned char>(bytes[i]), static_cast<unsigned char>(expected[i]))
            << "offset " << i;
    }
    const std::vector<PrinterRecord> records = Load();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].leftMargin, 7.0);
    // The file holds -2, but the reader takes only margins above zero and puts 5 in place of
    // others. A negative margin therefore does not survive a save and a load.
    EXPECT_EQ(records[0].topMargin, 5.0);
}

TEST_F(juxPrinterRecordManagerTest, FontSizesOutsideEightToFortyEightReadAsNine) {
    // Both bounds belong to the range. NaN needs its own case because it compares false with
    // everything: a check such as "below 8 or above 48" would let it through.
    const std::pair<double, double> cases[] = {
        {7.5, 9},
        {49, 9},
        {8, 8},
        {48, 48},
        {0, 9},
        {-12, 9},
        {std::numeric_limits<double>::quiet_NaN(), 9},
        {std::numeric_limits<double>::infinity(), 9},
        {11.25, 11.25},
    };
    for (const auto& [stored, read] : cases) {
        EXPECT_EQ(LoadOne(RawRecord().FontSize(stored)).fontSize, read) << stored;
    }
}

TEST_F(juxPrinterRecordManagerTest, MarginsTextReadingRules) {
    // Values go to left, top, right and bottom in that order. A missing, unreadable or
    // non-positive one becomes 5 without shifting the rest: in "12|x|3 |8" the x costs only the
    // top margin, and the blank after 3 is accepted. A fifth value is ignored.
    const struct {
        const char* text;
        double left, top, right, bottom;
    } cases[] = {
        {"10|20", 10, 20, 5, 5},
        {"0|-3|7|7|9", 5, 5, 7, 7},
        {"", 5, 5, 5, 5},
        {"12|x|3 |8", 12, 5, 3, 8},
        // Runs of separators count as one.
        {"1||2|3|4", 1, 2, 3, 4},
    };
    for (const auto& c : cases) {
        const PrinterRecord record = LoadOne(RawRecord().Text(1208, c.text));
        EXPECT_EQ(record.leftMargin, c.left) << c.text;
        EXPECT_EQ(record.topMargin, c.top) << c.text;
        EXPECT_EQ(record.rightMargin, c.right) << c.text;
        EXPECT_EQ(record.bottomMargin, c.bottom) << c.text;
    }
}

TEST_F(juxPrinterRecordManagerTest, NamesAndFlagsReadingRules) {
    PrinterRecord record = LoadOne(
        RawRecord().Text(0, "Laser").Text(1100, "   ").Text(1024, "y").Text(1028, "Y").Text(1032, "N"));
    EXPECT_EQ(record.printerName, juxString(u"Laser"));
    EXPECT_EQ(record.fontName, juxString(u"Arial"));
    EXPECT_EQ(record.receiptPrinter, 0) << "only an upper-case Y is set";
    EXPECT_EQ(record.active, 1);
    EXPECT_EQ(record.reservedFlag, 0);

    // Only the outer blanks are trimmed; those between the words belong to the name.
    record = LoadOne(RawRecord().Text(1100, "  Times New Roman "));
    EXPECT_EQ(record.fontName, juxString(u"Times New Roman"));

    // A damaged slot without its NUL is read to its end and no further.
    RawRecord full;
    // The port slot runs from 1040 to 1100, which is 30 UTF-16 units. With all of them filled, the
    // next bytes are the font name, so a reader that looked only for a NUL would run on into
    // "Arial".
    full.Text(1040, std::string(30, 'P')).Text(1100, "Arial");
    record = LoadOne(full);
    EXPECT_EQ(record.port, juxString(std::u16string(30, u'P')));
}

TEST_F(juxPrinterRecordManagerTest, LongTextsAreCutToTheirSlots) {
    PrinterRecord record = MakeRecord(u"", PrinterRecord::kReportPrinter, u"");
    // The writer keeps one unit of each slot for the NUL: 512 units hold 511 characters of the
    // name, and 30 hold 29 of the port. The font slot has 50 units, so the cut falls after 49, in
    // the middle of the pair that follows the 48 letters; hence 48 remain.
    record.printerName = juxString(std::u16string(600, u'n'));
    record.port = juxString(std::u16string(40, u'p'));
    // A surrogate pair across the cut is dropped whole.
    record.fontName = juxString(std::u16string(48, u'f') + u"\U0001F600");
    juxPrinterRecordManager manager(Path());
    ASSERT_TRUE(manager.savePrinters({record}));
    const std::vector<PrinterRecord> records = Load();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].printerName.GetLength(), 511);
    EXPECT_EQ(records[0].port.GetLength(), 29);
    EXPECT_EQ(records[0].fontName, juxString(std::u16string(48, u'f')));
}

TEST_F(juxPrinterRecordManagerTest, MissingEmptyAndShortFiles) {
    EXPECT_TRUE(Load(false).empty()) << "missing file";
    {
        juxPrinterRecordManager manager(u"");
        // Starts with one element to show that a failed load still empties the caller's list.
        std::vector<PrinterRecord> records(1);
        EXPECT_FALSE(manager.loadPrinters(records));
        EXPECT_TRUE(records.empty());
        EXPECT_FALSE(manager.savePrinters(records));
    }
    WriteFile("");
    EXPECT_TRUE(Load(false).empty()) << "no count";
    // Neither count is a positive signed 32-bit number, so the load succeeds with no records, even
    // though a whole record follows.
    for (uint32_t count : {0u, 0x80000000u}) {
        WriteFile(Uint32Bytes(count) + RawRecord().bytes);
        EXPECT_TRUE(Load(true).empty()) << "count " << count;
    }
    // A count beyond the records present: those that could be read, and false. A huge count ends at the
    // first missing record rather than trying every one.
    for (uint32_t count : {3u, 0x7FFFFFFFu}) {
        // Two whole records and 100 bytes of a third: the incomplete one is dropped, not returned
        // half filled.
        WriteFile(Uint32Bytes(count) + RawRecord().Text(0, "One").bytes + RawRecord().Text(0, "Two").bytes +
                  std::string(100, 'x'));
        const std::vector<PrinterRecord> records = Load(false);
        ASSERT_EQ(records.size(), 2u);
        EXPECT_EQ(records[1].printerName, juxString(u"Two"));
    }
}

// A station whose printers were never set up has no printers file: every print reads it, and the
// application log says nothing of it. A printers file that is there but cannot be read (a folder in its
// place, which fails for root too) is still logged.
TEST_F(juxPrinterRecordManagerTest, AMissingFileIsNotLoggedAnUnreadableOneIs) {
    const juxScopedApplicationLog applicationLog(m_folder.File("application.log"));
    EXPECT_TRUE(Load(false).empty());
    EXPECT_EQ(applicationLog.Read().find("juxPrinters.dat"), std::string::npos) << applicationLog.Read();

    // Must come after the first load, which needs the path to be absent.
    ASSERT_EQ(::mkdir(PathUtf8().c_str(), 0700), 0);
    EXPECT_TRUE(Load(false).empty());
    EXPECT_NE(applicationLog.Read().find(PathUtf8() + ": "), std::string::npos) << applicationLog.Read();
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(juxPrinterRecordManagerTest, RewritingInPlaceKeepsTheTailAndAnEmptyListChangesNothing) {
    juxPrinterRecordManager manager(Path());
    ASSERT_TRUE(
        manager.savePrinters({MakeRecord(u"A", 10, u""), MakeRecord(u"B", 11, u""), MakeRecord(u"C", 12, u""),
                              MakeRecord(u"D", 10, u""), MakeRecord(u"E", 11, u"")}));
    const std::string five = FileBytes();
    // An empty list counts as success but leaves the file alone, so saving one does not clear the
    // stored printers.
    ASSERT_TRUE(manager.savePrinters({}));
    EXPECT_EQ(FileBytes(), five);

    ASSERT_TRUE(manager.savePrinters(
        {MakeRecord(u"X", 11, u""), MakeRecord(u"Y", 12, u""), MakeRecord(u"Z", 10, u"")}));
    const std::string three = FileBytes();
    // Saving overwrites from the start without shortening the file. Only the count keeps the old
    // fourth and fifth records from being loaded again.
    ASSERT_EQ(three.size(), five.size());
    EXPECT_EQ(three.substr(0, 4), Uint32Bytes(3));
    EXPECT_EQ(three.substr(4 + 3 * kRecord), five.substr(4 + 3 * kRecord)) << "records 4 and 5 stay";
    const std::vector<PrinterRecord> records = Load();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[2].printerName, juxString(u"Z"));
}

TEST_F(juxPrinterRecordManagerTest, FailedWritesShowTheirErrorBox) {
    // While another opener holds the file, it cannot be opened: not for writing, not for reading.
    juxPrinterRecordManager manager(Path());
    ASSERT_TRUE(manager.savePrinters({MakeRecord(u"Held", 10, u"")}));
    {
        // Lives in an inner block so that the hold ends before the last load, which has to succeed
        // and find the record the refused save left in place.
        juxFile holder;
        ASSERT_TRUE(holder.OpenExclusive(Path(), false));
        EXPECT_FALSE(manager.savePrinters({MakeRecord(u"Other", 10, u"")}));
        EXPECT_EQ(m_boxes, std::vector<std::string>{"juxPrinter.savePrinters / Error opening printer file"});
        EXPECT_EQ(manager.GetLastError(), juxString(u"juxPrinter.savePrinters: Error opening printer file"));
        Load(false);
    }
    EXPECT_EQ(Load()[0].printerName, juxString(u"Held"));
}

// Limits the size of files this process writes, so that writes past the limit fail (EFBIG), and
// restores the limit and the signal afterwards.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        // Ignored before the limit is lowered: the default action of SIGXFSZ ends the process,
        // whereas an ignored signal lets the write return an error.
        m_oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        // Only the soft limit changes. The hard limit stays as it was, so the destructor can raise
        // the soft one again without privileges.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the steps in reverse, so the signal stays ignored for as long as the low limit holds.
    // The limit covers every file the process writes, so keep the scope short.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldSignal);
    }
    // A copy would restore the limit and the signal a second time, possibly while the other object
    // still needs them.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit m_old{};
    void (*m_oldSignal)(int) = SIG_DFL;
};

TEST_F(juxPrinterRecordManagerTest, FailedWritesKeepWhatWasWritten) {
    juxPrinterRecordManager manager(Path());
    {
        // The limit stops writes, not the opening of the file, so the failure comes at the count.
        // Saving ends there, with a single box.
        FileSizeLimit limit(0);
        EXPECT_FALSE(manager.savePrinters({MakeRecord(u"A", 10, u"")}));
    }
    EXPECT_EQ(m_boxes, std::vector<std::string>{"juxPrinter.savePrinters / File write error - 1"});

    m_boxes.clear();
    {
        // Room for the count and one record: each later record fails where the first failed one would
        // have gone.
        FileSizeLimit limit(4 + kRecord);
        EXPECT_FALSE(manager.savePrinters(
            {MakeRecord(u"A", 10, u""), MakeRecord(u"B", 11, u""), MakeRecord(u"C", 12, u"")}));
    }
    EXPECT_EQ(m_boxes, (std::vector<std::string>{"juxPrinter.savePrinters / File write error - 2",
                                                 "juxPrinter.savePrinters / File write error - 2"}));
    // The count goes out before the records and is not corrected when some of them fail. It still
    // says 3 here, which is why the load below answers false yet returns the one complete record.
    EXPECT_EQ(FileBytes().substr(0, 4), Uint32Bytes(3));
    const std::vector<PrinterRecord> records = Load(false);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].printerName, juxString(u"A"));
}

TEST_F(juxPrinterRecordManagerTest, DefaultPathIsInTheApplicationFolder) {
    // Set before the manager is made, since the default path is built from this variable.
    juxScopedEnv root("JUXGAS_ROOT", m_folder.Path());
    EXPECT_EQ(juxPrinterRecordManager().GetPath(), Utf8ToWide(m_folder.Path() + "/juxGas/juxPrinters.dat"));
}

} // namespace

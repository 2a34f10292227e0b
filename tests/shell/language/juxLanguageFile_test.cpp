// Language files: what the export writes, byte for byte, and what the import makes of a file, written
// by our export or by hand from the file's slot table; on the record-file database and on an SQLite
// file with the tables the schema builder makes.
#include "shell/language/juxLanguageFile.h"

#include "core/juxFile.h"
#include "core/juxLog.h"
#include "shell/language/juxLabelTranslation.h"
#include "support/juxFileFaults.h"
#include "support/juxMessageBoxRecorder.h"
#include "tests/shell/language/LanguageTestDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr const char16_t* kExported = u"Language file exported successfully.";
constexpr const char16_t* kExportFailed = u"Error exporting language file.";

// A slot's text as the bytes of the file hold it: up to its NUL, or all 100 units.
std::u16string SlotAt(const std::string& bytes, std::size_t record, std::size_t slot) {
    // Records lie back to back from the first byte with no file header, so slot 3 of record 1
    // starts at 2600 + 3 * 200 = 3200.
    const std::size_t offset = record * kLanguageFileRecordBytes + slot * kLanguageFileSlotBytes;
    std::u16string text;
    for (std::size_t unit = 0; unit < kLanguageFileSlotUnits; ++unit) {
        // at() throws when the file is shorter than expected, so a short file fails the test and
        // nothing is read past the end. The unsigned cast matters for bytes from 0x80 up: a
        // sign-extended low byte would set every bit of the high half.
        const auto low = static_cast<unsigned char>(bytes.at(offset + 2 * unit));
        const auto high = static_cast<unsigned char>(bytes.at(offset + 2 * unit + 1));
        const auto ch = static_cast<char16_t>(low | (high << 8));
        // A NUL ends the text, so whatever follows it in the slot goes unseen here; a test that
        // cares about the padding has to compare the raw bytes.
        if (ch == 0) {
            break;
        }
        text += ch;
    }
    return text;
}

// A record built by hand from the slot table: texts by slot, little-endian, NUL only where the text
// leaves room for one.
std::string HandRecord(const std::vector<std::pair<std::size_t, std::u16string>>& slots) {
    // Starting from zeros makes each slot that is not listed read as empty and ends each text
    // shorter than 100 units with a NUL.
    std::string record(kLanguageFileRecordBytes, '\0');
    for (const auto& [slot, text] : slots) {
        // The second bound keeps a long text from spilling into the next slot. A text of exactly
        // 100 units fills its slot and gets no NUL.
        for (std::size_t unit = 0; unit < text.size() && unit < kLanguageFileSlotUnits; ++unit) {
            // The low byte goes first: the Cyrillic letter U+0423 is stored as 23 04.
            record[slot * kLanguageFileSlotBytes + 2 * unit] = static_cast<char>(text[unit] & 0xFF);
            record[slot * kLanguageFileSlotBytes + 2 * unit + 1] = static_cast<char>(text[unit] >> 8);
        }
    }
    return record;
}

class LanguageFileTest : public LanguageTest {
  protected:
    void SetUp() override {
        LanguageTest::SetUp();
        m_path = m_folder.File("juxLanguageFiles/languagefile.jlg");
        // The call is given the path of the file, not of its folder. No file may exist there
        // afterwards, since several tests check that an export or import has not created one.
        juxFile::CreateFolder(Utf8ToWide(m_path));
        // A failed open is logged through the file layer; without a log the fault counts see only the
        // language file's own writes.
        juxSetApplicationLogPath(juxString());
    }

    juxString Path() const { return Utf8ToWide(m_path); }
    std::string FileBytes() const { return juxTestFolder::ReadAll(m_path); }
    // Answers whether the file can be opened, so a file that exists but refuses to open would also
    // count as absent.
    bool FileExists() const {
        juxFile file;
        return file.Open(Path(), false);
    }
    // The relative name has to stay the same as the one in SetUp, or the files made by hand would
    // not be the ones that Path() leads to.
    void WriteFile(const std::string& bytes) { m_folder.Write("juxLanguageFiles/languagefile.jlg", bytes); }

    // The boxes shown so far as "title: text".
    std::vector<std::string> BoxLines() const {
        std::vector<std::string> lines;
        for (const juxRecordedBox& box : m_boxes.boxes) {
            lines.push_back(box.title.ToUtf8() + ": " + box.text.ToUtf8());
        }
        return lines;
    }
    // The label and the eleven language texts of every row, joined by "|", sorted.
    std::vector<std::string> LanguageTexts() {
        std::vector<std::string> rows;
        for (const juxDictionary& row : Rows(kLanguageDictionaryTable)) {
            std::string line = row.Get(kLabelColumn).ToUtf8();
            for (const char16_t* language : kLanguageNames) {
                line += "|" + row.Get(language).ToUtf8();
            }
            rows.push_back(line);
        }
        // Sorting lets two tables compare equal even if their rows come back in a different order.
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    std::string m_path;
    // Boxes add up over the whole test, those of earlier exports included, until a test clears the
    // list.
    juxMessageBoxRecorder m_boxes;
};

TEST_P(LanguageFileTest, TheExportWritesOneRecordPerRowInTheTablesOrder) {
    AddLabel({{kLabelColumn, u"Name"},
              {kTranslationColumn, u"Nombre"},
              {u"english", u"Name"},
              {u"spanish", u"Nombre"}});
    AddLabel({{kLabelColumn, u"Street"},
              {kTranslationColumn, u"Calle"},
              {u"spanish", u"Calle"},
              {u"russian", u"Улица"},
              {u"other", u"Rua"}});
    AddLabel({{kLabelColumn, u"Total"}, {u"german", u"Gesamt"}});
    // The expected order is taken from the table itself, not from the order of the AddLabel calls.
    const std::vector<juxDictionary> rows = Rows(kLanguageDictionaryTable);
    // Created after the rows are stored, so that the count covers the export alone.
    juxFileFaults faults;

    ExportLanguageFile(Path());

    const std::string bytes = FileBytes();
    // Three rows of 13 slots, each 100 units of two bytes: 3 * 13 * 200 = 7800.
    ASSERT_EQ(bytes.size(), 7800u);
    EXPECT_EQ(faults.Writes(), 3) << "one write per record";
    EXPECT_EQ(BoxLines(), std::vector<std::string>{"Language file exported successfully.: " + m_path});
    ASSERT_EQ(m_boxes.boxes.size(), 1u);
    EXPECT_EQ(m_boxes.boxes[0].kind, juxMessageBoxKind::Information) << "a success carries the information icon";
    EXPECT_EQ(m_boxes.boxes[0].owner, 0u);
    for (std::size_t record = 0; record < rows.size(); ++record) {
        for (std::size_t slot = 0; slot < kLanguageFileSlotCount; ++slot) {
            // This covers the label and translation slots too, but SlotAt stops at the NUL. The
            // byte comparison further down checks the padding for one slot.
            EXPECT_EQ(SlotAt(bytes, record, slot), rows[record].Get(kLanguageFileSlotColumns[slot]).Str())
                << "record " << record << " slot " << slot;
        }
    }
    // Slot 3 (spanish) of the second record, exactly: the text, its NUL, zeros.
    const std::size_t spanish = kLanguageFileRecordBytes + 3 * kLanguageFileSlotBytes;
    const std::u16string calle = rows[1].Get(u"spanish").Str();
    std::string expected(kLanguageFileSlotBytes, '\0');
    for (std::size_t i = 0; i < calle.size(); ++i) {
        // Writing only the low byte is enough because the Spanish texts of this test are plain
        // ASCII; a letter above U+00FF would need its high byte as well.
        expected[2 * i] = static_cast<char>(calle[i]);
    }
    EXPECT_EQ(bytes.substr(spanish, kLanguageFileSlotBytes), expected);
}

// A slot keeps at most 99 units so that a NUL still fits, and one unit fewer where the 99th would
// be half of a surrogate pair.
TEST_P(LanguageFileTest, LongTextsAreCutWithoutSplittingACharacter) {
    const std::u16string long120(120, u'a');
    // The 99th unit is the first half of a pair: the cut keeps 98 units.
    const std::u16string pairAt99 = std::u16string(98, u'b') + u"😀" + u"c";
    // Here the pair takes units 98 and 99, so it fits whole and only the "e" is dropped.
    const std::u16string pairAt98 = std::u16string(97, u'd') + u"😀" + u"e";
    AddLabel({{kLabelColumn, juxString(long120)}, {u"german", juxString(pairAt99)}});
    AddLabel({{kLabelColumn, juxString(pairAt99)}, {u"german", juxString(pairAt98)}});

    ExportLanguageFile(Path());

    const std::string bytes = FileBytes();
    ASSERT_EQ(bytes.size(), 5200u);
    struct Case {
        std::size_t record;
        std::size_t slot;
        std::u16string text;
    };
    // Slot 0 is the label and slot 6 the German text. The lengths kept are 99, 98, 98 and 99
    // units; the last is 97 letters and the two units of the pair.
    const Case cases[] = {
        {0, 0, std::u16string(99, u'a')},
        {0, 6, std::u16string(98, u'b')},
        {1, 0, std::u16string(98, u'b')},
        {1, 6, std::u16string(97, u'd') + u"😀"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SlotAt(bytes, c.record, c.slot), c.text) << "record " << c.record << " slot " << c.slot;
    }
}

TEST_P(LanguageFileTest, NothingIsWrittenForAnEmptyTableOrADeclinedOverwrite) {
    ExportLanguageFile(Path());
    EXPECT_FALSE(FileExists()) << "an empty table writes no file";
    EXPECT_TRUE(m_boxes.boxes.empty());

    AddLabel({{kLabelColumn, u"Name"}, {u"spanish", u"Nombre"}});
    const std::string before = "an older file, not a language file at all";
    WriteFile(before);
    // Both answers other than yes must leave the old bytes alone and show the question only, with
    // no success or error box after it.
    for (int answer : {kAnswerNo, kAnswerOther}) {
        m_boxes.boxes.clear();
        m_boxes.SetQuestionAnswer(answer);
        ExportLanguageFile(Path());
        EXPECT_EQ(FileBytes(), before);
        EXPECT_EQ(BoxLines(),
                  std::vector<std::string>{"Confirm overwrite: The file you specified already exists, "
                                           "do you want to overwrite it?"});
    }

    m_boxes.boxes.clear();
    m_boxes.SetQuestionAnswer(kAnswerYes);
    ExportLanguageFile(Path());
    EXPECT_EQ(FileBytes().size(), 2600u) << "replaced, not appended to";
    // The question and then the success message.
    EXPECT_EQ(m_boxes.boxes.size(), 2u);
}

TEST_P(LanguageFileTest, AFailedWriteIsReportedAndTheRecordsBeforeItStay) {
    AddLabel({{kLabelColumn, u"Name"}, {u"spanish", u"Nombre"}});
    AddLabel({{kLabelColumn, u"Street"}, {u"spanish", u"Calle"}});
    AddLabel({{kLabelColumn, u"Total"}, {u"spanish", u"Total"}});
    juxFileFaults faults;
    // The second of three writes fails: record 0 is already in the file, record 1 is lost and
    // record 2 is never tried. That leaves two counted writes and 2600 bytes.
    faults.FailWrite(2);

    ExportLanguageFile(Path());

    EXPECT_TRUE(faults.Struck());
    EXPECT_EQ(faults.Writes(), 2) << "the export stops at the failure";
    EXPECT_EQ(BoxLines(), std::vector<std::string>{"Error exporting language file.: " + m_path});
    ASSERT_EQ(m_boxes.boxes.size(), 1u);
    EXPECT_EQ(m_boxes.boxes[0].kind, juxMessageBoxKind::Error);
    const std::string bytes = FileBytes();
    ASSERT_EQ(bytes.size(), 2600u);
    EXPECT_EQ(SlotAt(bytes, 0, 0), Rows(kLanguageDictionaryTable)[0].Get(kLabelColumn).Str());
}

TEST_P(LanguageFileTest, AnExportedFileImportedIntoAnEmptyTableGivesTheSameTexts) {
    AddLabel({{kLabelColumn, u"Name"},
              {kTranslationColumn, u"Nombre"},
              {u"english", u"Name"},
              {u"spanish", u"Nombre"},
              {u"french", u"Nom"}});
    AddLabel({{kLabelColumn, u"Street"},
              {u"english", u"Street"},
              {u"arabic", u"شارع"},
              {u"chinese", u"街道"},
              {u"russian", u"Улица"}});
    AddLabel({{kLabelColumn, u"Customer s Name"},
              {u"english", u"Customer's Name"},
              {u"german", u"Kundenname"},
              {u"italian", u"Nome del cliente"},
              {u"persian", u"نام مشتری"},
              {u"turkish", u"Müşteri adı"},
              {u"other", u"Nome"}});
    const std::vector<std::string> exported = LanguageTexts();
    ExportLanguageFile(Path());
    // The rows and the language state in memory both go, so the texts compared below can come only
    // from the file.
    DeleteAllRows(kLanguageDictionaryTable);
    ResetLanguageState();
    // Added after the reset, while no settings are loaded, so the import finds French as the
    // active language.
    AddRow(kLanguageSettingsTable, {{u"language_name", u"french"}});

    ImportLanguageFile(Path());

    EXPECT_EQ(LanguageTexts(), exported);
    // The one box is the export's success message. No overwrite question came before it, as the
    // file did not exist yet.
    EXPECT_EQ(m_boxes.boxes.size(), 1u) << "the import shows nothing";
    // The translation is the importing installation's active language.
    EXPECT_EQ(Label(u"Name").Get(kTranslationColumn), u"Nom");
    // Street has no French text, so its translation is empty although other languages are filled.
    EXPECT_EQ(Label(u"Street").Get(kTranslationColumn), u"");
    EXPECT_EQ(TranslateLanguageLabel(u"Name:"), u"Nom:");
}

TEST_P(LanguageFileTest, TheImportAppliesWholeRecordsAndKeepsWhatEmptySlotsLeaveOut) {
    AddRow(kLanguageSettingsTable, {{u"language_name", u"spanish"}});
    AddLabel({{kLabelColumn, u"Name"},
              {kTranslationColumn, u"Nombre"},
              {u"english", u"Name"},
              {u"spanish", u"Nombre"},
              {u"french", u"Nom"}});
    // By hand from the slot table: the translation slot is never read, an empty Spanish slot keeps the
    // stored text, and the 100 bytes after the second record are less than a record.
    const std::string file =
        HandRecord({{0, u"Name"}, {1, u"ignored"}, {4, u"Prénom"}, {6, u"Vorname"}}) +
        HandRecord({{0, u"Street"}, {1, u"ignored"}, {2, u"Street"}, {3, u"Calle"}, {11, u"Улица"}}) +
        HandRecord({{0, u"Total"}, {3, u"Total"}}).substr(0, 100);
    WriteFile(file);
    // Two whole records and the piece: 2600 + 2600 + 100.
    ASSERT_EQ(FileBytes().size(), 5300u);

    ImportLanguageFile(Path());

    const std::vector<juxDictionary> rows = Rows(kLanguageDictionaryTable);
    ASSERT_EQ(rows.size(), 2u) << "no row for the trailing piece";
    const juxDictionary name = Label(u"Name");
    EXPECT_EQ(name.Get(u"spanish"), u"Nombre") << "an empty slot keeps the stored text";
    EXPECT_EQ(name.Get(u"french"), u"Prénom");
    EXPECT_EQ(name.Get(u"german"), u"Vorname");
    EXPECT_EQ(name.Get(u"english"), u"Name") << "an empty English slot gives the key";
    const juxDictionary street = Label(u"Street");
    EXPECT_EQ(street.Get(u"spanish"), u"Calle");
    EXPECT_EQ(street.Get(u"russian"), u"Улица");
    // The record's own translation slot says "ignored"; the value comes from its Spanish slot
    // because the settings row names Spanish.
    EXPECT_EQ(street.Get(kTranslationColumn), u"Calle") << "from the active language";
    EXPECT_EQ(TranslateLanguageLabel(u"Street:"), u"Calle:");
    EXPECT_TRUE(m_boxes.boxes.empty());
}

TEST_P(LanguageFileTest, ASlotWithoutANulGivesAllItsUnitsAndARecordWithoutALabelIsSkipped) {
    // The last unit differs from the rest, so a reader that keeps only 99 units would lose the
    // "h". The Arabic slot follows directly, so a reader that runs past 100 units would pick up
    // its letters.
    const std::u16string full = std::u16string(99, u'g') + u"h";
    // A record without a label is skipped.
    WriteFile(HandRecord({{1, u"Orphan"}, {3, u"Huérfano"}}) +
              HandRecord({{0, u"Total"}, {6, full}, {7, u"مجموع"}}));

    ImportLanguageFile(Path());

    const juxDictionary total = Label(u"Total");
    EXPECT_EQ(total.Get(u"german"), juxString(full));
    EXPECT_EQ(total.Get(u"arabic"), u"مجموع");
    EXPECT_EQ(Rows(kLanguageDictionaryTable).size(), 1u);
}

TEST_P(LanguageFileTest, AFileThatCannotBeOpenedExclusivelyChangesNothing) {
    AddLabel({{kLabelColumn, u"Name"}, {u"spanish", u"Nombre"}});
    const std::vector<std::string> before = LanguageTexts();
    ImportLanguageFile(Path());
    EXPECT_EQ(LanguageTexts(), before) << "a missing file";
    EXPECT_FALSE(FileExists()) << "and it is not created";

    WriteFile(HandRecord({{0, u"Name"}, {3, u"Nombre nuevo"}}));
    {
        juxFile holder;
        // The holder lives only in this block. Its end frees the file, and the same import then
        // succeeds.
        ASSERT_TRUE(holder.OpenExclusive(Path(), false));
        ImportLanguageFile(Path());
        EXPECT_EQ(LanguageTexts(), before) << "a file another opener holds";
    }
    ImportLanguageFile(Path());
    EXPECT_EQ(Label(u"Name").Get(u"spanish"), u"Nombre nuevo") << "read once it is free";
    EXPECT_TRUE(m_boxes.boxes.empty());
}

TEST_P(LanguageFileTest, WithoutADatabaseTheExportWritesNothing) {
    // The row is stored before the database is detached, so an empty table cannot be the reason
    // that no file appears.
    AddLabel({{kLabelColumn, u"Name"}, {u"spanish", u"Nombre"}});
    DetachDatabase();
    ExportLanguageFile(Path());
    EXPECT_FALSE(FileExists());
    EXPECT_TRUE(m_boxes.boxes.empty());
}

// Runs each test of the suite once for each back-end in the list, with the back-end's name in the
// test name.
INSTANTIATE_TEST_SUITE_P(Backends, LanguageFileTest, JUX_LANGUAGE_BACKENDS, LanguageBackendName);

} // namespace

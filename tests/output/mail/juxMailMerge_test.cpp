// The mail-merge preview with its drawn texts recorded: the placeholders while unbound, the current
// customer's values and the row keys on the headless backend, the wrapping of letter texts (one table),
// when a letter is wrapped again, a short area, and a letter file that cannot be opened.
#include "output/mail/juxMailMerge.h"

#include "core/juxDateTime.h"
#include "platform/window/VirtualKey.h"
#include "support/juxTestFolder.h"
#include "tests/output/mail/MailMergeFixture.h"
#include "tests/ui/controls/ControlInFrame.h"
#include "tests/ui/window/DrawingRecorder.h"
#include "tests/ui/window/SurfaceFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace vk = platform::vk;

// Arial 9 on a screen surface, as the preview draws.
int TextWidth(const juxString& text) {
    TestSurface surface(10, 10);
    surface.Surface().SetFont(u"Arial", 9, 0, 0, 0);
    return surface.Surface().GetTextWidth(text);
}

int LineHeight() {
    TestSurface surface(10, 10);
    surface.Surface().SetFont(u"Arial", 9, 0, 0, 0);
    return surface.Surface().GetTextHeight(u"AAA");
}

// The component at (0, 0) with the given size, painted on its own surface with the texts recorded.
class PaintedMerge {
  public:
    explicit PaintedMerge(juxMailMerge& merge) : m_merge(merge) {}

    void Paint(int width, int height) {
        TestSurface surface(width + 1, height + 1);
        DrawingRecorder recorder(surface.Surface());
        m_merge.SetLocation(0, 0);
        m_merge.SetSize(width, height);
        m_merge.Paint(&surface.Surface(), juxRect(0, 0, width, height));
        texts = recorder.texts;
    }
    std::vector<juxString> Texts() const {
        std::vector<juxString> all;
        for (const juxDrawnText& text : texts) {
            all.push_back(text.text);
        }
        return all;
    }
    const juxDrawnText* Find(const juxString& text) const {
        const auto found = std::find_if(texts.begin(), texts.end(),
                                        [&text](const juxDrawnText& drawn) { return drawn.text == text; });
        return found == texts.end() ? nullptr : &*found;
    }
    // The letter's lines: what is drawn after the sender block's top line, placed by its row (each line
    // starts on the last row of the one above, the first 8 lines below the upper block's top), so that
    // empty lines, which draw nothing, show as empty texts.
    std::vector<juxString> LetterLines() const {
        const int line = LineHeight();
        const int firstY = 24 + 8 * line;
        std::vector<juxString> lines;
        bool afterSender = false;
        for (const juxDrawnText& text : texts) {
            if (afterSender) {
                const int offset = text.rect.y - firstY;
                EXPECT_EQ(offset % (line - 1), 0) << text.text.ToUtf8();
                const size_t row = static_cast<size_t>(offset / (line - 1));
                lines.resize(std::max(lines.size(), row + 1));
                lines[row] = text.text;
            }
            afterSender = afterSender || text.text == kSenderTexts.front();
        }
        return lines;
    }

    std::vector<juxDrawnText> texts;

  private:
    juxMailMerge& m_merge;
};

juxString Today() {
    juxString today;
    GetTodayDate(today);
    return u"Date: " + FormatStoredDate(today);
}

class juxMailMergeTest : public ::testing::Test {
  protected:
    juxMailMergeTest() { SetStationSender(merge); }

    juxString Letter(const std::string& name, const std::string& bytes) {
        return Utf8ToWide(m_folder.Write(name, bytes));
    }

    juxTestFolder m_folder;
    juxMailMerge merge;
    PaintedMerge painted{merge};
};

TEST_F(juxMailMergeTest, UnboundThePreviewShowsThePlaceholdersInTheirLines) {
    NameCustomerColumns(merge);
    merge.LoadLetter(Letter("letter.txt", "We open soon.\n"));
    painted.Paint(600, 500);
    const int line = LineHeight();
    // The area is the component less 4 at the left and top; lines are inset 20.
    const struct {
        juxString text;
        int y;
    } upper[] = {
        {Today(), 24},
        {u"Dear <First Name> <Last Name>,", 24 + 2 * line},
        {u"<Street>", 24 + 3 * line},
        {u"<City>,<State> <Zipcode>", 24 + 4 * line},
        {u"Telephone: <Telephone>, Fax: <Fax>", 24 + 5 * line},
        {u"<Email Address>", 24 + 6 * line},
        {u"We open soon.", 24 + 8 * line},
    };
    for (const auto& expected : upper) {
        SCOPED_TRACE(expected.text.ToUtf8());
        const juxDrawnText* drawn = painted.Find(expected.text);
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(drawn->rect, juxRect(24, expected.y, 600 - 4 - 40, line));
        EXPECT_EQ(drawn->alignment, 0);
    }
    // The sender block right-aligned upwards from the bottom row less 20.
    const int bottom = 4 + 496 - 1 - 20;
    for (size_t i = 0; i < kSenderTexts.size(); ++i) {
        SCOPED_TRACE(kSenderTexts[i].ToUtf8());
        const juxDrawnText* drawn = painted.Find(kSenderTexts[i]);
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(drawn->rect.y, bottom - static_cast<int>(kSenderTexts.size() - i) * line);
        EXPECT_EQ(drawn->alignment, 2);
    }
    EXPECT_EQ(painted.Find(u"<Title>"), nullptr) << "the name column is on no line";
}

TEST_F(juxMailMergeTest, BoundThePreviewFollowsTheCurrentCustomerMovedByTheKeys) {
    MailMergeDatabase database;
    const uint32_t id = database.OpenActiveCustomers();
    // Moving to the first row of the bound recordset: leave it on another row first.
    ASSERT_EQ(database.Get().RecordsetMoveLast(id), 1);
    ASSERT_TRUE(merge.SetRecordset(id));
    EXPECT_EQ(database.CurrentLastName(id), juxString(u"Archer"));
    merge.SetFirstNameColumn(u"customerfirstname");
    merge.SetLastNameColumn(u"customerlastname");
    merge.SetCityColumn(u"customercity");
    painted.Paint(600, 500);
    EXPECT_NE(painted.Find(u"Dear Ann Archer,"), nullptr);
    EXPECT_NE(painted.Find(u"Springfield,<State> <Zipcode>"), nullptr)
        << "columns not named keep placeholders";

    ControlInFrame<juxMailMerge> f(600, 400);
    auto& p = f.Platform();
    ASSERT_TRUE(f.control.SetRecordset(id));
    const struct {
        int key;
        const char16_t* lastName;
    } keys[] = {
        {vk::Down, u"Baker"},  {vk::Down, u"Carter"},  {vk::Down, u"Carter"},
        {vk::Home, u"Archer"}, {vk::Up, u"Archer"},    {vk::End, u"Carter"},
        {vk::Up, u"Baker"},    {vk::Prior, u"Archer"}, {vk::Next, u"Baker"},
    };
    p.Click(f.Frame(), 100, 100);
    std::vector<juxString> seen;
    for (const auto& key : keys) {
        p.Key(key.key);
        p.Then([&] { seen.push_back(database.CurrentLastName(id)); });
    }
    f.Run();
    ASSERT_EQ(seen.size(), std::size(keys));
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i], juxString(keys[i].lastName)) << "key " << i;
    }
}

TEST_F(juxMailMergeTest, LetterTextsWrapByWordsAtTheWidthOfTheFirstDrawing) {
    const int wide = 1000;
    struct Case {
        const char* name;
        std::string bytes;
        // The letter width: this text's width, or wide when empty.
        juxString fitting;
        std::vector<juxString> lines;
    };
    const std::vector<Case> cases = {
        {"two lines, no final line feed", "Dear friends\nwe open", u"", {u"Dear friends", u"we open"}},
        {"words on both sides of a line feed", "one\ntwo", u"", {u"one", u"two"}},
        {"the blank goes with the word that moves", "aaaa bbbb cc", u"aaaa bbbb", {u"aaaa ", u"bbbb cc"}},
        {"the mark goes with the word that moves", "aaaa bbbb, cc", u"aaaa bbbb", {u"aaaa ", u"bbbb, cc"}},
        {"a word too long at a line feed is a line of its own",
         "aaaa bbbb\ncc",
         u"aaaa bbb",
         {u"aaaa ", u"bbbb", u"cc"}},
        {"a word wider than the width after a blank", "aaaaaaaaaa bb", u"aaaa", {u"aaaaaaaaaa ", u"bb"}},
        {"a word wider than the width at a line feed", "aaaaaaaaaa\nbb", u"aaaa", {u"aaaaaaaaaa", u"bb"}},
        {"an empty line between paragraphs", "one\n\ntwo\n", u"", {u"one", u"", u"two"}},
        {"CR LF line ends", "one\r\ntwo\r\n", u"", {u"one", u"two"}},
        {"Windows-1252", "caf\xE9 ouvert", u"", {u"caf\u00E9 ouvert"}},
        {"UTF-8", "caf\xC3\xA9 \xE2\x82\xAC", u"", {u"caf\u00E9 \u20AC"}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        juxMailMerge fresh;
        SetStationSender(fresh);
        fresh.LoadLetter(Letter("case" + std::to_string(i) + ".txt", c.bytes));
        PaintedMerge drawn(fresh);
        const int width = c.fitting.IsEmpty() ? wide : TextWidth(c.fitting);
        drawn.Paint(width + 44, 600);
        EXPECT_EQ(drawn.LetterLines(), c.lines);
    }
}

TEST_F(juxMailMergeTest, ANewLetterFileIsWrappedAgainAndARedrawIsNot) {
    const juxString path = Letter("letter.txt", "first letter");
    merge.LoadLetter(path);
    painted.Paint(1000, 600);
    EXPECT_EQ(painted.LetterLines(), std::vector<juxString>{u"first letter"});
    // Neither a changed file nor a narrower drawing wraps again...
    m_folder.Write("letter.txt", "second letter");
    painted.Paint(TextWidth(u"first") + 44, 600);
    EXPECT_EQ(painted.LetterLines(), std::vector<juxString>{u"first letter"});
    // ...until the file is chosen again.
    merge.LoadLetter(path);
    painted.Paint(TextWidth(u"second") + 44, 600);
    EXPECT_EQ(painted.LetterLines(), (std::vector<juxString>{u"second ", u"letter"}));
}

TEST_F(juxMailMergeTest, OnAShortAreaLinesThatWouldPassTheBottomAreLeftOut) {
    NameCustomerColumns(merge);
    merge.LoadLetter(Letter("letter.txt", "Never shown\n"));
    const int line = LineHeight();
    // Room for the date, the empty line and the salutation above the bottom row less 20.
    const int height = 4 + 20 + 3 * line + 20 + 1;
    painted.Paint(600, height);
    const int bottom = height - 1 - 20;
    const std::vector<juxString> texts = painted.Texts();
    std::vector<juxString> expected = {Today(), u"Dear <First Name> <Last Name>,"};
    for (auto sender = kSenderTexts.rbegin(); sender != kSenderTexts.rend(); ++sender) {
        expected.push_back(*sender);
    }
    EXPECT_EQ(texts, expected);
    for (const juxDrawnText& text : painted.texts) {
        EXPECT_LE(text.rect.GetBottom(), bottom) << text.text.ToUtf8();
    }
}

TEST_F(juxMailMergeTest, ALetterFileThatCannotBeOpenedWarnsAndChangesNothing) {
    RecordedBoxes boxes;
    merge.LoadLetter(Letter("letter.txt", "Kept letter"));
    merge.LoadLetter(Utf8ToWide(m_folder.File("missing.txt")));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].kind, juxMessageBoxKind::Warning);
    EXPECT_EQ(boxes.boxes[0].text, juxString(u"Cannot open selected file."));
    EXPECT_EQ(boxes.boxes[0].title, juxString(u"Invalid file"));
    painted.Paint(600, 500);
    EXPECT_EQ(painted.LetterLines(), std::vector<juxString>{u"Kept letter"});
}

} // namespace

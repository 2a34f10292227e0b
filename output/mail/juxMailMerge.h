// Form letters: a preview panel that shows the letter of the current row of a recordset (a customer)
// and prints the letter of the first row or of every row. A letter page is today's date, the addressee
// block from the row's columns, the letter text of a text file wrapped to the page width, and the
// sender's block (the station's company details) at the foot of the page. The arrow, page and
// Home/End keys move the recordset's current row and the preview follows.
//
// The letter text's tags ("<Title>", "<First Name>" ... "<Email Address>") stand for the values of the
// current row; each tag is wrapped as one word.
//
// The recordset belongs to the caller (the mail-merge screen opens and closes it); this component only
// moves its current row. Until one is bound, and for columns not named, the preview shows placeholders
// ("<First Name>", ...) and nothing prints; printed letters show empty texts for columns not named.
//
// The letter file is text, UTF-8 when valid, else Windows-1252 (docs/formats/mail-merge-letter.md). It
// is read when a letter is first drawn after LoadLetter, and wrapped once, to the width and in the font
// of that drawing; later drawings, preview or print, reuse those lines. Letters print only while the
// marker file <station root>/juxtrans/printer.txt exists.
//
// Files: this one (rows, keys, the preview and the page layout), ...Letter.cpp (loading and wrapping
// the letter text) and ...Print.cpp (printing).
#pragma once

#include "core/juxRect.h"
#include "core/juxString.h"
#include "ui/window/juxComponent.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class juxDatabase;
class juxDrawable;
class juxPrinter;

class juxMailMerge : public juxComponent {
  public:
    static constexpr const char16_t* kMarkerFolder = u"juxtrans";
    static constexpr const char16_t* kMarkerFile = u"printer.txt";

    // Class name "juxMailMerge", no recordset, no letter.
    juxMailMerge();
    ~juxMailMerge() override;

    // Binds the recordset of the application database that supplies the rows (not owned) and moves to
    // its first row when the application has a database. Always true.
    bool SetRecordset(uint32_t recordsetId);

    // The recordset's columns that hold each value; an empty name shows the placeholder.
    void SetNameColumn(const juxString& column);
    void SetFirstNameColumn(const juxString& column);
    void SetLastNameColumn(const juxString& column);
    void SetStreetColumn(const juxString& column);
    void SetCityColumn(const juxString& column);
    void SetStateColumn(const juxString& column);
    void SetZipcodeColumn(const juxString& column);
    void SetTelephoneColumn(const juxString& column);
    void SetFaxColumn(const juxString& column);
    void SetEmailColumn(const juxString& column);
    // The sender block at the foot of every page.
    void SetSender(const juxString& firstLine, const juxString& contact, const juxString& addressLine1,
                   const juxString& addressLine2, const juxString& telephone, const juxString& fax,
                   const juxString& email);

    // Chooses the letter file: a file that cannot be opened for reading brings the warning "Cannot open
    // selected file." titled "Invalid file" and changes nothing; else the letter is re-read and re-wrapped
    // at the next drawing, and the preview repaints.
    void LoadLetter(const juxString& path);

    // The letter of the first row, of the current row (the one the preview shows, which stays current)
    // or of every row, as one print job on the printer the print dialog chooses. Nothing without a
    // bound recordset or a letter file. Each letter starts on a new page and takes the pages its lines
    // need.
    void PrintFirstLetter();
    void PrintCurrentLetter();
    void PrintAllLetters();

    void Paint(juxDrawable* surface, juxRect rect) override;
    void MousePressed(MouseEvent* event) override;
    void MouseDoubleClicked(MouseEvent* event) override;
    void KeyUp(KeyEvent* event) override;
    void KeyPageUp(KeyEvent* event) override;
    void KeyDown(KeyEvent* event) override;
    void KeyPageDown(KeyEvent* event) override;
    void KeyHome(KeyEvent* event) override;
    void KeyEnd(KeyEvent* event) override;
    int IsScrollable() override { return 1; }
    // Repaints only for a row below the row count, which is 0: never.
    void SetFirstVisibleRow(int64_t row) override;

  private:
    // The values of one letter, in the order of the column names.
    enum Value {
        kName,
        kFirstName,
        kLastName,
        kStreet,
        kCity,
        kState,
        kZipcode,
        kTelephone,
        kFax,
        kEmail,
        kValueCount
    };
    enum Sender {
        kSenderFirstLine,
        kContact,
        kAddressLine1,
        kAddressLine2,
        kSenderTelephone,
        kSenderFax,
        kSenderEmail,
        kSenderCount
    };
    using Values = std::array<juxString, kValueCount>;
    // The tag of each value in a letter text, and its placeholder while unbound.
    static constexpr std::array<const char16_t*, kValueCount> kTags = {
        u"<Title>", u"<First Name>", u"<Last Name>", u"<Street>", u"<City>",
        u"<State>", u"<Zipcode>",    u"<Telephone>", u"<Fax>",    u"<Email Address>"};
    // What a column not named (or every column while unbound) shows.
    enum class Missing { Placeholder, Empty };

    // The current row's values, or the placeholders or empty texts.
    Values ReadValues(Missing missing);
    // Runs a move of the database on the bound recordset and repaints; nothing while unbound.
    void MoveRow(int (juxDatabase::*move)(uint32_t));

    // One letter page inside area: the upper block from values when upperBlock, the sender block, and
    // the letter lines from firstLine on with their tags replaced by values. Answers the index of the
    // first letter line not drawn.
    size_t DrawLetterPage(juxDrawable& surface, const juxRect& area, const Values& values, bool upperBlock,
                          size_t firstLine);
    // Reads the letter file into lines wrapped to width in the surface's current font.
    void WrapLetter(juxDrawable& surface, int width);
    // The letter lines from firstLine, one below the other from y, while they end inside the height,
    // each tag ("<First Name>" ...) replaced by its value; wraps first when the lines are not current.
    // Answers the index of the first line not drawn.
    size_t DrawLetterLines(juxDrawable& surface, int x, int y, int width, int height, const Values& values,
                           size_t firstLine);
    enum class Letters { First, Current, All };
    void PrintLetters(Letters letters);
    // The line with each tag replaced by its value.
    static juxString MergeTags(const juxString& line, const Values& values);
    // The current row's letter on as many pages as it needs; false when a page was refused.
    bool PrintLetter(juxPrinter& printer);
    bool HasLetterFile() const;

    uint32_t m_recordsetId = 0;
    int32_t m_recordsetBound = 0;
    std::vector<juxString> m_letterLines;
    int32_t m_linesCurrent = 1;
    juxString m_letterFile;
    std::array<juxString, kValueCount> m_columns;
    std::array<juxString, kSenderCount> m_sender;
};

// Printing the consent form: the page layout, the word wrap and the page breaks.
#include "customers/printouts/ConsentFormPrinter.h"

#include "core/CUSTOMERINFO.h"
#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "customers/printouts/ReportPrinterPage.h"
#include "customers/records/CustomerRecords.h"
#include "db/juxCompanyProfile.h"
#include "db/juxScopedRecordset.h"
#include "output/print/juxPrinter.h"
#include "ui/grids/dialogs/juxMessageBoxes.h"

#include <cstdint>
#include <iterator>

namespace {

constexpr const char16_t* kTermsTable = u"consentterms";
constexpr int kLeftAligned = 0;
constexpr int kSingleLine = 1;
constexpr int kVerticallyCentred = 1;

bool IsLineBreak(char16_t c) {
    return c == u'\r' || c == u'\n';
}

// The drawing state while the form prints: the page rectangle, the current line's top and x, and the
// line height of the current font.
class ConsentFormPage {
  public:
    ConsentFormPage(juxPrinter& printer, const juxRect& page)
        : m_printer(printer), m_page(page), m_y(page.y), m_x(page.x) {}

    int Left() const { return m_page.x; }
    int Top() const { return m_page.y; }
    int Width() const { return m_page.width; }
    int Right() const { return m_page.GetRight(); }
    int Y() const { return m_y; }
    int H() const { return m_h; }

    void SetFont(const juxString& face, int points, int bold, int italic) {
        m_printer.SetFont(face, points, bold, italic, 0);
        m_h = m_printer.GetTextHeight(u"M");
    }
    void Advance(int lines) { m_y += lines * m_h; }
    void SetX(int x) { m_x = x; }

    // One line of text across the page at the current line.
    void DrawLine(const juxString& text) { Draw(text, juxRect(m_page.x, m_y, m_page.width, m_h)); }
    void Draw(const juxString& text, const juxRect& box) {
        m_printer.DrawText(text, box, kLeftAligned, kSingleLine, kVerticallyCentred);
    }

    // When the next line would pass the bottom edge: a new page, from its top. False when the new page
    // could not be started.
    bool BreakPageIfFull() {
        if (m_y + m_h <= m_page.GetBottom()) {
            return true;
        }
        m_printer.EndPage();
        const bool started = m_printer.StartPage();
        m_y = m_page.y;
        return started;
    }
    // The next line at the left margin. False when a page it needed could not be started.
    bool NewLine() {
        m_x = m_page.x;
        m_y += m_h;
        return BreakPageIfFull();
    }

    // The text word by word from the current x, on to new lines at the left margin where a word would
    // pass the right edge (that word without its blanks) and at each line break of the text. False when
    // a page it needed could not be started.
    bool Wrap(const juxString& text) {
        bool pagesStarted = true;
        int index = 0;
        const int length = text.GetLength();
        while (index < length) {
            juxString word = GetNextWord(text, index);
            if (word.IsEmpty()) {
                // A line break: CR LF counts once.
                const bool crlf =
                    text.GetAt(index) == u'\r' && index + 1 < length && text.GetAt(index + 1) == u'\n';
                index += crlf ? 2 : 1;
                pagesStarted = NewLine() && pagesStarted;
                continue;
            }
            index += word.GetLength();
            if (m_x + m_printer.GetTextWidth(word) > Right()) {
                pagesStarted = NewLine() && pagesStarted;
                word.Trim();
            }
            Draw(word, juxRect(m_x, m_y, Right() + 1 - m_x, m_h));
            m_x += m_printer.GetTextWidth(word);
        }
        return pagesStarted;
    }

  private:
    juxPrinter& m_printer;
    juxRect m_page;
    int m_y;
    int m_x;
    int m_h = 0;
};

// The photo's file: a bare name is a file of the images folder; an empty name is no file.
juxString PicturePath(const juxString& fileName) {
    if (fileName.IsEmpty() || fileName.Contains(u"/", 1)) {
        return fileName;
    }
    return g_theApp().GetImagesFolder() + u"/" + fileName;
}

juxString Acknowledgement(const juxString& companyName) {
    return juxString(u"By signing this form, I acknowledge that I have been given the full opportunity to "
                     u"ask any ") +
           u"and all questions which I might have had about the services performed on me by " + companyName +
           u", and all of my questions have been answered to my full satisfaction. I specifically " +
           u"acknowledge that I have been advised on the facts and matters set forth below, and I agree to "
           u"the " +
           u"following terms:";
}

// The heading block and the photo beside it.
void PrintHeading(ConsentFormPage& page, juxPrinter& printer, const juxString& face,
                  const CUSTOMERINFO& customer) {
    const juxColor grey(58, 58, 58);
    printer.SetTextColor(grey);
    CompanyProfileRecord company;
    GetCompanyProfile(g_theApp().GetDatabase(), &company);

    page.SetFont(face, 24, 1, 1);
    page.DrawLine(u"CUSTOMER CONSENT FORM");
    page.Advance(2);
    page.SetFont(face, 16, 1, 0);
    page.DrawLine(GetProfileText(company.companyName));
    page.Advance(1);
    page.SetFont(face, 12, 1, 0);
    page.DrawLine(GetProfileText(company.address));
    page.Advance(1);
    page.DrawLine(GetProfileText(company.address2));
    page.Advance(1);
    const int headingBottom = page.Y();
    page.Advance(1);

    const int pictureWidth = page.Width() / 4;
    const juxRect picture(page.Right() - pictureWidth, page.Top(), pictureWidth, headingBottom - page.Top());
    juxRect drawn;
    printer.DrawImage(PicturePath(customer.picturefilename), picture, 0, drawn, 1);
    printer.DrawRectColor(picture, grey);

    page.SetX(page.Left());
    page.Wrap(Acknowledgement(GetProfileText(company.companyName)));
    page.Advance(2);
}

// The particulars and the lines to sign, in the fixed-pitch face so the values line up.
void PrintParticulars(ConsentFormPage& page, juxPrinter& printer, const CUSTOMERINFO& customer) {
    page.Advance(1);
    printer.SetTextColor(juxColor(0, 0, 0));
    page.SetFont(u"Courier New", 10, 0, 0);
    const juxString placeLine = customer.isinternationaladdress.EqualsNoCase(u"Y")
                                    ? juxString(u"                    ") + customer.customeraddressLine2
                                    : juxString(u"              City: ") + customer.customercity +
                                          u"    State: " + customer.customerstate + u"   Zipcode: " +
                                          customer.customerzipcode;
    const juxString lines[] = {
        juxString(u"              Name: ") + customer.customername,
        juxString(u"           Address: ") + customer.customeraddress,
        placeLine,
        juxString(u"         Telephone: ") + customer.customertelephone,
        juxString(u"        Birth Date: ") + ConsentFormBirthDate(customer.dateofbirth),
        juxString(u"  Deposit Received: __________            Balance Due: ___________________"),
        juxString(u"Signature Customer: ____________________  Employee: ______________________"),
    };
    const size_t count = std::size(lines);
    for (size_t i = 0; i < count; ++i) {
        page.DrawLine(lines[i]);
        if (i + 1 < count) {
            page.Advance(2);
            page.BreakPageIfFull();
        }
    }
}

} // namespace

juxString GetNextWord(const juxString& text, int start) {
    const int length = text.GetLength();
    int end = start < 0 ? 0 : start;
    const int begin = end;
    while (end < length && text.GetAt(end) == u' ') {
        ++end;
    }
    while (end < length && text.GetAt(end) != u' ' && !IsLineBreak(text.GetAt(end))) {
        ++end;
    }
    return begin >= length ? juxString() : text.Mid(begin, end - begin);
}

juxString ConsentFormBirthDate(const juxString& dateOfBirth) {
    if (dateOfBirth.IsEmpty() || dateOfBirth.CompareNoCase(u"19000101") < 0) {
        return juxString();
    }
    return FormatStoredDate(dateOfBirth);
}

void PrintConsentForm(juxComponent* parent, const juxString& customerNumber) {
    CUSTOMERINFO customer;
    if (!LoadCustomerInfo(customerNumber, customer)) {
        juxShowError(parent, u"Error retrieving customer record", u"Consent Form Printer");
        return;
    }
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    juxScopedRecordset terms(*database);
    if (!terms.OpenActiveRows(kTermsTable)) {
        return;
    }
    const uint32_t id = terms.Id();
    if (database->RecordsetMoveFirst(id) != 1) {
        juxShowError(parent, u"You have not setup any consent terms", u"No consent terms");
        return;
    }

    PrinterRecord record;
    juxPrinter printer;
    juxRect pageRect;
    if (!StartReportPrinterPage(printer, record, pageRect)) {
        return;
    }
    ConsentFormPage page(printer, pageRect);
    PrintHeading(page, printer, record.fontName, customer);

    page.SetFont(record.fontName, 10, 0, 0);
    const juxString tickBox = u"[  ] ";
    bool pagesStarted = true;
    do {
        const juxString text = terms.GetFieldValue(u"termtext");
        if (text.IsEmpty()) {
            continue;
        }
        page.Draw(tickBox, juxRect(page.Left(), page.Y(), page.Width(), page.H()));
        page.SetX(page.Left() + printer.GetTextWidth(tickBox));
        pagesStarted = page.Wrap(text);
        page.Advance(2);
        pagesStarted = page.BreakPageIfFull() && pagesStarted;
    } while (pagesStarted && database->RecordsetMoveNext(id) == 1);

    PrintParticulars(page, printer, customer);
    printer.EndPage();
    printer.EndJob();
}

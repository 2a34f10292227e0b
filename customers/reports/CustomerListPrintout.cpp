// The customer list printed straight on the report printer: the heading on the first page, then two
// lines per customer with a rule between customers, continued on further pages.
#include "customers/reports/CustomerPrintouts.h"

#include "core/PrinterRecord.h"
#include "core/juxApplication.h"
#include "core/juxColor.h"
#include "customers/printouts/ReportPrinterPage.h"
#include "db/juxCompanyProfile.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"
#include "output/print/juxPrinter.h"
#include "ui/grids/dialogs/juxMessageBoxes.h"

namespace {

constexpr int kLeftAligned = 0;
constexpr int kRightAligned = 2;

// The listing's place on the page and the line height of the current font.
class ListPage {
  public:
    ListPage(juxPrinter& printer, const juxRect& page, const juxString& face)
        : m_printer(printer), m_page(page), m_face(face), m_y(page.y) {}

    void SetFont(int points, int bold, int italic) {
        m_printer.SetFont(m_face, points, bold, italic, 0);
        m_h = m_printer.GetTextHeight(u"M");
    }
    // A line of the full width at the current place, left-aligned, then the place moves down.
    void HeadingLine(const juxString& text) {
        m_printer.DrawText(text, Line(), kLeftAligned, 1, 1);
        m_y += m_h;
    }
    void Skip() { m_y += m_h; }
    // One entry line: left and right texts; a line that would end below the bottom goes to a new page
    // first. False when that page could not be started (the line is drawn all the same).
    bool EntryLine(const juxString& left, const juxString& right) {
        bool started = true;
        if (m_y + m_h > m_page.GetBottom()) {
            m_printer.EndPage();
            started = m_printer.StartPage();
            m_y = m_page.y;
        }
        m_printer.DrawText(left, Line(), kLeftAligned, 1, 1);
        m_printer.DrawText(right, Line(), kRightAligned, 1, 1);
        m_y += m_h;
        return started;
    }
    // A rule across the full width under the last line.
    void Rule() { m_printer.DrawLine(m_page.x, m_y, m_page.GetRight(), m_y); }

  private:
    juxRect Line() const { return juxRect(m_page.x, m_y, m_page.width, m_h); }

    juxPrinter& m_printer;
    juxRect m_page;
    juxString m_face;
    int m_y;
    int m_h = 0;
};

} // namespace

void PrintCustomerListReport(juxComponent* parent) {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    juxScopedRecordset customers(*database);
    if (!customers.OpenActiveRows(u"customers")) {
        return;
    }
    const uint32_t id = customers.Id();
    if (database->RecordsetMoveFirst(id) != 1) {
        juxShowError(parent, u"There are no customers currently in the system", u"No customers found");
        return;
    }

    PrinterRecord record;
    juxPrinter printer;
    juxRect pageRect;
    if (!StartReportPrinterPage(printer, record, pageRect)) {
        return;
    }
    printer.SetTextColor(juxColor(58, 58, 58));
    ListPage page(printer, pageRect, record.fontName);

    CompanyProfileRecord company;
    GetCompanyProfile(database, &company);
    page.SetFont(24, 1, 1);
    page.HeadingLine(u"CUSTOMER LIST");
    page.Skip();
    page.SetFont(16, 1, 0);
    page.HeadingLine(GetProfileText(company.companyName));
    page.SetFont(12, 1, 0);
    page.HeadingLine(GetProfileText(company.address));
    page.HeadingLine(GetProfileText(company.address2));
    page.Skip();

    page.SetFont(10, 0, 0);
    bool more = true;
    while (more) {
        const auto field = [&customers](const char16_t* column) {
            return customers.GetFieldValue(column).Trimmed();
        };
        const juxString address = field(u"customeraddress") + u", " + field(u"customercity") + u", " +
                                  field(u"customerstate") + u"  " + field(u"customerzipcode");
        bool started = page.EntryLine(field(u"customername"), u"Telephone: " + field(u"customertelephone"));
        started = page.EntryLine(address, u"Email: " + field(u"email")) && started;
        more = started && database->RecordsetMoveNext(id) == 1;
        if (more) {
            page.Rule();
        }
    }
    printer.EndPage();
    printer.EndJob();
}

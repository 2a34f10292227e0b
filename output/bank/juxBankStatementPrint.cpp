// The bank statement on paper, through the report printer: the paged statement (the page head with the
// period, the account and the bank, the four totals at the foot of every page, the rows of every or of
// one category between) and the category report (one line per category with the sum of its amounts).
// Neither previews; both read the rows in the statement's current state.
#include "output/bank/juxBankStatement.h"

#include "core/juxApplication.h"
#include "db/juxDatabase.h"
#include "output/print/juxPrinter.h"
#include "ui/window/juxPaintEnvironment.h"

#include <array>
#include <vector>

namespace {

const juxColor kGrey(128, 128, 128);

juxString Money(double value) {
    juxString text;
    text.SetDouble(value, 2, 0, u' ');
    return text;
}

// The report printer opened, started and on its first page, with the record's font; the page rectangle
// inside the record's margins (truncated to whole percent).
class ReportPrintJob {
  public:
    enum class State { NoPrinter, NotStarted, Abandoned, Printing };

    ReportPrintJob() {
        PrinterRecord record;
        juxApplication::GetReportPrinter(record);
        if (!m_printer.Open(record.printerName)) {
            return;
        }
        m_printer.GetPageRect(m_page, record);
        m_state = State::NotStarted;
        if (!m_printer.StartJob()) {
            return;
        }
        m_state = State::Printing;
        if (!StartPage()) {
            return;
        }
        m_printer.SetFont(record.fontName, static_cast<int>(record.fontSize), 0, 0, 0);
        m_textHeight = m_printer.GetTextHeight(juxString());
    }

    bool IsPrinting() const { return m_state == State::Printing; }
    // What a print answers when the job stopped before drawing: 0 without a printer, else 1.
    int StoppedResult() const { return m_state == State::NoPrinter ? 0 : 1; }
    juxPrinter& Printer() { return m_printer; }
    const juxRect& Page() const { return m_page; }
    int TextHeight() const { return m_textHeight; }

    // Ends this page and starts the next; false (the job abandoned) when the next cannot start.
    bool NextPage() {
        m_printer.EndPage();
        return StartPage();
    }
    // Ends the last page and the job, unless the job was abandoned.
    void Finish() {
        if (m_state == State::Printing) {
            m_printer.EndPage();
            m_printer.EndJob();
        }
    }

  private:
    bool StartPage() {
        if (m_printer.StartPage()) {
            return true;
        }
        m_printer.AbortJob();
        m_state = State::Abandoned;
        return false;
    }

    juxPrinter m_printer;
    juxRect m_page;
    int m_textHeight = 0;
    State m_state = State::NoPrinter;
};

} // namespace

int juxBankStatement::PrintStatement(const juxString& category) {
    if (m_bound != 0) {
        juxDatabase* database = g_theApp().GetDatabase();
        if (database == nullptr || database->RecordsetMoveFirst(m_recordsetId) != 1) {
            return 0;
        }
    } else if (m_rows.empty()) {
        return 0;
    }
    ReportPrintJob job;
    if (!job.IsPrinting()) {
        return job.StoppedResult();
    }
    juxPrinter& printer = job.Printer();
    const juxRect page = job.Page();
    const int h = job.TextHeight();
    const int line = h + 2;
    const int width = page.width;
    const int right = page.GetRight();
    const int bottom = page.GetBottom();

    struct PrintColumn {
        const char16_t* label;
        int x;
        int width;
    };
    std::array<PrintColumn, 5> columns = {{{u"Date", 0, 15},
                                           {u"Transaction#", 0, 15},
                                           {u"Trans Type", 0, 15},
                                           {u"Description", 0, 40},
                                           {u"Amount", 0, 0}}};
    int x = page.x;
    for (size_t i = 0; i < columns.size(); ++i) {
        columns[i].x = x;
        columns[i].width =
            i + 1 < columns.size() ? static_cast<int>(width * columns[i].width / 100.0) : right + 1 - x;
        // Each column starts on the last pixel column of the one before.
        x = juxRect(columns[i].x, 0, columns[i].width, 1).GetRight();
    }

    const int limit = bottom - 4 * line;
    const int y = page.y + 1;
    const int y2 = y + 2 * line;
    const int y3 = y2 + 4 * line + 10;
    const int firstRowTop = y3 + 2 * h + 4;
    const int rowHeight = h + 4;
    const auto drawHead = [&] {
        printer.DrawRectColor(page, kGrey);
        printer.DrawText(PeriodTitle(), juxRect(page.x + 1, y, width - 2, line), 4, 1, 1);
        printer.DrawText(m_accountName, juxRect(page.x + 1, y + line - 1, width / 2, line), 4, 1, 1);
        // Left and right halves of a line of the head at y, line high unless told.
        const juxRect left(page.x + 10, y2, width / 2, line);
        const int rightX = left.GetRight();
        const auto halves = [&](int top, const juxString& leftText, const juxString& rightText) {
            printer.DrawText(leftText, juxRect(page.x + 10, top, width / 2, line), 4, 1, 1);
            printer.DrawText(rightText, juxRect(rightX, top, right - 9 - rightX, line), 4, 1, 1);
        };
        halves(y2, TranslateLabel(u"Account#") + u": " + m_accountNumber, m_bankName);

        const juxRect footLeft(page.x, bottom - 2 * line, width / 2, 2 * line);
        const int footX = footLeft.GetRight();
        const auto footBand = [&](int top, const char16_t* leftLabel, double leftValue,
                                  const char16_t* rightLabel, double rightValue) {
            printer.DrawText(TranslateLabel(leftLabel) + u":\n" + Money(leftValue),
                             juxRect(page.x, top, width / 2, 2 * line), 4, 0, 1);
            printer.DrawText(TranslateLabel(rightLabel) + u":\n" + Money(rightValue),
                             juxRect(footX, top, right + 1 - footX, 2 * line), 4, 0, 1);
        };
        footBand(bottom - 2 * line, u"Actual Posted Balance", m_postedBalance, u"Current Balance",
                 m_actualBalance);
        footBand(bottom - 4 * line, u"Total Deposits", m_totalDeposits, u"Total Withdrawals",
                 m_totalWithdrawals);

        halves(y2 + line, m_accountAddress, m_bankAddress);
        halves(y2 + 2 * line, m_accountCityLine, m_bankCityLine);
        halves(y2 + 3 * line, m_accountTelephone, m_bankTelephone);

        printer.DrawLine(page.x, y3, right, y3);
        printer.DrawLine(page.x, limit, right, limit);
        for (const PrintColumn& column : columns) {
            const int edge = juxRect(column.x, 0, column.width, 1).GetRight();
            printer.DrawLine(edge, y3, edge, limit);
            printer.DrawText(TranslateLabel(column.label),
                             juxRect(column.x + 1, y3 + 1, column.width - 2, 2 * h + 4), 4, 1, 1);
        }
    };

    drawHead();
    int rowTop = firstRowTop;
    ForEachRecord([&](const WBANKTRANSACTION& record) {
        if (rowTop + rowHeight > limit) {
            // A fresh page that cannot hold one row never will: the job ends with this one page.
            if (rowTop == firstRowTop) {
                return false;
            }
            if (!job.NextPage()) {
                return false;
            }
            drawHead();
            rowTop = firstRowTop;
        }
        if (!category.IsEmpty() && !record.category.EqualsNoCase(category)) {
            return true;
        }
        const std::array<const juxString*, 5> texts = {&record.date, &record.number, &record.type,
                                                       &record.description, &record.amount};
        for (size_t i = 0; i < columns.size(); ++i) {
            printer.DrawText(*texts[i],
                             juxRect(columns[i].x + 1, rowTop + 1, columns[i].width - 2, rowHeight), 4, 1, 1);
        }
        rowTop += rowHeight;
        return true;
    });
    job.Finish();
    return 1;
}

int juxBankStatement::PrintCategoryReport() {
    // One line per category number in the order the numbers first appear; its text becomes the name.
    struct CategorySum {
        juxString number;
        juxString text;
        double sum = 0.0;
    };
    std::vector<CategorySum> sums;
    ForEachRecord([&sums](const WBANKTRANSACTION& record) {
        const double amount = record.amount.ToDouble();
        for (CategorySum& line : sums) {
            if (line.number.EqualsNoCase(record.category)) {
                line.sum += amount;
                return true;
            }
        }
        sums.push_back(CategorySum{record.category, record.category, amount});
        return true;
    });

    if (juxDatabase* database = g_theApp().GetDatabase()) {
        uint32_t id = 0;
        if (database->CreateRecordset(id) == 1) {
            if (database->RecordsetOpen(id, u"categories") == 1) {
                for (int ok = database->RecordsetMoveFirst(id); ok == 1;
                     ok = database->RecordsetMoveNext(id)) {
                    juxString number;
                    juxString name;
                    database->RecordsetGetFieldValue(id, u"identitycategoryno", number);
                    database->RecordsetGetFieldValue(id, u"categoryname", name);
                    for (CategorySum& line : sums) {
                        if (line.number.EqualsNoCase(number)) {
                            line.text = name;
                        }
                    }
                }
            }
            database->RecordsetClose(id);
        }
    }

    if (sums.empty()) {
        ShowWarning(TranslateLabel(u"There are no categories to print"),
                    TranslateLabel(u"No transactions found"));
        return 0;
    }
    ReportPrintJob job;
    if (!job.IsPrinting()) {
        return job.StoppedResult();
    }
    juxPrinter& printer = job.Printer();
    const juxRect page = job.Page();
    const int line = job.TextHeight() + 2;
    int y = page.y + 1;
    for (const CategorySum& category : sums) {
        if (y + line > page.GetBottom() - 1) {
            if (!job.NextPage()) {
                break;
            }
            y = page.y + 1;
        }
        const juxRect rect(page.x + 10, y, page.width / 2, line);
        printer.DrawText(category.text, rect, 0, 1, 1);
        printer.DrawText(Money(category.sum), rect, 2, 1, 1);
        y = rect.GetBottom();
    }
    job.Finish();
    return 1;
}

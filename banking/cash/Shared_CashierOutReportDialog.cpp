// The cashier-out review: its layout, the records grid, a shift shown in the detail and the totals.
#include "banking/cash/Shared_CashierOutReportDialog.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "core/juxColor.h"
#include "core/juxMessageBox.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/window/juxColorScheme.h"
#include "ui/window/juxPaintEnvironment.h"

namespace {

// A click on a grid row's button cell starts the work: ButtonCellClicked hands the row to
// LoadShiftRecord, which copies stored texts into labels, has PlaceCounts spread the counts over
// the face value lines and ends in RecalculateTotals. Because SumLines and ValueOf read their
// numbers back from the labels, the labels have to be filled before the totals are computed. Build
// must come before all this, since LoadFaceValues writes the face values that the stored counts
// are matched against. Two tables steer the rest: kTotalLines places the totals, and kStoredValues
// ties labels to columns of the row.
constexpr int kLeft = 0;
constexpr int kRight = 2;
constexpr int kCentred = 4;
// The grid's width in characters for each column of its store (not used while bound).
constexpr int kStoreWidth = 20;
// A face value label shows the stored value followed by these blanks.
constexpr const char16_t* kFaceValuePadding = u"      ";

const juxColor kRed(255, 0, 0);
const juxColor kBlack(0, 0, 0);
const juxColor kWhite(255, 255, 255);

using T = Shared_CashierOutReportDialog::Total;

// LayOut walks the table of these entries twice, once for the texts and colours and once for the
// positions. A new Total therefore needs an entry too, or its caption stays without text and
// neither of its labels is added to the pane.
struct TotalLine {
    T total;
    const char16_t* caption;
    int column;
    int row;
};
// Where each caption and value goes: the caption spans two columns, the value sits two to the right.
constexpr TotalLine kTotalLines[] = {
    {T::EndOther, u"Other Denominations Total:", 4, 16},
    {T::CreditCards, u"Credit Cards Total:", 4, 18},
    {T::Checks, u"Checks Total:", 4, 19},
    {T::OtherNonCash, u"Other Non-Cash Total:", 4, 20},
    {T::StartingTotal, u"Starting Total:", 8, 3},
    {T::CreditCardPayments, u"Credit Card Payments:", 8, 4},
    {T::NonCashPayments, u"Non-Cash Payments:", 8, 5},
    {T::CashPayments, u"Cash Payments:", 8, 6},
    {T::Refunds, u"Refunds:", 8, 7},
    {T::Paidouts, u"Paidouts:", 8, 8},
    {T::Tips, u"Tips:", 8, 9},
    {T::ShouldHave, u"SHOULD HAVE:", 8, 10},
    {T::Have, u"HAVE:", 8, 11},
    {T::Difference, u"SHORT/OVER:", 8, 12},
};

// The row's columns whose text the detail shows as stored.
struct StoredValue {
    T total;
    const char16_t* column;
};
// Ten of the fourteen totals come from the row. StartingTotal, ShouldHave, Have and Difference are
// left out because RecalculateTotals computes them.
constexpr StoredValue kStoredValues[] = {
    {T::EndOther, u"outAmountOther"},
    {T::CreditCards, u"outAmountCreditCards"},
    {T::Checks, u"outAmountChecks"},
    {T::OtherNonCash, u"outAmountNonCash"},
    {T::CreditCardPayments, u"creditCardPayments"},
    {T::NonCashPayments, u"otherNonCashPayments"},
    {T::CashPayments, u"cashPayments"},
    {T::Refunds, u"cashRefunds"},
    {T::Paidouts, u"cashPaidouts"},
    {T::Tips, u"tips"},
};

// Relies on the order of the enum: StartingTotal is the first value of the summary and everything
// after it belongs there too. A total of the end block has to be declared before StartingTotal.
constexpr bool IsSummaryValue(T total) {
    return total >= T::StartingTotal;
}
// These three are the amounts that RecalculateTotals subtracts from SHOULD HAVE.
constexpr bool IsRed(T total) {
    return total == T::Refunds || total == T::Paidouts || total == T::Tips;
}

void MakeHeading(juxLabel& label, const char16_t* text, int alignment) {
    juxString fontName;
    juxApplication::GetDefaultFontName(fontName);
    label.SetText(juxString(text));
    label.SetAlignment(alignment);
    label.SetFont(fontName, juxApplication::GetDefaultFontSize(), 1, 0);
    label.SetUnderline(1);
}

void SetUpButton(juxButton& button, const char16_t* caption, const char16_t* image,
                 juxActionHandler* handler) {
    button.SetText(juxString(caption));
    button.SetImage(juxGetImagePath(juxString(image)), 0);
    button.SetActionHandler(handler);
}

// Turns the grid's output parameter into a return value, so that a cell can be passed straight to
// SetText or FindFaceValueLine.
juxString CellOf(juxTable& grid, int64_t row, const juxString& key) {
    juxString value;
    grid.GetCellValue(row, key, value);
    return value;
}

// Builds the name of a numbered column: "inDenomination" and 3 give "inDenomination3".
juxString Numbered(const juxString& prefix, int number) {
    return prefix + juxString::FromInt(number);
}

} // namespace

// Runs two passes so that an equal text on a later line wins over an equal amount on an earlier
// one. With the lines "20.00" and "20", a stored "20" goes to the second line; with "20.00" alone
// the first pass finds nothing and the second matches 20.0 with 20.0.
int FindFaceValueLine(const DenominationValues& faceValues, const juxString& stored) {
    const juxString wanted = stored.Trimmed();
    for (size_t line = 0; line < faceValues.size(); ++line) {
        if (faceValues[line].Trimmed().EqualsNoCase(wanted)) {
            return static_cast<int>(line);
        }
    }
    // The same amount written another way ("20" counted, "20.00" set up since).
    const double amount = juxString::RoundValue(2, wanted.ToDouble());
    // Zero and amounts under a cent stop here, as they would otherwise pair with the first line
    // that also reads as zero. The negated form turns away a NaN as well, because a comparison
    // with NaN is false.
    if (!(amount >= 0.01)) {
        return -1;
    }
    for (size_t line = 0; line < faceValues.size(); ++line) {
        // Exact equality of doubles works here because both sides have gone through the same
        // rounding to two decimals.
        if (juxString::RoundValue(2, faceValues[line].Trimmed().ToDouble()) == amount) {
            return static_cast<int>(line);
        }
    }
    return -1;
}

// For example 12.5 gives "12.50". A value of -0.004 rounds to a zero that may be negative; it
// still equals 0.0, so the positive constant is formatted instead.
juxString FormatCashAmount(double value) {
    const double cents = juxString::RoundValue(2, value);
    // A difference that rounds to nothing may carry the sign of its remainder.
    return juxString::FromDouble(cents == 0.0 ? 0.0 : cents, 2);
}

Shared_CashierOutReportDialog::Shared_CashierOutReportDialog() = default;

Shared_CashierOutReportDialog::~Shared_CashierOutReportDialog() = default;

// LoadFaceValues may return early, with or without a message box. Build carries on all the same,
// so the grid gets its columns and its table even when the face value labels stay empty.
void Shared_CashierOutReportDialog::Build(WindowEvent*) {
    SetSize(1000, 680);
    SetTitle(juxString(u"Cashier-Out Report"));
    SetCentered(1);
    SetUpButton(m_closeButton, u"Close", u"close.gif", this);
    SetUpButton(m_printButton, u"Print Report", u"print.gif", this);
    LayOut();
    m_noteField.SetEnabled(0);
    LoadFaceValues();
    m_grid.SetTitle(juxString(u"Cash-out Records"));
    AddGridColumns();
    m_grid.OpenTable(juxString(u"end_of_shift"), 1);
    m_grid.SetButtonCellListener(this);
    m_printButton.SetEnabled(0);
}

// The pane has eleven columns: 0 to 2 for the starting cash, 4 to 6 for the ending money, 8 to 10
// for the summary, with the separators in 3 and 7. Row 0 holds the grid, row 1 is a gap and the
// three blocks begin at row 2.
void Shared_CashierOutReportDialog::LayOut() {
    MakeHeading(m_start.heading, u"STARTING CASH", kCentred);
    MakeHeading(m_end.heading, u"ENDING MONEY", kCentred);
    MakeHeading(m_summaryHeading, u"SUMMARY", kCentred);
    for (CountBlock* block : {&m_start, &m_end}) {
        MakeHeading(block->columnHeadings[0], u"Denomination", kCentred);
        MakeHeading(block->columnHeadings[1], u"Count", kCentred);
        MakeHeading(block->columnHeadings[2], u"Amount", kRight);
        for (juxLabel& amount : block->amounts) {
            amount.SetAlignment(kRight);
        }
    }
    m_startOtherCaption.SetText(juxString(u"Other Denominations Total:"));
    m_startOtherValue.SetAlignment(kRight);
    for (const TotalLine& line : kTotalLines) {
        juxLabel& caption = GetTotalCaption(line.total);
        juxLabel& value = GetTotal(line.total);
        caption.SetText(juxString(line.caption));
        // This value sits in column 6, directly below the amounts of the end block, and is aligned
        // like them.
        if (line.total == T::EndOther) {
            value.SetAlignment(kRight);
        }
        if (IsSummaryValue(line.total)) {
            value.SetUnderline(1);
        }
        if (IsRed(line.total)) {
            caption.SetForegroundColor(kRed);
            value.SetForegroundColor(kRed);
        }
    }
    m_noteCaption.SetText(juxString(u"Note:"));
    m_noteCaption.SetAlignment(kLeft);
    m_leftSeparator.SetStyle(0);
    m_rightSeparator.SetStyle(0);

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int column : {100, 100, 100, 10, 100, 100, 100, 10, juxTablePanel::Fill, 100, 100}) {
        pane->AddColumn(column);
    }
    pane->AddRow(200);
    pane->AddRow(10);
    // Together with the two rows above, these make indexes 0 to 20; the buttons take the last one.
    for (int row = 0; row < 19; ++row) {
        pane->AddRow(25);
    }
    pane->Add(&m_grid, 0, 0, 11, 1, -1);
    pane->Add(&m_start.heading, 0, 2, 3, 1, -1);
    pane->Add(&m_end.heading, 4, 2, 3, 1, -1);
    pane->Add(&m_summaryHeading, 8, 2, 3, 1, -1);
    for (int end = 0; end < 2; ++end) {
        CountBlock& block = Lines(end != 0);
        const int first = end != 0 ? 4 : 0;
        for (int column = 0; column < 3; ++column) {
            pane->Add(&block.columnHeadings[static_cast<size_t>(column)], first + column, 3, 1, 1, -1);
        }
        // The twelve lines fill rows 4 to 15, and the "Other Denominations Total:" of both blocks
        // follows in row 16. A larger kDenominationCount would run into that row, whose number is
        // fixed here and in kTotalLines.
        for (int line = 0; line < kDenominationCount; ++line) {
            const auto slot = static_cast<size_t>(line);
            pane->Add(&block.faceValues[slot], first, 4 + line, 1, 1, -1);
            pane->Add(&block.counts[slot], first + 1, 4 + line, 1, 1, -1);
            pane->Add(&block.amounts[slot], first + 2, 4 + line, 1, 1, -1);
        }
    }
    pane->Add(&m_startOtherCaption, 0, 16, 2, 1, -1);
    pane->Add(&m_startOtherValue, 2, 16, 1, 1, -1);
    for (const TotalLine& line : kTotalLines) {
        pane->Add(&GetTotalCaption(line.total), line.column, line.row, 2, 1, -1);
        pane->Add(&GetTotal(line.total), line.column + 2, line.row, 1, 1, -1);
    }
    pane->Add(&m_noteCaption, 8, 13, 3, 1, -1);
    pane->Add(&m_noteField, 8, 14, 3, 5, -1);
    pane->Add(&m_leftSeparator, 3, 2, 1, 19, -1);
    pane->Add(&m_rightSeparator, 7, 2, 1, 19, -1);
    pane->Add(&m_printButton, 0, 20, 1, 1, -1);
    pane->Add(&m_closeButton, 10, 20, 1, 1, -1);
}

// These columns are only part of what is read from a row: LoadShiftRecord also asks the grid for
// keys that are not added here, such as inAmountOther. The selectButton column is the single one
// of the button kind, which is why ButtonCellClicked need not look at the column key.
void Shared_CashierOutReportDialog::AddGridColumns() {
    const struct {
        const char16_t* key;
        const char16_t* caption;
        int width;
        int alignment;
        int kind;
    } columns[] = {
        {u"cashieredInDateTime", u"Cashiered-In Date", 100, kLeft, juxTable::KindTimeStamp},
        {u"cashieredOutDateTime", u"Cashiered-Out Date", 100, kLeft, juxTable::KindTimeStamp},
        {u"identityemployeeno", u"Employee#", 100, kCentred, juxTable::KindText},
        {u"note", u"Note", 200, kLeft, juxTable::KindText},
        {u"selectButton", u"Show Detail", 100, kCentred, juxTable::KindButton},
    };
    for (const auto& column : columns) {
        m_grid.AddColumn(juxString(column.key), juxString(column.caption), column.width, column.alignment, 0,
                         column.kind, juxString(), 9, 2, kWhite, kBlack, 1, 0, 0, 0, 0, juxString(),
                         juxString(), kStoreWidth);
    }
}

void Shared_CashierOutReportDialog::LoadFaceValues() {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    juxScopedRecordset recordset(*database);
    const ActiveDenominations found = FindActiveDenominations(*database, recordset);
    if (found == ActiveDenominations::Missing) {
        ShowError(
            juxString(u"You have not setup the currency denominations. Please do so before cashiering in"),
            juxString(u"Missing Setup"));
        return;
    }
    // Any other failure to find the row ends without a message and leaves the labels as they are.
    if (found != ActiveDenominations::Found) {
        return;
    }
    const DenominationValues values = ReadDenominations(recordset);
    for (size_t line = 0; line < values.size(); ++line) {
        // The blanks become part of the label's text, and PlaceCounts reads that text back.
        // FindFaceValueLine trims both sides for this reason; without it "20" and "20" with blanks
        // would differ in the first pass.
        const juxString shown = values[line] + kFaceValuePadding;
        m_start.faceValues[line].SetText(shown);
        m_end.faceValues[line].SetText(shown);
    }
}

void Shared_CashierOutReportDialog::OnCancel() {
    Close();
}

void Shared_CashierOutReportDialog::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    if (event->GetSourceId() == m_closeButton.GetId()) {
        Close();
    } else if (event->GetSourceId() == m_printButton.GetId()) {
        PrintShiftRecord();
    }
}

void Shared_CashierOutReportDialog::ButtonCellClicked(juxTable* table, int64_t row, const juxString&) {
    if (table != nullptr && table->GetId() == m_grid.GetId()) {
        LoadShiftRecord(row);
    }
}

void Shared_CashierOutReportDialog::LoadShiftRecord(int64_t row) {
    // Tested before anything is cleared, so a row outside the grid leaves the shift on screen
    // untouched.
    if (row < 0 || row >= m_grid.GetRowCount()) {
        return;
    }
    // The counts of the shift shown before go; every value is replaced below.
    for (CountBlock* block : {&m_start, &m_end}) {
        for (juxLabel& count : block->counts) {
            count.SetText(juxString());
        }
    }
    // The time stamps have no label in the detail. They are kept for PrintShiftRecord, which
    // formats them when it prints.
    m_cashieredIn = CellOf(m_grid, row, u"cashieredInDateTime");
    m_cashieredOut = CellOf(m_grid, row, u"cashieredOutDateTime");
    m_startOtherValue.SetText(CellOf(m_grid, row, u"inAmountOther"));
    for (const StoredValue& stored : kStoredValues) {
        GetTotal(stored.total).SetText(CellOf(m_grid, row, juxString(stored.column)));
    }
    PlaceCounts(row, m_start, u"in");
    PlaceCounts(row, m_end, u"out");
    m_noteField.SetText(CellOf(m_grid, row, u"note"));
    // Has to follow all the SetText calls above, because it works from the label texts and not
    // from the row.
    RecalculateTotals();
    m_printButton.SetEnabled(1);
}

// The position of a stored pair does not matter, only its face value: with "20.00" in
// inDenomination3, "5" in inCount3 and "20" on the second line, the "5" appears on the second
// line. A face value without a line gives -1 and its count is not shown.
void Shared_CashierOutReportDialog::PlaceCounts(int64_t row, CountBlock& block, const char16_t* prefix) {
    DenominationValues faceValues;
    for (size_t line = 0; line < faceValues.size(); ++line) {
        faceValues[line] = block.faceValues[line].GetText();
    }
    const juxString denomination = juxString(prefix) + u"Denomination";
    const juxString count = juxString(prefix) + u"Count";
    for (int number = 1; number <= kDenominationCount; ++number) {
        const int line = FindFaceValueLine(faceValues, CellOf(m_grid, row, Numbered(denomination, number)));
        if (line >= 0) {
            block.counts[static_cast<size_t>(line)].SetText(CellOf(m_grid, row, Numbered(count, number)));
        }
    }
}

// Five pieces of 20 write "100.00" on their line and add 100 to the sum. The sum takes the
// unrounded product; rounding happens when a total is formatted.
double Shared_CashierOutReportDialog::SumLines(CountBlock& block) {
    double sum = 0.0;
    for (size_t line = 0; line < block.amounts.size(); ++line) {
        const double amount =
            block.counts[line].GetText().ToDouble() * block.faceValues[line].GetText().ToDouble();
        block.amounts[line].SetText(FormatCashAmount(amount));
        sum += amount;
    }
    return sum;
}

// Example: a start of 100, cash payments of 250, card payments of 80, refunds of 10, paidouts of 5
// and tips of 15 give a SHOULD HAVE of 400. Counted cash of 317.50 and card slips of 80 give a
// HAVE of 397.50, so the difference is "-2.50" under a red "Short:".
void Shared_CashierOutReportDialog::RecalculateTotals() {
    const double starting = m_startOtherValue.GetText().ToDouble() + SumLines(m_start);
    const double have = ValueOf(T::EndOther) + ValueOf(T::CreditCards) + ValueOf(T::Checks) +
                        ValueOf(T::OtherNonCash) + SumLines(m_end);
    // Both sides cover the same tenders: what HAVE counts of cards and other non-cash payments, SHOULD
    // HAVE expects from the shift's takings.
    const double shouldHave = ValueOf(T::CashPayments) + starting - ValueOf(T::Refunds) -
                              ValueOf(T::Paidouts) - ValueOf(T::Tips) + ValueOf(T::CreditCardPayments) +
                              ValueOf(T::NonCashPayments);
    GetTotal(T::StartingTotal).SetText(FormatCashAmount(starting));
    GetTotal(T::ShouldHave).SetText(FormatCashAmount(shouldHave));
    GetTotal(T::Have).SetText(FormatCashAmount(have));
    // The caption follows the difference as shown, to the cent: sums of dimes leave a remainder of
    // about 1e-16 that must not read as over or short.
    const double difference = juxString::RoundValue(2, have - shouldHave);
    GetTotal(T::Difference).SetText(FormatCashAmount(difference));
    juxLabel& caption = GetTotalCaption(T::Difference);
    // Each branch sets text and colour both, since the caption may still be red from the shift
    // shown before. The caption given by LayOut lasts only until the first call.
    if (difference > 0) {
        caption.SetText(juxString(u"Over:"));
        caption.SetForegroundColor(juxSchemeTextColor());
    } else if (difference < 0) {
        caption.SetText(juxString(u"Short:"));
        caption.SetForegroundColor(kRed);
    } else {
        caption.SetText(juxString(u"Over/Short:"));
        caption.SetForegroundColor(juxSchemeTextColor());
    }
}

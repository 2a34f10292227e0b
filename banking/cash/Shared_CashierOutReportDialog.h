// The "Cashier-Out Report" dialog: the recorded shifts (every row of end_of_shift, inactive ones too, in
// the database's order) above, and one shift in detail below: the starting cash counted by face value,
// the ending money with its non-cash totals, and the summary of what the drawer should hold (SHOULD
// HAVE), what it holds (HAVE) and the difference under "Over:", the red "Short:" or "Over/Short:". The
// face values are the station's active denominations; a stored count goes to the line of its face
// value. Every amount lives only as label text: the totals are recomputed from the label texts. Print
// Report prints the shown shift on the station printer (Shared_CashierOutReportPrint.cpp).
//
// It only reads: no screen of the program writes end_of_shift, and no right is tested.
#pragma once

#include "banking/cash/ActiveDenominations.h"
#include "ui/controls/juxButton.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxSeparator.h"
#include "ui/controls/juxTextArea.h"
#include "ui/grids/table/juxTable.h"
#include "ui/window/juxDialog.h"
#include "ui/window/juxTableListener.h"

#include <array>
#include <cstdint>

class Shared_CashierOutReportDialog : public juxDialog, public juxTableListener {
  public:
    // The value labels of the end block's totals and of the summary, in their order on the screen.
    enum Total {
        EndOther,
        CreditCards,
        Checks,
        OtherNonCash,
        StartingTotal,
        CreditCardPayments,
        NonCashPayments,
        CashPayments,
        Refunds,
        Paidouts,
        Tips,
        ShouldHave,
        Have,
        Difference,
        kTotalCount,
    };

    Shared_CashierOutReportDialog();
    ~Shared_CashierOutReportDialog() override;

    // 1000 x 680, centred: the records grid bound to end_of_shift, the three blocks, Print Report
    // (disabled until a shift is shown) and Close. Without an active denominations row the box "Missing
    // Setup" comes first and the face values stay empty.
    void Build(WindowEvent* event) override;
    void OnCancel() override;
    // Close closes, Print Report prints; recognised by the event's source id.
    void HandleAction(ActionEvent* event) override;

    // A "Show Detail" cell of the records grid shows its row.
    void ButtonCellClicked(juxTable* table, int64_t row, const juxString& columnKey) override;
    void EditRowRequested(juxTable*, int64_t) override {}
    void DeleteRowRequested(juxTable*, int64_t) override {}

    // Shows the grid's row in the detail and enables Print Report; nothing for a row outside the grid.
    void LoadShiftRecord(int64_t row);
    // The line amounts and the totals recomputed from the label texts.
    void RecalculateTotals();
    // The shown shift on the station printer (or the printer the print dialog chooses).
    void PrintShiftRecord();

    juxTable& GetRecordsGrid() { return m_grid; }
    juxTextArea& GetNoteField() { return m_noteField; }
    juxButton& GetPrintButton() { return m_printButton; }
    juxButton& GetCloseButton() { return m_closeButton; }
    // Line 0 to 11 of the start (end) block.
    juxLabel& GetFaceValue(bool end, int line) { return Lines(end).faceValues.at(static_cast<size_t>(line)); }
    juxLabel& GetCount(bool end, int line) { return Lines(end).counts.at(static_cast<size_t>(line)); }
    juxLabel& GetAmount(bool end, int line) { return Lines(end).amounts.at(static_cast<size_t>(line)); }
    juxLabel& GetStartOther() { return m_startOtherValue; }
    juxLabel& GetTotal(Total total) { return m_totalValues.at(static_cast<size_t>(total)); }
    juxLabel& GetTotalCaption(Total total) { return m_totalCaptions.at(static_cast<size_t>(total)); }

  private:
    struct CountBlock {
        juxLabel heading;
        std::array<juxLabel, 3> columnHeadings;
        std::array<juxLabel, kDenominationCount> faceValues;
        std::array<juxLabel, kDenominationCount> counts;
        std::array<juxLabel, kDenominationCount> amounts;
    };
    CountBlock& Lines(bool end) { return end ? m_end : m_start; }

    void LayOut();
    void AddGridColumns();
    void LoadFaceValues();
    // Each stored count of the row (inCount1 ... or outCount1 ...) on the line of its face value.
    void PlaceCounts(int64_t row, CountBlock& block, const char16_t* prefix);
    // The block's line amounts written; answers their sum.
    double SumLines(CountBlock& block);
    double ValueOf(Total total) { return GetTotal(total).GetText().ToDouble(); }

    // The shown shift's time stamps, as stored.
    juxString m_cashieredIn;
    juxString m_cashieredOut;
    juxTable m_grid;
    juxLabel m_noteCaption;
    juxTextArea m_noteField;
    juxLabel m_summaryHeading;
    CountBlock m_start;
    juxLabel m_startOtherCaption;
    juxLabel m_startOtherValue;
    CountBlock m_end;
    std::array<juxLabel, kTotalCount> m_totalCaptions;
    std::array<juxLabel, kTotalCount> m_totalValues;
    juxSeparator m_leftSeparator;
    juxSeparator m_rightSeparator;
    juxButton m_closeButton;
    juxButton m_printButton;
};

// The line (0 to 11) of the face values that a stored face value's count goes to: the first whose text
// equals it (both trimmed, letter case ignored), else the first of the same amount to the cent (both
// read as numbers, the amount at least 0.01); -1 when none is.
int FindFaceValueLine(const DenominationValues& faceValues, const juxString& stored);

// An amount with two decimals, rounded half away from zero; a zero is "0.00", never "-0.00".
juxString FormatCashAmount(double value);

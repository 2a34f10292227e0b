// The account register of one bank account: a grid of the account's deposits and withdrawals, each cell
// edited in place through the editable grid it derives from, with the four totals (deposits, debits,
// actual and posted balance), a header with the bank's and the account holder's name and address, and
// the period shown. It prints the same rows as a paged statement and as a report of sums per category.
//
// Rows come from one of two places: its own list of transactions (from construction until the first
// SetRecordset), or, once bound, the rows of a recordset of the application database that the register
// screen opened and keeps owning (the statement never closes it). Bound, a cell edit and a delete write
// through at once; an add or SetCurrentTransaction leave the row pending until the screen updates the
// recordset.
//
// One rule decides a transaction's kind everywhere (totals, the Trans Type cell, the deposit flag): a
// type equal to "W" (ignoring case and surrounding blanks) is a withdrawal, any other type a deposit.
//
// Layout: every paint lays out the header, the columns, the totals and the row strip; until the first
// paint no row fits, so the grid scrolls nothing and no point hits a row. Category names come from a
// cache of the active bank categories, filled on first need and refilled by LoadCategories.
//
// Files: this one (rows, cells, editing, categories), ...Paint.cpp (layout, drawing, hit tests) and
// ...Print.cpp (the printed statement and the category report).
#pragma once

#include "core/juxProperty.h"
#include "core/juxRect.h"
#include "core/juxString.h"
#include "ui/controls/juxScrollableEditableComponent.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class juxBankStatement : public juxScrollableEditableComponent {
  public:
    // One transaction held by the statement itself.
    class WBANKTRANSACTION {
      public:
        WBANKTRANSACTION() = default;
        WBANKTRANSACTION(const WBANKTRANSACTION&) = default;
        WBANKTRANSACTION& operator=(const WBANKTRANSACTION&) = default;
        virtual ~WBANKTRANSACTION() = default;

        // Stored form "YYYYMMDD".
        juxString date;
        juxString number;
        // "D" deposit, "W" withdrawal.
        juxString type;
        // Payee of a withdrawal; empty for a deposit.
        juxString paidTo;
        juxString description;
        // The bank category's identitycategoryno, as text.
        juxString category;
        juxString amount = juxString(u"0");
        // "Y" or "N"; only posted transactions count in the posted balance.
        juxString posted = juxString(u"N");
    };

    // The register's columns, in the order of every cell operation.
    enum Column {
        kDateColumn,
        kNumberColumn,
        kPostedColumn,
        kTypeColumn,
        kDescriptionColumn,
        kCategoryColumn,
        kAmountColumn,
        kColumnCount
    };

    // Class name "juxBankStatement", local and empty, placeholders in the header.
    juxBankStatement();
    // Discards the local rows and the caches; a bound recordset stays open (it is the screen's).
    ~juxBankStatement() override;

    // Names of the recordset's columns that hold each field; 1, no repaint. The account column is kept
    // for the screen and read by nothing here.
    int SetTypeColumn(const juxString& name);
    int SetDateColumn(const juxString& name);
    int SetNumberColumn(const juxString& name);
    int SetPaidToColumn(const juxString& name);
    int SetDescriptionColumn(const juxString& name);
    int SetAmountColumn(const juxString& name);
    int SetCategoryColumn(const juxString& name);
    int SetPostedColumn(const juxString& name);
    int SetAccountColumn(const juxString& name);

    // The header texts; each city line becomes city + ", " + state + " " + zip code. Repaints.
    void SetAccountHeader(const juxString& accountNumber, const juxString& bankName,
                          const juxString& bankAddress, const juxString& bankCity, const juxString& bankState,
                          const juxString& bankZip, const juxString& bankTelephone,
                          const juxString& accountName, const juxString& accountAddress,
                          const juxString& accountCity, const juxString& accountState,
                          const juxString& accountZip, const juxString& accountTelephone);
    // The period as display text, kept unchanged. Repaints.
    void SetStartDate(const juxString& date);
    void SetEndDate(const juxString& date);

    // Binds the rows to the recordset (the local rows are discarded), recomputes the totals, makes row 0
    // current and first visible. There is no way back to local rows. 1.
    int SetRecordset(uint32_t recordsetId);
    int IsBound() const { return m_bound; }

    // Append a transaction (date in stored form, posted a flag) and make it current; the totals follow
    // without a full pass. 0 when the recordset refuses a new row (nothing changes).
    int AddDeposit(const juxString& number, const juxString& date, const juxString& description,
                   const juxString& amount, const juxString& category, int posted);
    int AddWithdrawal(const juxString& number, const juxString& date, const juxString& paidTo,
                      const juxString& description, const juxString& amount, const juxString& category,
                      int posted);
    // The current row's fields as stored; the flags 1 or 0. 0 when there is no current row.
    int GetCurrentTransaction(int& deposit, juxString& number, juxString& date, juxString& paidTo,
                              juxString& description, juxString& amount, juxString& category, int& posted);
    // Overwrites every field of the current row (type "D" or "W", posted "Y" or "N" by the flags),
    // recomputes the totals and repaints. Bound, the change waits for the screen's update. 0 when there
    // is no current row.
    int SetCurrentTransaction(int deposit, const juxString& number, const juxString& date,
                              const juxString& paidTo, const juxString& description, const juxString& amount,
                              const juxString& category, int posted);
    // Deletes the current row (bound: written back at once), recomputes the totals and keeps the current
    // row on the rows. 0 when nothing was deleted.
    int DeleteCurrentTransaction();

    // Refills the category cache from the active bank categories of the table "categories".
    void LoadCategories();
    // The cached name of a category number (ignoring case); 0 and name untouched when it is none.
    int FindCategoryName(const juxString& number, juxString& name);
    // Recomputes the four totals over every row.
    void ComputeBalances();

    // Prints the rows (every row, or those of one category number) on the report printer, with the
    // header and the totals on every page. 0 when there is no row or no printer; else 1, also when the
    // job could not be started or was abandoned.
    int PrintStatement(const juxString& category);
    // Prints one line per category with the sum of its amounts. With no transaction a warning and 0; 0
    // when no printer could be opened; else 1.
    int PrintCategoryReport();

    double GetPostedBalance() const { return m_postedBalance; }
    double GetActualBalance() const { return m_actualBalance; }
    double GetTotalDeposits() const { return m_totalDeposits; }
    double GetTotalWithdrawals() const { return m_totalWithdrawals; }

    // The layout of the last paint.
    const juxRect& GetColumnHeaderRect(int column) const;
    const std::vector<juxRect>& GetRowRects() const { return m_rowRects; }

    // The grid's contract.

    int GetNumRows() override;
    int GetNumVisibleRows() override { return m_visibleRowCount; }
    int GetNumColumns() override { return kColumnCount; }
    // The absolute row of the row rectangle under the point; -1 for none.
    int RowAtPoint(int x, int y) override;
    // The column whose header spans x, on a row only; -1 for none.
    int ColumnAtPoint(int x, int y) override;
    // Every cell of a row is editable: masked date, text, check, choice, text, choice, number.
    int GetCellEditInfo(int row, int column, int& editable, int& type, juxString& mask) override;
    // Trans Type: ("W", "DEBIT"), ("D", "DEPOSIT"); Category: the cached categories; else 0, empty.
    int GetCellChoices(int row, int column, std::vector<juxProperty>& choices) override;
    // "Y" and "N" for every cell.
    int GetCheckValues(int row, int column, juxString& onValue, juxString& offValue) override;
    // The cell of a visible row as the last paint placed it; 0 for a row off the page.
    int GetCellRect(int row, int column, juxRect& rect) override;
    // Stores an edited value (a display date back in stored form); bound, written back at once.
    int SetCellText(int row, int column, const juxString& text) override;
    // The value an editor starts from: the date in display form, every other field as stored.
    int GetCellText(int row, int column, juxString& text) override;
    void PaintCells(juxDrawable* surface, juxRect rect) override;
    void CurrentRowChanged(int, int) override {}
    void RowDoubleClicked(MouseEvent*, int) override {}

    // The type rule above, and its companion for the posted flag ("Y", ignoring case and blanks).
    static bool IsWithdrawal(const juxString& type);
    static bool IsPosted(const juxString& posted);

  private:
    // The fields of a transaction; the recordset column of each is named by m_columnNames.
    enum Field {
        kDateField,
        kNumberField,
        kTypeField,
        kPaidToField,
        kDescriptionField,
        kCategoryField,
        kAmountField,
        kPostedField,
        kFieldCount
    };

    static Field FieldOfColumn(int column);
    static juxString& FieldOf(WBANKTRANSACTION& record, Field field);

    bool IsRow(int row) { return row >= 0 && row < GetNumRows(); }
    // Bound: the recordset on the row; local: whether the row exists.
    bool PositionOn(int row);
    // A field of a positioned row.
    juxString ReadField(int row, Field field);
    void WriteField(int row, Field field, const juxString& text);
    // Every field of the row; false when it cannot be positioned on.
    bool ReadRecord(int row, WBANKTRANSACTION& record);
    // Every field of the recordset's current row.
    WBANKTRANSACTION ReadCurrentRecord();
    // Appends the record (bound: a new pending row) and makes it current; the totals follow.
    int AddTransaction(const WBANKTRANSACTION& record);
    // Each row in order (bound: first to last through the recordset); visit answers false to stop.
    void ForEachRecord(const std::function<bool(const WBANKTRANSACTION&)>& visit);
    void EnsureCategories();

    // Layout and drawing (...Paint.cpp).
    void ComputeLayout(juxDrawable* surface, const juxRect& body);
    void PaintHeader(juxDrawable* surface, const juxRect& area);
    void PaintTotals(juxDrawable* surface, const juxRect& area);
    void PaintRows(juxDrawable* surface, const juxRect& area);
    void PaintRow(juxDrawable* surface, const juxRect& rowRect, int row, const WBANKTRANSACTION& record);
    juxString PeriodTitle() const;

    std::vector<juxProperty> m_categories;
    uint32_t m_recordsetId = 0;
    int m_bound = 0;
    std::vector<WBANKTRANSACTION> m_rows;
    int m_headerRowHeight = 30;
    int m_rowsTop = 0;
    int m_rowsBottom = 0;
    std::array<juxString, kFieldCount> m_columnNames;
    juxString m_accountColumn;
    // Band of the account number, the two address blocks, the column headers and the total boxes.
    juxRect m_band;
    juxRect m_bankBlock;
    juxRect m_accountBlock;
    std::array<juxRect, kColumnCount> m_columnHeaders;
    juxRect m_depositsBox;
    juxRect m_debitsBox;
    juxRect m_actualBox;
    juxRect m_postedBox;
    juxString m_startDate;
    juxString m_endDate;
    double m_postedBalance = 0.0;
    double m_actualBalance = 0.0;
    double m_totalDeposits = 0.0;
    double m_totalWithdrawals = 0.0;
    juxString m_accountNumber = juxString(u"1234567890");
    juxString m_accountName = juxString(u"Account Name");
    juxString m_accountAddress = juxString(u"Account Address");
    juxString m_accountCityLine = juxString(u"City, State: Zipcode");
    juxString m_accountTelephone = juxString(u"Telephone");
    juxString m_bankName = juxString(u"Bank Name");
    juxString m_bankAddress = juxString(u"Bank Address");
    juxString m_bankCityLine = juxString(u"City, State: Zipcode");
    juxString m_bankTelephone = juxString(u"Telephone");
    std::vector<juxRect> m_rowRects;
    int m_visibleRowCount = 0;
};

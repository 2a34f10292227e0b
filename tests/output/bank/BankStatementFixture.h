// Helpers of the bank statement's tests: the application database on an SQLite file with a transactions
// table and the categories table, a statement given the column names the register screen gives, bound to
// a recordset of the transactions that the test owns (closed at the end), and one transaction per row of
// a case table added locally or stored in the table.
#pragma once

#include "db/juxDatabase.h"
#include "output/bank/juxBankStatement.h"
#include "tests/ui/grids/table/TableGridFixture.h"

#include <gtest/gtest.h>

#include <vector>

inline const juxString kTransactions = u"banktransactions";

// One transaction as a case table writes it: every field as stored.
struct BankRow {
    const char16_t* type;
    const char16_t* amount;
    const char16_t* posted = u"N";
    const char16_t* category = u"";
    const char16_t* number = u"";
    const char16_t* date = u"20170301";
    const char16_t* description = u"";
};

// The columns the register screen names.
inline void NameColumns(juxBankStatement& statement) {
    statement.SetDateColumn(u"transdate");
    statement.SetNumberColumn(u"transno");
    statement.SetTypeColumn(u"transtype");
    statement.SetPaidToColumn(u"paidto");
    statement.SetDescriptionColumn(u"description");
    statement.SetAmountColumn(u"transamount");
    statement.SetCategoryColumn(u"transcategory");
    statement.SetPostedColumn(u"posted");
    statement.SetAccountColumn(u"accountno");
}

// Local rows through the screen's add operations, then each row's stored type, amount and posted flag
// set as the case has them (an add always writes "D" or "W" and "Y" or "N").
inline void AddLocalRows(juxBankStatement& statement, const std::vector<BankRow>& rows) {
    for (const BankRow& row : rows) {
        ASSERT_EQ(statement.AddDeposit(row.number, row.date, row.description, row.amount, row.category, 0),
                  1);
        const int current = statement.GetCurrentRow();
        ASSERT_EQ(statement.SetCellText(current, juxBankStatement::kTypeColumn, row.type), 1);
        ASSERT_EQ(statement.SetCellText(current, juxBankStatement::kPostedColumn, row.posted), 1);
    }
}

// The application database (SQLite) with the transactions and categories tables.
class BankDatabase {
  public:
    BankDatabase() {
        EXPECT_TRUE(m_database.IsOpen()) << m_database.LastError();
        m_database.MakeTable(kTransactions,
                             {u"transdate", u"transno", u"transtype", u"paidto", u"description",
                              u"transamount", u"transcategory", u"posted", u"accountno"});
        m_database.MakeTable(u"categories", {u"identitycategoryno", u"categoryname", u"categorytype"});
    }
    ~BankDatabase() {
        for (uint32_t id : m_recordsets) {
            Get().RecordsetClose(id);
        }
    }
    BankDatabase(const BankDatabase&) = delete;
    BankDatabase& operator=(const BankDatabase&) = delete;

    juxDatabase& Get() { return m_database.Get(); }
    GridTestDatabase& Tables() { return m_database; }

    void StoreRows(const std::vector<BankRow>& rows) {
        std::vector<std::vector<std::pair<juxString, juxString>>> stored;
        for (const BankRow& row : rows) {
            stored.push_back({{u"transtype", row.type},
                              {u"transamount", row.amount},
                              {u"posted", row.posted},
                              {u"transcategory", row.category},
                              {u"transno", row.number},
                              {u"transdate", row.date},
                              {u"description", row.description},
                              {u"accountno", u"1001"}});
        }
        m_database.AddRows(kTransactions, stored);
    }
    // A category row (active unless told).
    void StoreCategory(const juxString& number, const juxString& name, const juxString& type = u"BANK",
                       const juxString& active = u"Y") {
        m_database.AddRows(u"categories", {{{u"identitycategoryno", number},
                                            {u"categoryname", name},
                                            {u"categorytype", type},
                                            {u"isactive", active}}});
    }
    // A recordset of every transaction, as the register screen opens one; closed with the fixture.
    uint32_t OpenTransactions() {
        uint32_t id = 0;
        EXPECT_EQ(Get().CreateRecordset(id), 1);
        EXPECT_EQ(Get().RecordsetOpen(id, kTransactions), 1) << m_database.LastError();
        m_recordsets.push_back(id);
        return id;
    }
    // One column of every stored transaction, read through a recordset of its own.
    std::vector<juxString> Stored(const juxString& column) {
        return m_database.ColumnValues(kTransactions, column);
    }

  private:
    GridTestDatabase m_database{"SQLITE"};
    std::vector<uint32_t> m_recordsets;
};

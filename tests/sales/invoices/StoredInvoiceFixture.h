// The fixture of the stored-invoice tests: the sale tables with the sale fixture's rows
// (tests/sales/SalesTablesFixture.h, AddWorkedSaleRows), the worked sale saved through the invoice
// manager as the sale screen saves it, the stock and balances read past the database wrapper, a write
// refused (on SQL by a trigger that aborts the statement, on the record-file database by the wrapper
// refusing the whole update of the table), and rows changed in place past the wrapper.
#pragma once

#include "sales/invoices/Shared_InvoiceManager.h"
#include "tests/sales/SalesTablesFixture.h"
#include "tests/sales/WorkedSale.h"
#include "tests/sales/WorkedSaleInvoice.h"
#include "tests/schema/TableRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class StoredInvoiceTest : public SalesTablesTest {
  protected:
    using RowTexts = std::vector<std::string>;

    void SetUp() override {
        SalesTablesTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        AddWorkedSaleRows(*m_db);
    }

    // Each product's number and stock ("actualinventory", which moves with "calculatedinventory").
    RowTexts Stock() { return Rows(u"inventory", {u"identityitemno", u"actualinventory"}); }
    RowTexts Balances() { return Rows(u"customers", {u"identitycustomerno", u"customerbalance"}); }

    // The worked sale (or a variant) as a new invoice of customer; 1 when saved.
    int SaveWorkedSale(Shared_InvoiceManager& manager, WorkedSaleVariant variant = WorkedSaleVariant::Plain,
                       const juxString& customer = kWorkedSaleCustomer, int quote = 0) {
        manager.NewInvoice();
        SetWorkedSaleHeader(manager, customer, quote);
        AddWorkedSaleLines(manager, variant, customer);
        return manager.SaveInvoice();
    }

    // Every row of table whose columns hold the values of where gets value in column, past the wrapper.
    void SetColumn(const juxString& table, const std::vector<SalesColumnValue>& where,
                   const juxString& column, const juxString& value) {
        uint32_t id = 0;
        ASSERT_EQ(m_db->CreateRecordset(id), 1);
        for (const auto& [whereColumn, whereValue] : where) {
            m_db->RecordsetAddFilterColumn(id, whereColumn, u"=", whereValue, 1, 0, 0);
        }
        ASSERT_EQ(m_db->RecordsetOpen(id, table), 1) << table.ToUtf8();
        for (int more = m_db->RecordsetMoveFirst(id); more == 1; more = m_db->RecordsetMoveNext(id)) {
            m_db->RecordsetSetFieldValue(id, column, value, -1);
        }
        ASSERT_EQ(m_db->RecordsetUpdate(id, -1), 1);
        m_db->RecordsetClose(id);
    }
};

// The two back-ends the stored-invoice operations are checked on.
#define JUX_STORED_INVOICE_BACKENDS ::testing::Values(juxDatabase::TypeRecordFile, juxDatabase::TypeSqlite)

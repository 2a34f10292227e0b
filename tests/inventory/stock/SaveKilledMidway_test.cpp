// A program killed at every write step of a document save: a workstation process saves an invoice (of
// a product, a package and a service, for an account customer) or a return, and is killed with SIGKILL
// just before its k-th step reaches the database, for every k the save has: on SQLite and the MariaDB
// test server the k-th statement it sends, on the record file the k-th write, length change, flush or
// rename of a file. After each kill, and the next open, every stored document is whole and stock and
// the customer's balance agree with the documents stored: the whole document or none of it.
#include "tests/inventory/WorkstationsFixture.h"

#include "tests/support/juxKillAtFileStep.h"
#include "sales/returns/StoredReturn.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <optional>

namespace {

using ::testing::IsEmpty;


constexpr int kInitialStock = 100;
constexpr const char16_t* kCustomer = u"5001";
// What one stored document moves: the invoice sells 2 of 101, a package of 101 x1 and 102 x2 and one
// service hour (product 103); the return gives back 1 of 102.
constexpr const char* kInvoiceTotal = "27.50";
constexpr const char* kReturnTotal = "2.50";

class SaveKilledMidwayTest : public WorkstationsTest {
  protected:
    void SetUp() override {
        WorkstationsTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        SaleWorld world;
        world.products = {u"101", u"102", u"103", u"201"};
        world.customers = {kCustomer};
        ASSERT_TRUE(WriteSaleWorld(*m_db, world, kInitialStock));
        // 201 is a package of 101 and two of 102; 103 is a service.
        ::AddRow(*m_db, u"inventory_groups",
                 {{u"identitygroupno", u"201"}, {u"identityitemno", u"101"}, {u"quantity", u"1"}, {u"isActive", u"Y"}});
        ::AddRow(*m_db, u"inventory_groups",
                 {{u"identitygroupno", u"201"}, {u"identityitemno", u"102"}, {u"quantity", u"2"}, {u"isActive", u"Y"}});
        ASSERT_TRUE(SetColumn(u"inventory", u"identityitemno", u"201", u"groupitem", u"Y"));
        ASSERT_TRUE(SetColumn(u"inventory", u"identityitemno", u"103", u"isService", u"Y"));
    }

    bool SetColumn(const juxString& table, const juxString& key, const juxString& value, const juxString& column,
                   const juxString& text) {
        juxScopedRecordset rows(*m_db);
        if (!rows.OpenActiveRows(table, key, value) || m_db->RecordsetMoveFirst(rows.Id()) != 1) {
            return false;
        }
        m_db->RecordsetSetFieldValue(rows.Id(), column, text, -1);
        return m_db->RecordsetUpdate(rows.Id(), -1) != 0;
    }

    enum class Document { Invoice, Return };

    // Saves the document in this (workstation) process; 0 when it was stored.
    static int Save(Document document) {
        if (document == Document::Invoice) {
            Shared_InvoiceManager invoice;
            const juxString empty;
            invoice.SetHeader(u"20260105", u"7", kCustomer, empty, empty, empty, empty, 0, empty, empty, empty, empty,
                              empty, empty, empty, empty, 0, 0, empty, empty, empty);
            const struct {
                const char16_t* item;
                const char16_t* quantity;
                const char16_t* price;
                int service;
            } lines[] = {{u"101", u"2", u"2.50", 0}, {u"201", u"1", u"10.00", 0}, {u"103", u"1", u"12.50", 1}};
            for (const auto& line : lines) {
                int service = line.service;
                invoice.AddLine(line.item, u"SKU" + juxString(line.item), empty, service, empty, u"Item", line.quantity,
                                line.price, line.price, u"1.00", u"0", u"0", u"0", u"0", u"0.00", empty, empty,
                                kCustomer, u"7", u"20260105", empty, u"0.00", empty);
            }
            return invoice.SaveInvoice() == 1 ? 0 : 1;
        }
        StoredReturn stored;
        stored.Start(kCustomer);
        RETURNLINE line;
        line.identityitemno = u"102";
        line.scancode = u"SKU102";
        line.itemdescription = u"Item";
        line.quantity = u"1";
        line.unitprice = u"2.50";
        line.optionsprice = u"0";
        line.taxrate = u"0";
        line.discountpercent = u"0";
        line.sdate = u"20260105";
        line.identityemployeeno = u"7";
        return stored.Save({line}) == StoredReturn::SaveResult::Saved ? 0 : 1;
    }

    // Saves the document in a workstation process killed before its k-th step (0: never); the steps
    // the save took when it was not killed.
    int SaveKilledAt(Document document, int k, WorkstationEnd* end = nullptr) {
        const std::string steps = m_folder.File("steps.txt");
        const std::vector<WorkstationEnd> ends =
            RunWorkstations(1, [&](juxDatabase& database, const std::string& folder, int) {
                AttachWorkstation(database, folder);
                int count = 0;
                auto* sql = dynamic_cast<juxDbSQL*>(&database);
                std::optional<juxKillAtFileStep> files;
                if (sql != nullptr) {
                    sql->SetStatementObserver([&count, k](const juxString&) {
                        if (++count == k) {
                            ::raise(SIGKILL);
                        }
                    });
                } else {
                    files.emplace(k);
                }
                const int result = Save(document);
                std::ofstream(steps) << (sql != nullptr ? count : files->Steps()) << "\n";
                return result;
            });
        if (end != nullptr) {
            *end = ends[0];
        }
        int taken = 0;
        std::ifstream(steps) >> taken;
        return taken;
    }

    // What is stored holds together: every invoice and return whole, and stock and balance those of
    // the whole documents stored. Empty when it does.
    std::vector<std::string> Disagreements() {
        std::vector<std::string> found;
        int invoices = 0;
        for (const std::string& row : Rows(u"invoice_header", {u"identityinvoiceno", u"invoiceTotal", u"isActive"})) {
            const std::vector<std::string> parts = SplitText(row + "|", '|');
            ++invoices;
            const size_t lines = Count(u"invoice_detail", parts[0]);
            if (lines != 3 || parts[1] != kInvoiceTotal) {
                found.push_back("invoice " + row + " with " + std::to_string(lines) + " lines");
            }
        }
        if (Rows(u"invoice_detail", {u"identityinvoiceno"}).size() != static_cast<size_t>(3 * invoices)) {
            found.push_back("invoice lines without their header");
        }
        int returns = 0;
        for (const std::string& row : Rows(u"returns_header", {u"identityinvoiceno"})) {
            ++returns;
            if (Count(u"returns", row) != 1) {
                found.push_back("return " + row + " without its row");
            }
        }
        if (Rows(u"returns", {u"identityinvoiceno"}).size() != static_cast<size_t>(returns)) {
            found.push_back("return rows without their header");
        }
        const auto text = [](int whole) { return juxString::FromInt(whole).ToUtf8() + ".00"; };
        const std::map<std::string, std::string> expected = {
            {"101", text(kInitialStock - 3 * invoices)},
            {"102", text(kInitialStock - 2 * invoices + returns)},
            {"103", text(kInitialStock - invoices)},
            {"201", text(kInitialStock)},
        };
        std::map<std::string, std::string> stock = StockByProduct();
        for (const auto& [product, amount] : expected) {
            // A product that never moved keeps the text it was written with.
            const std::string& seen = stock[product];
            if (seen != amount + "/" + amount) {
                found.push_back("product " + product + " stock " + seen + ", not " + amount + " (" +
                                std::to_string(invoices) + " invoices, " + std::to_string(returns) + " returns)");
            }
        }
        const int64_t balance =
            SumByKey(u"customers", u"identitycustomerno", u"customerbalance")[juxString(kCustomer).ToUtf8()];
        const int64_t owed = invoices * CentsOf(kInvoiceTotal) - returns * CentsOf(kReturnTotal);
        if (balance != owed) {
            found.push_back("balance " + std::to_string(balance) + " cents, not " + std::to_string(owed));
        }
        return found;
    }

    size_t Count(const juxString& table, const std::string& number) {
        size_t count = 0;
        for (const std::string& row : Rows(table, {u"identityinvoiceno"})) {
            count += row == number ? 1 : 0;
        }
        return count;
    }

    void KillAtEveryStep(Document document) {
        WorkstationEnd end;
        const int steps = SaveKilledAt(document, 0, &end);
        ASSERT_EQ(end.code, 0) << "the save without a kill was refused";
        ASSERT_GT(steps, 0);
        ASSERT_THAT(Disagreements(), IsEmpty());
        for (int k = 1; k <= steps; ++k) {
            SCOPED_TRACE("killed before step " + std::to_string(k) + " of " + std::to_string(steps));
            SaveKilledAt(document, k, &end);
            EXPECT_TRUE(end.killed || end.code == 0);
            const std::vector<std::string> found = Disagreements();
            EXPECT_THAT(found, IsEmpty());
            if (!found.empty()) {
                return;
            }
        }
    }

    // The record file takes back nothing of a unit a kill cut short until it keeps a rollback journal.
    bool RecordFileRollsBack() {
        if (m_env.IsSql() || m_db->BeginTransaction(0) != 1) {
            return true;
        }
        return m_db->RollbackTransaction(0) == 1;
    }
};

TEST_P(SaveKilledMidwayTest, AnInvoiceIsStoredWholeOrNotAtAll) {
    if (!RecordFileRollsBack()) {
        GTEST_SKIP() << "the record file has no rollback journal on this branch";
    }
    KillAtEveryStep(Document::Invoice);
}

TEST_P(SaveKilledMidwayTest, AReturnIsStoredWholeOrNotAtAll) {
    if (!RecordFileRollsBack()) {
        GTEST_SKIP() << "the record file has no rollback journal on this branch";
    }
    KillAtEveryStep(Document::Return);
}

INSTANTIATE_TEST_SUITE_P(Backends, SaveKilledMidwayTest,
                         ::testing::Values(juxDatabase::TypeRecordFile, juxDatabase::TypeSqlite,
                                           juxDatabase::TypeMariaDb),
                         WorkstationsBackendName);

} // namespace

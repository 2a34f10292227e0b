// Several workstations saving many sales at once over one database (six processes on the MariaDB test
// server, three on one SQLite file), each through the program's sale path with the inventory's stock
// mover and the customers' balance mover: afterwards every product's stock is its initial stock less
// what the stored invoices sold, every customer's balance is its charges less its payments, every
// invoice's paid total is the sum of its payments, and no invoice number is used twice. A few products
// and customers are shared by all, so that the tills meet on the same rows.
#include "tests/inventory/WorkstationsFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace {

using ::testing::IsEmpty;

constexpr int kInitialStock = 1000;

class SalesAtOnceTest : public WorkstationsTest {
  protected:
    SaleWorld World() const {
        SaleWorld world;
        for (const char16_t* product : {u"101", u"102", u"103", u"104"}) {
            world.products.push_back(product);
        }
        for (const char16_t* customer : {u"5001", u"5002", u"5003"}) {
            world.customers.push_back(customer);
        }
        return world;
    }
};

TEST_P(SalesAtOnceTest, StockBalancesAndPaidTotalsAgreeWithEverySaleStored) {
    const bool server = m_env.IsMariaDb();
    const int workstations = server ? 6 : 3;
    const int sales = server ? 40 : 25;
    const SaleWorld world = World();
    ASSERT_TRUE(WriteSaleWorld(*m_db, world, kInitialStock));
    const std::vector<WorkstationEnd> ends =
        RunWorkstations(workstations, [&](juxDatabase& database, const std::string& folder, int index) {
            AttachWorkstation(database, folder);
            SaleWorkstation till(world, 31u * static_cast<uint32_t>(index + 1), folder + "/ledger.txt");
            return till.Run(sales) == sales ? 0 : 1;
        });
    for (const WorkstationEnd& end : ends) {
        EXPECT_EQ(end.code, 0) << "a workstation had a sale refused";
    }

    // What the saves and postings reported stored.
    std::map<std::string, int64_t> sold;
    std::map<std::string, int64_t> charged;
    std::map<std::string, int64_t> paid;
    std::map<std::string, int64_t> paidOfInvoice;
    std::map<std::string, int64_t> totalOfInvoice;
    std::vector<std::string> numbers;
    for (int child = 0; child < workstations; ++child) {
        std::ifstream ledger(m_folder.File("workstation" + std::to_string(child) + "/ledger.txt"));
        for (std::string line; std::getline(ledger, line);) {
            const std::vector<std::string> parts = SplitText(line, '|');
            if (parts[0] == "I") {
                numbers.push_back(parts[1]);
                charged[parts[2]] += CentsOf(parts[3]);
                totalOfInvoice[parts[1]] = CentsOf(parts[3]);
                for (const std::string& item : SplitText(parts[4], ',')) {
                    const size_t colon = item.find(':');
                    sold[item.substr(0, colon)] += std::stoi(item.substr(colon + 1));
                }
            } else if (parts[0] == "P") {
                paid[parts[2]] += CentsOf(parts[3]);
                paidOfInvoice[parts[1]] += CentsOf(parts[3]);
            }
        }
    }
    EXPECT_EQ(numbers.size(), static_cast<size_t>(workstations * sales));
    EXPECT_EQ(std::set<std::string>(numbers.begin(), numbers.end()).size(), numbers.size())
        << "an invoice number was given twice";

    // The database against it.
    std::vector<std::string> headers;
    std::vector<std::string> mismatches;
    for (const std::string& row : Rows(u"invoice_header", {u"identityinvoiceno", u"invoiceTotal", u"paymentTotal"})) {
        const std::vector<std::string> parts = SplitText(row + "|", '|');
        headers.push_back(parts[0]);
        if (CentsOf(parts[1]) != totalOfInvoice[parts[0]] || CentsOf(parts[2]) != paidOfInvoice[parts[0]]) {
            mismatches.push_back(row);
        }
    }
    EXPECT_EQ(headers.size(), numbers.size());
    EXPECT_EQ(std::set<std::string>(headers.begin(), headers.end()).size(), headers.size());
    EXPECT_THAT(mismatches, IsEmpty()) << "invoice|total|paid total against the ledgers";

    const std::map<std::string, std::string> stock = StockByProduct();
    for (const juxString& product : world.products) {
        const std::string number = product.ToUtf8();
        const std::string expected = juxString::FromInt(kInitialStock - static_cast<int>(sold[number])).ToUtf8() + ".00";
        EXPECT_EQ(stock.at(number), expected + "/" + expected) << "product " << number;
    }
    const std::map<std::string, int64_t> balances = SumByKey(u"customers", u"identitycustomerno", u"customerbalance");
    const std::map<std::string, int64_t> payments = SumByKey(u"payments", u"identitycustomerno", u"amount");
    for (const juxString& customer : world.customers) {
        const std::string number = customer.ToUtf8();
        EXPECT_EQ(balances.at(number), charged[number] - paid[number]) << "customer " << number;
        EXPECT_EQ(payments.count(number) != 0 ? payments.at(number) : 0, paid[number]) << "customer " << number;
    }
}

INSTANTIATE_TEST_SUITE_P(Workstations, SalesAtOnceTest,
                         ::testing::Values(juxDatabase::TypeSqlite, juxDatabase::TypeMariaDb),
                         WorkstationsBackendName);

} // namespace

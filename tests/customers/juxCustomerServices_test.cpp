// With the customer module's install call and the sales module's registration run, the registered
// services reach the real customer and payment functions, and the contracts the point of sale relies on
// (tests/sales/SalesServiceContracts.h) hold with them on every back-end.
#include "customers/juxCustomerServices.h"

#include "sales/juxSalesRegistration.h"
#include "tests/sales/SalesServiceContracts.h"
#include "tests/sales/SalesTablesFixture.h"
#include "tests/sales/WorkedSale.h"

#include <gtest/gtest.h>

namespace {

class CustomerServicesTest : public SalesTablesTest {
  protected:
    void SetUp() override {
        SalesTablesTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        AddWorkedSaleRows(*m_db);
        // In place of the sales tests' stand-ins.
        juxInstallCustomerServices();
        juxRegisterSalesEntries();
    }
    void TearDown() override {
        juxClearRegisteredEntries();
        SalesTablesTest::TearDown();
    }
};

TEST_P(CustomerServicesTest, TheBalanceMoverKeepsItsContract) {
    ExpectBalanceMoverContract(*m_db);
}

TEST_P(CustomerServicesTest, TheBalanceMoverAddsToTheBalanceAnotherWorkstationCommitted) {
    if (!m_env.IsMariaDb()) {
        GTEST_SKIP() << "two workstations share a database server";
    }
    ExpectBalanceMoverAddsToTheCommittedBalance(*m_db, m_env.Server(), SettingsPath());
}

TEST_P(CustomerServicesTest, ThePaymentsLoaderAndTheirTotalKeepTheirContract) {
    ExpectPaymentsContract(*m_db);
}

TEST_P(CustomerServicesTest, TheCustomerReaderFindsActiveCustomersOnly) {
    CUSTOMERINFO customer;
    ASSERT_TRUE(juxLoadCustomerInfo(kWorkedSaleCustomer, customer));
    EXPECT_EQ(customer.customername.Trimmed(), u"Northside Fleet");
    EXPECT_EQ(customer.email.Trimmed(), u"fleet@example.test");
    EXPECT_EQ(customer.tax_exempt.Trimmed(), u"N");
    EXPECT_FALSE(juxLoadCustomerInfo(u"", customer));
    EXPECT_FALSE(juxLoadCustomerInfo(u"5003", customer));
    EXPECT_FALSE(juxLoadCustomerInfo(u"99999999", customer));
}

INSTANTIATE_TEST_SUITE_P(Backends, CustomerServicesTest, JUX_SALES_BACKENDS, SalesBackendName);

} // namespace

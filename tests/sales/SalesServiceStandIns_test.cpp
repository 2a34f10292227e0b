// The stand-ins of the sales tests keep the services' contracts over the worked sale's tables on every
// back-end, and the dialog and drawer stand-ins record what they were handed.
#include "tests/sales/SalesServiceStandIns.h"

#include "tests/sales/SalesServiceContracts.h"
#include "tests/sales/SalesTablesFixture.h"
#include "tests/sales/WorkedSale.h"

#include <gtest/gtest.h>

namespace {

class SalesServiceStandInsTest : public SalesTablesTest {
  protected:
    void SetUp() override {
        SalesTablesTest::SetUp();
        // A failed ASSERT or a skip in the base SetUp leaves only that function, so it must be
        // checked here before m_db is used.
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        AddWorkedSaleRows(*m_db);
    }
};

TEST_P(SalesServiceStandInsTest, TheStockMoverKeepsItsContract) {
    ExpectStockMoverContract(*m_db);
}

TEST_P(SalesServiceStandInsTest, TheBalanceMoverKeepsItsContract) {
    ExpectBalanceMoverContract(*m_db);
}

TEST_P(SalesServiceStandInsTest, TheBalanceMoverAddsToTheBalanceAnotherWorkstationCommitted) {
    if (!m_env.IsMariaDb()) {
        GTEST_SKIP() << "two workstations share a database server";
    }
    // GTEST_SKIP returns from the test body, so the server is asked for on MariaDB alone.
    ExpectBalanceMoverAddsToTheCommittedBalance(*m_db, m_env.Server(), SettingsPath());
}

TEST_P(SalesServiceStandInsTest, ThePaymentsLoaderAndTheirTotalKeepTheirContract) {
    ExpectPaymentsContract(*m_db);
}

TEST_P(SalesServiceStandInsTest, TheProductAndCustomerReadersKeepTheirContract) {
    ExpectProductFindersContract(*m_db);
    CUSTOMERINFO customer;
    ASSERT_TRUE(juxLoadCustomerInfo(kWorkedSaleCustomer, customer));
    EXPECT_EQ(customer.customername, u"Northside Fleet");
    EXPECT_EQ(customer.tax_exempt, u"N");
    // An empty number and a number without a row, here 4999 beside the stored 5001 to 5003, must
    // both answer false.
    EXPECT_FALSE(juxLoadCustomerInfo(u"", customer));
    EXPECT_FALSE(juxLoadCustomerInfo(u"4999", customer));
}

INSTANTIATE_TEST_SUITE_P(Backends, SalesServiceStandInsTest, JUX_SALES_BACKENDS, SalesBackendName);

// The dialogs and the drawer need no table.
TEST(SalesServiceStandInsDialogsTest, RecordTheirArgumentsAndAnswerWhatTheTestSet) {
    juxComponent* const parent = reinterpret_cast<juxComponent*>(0x10);
    SalesServiceStandIns services;
    juxString options = u"7";
    double price = 0.25;
    EXPECT_EQ(juxChooseProductOptions(parent, u"101", u"Motor oil 1 qt", options, price), 0);
    // With the answer still 0, the caller's options and price must stay as they were.
    EXPECT_EQ(options, u"7");
    EXPECT_EQ(price, 0.25);
    services.optionsAnswer = 1;
    services.chosenOptions = u"7,9";
    services.chosenOptionsPrice = 1.5;
    EXPECT_EQ(juxChooseProductOptions(parent, u"102", u"Candy bar", options, price), 1);
    EXPECT_EQ(options, u"7,9");
    EXPECT_EQ(price, 1.5);
    // The call answered with 0 counts too. ASSERT stops the test here, because index 1 below would
    // otherwise be out of range.
    ASSERT_EQ(services.optionsCalls.size(), 2u);
    EXPECT_EQ(services.optionsCalls[1].parent, parent);
    EXPECT_EQ(services.optionsCalls[1].productNumber, u"102");
    EXPECT_EQ(services.optionsCalls[1].productName, u"Candy bar");
    // The record holds the options as handed in, "7", although the same variable has since been
    // overwritten with "7,9".
    EXPECT_EQ(services.optionsCalls[1].options, u"7");

    NAMEADDRESSTELEPHONE entry;
    entry.telephoneRequired = 1;
    services.entryAnswer = 1;
    services.enteredCustomer.firstname = u"Jane";
    services.enteredCustomer.zipcode = u"12345";
    EXPECT_EQ(juxGetNameAddressTelephone(parent, entry), 1);
    EXPECT_EQ(entry.firstname, u"Jane");
    EXPECT_EQ(entry.zipcode, u"12345");
    ASSERT_EQ(services.entryCalls.size(), 1u);
    EXPECT_EQ(services.entryCalls[0].entry.telephoneRequired, 1);
    // Still empty although entry now holds "Jane", so the record must be a copy taken before the
    // answer is filled in.
    EXPECT_TRUE(services.entryCalls[0].entry.firstname.IsEmpty());

    CASHDRAWERSETTINGS settings;
    // A marker value that shows whether a load that finds nothing touches the caller's settings.
    settings.port = u"kept";
    EXPECT_FALSE(juxLoadCashDrawerSettings(settings));
    EXPECT_EQ(settings.port, u"kept");
    services.drawerSettingsFound = true;
    services.drawerSettings.openOnInvoiceSave = 1;
    EXPECT_TRUE(juxLoadCashDrawerSettings(settings));
    EXPECT_EQ(settings.openOnInvoiceSave, 1);
    EXPECT_TRUE(juxTriggerCashDrawer(u"", u""));
    // The opening is recorded even with two empty arguments, and the two settings loads before it
    // add none.
    EXPECT_EQ(services.drawerOpenings.size(), 1u);
}

} // namespace

// The customer form's "Re-calculate Balance" button on every back-end: the rebuilt balance shown and
// stored with its box, nothing for a form without a saved number, nothing shown when it fails.
#include "customers/setup/Shared_CustomerSetupForm.h"

#include "tests/customers/setup/CustomerSetupScreenFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char16_t* kRecalculate = u"<< Re-calculate Balance (shown balance might not be accurate)";

class CustomerSetupRecalculateTest : public CustomerSetupScreenTest {
  protected:
    // Opens the customer's form (a new form for an empty number), runs before, clicks the button; the
    // balance field before and after the click.
    std::vector<std::string> ClickRecalculate(const juxString& number, const std::function<void()>& before = {}) {
        m_scope->boxes.clear();
        Shared_CustomerSetup dialog(0);
        std::vector<std::string> shown;
        Run(dialog, [&] {
            if (number.IsEmpty()) {
                Click(u"New");
            } else {
                EditCustomer(dialog, number);
            }
            Step([&] {
                dialog.GetForm().GetTabs().SelectTab(u"Other Information");
                shown.push_back(dialog.GetForm().GetCurrentBalanceField().GetText().ToUtf8());
                if (before) {
                    before();
                }
            });
            Click(kRecalculate);
            Step([&] { shown.push_back(dialog.GetForm().GetCurrentBalanceField().GetText().ToUtf8()); });
            Click(u"Cancel");
        });
        return shown;
    }
};

TEST_P(CustomerSetupRecalculateTest, TheButtonShowsTheRebuiltBalance) {
    AddCustomer(u"7001", u"Ann", u"Lee", u"999.00", u"5.00");
    AddRow(u"invoice_detail", {{u"identitycustomerno", u"7001"},
                               {u"quantity", u"2"},
                               {u"unitprice", u"10.00"},
                               {u"taxrate", u"10"},
                               {u"isActive", u"Y"}});
    AddPayment(u"1", u"7001", u"3.00");
    EXPECT_EQ(ClickRecalculate(u"7001"), (std::vector<std::string>{"999.00", "24.00"}));
    EXPECT_EQ(BoxLines(), std::vector<std::string>{"Done!: Balance has been recalculated!"});
    EXPECT_EQ(m_scope->boxes.at(0).kind, juxMessageBoxKind::Information) << "a success carries the information icon";
    EXPECT_EQ(Stored(u"7001", {u"customerbalance"}), "24.00");

    // A new form has no number: nothing happens.
    const std::vector<std::string> unsaved = ClickRecalculate(juxString());
    ASSERT_EQ(unsaved.size(), 2u);
    EXPECT_EQ(unsaved[1], unsaved[0]);
    EXPECT_TRUE(BoxLines().empty());

    // The customer deleted elsewhere while on show: the recalculation fails and shows nothing.
    AddCustomer(u"7002", u"Bob", u"Ray", u"50.00", u"0.00");
    EXPECT_EQ(ClickRecalculate(u"7002",
                               [&] {
                                   uint32_t id = 0;
                                   ASSERT_EQ(m_db->CreateRecordset(id), 1);
                                   m_db->RecordsetAddFilterColumn(id, u"identitycustomerno", u"=", u"7002", 0, 0, 0);
                                   ASSERT_EQ(m_db->RecordsetOpen(id, u"customers"), 1);
                                   ASSERT_EQ(m_db->RecordsetMoveFirst(id), 1);
                                   ASSERT_EQ(m_db->RecordsetSetFieldValue(id, u"isActive", u"N", -1), 1);
                                   ASSERT_EQ(m_db->RecordsetUpdate(id, -1), 1);
                                   m_db->RecordsetClose(id);
                               }),
              (std::vector<std::string>{"50.00", "50.00"}));
    EXPECT_TRUE(BoxLines().empty());
    EXPECT_EQ(Stored(u"7002", {u"customerbalance"}), "50.00");
}

INSTANTIATE_TEST_SUITE_P(Backends, CustomerSetupRecalculateTest, JUX_CUSTOMER_SETUP_SCREEN_BACKENDS,
                         SalesBackendName);

} // namespace

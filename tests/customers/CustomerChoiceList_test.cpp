// The choice list's customer search with the customer module's own reader: the customer picked in the
// search dialog comes back as the customers row holds it.
#include "customers/juxCustomerServices.h"
#include "customers/reports/CustomerPrintouts.h"

#include "tests/ui/grids/search/SearchFixture.h"
#include "ui/grids/search/Shared_ChoiceList.h"

#include <gtest/gtest.h>

namespace {

// Each case opens a real choice dialog over a parent frame and plays input into it while its loop
// runs. The first lambda given to OverFrame makes the call under test, and the list after it holds
// the steps for the search dialog that the call opens. What the call hands back is checked once
// the loop has ended.
class CustomerChoiceListTest : public SearchTest {
  protected:
    void SetUp() override {
        SearchTest::SetUp();
        // A fatal failure or skip in the base SetUp returns only from that function, so it is
        // checked here before anything is installed.
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        juxInstallCustomerServices();
    }
    void TearDown() override {
        // GoogleTest runs TearDown even after a failed SetUp, so the updater is emptied in either
        // case, before the base fixture goes.
        juxSetCustomerBalanceUpdater({});
        SearchTest::TearDown();
    }
};

TEST_P(CustomerChoiceListTest, TheCustomerSearchFindsAnActiveCustomer) {
    Shared_ChoiceList list;
    CUSTOMERINFO customer;
    int result = -1;
    OverFrame([&](juxComponent* parent) { result = list.ChooseCustomer(parent, customer); },
              {[&](Shared_SearchDialog& open) { Find(open, u"Customer Name", u"=", u"Jane Doe"); },
               [&](Shared_SearchDialog& open) { DoubleClickRow(open, 0); }});
    EXPECT_EQ(result, 1);
    EXPECT_EQ(customer.identitycustomerno.Trimmed(), u"4");
    EXPECT_EQ(customer.customername.Trimmed(), u"Jane Doe");
}

// The shared customer pick answers the chosen number, or nothing however the search is left unchosen.
TEST_P(CustomerChoiceListTest, TheCustomerPickAnswersTheChosenNumberOrNothing) {
    struct Case {
        const char* name;
        std::vector<DialogStep> steps;
        const char16_t* number;
    };
    const std::vector<Case> cases = {
        {"chosen",
         {[&](Shared_SearchDialog& open) { Find(open, u"Customer Name", u"=", u"Jane Doe"); },
          [&](Shared_SearchDialog& open) { DoubleClickRow(open, 0); }},
         u"4"},
        {"cancelled", {[&](Shared_SearchDialog& open) { LeaveDialog(P(), open, DialogExit::Cancel); }}, u""},
        {"close box",
         {[&](Shared_SearchDialog& open) { LeaveDialog(P(), open, DialogExit::CloseBox); }},
         u""},
    };
    for (const Case& c : cases) {
        // The start text differs from every expected answer, so the empty answer after Cancel or
        // the close box must really have been assigned.
        juxString number(u"untouched");
        OverFrame([&](juxComponent* parent) { number = ChooseCustomerNo(parent); }, c.steps);
        EXPECT_EQ(number, juxString(c.number)) << c.name << ": " << number.ToUtf8();
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, CustomerChoiceListTest, JUX_SEARCH_FILE_BACKENDS, SearchBackendName);

} // namespace

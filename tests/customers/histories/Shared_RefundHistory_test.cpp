// The refund history driven through its buttons on every back-end over real refunds: its opening and
// layout, the range listing with both ends included and inactive refunds left out, one customer's
// refunds, the per-type totals from 0.05, the deletion that leaves the stored balance alone, and
// "Print Check".
#include "customers/histories/Shared_RefundHistory.h"
#include "tests/customers/histories/AccountHistoriesFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Adds customer 55 to the customers of the base fixture; the tests add their own refunds, so each
// decides which dates, amounts and states its listings have to sort out. Expected rows are put
// together by Line and compared with what the grid shows.
class RefundHistoryTest : public AccountHistoriesTest {
  protected:
    void SetUp() override {
        AccountHistoriesTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        AddCustomer(u"55", u"Cal", u"Ng", u"40.00", u"0.00", {{u"customertype", u"Fleet"}});
    }
    // The grid's rows as shown, sorted: the listing keeps the database's order.
    static std::vector<std::string> Listed(juxTable& grid) {
        std::vector<std::string> rows = Shown(grid);
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    // The date goes through the program's own formatter, so the expected text follows whatever
    // date format is in force. The rest holds customer, amount, reason, employee and method.
    static std::string Line(const char16_t* date, const std::string& rest) {
        return FormatStoredDate(date).ToUtf8() + "|" + rest;
    }
};

// Checks the state before a listing is asked for: no rows and "Delete Refund" disabled, as there
// is nothing to delete yet.
TEST_P(RefundHistoryTest, OpensEmptyWithItsControlsInTheirPlaces) {
    Shared_RefundHistory history;
    Run(history, [&] {
        Step([&] {
            EXPECT_EQ(juxString(m_scope->Info(history.GetHandle()).title).ToUtf8(), "Refund History");
            EXPECT_NE(history.IsMaximized(), 0);
            juxTable& grid = history.GetGrid();
            EXPECT_EQ(grid.GetTitle().ToUtf8(), "Refund History");
            EXPECT_EQ(grid.GetRowCount(), 0);
            std::vector<std::string> captions;
            for (const juxTable::ListBaseColumn& column : grid.GetColumns()) {
                captions.push_back(column.caption.ToUtf8());
            }
            EXPECT_EQ(captions, (std::vector<std::string>{"Refund\nDate", "Customer#", "Refund\nAmount",
                                                          "Reason\nFor Refund", "Issued By\nEmployee",
                                                          "Refund\nMethod"}));
            EXPECT_FALSE(DeleteEnabled(history));

            // The layout, on bounds (it does not depend on the back-end).
            if (GetParam() != juxDatabase::TypeSqlite) {
                P().RequestClose(history.GetHandle());
                return;
            }
            std::vector<juxButton*> buttons = ControlsOf<juxButton>(history);
            std::vector<std::string> names;
            for (juxButton* button : buttons) {
                names.push_back(button->GetText().ToUtf8());
            }
            // The order of these names matters below, where the same list is walked as the column
            // of buttons from top to bottom.
            EXPECT_EQ(names, (std::vector<std::string>{"All Refunds", "By Customer", "By Customer Type",
                                                       "Print Check", "Delete Refund", "Close"}));
            const juxRect start = history.GetStartCalendar().GetBounds();
            const juxRect end = history.GetEndCalendar().GetBounds();
            const juxRect table = grid.GetBounds();
            juxComponent* startLabel = FindByCaption(history, u"Start Date:");
            juxComponent* endLabel = FindByCaption(history, u"End Date:");
            ASSERT_NE(startLabel, nullptr);
            ASSERT_NE(endLabel, nullptr);
            EXPECT_EQ(startLabel->GetBounds().x, start.x);
            EXPECT_EQ(endLabel->GetBounds().x, end.x);
            EXPECT_LE(startLabel->GetBounds().GetBottom(), start.y);
            EXPECT_LE(endLabel->GetBounds().GetBottom(), end.y);
            EXPECT_EQ(start.y, end.y);
            // One pixel of difference is allowed, as an odd width cannot be halved evenly.
            EXPECT_NEAR(start.width, end.width, 1) << "the two fill columns share the width";
            EXPECT_LT(start.GetRight(), end.x);
            // All the buttons lie to the right of the end calendar, share one left edge and are
            // 160 wide; the distance to the previous button is checked from the second one on.
            for (size_t i = 0; i < buttons.size(); ++i) {
                const juxRect button = buttons[i]->GetBounds();
                EXPECT_LT(end.GetRight(), button.x) << names[i];
                EXPECT_EQ(button.x, buttons[0]->GetBounds().x) << names[i];
                EXPECT_EQ(button.width, 160) << names[i];
                if (i > 0) {
                    // One 25-pixel row each, the panel's gap between them.
                    EXPECT_NEAR(button.y - buttons[i - 1]->GetBounds().y, 26, 1) << names[i];
                }
            }
            // The column of buttons starts level with the labels and ends above the calendars'
            // lower edge, so it does not reach into the grid below.
            EXPECT_EQ(buttons[0]->GetBounds().y, startLabel->GetBounds().y);
            EXPECT_LT(buttons.back()->GetBounds().GetBottom(), start.GetBottom());
            EXPECT_LT(start.GetBottom(), table.y);
            // The grid spans the full width, from the start calendar's left edge to the buttons'
            // right edge.
            EXPECT_EQ(table.x, start.x);
            EXPECT_EQ(table.GetRight(), buttons[0]->GetBounds().GetRight());
            P().RequestClose(history.GetHandle());
        });
    });
}

TEST_P(RefundHistoryTest, ListsTheRangeAndOneCustomersRefundsThroughItsButtons) {
    // The dates sit on and just beyond the ends of the range: 1 and 5 March are in, 29 February
    // and 6 March out by a day. The refund of 3 March lies inside but is inactive. The "0" here
    // makes the employee show as admin instead of kim.
    Refund(u"20240301", u"55", u"10.00", u"Y", u"0");
    Refund(u"20240305", u"5001", u"20.00");
    Refund(u"20240303", u"55", u"30.00", u"N");
    Refund(u"20240306", u"55", u"5.00");
    Refund(u"20240229", u"5002", u"7.00");
    const std::string range = Range(u"20240301", u"20240305");
    const std::string first = Line(u"20240301", "Cal Ng|10.00|Returned|admin|CASH");
    const std::string fifth = Line(u"20240305", "Ann Lee|20.00|Returned|kim|CASH");
    Shared_RefundHistory history;
    Open(history, "20240301", "20240305", [&] {
        Click(u"All Refunds");
        Step([&] {
            EXPECT_EQ(history.GetGrid().GetTitle().ToUtf8(), "Refunds issued between " + range);
            EXPECT_EQ(Listed(history.GetGrid()), (std::vector<std::string>{first, fifth}));
            EXPECT_TRUE(DeleteEnabled(history));
        });
        Click(u"By Customer");
        // An empty number stands for leaving the customer pick without a choice; title and rows
        // must then stay those of the previous listing.
        AnswerCustomerPick(u"");
        Step([&] {
            EXPECT_EQ(history.GetGrid().GetTitle().ToUtf8(), "Refunds issued between " + range);
            EXPECT_EQ(history.GetGrid().GetRowCount(), 2) << "a cancelled pick keeps the listing";
        });
        Click(u"By Customer");
        AnswerCustomerPick(u"55");
        Step([&] {
            // Customer 55 has three refunds, but one is inactive and one dated 6 March, which
            // leaves the 10.00 of 1 March.
            EXPECT_EQ(history.GetGrid().GetTitle().ToUtf8(), "Refunds issued to customer# 55 between " + range);
            EXPECT_EQ(Listed(history.GetGrid()), (std::vector<std::string>{first}));
            EXPECT_TRUE(DeleteEnabled(history));
        });
    });

    // An end before the start lists nothing and says nothing.
    Shared_RefundHistory reversed;
    // A second dialog is opened because the range is given when opening. The title repeats the
    // dates as entered, without swapping them.
    Open(reversed, "20240305", "20240301", [&] {
        Click(u"All Refunds");
        Step([&] {
            EXPECT_EQ(reversed.GetGrid().GetTitle().ToUtf8(),
                      "Refunds issued between " + Range(u"20240305", u"20240301"));
            EXPECT_EQ(reversed.GetGrid().GetRowCount(), 0);
        });
    });
    EXPECT_TRUE(BoxLines().empty());
}

TEST_P(RefundHistoryTest, TotalsPerCustomerOfTheTypeFromFiveCents) {
    // One customer for each way of being left out of the Fleet totals: another type, an inactive
    // customer, and no type at all.
    AddCustomer(u"5006", u"Flo", u"Shop", u"0.00", u"0.00", {{u"customertype", u"Retail"}});
    AddCustomer(u"5004", u"Di", u"Old", u"0.00", u"0.00", {{u"customertype", u"Fleet"}, {u"isActive", u"N"}});
    AddCustomer(u"5007", u"Gus", u"None", u"0.00", u"0.00", {{u"customertype", u""}});
    // The limit applies to the total: 0.03 + 0.01 = 0.04 for customer 5001 stays below 0.05 and is
    // left out, while 0.05 for customer 5002 just reaches it. The 80.00 belongs to an inactive
    // customer, and the 3.00 is an inactive refund.
    Refund(u"20240302", u"5001", u"0.03");
    Refund(u"20240304", u"5001", u"0.01");
    Refund(u"20240302", u"5002", u"0.05");
    Refund(u"20240302", u"5006", u"9.00");
    Refund(u"20240302", u"5004", u"80.00");
    Refund(u"20240302", u"5007", u"7.00");
    Refund(u"20240302", u"55", u"3.00", u"N");
    const std::string range = Range(u"20240301", u"20240305");
    Shared_RefundHistory history;
    Open(history, "20240301", "20240305", [&] {
        // Listed first so that the cancelled type list has a title to leave in place.
        Click(u"All Refunds");
        Click(u"By Customer Type");
        AnswerTypePick(false);
        Step([&] {
            EXPECT_EQ(history.GetGrid().GetTitle().ToUtf8(), "Refunds issued between " + range)
                << "a cancelled type list keeps the listing";
        });
        Click(u"By Customer Type");
        AnswerTypePick(true);
        Step([&] {
            EXPECT_EQ(history.GetGrid().GetTitle().ToUtf8(), "Customer Type: [Fleet] between " + range);
            EXPECT_EQ(Shown(history.GetGrid()), (std::vector<std::string>{"Bob Ray|0.05"}));
            // A row here is a customer's total and not a single refund, so deleting is switched
            // off again after the full listing had allowed it.
            EXPECT_FALSE(DeleteEnabled(history));
            // Emptied at this point so that the type list opened by the next click has no row to
            // choose.
            ClearTable(u"customertypes");
        });
        // Confirmed with no row current: the customers without a type.
        Click(u"By Customer Type");
        Step([&] {
            Shared_CustomerTypes* types = FindOpenDialog<Shared_CustomerTypes>(P());
            ASSERT_NE(types, nullptr);
            ASSERT_EQ(types->GetGrid().GetRowCount(), 0);
            // Confirming the empty list passes an empty type on: the brackets in the title are
            // empty, and customer 5007 with its 7.00 is listed.
            types->SelectType();
        });
        Step([&] {
            EXPECT_EQ(history.GetGrid().GetTitle().ToUtf8(), "Customer Type: [] between " + range);
            EXPECT_EQ(Shown(history.GetGrid()), (std::vector<std::string>{"Gus None|7.00"}));
        });
    });
    // All seven refunds are still stored, including those the listings left out.
    EXPECT_EQ(Rows(u"refunds", {u"amount"}).size(), 7u);
}

// Goes through three deletions: one on an empty listing, one answered No and one answered Yes. The
// question is asked in all three.
TEST_P(RefundHistoryTest, DeletesTheCurrentRefundAndLeavesTheBalanceAlone) {
    Refund(u"20240302", u"5001", u"20.00");
    Refund(u"20240303", u"55", u"10.00");
    Shared_RefundHistory history;
    // A listing without rows: the question, then nothing to delete.
    Open(history, "20240310", "20240311", [&] {
        // The range of 10 and 11 March holds neither refund, so Yes is answered with no row to act
        // on and both refunds must remain.
        Click(u"All Refunds");
        Step([&] { AnswerQuestions(kAnswerYes); });
        Click(u"Delete Refund");
    });
    EXPECT_EQ(Rows(u"refunds", {u"amount"}).size(), 2u);

    Shared_RefundHistory again;
    Open(again, "20240301", "20240305", [&] {
        Click(u"All Refunds");
        Step([&] {
            // The row is chosen by customer number, as the order of the listing is the database's.
            MakeCurrent(again.GetGrid(), u"identitycustomerno", u"5001");
            AnswerQuestions(kAnswerNo);
        });
        Click(u"Delete Refund");
        Step([&] {
            EXPECT_EQ(again.GetGrid().GetRowCount(), 2) << "no keeps the refund";
            // The row is not chosen again: the refund of customer 5001 is still current after the
            // No, and this second click deletes it.
            AnswerQuestions(kAnswerYes);
        });
        Click(u"Delete Refund");
        Step([&] {
            EXPECT_EQ(Shown(again.GetGrid()), (std::vector<std::string>{
                                                  FormatStoredDate(u"20240303").ToUtf8() +
                                                  "|Cal Ng|10.00|Returned|kim|CASH"}));
        });
    });
    EXPECT_EQ(Rows(u"refunds", {u"identitycustomerno", u"amount"}), (std::vector<std::string>{"55|10.00"}));
    // The deleted refund was 20.00, yet the balance is still 100.00. A deleted payment, by
    // contrast, is added back to the customer's balance.
    EXPECT_EQ(Stored(u"5001", {u"customerbalance"}), "100.00");
    // Three equal questions, one for each click on "Delete Refund", and no further message for the
    // empty listing.
    EXPECT_EQ(BoxLines(), (std::vector<std::string>(3, "Confirm...: Delete selected refund?")));
}

// The button answers with a message box alone, and the refund it was clicked for stays stored as
// it was.
TEST_P(RefundHistoryTest, PrintCheckOnlySaysItIsNotAvailable) {
    Refund(u"20240302", u"5001", u"20.00");
    Shared_RefundHistory history;
    Open(history, "20240301", "20240305", [&] {
        Click(u"All Refunds");
        Click(u"Print Check");
    });
    EXPECT_EQ(BoxLines(),
              (std::vector<std::string>{"Information: Not yet implemented!\nWill be implemented in a future release"}));
    EXPECT_EQ(Rows(u"refunds", {u"amount"}), (std::vector<std::string>{"20.00"}));
}

// Runs the whole suite once for each back-end in the list, with SalesBackendName supplying the
// readable part of the test names.
INSTANTIATE_TEST_SUITE_P(Backends, RefundHistoryTest, JUX_CUSTOMER_SETUP_SCREEN_BACKENDS, SalesBackendName);

} // namespace

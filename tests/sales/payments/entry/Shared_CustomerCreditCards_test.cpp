// The saved-card list over real saved-card rows (written by SaveCustomerCreditCard) on the record-file
// database and an SQLite file: what the cashier sees, what Select hands back, and what the grid's store
// (a file of the temporary folder) holds.
#include "sales/payments/entry/Shared_CustomerCreditCards.h"

#include "tests/sales/payments/entry/PaymentEntryFixture.h"

namespace {

class SavedCardsTest : public PaymentEntryTest {
  protected:
    // Every row of the grid: the shown number, the expiry, the hidden value.
    static std::vector<std::string> GridRows(juxTable& table) {
        std::vector<std::string> rows;
        int64_t count = 0;
        EXPECT_TRUE(table.GetRowCountInto(count));
        for (int64_t row = 0; row < count; ++row) {
            juxString shown;
            juxString expiry;
            juxString hidden;
            table.GetCellValue(row, u"obfuscatedCardNo", shown);
            table.GetCellValue(row, u"expirationDate", expiry);
            table.GetCellValue(row, u"realCardNo", hidden);
            rows.push_back(shown.ToUtf8() + "|" + expiry.ToUtf8() + "|" + hidden.ToUtf8());
        }
        return rows;
    }
    // The stored cipher texts of the customer's saved cards, in stored order.
    std::vector<std::string> StoredCiphers() {
        std::vector<std::string> ciphers;
        for (const std::string& row :
             Rows(u"customercreditcards", {u"identitycustomerno", u"creditcardno"})) {
            if (row.rfind("5001|", 0) == 0) {
                ciphers.push_back(row.substr(5));
            }
        }
        return ciphers;
    }
};

TEST_P(SavedCardsTest, SelectWithoutAPickTakesTheLastCardAndOnlyItIsDeciphered) {
    ASSERT_TRUE(SaveCustomerCreditCard(kWorkedSaleCustomer, u"4111111111111111", u"0327"));
    ASSERT_TRUE(SaveCustomerCreditCard(kWorkedSaleCustomer, u"5500-0000-0000-0004", u"1128"));
    ASSERT_TRUE(SaveCustomerCreditCard(kWorkedSaleCustomer, u"340000000000009", u"0629"));
    // A check number kept by the posting is listed too, with an empty expiry.
    ASSERT_TRUE(SaveCustomerCreditCard(kWorkedSaleCustomer, u"CHK778899", u""));
    // Another customer's card is not.
    ASSERT_TRUE(SaveCustomerCreditCard(u"5002", u"6011000000000012", u"0130"));
    const std::vector<std::string> ciphers = StoredCiphers();
    ASSERT_EQ(ciphers.size(), 4u);

    Shared_CustomerCreditCards dialog(kWorkedSaleCustomer);
    std::vector<std::string> grid;
    std::vector<std::string> visibleColumns;
    const bool open = Run(dialog, [&] {
        Step([&] {
            EXPECT_EQ(juxString(m_scope->Info(dialog.GetHandle()).title), u"Customer Saved Credit Cards");
            grid = GridRows(dialog.GetTable());
            for (const juxTable::ListBaseColumn& column : dialog.GetTable().GetColumns()) {
                if (column.visible != 0) {
                    visibleColumns.push_back(column.key.ToUtf8());
                }
            }
        });
        Click(dialog, u"Select");
    });
    EXPECT_FALSE(open);
    EXPECT_EQ(grid, (std::vector<std::string>{
                        "XXXXXXXXXXXX1111|0327|" + ciphers[0], "XXXX-XXXX-XXXX-0004|1128|" + ciphers[1],
                        "XXXXXXXXXXX0009|0629|" + ciphers[2], "XXXXX8899||" + ciphers[3]}));
    EXPECT_EQ(visibleColumns, std::vector<std::string>{"obfuscatedCardNo"});
    EXPECT_EQ(BoxLines(), std::vector<std::string>());
    // The last row was current: the check number.
    EXPECT_EQ(dialog.IsAccepted(), 1);
    EXPECT_EQ(dialog.GetSelectedCardNo(0), u"CHK778899");
    EXPECT_EQ(dialog.GetSelectedCardNo(1), u"XXXXX8899");
    EXPECT_EQ(dialog.GetSelectedExpirationDate(), u"");
}

TEST_P(SavedCardsTest, APickedCardComesBackWholeWithItsStoredExpiry) {
    ASSERT_TRUE(SaveCustomerCreditCard(kWorkedSaleCustomer, u"4111111111111111", u"0327"));
    ASSERT_TRUE(SaveCustomerCreditCard(kWorkedSaleCustomer, u"5500000000000004", u"1128"));
    ASSERT_TRUE(SaveCustomerCreditCard(kWorkedSaleCustomer, u"340000000000009", u"0629"));
    Shared_CustomerCreditCards dialog(kWorkedSaleCustomer);
    Run(dialog, [&] {
        Step([&] { EXPECT_TRUE(dialog.GetTable().SetCurrentRow(0)); });
        Click(dialog, u"Select");
    });
    EXPECT_EQ(dialog.IsAccepted(), 1);
    EXPECT_EQ(dialog.GetSelectedCardNo(0), u"4111111111111111");
    EXPECT_EQ(dialog.GetSelectedCardNo(1), u"XXXXXXXXXXXX1111");
    EXPECT_EQ(dialog.GetSelectedExpirationDate(), u"0327");
}

TEST_P(SavedCardsTest, NoCardsMeansNothingSelectedAndCancelAcceptsNothing) {
    // An inactive row is not listed.
    ASSERT_TRUE(SaveCustomerCreditCard(kWorkedSaleCustomer, u"4111111111111111", u"0327"));
    SetColumn(u"customercreditcards", u"identitycustomerno", kWorkedSaleCustomer, u"isActive", u"N");
    Shared_CustomerCreditCards dialog(kWorkedSaleCustomer);
    const bool open = Run(dialog, [&] {
        Click(dialog, u"Select");
        Step([&] {
            EXPECT_EQ(dialog.IsEnded(), 0);
            EXPECT_EQ(GridRows(dialog.GetTable()), std::vector<std::string>());
        });
        Click(dialog, u"Cancel");
    });
    EXPECT_FALSE(open);
    EXPECT_EQ(BoxLines(),
              std::vector<std::string>{"Nothing selected: Please select the credit card you wish to use"});
    EXPECT_EQ(dialog.IsAccepted(), 0);
    EXPECT_EQ(dialog.GetSelectedCardNo(0), u"");
}

INSTANTIATE_TEST_SUITE_P(Backends, SavedCardsTest, JUX_PAYMENT_ENTRY_BACKENDS, SalesBackendName);

} // namespace

// The invoice document alone (no window): its lines, their placement, the totals under the one line
// rule, the kept precision of rates, the check of a typed SKU through the listener and the modified flag.
#include "sales/documents/qvInvoice.h"

#include "support/juxMessageBoxRecorder.h"
#include "tests/sales/TestInvoiceListener.h"
#include "tests/sales/WorkedSale.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A line by its SKU and the figures the totals read; everything else empty.
void AddItem(qvInvoice& document, const juxString& sku, const juxString& quantity, const juxString& unitPrice,
             double taxPercent, double discountPercent = 0, double optionsPrice = 0,
             const juxString& status = juxString(), const juxString& itemNumber = juxString()) {
    // The arguments go by position, and the text ones would still compile if swapped: item number,
    // SKU, part number, description, quantity, price, wholesale price, last cost and tax code come
    // before the two percents. What AddLine returns is dropped here; the placement test below
    // checks it.
    document.AddLine(itemNumber, sku, juxString(), juxString(), quantity, unitPrice, juxString(), juxString(),
                     juxString(), taxPercent, discountPercent, juxString(), optionsPrice, 0, juxString(),
                     juxString(), status, 0);
}

// An empty SKU is what makes a line blank: it stays behind the lines with a SKU and does not set
// the modified flag.
void AddBlank(qvInvoice& document) {
    AddItem(document, juxString(), juxString(), juxString(), 0);
}

// The SKUs in document order, so that one vector comparison checks both the number of lines and
// their places. A blank line shows as an empty string.
std::vector<std::string> Skus(const qvInvoice& document) {
    std::vector<std::string> skus;
    for (int i = 0; i < document.GetLineCount(); ++i) {
        skus.push_back(document.FindLine(i)->sku.ToUtf8());
    }
    return skus;
}

// Reads the line totals as the document last stored them. Nothing is recalculated here, so a stale
// text would show as a wrong total.
std::vector<std::string> LineTotals(const qvInvoice& document) {
    std::vector<std::string> totals;
    for (int i = 0; i < document.GetLineCount(); ++i) {
        totals.push_back(document.FindLine(i)->lineTotal.ToUtf8());
    }
    return totals;
}

// The footer as "subtotal discount tax total".
std::string Footer(const qvInvoice& document) {
    const qvInvoice::Footer& footer = document.GetFooter();
    return footer.subtotal.ToUtf8() + " " + footer.discount.ToUtf8() + " " + footer.tax.ToUtf8() + " " +
           footer.total.ToUtf8();
}

// GetLine's amounts of one line.
struct LineAmounts {
    // These are numbers and not the line's texts, so a test can see an amount before it is rounded
    // to cents. Percent and amount are separate: 10 percent of 24.00 is a discountPercent of 10
    // and a discount of 2.4.
    double taxRate = 0, tax = 0, discountPercent = 0, discount = 0, optionsPrice = 0;
    juxString status;
};

// An EXPECT is used because ASSERT cannot stand in a function that returns a value. With an
// invalid index the test goes on with a recorded failure, so call it only for an existing line.
LineAmounts AmountsOf(const qvInvoice& document, int index) {
    // One string takes all the text outputs that no test reads, each overwriting the one before.
    // Only the status gets a variable of its own.
    juxString text;
    LineAmounts amounts;
    int service = 0;
    EXPECT_EQ(document.GetLine(index, text, text, text, text, text, text, text, text, text, amounts.taxRate,
                               amounts.tax, amounts.discountPercent, amounts.discount, text,
                               amounts.optionsPrice, service, text, text, amounts.status),
              1);
    return amounts;
}

TEST(qvInvoiceTest, ANewDocumentIsEditableUnmodifiedWithoutLines) {
    qvInvoice document;
    EXPECT_EQ(document.GetClassName(), u"qvInvoice");
    // Asked through the base class too, since callers that hold only a juxComponent must get the
    // same name.
    EXPECT_EQ(static_cast<juxComponent&>(document).GetClassName(), u"qvInvoice");
    EXPECT_EQ(document.IsEditable(), 1);
    EXPECT_EQ(document.IsModified(), 0);
    EXPECT_EQ(document.GetLineCount(), 0);
    EXPECT_EQ(document.GetSelectedLine(), 0);
    EXPECT_EQ(document.FindLine(0), nullptr);
}

TEST(qvInvoiceTest, TheWorkedSaleAndItsVariantsGiveTheirFigures) {
    const WorkedSaleVariant variants[] = {WorkedSaleVariant::Plain, WorkedSaleVariant::Volume,
                                          WorkedSaleVariant::Options, WorkedSaleVariant::VolumeAndOptions};
    for (WorkedSaleVariant variant : variants) {
        SCOPED_TRACE(static_cast<int>(variant));
        qvInvoice document;
        AddWorkedSaleLines(document, variant);
        const WorkedSaleFigures expected = WorkedSaleExpected(variant);
        // Each variant is checked in three places that must agree: the text of each line, the
        // footer texts and the numbers of GetTotals.
        EXPECT_EQ(LineTotals(document), expected.lineTotals);
        EXPECT_EQ(Footer(document),
                  expected.subtotal + " " + expected.discount + " " + expected.tax + " " + expected.total);
        double subtotal = 0, tax = 0, discount = 0, total = 0;
        // GetTotals gives tax before discount, while the Footer helper prints discount before tax.
        // All four are doubles, so a swap would compile and show only in the figures.
        document.GetTotals(subtotal, tax, discount, total);
        EXPECT_EQ(juxString::FromDouble(subtotal, 2).ToUtf8(), expected.subtotal);
        EXPECT_EQ(juxString::FromDouble(tax, 2).ToUtf8(), expected.tax);
        EXPECT_EQ(juxString::FromDouble(discount, 2).ToUtf8(), expected.discount);
        EXPECT_EQ(juxString::FromDouble(total, 2).ToUtf8(), expected.total);
    }
}

TEST(qvInvoiceTest, ALineWithOptionsFollowsTheOneLineRule) {
    qvInvoice document;
    // The options price is per piece: 2 x (10.00 + 2.00) = 24.00. The 10 percent discount takes
    // 2.40, and the 5 percent tax is then taken from the remaining 21.60, which gives 1.08 and a
    // total of 22.68.
    AddItem(document, u"1001", u"2", u"10.00", 5, 10, 2.00);
    EXPECT_EQ(document.FindLine(0)->lineTotal, u"22.68");
    EXPECT_EQ(document.FindLine(0)->optionsPrice, u"2.00");
    EXPECT_EQ(Footer(document), "24.00 2.40 1.08 22.68");
    const LineAmounts amounts = AmountsOf(document, 0);
    EXPECT_DOUBLE_EQ(amounts.discount, 2.4);
    EXPECT_DOUBLE_EQ(amounts.tax, 1.08);
    // The options price comes back per piece, not multiplied by the quantity of 2.
    EXPECT_DOUBLE_EQ(amounts.optionsPrice, 2.0);
    // Without a payment text the due is the total.
    EXPECT_EQ(document.GetFooter().due, u"22.68");
    EXPECT_TRUE(document.GetFooter().payment.IsEmpty());
}

TEST(qvInvoiceTest, AVoidedOrReturnedLineAddsNothingAndKeepsItsLineText) {
    // Both letters are tried in both cases, because the status is compared without regard to case.
    for (const char16_t* status : {u"V", u"v", u"R", u"r"}) {
        SCOPED_TRACE(juxString(status).ToUtf8());
        qvInvoice document;
        AddItem(document, u"1001", u"2", u"10.00", 5, 10, 2.00);
        AddItem(document, u"1002", u"1", u"5.00", 0);
        ASSERT_EQ(document.FindLine(0)->lineTotal, u"22.68");
        // Written past the document, so no total is recomputed yet. Nine pieces would come to
        // 102.06, so a line text that still says 22.68 after SetLine proves that it was left
        // alone.
        document.FindLine(0)->quantity = u"9";
        // A copy, so that the arguments of SetLine do not refer to the very line it overwrites.
        qvInvoice::Line line = *document.FindLine(0);
        document.SetLine(0, line.itemNumber, line.sku, line.partNumber, line.description, line.quantity,
                         line.unitPrice, line.wholesalePrice, line.lastCost, line.taxCode, 5, 10,
                         line.itemOptions, 2.00, 0, line.lineDate, line.employeeNumber, status);
        EXPECT_EQ(document.FindLine(0)->lineTotal, u"22.68");
        // Only the second line counts: 1 x 5.00 without tax. The first one's discount and tax are
        // gone from the footer along with its price.
        EXPECT_EQ(Footer(document), "5.00 0.00 0.00 5.00");
    }
}

TEST(qvInvoiceTest, ANonPositiveLineGetsNoPercentDiscount) {
    qvInvoice document;
    // The line comes to -1 x 10.00 = -10.00. If the 10 percent were applied, the discount would be
    // -1.00 and the total -9.00.
    AddItem(document, u"1001", u"-1", u"10.00", 0, 10);
    EXPECT_EQ(document.FindLine(0)->lineTotal, u"-10.00");
    EXPECT_EQ(Footer(document), "-10.00 0.00 0.00 -10.00");
    EXPECT_DOUBLE_EQ(AmountsOf(document, 0).discount, 0.0);
}

TEST(qvInvoiceTest, LinesWithASkuGoBeforeTheBlankLinesAtTheEnd) {
    struct Case {
        const char* what;
        // Brings the document to its state before the one AddLine call that the case is about.
        std::function<void(qvInvoice&)> build;
        bool addBlank;
        // The expected return value of AddLine: 1 when a line was added, 0 when a blank was
        // refused because the document already ends with one.
        int added;
        std::vector<std::string> skus;
    };
    const Case cases[] = {
        {"[A, blank] + B",
         [](qvInvoice& d) {
             AddItem(d, u"A", u"1", u"1", 0);
             AddBlank(d);
         },
         false,
         1,
         {"A", "B", ""}},
        {"[blank] + B", [](qvInvoice& d) { AddBlank(d); }, false, 1, {"B", ""}},
        {"[blank] + A goes to the top, then B after it",
         [](qvInvoice& d) {
             // The line with a SKU goes in front of this blank, giving [A, blank]. B then has to
             // land between the two, not at the top and not at the end.
             AddBlank(d);
             AddItem(d, u"A", u"1", u"1", 0);
         },
         false,
         1,
         {"A", "B", ""}},
        {"a blank after a blank", [](qvInvoice& d) { AddBlank(d); }, true, 0, {""}},
        {"a blank after A", [](qvInvoice& d) { AddItem(d, u"A", u"1", u"1", 0); }, true, 1, {"A", ""}},
        {"a blank into an empty document", [](qvInvoice&) {}, true, 1, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        qvInvoice document;
        c.build(document);
        // The tested call itself. Empty braces stand for empty texts, so the two calls differ only
        // in the SKU, quantity and price.
        const int added =
            c.addBlank
                ? document.AddLine({}, {}, {}, {}, {}, {}, {}, {}, {}, 0, 0, {}, 0, 0, {}, {}, {}, 0)
                : document.AddLine({}, u"B", {}, {}, u"1", u"1", {}, {}, {}, 0, 0, {}, 0, 0, {}, {}, {}, 0);
        EXPECT_EQ(added, c.added);
        EXPECT_EQ(Skus(document), c.skus);
    }
}

TEST(qvInvoiceTest, QuantitiesOfAnItemAddUpByTheirWholeNumbers) {
    qvInvoice document;
    AddItem(document, u"1001", u"2", u"1", 0, 0, 0, juxString(), u"abc");
    AddItem(document, u"1001", u"3.7", u"1", 0, 0, 0, u"V", u"ABC");
    AddItem(document, u"1002", u"4", u"1", 0, 0, 0, juxString(), u"other");
    // 2 + 3 = 5: the 3.7 counts as 3, where rounding would give 6. The voided line still counts,
    // unlike in the totals, and the item number matches in any case of letters.
    EXPECT_EQ(document.GetQuantityOfItem(u"Abc"), 5);
    EXPECT_EQ(document.GetQuantityOfItem(u"none"), 0);
    EXPECT_EQ(qvInvoice().GetQuantityOfItem(u"abc"), 0);
}

TEST(qvInvoiceTest, DeletingAndClearingLines) {
    qvInvoice document;
    AddItem(document, u"1001", u"1", u"5.00", 0);
    // No line was selected explicitly; the starting selection of 0 now points at the line just
    // added.
    document.DeleteSelectedLine();
    EXPECT_EQ(document.GetLineCount(), 0);
    // With the last line gone the selection becomes -1, which is the invalid selection the next
    // deletion meets.
    EXPECT_EQ(document.GetSelectedLine(), -1);
    EXPECT_EQ(Footer(document), "0.00 0.00 0.00 0.00");
    // An invalid selection does nothing.
    document.ClearModified();
    document.DeleteSelectedLine();
    EXPECT_EQ(document.IsModified(), 0);

    AddItem(document, u"1001", u"1", u"5.00", 0);
    AddItem(document, u"1002", u"1", u"7.00", 0);
    // Unlike deleting the only line, this puts the selection back to 0 instead of -1 and also
    // clears the modified flag that the two added lines had set.
    document.ClearLines();
    EXPECT_EQ(document.GetLineCount(), 0);
    EXPECT_EQ(document.GetSelectedLine(), 0);
    EXPECT_EQ(document.IsModified(), 0);
    // The footer stays until the next totals.
    EXPECT_EQ(document.GetFooter().total, u"12.00");
}

TEST(qvInvoiceTest, RatesKeepTheirPrecisionAndAmountsRoundHalfAwayFromZero) {
    qvInvoice document;
    AddItem(document, u"1001", u"1", u"1000.00", 8.875);
    // A rate cut to two decimals would be 8.88 and give a tax of 88.80 on 1000.00 instead of
    // 88.75.
    EXPECT_EQ(document.FindLine(0)->taxRatePercent, u"8.875");
    EXPECT_EQ(Footer(document), "1000.00 0.00 88.75 1088.75");

    // This setter writes the rate with six decimals, whereas AddLine keeps 8.875 short. It also
    // recomputes the footer itself, with no call to RecalculateTotals.
    document.SetLineTaxRate(0, 8.25);
    EXPECT_EQ(document.FindLine(0)->taxRatePercent, u"8.250000");
    EXPECT_EQ(document.GetFooter().tax, u"82.50");

    qvInvoice cents;
    // 0.125 is exact in binary, so this is a true half cent. Rounding half to even would give
    // 0.12.
    AddItem(cents, u"1001", u"1", u"0.125", 0);
    EXPECT_EQ(cents.FindLine(0)->lineTotal, u"0.13");
    EXPECT_EQ(cents.GetFooter().total, u"0.13");

    qvInvoice discounted;
    AddItem(discounted, u"1001", u"2", u"12.50", 0, 10.125);
    EXPECT_EQ(discounted.FindLine(0)->discountPercent, u"10.125");
    // 10.125 percent of 2 x 12.50 is 2.53125. GetLine hands the amount out unrounded, although the
    // footer shows cents.
    EXPECT_DOUBLE_EQ(AmountsOf(discounted, 0).discount, 2.53125);
    // A typed percent stays as typed.
    discounted.FindLine(0)->discountPercent = u"12.3456789";
    // Recomputing reads the percent but must not write it back in its own format, or what the user
    // typed would change.
    discounted.RecalculateTotals();
    EXPECT_EQ(discounted.FindLine(0)->discountPercent, u"12.3456789");
}

TEST(qvInvoiceTest, SetLineAndSetLinePriceReplaceTheLineAndRecompute) {
    qvInvoice document;
    AddItem(document, u"1001", u"2", u"12.50", 8.25, 10);
    // Set beforehand to show that SetLine leaves this mark alone. It is cleared by CheckSku, not
    // by replacing the line.
    document.FindLine(0)->skuEdited = 1;
    EXPECT_EQ(document.SetLine(0, u"102", u"1002", u"P-7", u"Candy bar", u"3", u"1.99", u"1.00", u"0.90",
                               u"1", 8.8888888, 0, u"4", 0.5, 1, u"20260105", u"12", juxString()),
              1);
    const qvInvoice::Line& line = *document.FindLine(0);
    EXPECT_EQ(line.itemNumber, u"102");
    EXPECT_EQ(line.partNumber, u"P-7");
    // Rates are rounded to six decimals, so 8.8888888 becomes 8.888889.
    EXPECT_EQ(line.taxRatePercent, u"8.888889");
    EXPECT_EQ(line.discountPercent, u"0.00");
    EXPECT_EQ(line.optionsPrice, u"0.50");
    EXPECT_EQ(line.serviceFlag, 1);
    EXPECT_EQ(line.skuEdited, 1);
    // 3 x (1.99 + 0.50) = 7.47. With the new price below it is 3 x (1.79 + 0.50) = 6.87, so the
    // options price survives a price change.
    EXPECT_EQ(document.GetFooter().subtotal, u"7.47");
    // Index 1 is just past the only line. SetLine reports this with 0 and does not append.
    EXPECT_EQ(document.SetLine(1, {}, {}, {}, {}, {}, {}, {}, {}, {}, 0, 0, {}, 0, 0, {}, {}, {}), 0);

    document.SetLinePrice(0, u"1.79");
    EXPECT_EQ(document.FindLine(0)->unitPrice, u"1.79");
    EXPECT_EQ(document.GetFooter().subtotal, u"6.87");
    juxString text;
    double number = 0;
    int flag = 0;
    // The outputs share variables because only the returned 0 matters for an index without a line.
    EXPECT_EQ(document.GetLine(1, text, text, text, text, text, text, text, text, text, number, number,
                               number, number, text, number, flag, text, text, text),
              0);
}

// The check of a typed SKU.
class qvInvoiceSkuTest : public ::testing::Test {
  protected:
    void SetUp() override { document.SetListener(&listener); }

    // A line whose SKU was typed, as the cell editor leaves it.
    void TypeSku(const juxString& sku) {
        // Added with an empty SKU, so that the typed one below arrives separately. The other
        // fields get values so the tests can tell which of them a check overwrites, empties or
        // keeps.
        document.AddLine(juxString(), juxString(), u"P-1", juxString(), u"2", u"9.99", u"5.00", u"4.00",
                         juxString(), 0, 0, juxString(), 0, 0, u"20260104", u"7", u"X", 0);
        qvInvoice::Line& line = *document.FindLine(document.GetLineCount() - 1);
        line.sku = sku;
        // CheckSku acts only on a line with this mark, and clears it when done.
        line.skuEdited = 1;
        // From here on the flag can be set only by what the test itself does.
        document.ClearModified();
    }

    qvInvoice document;
    TestInvoiceListener listener;
    // Collects the message boxes raised during a test, so that both a warning and its absence can
    // be checked.
    juxMessageBoxRecorder boxes;
};

TEST_F(qvInvoiceSkuTest, AFoundSkuWritesEveryValueBackAndSetsTheModifiedFlag) {
    TestListenerItem item;
    item.itemNumber = u"555";
    item.sku = u"8875";
    item.description = u"Customer rate item";
    item.unitPrice = u"1000.00";
    item.wholesalePrice = u"700.00";
    item.taxCode = u"3";
    item.taxRatePercent = 8.875;
    item.discountPercent = 2.5;
    item.itemOptions = u"7,9";
    item.optionsPrice = 1.5;
    item.serviceFlag = 1;
    item.employeeNumber = u"12";
    listener.items.push_back(item);
    TypeSku(u"8875");
    // The column key is given here in lower case and elsewhere as "SKU" or "Sku"; all of them must
    // name the same column.
    EXPECT_EQ(document.CheckSku(0, u"sku"), 1);
    const qvInvoice::Line& line = *document.FindLine(0);
    EXPECT_EQ(listener.calls, std::vector<std::string>{"SkuEntered sku=8875 quantity=2"});
    EXPECT_EQ(line.itemNumber, u"555");
    EXPECT_EQ(line.description, u"Customer rate item");
    EXPECT_EQ(line.quantity, u"2");
    EXPECT_EQ(line.unitPrice, u"1000.00");
    EXPECT_EQ(line.wholesalePrice, u"700.00");
    // The line had a last cost of 4.00, so an empty value coming back from the listener replaces
    // the old one too.
    EXPECT_TRUE(line.lastCost.IsEmpty());
    EXPECT_EQ(line.taxCode, u"3");
    EXPECT_EQ(line.taxRatePercent, u"8.875");
    EXPECT_EQ(line.discountPercent, u"2.50");
    EXPECT_EQ(line.itemOptions, u"7,9");
    EXPECT_EQ(line.optionsPrice, u"1.50");
    EXPECT_EQ(line.serviceFlag, 1);
    // The date is still the one from TypeSku, while the employee number changed from 7 to the
    // listener's 12.
    EXPECT_EQ(line.lineDate, u"20260104");
    EXPECT_EQ(line.employeeNumber, u"12");
    // The part number and the status are the line's own.
    EXPECT_EQ(line.partNumber, u"P-1");
    EXPECT_EQ(line.status, u"X");
    EXPECT_EQ(line.skuEdited, 0);
    EXPECT_EQ(document.IsModified(), 1);
    // The check recomputes the totals itself; the test never asks for it.
    EXPECT_FALSE(document.GetFooter().total.IsEmpty());
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(qvInvoiceSkuTest, AnUnknownSkuWarnsAndEmptiesTheListedFields) {
    TypeSku(u"9999");
    // TypeSku leaves these two empty, so they are filled here; otherwise their emptying could not
    // be seen.
    document.FindLine(0)->itemOptions = u"3";
    document.FindLine(0)->serviceFlag = 1;
    // The result is 1 for an unknown SKU as well, so it does not tell whether the item was found.
    EXPECT_EQ(document.CheckSku(0, u"SKU"), 1);
    // Stops the test when there is no box, since the first one is read next.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].kind, juxMessageBoxKind::Warning);
    EXPECT_EQ(boxes.boxes[0].text, u"The SKU you have entered is invalid.");
    EXPECT_TRUE(boxes.boxes[0].title.IsEmpty());
    const qvInvoice::Line& line = *document.FindLine(0);
    for (const juxString* text :
         {&line.itemNumber, &line.sku, &line.description, &line.quantity, &line.unitPrice, &line.taxCode,
          &line.taxRatePercent, &line.discountPercent, &line.itemOptions, &line.optionsPrice, &line.lineDate,
          &line.employeeNumber}) {
        EXPECT_TRUE(text->IsEmpty()) << text->ToUtf8();
    }
    EXPECT_EQ(line.serviceFlag, 0);
    EXPECT_EQ(line.skuEdited, 0);
    EXPECT_EQ(line.partNumber, u"P-1");
    EXPECT_EQ(line.wholesalePrice, u"5.00");
    EXPECT_EQ(line.lastCost, u"4.00");
    EXPECT_EQ(line.status, u"X");
    // Emptying the line does not count as a modification, in contrast to a SKU that was found.
    EXPECT_EQ(document.IsModified(), 0);
    // 2 x 9.99 no longer counts, because the totals are recomputed after the quantity and price
    // are emptied.
    EXPECT_EQ(document.GetFooter().total, u"0.00");
}

TEST_F(qvInvoiceSkuTest, NothingHappensUnlessATypedSkuLeavesTheSkuColumn) {
    struct Case {
        const char* what;
        // Breaks exactly one condition of the check, while the others stay fulfilled.
        std::function<void(qvInvoice&, TestInvoiceListener&)> prepare;
        int index;
        const char16_t* key;
    };
    const Case cases[] = {
        {"no listener", [](qvInvoice& d, TestInvoiceListener&) { d.SetListener(nullptr); }, 0, u"SKU"},
        {"flag clear", [](qvInvoice& d, TestInvoiceListener&) { d.FindLine(0)->skuEdited = 0; }, 0, u"SKU"},
        {"empty SKU", [](qvInvoice& d, TestInvoiceListener&) { d.FindLine(0)->sku = juxString(); }, 0,
         u"SKU"},
        {"another key", [](qvInvoice&, TestInvoiceListener&) {}, 0, u"QUANTITY"},
        {"an invalid index", [](qvInvoice&, TestInvoiceListener&) {}, 1, u"SKU"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        qvInvoice fresh;
        TestInvoiceListener quiet;
        fresh.SetListener(&quiet);
        // The listener does not know this SKU, so a check that ran by mistake would also raise a
        // warning, which the last expectation catches.
        fresh.AddLine({}, u"9999", {}, {}, u"1", u"2.00", {}, {}, {}, 0, 0, {}, 0, 0, {}, {}, {}, 0);
        fresh.FindLine(0)->skuEdited = 1;
        fresh.ClearModified();
        // Has to run after the mark is set and the flag cleared, because some cases undo that very
        // setup.
        c.prepare(fresh, quiet);
        // An index without a line gives 1 here too, where SetLine and GetLine give 0.
        EXPECT_EQ(fresh.CheckSku(c.index, c.key), 1);
        EXPECT_TRUE(quiet.calls.empty());
        EXPECT_EQ(fresh.IsModified(), 0);
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(qvInvoiceSkuTest, LeavingTheSkuColumnChecksTheSelectedLineFirst) {
    TypeSku(u"1002");
    // The column left here is not the SKU one, so no check runs although a typed SKU is waiting.
    // Entering the SKU column does not start one either; only leaving it does.
    EXPECT_EQ(document.SetEditColumn(u"QUANTITY"), 1);
    EXPECT_TRUE(listener.calls.empty());
    document.SetEditColumn(u"Sku");
    EXPECT_TRUE(listener.calls.empty());
    document.SetEditColumn(u"QUANTITY");
    EXPECT_EQ(listener.calls, std::vector<std::string>{"SkuEntered sku=1002 quantity=2"});
    EXPECT_EQ(document.GetEditColumn(), u"QUANTITY");
    EXPECT_EQ(document.FindLine(0)->itemNumber, u"102");
    // The total rests on the listener's figures: the 9.99 typed before would give 19.98 for two
    // pieces.
    EXPECT_EQ(document.FindLine(0)->lineTotal, u"4.31");
}

TEST(qvInvoiceModifiedTest, TheOperationsThatSetClearAndLeaveTheFlag) {
    struct Case {
        const char* what;
        std::function<void(qvInvoice&)> operation;
        int modified;
    };
    const Case cases[] = {
        {"a line with a SKU", [](qvInvoice& d) { AddItem(d, u"1001", u"1", u"1", 0); }, 1},
        {"a blank line", [](qvInvoice& d) { AddBlank(d); }, 0},
        {"SetLine",
         [](qvInvoice& d) {
             d.SetLine(0, {}, u"1", {}, {}, u"1", u"1", {}, {}, {}, 0, 0, {}, 0, 0, {}, {}, {});
         },
         1},
        {"SetLine of an invalid index",
         [](qvInvoice& d) {
             d.SetLine(5, {}, u"1", {}, {}, u"1", u"1", {}, {}, {}, 0, 0, {}, 0, 0, {}, {}, {});
         },
         0},
        {"SetLinePrice", [](qvInvoice& d) { d.SetLinePrice(0, u"3.00"); }, 1},
        {"SetLineTaxRate", [](qvInvoice& d) { d.SetLineTaxRate(0, 7); }, 1},
        {"SetLineTaxRate of an invalid index", [](qvInvoice& d) { d.SetLineTaxRate(-1, 7); }, 0},
        {"DeleteSelectedLine", [](qvInvoice& d) { d.DeleteSelectedLine(); }, 1},
        {"the totals", [](qvInvoice& d) { d.RecalculateTotals(); }, 0},
        {"the header", [](qvInvoice& d) { d.SetInvoiceHeader({}, {}, u"note", {}, {}, 0); }, 0},
        {"ClearLines",
         [](qvInvoice& d) {
             // Sets the flag first, so that the expected 0 shows it being cleared and not merely
             // left alone.
             AddItem(d, u"1001", u"1", u"1", 0);
             d.ClearLines();
         },
         0},
        {"ClearModified",
         [](qvInvoice& d) {
             AddItem(d, u"1001", u"1", u"1", 0);
             d.ClearModified();
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        qvInvoice document;
        // Gives every operation a line at index 0 without setting the flag, since a blank line
        // does not count as a change.
        AddBlank(document);
        ASSERT_EQ(document.IsModified(), 0);
        c.operation(document);
        EXPECT_EQ(document.IsModified(), c.modified);
    }
}

TEST(qvInvoiceBlocksTest, BlocksAreKeptAndTheSellersTelephoneFollowsTheMask) {
    qvInvoice document;
    document.SetCompanyInfo(u"Corner Gas", u"1 Main St", u"Dog River, SK 12345", u"5551234567", u"a@b.c",
                            u"w");
    EXPECT_EQ(document.GetSeller().telephone, u"(555) 123-4567");
    EXPECT_EQ(document.GetSeller().cityLine, u"Dog River, SK 12345");
    // The second call replaces the whole block. An empty telephone must stay empty, without the
    // brackets and dash of the mask.
    document.SetCompanyInfo(u"Corner Gas", {}, {}, {}, {}, {});
    EXPECT_TRUE(document.GetSeller().telephone.IsEmpty());

    document.SetCustomer(u"5001", u"AC-1", u"Jane Roe", u"1 Elm", u"Town", u"(555) 000-0000", u"Ship", u"s1",
                         u"s2", u"s3");
    juxString number, account, name, line1, line2, line3;
    document.GetCustomer(number, account, name, line1, line2, line3);
    // Joined with bars, one comparison covers all six outputs and a swapped pair shows at once.
    // The customer's telephone is kept exactly as given.
    EXPECT_EQ(number + u"|" + account + u"|" + name + u"|" + line1 + u"|" + line2 + u"|" + line3,
              u"5001|AC-1|Jane Roe|1 Elm|Town|(555) 000-0000");
    // The last four arguments of SetCustomer go to the ship-to block, which GetCustomer does not
    // return.
    EXPECT_EQ(document.GetShipTo().line3, u"s3");
    document.SetShipVia(u"1", u"Carrier", u"2", u"GROUND");
    juxString company, companyName, code, codeName;
    document.GetShipVia(company, companyName, code, codeName);
    EXPECT_EQ(company + u"|" + companyName + u"|" + code + u"|" + codeName, u"1|Carrier|2|GROUND");
    document.SetContactInfo(u"Jim", u"jim@x.y", u"TRK1");
    juxString contact, email, tracking;
    document.GetContactInfo(contact, email, tracking);
    EXPECT_EQ(contact + u"|" + email + u"|" + tracking, u"Jim|jim@x.y|TRK1");
}

} // namespace

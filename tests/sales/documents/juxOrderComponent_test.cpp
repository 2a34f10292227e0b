// The order document's model: where added lines go and what sets the modified flag, the totals and
// their texts, the look-up of a typed SKU through the listener with its question, and the removal and
// replacement of lines.
#include "tests/sales/documents/OrderComponentFixture.h"

#include "support/juxMessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Skus = std::vector<std::string>;

TEST(juxOrderComponentTest, StartsAsAnEditableInvoiceWithNothingToTotal) {
    juxOrderComponent document;
    EXPECT_EQ(document.GetClassName(), juxString(u"juxOrderComponent"));
    // The same name is asked for through the base reference, so the answer has to come by virtual
    // dispatch; a derived method that merely hides the base one is not enough.
    EXPECT_EQ(static_cast<juxComponent&>(document).GetClassName(), juxString(u"juxOrderComponent"));
    EXPECT_EQ(document.GetTitle(), juxString(u"INVOICE"));
    EXPECT_EQ(document.IsEditable(), 1);
    EXPECT_EQ(document.IsModified(), 0);
    // -1 stands for no line. The column key is already SKU, although there is no cell it could
    // point at yet.
    EXPECT_EQ(document.GetSelectedLine(), -1);
    EXPECT_EQ(document.GetSelectedColumn(), juxString(u"SKU"));
    EXPECT_EQ(document.IsScrollable(), 1);
    document.SetReturnInvoiceMode();
    EXPECT_EQ(document.GetTitle(), juxString(u"RETURN INVOICE"));
}

// Blankness goes by the SKU: the line under test carries the quantity 1 and the price 1 in each
// case, yet without an SKU it is refused after a blank line. [A, blank] + B gives [A, B, blank],
// so the blank line stays last, and a second blank answers 0 and leaves the list as it was.
TEST(juxOrderComponentTest, ALineWithAnSkuGoesBeforeTheTrailingBlankLine) {
    struct Case {
        const char* name;
        Skus start;
        const char16_t* added;
        int answer;
        Skus after;
        // The flag after the one add. In the last case the blank line is accepted with the answer
        // 1 and the flag still stays clear: a blank line does not count as a change of the
        // document.
        int modified;
    };
    const Case cases[] = {
        {"[A, blank] + B", {"A", ""}, u"B", 1, {"A", "B", ""}, 1},
        {"[blank] + A", {""}, u"A", 1, {"A", ""}, 1},
        {"[] + A", {}, u"A", 1, {"A"}, 1},
        {"a blank after a blank", {"A", ""}, u"", 0, {"A", ""}, 0},
        {"a blank after A", {"A"}, u"", 1, {"A", ""}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        juxOrderComponent document;
        for (const std::string& sku : c.start) {
            AddOrderLine(document, Utf8ToWide(sku));
        }
        // Adding the start lines can set the flag too. Cleared here, it tells about the single
        // AddLine below and nothing before it.
        document.ClearModified();
        EXPECT_EQ(document.AddLine(u"", c.added, u"", u"", u"1", u"1", u"", 0, 0, u"", 0, 0, u"", u"", 0),
                  c.answer);
        EXPECT_EQ(OrderSkus(document), c.after);
        EXPECT_EQ(document.IsModified(), c.modified);
    }
}

TEST(juxOrderComponentTest, AddingWithSelectSelectsTheBlankLineOnceAViewIsKnown) {
    TestOrder document;
    document.SetEditable(0);
    AddOrderLine(document, u"A");
    AddOrderLine(document, u"");
    // The trailing 1 asks AddLine to move the selection. Until the document has been painted it
    // has no count of visible rows, and the request leaves the selection on row 0.
    document.AddLine(u"", u"B", u"", u"", u"1", u"1", u"", 0, 0, u"", 0, 0, u"", u"", 1);
    EXPECT_EQ(document.SelectedRow(), 0) << "no view yet: the selection stays";

    PaintedOrder painted(document, 800, OrderScreenHeightFor(2));
    ASSERT_EQ(document.GetVisibleRowCount(), 2);
    // The selection first goes to another line and column, so that the jump to the blank line's
    // SKU cell can be told from a selection that merely stayed where it was.
    document.SelectCell(1, u"QUANTITY");
    // The lines are A, B, blank. C takes index 2 and pushes the blank line to 3; the selection
    // goes to that blank line, not to C. With 4 lines and 2 rows the view must start at 4 - 2 = 2
    // to show it.
    document.AddLine(u"", u"C", u"", u"", u"1", u"1", u"", 0, 0, u"", 0, 0, u"", u"", 1);
    EXPECT_EQ(OrderSkus(document), (Skus{"A", "B", "C", ""}));
    EXPECT_EQ(document.GetSelectedLine(), 3);
    EXPECT_EQ(document.GetSelectedColumn(), juxString(u"SKU"));
    EXPECT_EQ(document.GetFirstVisibleRow(), 2) << "the last two lines in view";
    EXPECT_EQ(document.GetLastVisibleRow(), 3);
}

TEST(juxOrderComponentTest, TotalsSumTheLinesAndWriteTwoDecimals) {
    juxOrderComponent document;
    // 3 pieces at 10 with 8 percent tax and 10 percent discount. The subtotal is 30, before the
    // discount; the discount is 3; the tax is taken on the remaining 27, which gives 2.16; the
    // total is 27 + 2.16 = 29.16. Tax on the full 30 would be 2.40.
    AddOrderLine(document, u"A", u"3", u"10", 8, 10);
    document.RecalculateTotals();
    const juxOrderComponent::Line& line = *document.FindLine(0);
    EXPECT_DOUBLE_EQ(line.discountAmount, 3);
    EXPECT_DOUBLE_EQ(line.taxAmount, 2.16);
    EXPECT_DOUBLE_EQ(line.lineTotal, 29.16);
    const juxOrderComponent::Totals& texts = document.GetTotalTexts();
    EXPECT_EQ(texts.subtotal, juxString(u"30.00"));
    EXPECT_EQ(texts.tax, juxString(u"2.16"));
    EXPECT_EQ(texts.discount, juxString(u"3.00"));
    EXPECT_EQ(texts.total, juxString(u"29.16"));
    EXPECT_EQ(texts.paymentsReceived, juxString(u"0.00"));

    juxString itemNumber, sku, partNumber, description, quantity, unitPrice, taxCode, passThrough, rowDate,
        employee;
    double taxPercent = 0, taxAmount = 0, discountPercent = 0, discountAmount = 0, optionsPrice = 0;
    int serviceFlag = 0;
    // An ASSERT, because the two amounts checked next are outputs of this call and mean nothing if
    // it answers 0.
    ASSERT_EQ(document.GetLine(0, itemNumber, sku, partNumber, description, quantity, unitPrice, taxCode,
                               taxPercent, taxAmount, discountPercent, discountAmount, passThrough,
                               optionsPrice, serviceFlag, rowDate, employee),
              1);
    EXPECT_DOUBLE_EQ(taxAmount, 2.16);
    EXPECT_DOUBLE_EQ(discountAmount, 3);
    // Index 1 is one past the only line: GetLine reports that with 0 instead of filling the
    // outputs from some other line.
    EXPECT_EQ(document.GetLine(1, itemNumber, sku, partNumber, description, quantity, unitPrice, taxCode,
                               taxPercent, taxAmount, discountPercent, discountAmount, passThrough,
                               optionsPrice, serviceFlag, rowDate, employee),
              0);
}

TEST(juxOrderComponentTest, TotalsOfEmptyQuantitiesOptionsPricesAndNoLines) {
    struct Case {
        const char* name;
        std::vector<std::vector<juxString>> lines; // SKU, quantity, price, options price
        const char16_t* subtotal;
        const char16_t* total;
    };
    // The expected 2.50 is 2 at 1.25 each time. Empty texts count as 0 without stopping the sum,
    // so B is still added after a line with no quantity or no texts at all. The options price of
    // 7.5 is left out: with it the subtotal would be more than 2.50.
    const Case cases[] = {
        {"no lines", {}, u"0.00", u"0.00"},
        {"an empty quantity counts 0",
         {{u"A", u"", u"10", u"0"}, {u"B", u"2", u"1.25", u"0"}},
         u"2.50",
         u"2.50"},
        {"a blank line counts too", {{u"", u"", u"", u"0"}, {u"B", u"2", u"1.25", u"0"}}, u"2.50", u"2.50"},
        {"an options price takes no part", {{u"A", u"2", u"1.25", u"7.5"}}, u"2.50", u"2.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        juxOrderComponent document;
        for (const auto& line : c.lines) {
            AddOrderLine(document, line[0], line[1], line[2], 0, 0, line[3].ToDouble());
        }
        document.RecalculateTotals();
        const juxOrderComponent::Totals& texts = document.GetTotalTexts();
        EXPECT_EQ(texts.subtotal, juxString(c.subtotal));
        EXPECT_EQ(texts.tax, juxString(u"0.00"));
        EXPECT_EQ(texts.discount, juxString(u"0.00"));
        EXPECT_EQ(texts.total, juxString(c.total));
    }
}

TEST(juxOrderComponentTest, GetTotalsAnswersTheRoundedTexts) {
    juxOrderComponent document;
    AddOrderLine(document, u"A", u"1", u"0.333", 10, 0);
    double subtotal = 0, tax = 0, discount = 0, total = 0;
    // The test makes no RecalculateTotals call of its own, so the amounts have to be current right
    // after an add. Each is rounded by itself from the exact value: 0.333 gives 0.33 and the tax
    // of 0.0333 gives 0.03. A caller therefore can't expect the rounded parts to add up to the
    // rounded total.
    document.GetTotals(subtotal, tax, discount, total);
    EXPECT_DOUBLE_EQ(subtotal, 0.33);
    EXPECT_DOUBLE_EQ(tax, 0.03);
    EXPECT_DOUBLE_EQ(discount, 0);
    EXPECT_DOUBLE_EQ(total, 0.37) << "0.3663 rounded, not 0.33 + 0.03";
}

// CheckSku goes to the listener when three things hold: a listener is set, the line is marked as
// having a changed SKU, and the column key is SKU in upper or lower case. Otherwise it answers 1
// and leaves the line and its mark alone. A 0 comes from one case, an unknown SKU whose question
// is answered No.
TEST(juxOrderComponentTest, CheckSkuLooksATypedSkuUpAndAsksWhenItIsUnknown) {
    struct Case {
        const char* name;
        const char16_t* sku;
        const char16_t* quantity;
        int changed;
        const char16_t* column;
        bool listener;
        int answer; // the question's answer, 0 when none is expected
        int result;
        // The mark is cleared by a successful look-up. After an unknown SKU it stays set for both
        // answers, even though Yes lets the caller go on with 1.
        int changedAfter;
        const char16_t* skuAfter;
        const char16_t* quantityAfter;
        const char16_t* descriptionAfter;
    };
    // The host offers the quantity 5. Typed a1 comes back as A1, which counts as the same code, so
    // the line keeps its 2; M77 comes back as A1, a different code, so the 2 gives way to 5. An
    // empty quantity takes the 5 in any case.
    const Case cases[] = {
        {"found: its own quantity stays", u"a1", u"2", 1, u"SKU", true, 0, 1, 0, u"A1", u"2", u"Widget"},
        {"found: an empty quantity takes the host's", u"A1", u"", 1, u"sku", true, 0, 1, 0, u"A1", u"5",
         u"Widget"},
        {"found under another code: the host's quantity", u"M77", u"2", 1, u"SKU", true, 0, 1, 0, u"A1", u"5",
         u"Widget"},
        {"unknown, No", u"ZZ", u"2", 1, u"SKU", true, kAnswerNo, 0, 1, u"ZZ", u"2", u"Typed"},
        {"unknown, Yes", u"ZZ", u"2", 1, u"SKU", true, kAnswerYes, 1, 1, u"ZZ", u"2", u"Typed"},
        {"no listener", u"A1", u"2", 1, u"SKU", false, 0, 1, 1, u"A1", u"2", u"Typed"},
        {"flag clear", u"A1", u"2", 0, u"SKU", true, 0, 1, 0, u"A1", u"2", u"Typed"},
        {"another column", u"A1", u"2", 1, u"DESCRIPTION", true, 0, 1, 1, u"A1", u"2", u"Typed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the document, so it is destroyed after it and the document's pointer to
        // it stays valid throughout.
        TestOrderListener listener;
        TestOrder document;
        if (c.listener) {
            document.SetListener(&listener);
        }
        AddOrderLine(document, c.sku, c.quantity, u"9.99", 0, 0, 0, u"Typed");
        if (c.changed) {
            document.MarkSkuChanged(0);
        }
        juxMessageBoxRecorder boxes;
        // The answer must be in place before CheckSku, which asks its question and uses the reply
        // within the same call.
        boxes.SetQuestionAnswer(c.answer);
        EXPECT_EQ(document.CheckSku(0, c.column), c.result);
        const juxOrderComponent::Line& line = *document.FindLine(0);
        EXPECT_EQ(line.skuChanged, c.changedAfter);
        EXPECT_EQ(line.sku, juxString(c.skuAfter));
        EXPECT_EQ(line.quantity, juxString(c.quantityAfter));
        EXPECT_EQ(line.description, juxString(c.descriptionAfter));
        if (c.answer != 0) {
            ASSERT_EQ(boxes.boxes.size(), 1u);
            EXPECT_EQ(boxes.boxes[0].kind, juxMessageBoxKind::Question);
            EXPECT_EQ(boxes.boxes[0].questionKind, kQuestionYesNo);
            EXPECT_EQ(boxes.boxes[0].text,
                      juxString(u"The SKU you have entered is invalid, proceed anyway?"));
            EXPECT_EQ(boxes.boxes[0].title, juxString(u"Invalid product code"));
        } else {
            EXPECT_TRUE(boxes.boxes.empty());
        }
        // The three conditions again, worked out from the case: an unknown SKU counts as asked
        // too, since it is the listener that does not find it.
        const bool asked = c.listener && c.changed && juxString(c.column).EqualsNoCase(u"SKU");
        EXPECT_EQ(listener.skusEntered.size(), asked ? 1u : 0u);
    }
}

TEST(juxOrderComponentTest, AFoundItemFillsTheLineButLeavesItsPartNumber) {
    TestOrderListener listener;
    TestOrder document;
    document.SetListener(&listener);
    // The line starts with a part number, the pass-through text "kept", an options price of 4 and
    // a service flag of 1, so each check below can tell a value that was kept from one that was
    // overwritten.
    document.AddLine(u"", u"A1", u"P-9", u"Typed", u"", u"", u"", 0, 0, u"kept", 4, 1, u"", u"", 0);
    document.MarkSkuChanged(0);
    ASSERT_EQ(document.CheckSku(0, u"SKU"), 1);
    const juxOrderComponent::Line& line = *document.FindLine(0);
    EXPECT_EQ(line.itemNumber, juxString(u"100"));
    EXPECT_EQ(line.partNumber, juxString(u"P-9"));
    EXPECT_EQ(line.unitPrice, juxString(u"2.50"));
    EXPECT_EQ(line.taxCode, juxString(u"1"));
    EXPECT_DOUBLE_EQ(line.taxPercent, 8);
    EXPECT_EQ(line.passThrough, juxString()) << "the host's outputs replace the carried values";
    EXPECT_DOUBLE_EQ(line.optionsPrice, 0);
    EXPECT_EQ(line.serviceFlag, 0);
    EXPECT_EQ(line.rowDate, juxString(u"20240305"));
}

TEST(juxOrderComponentTest, DeletingTheOnlyLineLeavesNoneAndNoSelection) {
    juxOrderComponent document;
    AddOrderLine(document, u"A");
    document.ClearModified();
    // No cell was picked before this: adding the first line was enough to have a line that can be
    // deleted.
    document.DeleteSelectedLine();
    EXPECT_EQ(document.GetLineCount(), 0);
    EXPECT_EQ(document.GetSelectedLine(), -1);
    EXPECT_EQ(document.IsModified(), 1);
    document.ClearModified();
    document.DeleteSelectedLine();
    EXPECT_EQ(document.IsModified(), 0) << "nothing to delete";
}

TEST(juxOrderComponentTest, DeletingTheLastOfSeveralSelectsTheLineBeforeIt) {
    TestOrder document;
    for (const char16_t* sku : {u"A", u"B", u"C"}) {
        AddOrderLine(document, sku);
    }
    // The line at index 2 goes, and index 2 would then lie past the end, so the selection steps
    // back to 1. The column is kept.
    document.SelectCell(2, u"QUANTITY");
    document.DeleteSelectedLine();
    EXPECT_EQ(OrderSkus(document), (Skus{"A", "B"}));
    EXPECT_EQ(document.GetSelectedLine(), 1);
    EXPECT_EQ(document.GetSelectedColumn(), juxString(u"QUANTITY"));
}

TEST(juxOrderComponentTest, SetLineZeroesTheAmountsUntilTheNextTotals) {
    TestOrder document;
    AddOrderLine(document, u"A", u"3", u"10", 8, 10);
    // Totals are worked out first so that the amounts stand at 2.16 and 3; otherwise the zeros
    // after SetLine would prove nothing.
    document.RecalculateTotals();
    document.MarkSkuChanged(0);
    document.ClearModified();
    EXPECT_EQ(document.SetLine(0, u"I2", u"B", u"", u"Other", u"1", u"20", u"", 5, 50, u"", 0, 0, u"", u""),
              1);
    const juxOrderComponent::Line& line = *document.FindLine(0);
    EXPECT_EQ(line.sku, juxString(u"B"));
    EXPECT_DOUBLE_EQ(line.taxAmount, 0);
    EXPECT_DOUBLE_EQ(line.discountAmount, 0);
    EXPECT_EQ(line.skuChanged, 0);
    EXPECT_EQ(document.IsModified(), 1);
    // The new values give 20 less 50 percent, a discount of 10, and 5 percent tax on the remaining
    // 10, which is 0.5.
    document.RecalculateTotals();
    EXPECT_DOUBLE_EQ(document.FindLine(0)->discountAmount, 10);
    EXPECT_DOUBLE_EQ(document.FindLine(0)->taxAmount, 0.5);
    // SetLine replaces and does not append: index 1, one past the end, is refused with 0.
    EXPECT_EQ(document.SetLine(1, u"", u"", u"", u"", u"", u"", u"", 0, 0, u"", 0, 0, u"", u""), 0);
}

TEST(juxOrderComponentTest, ClearLinesLeavesTheSelectionTheViewAndTheModifiedFlag) {
    TestOrder document;
    for (const char16_t* sku : {u"A", u"B", u"C"}) {
        AddOrderLine(document, sku);
    }
    document.SelectCell(1, u"UNITPRICE");
    document.SetFirstVisible(2);
    // With no lines left, the selected row 1 and the first visible row 2 both point past the end.
    // Code that clears the lines has to refill them or set the position itself.
    document.ClearLines();
    EXPECT_EQ(document.GetLineCount(), 0);
    EXPECT_EQ(document.SelectedRow(), 1);
    EXPECT_EQ(document.GetSelectedColumn(), juxString(u"UNITPRICE"));
    EXPECT_EQ(document.GetFirstVisibleRow(), 2);
    // Still set from the three adds: emptying the document does not reset the flag, so that takes
    // a ClearModified call.
    EXPECT_EQ(document.IsModified(), 1);
}

} // namespace

// The purchase-order document's model: a new document, adding and reading lines, the totals, deleting,
// clearing, the header's date and telephone, and the view the scroll bar drives. The visible row count
// comes from a real drawing on a scratch surface, as on screen.
#include "tests/sales/documents/PurchaseOrderOnScreen.h"

#include "core/juxDateTime.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The document drawn once with that many rows, so that it knows how many fit.
void DrawWithRows(PurchaseOrder& document, int rows) {
    // The painting happens on an empty document in the table's cases, which call this before
    // adding lines. The row count it yields stays in the document after the painted object is gone
    // at the end of this function, so later scrolling can rely on it.
    PaintedPurchaseOrder painted(document, 700, PurchaseOrderHeightFor(rows));
    // ASSERT_EQ returns only from this helper, so after a wrong row count the calling test still
    // runs on.
    ASSERT_EQ(document.GetVisibleRowCount(), rows);
}

// Joins the eight texts GetLine hands back with bars, so one comparison covers a whole line and an
// empty field shows as two adjacent bars. An index without a line gives "none", which cannot be
// mistaken for a line, since a line always has its bars.
std::string LineText(const PurchaseOrder& document, int index) {
    juxString item, part, description, quantity, price, date, employee, stored;
    if (!document.GetLine(index, item, part, description, quantity, price, date, employee, stored)) {
        return "none";
    }
    return (item + u"|" + part + u"|" + description + u"|" + quantity + u"|" + price + u"|" + date + u"|" +
            employee + u"|" + stored)
        .ToUtf8();
}

TEST(juxPurchaseOrderComponentTest, ANewDocumentIsEmptyAndEditable) {
    PurchaseOrder document;
    EXPECT_EQ(document.GetClassName(), u"juxPurchaseOrderComponent");
    // The call through the base reference shows that the name comes from a virtual override and
    // not from a method that merely hides the base one.
    EXPECT_EQ(static_cast<juxComponent&>(document).GetClassName(), u"juxPurchaseOrderComponent");
    EXPECT_EQ(document.GetLineCount(), 0);
    EXPECT_EQ(document.GetSelectedLine(), -1);
    EXPECT_EQ(document.GetCurrentColumn(), u"DESCRIPTION");
    EXPECT_EQ(document.IsEditable(), 1);
    EXPECT_EQ(document.IsModified(), 0);
    EXPECT_EQ(document.GetSubtotalText(), u"0.00");
    EXPECT_EQ(document.GetTotalText(), u"0.00");
    EXPECT_EQ(document.IsScrollable(), 1);
    EXPECT_EQ(LineText(document, 0), "none");
}

// What the host's operations leave, one case each on a fresh document.
struct ModelCase {
    const char* name;
    // Runs on a new document that has not been drawn. A case that depends on scrolling must call
    // DrawWithRows first.
    std::function<void(PurchaseOrder&)> act;
    int lineCount;
    int selected;
    const char16_t* column;
    // Zero-based indices, both inclusive. The pair 0 and -1 is an empty range: adding lines
    // without select leaves it so, even after a drawing, until something moves the view.
    int first;
    int last;
};

TEST(juxPurchaseOrderComponentTest, TheHostsOperations) {
    const std::vector<ModelCase> cases = {
        {"an empty item number is refused",
         [](PurchaseOrder& d) { EXPECT_EQ(d.AddLine({}, u"P1", u"Bolt", u"1", u"2", {}, {}, {}, 1), 0); }, 0,
         -1, u"DESCRIPTION", 0, -1},
        {"a line without select leaves the current cell",
         [](PurchaseOrder& d) {
             DrawWithRows(d, 5);
             // With select 0 the column and view stay put. The selected line still reads 0
             // afterwards, not -1, because the current line is already 0 and now has a line behind
             // it.
             EXPECT_EQ(d.AddLine(u"I1", u"P1", u"Bolt", u"1", u"2", {}, {}, {}, 0), 1);
             EXPECT_EQ(d.AddLine(u"I2", u"P2", u"Nut", u"1", u"2", {}, {}, {}, 0), 1);
         },
         2, 0, u"DESCRIPTION", 0, -1},
        {"select makes the new line current in DESCRIPTION and shows it",
         [](PurchaseOrder& d) {
             DrawWithRows(d, 5);
             // Moves the column away from its default, so that DESCRIPTION at the end can only
             // come from the selecting AddLine.
             d.SelectCell(0, u"QUANTITY");
             for (int i = 1; i <= 7; ++i) {
                 // Only the seventh line selects. Its index is 6, and with five rows visible the
                 // view must start at 6 - 4 = 2 to show it.
                 AddNumberedLine(d, i, u"1", u"2", i == 7 ? 1 : 0);
             }
         },
         7, 6, u"DESCRIPTION", 2, 6},
        {"before the first drawing select does nothing",
         [](PurchaseOrder& d) {
             for (int i = 1; i <= 3; ++i) {
                 // Without a drawing the number of visible rows is unknown, so the select flag has
                 // no effect: the current line stays 0 instead of following to 2.
                 AddNumberedLine(d, i, u"1", u"2", 1);
             }
         },
         3, 0, u"DESCRIPTION", 0, -1},
        {"deleting the only line leaves none",
         [](PurchaseOrder& d) {
             AddNumberedLine(d, 1);
             d.DeleteSelectedLine();
             EXPECT_EQ(d.GetCurrentLine(), -1);
             EXPECT_EQ(d.IsModified(), 1);
             // Resets the flag the first deletion set, otherwise the second deletion could not be
             // seen to leave it alone.
             d.ClearModified();
             d.DeleteSelectedLine();
             EXPECT_EQ(d.IsModified(), 0) << "nothing left to delete";
         },
         0, -1, u"DESCRIPTION", 0, -1},
        {"deleting the last line of a scrolled view moves the view up",
         [](PurchaseOrder& d) {
             DrawWithRows(d, 5);
             for (int i = 1; i <= 10; ++i) {
                 AddNumberedLine(d, i, u"1", u"2", 1);
             }
             // Selecting each added line left index 9 current and the view starting at 5. With
             // nine lines left, the current line falls back to 8 and the view starts at 9 - 5 = 4.
             d.DeleteSelectedLine();
             EXPECT_EQ(LineText(d, 8), "I009|P009|Item 009|1|2|20240105|12|0");
         },
         9, 8, u"DESCRIPTION", 4, 9},
        {"a row beyond the last changes nothing",
         [](PurchaseOrder& d) {
             DrawWithRows(d, 5);
             for (int i = 1; i <= 10; ++i) {
                 AddNumberedLine(d, i);
             }
             // Ten lines have indices 0 to 9, so 10 is the first row out of range. Both calls are
             // ignored rather than clamped.
             d.SetFirstVisibleRow(10);
             d.SetFirstVisibleRow(-1);
         },
         10, 0, u"DESCRIPTION", 0, -1},
        {"row 8 of 10 with 5 visible shows the last five",
         [](PurchaseOrder& d) {
             DrawWithRows(d, 5);
             for (int i = 1; i <= 10; ++i) {
                 AddNumberedLine(d, i);
             }
             d.SetFirstVisibleRow(8);
             EXPECT_EQ(d.GetFirstVisibleRow(), 5);
         },
         10, 0, u"DESCRIPTION", 5, 9},
        {"the scroll bar does not move the current line",
         [](PurchaseOrder& d) {
             DrawWithRows(d, 5);
             for (int i = 1; i <= 10; ++i) {
                 AddNumberedLine(d, i);
             }
             d.SelectCell(1, u"UNITPRICE");
             d.SetFirstVisibleRow(3);
             d.SelectCell(10, u"QUANTITY");
         },
         10, 1, u"UNITPRICE", 3, 8},
        {"Clear keeps the current cell and the view",
         [](PurchaseOrder& d) {
             DrawWithRows(d, 5);
             for (int i = 1; i <= 10; ++i) {
                 AddNumberedLine(d, i, u"1", u"2", 1);
             }
             d.SelectCell(9, u"QUANTITY");
             d.Clear();
         },
         0, -1, u"QUANTITY", 5, 9},
    };
    for (const ModelCase& c : cases) {
        SCOPED_TRACE(c.name);
        PurchaseOrder document;
        c.act(document);
        EXPECT_EQ(document.GetLineCount(), c.lineCount);
        // The selected line is -1 whenever the document has no lines, even where Clear has kept
        // the current cell.
        EXPECT_EQ(document.GetSelectedLine(), c.selected);
        EXPECT_EQ(document.GetCurrentColumn(), c.column);
        EXPECT_EQ(document.GetFirstVisibleLine(), c.first);
        EXPECT_EQ(document.GetLastVisibleLine(), c.last);
        EXPECT_EQ(document.GetRowCount(), c.lineCount);
    }
}

TEST(juxPurchaseOrderComponentTest, LinesAreReadBackAsAddedAndAddingIsNoChange) {
    PurchaseOrder document;
    EXPECT_EQ(document.AddLine(u"I1", u"P1", u"Bolt", u"4", u"0.25", u"20240105", u"12", u"3", 1), 1);
    EXPECT_EQ(document.AddLine(u"I2", {}, {}, {}, {}, {}, {}, {}, 0), 1) << "only the item number is needed";
    EXPECT_EQ(LineText(document, 0), "I1|P1|Bolt|4|0.25|20240105|12|3");
    EXPECT_EQ(LineText(document, 1), "I2|||||||");
    EXPECT_EQ(LineText(document, 2), "none");
    EXPECT_EQ(LineText(document, -1), "none");
    // Adding lines does not count as an edit, unlike deleting one.
    EXPECT_EQ(document.IsModified(), 0);
}

TEST(juxPurchaseOrderComponentTest, TotalsMultiplyQuantityAndPrice) {
    struct Case {
        std::vector<std::pair<const char16_t*, const char16_t*>> lines;
        // One unrounded product for each line, in the same order. An empty quantity or price
        // counts as zero.
        std::vector<double> itemTotals;
        const char16_t* total;
    };
    const std::vector<Case> cases = {
        {{{u"0.5", u"3"}}, {1.5}, u"1.50"},
        {{{u"2", u"1.005"}, {u"", u"9"}, {u"3", u""}}, {2.01, 0, 0}, u"2.01"},
        {{{u"10", u"-1.25"}, {u"4", u"3.125"}}, {-12.5, 12.5}, u"0.00"},
        {{{u"1", u"0.005"}}, {0.005}, u"0.01"},
    };
    for (const Case& c : cases) {
        PurchaseOrder document;
        int n = 1;
        for (const auto& [quantity, price] : c.lines) {
            AddNumberedLine(document, n++, quantity, price);
        }
        // Fills the item totals and the two texts without any drawing. The texts are rounded to
        // two decimals, so 1 x 0.005 keeps an item total of 0.005 but shows 0.01.
        document.RecalculateTotals();
        for (size_t i = 0; i < c.itemTotals.size(); ++i) {
            EXPECT_DOUBLE_EQ(document.FindLine(static_cast<int>(i))->itemTotal, c.itemTotals[i]);
        }
        EXPECT_EQ(document.GetSubtotalText(), c.total);
        EXPECT_EQ(document.GetTotalText(), c.total) << "no tax, discount or freight";
    }
}

TEST(juxPurchaseOrderComponentTest, HeaderTextsAndClear) {
    PurchaseOrder document;
    document.SetCompanyInfo(u"Corner Gas", u"1 Main St", u"Dog River, SK 12345", u"5551234567");
    EXPECT_EQ(document.GetCompanyTelephone(), u"(555) 123-4567");
    document.SetCompanyInfo(u"Corner Gas", u"1 Main St", u"Dog River, SK 12345", {});
    EXPECT_TRUE(document.GetCompanyTelephone().IsEmpty());

    document.SetHeader(u"1001", {}, u"Rush");
    EXPECT_TRUE(document.GetOrderDate().IsEmpty());
    document.SetHeader(u"1001", u"20241225", u"Rush");
    EXPECT_EQ(document.GetOrderDate(), u"12/25/2024");
    // The provider is global and would affect later tests, so it is removed again below. The date
    // is formatted inside SetHeader, which is why the check can follow the removal: 20241225 has
    // already become 25/12/2024.
    SetDateFormatPartsProvider([](juxString& a, juxString& b, juxString& c) {
        a = juxString(u"DAY");
        b = juxString(u"MONTH");
        c = juxString(u"YEAR");
    });
    document.SetHeader(u"1001", u"20241225", u"Rush");
    SetDateFormatPartsProvider({});
    EXPECT_EQ(document.GetOrderDate(), u"25/12/2024") << "in the configured order";

    // Sets the telephone again, since the earlier call emptied it and Clear must have something to
    // keep.
    document.SetCompanyInfo(u"Corner Gas", u"1 Main St", u"Dog River, SK 12345", u"5551234567");
    AddNumberedLine(document, 1, u"2", u"3.50");
    document.RecalculateTotals();
    document.SelectCell(0, u"UNITPRICE");
    document.Clear();
    EXPECT_TRUE(document.GetOrderDate().IsEmpty());
    EXPECT_EQ(document.GetLineCount(), 0);
    EXPECT_EQ(document.GetCompanyTelephone(), u"(555) 123-4567") << "the company texts stay as they were";
    EXPECT_EQ(document.GetSubtotalText(), u"7.00") << "the totals stay until the next drawing";
    EXPECT_EQ(document.GetCurrentColumn(), u"UNITPRICE");
    // Clear leaves the current line at 0, whereas deleting the only line sets it to -1.
    EXPECT_EQ(document.GetCurrentLine(), 0);
}

} // namespace

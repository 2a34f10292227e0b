// The edit item dialog over the fixture's employees: its size, title and the employee list, then one
// table of presets, typing and the way out, with what the caller reads back.
#include "sales/items/Shared_InvoiceEditItem.h"

#include "tests/sales/items/ItemDialogsFixture.h"
#include "ui/window/Win32Window.h"

namespace {

class EditItemTest : public ItemDialogsTest {};

// Employee 8 is inactive and missing from the list. The others are sorted by name, so 9 comes
// before 7.
TEST_P(EditItemTest, OpensAt520By280WithTheActiveEmployeesByName) {
    Shared_InvoiceEditItem dialog;
    platform::HeadlessPlatform::WindowInfo info;
    Run(dialog, [&] { Step([&] { info = m_scope->Info(dialog.GetHandle()); }); });
    EXPECT_EQ(juxString(info.title), u"Edit Item");
    EXPECT_EQ(info.bounds.width + Win32Window::kNominalFrameWidth, 520);
    EXPECT_EQ(info.bounds.height + Win32Window::kNominalFrameHeight, 280);
    std::vector<std::string> employees;
    // The list is read after the run has ended, so the dialog object must keep its items until
    // then.
    for (int i = 0; i < dialog.GetEmployeeList().GetItemCount(); ++i) {
        juxString text;
        juxString value;
        dialog.GetEmployeeList().GetItem(i, text, value);
        employees.push_back(text.ToUtf8() + "=" + value.ToUtf8());
    }
    EXPECT_EQ(employees, (std::vector<std::string>{"Ann Young=9", "Carl Clerk=7"}));
    EXPECT_EQ(dialog.GetSkuLabel().GetAlignment(), 0);
    EXPECT_EQ(dialog.GetDescriptionLabel().GetBorder(), 1);
}

// One opening of the dialog: what is preset, what is typed, which button ends it and what the
// caller finds afterwards.
struct EditCase {
    const char* name;
    const char16_t* presetEmployee;
    // Typed over the quantity, unit price and discount fields; null leaves a field as preset.
    const char16_t* typedQuantity;
    const char16_t* typedPrice;
    const char16_t* typedDiscount;
    // True presses OK, false presses Cancel.
    bool ok;
    // Selected when the dialog opened.
    const char* shownEmployee;
    int saved;
    // sku|quantity|unitPrice|description|discountPercent|employeeNo afterwards.
    const char* fields;
};

// The quantity field ignores the point, so "2.5" becomes 25. The price drops its third decimal
// without rounding: "3.456" becomes 3.45, not 3.46. Employee 8 is not in the list, so nothing is
// selected and OK returns an empty number, while Cancel keeps the preset 8.
const EditCase kEditCases[] = {
    {"OkCopiesTheShownValuesBack", u"7", nullptr, nullptr, nullptr, true, "Carl Clerk", 1,
     "1001|2|12.50|Widget A|10|7"},
    {"AnInactiveEmployeeOpensUnselectedAndComesBackEmpty", u"8", nullptr, nullptr, nullptr, true, "", 1,
     "1001|2|12.50|Widget A|10|"},
    {"AnEmptyEmployeeStaysEmpty", u"", nullptr, nullptr, nullptr, true, "", 1, "1001|2|12.50|Widget A|10|"},
    {"QuantityTakesNoDecimalsPriceAndDiscountTwo", u"9", u"2.5", u"3.456", u"12.75", true, "Ann Young", 1,
     "1001|25|3.45|Widget A|12.75|9"},
    {"CancelLeavesEveryFieldAsPreset", u"8", u"7", u"1.00", u"0", false, "", 0, "1001|2|12.50|Widget A|10|8"},
};

TEST_P(EditItemTest, PresetsTypingAndTheWayOut) {
    for (const EditCase& c : kEditCases) {
        SCOPED_TRACE(c.name);
        Shared_InvoiceEditItem dialog;
        dialog.sku = u"1001";
        dialog.quantity = u"2";
        dialog.unitPrice = u"12.50";
        dialog.description = u"Widget A";
        dialog.discountPercent = u"10";
        dialog.employeeNo = c.presetEmployee;
        std::string shown;
        const bool open = Run(dialog, [&] {
            // Queued before any typing, so it records the selection made from the preset employee
            // alone.
            Step([&] { shown = dialog.GetEmployeeList().GetSelectedText().ToUtf8(); });
            const std::pair<juxMaskedField*, const char16_t*> typed[] = {
                {&dialog.GetQuantityField(), c.typedQuantity},
                {&dialog.GetUnitPriceField(), c.typedPrice},
                {&dialog.GetDiscountField(), c.typedDiscount},
            };
            // Fields are filled in the order quantity, price, discount. The null check is needed
            // because the text is turned into a string, which cannot be built from a null pointer.
            for (const auto& [field, text] : typed) {
                if (text != nullptr) {
                    TypeInto(dialog, *field, text);
                }
            }
            Click(dialog, c.ok ? dialog.GetOkButton() : dialog.GetCancelButton());
        });
        // Both buttons must close the dialog; only the saved flag and the fields tell them apart.
        EXPECT_FALSE(open);
        EXPECT_EQ(shown, c.shownEmployee);
        EXPECT_EQ(dialog.saved, c.saved);
        // All six fields are joined, so a case also fails if the SKU or the description, which are
        // never typed over, comes back changed.
        const std::string fields = dialog.sku.ToUtf8() + "|" + dialog.quantity.ToUtf8() + "|" +
                                   dialog.unitPrice.ToUtf8() + "|" + dialog.description.ToUtf8() + "|" +
                                   dialog.discountPercent.ToUtf8() + "|" + dialog.employeeNo.ToUtf8();
        EXPECT_EQ(fields, c.fields);
    }
}

// Each test runs once for each back-end of the item dialogs, and the whole case table is repeated
// on each.
INSTANTIATE_TEST_SUITE_P(Backends, EditItemTest, JUX_ITEM_DIALOG_BACKENDS, SalesBackendName);

} // namespace

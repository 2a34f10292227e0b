// The order document for its tests: a listener that resolves SKUs from a small table and records its
// calls, the document with its view, selection and SKU-changed flags settable as the mouse and keys will
// leave them, and the document painted on a scratch surface with the drawn texts recorded.
#pragma once

#include "core/juxApplication.h"
#include "sales/documents/OrderComponentListener.h"
#include "sales/documents/juxOrderComponent.h"
#include "tests/ui/window/DrawingRecorder.h"
#include "tests/ui/window/SurfaceFixture.h"

#include <string>
#include <vector>

// An item the listener knows.
struct TestOrderItem {
    juxString sku;
    juxString itemNumber;
    juxString description;
    juxString quantity;
    juxString unitPrice;
    double taxPercent = 0;
};

class TestOrderListener : public OrderComponentListener {
  public:
    // By SKU without regard to case; the SKU is rewritten to the item's own.
    std::vector<TestOrderItem> items = {{u"A1", u"100", u"Widget", u"5", u"2.50", 8}};
    // A typed code the host turns into another item's SKU (a manufacturer's code, say).
    juxString aliasCode = u"M77";
    juxString aliasOf = u"A1";
    // The SKU texts SkuEntered was handed, in order.
    std::vector<juxString> skusEntered;

    int SkuEntered(juxString& sku, juxString& itemNumber, juxString& description, juxString& quantity,
                   juxString& unitPrice, juxString& taxCode, double& taxPercent, double& discountPercent,
                   juxString& passThrough, double& optionsPrice, int& serviceFlag, juxString& rowDate,
                   juxString& employeeNumber) override {
        skusEntered.push_back(sku);
        const juxString wanted = sku.EqualsNoCase(aliasCode) ? aliasOf : sku;
        for (const TestOrderItem& item : items) {
            if (item.sku.EqualsNoCase(wanted)) {
                sku = item.sku;
                itemNumber = item.itemNumber;
                description = item.description;
                quantity = item.quantity;
                unitPrice = item.unitPrice;
                taxCode = u"1";
                taxPercent = item.taxPercent;
                discountPercent = 0;
                passThrough = juxString();
                optionsPrice = 0;
                serviceFlag = 0;
                rowDate = u"20240305";
                employeeNumber = juxString();
                return 1;
            }
        }
        return 0;
    }
    // What SelectItem and the three scans answer (0: nothing chosen or found) and the item they hand
    // over; the calls, by name, in order.
    int itemAnswer = 0;
    TestOrderItem handedItem = {u"B2", u"200", u"Gadget", u"3", u"4.00", 0};
    std::vector<std::string> itemCalls;
    // What EditAddress answers and the address it hands over.
    int addressAnswer = 0;
    juxString address[4] = {u"Dock 4", u"1 Quay Road", u"Harbour Town", u"HT1 2AB"};

    int SelectItem(juxString& itemNumber, juxString& sku, juxString& partNumber, juxString& description,
                   juxString& quantity, juxString& unitPrice, juxString& taxCode, double& taxPercent,
                   double& discountPercent, juxString& passThrough, double& optionsPrice, int& serviceFlag,
                   juxString& rowDate, juxString& employeeNumber) override {
        return HandItem("SelectItem", itemNumber, sku, partNumber, description, quantity, unitPrice, taxCode,
                        taxPercent, discountPercent, passThrough, optionsPrice, serviceFlag, rowDate,
                        employeeNumber);
    }
    int ScanSku(juxString& itemNumber, juxString& sku, juxString& partNumber, juxString& description,
                juxString& quantity, juxString& unitPrice, juxString& taxCode, double& taxPercent,
                double& discountPercent, juxString& passThrough, double& optionsPrice, int& serviceFlag,
                juxString& rowDate, juxString& employeeNumber) override {
        return HandItem("ScanSku", itemNumber, sku, partNumber, description, quantity, unitPrice, taxCode,
                        taxPercent, discountPercent, passThrough, optionsPrice, serviceFlag, rowDate,
                        employeeNumber);
    }
    int ScanManufacturerCode(juxString& itemNumber, juxString& sku, juxString& partNumber,
                             juxString& description, juxString& quantity, juxString& unitPrice,
                             juxString& taxCode, double& taxPercent, double& discountPercent,
                             juxString& passThrough, double& optionsPrice, int& serviceFlag,
                             juxString& rowDate, juxString& employeeNumber) override {
        return HandItem("ScanManufacturerCode", itemNumber, sku, partNumber, description, quantity, unitPrice,
                        taxCode, taxPercent, discountPercent, passThrough, optionsPrice, serviceFlag, rowDate,
                        employeeNumber);
    }
    int ScanVendorCode(juxString& itemNumber, juxString& sku, juxString& partNumber, juxString& description,
                       juxString& quantity, juxString& unitPrice, juxString& taxCode, double& taxPercent,
                       double& discountPercent, juxString& passThrough, double& optionsPrice,
                       int& serviceFlag, juxString& rowDate, juxString& employeeNumber) override {
        return HandItem("ScanVendorCode", itemNumber, sku, partNumber, description, quantity, unitPrice,
                        taxCode, taxPercent, discountPercent, passThrough, optionsPrice, serviceFlag, rowDate,
                        employeeNumber);
    }
    int EditAddress(juxString& name, juxString& line1, juxString& line2, juxString& line3) override {
        itemCalls.push_back("EditAddress");
        if (addressAnswer != 0) {
            name = address[0];
            line1 = address[1];
            line2 = address[2];
            line3 = address[3];
        }
        return addressAnswer;
    }

  private:
    int HandItem(const char* call, juxString& itemNumber, juxString& sku, juxString& partNumber,
                 juxString& description, juxString& quantity, juxString& unitPrice, juxString& taxCode,
                 double& taxPercent, double& discountPercent, juxString& passThrough, double& optionsPrice,
                 int& serviceFlag, juxString& rowDate, juxString& employeeNumber) {
        itemCalls.push_back(call);
        if (itemAnswer == 0) {
            return 0;
        }
        itemNumber = handedItem.itemNumber;
        sku = handedItem.sku;
        partNumber = u"P9";
        description = handedItem.description;
        quantity = handedItem.quantity;
        unitPrice = handedItem.unitPrice;
        taxCode = u"2";
        taxPercent = handedItem.taxPercent;
        discountPercent = 0;
        passThrough = juxString();
        optionsPrice = 0;
        serviceFlag = 1;
        rowDate = u"20240306";
        employeeNumber = juxString();
        return itemAnswer;
    }
};

// The document with the state that editing sets (the first visible row, the selected row, a changed
// SKU) settable by the test.
class TestOrder : public juxOrderComponent {
  public:
    void SetFirstVisible(int row) { m_firstVisibleRow = row; }
    void SetSelectedRow(int row) { m_selectedRow = row; }
    int SelectedRow() const { return m_selectedRow; }
    void MarkSkuChanged(int row) { m_lines[static_cast<size_t>(row)].skuChanged = 1; }
    void OpenEmployeeList() { m_employeeListOpen = 1; }
    void AddEmployee(const juxString& number, const juxString& name) {
        m_employees.emplace_back(name, number);
    }
    // Where an employee list item was last drawn.
    const juxRect& EmployeeRow(int item) const { return m_employees[static_cast<size_t>(item)].row; }
};

// A line by SKU, quantity and price, with tax and discount percents and an options price.
inline void AddOrderLine(juxOrderComponent& document, const juxString& sku, const juxString& quantity = u"1",
                         const juxString& unitPrice = u"1.00", double taxPercent = 0,
                         double discountPercent = 0, double optionsPrice = 0,
                         const juxString& description = juxString()) {
    document.AddLine(juxString(u"I") + sku, sku, juxString(),
                     description.IsEmpty() ? juxString(u"Item ") + sku : description, quantity, unitPrice,
                     juxString(), taxPercent, discountPercent, juxString(), optionsPrice, 0, juxString(),
                     juxString(), 0);
}

// The SKUs of the document's lines, in order ("" for a blank line).
inline std::vector<std::string> OrderSkus(const juxOrderComponent& document) {
    std::vector<std::string> skus;
    for (int i = 0; i < document.GetLineCount(); ++i) {
        skus.push_back(document.FindLine(i)->sku.ToUtf8());
    }
    return skus;
}

// The height of "M" in the document's screen font, as the drawing measures it.
inline int OrderScreenTextHeight() {
    TestSurface scratch(10, 10);
    juxString face;
    juxApplication::GetDefaultFontName(face);
    scratch.Surface().SetFont(face, juxApplication::GetDefaultFontSize() + 1, 0, 0, 0);
    return scratch.Surface().GetTextHeight(u"M");
}

// The component height whose grid holds that many lines on screen: the page 15 pixels down and 10 less
// high than the area, the blocks (5h + 13), the account row (h + 6), the heading (h + 3), and below the
// grid the counter row and five total rows (6 (h + 3)).
inline int OrderScreenHeightFor(int lines) {
    return 13 * OrderScreenTextHeight() + 48 + lines * OrderScreenTextHeight();
}

// The document painted once at (0, 0) with the given size, its texts recorded.
class PaintedOrder {
  public:
    PaintedOrder(juxOrderComponent& document, int width, int height)
        : m_surface(width, height), recorder(m_surface.Surface()) {
        document.SetLocation(0, 0);
        document.SetSize(width, height);
        document.Paint(&m_surface.Surface(), juxRect(0, 0, width, height));
    }
    juxDrawable& Surface() { return m_surface.Surface(); }

  private:
    TestSurface m_surface;

  public:
    DrawingRecorder recorder;
};

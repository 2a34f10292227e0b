// A listener for the invoice document's tests: it resolves SKUs from a table of items (the worked sale's
// products unless the test gives others), answers the pick, scan and edit operations with what the test
// set, and records every call with the values it was handed.
#pragma once

#include "sales/documents/qvInvoice.h"
#include "sales/documents/qvInvoiceListener.h"
#include "tests/sales/WorkedSale.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// What a resolved or picked item fills in (its quantity is not used: a resolved line keeps its own, a
// picked one gets 1).
using TestListenerItem = qvInvoice::ItemValues;

// Plays the user and the product tables for an invoice document, so its line handling can be
// driven without dialogs or a database. A test first sets items, picked or editor, then works the
// document and reads calls to see what was asked and in which order. Typed SKUs are searched in
// items, the lookup and the scans share Pick and its one prepared item, and edits go through the
// editor function. All of these move their values through Fill, which leaves the quantity to its
// callers.
class TestInvoiceListener : public qvInvoiceListener {
  public:
    // Wholesale price, last cost and part number are not taken over, so resolving 1001 does not
    // hand back the 11.00 and 8.00 of its inventory row. A test that needs them sets them on the
    // entries of items.
    TestInvoiceListener() {
        for (const WorkedSaleItem& item : WorkedSaleItems()) {
            TestListenerItem entry;
            entry.itemNumber = item.itemNumber;
            entry.sku = item.sku;
            entry.description = item.description;
            entry.unitPrice = item.unitPrice;
            entry.taxCode = item.taxCode;
            // The worked sale keeps the rate as text and the document takes a number: "8.25"
            // becomes 8.25.
            entry.taxRatePercent = juxString(item.taxPercent).ToDouble();
            entry.serviceFlag = item.service;
            items.push_back(entry);
        }
    }

    // The items SkuEntered resolves, by SKU without regard to case.
    std::vector<TestListenerItem> items;
    // What SkuLookup and the three scans answer: nothing (0) or the item (1).
    std::optional<TestListenerItem> picked;
    // EditItem's answer: 0 without an editor, else the editor's answer after it changed the values.
    std::function<int(TestListenerItem& values)> editor;
    juxString invoiceNumber;
    juxString customerNumber = kWorkedSaleCustomer;

    // Each call as "Operation sku=... quantity=..." with the values handed in.
    std::vector<std::string> calls;

    // The two getters leave no entry in calls, so a test may compare the whole list however often
    // the document asks for these numbers.
    juxString GetInvoiceNumber() override { return invoiceNumber; }
    juxString GetCustomerNumber() override { return customerNumber; }

    // Searches items in order and takes the first match, so of two entries with the same SKU the
    // later one is not reached. For "1002" with an empty quantity it hands back item 102, "Bolt
    // B", 1.99, tax code 1 at 8.25 and quantity 1, and returns 1. Without a match it returns 0 and
    // leaves the arguments as they came.
    int SkuEntered(juxString& sku, juxString& itemNumber, juxString& description, juxString& quantity,
                   juxString& unitPrice, juxString& wholesalePrice, juxString& lastCost, juxString& taxCode,
                   double& taxRatePercent, double& discountPercent, juxString& itemOptions,
                   double& optionsPrice, int& serviceFlag, juxString& lineDate,
                   juxString& employeeNumber) override {
        // Recorded before the search, so a miss is listed too and the entry shows the SKU as
        // typed, not the item's spelling that Fill writes over it.
        calls.push_back("SkuEntered sku=" + sku.ToUtf8() + " quantity=" + quantity.ToUtf8());
        for (TestListenerItem& item : items) {
            if (item.sku.EqualsNoCase(sku)) {
                // This operation has no part number argument, but Fill needs a variable to write
                // to; the value is dropped.
                juxString partNumber;
                // Fill takes the item number before the SKU, while this operation declares them
                // the other way round. Both are juxString references, so swapping them would still
                // compile.
                Fill(item, itemNumber, sku, partNumber, description, unitPrice, wholesalePrice, lastCost,
                     taxCode, taxRatePercent, discountPercent, itemOptions, optionsPrice, serviceFlag,
                     lineDate, employeeNumber);
                // Only an empty quantity is replaced: a typed "3" stays 3, and "0" stays 0.
                if (quantity.IsEmpty()) {
                    quantity = u"1";
                }
                return 1;
            }
        }
        return 0;
    }

    int SkuLookup(juxString& itemNumber, juxString& sku, juxString& partNumber, juxString& description,
                  juxString& quantity, juxString& unitPrice, juxString& wholesalePrice, juxString& lastCost,
                  juxString& taxCode, double& taxRatePercent, double& discountPercent, juxString& itemOptions,
                  double& optionsPrice, int& serviceFlag, juxString& lineDate,
                  juxString& employeeNumber) override {
        return Pick("SkuLookup", itemNumber, sku, partNumber, description, quantity, unitPrice,
                    wholesalePrice, lastCost, taxCode, taxRatePercent, discountPercent, itemOptions,
                    optionsPrice, serviceFlag, lineDate, employeeNumber);
    }

    // Makes a round trip: the call's values go into a TestListenerItem, the editor changes that,
    // and the result goes back into the call. The copy back does not depend on the answer, so an
    // editor that returns 0 but changed the values still changes the caller's variables.
    int EditItem(juxString& sku, juxString& itemNumber, juxString& description, juxString& quantity,
                 juxString& unitPrice, juxString& wholesalePrice, juxString& lastCost, juxString& taxCode,
                 double& taxRatePercent, double& discountPercent, juxString& itemOptions,
                 double& optionsPrice, int& serviceFlag, juxString& lineDate,
                 juxString& employeeNumber) override {
        // Written before the editor runs, so the entry shows the incoming SKU and quantity.
        calls.push_back("EditItem sku=" + sku.ToUtf8() + " quantity=" + quantity.ToUtf8());
        if (!editor) {
            return 0;
        }
        TestListenerItem values;
        // Fill does not carry the quantity, so it is copied by hand here and again after the
        // editor.
        values.quantity = quantity;
        juxString partNumber;
        // FromCall has to be given: the default direction would overwrite the call's values with
        // those of the new, unfilled item.
        Fill(values, itemNumber, sku, partNumber, description, unitPrice, wholesalePrice, lastCost, taxCode,
             taxRatePercent, discountPercent, itemOptions, optionsPrice, serviceFlag, lineDate,
             employeeNumber, FillDirection::FromCall);
        const int answer = editor(values);
        quantity = values.quantity;
        // Going back, an empty line date or employee number is not copied, so an editor can change
        // these two but cannot clear them. A part number set by the editor ends in the local
        // variable.
        Fill(values, itemNumber, sku, partNumber, description, unitPrice, wholesalePrice, lastCost, taxCode,
             taxRatePercent, discountPercent, itemOptions, optionsPrice, serviceFlag, lineDate,
             employeeNumber, FillDirection::IntoCall);
        return answer;
    }

    // The three scans and SkuLookup give the same picked item; the operation name in calls is what
    // tells a test which one the document used.
    int ScanSku(juxString& itemNumber, juxString& sku, juxString& partNumber, juxString& description,
                juxString& quantity, juxString& unitPrice, juxString& wholesalePrice, juxString& lastCost,
                juxString& taxCode, double& taxRatePercent, double& discountPercent, juxString& itemOptions,
                double& optionsPrice, int& serviceFlag, juxString& lineDate,
                juxString& employeeNumber) override {
        return Pick("ScanSku", itemNumber, sku, partNumber, description, quantity, unitPrice, wholesalePrice,
                    lastCost, taxCode, taxRatePercent, discountPercent, itemOptions, optionsPrice,
                    serviceFlag, lineDate, employeeNumber);
    }

    int ScanManufacturerCode(juxString& itemNumber, juxString& sku, juxString& partNumber,
                             juxString& description, juxString& quantity, juxString& unitPrice,
                             juxString& wholesalePrice, juxString& lastCost, juxString& taxCode,
                             double& taxRatePercent, double& discountPercent, juxString& itemOptions,
                             double& optionsPrice, int& serviceFlag, juxString& lineDate,
                             juxString& employeeNumber) override {
        return Pick("ScanManufacturerCode", itemNumber, sku, partNumber, description, quantity, unitPrice,
                    wholesalePrice, lastCost, taxCode, taxRatePercent, discountPercent, itemOptions,
                    optionsPrice, serviceFlag, lineDate, employeeNumber);
    }

    int ScanVendorCode(juxString& itemNumber, juxString& sku, juxString& partNumber, juxString& description,
                       juxString& quantity, juxString& unitPrice, juxString& wholesalePrice,
                       juxString& lastCost, juxString& taxCode, double& taxRatePercent,
                       double& discountPercent, juxString& itemOptions, double& optionsPrice,
                       int& serviceFlag, juxString& lineDate, juxString& employeeNumber) override {
        return Pick("ScanVendorCode", itemNumber, sku, partNumber, description, quantity, unitPrice,
                    wholesalePrice, lastCost, taxCode, taxRatePercent, discountPercent, itemOptions,
                    optionsPrice, serviceFlag, lineDate, employeeNumber);
    }

    // Answers 0 and leaves the four strings untouched; only the fact of the call is recorded.
    int EditAddress(juxString&, juxString&, juxString&, juxString&) override {
        calls.push_back("EditAddress");
        return 0;
    }

  private:
    enum class FillDirection { IntoCall, FromCall };

    // Copies between item and the call's values: into the call (an empty line date or employee number of
    // the item keeps the call's), or from the call into item.
    static void Fill(TestListenerItem& item, juxString& itemNumber, juxString& sku, juxString& partNumber,
                     juxString& description, juxString& unitPrice, juxString& wholesalePrice,
                     juxString& lastCost, juxString& taxCode, double& taxRatePercent, double& discountPercent,
                     juxString& itemOptions, double& optionsPrice, int& serviceFlag, juxString& lineDate,
                     juxString& employeeNumber, FillDirection direction = FillDirection::IntoCall) {
        const bool intoCall = direction == FillDirection::IntoCall;
        // A generic lambda, because the fields are strings, doubles and an int. Both parameters
        // are non-const references since either side can be the target, which is also why Fill
        // takes item by non-const reference.
        const auto pass = [intoCall](auto& mine, auto& theirs) {
            if (intoCall) {
                theirs = mine;
            } else {
                mine = theirs;
            }
        };
        pass(item.itemNumber, itemNumber);
        pass(item.sku, sku);
        pass(item.partNumber, partNumber);
        pass(item.description, description);
        pass(item.unitPrice, unitPrice);
        pass(item.wholesalePrice, wholesalePrice);
        pass(item.lastCost, lastCost);
        pass(item.taxCode, taxCode);
        pass(item.taxRatePercent, taxRatePercent);
        pass(item.discountPercent, discountPercent);
        pass(item.itemOptions, itemOptions);
        pass(item.optionsPrice, optionsPrice);
        pass(item.serviceFlag, serviceFlag);
        // The items made by the constructor carry no line date or employee number; copying them
        // unconditionally would blank the values the document's line already has.
        if (!intoCall || !item.lineDate.IsEmpty()) {
            pass(item.lineDate, lineDate);
        }
        if (!intoCall || !item.employeeNumber.IsEmpty()) {
            pass(item.employeeNumber, employeeNumber);
        }
    }

    // Records the operation first, so a pick that finds nothing is listed as well; it then returns
    // 0 with the arguments unchanged. The picked item is not used up: each later lookup or scan
    // gives it again until the test resets or replaces it.
    int Pick(const char* operation, juxString& itemNumber, juxString& sku, juxString& partNumber,
             juxString& description, juxString& quantity, juxString& unitPrice, juxString& wholesalePrice,
             juxString& lastCost, juxString& taxCode, double& taxRatePercent, double& discountPercent,
             juxString& itemOptions, double& optionsPrice, int& serviceFlag, juxString& lineDate,
             juxString& employeeNumber) {
        calls.push_back(operation);
        if (!picked) {
            return 0;
        }
        Fill(*picked, itemNumber, sku, partNumber, description, unitPrice, wholesalePrice, lastCost, taxCode,
             taxRatePercent, discountPercent, itemOptions, optionsPrice, serviceFlag, lineDate,
             employeeNumber);
        // Replaces whatever quantity the call brought, unlike SkuEntered, which keeps a quantity
        // that is not empty.
        quantity = u"1";
        return 1;
    }
};

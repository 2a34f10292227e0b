// A listener for the invoice document's tests: it resolves SKUs from a table of items (the worked sale's
// products unless the test gives others), answers the pick, scan and edit operations with what the test
// set, and records every call with the values it was handed.
#pragma once

#include "sales/documents/qvInvoiceListener.h"
#include "tests/sales/WorkedSale.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// What a resolved or picked item fills in.
struct TestListenerItem {
    juxString itemNumber;
    juxString sku;
    juxString partNumber;
    juxString description;
    juxString unitPrice;
    juxString wholesalePrice;
    juxString lastCost;
    juxString taxCode;
    double taxRatePercent = 0;
    double discountPercent = 0;
    juxString itemOptions;
    double optionsPrice = 0;
    int serviceFlag = 0;
    juxString lineDate;
    juxString employeeNumber;
};

class TestInvoiceListener : public qvInvoiceListener {
  public:
    TestInvoiceListener() {
        for (const WorkedSaleItem& item : WorkedSaleItems()) {
            TestListenerItem entry;
            entry.itemNumber = item.itemNumber;
            entry.sku = item.sku;
            entry.description = item.description;
            entry.unitPrice = item.unitPrice;
            entry.taxCode = item.taxCode;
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
    std::function<int(TestListenerItem& values, juxString& quantity)> editor;
    juxString invoiceNumber;
    juxString customerNumber = kWorkedSaleCustomer;

    // Each call as "Operation sku=... quantity=..." with the values handed in.
    std::vector<std::string> calls;

    juxString GetInvoiceNumber() override { return invoiceNumber; }
    juxString GetCustomerNumber() override { return customerNumber; }

    int SkuEntered(juxString& sku, juxString& itemNumber, juxString& description, juxString& quantity,
                   juxString& unitPrice, juxString& wholesalePrice, juxString& lastCost, juxString& taxCode,
                   double& taxRatePercent, double& discountPercent, juxString& itemOptions,
                   double& optionsPrice, int& serviceFlag, juxString& lineDate,
                   juxString& employeeNumber) override {
        calls.push_back("SkuEntered sku=" + sku.ToUtf8() + " quantity=" + quantity.ToUtf8());
        for (const TestListenerItem& item : items) {
            if (item.sku.EqualsNoCase(sku)) {
                juxString partNumber;
                Fill(item, itemNumber, sku, partNumber, description, unitPrice, wholesalePrice, lastCost,
                     taxCode, taxRatePercent, discountPercent, itemOptions, optionsPrice, serviceFlag,
                     lineDate, employeeNumber);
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

    int EditItem(juxString& sku, juxString& itemNumber, juxString& description, juxString& quantity,
                 juxString& unitPrice, juxString& wholesalePrice, juxString& lastCost, juxString& taxCode,
                 double& taxRatePercent, double& discountPercent, juxString& itemOptions,
                 double& optionsPrice, int& serviceFlag, juxString& lineDate,
                 juxString& employeeNumber) override {
        calls.push_back("EditItem sku=" + sku.ToUtf8() + " quantity=" + quantity.ToUtf8());
        if (!editor) {
            return 0;
        }
        TestListenerItem values{itemNumber,     sku,          juxString(), description,    unitPrice,
                                wholesalePrice, lastCost,     taxCode,     taxRatePercent, discountPercent,
                                itemOptions,    optionsPrice, serviceFlag, lineDate,       employeeNumber};
        const int answer = editor(values, quantity);
        juxString partNumber;
        Fill(values, itemNumber, sku, partNumber, description, unitPrice, wholesalePrice, lastCost, taxCode,
             taxRatePercent, discountPercent, itemOptions, optionsPrice, serviceFlag, lineDate,
             employeeNumber);
        return answer;
    }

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

    int EditAddress(juxString&, juxString&, juxString&, juxString&) override {
        calls.push_back("EditAddress");
        return 0;
    }

  private:
    static void Fill(const TestListenerItem& item, juxString& itemNumber, juxString& sku,
                     juxString& partNumber, juxString& description, juxString& unitPrice,
                     juxString& wholesalePrice, juxString& lastCost, juxString& taxCode,
                     double& taxRatePercent, double& discountPercent, juxString& itemOptions,
                     double& optionsPrice, int& serviceFlag, juxString& lineDate, juxString& employeeNumber) {
        itemNumber = item.itemNumber;
        sku = item.sku;
        partNumber = item.partNumber;
        description = item.description;
        unitPrice = item.unitPrice;
        wholesalePrice = item.wholesalePrice;
        lastCost = item.lastCost;
        taxCode = item.taxCode;
        taxRatePercent = item.taxRatePercent;
        discountPercent = item.discountPercent;
        itemOptions = item.itemOptions;
        optionsPrice = item.optionsPrice;
        serviceFlag = item.serviceFlag;
        if (!item.lineDate.IsEmpty()) {
            lineDate = item.lineDate;
        }
        if (!item.employeeNumber.IsEmpty()) {
            employeeNumber = item.employeeNumber;
        }
    }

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
        quantity = u"1";
        return 1;
    }
};

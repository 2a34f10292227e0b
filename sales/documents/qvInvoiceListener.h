// What the invoice document asks of the screen that holds it: the invoice and customer numbers and the
// item data of its lines. The document knows no products and no customers; the host answers from its
// tables. In/out arguments come filled with the line's current values and are read back after a true
// answer; out arguments are only read back after a true answer.
#pragma once

#include "core/juxString.h"

class qvInvoiceListener {
  public:
    virtual ~qvInvoiceListener() = default;

    // The host's current invoice and customer numbers.
    virtual juxString GetInvoiceNumber() = 0;
    virtual juxString GetCustomerNumber() = 0;

    // Resolves the SKU typed into a line (all in/out); true when the item was found.
    virtual int SkuEntered(juxString& sku, juxString& itemNumber, juxString& description, juxString& quantity,
                           juxString& unitPrice, juxString& wholesalePrice, juxString& lastCost,
                           juxString& taxCode, double& taxRatePercent, double& discountPercent,
                           juxString& itemOptions, double& optionsPrice, int& serviceFlag,
                           juxString& lineDate, juxString& employeeNumber) = 0;
    // Lets the user pick an item for the line (all out); true when one was picked.
    virtual int SkuLookup(juxString& itemNumber, juxString& sku, juxString& partNumber,
                          juxString& description, juxString& quantity, juxString& unitPrice,
                          juxString& wholesalePrice, juxString& lastCost, juxString& taxCode,
                          double& taxRatePercent, double& discountPercent, juxString& itemOptions,
                          double& optionsPrice, int& serviceFlag, juxString& lineDate,
                          juxString& employeeNumber) = 0;
    // Lets the user edit the line (the in/out values of SkuEntered); true when the edit was confirmed.
    virtual int EditItem(juxString& sku, juxString& itemNumber, juxString& description, juxString& quantity,
                         juxString& unitPrice, juxString& wholesalePrice, juxString& lastCost,
                         juxString& taxCode, double& taxRatePercent, double& discountPercent,
                         juxString& itemOptions, double& optionsPrice, int& serviceFlag, juxString& lineDate,
                         juxString& employeeNumber) = 0;
    // Asks for a scanned or typed SKU, manufacturer's code or vendor's code (the out values of SkuLookup);
    // true when an item was found.
    virtual int ScanSku(juxString& itemNumber, juxString& sku, juxString& partNumber, juxString& description,
                        juxString& quantity, juxString& unitPrice, juxString& wholesalePrice,
                        juxString& lastCost, juxString& taxCode, double& taxRatePercent,
                        double& discountPercent, juxString& itemOptions, double& optionsPrice,
                        int& serviceFlag, juxString& lineDate, juxString& employeeNumber) = 0;
    virtual int ScanManufacturerCode(juxString& itemNumber, juxString& sku, juxString& partNumber,
                                     juxString& description, juxString& quantity, juxString& unitPrice,
                                     juxString& wholesalePrice, juxString& lastCost, juxString& taxCode,
                                     double& taxRatePercent, double& discountPercent, juxString& itemOptions,
                                     double& optionsPrice, int& serviceFlag, juxString& lineDate,
                                     juxString& employeeNumber) = 0;
    virtual int ScanVendorCode(juxString& itemNumber, juxString& sku, juxString& partNumber,
                               juxString& description, juxString& quantity, juxString& unitPrice,
                               juxString& wholesalePrice, juxString& lastCost, juxString& taxCode,
                               double& taxRatePercent, double& discountPercent, juxString& itemOptions,
                               double& optionsPrice, int& serviceFlag, juxString& lineDate,
                               juxString& employeeNumber) = 0;
    // Told after the quantity of an item on the document changed: a line's quantity typed or stepped,
    // a line's item resolved, picked, edited or scanned, a line removed. The host may reprice the item's
    // lines. Nothing by default.
    virtual void QuantityChanged(const juxString& itemNumber) { (void)itemNumber; }
    // Edits a name and address (all out); the document never raises it.
    virtual int EditAddress(juxString& name, juxString& line1, juxString& line2, juxString& line3) = 0;
};

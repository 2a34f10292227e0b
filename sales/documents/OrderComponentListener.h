// What the order document asks of the screen that holds it: item data for a typed SKU, an item chosen
// or scanned for a line, and a ship-to address. The document knows no products and no addresses; the
// host answers from its tables.
//
// Every argument is a reference to the caller's variable. Texts arrive empty and numbers unset, except
// the SKU of SkuEntered, which carries the typed text in (the host may rewrite it). A non-zero answer
// means found or chosen, and then the host has set every output; after a zero answer the outputs are
// not read. AcceptQuantity lets the host bound what a line may hold; by default it takes everything.
#pragma once

#include "core/juxString.h"

class OrderComponentListener {
  public:
    virtual ~OrderComponentListener() = default;

    // Resolves the SKU typed into a line.
    virtual int SkuEntered(juxString& sku, juxString& itemNumber, juxString& description, juxString& quantity,
                           juxString& unitPrice, juxString& taxCode, double& taxPercent,
                           double& discountPercent, juxString& passThrough, double& optionsPrice,
                           int& serviceFlag, juxString& rowDate, juxString& employeeNumber) = 0;
    // Lets the user choose an item for one line; the values overwrite that line.
    virtual int SelectItem(juxString& itemNumber, juxString& sku, juxString& partNumber,
                           juxString& description, juxString& quantity, juxString& unitPrice,
                           juxString& taxCode, double& taxPercent, double& discountPercent,
                           juxString& passThrough, double& optionsPrice, int& serviceFlag, juxString& rowDate,
                           juxString& employeeNumber) = 0;
    // Ask for a code of their kind and look the item up; the values become a new line.
    virtual int ScanSku(juxString& itemNumber, juxString& sku, juxString& partNumber, juxString& description,
                        juxString& quantity, juxString& unitPrice, juxString& taxCode, double& taxPercent,
                        double& discountPercent, juxString& passThrough, double& optionsPrice,
                        int& serviceFlag, juxString& rowDate, juxString& employeeNumber) = 0;
    virtual int ScanManufacturerCode(juxString& itemNumber, juxString& sku, juxString& partNumber,
                                     juxString& description, juxString& quantity, juxString& unitPrice,
                                     juxString& taxCode, double& taxPercent, double& discountPercent,
                                     juxString& passThrough, double& optionsPrice, int& serviceFlag,
                                     juxString& rowDate, juxString& employeeNumber) = 0;
    virtual int ScanVendorCode(juxString& itemNumber, juxString& sku, juxString& partNumber,
                               juxString& description, juxString& quantity, juxString& unitPrice,
                               juxString& taxCode, double& taxPercent, double& discountPercent,
                               juxString& passThrough, double& optionsPrice, int& serviceFlag,
                               juxString& rowDate, juxString& employeeNumber) = 0;
    // Lets the user choose a ship-to address; the values become the ship-to name and lines.
    virtual int EditAddress(juxString& name, juxString& line1, juxString& line2, juxString& line3) = 0;
    // Asked before the line at index (-1: a new line) holds quantity of the item: a line added from the
    // entry box or a scan, an item chosen or an SKU looked up for a line, a digit typed into a quantity.
    // 0 refuses: the document stays as it was and says nothing (the host has told the user why).
    virtual int AcceptQuantity(int /*index*/, const juxString& /*itemNumber*/, const juxString& /*quantity*/) {
        return 1;
    }
};

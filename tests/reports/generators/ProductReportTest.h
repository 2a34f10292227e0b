// The report tests of the products' reports: the report harness with the inventory module's product
// loader and category name reader filling the service slots, as in the program.
#pragma once

#include "core/juxRegisteredServices.h"
#include "inventory/products/ProductRecords.h"
#include "inventory/setup/CategoryRecords.h"
#include "tests/reports/ReportHarness.h"

class ProductReportTest : public ReportTest {
  protected:
    void SetUp() override {
        ReportTest::SetUp();
        juxSetInventoryInfoLoader(LoadInventoryInfo);
        juxSetCategoryNameReader(
            [](const juxString& number, juxString& name) { GetCategoryName(number, name); });
    }
    void TearDown() override {
        juxSetCategoryNameReader({});
        juxSetInventoryInfoLoader({});
        ReportTest::TearDown();
    }
};

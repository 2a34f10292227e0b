/*
 * Checks that RecordFlag turns a column's text into 1 for a lone Y of either case and into 0 for
 * the other texts tried, among them empty text, "Yes" and a Y after a space.
 */
#include "core/CUSTOMERINFO.h"
#include "core/DEPARTMENTINFO.h"
#include "core/EMPLOYEEINFO.h"
#include "core/GeneralSetupInfo.h"
#include "core/INVENTORYINFO.h"
#include "core/SHIPPINGCOMPANYINFO.h"
#include "core/SUPPLIERINFO.h"
#include "core/juxBase.h"

#include "support/juxTestPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(BusinessRecordsTest, FlagColumnsReadAsOneOnlyForY) {
    struct Case {
        const char16_t* text;
        int32_t flag;
    };
    for (const Case& c :
         {Case{u"Y", 1}, Case{u"y", 1}, Case{u"N", 0}, Case{u"", 0}, Case{u"Yes", 0}, Case{u" Y", 0}}) {
        EXPECT_EQ(RecordFlag(c.text), c.flag) << juxString(c.text).ToUtf8();
    }
}

} // namespace

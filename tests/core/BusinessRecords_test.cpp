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

TEST(BusinessRecordsTest, FreshRecordsHoldEmptyTextsAndCopyFieldByField) {
    CUSTOMERINFO customer;
    EXPECT_TRUE(customer.identitycustomerno.IsEmpty());
    EXPECT_TRUE(customer.smscarrierno.IsEmpty());
    customer.customername = u"Walk-in";
    CUSTOMERINFO copy = customer;
    EXPECT_EQ(copy.customername, u"Walk-in");
    EXPECT_FALSE(copy.IsSameObject(&customer));

    EMPLOYEEINFO employee;
    EXPECT_TRUE(employee.additional_withholding.IsEmpty());
    EXPECT_EQ(employee.userpassword_required, 0);
    INVENTORYINFO item;
    EXPECT_TRUE(item.sortorder.IsEmpty());
    EXPECT_EQ(item.doNotPrintToKitchen, 0);
    EXPECT_TRUE(SUPPLIERINFO().contactemail.IsEmpty());
    EXPECT_TRUE(DEPARTMENTINFO().deptdescription.IsEmpty());
    EXPECT_TRUE(SHIPPINGCOMPANYINFO().email.IsEmpty());
    GeneralSetupInfo setup;
    EXPECT_TRUE(setup.endminuteSunday.IsEmpty());
    EXPECT_TRUE(setup.creditcardFeePercent.IsEmpty());
    EXPECT_EQ(setup.creditcardApplyeFee, 0);
}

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

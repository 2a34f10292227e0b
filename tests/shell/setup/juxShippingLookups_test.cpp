// The shipping lookups over real tables: both numbers must match an active code, an inactive company is
// missing, the outputs stay as they were on 0, the first of several rows is used.
#include "db/juxShippingLookups.h"

#include "SetupScreenFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Seeds two companies and five codes before each test, then only reads them through the two
// lookups, once per backend. A lookup answers 1 or 0 and fills its outputs only on 1, so the tests
// put marker texts into the outputs first and expect them back after a miss. The rows are picked
// so that a miss has a single cause: the wrong company, an inactive row or an unknown number.
class ShippingLookupsTest : public SetupScreenTest {
  protected:
    void SetUp() override {
        SetupScreenTest::SetUp();
        // A fatal failure or a skip inside the base SetUp returns from that function only, so it
        // has to be asked for here; otherwise rows would be added to a backend that was not set
        // up.
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        AddCompany(u"1", u"Speedy Freight", u"Y");
        AddCompany(u"2", u"Gone Logistics", u"N");
        AddCode(u"1", u"10", u"GND", u"Ground", u"Y");
        AddCode(u"1", u"11", u"AIR", u"Air", u"Y");
        // Shares both numbers with the row before it. The lookup of 1/11 must give AIR, so this
        // row has to be added second.
        AddCode(u"1", u"11", u"AIR2", u"Second air row", u"Y");
        // Code 12 is active but belongs to company 3, so 1/12 can fail only on the company number.
        // Company 3 has no row of its own in shipcompany.
        AddCode(u"3", u"12", u"SEA", u"Sea", u"Y");
        AddCode(u"1", u"14", u"OLD", u"Retired", u"N");
    }
    void AddCompany(const juxString& number, const juxString& name, const juxString& active) {
        // The texts differ from field to field, so two swapped columns would show in the joined
        // text. The account number is stored but is not among the texts compared.
        AddRow(u"shipcompany", {{u"identityshipcompanyno", number},
                                {u"name", name},
                                {u"address", u"1 Dock Rd"},
                                {u"city", u"Portside"},
                                {u"state", u"ME"},
                                {u"zipcode", u"04101"},
                                {u"telephone", u"2075550100"},
                                {u"fax", u"2075550101"},
                                {u"email", u"ship@example.com"},
                                {u"accountno", u"ACC-9"},
                                {u"isActive", active}});
    }
    void AddCode(const juxString& company, const juxString& number, const juxString& code,
                 const juxString& description, const juxString& active) {
        AddRow(u"shipcodes", {{u"identityshipcompanyno", company},
                              {u"identityshipcodeno", number},
                              {u"code", code},
                              {u"description", description},
                              {u"isActive", active}});
    }
};

TEST_P(ShippingLookupsTest, ACodeNeedsBothNumbersOfAnActiveRow) {
    // 3/10 is the reverse of 1/12: the code exists, but under company 1. 1/14 matches both numbers
    // and misses because the row is inactive; 1/99 matches no code at all.
    const struct {
        const char16_t* company;
        const char16_t* code;
        int result;
        const char* codeText;
        const char* description;
    } cases[] = {
        {u"1", u"10", 1, "GND", "Ground"},    {u"1", u"11", 1, "AIR", "Air"},
        {u"1", u"12", 0, "before", "before"}, {u"3", u"10", 0, "before", "before"},
        {u"1", u"14", 0, "before", "before"}, {u"1", u"99", 0, "before", "before"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(juxString(c.company).ToUtf8() + "/" + juxString(c.code).ToUtf8());
        juxString code = u"before";
        juxString description = u"before";
        EXPECT_EQ(LoadShipCodeRecord(c.company, c.code, code, description), c.result);
        EXPECT_EQ(code.ToUtf8(), c.codeText);
        EXPECT_EQ(description.ToUtf8(), c.description);
    }
}

TEST_P(ShippingLookupsTest, TheCompanyRecordGetsItsNineTexts) {
    SHIPPINGCOMPANYINFO record;
    // These two members lie outside the nine texts, so filling them shows that a load leaves the
    // rest of the caller's record alone.
    record.unused1 = u"caller's";
    record.unused11 = u"caller's too";
    ASSERT_EQ(LoadShipCompanyRecord(u"1", record), 1);
    // Telephone and fax are trimmed before the comparison, so blanks around them do not count; the
    // other seven must match exactly.
    const std::string texts =
        record.identityshipcompanyno.ToUtf8() + "|" + record.name.ToUtf8() + "|" + record.address.ToUtf8() +
        "|" + record.city.ToUtf8() + "|" + record.state.ToUtf8() + "|" + record.zipcode.ToUtf8() + "|" +
        record.telephone.Trim().ToUtf8() + "|" + record.fax.Trim().ToUtf8() + "|" + record.email.ToUtf8();
    EXPECT_EQ(texts, "1|Speedy Freight|1 Dock Rd|Portside|ME|04101|2075550100|2075550101|ship@example.com");
    EXPECT_EQ(record.unused1, u"caller's");
    EXPECT_EQ(record.unused11, u"caller's too");

    // Company 2 is inactive, 7 has no row and the last number is empty. Each gets a new record, so
    // nothing from an earlier load can pass for an untouched field.
    for (const char16_t* missing : {u"2", u"7", u""}) {
        SCOPED_TRACE(juxString(missing).ToUtf8());
        SHIPPINGCOMPANYINFO untouched;
        untouched.name = u"kept";
        EXPECT_EQ(LoadShipCompanyRecord(missing, untouched), 0);
        EXPECT_EQ(untouched.name, u"kept");
        EXPECT_TRUE(untouched.identityshipcompanyno.IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, ShippingLookupsTest, JUX_EMPLOYEE_FILE_BACKENDS, EmployeeBackendName);

} // namespace

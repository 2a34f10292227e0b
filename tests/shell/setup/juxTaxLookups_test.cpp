// The tax lookups over real tables: the rate by number for every kind of number and row (both names of
// the lookup), and the lookup by name without regard to letter case, letters outside ASCII included.
#include "db/juxTaxLookups.h"

#include "SetupScreenFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Three taxes are seeded for the lookups by number and by name: an ordinary one, an active one
// with an empty rate and an inactive one. The empty rate keeps a hit without a rate (1 and "")
// apart from a miss (0 and "0"), because a miss overwrites its outputs with "0". The counters are
// cleared after seeding, so they show whether a lookup itself touched a table.
class TaxLookupsTest : public SetupScreenTest {
  protected:
    void SetUp() override {
        SetupScreenTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        AddTax(u"4", u"Sales Tax", u"7.5");
        AddTax(u"5", u"Taxe spéciale", u"");
        AddTax(u"6", u"County", u"3", u"N");
        Counting().ResetCounts();
    }
};

TEST_P(TaxLookupsTest, TheRateOfAnActiveTaxByNumber) {
    const struct {
        const char16_t* number;
        int result;
        const char* rate;
        bool readsTable;
    } cases[] = {
        {u"0", 0, "0", false},  {u"-3", 0, "0", false}, {u"", 0, "0", false}, {u"abc", 0, "0", false},
        {u"4", 1, "7.5", true}, {u"5", 1, "", true},    {u"6", 0, "0", true}, {u"99", 0, "0", true},
    };
    for (const auto& c : cases) {
        for (auto lookup : {&GetTaxPercent, &LookupTaxPercent}) {
            SCOPED_TRACE(juxString(c.number).ToUtf8() +
                         (lookup == &GetTaxPercent ? " GetTaxPercent" : " Lookup"));
            // Cleared for each call; otherwise the table opened for number 4 would already satisfy
            // the check for 5, 6 and 99.
            Counting().ResetCounts();
            juxString rate = u"left over";
            EXPECT_EQ(lookup(juxString(c.number), rate), c.result);
            EXPECT_EQ(rate.ToUtf8(), c.rate);
            // Zero, negative, empty and non-numeric input is answered without creating a table
            // object; 6 and 99 are misses found only by reading.
            EXPECT_EQ(Counting().created > 0, c.readsTable);
        }
    }
}

TEST_P(TaxLookupsTest, ANameMatchesAnActiveTaxWhateverItsLetterCase) {
    const struct {
        const char16_t* name;
        int result;
        const char* number;
        const char* rate;
    } cases[] = {
        {u"sales tax", 1, "4", "7.5"}, {u"Sales Tax", 1, "4", "7.5"}, {u"TAXE SPÉCIALE", 1, "5", ""},
        {u"county", 0, "0", "0"},      {u"Sales", 0, "0", "0"},       {u"", 0, "0", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(juxString(c.name).ToUtf8());
        juxString number = u"x";
        juxString rate = u"y";
        EXPECT_EQ(FindTaxByName(c.name, number, rate), c.result);
        EXPECT_EQ(number.ToUtf8(), c.number);
        EXPECT_EQ(rate.ToUtf8(), c.rate);
    }
}

TEST_P(TaxLookupsTest, AnUnreadableTableGivesNothing) {
    Counting().failOpenTable = u"taxcodes";
    juxString rate;
    EXPECT_EQ(GetTaxPercent(u"4", rate), 0);
    EXPECT_EQ(rate, u"0");
    juxString number;
    // The rate already holds "0" from the call before, so only the number can show that this miss
    // writes its output.
    EXPECT_EQ(FindTaxByName(u"Sales Tax", number, rate), 0);
    EXPECT_EQ(number, u"0");
}

INSTANTIATE_TEST_SUITE_P(Backends, TaxLookupsTest, JUX_EMPLOYEE_FILE_BACKENDS, EmployeeBackendName);

} // namespace

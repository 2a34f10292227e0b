// Whether a product has options, over the sale fixture (Bolt B, product 102, offers the group "Finish";
// Widget A, 101, none), one table of cases on the record-file database and SQLite.
#include "sales/options/ProductHasOptions.h"

#include "tests/sales/pricing/ProductRowsFixture.h"

#include <vector>

namespace {

// One row to add to productoptions: product goes to identityitemno, group to identityoptionno and
// active to isActive.
struct Link {
    const char16_t* product;
    const char16_t* group;
    const char16_t* active;
};

struct HasOptionsCase {
    const char* name;
    // Links added to the fixture's.
    std::vector<Link> links;
    // The fixture's group rows removed from optionlist.
    bool groupsDeleted;
    const char16_t* product;
    int expected;
};

// Every case also has the link of 102 to group 1, so the zeros for 101 and 999 show that another
// product's link does not count. With optionlist empty 102 still gives 1: the answer rests on
// productoptions alone.
const HasOptionsCase kCases[] = {
    {"BoltBOffersTheFinish", {}, false, u"102", 1},
    {"WidgetAHasNoLink", {}, false, u"101", 0},
    {"AnInactiveLinkIsNoOption", {{u"103", u"1", u"N"}}, false, u"103", 0},
    {"OneActiveLinkBesideAnInactiveOneIsEnough",
     {{u"103", u"1", u"N"}, {u"103", u"2", u"Y"}},
     false,
     u"103",
     1},
    {"ALinkToADeletedGroupStillCounts", {}, true, u"102", 1},
    {"AnUnknownProductHasNone", {}, false, u"999", 0},
};

class ProductHasOptionsTest : public ProductRowsTest {};

TEST_P(ProductHasOptionsTest, OneActiveLinkOfTheProductMakesOptions) {
    for (const HasOptionsCase& entry : kCases) {
        SCOPED_TRACE(entry.name);
        // Both tables start empty for each case; otherwise the links of 103 would carry over into
        // the cases that follow.
        ClearTable(u"productoptions");
        ClearTable(u"optionlist");
        if (!entry.groupsDeleted) {
            AddRow(u"optionlist", {{u"identityoptionno", u"1"},
                                   {u"name", u"Finish"},
                                   {u"ismultiselect", u"N"},
                                   {u"isActive", u"Y"}});
        }
        AddRow(u"productoptions",
               {{u"identityitemno", u"102"}, {u"identityoptionno", u"1"}, {u"isActive", u"Y"}});
        for (const Link& link : entry.links) {
            AddRow(u"productoptions", {{u"identityitemno", link.product},
                                       {u"identityoptionno", link.group},
                                       {u"isActive", link.active}});
        }
        EXPECT_EQ(ProductHasOptions(entry.product), entry.expected);
    }
}

TEST_P(ProductHasOptionsTest, ATableThatCannotBeOpenedHasNoOptions) {
    // The open of productoptions fails until the name is cleared. The second call then finds the
    // fixture's link, which shows that the 0 came from the failure and is not remembered.
    Counting().failOpenTable = u"productoptions";
    EXPECT_EQ(ProductHasOptions(u"102"), 0);
    Counting().failOpenTable = juxString();
    EXPECT_EQ(ProductHasOptions(u"102"), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, ProductHasOptionsTest, JUX_PRODUCT_ROWS_BACKENDS, SalesBackendName);

} // namespace

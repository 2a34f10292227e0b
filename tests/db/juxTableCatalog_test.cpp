// The catalogue question of an optional table over a real record-file database: a table the list names
// (in any case) is there, one it does not name is missing, and a list that cannot be read never counts
// a table as missing, so the caller's open still runs.
#include "db/juxTableCatalog.h"

#include "juxDbFixture.h"
#include "tests/support/CountingDatabase.h"

#include <gtest/gtest.h>

namespace {

using juxTableCatalogTest = juxDbTest;

TEST_F(juxTableCatalogTest, OnlyATableListThatWasReadCanCountATableMissing) {
    juxDb db;
    CreateAndOpen(db);
    ASSERT_EQ(db.CreateTable(u"prepaidunits"), 1) << LastError(db).ToUtf8();
    ASSERT_EQ(Text(db, u"prepaidunits", u"amount", 10), 1);
    CountingDatabase catalogue(db);
    const struct Case {
        const char* what;
        bool listFails;
        const char16_t* table;
        bool missing;
    } cases[] = {
        {"named by the list", false, u"prepaidunits", false},
        {"named by the list in another case", false, u"PrepaidUnits", false},
        {"not named by the list", false, u"giftunits", true},
        // The open that follows runs and logs its own failure when the table is indeed absent.
        {"an unreadable list, the table there", true, u"prepaidunits", false},
        {"an unreadable list, the table absent", true, u"giftunits", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        catalogue.failTablesList = c.listFails;
        EXPECT_EQ(juxTableIsMissing(catalogue, c.table), c.missing);
        EXPECT_EQ(catalogue.opened, 0) << "the question opens nothing";
    }
}

} // namespace

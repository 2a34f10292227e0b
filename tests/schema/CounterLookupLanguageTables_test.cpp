// The named counters on the counter table as the schema makes it, on every back-end: numbers follow
// one another, and lowering keyvalue by hand does not make a counter hand out a number again, since
// the enciphered copy in csm is kept whole.
#include "schema/CounterLookupLanguageTables.h"

#include "SchemaTestDatabase.h"
#include "core/juxFieldKey.h"
#include "db/sql/juxIdentityKeys.h"
#include "schema/CreateDatabaseTables.h"

#include <gtest/gtest.h>

namespace {

class CounterTablesTest : public SchemaBackendTest {
  protected:
    void SetUp() override {
        SchemaBackendTest::SetUp();
        juxFieldKey::Install(juxFieldKey({3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9, 3}));
    }
    void TearDown() override {
        juxFieldKey::Uninstall();
        SchemaBackendTest::TearDown();
    }
    // Sets keyvalue of the counter's row, adding the row when there is none.
    void SetKeyValue(const juxString& name, const juxString& value) {
        uint32_t id = 0;
        ASSERT_EQ(m_db->CreateRecordset(id), 1);
        m_db->RecordsetAddFilterColumn(id, u"keyname", u"=", name, 0, 0, 0);
        ASSERT_EQ(m_db->RecordsetOpen(id, kIdentityKeysTable), 1);
        if (!m_db->RecordsetMoveFirst(id)) {
            ASSERT_EQ(m_db->RecordsetAddRow(id, -1), 1);
            ASSERT_EQ(m_db->RecordsetSetFieldValue(id, u"keyname", name, -1), 1);
        }
        ASSERT_EQ(m_db->RecordsetSetFieldValue(id, u"keyvalue", value, -1), 1);
        ASSERT_EQ(m_db->RecordsetUpdate(id, -1), 1);
        m_db->RecordsetClose(id);
    }
    juxString Next(const juxString& name) {
        juxString value = u"none";
        NextIdentityValue(*m_db, name, value);
        return value;
    }
};

TEST_P(CounterTablesTest, CounterCountsOnAndIsNotSetBackByItsKeyValue) {
    ASSERT_TRUE(m_env.CreateWholeSchema()) << m_env.Reason();
    SetKeyValue(u"IDENTITYTANKNO", u"0");
    EXPECT_EQ(Next(u"IDENTITYTANKNO"), u"1");
    EXPECT_EQ(Next(u"IDENTITYTANKNO"), u"2");
    SetKeyValue(u"IDENTITYTANKNO", u"0");
    ASSERT_TRUE(m_env.Reopen());
    EXPECT_EQ(Next(u"IDENTITYTANKNO"), u"3");
    // A name without a row gives no number.
    EXPECT_EQ(Next(u"IDENTITYASSETNO"), u"none");
}

// The largest number the enciphered copy can hold, a 19-digit one, survives whole too.
TEST_P(CounterTablesTest, CheckColumnHoldsAnyCounterNumber) {
    ASSERT_TRUE(m_env.CreateWholeSchema()) << m_env.Reason();
    if (m_env.IsSql()) {
        SetKeyValue(u"IDENTITYORDERNO", u"9223372036854775805");
    } else {
        // keyvalue, an integer column, holds 15 characters on the record-file database.
        SetKeyValue(u"IDENTITYORDERNO", u"999999999999997");
    }
    const juxString first = Next(u"IDENTITYORDERNO");
    ASSERT_NE(first, u"none");
    SetKeyValue(u"IDENTITYORDERNO", u"5");
    const juxString second = Next(u"IDENTITYORDERNO");
    EXPECT_EQ(second.ToInt64(), first.ToInt64() + 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, CounterTablesTest, JUX_SCHEMA_BACKENDS, SchemaBackendName);

} // namespace

// The name shown for a stored asset number, over real databases.
#include "station/setup/GetAssetTypeName.h"

#include "tests/station/AssetsFixture.h"

namespace {

class GetAssetTypeNameTest : public AssetsTest {};

TEST_P(GetAssetTypeNameTest, AnActiveTypeGivesItsNameAndAnythingElseTheNumberItself) {
    AddAssetType(u"1", u"Cash");
    AddAssetType(u"2", u"Old Safe", u"N");
    AddAssetType(u"3", u"");
    const struct {
        const char16_t* number;
        const char16_t* expected;
        bool tableUnreadable;
    } cases[] = {
        {u"1", u"Cash", false}, {u"3", u"", false}, // an empty name is a name
        {u"2", u"2", false},                        // inactive
        {u"7", u"7", false},                        // no such type
        {u"1", u"1", true},                         // the table cannot be read
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(juxString(entry.number).ToUtf8());
        Counting().failOpenTable = entry.tableUnreadable ? juxString(kAssetTypesTable) : juxString();
        EXPECT_EQ(GetAssetTypeName(entry.number), entry.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, GetAssetTypeNameTest, JUX_ASSETS_BACKENDS, AssetsBackendName);

} // namespace

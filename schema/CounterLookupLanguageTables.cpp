// Columns and indexes of the counter, lookup and language tables.
#include "schema/CounterLookupLanguageTables.h"

namespace {

// One row per counter name. csm holds keyvalue enciphered by the field cipher as base64 text (24
// characters for up to 16 digits, 44 for any 64-bit number): a text column of 15 has room for 45 on
// every back-end, where an integer column would keep only the first 15 on the record-file database
// and the cut text would no longer decipher.
constexpr juxSchemaColumn kIdentityKeys[] = {
    SchemaText(u"CreatedDate", 10),
    SchemaText(u"keyname", 40),
    SchemaInteger(u"keyvalue", 80),
    SchemaText(u"csm", 15, 80),
};
constexpr juxSchemaIndex kIdentityKeysIndexes[] = {SchemaUniqueIndex(u"keyname")};

constexpr juxSchemaColumn kStates[] = {
    SchemaText(u"CreatedDate", 10),
    SchemaText(u"abbreviation", 20),
    SchemaText(u"statename", 60),
};
constexpr juxSchemaIndex kStatesIndexes[] = {SchemaUniqueIndex(u"abbreviation")};

constexpr juxSchemaColumn kSmsCarrier[] = {
    SchemaText(u"sdate", 10),       SchemaText(u"CreatedDate", 10), SchemaInteger(u"identitycarrierno").Key(),
    SchemaText(u"carriername", 40), SchemaText(u"prefix", 20, 200), SchemaText(u"emaildomain", 80),
};
constexpr juxSchemaIndex kSmsCarrierIndexes[] = {SchemaUniqueIndex(u"carriername")};

// One row: the active language.
constexpr juxSchemaColumn kLanguageSettings[] = {
    SchemaText(u"CreatedDate", 10),
    SchemaText(u"language_name", 50),
    SchemaText(u"is_right_to_left", 1),
    SchemaText(u"date_format", 30),
};

// One row per screen label: its key, the text in the active language and in each language.
constexpr juxSchemaColumn kLanguageDictionary[] = {
    SchemaText(u"label", 100),  SchemaText(u"translation", 100), SchemaText(u"english", 50),
    SchemaText(u"spanish", 50), SchemaText(u"french", 50),       SchemaText(u"italian", 50),
    SchemaText(u"german", 100), SchemaText(u"arabic", 50),       SchemaText(u"persian", 50),
    SchemaText(u"turkish", 50), SchemaText(u"chinese", 50),      SchemaText(u"russian", 50),
    SchemaText(u"other", 50),
};

constexpr juxSchemaTable kTables[] = {
    {u"identitykeys", kIdentityKeys, kIdentityKeysIndexes}, {u"states", kStates, kStatesIndexes},
    {u"smscarrier", kSmsCarrier, kSmsCarrierIndexes},       {u"language_settings", kLanguageSettings, {}},
    {u"language_dictionary", kLanguageDictionary, {}},
};

} // namespace

std::span<const juxSchemaTable> CounterLookupLanguageTables() {
    return kTables;
}

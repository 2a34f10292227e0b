/*
 * Looks up counter names in an open recordset and adds counter rows to it; Update follows both Set
 * calls because it writes what they put in the row.
 */
#include "schema/SeedRecordset.h"

std::vector<bool> SeedRecordset::FindKeyNames(std::span<const juxString> names) {
    std::vector<bool> present(names.size(), false);
    for (bool more = MoveFirst(); more; more = MoveNext()) {
        juxString name = Get(u"keyname");
        name.Trim();
        for (size_t i = 0; i < names.size(); ++i) {
            if (name.EqualsNoCase(names[i])) {
                present[i] = true;
            }
        }
    }
    // Entry i answers names[i]; when MoveFirst fails, the loop never runs and all entries stay
    // false.
    return present;
}

void SeedRecordset::AddCounter(const juxString& name, const juxString& value) {
    if (!AddRow()) {
        return;
    }
    Set(u"keyname", name);
    Set(u"keyvalue", value);
    Update();
}

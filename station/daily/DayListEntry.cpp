// Finding a day's group entry.
#include "station/daily/DayListEntry.h"

DayListEntry& FindOrAddDayListEntry(std::vector<DayListEntry>& entries, const juxString& kind,
                                    const juxString& key) {
    // A linear search: a day has a few dozen groups at most.
    for (DayListEntry& entry : entries) {
        if (entry.kind.EqualsNoCase(kind) && entry.key.EqualsNoCase(key)) {
            return entry;
        }
    }
    entries.push_back(DayListEntry{kind, key, 0.0, 0.0});
    return entries.back();
}

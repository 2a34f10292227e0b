// Read, increment and write back a named counter, under a row lock on the SQL back-ends.
#include "db/sql/juxIdentityKeys.h"

#include "core/juxFieldCipher.h"
#include "db/sql/juxDbSQL.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace {

// The largest number the key's rows hold; none when no row's keyvalue can be read.
std::optional<int64_t> ReadCounter(juxDatabase& database, uint32_t id) {
    std::optional<int64_t> largest;
    do {
        juxString keyValue;
        if (!database.RecordsetGetFieldValue(id, u"keyvalue", keyValue)) {
            continue;
        }
        int64_t number = keyValue.ToInt64();
        juxString check;
        if (database.RecordsetGetFieldValue(id, u"csm", check)) {
            juxString plain;
            DecryptText(plain, check);
            number = plain.ToInt64() > number ? plain.ToInt64() : number;
        }
        if (!largest || number > *largest) {
            largest = number;
        }
    } while (database.RecordsetMoveNext(id));
    return largest;
}

int WriteCounter(juxDatabase& database, uint32_t id, const juxString& next) {
    if (!database.RecordsetMoveFirst(id)) {
        return 0;
    }
    do {
        juxString plain = next;
        juxString check;
        EncryptText(check, plain);
        if (!database.RecordsetSetFieldValue(id, u"keyvalue", next, -1)) {
            return 0;
        }
        // A table without the check column still counts by keyvalue alone.
        database.RecordsetSetFieldValue(id, u"csm", check, -1);
    } while (database.RecordsetMoveNext(id));
    return database.RecordsetUpdate(id, -1);
}

// The whole read-increment-write on an open connection; next receives the number on success.
int AdvanceCounter(juxDatabase& database, const juxString& keyName, juxString& next) {
    uint32_t id = 0;
    if (!database.CreateRecordset(id)) {
        return 0;
    }
    int result = 0;
    if (database.RecordsetAddFilterColumn(id, u"keyname", u"=", keyName, 0, 0, 0) &&
        database.RecordsetOpen(id, kIdentityKeysTable) && database.RecordsetMoveFirst(id)) {
        const std::optional<int64_t> current = ReadCounter(database, id);
        if (current && *current < std::numeric_limits<int64_t>::max()) {
            const juxString candidate = juxString::FromInt64(*current + 1);
            result = WriteCounter(database, id, candidate);
            if (result == 1) {
                next = candidate;
            }
        }
    }
    database.RecordsetClose(id);
    return result;
}

} // namespace

int NextIdentityValue(juxDatabase& database, const juxString& keyName, juxString& value) {
    juxString next;
    int result = 0;
    if (auto* sql = dynamic_cast<juxDbSQL*>(&database)) {
        result = sql->RunLocked([&] { return AdvanceCounter(database, keyName, next); });
    } else {
        // A counter row that grows is written anew and its old place let go: two writes that a
        // program killed between them must not split.
        result = database.RunUnitOfWork(u"the number " + keyName,
                                        [&] { return AdvanceCounter(database, keyName, next); });
    }
    if (result == 1) {
        value = next;
    }
    return result;
}

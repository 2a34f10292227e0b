// The shared part of the database interface: construction, the type word, the process-wide recordset
// counter, row keys, error texts and the operations whose body is the same in every implementation.
#include "db/juxDatabase.h"

#include "core/juxDateTime.h"
#include "core/juxLog.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <sys/random.h>
#include <unistd.h>

namespace {

std::atomic<uint64_t>& RecordsetCounter() {
    static std::atomic<uint64_t> counter{juxDatabase::FirstRecordsetCounter};
    return counter;
}

// A value in [first, last] from the kernel's random source; the clock and the process id stand in when
// that is unavailable, which still separates workstations started in the same millisecond in practice.
int32_t RandomInRange(int32_t first, int32_t last) {
    uint32_t value = 0;
    if (::getrandom(&value, sizeof value, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof value)) {
        const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
        value = static_cast<uint32_t>(ticks) ^ (static_cast<uint32_t>(::getpid()) * 2654435761u);
    }
    const uint32_t span = static_cast<uint32_t>(last - first) + 1;
    return first + static_cast<int32_t>(value % span);
}

// The local time as 17 digits, YYYYMMDDHHMMSS and milliseconds.
} // namespace

juxDatabase::juxDatabase() : m_objectCounter(RandomInRange(UniqueCounterFirst, UniqueCounterLast)) {}

juxDatabase::~juxDatabase() = default;

void juxDatabase::SetDatabaseType(const juxString& type) {
    m_databaseType = type;
}

juxString juxDatabase::GetDatabaseType() const {
    return m_databaseType;
}

uint64_t juxDatabase::NextRecordsetId() {
    return RecordsetCounter().fetch_add(1) + 1;
}

const char16_t* juxDatabase::MakeUniqueId(juxString& out) {
    GetNowStampMs(out);
    if (++m_objectCounter > UniqueCounterLast) {
        m_objectCounter = UniqueCounterFirst;
    }
    out += juxString::FromLong(m_objectCounter);
    return out.CStr();
}

juxString juxDatabase::ErrorText(const char16_t* operation, const juxString& reason) {
    return juxString(operation) + u": " + reason;
}

juxString juxDatabase::MissingColumnReason(const juxString& column) {
    return u"column " + column + u" does not exist, please rebuild the database to get rid of this error.";
}

int juxDatabase::RunUnitOfWork(const juxString& name, const std::function<int()>& work) {
    if (m_unitDepth > 0) {
        ++m_unitDepth;
        const int joined = work ? work() : 0;
        --m_unitDepth;
        m_unitFailed = m_unitFailed || joined != 1;
        return joined;
    }
    if (BeginTransaction(0) != 1) {
        juxString reason;
        GetLastErrorText(reason);
        juxLogLine(u"RunUnitOfWork: " + name + u" was not stored: " + reason);
        return 0;
    }
    ++m_unitDepth;
    m_unitFailed = false;
    const int result = work ? work() : 0;
    --m_unitDepth;
    const bool failedInside = m_unitFailed;
    m_unitFailed = false;
    if (result == 1 && !failedInside && CommitTransaction(0) == 1) {
        return 1;
    }
    juxString reason;
    GetLastErrorText(reason);
    RollbackTransaction(0);
    juxLogLine(u"RunUnitOfWork: " + name + u" was not stored" +
               (result == 1 && !failedInside ? u": " + reason : juxString()));
    return 0;
}

int juxDatabase::Fail(const char16_t* operation, const juxString& reason) {
    SetLastErrorText(ErrorText(operation, reason));
    return 0;
}

void juxDatabase::SetLastErrorText(const juxString& text) {
    m_lastErrorText = text;
}

int juxDatabase::SetOptionFlag(int value) {
    m_optionFlag = value;
    return value;
}

void juxDatabase::GetLastErrorText(juxString& out) {
    out = m_lastErrorText;
}

int juxDatabase::Reserved41(int32_t, int32_t, int32_t) {
    return 0;
}

int juxDatabase::GetColumnOffset(const TableStructure& structure, const juxString& column, int& size,
                                 int& offset) {
    // The structure may come from a damaged file: the count is bounded and the sum kept in 64 bits.
    const int count = std::min<int>(structure.ColumnCount, TableStructure::MaxColumns);
    int64_t sum = 0;
    for (int index = 0; index < count; ++index) {
        if (structure.ColumnSizes[static_cast<size_t>(index)] < 0) {
            return 0;
        }
        if (GetStructureName(structure.ColumnNames[static_cast<size_t>(index)]).EqualsNoCase(column)) {
            if (sum > INT32_MAX) {
                return 0;
            }
            size = structure.ColumnSizes[static_cast<size_t>(index)];
            offset = static_cast<int>(sum);
            return 1;
        }
        sum += structure.ColumnSizes[static_cast<size_t>(index)];
    }
    return 0;
}

// The SQL database object's transactions: BeginTrans / CommitTrans / RollbackTrans, the locked
// transaction of RunLocked and RunUnitOfWork (joined when nested, run again after a deadlock or a lock
// waited for in vain), and ending an idle read snapshot before a read. It does not decide what a unit
// covers: the callers do.
#include "db/sql/juxDbSQL.h"

#include "core/juxLog.h"
#include "db/sql/juxDbSQLParts.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>
#include <unistd.h>

using namespace juxDbSQLParts;

namespace {

// The pause before the next run of a lost locked transaction is random, up to kBackOffStepMs doubled
// per run lost (at most kBackOffLimitMs), so two contenders that lost to each other start apart.
constexpr int kBackOffStepMs = 4;
constexpr int kBackOffLimitMs = 200;

void BackOff(int runsLost) {
    // Seeded per process: workstations forked from one parent must not pause alike.
    thread_local std::minstd_rand random;
    thread_local pid_t seededFor = 0;
    if (seededFor != ::getpid()) {
        seededFor = ::getpid();
        random.seed(std::random_device{}() ^ static_cast<unsigned>(seededFor));
    }
    const int ceiling = std::min(kBackOffStepMs << std::min(runsLost, 6), kBackOffLimitMs);
    std::uniform_int_distribution<int> pause(1, ceiling);
    std::this_thread::sleep_for(std::chrono::milliseconds(pause(random)));
}

} // namespace

// ---- Transactions ---------------------------------------------------------------------------------

int juxDbSQL::BeginTransaction(int) {
    if (!m_connected) {
        return 0;
    }
    // The caller's transaction starts from what is committed now, not from an earlier read (the
    // object's own write-back needs no such start: its statements see the newest rows anyway).
    if (!m_locked) {
        EndIdleReadSnapshot();
    }
    return BeginTrans(0);
}

int juxDbSQL::CommitTransaction(int) {
    return m_connected ? CommitTrans(0) : 0;
}

int juxDbSQL::RollbackTransaction(int) {
    return m_connected ? RollbackTrans(0) : 0;
}

int juxDbSQL::BeginTrans(int skip) {
    if (!m_connected) {
        return 0;
    }
    const SqlDialect& dialect = GetDialect();
    if (skip != 0 || m_locked) {
        return 1;
    }
    if (dialect.alwaysInTransaction) {
        m_callerTransaction = true;
        return 1;
    }
    return Link()->BeginTransaction() ? 1 : TransportFailed(u"BeginTrans");
}

int juxDbSQL::CommitTrans(int skip) {
    if (!m_connected) {
        return 0;
    }
    const SqlDialect& dialect = GetDialect();
    if (!dialect.served || skip != 0 || m_locked) {
        return 1;
    }
    if (!Link()->CommitTransaction()) {
        return TransportFailed(u"CommitTrans");
    }
    TransactionEnded();
    return 1;
}

int juxDbSQL::RollbackTrans(int skip) {
    if (!m_connected) {
        return 0;
    }
    const SqlDialect& dialect = GetDialect();
    if (!dialect.served || skip != 0) {
        return 1;
    }
    if (m_locked) {
        m_lockedRollback = true;
        return 1;
    }
    if (!Link()->RollbackTransaction()) {
        return TransportFailed(u"RollbackTrans");
    }
    TransactionEnded();
    return 1;
}

void juxDbSQL::TransactionEnded() {
    m_readSinceEnd = false;
    m_writtenSinceEnd = false;
    m_callerTransaction = false;
}

void juxDbSQL::EndIdleReadSnapshot() {
    const SqlDialect& dialect = GetDialect();
    // Under REPEATABLE READ the first read of a transaction fixes what every later one sees; a
    // connection that only reads would never end it. With nothing of this connection pending, ending
    // it loses nothing. Inside a locked transaction the reads lock and see the newest rows anyway.
    if (dialect.alwaysInTransaction && dialect.served && m_readSinceEnd && !m_locked && !m_callerTransaction &&
        !m_writtenSinceEnd && Link()->CommitTransaction()) {
        TransactionEnded();
    }
}

// ---- Locked transactions --------------------------------------------------------------------------

int juxDbSQL::RunLocked(const std::function<int()>& work) {
    return RunLockedTransaction(u"RunLocked", nullptr, work);
}

int juxDbSQL::RunUnitOfWork(const juxString& name, const std::function<int()>& work) {
    return RunLockedTransaction(u"RunUnitOfWork", &name, work);
}

void juxDbSQL::NoteLockedFailure(unsigned errorNumber) {
    if (!m_locked || m_lockedFailure != SqlDialect::LockFailure::None) {
        return;
    }
    const SqlDialect::LockFailure failure = GetDialect().ClassifyLockFailure(errorNumber);
    if (failure != SqlDialect::LockFailure::None) {
        m_lockedFailure = failure;
        m_lockedFailureText = Link()->GetError();
    }
}

int juxDbSQL::LockedNotStored(const char16_t* operation, const juxString* unitName, const juxString& reason) {
    if (!reason.IsEmpty()) {
        SetError(operation, unitName != nullptr ? *unitName + u" was not stored: " + reason : reason);
    }
    if (unitName != nullptr) {
        juxLogLine(juxString(u"RunUnitOfWork: ") + *unitName + u" was not stored" +
                   (reason.IsEmpty() ? juxString() : u": " + reason));
    }
    return 0;
}

int juxDbSQL::JoinLockedTransaction(bool unit, const std::function<int()>& work) {
    ++m_lockedDepth;
    m_unitDepth += unit ? 1 : 0;
    const int result = work ? work() : 0;
    m_unitDepth -= unit ? 1 : 0;
    --m_lockedDepth;
    // The part cannot be undone alone: the whole transaction goes.
    if (result != 1) {
        m_lockedRollback = true;
    }
    return result == 1 && m_lockedFailure == SqlDialect::LockFailure::None ? 1 : 0;
}

int juxDbSQL::RunLockedTransaction(const char16_t* operation, const juxString* unitName,
                                   const std::function<int()>& work) {
    if (!m_connected) {
        return LockedNotStored(operation, unitName, kNotConnectedText);
    }
    if (m_locked) {
        return JoinLockedTransaction(unitName != nullptr, work);
    }
    const SqlDialect& dialect = GetDialect();
    if (!dialect.served) {
        return LockedNotStored(operation, unitName, juxString());
    }
    if (dialect.throughTransport && dialect.locking == SqlDialect::Locking::None) {
        return LockedNotStored(operation, unitName,
                               u"No way is known to lock the rows of a " + m_databaseType + u" server.");
    }
    SqlTransport* link = Link();
    const juxString begin(dialect.lockedBegin);
    // The unit's reads that take no row locks see what others committed before it began.
    EndIdleReadSnapshot();
    for (int run = 1;; ++run) {
        SqlDialect::LockFailure failure = SqlDialect::LockFailure::None;
        juxString reason;
        if (!(begin.IsEmpty() ? link->BeginTransaction() : link->Execute(begin))) {
            // SQLite's busy file at BEGIN IMMEDIATE: no transaction is open.
            failure = dialect.ClassifyLockFailure(link->GetErrorNumber());
            reason = link->GetError();
            if (failure == SqlDialect::LockFailure::None) {
                return LockedNotStored(operation, unitName, reason);
            }
        } else {
            m_locked = true;
            m_lockedDepth = 1;
            m_lockedRollback = false;
            m_lockedFailure = SqlDialect::LockFailure::None;
            m_lockedFailureText = juxString();
            m_unitDepth += unitName != nullptr ? 1 : 0;
            const int result = work ? work() : 0;
            m_unitDepth -= unitName != nullptr ? 1 : 0;
            NoteLockedFailure(link->GetErrorNumber());
            m_locked = false;
            m_lockedDepth = 0;
            if (!m_connected) {
                return LockedNotStored(operation, unitName, kNotConnectedText);
            }
            failure = m_lockedFailure;
            reason = m_lockedFailureText;
            const bool commit = result == 1 && !m_lockedRollback && failure == SqlDialect::LockFailure::None;
            if (commit && link->CommitTransaction()) {
                TransactionEnded();
                return 1;
            }
            if (commit) {
                // A refused commit leaves the transaction open (SQLite's busy file among others).
                failure = dialect.ClassifyLockFailure(link->GetErrorNumber());
                reason = link->GetError();
            }
            // After a lock wait timeout MariaDB keeps the transaction and its locks: they go first.
            link->RollbackTransaction();
            TransactionEnded();
            if (failure == SqlDialect::LockFailure::None) {
                // The work's own failure keeps its text; a refused commit gives the server's.
                return LockedNotStored(operation, unitName, commit ? reason : juxString());
            }
        }
        const int limit = failure == SqlDialect::LockFailure::Deadlock ? kDeadlockAttempts : kLockTimeoutAttempts;
        if (run >= limit) {
            juxString tries;
            tries.Format(u"still refused after %d tries: ", run);
            return LockedNotStored(operation, unitName, tries + reason);
        }
        BackOff(run);
    }
}

int juxDbSQL::ReadWithoutRowLocks(const std::function<int()>& read) {
    const bool before = m_unlockedReads;
    m_unlockedReads = true;
    const int result = read ? read() : 0;
    m_unlockedReads = before;
    return result;
}

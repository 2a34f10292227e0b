// A transaction of the SQL database object for the length of a scope: begun at construction with the
// skip word of BeginTrans, ended by Commit or Rollback, and rolled back at the end of the scope when
// neither ended it, so no path out of a function leaves a transaction open.
#pragma once

#include "db/sql/juxDbSQL.h"

class SqlTransactionScope {
  public:
    SqlTransactionScope(juxDbSQL& db, int skip) : m_db(db), m_skip(skip) { m_db.BeginTrans(skip); }
    SqlTransactionScope(const SqlTransactionScope&) = delete;
    SqlTransactionScope& operator=(const SqlTransactionScope&) = delete;
    ~SqlTransactionScope() {
        if (!m_ended) {
            m_db.RollbackTrans(m_skip);
        }
    }

    // CommitTrans's answer; a failed commit leaves the transaction to Rollback or the end of the scope.
    bool Commit() {
        m_ended = m_db.CommitTrans(m_skip) != 0;
        return m_ended;
    }
    void Rollback() {
        m_ended = true;
        m_db.RollbackTrans(m_skip);
    }

  private:
    juxDbSQL& m_db;
    int m_skip;
    bool m_ended = false;
};

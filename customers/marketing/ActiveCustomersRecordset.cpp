// The active customers recordset of the marketing screens.
#include "customers/marketing/ActiveCustomersRecordset.h"

#include "core/juxApplication.h"
#include "db/juxDatabase.h"

ActiveCustomersRecordset::~ActiveCustomersRecordset() {
    Close();
}

bool ActiveCustomersRecordset::Open() {
    Close();
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr || database->CreateRecordset(m_id) != 1) {
        return false;
    }
    database->RecordsetAddFilterColumn(m_id, u"isActive", u"<>", u"N", 0, 0, 0);
    m_open = database->RecordsetOpen(m_id, u"customers") == 1;
    if (!m_open) {
        database->RecordsetClose(m_id);
    }
    return m_open;
}

void ActiveCustomersRecordset::Close() {
    if (!m_open) {
        return;
    }
    if (juxDatabase* database = g_theApp().GetDatabase()) {
        database->RecordsetClose(m_id);
    }
    m_open = false;
}

// The record-file database's units of work: the held writes of a unit, the commit through the
// rollback journal (docs/formats/record-file-journal.md), the rollback with what memory holds of the
// unit, and the taking back of a unit cut short at the next open.
//
// The order of a commit is what makes it safe: the journal (the old bytes of every place the unit
// overwrites, and the old length) is flushed before the first byte of the data file changes (and its
// folder, when the file was made for this unit); the data file is flushed before the journal's header
// is zeroed, which is the commit. The journal file stays while the database is open, so a unit costs
// one journal flush and one data flush; the close removes it. The unit's writes are held in
// memory until the commit rather than written with a journal flush before each pass: a document's
// unit makes several passes, and one journal flush per unit costs less than one per pass
// (bench/db/juxDb_bench.cpp measures both).
#include "db/juxDb.h"

#include "db/juxDbJournal.h"

#include <algorithm>

namespace {

constexpr const char16_t* TextNotConnected = u"This object is not connected to any database.";

} // namespace

std::vector<uint32_t> juxDb::OpenRecordsetIds() const {
    std::vector<uint32_t> ids;
    for (const auto& recordset : m_recordsets) {
        if (recordset && recordset->open) {
            ids.push_back(recordset->id);
        }
    }
    return ids;
}

int juxDb::BeginTransaction(int) {
    if (!m_open) {
        SetLastErrorText(juxString(u"BeginTransaction: ") + TextNotConnected);
        return 0;
    }
    if (m_transactionDepth > 0) {
        ++m_transactionDepth;
        return 1;
    }
    if (!m_dataFile.BeginHeldWrites()) {
        SetLastErrorText(ErrorText(u"BeginTransaction", ReasonFileWrite));
        return 0;
    }
    m_transactionDepth = 1;
    m_transactionDoomed = false;
    m_unitOpenBefore = OpenRecordsetIds();
    m_unitUpdated.clear();
    m_unitTables.clear();
    return 1;
}

int juxDb::CommitTransaction(int) {
    if (!m_open) {
        SetLastErrorText(juxString(u"CommitTransaction: ") + TextNotConnected);
        return 0;
    }
    if (m_transactionDepth == 0) {
        // Outside a unit every write reached the data file when it was made.
        return 1;
    }
    if (m_transactionDepth > 1) {
        --m_transactionDepth;
        return m_transactionDoomed ? 0 : 1;
    }
    m_transactionDepth = 0;
    if (m_transactionDoomed) {
        m_transactionDoomed = false;
        DropUnit();
        SetLastErrorText(u"CommitTransaction: the transaction was rolled back");
        return 0;
    }
    return StoreUnit() ? 1 : 0;
}

int juxDb::RollbackTransaction(int) {
    if (!m_open) {
        SetLastErrorText(juxString(u"RollbackTransaction: ") + TextNotConnected);
        return 0;
    }
    if (m_transactionDepth == 0) {
        // Nothing to take back (a failed commit took its unit back already); the reason of the
        // failure stays the last error text.
        return 0;
    }
    DropUnit();
    if (--m_transactionDepth > 0) {
        // The outer units go on holding, to be dropped in their turn.
        m_transactionDoomed = true;
        m_dataFile.BeginHeldWrites();
        m_unitOpenBefore = OpenRecordsetIds();
    } else {
        m_transactionDoomed = false;
    }
    return 1;
}

void juxDb::NoteUnitTable(const juxString& table) {
    if (m_transactionDepth == 0 || table.IsEmpty()) {
        return;
    }
    if (std::none_of(m_unitTables.begin(), m_unitTables.end(),
                     [&table](const juxString& known) { return known.EqualsNoCase(table); })) {
        m_unitTables.push_back(table);
    }
}

void juxDb::NoteUnitRecordset(uint32_t id) {
    if (m_transactionDepth > 0 && std::find(m_unitUpdated.begin(), m_unitUpdated.end(), id) == m_unitUpdated.end()) {
        m_unitUpdated.push_back(id);
    }
}

void juxDb::DropUnit() {
    m_dataFile.DropHeldWrites();
    ForgetUnitState();
}

void juxDb::ForgetUnitState() {
    const juxString reason = m_lastErrorText;
    // A rollback brings deleted rows back, so no chain tail is known to be dead any more.
    m_deadChainTails.clear();
    for (const juxString& table : m_unitTables) {
        ForgetIndexedTable(table);
    }
    // A summary made from the unit's held rows would outlive them.
    ForgetTableSummaries(juxString());
    for (const auto& recordset : m_recordsets) {
        if (!recordset || !recordset->open) {
            continue;
        }
        const uint32_t id = recordset->id;
        const bool openedInUnit = std::find(m_unitOpenBefore.begin(), m_unitOpenBefore.end(), id) ==
                                  m_unitOpenBefore.end();
        const bool updatedInUnit = std::find(m_unitUpdated.begin(), m_unitUpdated.end(), id) != m_unitUpdated.end();
        if (!openedInUnit && !updatedInUnit) {
            // Its entries point at rows as they were before the unit, which the file holds again.
            continue;
        }
        // Its entries may point at rows the rollback removed: it is opened again from the file.
        if (recordset->rowFile) {
            recordset->rowFile->Close();
            juxFile::Delete(recordset->rowFilePath);
        }
        recordset->open = 0;
        RecordsetOpen(id, recordset->tableName);
    }
    m_unitTables.clear();
    m_unitUpdated.clear();
    m_lastErrorText = reason;
}

bool juxDb::StoreUnit() {
    const int64_t base = m_dataFile.GetHeldBaseLength();
    const int64_t cut = m_dataFile.GetHeldCutLength();
    const juxRowFile::HeldRanges& ranges = m_dataFile.GetHeldRanges();
    if (ranges.empty() && cut == base && m_dataFile.GetSize() == base) {
        m_dataFile.DropHeldWrites();
        m_unitTables.clear();
        m_unitUpdated.clear();
        return true;
    }
    // The old bytes of every place below the old length that the unit overwrites or cuts; what lies
    // beyond it goes with the cut to the old length.
    std::vector<juxDbJournal::Record> records;
    bool read = true;
    for (const auto& [start, bytes] : ranges) {
        if (start >= cut) {
            break;
        }
        juxDbJournal::Record& record = records.emplace_back();
        record.offset = start;
        record.bytes.resize(static_cast<size_t>(std::min<int64_t>(start + static_cast<int64_t>(bytes.size()), cut) - start));
        read = read && m_dataFile.ReadFromDisk(start, record.bytes.data(), static_cast<uint32_t>(record.bytes.size()));
    }
    if (cut < base) {
        juxDbJournal::Record& record = records.emplace_back();
        record.offset = cut;
        record.bytes.resize(static_cast<size_t>(base - cut));
        read = read && m_dataFile.ReadFromDisk(cut, record.bytes.data(), static_cast<uint32_t>(record.bytes.size()));
    }
    // The journal file stays open from one unit to the next: its name was made durable once,
    // by the folder flush after it was made, so a unit needs only the journal's own flush.
    const bool made = !m_journalFile.IsOpen();
    if (!read || (made && !m_journalFile.Create(m_journalPath, false)) ||
        !juxDbJournal::Write(m_journalFile, juxDbJournal::Encode(base, records)) ||
        (made && !juxFile::FlushFile(m_folder))) {
        // Nothing reached the data file; the journal, whatever it holds, goes.
        SetLastErrorText(ErrorText(u"CommitTransaction", read ? ReasonFileWrite : ReasonFileRead));
        m_journalFile.Close();
        juxFile::Delete(m_journalPath);
        const juxString folder = m_folder;
        m_dataFile.SetBeforeWrite([folder] { return juxFile::FlushFile(folder); });
        DropUnit();
        return false;
    }
    // The journal's flush has made the spoiling of the last unit's journal durable too.
    m_dataFile.SetBeforeWrite(nullptr);
    const bool written = m_dataFile.WriteHeldToFile();
    bool stored = written && m_dataFile.Flush();
    if (!stored) {
        SetLastErrorText(ErrorText(u"CommitTransaction", written ? ReasonFileFlush : ReasonFileWrite));
    } else if (!juxDbJournal::Spoil(m_journalFile)) {
        // The commit is the journal's spoiling: a journal that stays whole would take the unit back at
        // some later open, after other writes, so the unit is taken back now instead.
        SetLastErrorText(ErrorText(u"CommitTransaction", ReasonFileWrite));
    } else {
        // The spoiling is made durable before any later write that a journal brought back by a crash
        // could undo: by the next unit's journal flush, or before a write outside a unit, or at the
        // close.
        m_dataFile.SetBeforeWrite([this] { return m_journalFile.Flush(); });
        m_unitTables.clear();
        m_unitUpdated.clear();
        return true;
    }
    if (juxDbJournal::RollBack(m_dataFile, base, records) && juxDbJournal::Spoil(m_journalFile)) {
        m_dataFile.SetBeforeWrite([this] { return m_journalFile.Flush(); });
        ForgetUnitState();
        return false;
    }
    // The journal stays for the next open to take the file back; until then the database is closed.
    const juxString reason = m_lastErrorText;
    m_journalFile.Close();
    ForgetUnitState();
    CloseDatabase();
    SetLastErrorText(reason + u"; the database file is restored from its journal when it is opened again");
    return false;
}

bool juxDb::RecoverJournal() {
    int64_t originalLength = 0;
    std::vector<juxDbJournal::Record> records;
    juxString problem;
    switch (juxDbJournal::Read(m_journalPath, originalLength, records, problem)) {
    case juxDbJournal::Reading::Missing:
        return true;
    case juxDbJournal::Reading::Torn:
        // Its unit never touched the data file: the journal was not whole when the unit stopped.
        if (!juxFile::Delete(m_journalPath)) {
            SetLastErrorText(u"Error removing the incomplete database journal: " + m_journalPath);
            return false;
        }
        SetLastErrorText(u"Removed the incomplete database journal " + m_journalPath);
        return true;
    case juxDbJournal::Reading::Unusable:
        SetLastErrorText(u"Error reading the database journal " + m_journalPath + u": " + problem);
        return false;
    case juxDbJournal::Reading::Whole:
        break;
    }
    if (!juxDbJournal::RollBack(m_dataFile, originalLength, records) || !juxFile::Delete(m_journalPath) ||
        !juxFile::FlushFile(m_folder)) {
        SetLastErrorText(u"Error restoring the database file from its journal: " + m_journalPath);
        return false;
    }
    SetLastErrorText(u"Restored the database file from its journal: an unfinished change was taken back");
    return true;
}

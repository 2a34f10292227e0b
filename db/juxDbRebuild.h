// The compacting copy that the record-file database's rebuild makes of its data file: the file header,
// then every table record and every live row of a known table in the order in which they stand, each
// row at its table's present width (a shorter row padded with zero characters), with the table and row
// chains made anew from that order. The old file is found by scanning for the record markers, not by
// following chains, so a broken chain loses nothing; deleted rows and rows of unknown tables are
// skipped by their stored length, so marker text inside their data is never taken for a record. The
// file work only: opening, replacing and the user's boxes are juxDb's. Format:
// docs/formats/record-file-backup.md.
#pragma once

#include "core/juxFile.h"
#include "core/juxString.h"

#include <cstdint>
#include <vector>

class juxDbRebuild {
  public:
    // Both files open for reading and writing; the new one empty. Neither is owned.
    juxDbRebuild(juxFile& oldFile, juxFile& newFile) : m_old(oldFile), m_new(newFile) {}

    // Writes the whole new file. False on a failed read or write or a damaged table record; then
    // GetReason is the text to keep (empty for a failure of the scan itself) and GetNotes says where.
    bool Run();
    const juxString& GetReason() const { return m_reason; }
    // Lines for the log: what was skipped or why the scan stopped, with offsets in the old file.
    const std::vector<juxString>& GetNotes() const { return m_notes; }
    int64_t GetCopiedRows() const { return m_copiedRows; }
    int64_t GetSkippedRows() const { return m_skippedRows; }

  private:
    bool ScanFailed(const juxString& problem, int64_t offset);

    juxFile& m_old;
    juxFile& m_new;
    juxString m_reason;
    std::vector<juxString> m_notes;
    int64_t m_copiedRows = 0;
    int64_t m_skippedRows = 0;
};

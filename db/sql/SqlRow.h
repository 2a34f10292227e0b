// One row of an SQL recordset's local row file, and the file itself. A row is the recordset's columns
// back to back, each in a slot of exactly its width in UTF-16 characters (a shorter value followed by
// zero characters), then a trailer of 69 characters: a reserved area, the caller's custom id, and the
// one-character flags "Y"/"N" that tell what the next write-back does with the row. Every row has the
// same length in memory; in the file the rows are packed (SqlRowStore). The recordset keeps which place holds
// row n (a sort or a deletion moves those numbers, not the rows).
//
// Row files live in the process's private temporary folder and are created exclusively (O_EXCL), so a
// name that is taken is never reused or followed.
#pragma once

#include "core/juxFile.h"
#include "core/juxString.h"
#include "db/juxRecordsetInfo.h"
#include "db/juxRowFile.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class SqlRow {
  public:
    static constexpr int TrailerLength = 69;
    static constexpr int CustomIdPosition = 30;
    static constexpr int CustomIdLength = 30;
    // Trailer positions of the flags.
    static constexpr int WrittenFlag = 60;
    static constexpr int SelectedFlag = 61;
    static constexpr int InFilterFlag = 62;
    static constexpr int NewFlag = 66;
    static constexpr int ChangedFlag = 67;
    static constexpr int DeletedFlag = 68;
    // The longest row a recordset may have, in characters: one row is read and written whole.
    static constexpr int64_t MaxRowLength = 16 * 1024 * 1024;

    // A row of rowLength characters of values, empty, with the trailer of a fetched row.
    explicit SqlRow(int rowLength);

    // Empty values and the trailer of a fetched row: written "N", selected "N", in-filter "Y", new
    // "N", changed "N", deleted "N".
    void Reset();
    int GetRowLength() const { return m_rowLength; }

    // The slot's characters up to the first zero character (the whole slot when it has none).
    juxString GetValue(int offset, int width) const;
    // The same as units, valid while the row is unchanged.
    std::u16string_view GetUnits(int offset, int width) const;
    // Zeroes the slot, then copies the value in, cut to the width; never writes past the row.
    void SetValue(int offset, int width, std::u16string_view value);
    void SetValue(int offset, int width, const juxString& value) { SetValue(offset, width, value.View()); }

    bool GetFlag(int position) const;
    void SetFlag(int position, bool on);

    juxString GetCustomId() const;
    // Cut to CustomIdLength characters, zero-filled.
    void SetCustomId(const juxString& text);

    uint32_t GetByteSize() const { return static_cast<uint32_t>(m_units.size() * sizeof(char16_t)); }
    char16_t* GetData() { return m_units.data(); }
    const char16_t* GetData() const { return m_units.data(); }

  private:
    int m_rowLength;
    std::vector<char16_t> m_units;
};

class SqlRecordset;

// Creates a new, empty row file for the recordset's columns in the private temporary folder,
// exclusively, and keeps its path in the recordset; a new row gets room for spareUnits more
// characters (its key). False when no name could be taken or the file not created.
bool CreateRowFile(SqlRecordset& recordset, int spareUnits);
// Row n of the recordset's row file into row (whose length must be the recordset's row length).
bool ReadRow(SqlRecordset& recordset, int64_t n, SqlRow& row);
bool WriteRow(SqlRecordset& recordset, int64_t n, const SqlRow& row);
// Row n kept for changing in place (SqlRowStore::Edit); null when it cannot be read.
SqlRow* EditRow(SqlRecordset& recordset, int64_t n);
// Row n written as an empty row with the trailer of a fetched row and kept for changing in place
// (SqlRowStore::Fresh); null when the row kept before could not be packed.
SqlRow* NewRow(SqlRecordset& recordset, int64_t n);
// The place in the row file of row n, and the rows up to rows (not included) given the places of
// their own numbers where they have none.
int64_t RowPlace(const juxRecordsetInfo& recordset, int64_t n);
void MapRowPlaces(juxRecordsetInfo& recordset, int64_t rows);
// One value of row n, as SqlRow::GetUnits gives it for the column's slot, read alone into units.
bool ReadValue(SqlRecordset& recordset, int64_t n, const juxColumnPlace& column, std::u16string& units);
// One flag of row n, as SqlRow::GetFlag gives it, read alone.
bool ReadFlag(SqlRecordset& recordset, int64_t n, int position, bool& on);
// Closes and deletes the recordset's row file, if it has one.
void DeleteRowFile(SqlRecordset& recordset);

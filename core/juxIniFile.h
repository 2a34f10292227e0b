// A settings file of "[section]" headers and "key=value" lines, read into memory, changed there and
// written back whole. Section and key names match without regard to case after trimming blanks; the
// first match in file order wins; duplicates stay as they were read. The file format, with its traps,
// is described in docs/formats/settings-file.md.
//
// Reading is lenient (UTF-8 with or without a byte-order mark, stray Latin-1 bytes, LF or CR LF);
// writing is UTF-8 with CR LF (a line end inside a value is written as a blank). Blank lines and entries
// before the first section do not survive a save.
#pragma once

#include "core/juxString.h"

#include <cstddef>
#include <vector>

class juxIniFile {
  public:
    // Files above this size are refused by Load, as no settings file of the program comes near it.
    static constexpr long long MaxFileBytes = 1 << 20;

    juxIniFile() = default;
    virtual ~juxIniFile() = default;

    // Reads the file and remembers its path. False, with nothing changed, when it cannot be opened or
    // is larger than MaxFileBytes; an empty file gives no sections.
    bool Load(const juxString& path);
    // The value of the first entry of key in the first section of that name holding it; empty if none.
    juxString GetValue(const juxString& section, const juxString& key) const;
    // Replaces the value of that first entry and answers true. Otherwise adds the entry at the end of the
    // first section of that name, or in a new section at the end, and answers false. Section and key are
    // trimmed; the value is kept as given.
    bool SetValue(const juxString& section, const juxString& key, const juxString& value);
    // Writes to the path of the last successful Load; false when nothing was loaded.
    bool Save();
    // Writes the whole file from memory; false for an empty path, when there is no section (the file is
    // then left untouched) or when it cannot be written.
    bool SaveAs(const juxString& path);

    const juxString& GetPath() const { return m_path; }

  private:
    struct Entry {
        juxString key;
        juxString value;
    };
    struct Section {
        juxString name;
        std::vector<Entry> entries;
    };

    // The first entry of key in the first section of that name holding it.
    bool Locate(const juxString& section, const juxString& key, size_t& sectionIndex,
                size_t& entryIndex) const;

    std::vector<Section> m_sections;
    juxString m_path;
};

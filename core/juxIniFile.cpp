// Parsing and writing of settings files; see juxIniFile.h and docs/formats/settings-file.md.
#include "core/juxIniFile.h"

#include "platform/files/TextBytes.h"

#include <fstream>

namespace {

// A line end inside a name or value would start a line of its own when the file is read again (a
// typed value could add keys that way), so each becomes a blank.
std::string OneLine(const juxString& text) {
    juxString copy = text;
    for (int i = 0; i < copy.GetLength(); ++i) {
        if (copy.GetAt(i) == u'\r' || copy.GetAt(i) == u'\n') {
            // Each character is replaced on its own, so the length stays the same and a CR LF pair
            // becomes two blanks.
            copy.SetAt(i, u' ');
        }
    }
    return copy.ToUtf8();
}

} // namespace

bool juxIniFile::Load(const juxString& path) {
    std::ifstream file(path.ToUtf8(), std::ios::binary);
    if (!file) {
        return false;
    }
    std::string bytes;
    char buffer[4096];
    // The last, short block makes read fail although it delivered bytes, so gcount is tested too.
    // A file of 5000 bytes gives 4096, then 904 with a failed read, then 0, which ends the loop.
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        bytes.append(buffer, static_cast<size_t>(file.gcount()));
        // Tested after each block, so an oversized file is given up early instead of being read
        // whole. Exactly 1048576 bytes still pass.
        if (static_cast<long long>(bytes.size()) > MaxFileBytes) {
            return false;
        }
    }
    if (file.bad()) {
        return false;
    }
    // The object changes only from here on, after the last failing return, so a failed Load keeps
    // the earlier sections and path.
    m_path = path;
    m_sections.clear();
    const juxString text = Utf8ToWide(DecodeTextBytes(bytes));
    const int length = text.GetLength();
    int start = 0;
    while (start < length) {
        int end = start;
        while (end < length && text.GetAt(end) != u'\n') {
            ++end;
        }
        int lineEnd = end;
        if (lineEnd > start && text.GetAt(lineEnd - 1) == u'\r') {
            --lineEnd;
        }
        const juxString line = text.Mid(start, lineEnd - start);
        start = end + 1;
        // Only a bracket in the very first column opens a section; with a blank before it the line
        // is read as an entry.
        if (!line.IsEmpty() && line.GetAt(0) == u'[') {
            const int close = line.Find(u"]", 1, 1);
            Section section;
            // For "[abc]" close is 4, so Mid(1, 3) gives "abc". Without a closing bracket the rest
            // of the line is the name; text after the bracket is dropped.
            section.name = line.Mid(1, close < 0 ? line.GetLength() - 1 : close - 1).Trimmed();
            m_sections.push_back(section);
            continue;
        }
        const int equals = line.Find(u"=", 0, 1);
        Entry entry;
        // A line without "=" is kept as a key with an empty value, so a save writes it back with
        // "=" at its end.
        entry.key = (equals < 0 ? line : line.Left(equals)).Trimmed();
        entry.value =
            equals < 0 ? juxString() : line.Mid(equals + 1, line.GetLength() - equals - 1).Trimmed();
        // The test for no sections also guards the call of back() below, which needs at least one.
        if (entry.key.IsEmpty() || m_sections.empty()) {
            continue;
        }
        m_sections.back().entries.push_back(entry);
    }
    return true;
}

bool juxIniFile::Locate(const juxString& section, const juxString& key, size_t& sectionIndex,
                        size_t& entryIndex) const {
    const juxString sectionName = section.Trimmed();
    const juxString keyName = key.Trimmed();
    for (size_t s = 0; s < m_sections.size(); ++s) {
        // A section of the right name that lacks the key does not end the search; a later one of
        // the same name may hold it. The two indexes are set only when the answer is true.
        if (!m_sections[s].name.EqualsNoCase(sectionName)) {
            continue;
        }
        const std::vector<Entry>& entries = m_sections[s].entries;
        for (size_t e = 0; e < entries.size(); ++e) {
            if (entries[e].key.EqualsNoCase(keyName)) {
                sectionIndex = s;
                entryIndex = e;
                return true;
            }
        }
    }
    return false;
}

juxString juxIniFile::GetValue(const juxString& section, const juxString& key) const {
    size_t sectionIndex = 0;
    size_t entryIndex = 0;
    if (!Locate(section, key, sectionIndex, entryIndex)) {
        // A missing entry and an entry with an empty value look the same to the caller.
        return juxString();
    }
    return m_sections[sectionIndex].entries[entryIndex].value;
}

bool juxIniFile::SetValue(const juxString& section, const juxString& key, const juxString& value) {
    size_t sectionIndex = 0;
    size_t entryIndex = 0;
    if (Locate(section, key, sectionIndex, entryIndex)) {
        m_sections[sectionIndex].entries[entryIndex].value = value;
        return true;
    }
    const juxString sectionName = section.Trimmed();
    Entry entry{key.Trimmed(), value};
    // Reached only when no section of this name holds the key, so adding it to the first of them
    // cannot hide an existing entry.
    for (Section& candidate : m_sections) {
        if (candidate.name.EqualsNoCase(sectionName)) {
            candidate.entries.push_back(entry);
            return false;
        }
    }
    m_sections.push_back(Section{sectionName, {entry}});
    // False means that the entry was added, not that the call failed.
    return false;
}

bool juxIniFile::Save() {
    if (m_path.IsEmpty()) {
        return false;
    }
    // SaveAs leaves m_path alone, so after saving elsewhere Save still writes to the file that was
    // loaded.
    return SaveAs(m_path);
}

bool juxIniFile::SaveAs(const juxString& path) {
    if (path.IsEmpty() || m_sections.empty()) {
        return false;
    }
    // The whole content is built before the file is opened, because opening with trunc empties it
    // at once.
    std::string bytes;
    for (const Section& section : m_sections) {
        // Appended piece by piece: g++ 12 at -O3 misreads "[" + string as an overlapping copy.
        bytes += '[';
        bytes += OneLine(section.name);
        bytes += "]\r\n";
        for (const Entry& entry : section.entries) {
            bytes += OneLine(entry.key);
            bytes += '=';
            // Blanks around a value are written as they are, but Load trims them, so they do not
            // come back.
            bytes += OneLine(entry.value);
            bytes += "\r\n";
        }
    }
    std::ofstream file(path.ToUtf8(), std::ios::binary | std::ios::trunc);
    if (!file) {
        return false;
    }
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered bytes, so the test after it also catches a write that fails
    // only then.
    file.close();
    return !file.fail();
}

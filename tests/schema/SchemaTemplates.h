// Where the tests keep the schemas they build once per run. ctest runs every test in a process of its
// own, so a fixture that builds its tables "once" still built them for each test. A template is the
// database one process built, kept for the others to copy: a file beside the test executables for the
// record file and SQLite, a database on the test server for MariaDB.
//
// A template belongs to one build of one test executable (its path, size and modification time are
// part of the name, so a rebuilt executable builds afresh and drops the templates of its older builds),
// one back-end and one key (what was built: the tables' definitions, or the whole schema). Processes
// that want the same template wait on its lock file while the first one builds it.
#pragma once

#include "schema/juxSchemaTable.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fcntl.h>
#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace schema_templates {

// FNV-1a: the same text gives the same name in every process.
inline uint64_t Hash(std::string_view text, uint64_t hash = 14695981039346656037ull) {
    for (const unsigned char c : text) {
        hash = (hash ^ c) * 1099511628211ull;
    }
    return hash;
}

inline std::string Hex(uint64_t value, int digits = 16) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return std::string(text + 16 - digits);
}

inline std::filesystem::path Executable() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error);
}

// The executable's path, size and modification time: what makes one build differ from the next.
inline uint64_t BuildStamp() {
    const std::filesystem::path exe = Executable();
    struct stat facts {};
    if (::stat(exe.c_str(), &facts) != 0) {
        return Hash(exe.string());
    }
    return Hash(exe.string() + "|" + std::to_string(facts.st_size) + "|" +
                std::to_string(facts.st_mtim.tv_sec) + "." + std::to_string(facts.st_mtim.tv_nsec));
}

// The file templates' folder, beside the test executables in the build tree.
inline std::filesystem::path Folder() {
    std::filesystem::path folder = Executable().parent_path() / "schema-templates";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return folder;
}

// "<executable>-<build>-<key>": the template of this build for type and key; its files add an
// extension. The prefix up to the build names every template of the executable.
inline std::string ExecutablePrefix() {
    return Executable().filename().string() + "-";
}
inline std::string TemplateName(const std::string& type, const std::string& key) {
    return ExecutablePrefix() + Hex(BuildStamp(), 8) + "-" + Hex(Hash(type + "|" + key), 12);
}
// The MariaDB database of a template (names are limited to 64 characters): "jt_<executable>_<build>_<key>".
inline std::string ExecutableDatabasePrefix() {
    return "jt_" + Hex(Hash(Executable().string()), 8) + "_";
}
inline std::string TemplateDatabase(const std::string& type, const std::string& key) {
    return ExecutableDatabasePrefix() + Hex(BuildStamp(), 8) + "_" + Hex(Hash(type + "|" + key), 12);
}

// Removes the files of this executable's older builds (those whose name has another build stamp).
inline void RemoveOlderBuilds() {
    const std::string prefix = ExecutablePrefix();
    const std::string current = prefix + Hex(BuildStamp(), 8) + "-";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && !name.starts_with(current) &&
            name.find('-', prefix.size()) == prefix.size() + 8) {
            std::filesystem::remove(entry.path(), error);
        }
    }
}

// An exclusive lock on a file of the folder, held while it lives.
class Lock {
  public:
    explicit Lock(const std::string& name) {
        m_fd = ::open((Folder() / (name + ".lock")).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_fd >= 0) {
            while (::flock(m_fd, LOCK_EX) != 0 && errno == EINTR) {
            }
        }
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    ~Lock() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }

  private:
    int m_fd = -1;
};

// The tables' definitions as text: a changed column, size or index gives another key.
inline std::string TablesKey(std::span<const juxSchemaTable> tables) {
    std::ostringstream key;
    auto put = [&](const char16_t* text) {
        for (const char16_t* c = text; c != nullptr && *c != 0; ++c) {
            key << static_cast<uint32_t>(*c) << ',';
        }
        key << ';';
    };
    for (const juxSchemaTable& table : tables) {
        put(table.name);
        for (const juxSchemaColumn& column : table.columns) {
            put(column.name);
            key << column.type << ' ' << column.size << ' ' << column.attribute << ' ' << column.decimals << ' '
                << column.key << ' ' << column.added << ';';
        }
        for (const juxSchemaIndex& index : table.indexes) {
            put(index.column);
            key << index.unique << ';';
        }
        key << '\n';
    }
    return "tables:" + key.str();
}

inline void WriteWhole(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

inline bool ReadWhole(const std::filesystem::path& path, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return false;
    }
    std::ostringstream whole;
    whole << file.rdbuf();
    text = whole.str();
    return true;
}

// Copies from to to through a temporary file of to's folder, so that no reader sees half a copy.
inline bool CopyWhole(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    const std::filesystem::path partial = to.string() + ".partial." + std::to_string(::getpid());
    if (!std::filesystem::copy_file(from, partial, std::filesystem::copy_options::overwrite_existing, error)) {
        return false;
    }
    std::filesystem::rename(partial, to, error);
    return !error;
}

} // namespace schema_templates

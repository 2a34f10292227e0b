#include "support/juxTestFolder.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

juxTestFolder::juxTestFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr && tmp[0] == '/' ? tmp : "/tmp") + "/juxtest-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    m_path = pattern;
}

juxTestFolder::~juxTestFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string juxTestPicturePath(const std::string& name) {
    std::error_code error;
    const std::filesystem::path folder =
        std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "pictures";
    std::filesystem::create_directories(folder, error);
    return (folder / name).string();
}

std::string juxTestFolder::Write(const std::string& name, const std::string& bytes) const {
    const std::string path = File(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::string juxTestFolder::ReadAll(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

namespace {

// The first font map pango makes starts a thread that loads fontconfig's configuration, and fontconfig
// reads the environment while it loads (getenv, from its XML parser too); setenv and unsetenv are not
// safe against a getenv running at the same time. So a test changes the environment only once that
// thread is done: when a font map has been made (its type is registered), its configuration is asked
// for, which waits for the thread. Looked up at run time, as pango is not linked into every test
// executable; one without it has no such thread.
void WaitForFontConfiguration() {
    using TypeFromName = size_t (*)(const char*);
    using DefaultFontMap = void* (*)();
    using FontMapConfiguration = void* (*)(void*);
    const auto typeFromName = reinterpret_cast<TypeFromName>(::dlsym(RTLD_DEFAULT, "g_type_from_name"));
    const auto defaultFontMap =
        reinterpret_cast<DefaultFontMap>(::dlsym(RTLD_DEFAULT, "pango_cairo_font_map_get_default"));
    const auto configuration =
        reinterpret_cast<FontMapConfiguration>(::dlsym(RTLD_DEFAULT, "pango_fc_font_map_get_config"));
    if (typeFromName == nullptr || defaultFontMap == nullptr || configuration == nullptr ||
        typeFromName("PangoFcFontMap") == 0) {
        return;
    }
    configuration(defaultFontMap());
}

} // namespace

juxScopedEnv::juxScopedEnv(const char* name, const std::optional<std::string>& value) : m_name(name) {
    WaitForFontConfiguration();
    if (const char* old = std::getenv(name)) {
        m_old = old;
    }
    if (value) {
        ::setenv(name, value->c_str(), 1);
    } else {
        ::unsetenv(name);
    }
}

juxScopedEnv::~juxScopedEnv() {
    WaitForFontConfiguration();
    if (m_old) {
        ::setenv(m_name.c_str(), m_old->c_str(), 1);
    } else {
        ::unsetenv(m_name.c_str());
    }
}

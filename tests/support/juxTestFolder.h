// Test helpers for file tests: a fresh folder removed with everything in it at the end of the test,
// and a scoped environment variable restored at the end of the test.
#pragma once

#include <optional>
#include <string>

class juxTestFolder {
  public:
    juxTestFolder();
    juxTestFolder(const juxTestFolder&) = delete;
    juxTestFolder& operator=(const juxTestFolder&) = delete;
    ~juxTestFolder();

    // The folder, without a final "/".
    const std::string& Path() const { return m_path; }
    // Path() + "/" + name.
    std::string File(const std::string& name) const { return m_path + "/" + name; }
    // Writes bytes to File(name) and returns that path.
    std::string Write(const std::string& name, const std::string& bytes) const;
    // The whole content of a file; empty when it cannot be read.
    static std::string ReadAll(const std::string& path);

  private:
    std::string m_path;
};

// Where a test leaves a picture for people to look at (a screenshot of a real screen): the folder
// "pictures" beside the test executable, in the build tree, made when missing; never the current folder,
// which may be the source tree.
std::string juxTestPicturePath(const std::string& name);

class juxScopedEnv {
  public:
    // value: the new value, or nullopt to unset the variable.
    juxScopedEnv(const char* name, const std::optional<std::string>& value);
    juxScopedEnv(const juxScopedEnv&) = delete;
    juxScopedEnv& operator=(const juxScopedEnv&) = delete;
    ~juxScopedEnv();

  private:
    std::string m_name;
    std::optional<std::string> m_old;
};

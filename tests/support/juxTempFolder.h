// A private temporary folder for one test, removed with everything in it when the test ends.
#pragma once

#include <string>

class juxTempFolder {
public:
    juxTempFolder();
    juxTempFolder(const juxTempFolder&) = delete;
    juxTempFolder& operator=(const juxTempFolder&) = delete;
    ~juxTempFolder();

    // UTF-8 path without a trailing "/".
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

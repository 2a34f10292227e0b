// The application log sent to a file of the test's own while the object lives, with the reports of the
// file and window layers that core routes there; no log at all afterwards.
#pragma once

#include <string>

class juxScopedApplicationLog {
  public:
    // path: the log file; it need not exist.
    explicit juxScopedApplicationLog(std::string path);
    juxScopedApplicationLog(const juxScopedApplicationLog&) = delete;
    juxScopedApplicationLog& operator=(const juxScopedApplicationLog&) = delete;
    ~juxScopedApplicationLog();

    // Everything logged so far; empty when nothing was.
    std::string Read() const;

  private:
    std::string m_path;
};

/*
 * Sets the process-wide log path for the object's lifetime and reads the file back through
 * juxTestFolder; the empty path set at the end switches logging off.
 */
#include "support/juxScopedApplicationLog.h"

#include "core/juxLog.h"
#include "support/juxTestFolder.h"

#include <utility>

juxScopedApplicationLog::juxScopedApplicationLog(std::string path) : m_path(std::move(path)) {
    juxSetApplicationLogPath(Utf8ToWide(m_path));
}

juxScopedApplicationLog::~juxScopedApplicationLog() {
    juxSetApplicationLogPath(juxString());
}

std::string juxScopedApplicationLog::Read() const {
    return juxTestFolder::ReadAll(m_path);
}

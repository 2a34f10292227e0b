// The shared behavioural suite of the database interface on the record-file engine: a fresh data file
// per test, created and opened in the test's own folder, with the row files and the side index under a
// station root of its own. The SQL back-ends run the same suite from the SQL tests.
#include "DatabaseInterfaceSuite.h"

#include "db/juxDb.h"
#include "support/juxTestFolder.h"
#include "support/juxTestPrinters.h"

#include <memory>
#include <optional>

namespace {

class RecordFileSession : public DatabaseBackendSession {
  public:
    juxDatabase* Open(std::string& reason) override {
        m_root.emplace("JUXGAS_ROOT", m_folder.Path());
        const juxString path = Utf8ToWide(m_folder.File("suite.jdb"));
        if (m_db.CreateDatabase(path, u"", u"", -1, u"", u"") != 1 ||
            m_db.OpenDatabase(path, u"", -1, u"", u"") != 1) {
            juxString text;
            m_db.GetLastErrorText(text);
            reason = "the data file could not be made: " + text.ToUtf8();
            return nullptr;
        }
        return &m_db;
    }
    void Close() override {
        if (m_db.IsConnected()) {
            m_db.CloseDatabase();
        }
        m_root.reset();
    }
    // Nothing outside the build is needed: it never skips.
    bool Required() const override { return true; }

  private:
    juxTestFolder m_folder;
    std::optional<juxScopedEnv> m_root;
    juxDb m_db;
};

DatabaseBackend RecordFileBackend() {
    DatabaseBackend backend;
    backend.name = "JUXDB";
    backend.expect = RecordFileExpectations();
    backend.makeSession = [] { return std::make_unique<RecordFileSession>(); };
    return backend;
}

INSTANTIATE_TEST_SUITE_P(RecordFile, DatabaseInterfaceSuite, ::testing::Values(RecordFileBackend()),
                         BackendName);

} // namespace

// The fixture of the tests of several workstations and of killed saves: a fresh database of the
// back-end given as the parameter with the whole schema, a world of products and account customers
// (tests/inventory/SaleWorkstation.h), and workstations run as forked processes, each with its own
// folder and its own connection (the record file: its own open of the data file, one at a time), since
// the sale path goes through the one application object. A workstation's body answers its exit code;
// one killed by a signal says so. Afterwards this process reads what the workstations committed.
#pragma once

#include "db/juxDb.h"
#include "db/sql/juxDbSQL.h"
#include "tests/inventory/SaleWorkstation.h"
#include "tests/schema/SchemaTestDatabase.h"
#include "tests/schema/TableRows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// How a workstation process ended.
struct WorkstationEnd {
    bool killed = false;
    int code = -1;
};

// A text of an amount in whole cents, so that sums are compared without binary fractions.
inline int64_t CentsOf(const std::string& amount) {
    return std::llround(juxString(Utf8ToWide(amount)).ToDouble() * 100.0);
}

inline std::vector<std::string> SplitText(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) {
        parts.push_back(part);
    }
    return parts;
}

inline std::string WorkstationsBackendName(const ::testing::TestParamInfo<const char16_t*>& info) {
    return juxString(info.param).ToUtf8();
}

class WorkstationsTest : public SchemaBackendTest {
  protected:
    using Body = std::function<int(juxDatabase& database, const std::string& folder, int index)>;

    void SetUp() override {
        SchemaBackendTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        ASSERT_TRUE(m_env.CreateWholeSchema()) << m_env.Reason();
        m_db = m_env.Get();
    }
    void TearDown() override {
        // The application lets go of a workstation database a test body attached in this process.
        g_theApp().CreateDatabaseObject(Utf8ToWide(m_folder.File("juxGas.ini")));
        SchemaBackendTest::TearDown();
    }

    // Commits what this process wrote, so that the workstations read it.
    void Publish() {
        if (m_env.IsSql()) {
            m_env.Sql().CommitTrans(0);
        }
    }

    // Runs body in count processes at once (started together) and waits for all; this process then
    // sees what they committed.
    std::vector<WorkstationEnd> RunWorkstations(int count, const Body& body) {
        Publish();
        if (!m_env.IsSql()) {
            m_db->CloseDatabase();
        }
        int go[2];
        std::vector<WorkstationEnd> ends(static_cast<size_t>(count));
        if (::pipe(go) != 0) {
            return ends;
        }
        std::vector<pid_t> children;
        for (int child = 0; child < count; ++child) {
            const std::string folder = m_folder.File("workstation" + std::to_string(m_started++));
            ::mkdir(folder.c_str(), 0700);
            const pid_t pid = ::fork();
            if (pid == 0) {
                // _exit runs no destructor that would touch the parent's connection or files.
                ::close(go[1]);
                ::setenv("JUXGAS_ROOT", folder.c_str(), 1);
                std::unique_ptr<juxDatabase> own = OpenOwn();
                char start = 0;
                int code = 90;
                if (own != nullptr && ::read(go[0], &start, 1) >= 0) {
                    code = body(*own, folder, child);
                    own->CloseDatabase();
                }
                ::_exit(code);
            }
            children.push_back(pid);
        }
        ::close(go[0]);
        ::close(go[1]);
        for (size_t child = 0; child < children.size(); ++child) {
            int status = 0;
            if (::waitpid(children[child], &status, 0) == children[child]) {
                ends[child].killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
                ends[child].code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
        }
        if (m_env.IsSql()) {
            // A fresh snapshot: what the workstations committed.
            m_env.Sql().RollbackTrans(0);
        } else {
            EXPECT_TRUE(m_env.Reopen());
        }
        m_db = m_env.Get();
        return ends;
    }

    // Chosen columns of every row of table, "|"-joined.
    std::vector<std::string> Rows(const juxString& table, const std::vector<juxString>& columns) {
        return ReadRows(*m_db, table, columns);
    }
    // Each active row's key column value -> the chosen column, summed in cents.
    std::map<std::string, int64_t> SumByKey(const juxString& table, const juxString& key, const juxString& amount) {
        std::map<std::string, int64_t> sums;
        for (const std::string& row : Rows(table, {key, amount, u"isActive"})) {
            const std::vector<std::string> parts = SplitText(row + "|", '|');
            if (parts.size() >= 3 && parts[2] != "N") {
                sums[parts[0]] += CentsOf(parts[1]);
            }
        }
        return sums;
    }
    // Each product's actualinventory and calculatedinventory, "a/c", by number.
    std::map<std::string, std::string> StockByProduct() {
        std::map<std::string, std::string> stock;
        for (const std::string& row :
             Rows(u"inventory", {u"identityitemno", u"actualinventory", u"calculatedinventory"})) {
            const std::vector<std::string> parts = SplitText(row + "|", '|');
            stock[parts[0]] = parts[1] + "/" + parts[2];
        }
        return stock;
    }

    juxTestFolder m_folder;

  private:
    std::unique_ptr<juxDatabase> OpenOwn() {
        if (m_env.IsSql()) {
            auto sql = std::make_unique<juxDbSQL>();
            return m_env.Server().Open(*sql) == 1 ? std::move(sql) : nullptr;
        }
        auto file = std::make_unique<juxDb>();
        return file->OpenDatabase(m_env.DataFilePath(), u"", -1, u"", u"") == 1 ? std::move(file) : nullptr;
    }

    int m_started = 0;
};

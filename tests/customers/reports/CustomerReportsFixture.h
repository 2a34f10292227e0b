// The fixture of the customer billing and customer reports: the back-end given as the parameter (the
// record-file database or an SQLite file) with the schema's tables as the application's database, the
// clock fixed at 2024-03-05 09:00 and rows stamped through it at chosen days, a stored company profile,
// the headless backend with its message boxes recorded, and the file printer behind the print dialog.
#pragma once

#include "core/juxApplication.h"
#include "core/juxDateTime.h"
#include "core/juxFieldKey.h"
#include "db/juxCompanyProfile.h"
#include "output/reports/ReportPrintFixture.h"
#include "output/reports/juxMasterDetailReportDialog.h"
#include "platform/files/Win32File.h"
#include "tests/output/reports/PreviewLines.h"
#include "tests/output/reports/ReportPrintout.h"
#include "tests/schema/SchemaTestDatabase.h"
#include "tests/schema/TableRows.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "tests/ui/window/WindowFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using CustomerColumnValue = std::pair<juxString, juxString>;

// What one preview showed: its header lines "left|right" and its record lines (PreviewLines.h).
struct CustomerPreview {
    bool opened = false;
    std::vector<std::string> headers;
    std::vector<std::string> records;
    // The cache files of the private temporary folder while the preview was open.
    int cacheFilesWhileOpen = 0;
};

// The first printed line whose blank-separated words hold words as one run; -1 when none does.
inline int LineOfWords(const std::vector<std::string>& lines, const std::vector<std::string>& words) {
    for (size_t i = 0; i < lines.size(); ++i) {
        std::istringstream stream(lines[i]);
        const std::vector<std::string> onLine{std::istream_iterator<std::string>(stream),
                                              std::istream_iterator<std::string>()};
        if (std::search(onLine.begin(), onLine.end(), words.begin(), words.end()) != onLine.end()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

class CustomerReportsTest : public ReportPrintFixture, public ::testing::WithParamInterface<const char16_t*> {
  protected:
    void SetUp() override {
        juxFieldKey::Install(juxFieldKey({2, 7, 1, 8, 2, 8, 1, 8, 2, 8, 4, 5, 9, 0, 4, 5}));
        ASSERT_TRUE(m_env.Start(GetParam())) << m_env.Reason();
        ASSERT_TRUE(m_env.CreateWholeSchema()) << m_env.Reason();
        m_db = m_env.Get();
        UseDatabase(m_db);
        At(20240305);
        CompanyProfileRecord company;
        GetCompanyProfile(m_db, &company);
        SetProfileText(company.companyName, u"Prairie Fuel");
        SetProfileText(company.address, u"12 Main Street");
        SetProfileText(company.address2, u"Amarillo, TX 79101");
        SetProfileText(company.telephone, u"806-555-0142");
        ASSERT_NE(SaveCompanyProfile(m_db, &company), 0);
        m_scope.emplace();
    }
    void TearDown() override {
        m_scope.reset();
        ClearFixedClock();
        juxApplication::SetDatabaseFactory({});
        g_theApp().CreateDatabaseObject(juxString());
        m_env.Stop();
        juxFieldKey::Uninstall();
    }

    // The application's database from now on (the test's database, or a wrapper around it).
    static void UseDatabase(juxDatabase* database) {
        juxApplication::SetDatabaseFactory([database](const juxDatabaseRequest&) {
            // The test's database outlives the application object's hold on it.
            return juxDatabaseOwner(database, [](juxDatabase*) {});
        });
        g_theApp().CreateDatabaseObject(juxString());
        juxApplication::SetDatabaseFactory({});
        ASSERT_EQ(g_theApp().GetDatabase(), database);
    }

    // The clock at 09:00 of a day given as YYYYMMDD.
    static void At(int date) {
        ASSERT_TRUE(SetFixedClock(date / 10000, date / 100 % 100, date % 100, 9, 0, 0));
    }
    // A row written with the clock at that day, the clock back at 2024-03-05 afterwards.
    void AddOn(int date, const juxString& table, const std::vector<CustomerColumnValue>& values) {
        At(date);
        AddRow(*m_db, table, values);
        At(20240305);
    }
    void AddCustomer(int createdOn, const juxString& number, const juxString& name,
                     std::vector<CustomerColumnValue> more = {}) {
        std::vector<CustomerColumnValue> values = {{u"identitycustomerno", number},
                                                   {u"customername", name},
                                                   {u"customerfirstname", name + u"-first"},
                                                   {u"customerlastname", name + u"-last"}};
        values.insert(values.end(), more.begin(), more.end());
        AddOn(createdOn, u"customers", values);
    }
    // One sales line of that amount (quantity 1, no tax or discount) stamped on the day.
    void AddSale(int date, const juxString& customer, const juxString& amount) {
        AddOn(date, u"invoice_detail",
              {{u"identitycustomerno", customer},
               {u"quantity", u"1"},
               {u"unitprice", amount},
               {u"optionsprice", u"0"},
               {u"taxrate", u"0"},
               {u"discountpercent", u"0"},
               {u"discountamount", u"0"}});
    }
    // The customers row's stored balance, trimmed.
    std::string StoredBalance(const juxString& number) {
        uint32_t id = 0;
        EXPECT_EQ(m_db->CreateRecordset(id), 1);
        m_db->RecordsetAddFilterColumn(id, u"identitycustomerno", u"=", number, 0, 0, 0);
        juxString value;
        if (m_db->RecordsetOpen(id, u"customers") == 1 && m_db->RecordsetMoveFirst(id) == 1) {
            m_db->RecordsetGetFieldValue(id, u"customerbalance", value);
        }
        m_db->RecordsetClose(id);
        return value.Trim().ToUtf8();
    }

    platform::HeadlessPlatform& P() { return m_scope->Platform(); }

    // The recordset cache's files in the private temporary folder.
    static int CacheFiles() {
        int count = 0;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(Win32File::GetTempFolderPath(), error)) {
            const std::string name = entry.path().filename().string();
            count += name.rfind("drec", 0) == 0 && entry.path().extension() == ".jrs" ? 1 : 0;
        }
        return count;
    }

    // Runs report over a frame; answer, when given, runs first inside the loop of what the report asks;
    // then the preview, when one opened, is read and closed.
    CustomerPreview RunPreview(const std::function<void(juxComponent*)>& report,
                               const std::function<void()>& answer = {}) {
        CustomerPreview preview;
        TestFrame frame;
        auto& p = P();
        p.Then([&] { report(&frame); });
        if (answer) {
            p.Then(answer);
        }
        p.Then([&] {
            auto* viewer = FindOpenDialog<juxMasterDetailReportDialog>(p);
            if (viewer == nullptr) {
                return;
            }
            preview.opened = true;
            preview.cacheFilesWhileOpen = CacheFiles();
            for (const juxMasterDetailReport::Line& line : viewer->GetReport().GetHeaderLines()) {
                juxString left = line.leftText;
                juxString right = line.rightText;
                preview.headers.push_back(left.Trim().ToUtf8() + "|" + right.Trim().ToUtf8());
            }
            if (viewer->GetReport().GetRowCount() > 0) {
                preview.records = RecordLines(*viewer);
            }
            viewer->Close();
        });
        p.Then([&] {
            EXPECT_EQ(FindOpenDialog<juxDialog>(p), nullptr) << "a dialog is still open";
            p.RequestClose(frame.GetHandle());
        });
        EXPECT_EQ(frame.Run(), 1);
        return preview;
    }

    SchemaTestDatabase m_env;
    juxDatabase* m_db = nullptr;
    std::optional<WindowPlatformScope> m_scope;
};

inline std::string CustomerReportsBackendName(const ::testing::TestParamInfo<const char16_t*>& info) {
    return juxString(info.param).ToUtf8();
}

#define JUX_CUSTOMER_REPORTS_BACKENDS ::testing::Values(juxDatabase::TypeRecordFile, juxDatabase::TypeSqlite)

// The fixture of the marketing screens (over the customer setup's): the customers and invoice tables of the
// schema on one back-end (record file or SQLite) holding customers that cover each mailing flag, gender,
// state, zip code, telephone and address kind; the application bound to that database; the headless backend
// with the boxes recorded; the file printer behind a print dialog that always chooses it; and the helpers
// that pick a filter mode and read the names a screen lists.
#pragma once

#include "core/PrinterRecord.h"
#include "core/juxApplication.h"
#include "core/juxFieldCipher.h"
#include "platform/print/PdfReadBack.h"
#include "platform/print/PrintDestination.h"
#include "platform/print/PrintDialog.h"
#include "schema/CustomerTables.h"
#include "schema/InvoiceTables.h"
#include "schema/juxSchemaTable.h"
#include "support/juxTestFolder.h"
#include "tests/customers/setup/CustomerSetupFixture.h"
#include "tests/schema/SchemaTestDatabase.h"
#include "tests/schema/TableRows.h"
#include "tests/ui/grids/dialogs/StandardDialogDriver.h"
#include "tests/ui/window/WindowFixture.h"
#include "ui/controls/juxRadioButton.h"
#include "ui/grids/dialogs/juxStandardDialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct MarketingCustomer {
    const char16_t* number;
    const char16_t* name;
    const char16_t* firstName;
    const char16_t* email;
    const char16_t* mailingList;
    const char16_t* doNotContact;
    const char16_t* active;
    const char16_t* gender;
    const char16_t* state;
    const char16_t* zipcode;
    const char16_t* telephone;
    const char16_t* international;
    const char16_t* street;
    const char16_t* street2;
    const char16_t* city;
};

// Stored in this order. On the labels' mailing list ("Y" ignoring case): Ann, Eve, Fay, Gus, Hal.
// In the campaign (not "N", not "do not contact", active): Ann, Bob, Fay, Gus, Hal.
inline const std::vector<MarketingCustomer> kMarketingCustomers = {
    {u"1", u"Ann Archer", u"Ann", u"ann@example.test", u"Y", u"N", u"Y", u"F", u"IL", u"62701", u"5551234567",
     u"N", u"1 Elm St", u"Rear door", u"Springfield"},
    {u"2", u"Bob Baker", u"Bob", u"bob@example.test", u"", u"", u"Y", u"M", u"il", u"62702", u"5559876543",
     u"N", u"2 Oak St", u"", u"Springfield"},
    {u"3", u"Cy Carter", u"Cy", u"cy@example.test", u"N", u"N", u"Y", u"m", u"TX", u"75001", u"5552223333",
     u"N", u"3 Pine St", u"", u"Dallas"},
    {u"4", u"Dee Dunn", u"Dee", u"dee@example.test", u"Y", u"N", u"N", u"F", u"IL", u"62701", u"5551112222",
     u"N", u"4 Ash St", u"", u"Springfield"},
    {u"5", u"Eve Evans", u"Eve", u"eve@example.test", u"Y", u"Y", u"Y", u"f", u"IL", u"62701", u"5553334444",
     u"N", u"5 Fir St", u"", u"Springfield"},
    {u"6", u"Fay Fox", u"Fay", u"fay@example.test", u"Y", u"N", u"Y", u"F", u"", u"", u"8525550000", u"Y",
     u"8 Nathan Rd", u"Kowloon Hong Kong", u""},
    {u"7", u"Gus Gray", u"Gus", u"", u"Y", u"N", u"Y", u"M", u"TX", u"T2P1J9", u"5550001111", u"N",
     u"7 Elm St", u"", u"Austin"},
    {u"8", u"Hal Hill", u"Hal", u"hal@example.test", u"y", u"N", u"Y", u"", u"IL", u"62701", u"3125550000",
     u"n", u"9 Main St", u"", u"Chicago"},
};

class MarketingTest : public CustomerSetupTest {
  protected:
    MarketingTest() : CustomerSetupTest({}) {}

    void SetUp() override {
        CustomerSetupTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        juxFieldKey::Install(juxFieldKey({3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9, 3}));
        CreateSchemaTables(*m_db, CustomerTables());
        CreateSchemaTables(*m_db, InvoiceTables());
        for (const MarketingCustomer& customer : kMarketingCustomers) {
            AddCustomer(customer);
        }
        PrintDestination::SetPrintServer(m_printing.File("no-print-server.sock"));
        PrintDestination::SetFilePrinterFolder(PrintedFolder());
        PrintDialog::SetProvider([this](const PrintDialog::Request&, PrintDialog::Answer& answer) {
            ++printDialogs;
            answer.destination = "File Printer";
            return true;
        });
        PrinterRecord record;
        record.printerName = u"File Printer";
        record.printerType = PrinterRecord::kReportPrinter;
        juxApplication::SetPrinterRecordLoader(
            [record](const juxString&, std::vector<PrinterRecord>& records) {
                records.push_back(record);
                return true;
            });
    }
    void TearDown() override {
        juxApplication::SetPrinterRecordLoader({});
        PrintDialog::SetProvider(nullptr);
        PrintDestination::SetPrintServer("");
        PrintDestination::SetFilePrinterFolder("");
        juxFieldKey::Uninstall();
        CustomerSetupTest::TearDown();
    }

    void AddCustomer(const MarketingCustomer& customer) {
        AddRow(*m_db, u"customers",
               {{u"identitycustomerno", customer.number},
                {u"customername", customer.name},
                {u"customerfirstname", customer.firstName},
                {u"email", customer.email},
                {u"includeinmailinglist", customer.mailingList},
                {u"donotcontact", customer.doNotContact},
                {u"isActive", customer.active},
                {u"gender", customer.gender},
                {u"customerstate", customer.state},
                {u"customerzipcode", customer.zipcode},
                {u"customertelephone", customer.telephone},
                {u"isinternationaladdress", customer.international},
                {u"customeraddress", customer.street},
                {u"customeraddressLine2", customer.street2},
                {u"customercity", customer.city}});
    }

    // A click on the option of that caption where the group's last paint drew it.
    void ChooseMode(juxDialog& dialog, juxRadioButton& modes, const juxString& caption) {
        Step([this, &dialog, &modes, caption] {
            for (const juxRadioButton::RadioOption& option : modes.GetOptions()) {
                if (option.caption == caption) {
                    ASSERT_GT(option.bounds.width, 0) << caption.ToUtf8() << " is not drawn";
                    ClickAt(P(), dialog, option.bounds);
                    return;
                }
            }
            FAIL() << caption.ToUtf8() << " is no option";
        });
    }

    std::string PrintedFolder() const { return m_printing.File("printed"); }
    // The documents printed so far, read back in the order of their names.
    std::vector<PdfReadBack> PrintedDocuments() const {
        std::vector<std::string> names;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(PrintedFolder(), error)) {
            if (entry.path().extension() == ".pdf") {
                names.push_back(entry.path().string());
            }
        }
        std::sort(names.begin(), names.end());
        std::vector<PdfReadBack> documents;
        for (const std::string& name : names) {
            documents.push_back(ReadPdf(name));
            EXPECT_TRUE(documents.back().ok) << name;
        }
        return documents;
    }
    // The documents printed so far, and the printer's folder emptied for the next ones.
    std::vector<PdfReadBack> TakePrintedDocuments() const {
        std::vector<PdfReadBack> documents = PrintedDocuments();
        std::filesystem::remove_all(PrintedFolder());
        return documents;
    }
    // The words of a document (or of one page, numbered from 1), joined by single blanks.
    static std::string Text(const PdfReadBack& document, int page) {
        std::string text;
        for (const std::string& word : document.WordsOn(page)) {
            text += (text.empty() ? "" : " ") + word;
        }
        return text;
    }
    // The words of a document, joined by single blanks.
    static std::string Text(const PdfReadBack& document) {
        std::string text;
        for (const PdfWord& word : document.words) {
            text += (text.empty() ? "" : " ") + word.text;
        }
        return text;
    }

    juxTestFolder m_printing;
    int printDialogs = 0;
};

inline std::string MarketingBackendName(const ::testing::TestParamInfo<const char16_t*>& info) {
    return juxString(info.param) == juxDatabase::TypeRecordFile ? std::string("RecordFile")
                                                                : std::string("Sqlite");
}

#define JUX_MARKETING_BACKENDS ::testing::Values(juxDatabase::TypeRecordFile, juxDatabase::TypeSqlite)

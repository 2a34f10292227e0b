#include "ReportYearGenerator.h"

#include "core/juxDateTime.h"
#include "db/juxDb.h"
#include "db/sql/juxDbSQL.h"
#include "schema/CreateDatabaseTables.h"
#include "schema/juxSchemaTable.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace {

// Raised whenever what the generator writes changes, so that a stored year is made again.
constexpr const char* kVersionText = "report-year-1";

using Values = std::vector<std::pair<const char16_t*, juxString>>;

// FNV-1a over the schema data: every table, column (name, type, size) and index.
std::string SchemaDigest() {
    uint64_t hash = 1469598103934665603ull;
    auto put = [&](const juxString& text) {
        for (char c : text.ToUtf8() + ";") {
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        }
    };
    for (const juxSchemaTable& table : DatabaseTables()) {
        put(table.name);
        for (const juxSchemaColumn& column : table.columns) {
            put(column.name);
            put(juxString::FromInt(column.type * 1000 + column.size));
        }
        for (const juxSchemaIndex& index : table.indexes) {
            put(index.column);
            put(juxString::FromInt(index.unique));
        }
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

juxString Money(int64_t cents) {
    return juxString::FromDouble(static_cast<double>(cents) / 100.0, 2);
}

// A stamp later than every row of the year: a filter on it selects none of the rows already stored.
constexpr const char16_t* kAfterEveryStamp = u"99999999999999999";

class Writer {
  public:
    // emptyOpen: the open selects no stored row. An SQL recordset copies every row its open selects
    // into its local row file, so an open of the whole table each day would copy the year written so
    // far, again and again; the digits-only stamp filter is served by the stamp's index instead. The
    // record file's open keeps no copy of the rows (it lists their places), so it opens the table as is.
    Writer(juxDatabase& db, bool emptyOpen) : m_db(db), m_emptyOpen(emptyOpen) {}
    // One recordset for the table: rows added, then one update.
    void Open(const char16_t* table) {
        m_db.CreateRecordset(m_id);
        if (m_emptyOpen) {
            m_db.RecordsetAddFilterColumn(m_id, u"updatedatetime", u">", kAfterEveryStamp, 0, 0, 0);
        }
        m_db.RecordsetOpen(m_id, table);
    }
    void Row(const std::chrono::sys_seconds& moment, const Values& values) {
        const auto day = std::chrono::floor<std::chrono::days>(moment);
        const std::chrono::year_month_day date(day);
        const std::chrono::hh_mm_ss time(moment - day);
        SetFixedClock(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                      static_cast<int>(static_cast<unsigned>(date.day())), static_cast<int>(time.hours().count()),
                      static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()));
        m_db.RecordsetAddRow(m_id, -1);
        m_db.RecordsetSetFieldValue(m_id, u"isActive", u"Y", -1);
        for (const auto& [column, value] : values) {
            m_db.RecordsetSetFieldValue(m_id, column, value, -1);
        }
    }
    void Close() {
        m_db.RecordsetUpdate(m_id, -1);
        m_db.RecordsetClose(m_id);
    }

  private:
    juxDatabase& m_db;
    bool m_emptyOpen;
    uint32_t m_id = 0;
};

std::chrono::sys_days DayDate(int day) {
    using namespace std::chrono;
    return sys_days(year(2024) / December / 31) - days(ReportYearGenerator::kDays - 1 - day);
}

void Generate(juxDatabase& db, bool emptyOpen) {
    CreateSchemaTables(db, DatabaseTables());
    std::mt19937 random(20241231u);
    auto draw = [&](uint32_t below) { return static_cast<int>(random() % below); };
    using namespace std::chrono;
    Writer writer(db, emptyOpen);

    // Products: prices in cents, 70 % taxed, 5 % services, 40 categories.
    std::vector<int64_t> prices(ReportYearGenerator::kProducts + 1);
    std::vector<bool> taxed(prices.size());
    std::vector<bool> service(prices.size());
    writer.Open(u"inventory");
    for (int item = 1; item <= ReportYearGenerator::kProducts; ++item) {
        prices[item] = 99 + draw(4900);
        taxed[item] = draw(100) < 70;
        service[item] = draw(100) < 5;
        writer.Row(sys_seconds(DayDate(0)), {{u"identityitemno", juxString::FromInt(item)},
                                             {u"identitycategoryno", juxString::FromInt(1 + item % 40)},
                                             {u"scancode", u"P" + juxString::FromInt(100000 + item)},
                                             {u"itemdescription", u"Product " + juxString::FromInt(item)},
                                             {u"isService", service[item] ? u"Y" : u"N"},
                                             {u"unitprice", Money(prices[item])},
                                             {u"wholesaleprice", Money(prices[item] * 6 / 10)}});
    }
    writer.Close();

    int invoiceNo = 100000;
    int paymentNo = 500000;
    int certificateNo = 1;
    for (int day = 0; day < ReportYearGenerator::kDays; ++day) {
        const juxString sdate = ReportYearGenerator::Day(day);
        const sys_seconds opening = sys_seconds(DayDate(day)) + hours(6);
        struct Invoice {
            sys_seconds moment;
            int number;
            int customer;
            int employee;
            int64_t total;
            bool voided;
        };
        std::vector<Invoice> invoices;
        writer.Open(u"invoice_detail");
        for (int i = 0; i < ReportYearGenerator::kInvoicesPerDay; ++i) {
            // Spread over 06:00 to 22:00 in order.
            Invoice invoice{opening + seconds(i * 16 * 3600 / ReportYearGenerator::kInvoicesPerDay + draw(300)),
                            ++invoiceNo,
                            draw(100) < 70 ? 0 : 1 + draw(ReportYearGenerator::kCustomers),
                            1 + draw(ReportYearGenerator::kEmployees),
                            0,
                            i == 75};
            for (int line = 0; line < ReportYearGenerator::kLinesPerInvoice; ++line) {
                // A few products sell often: half the lines go to the first 50.
                const int item = draw(2) == 0 ? 1 + draw(50) : 1 + draw(ReportYearGenerator::kSoldProducts);
                const int halves = draw(100) < 5 ? 1 : 2 * (1 + draw(3));
                const int64_t price = prices[item];
                const int64_t options = draw(100) < 2 ? 50 : 0;
                int64_t amount = (price + options) * halves / 2;
                const int kind = draw(100);
                const int percent = kind < 10 ? 10 : 0;
                const int64_t money = kind >= 10 && kind < 13 ? 100 : 0;
                amount = amount - amount * percent / 100 - money;
                const int64_t tax = taxed[item] ? amount * 8 / 100 : 0;
                invoice.total += amount + tax;
                writer.Row(invoice.moment, {{u"identityinvoiceno", juxString::FromInt(invoice.number)},
                                            {u"identityitemno", juxString::FromInt(item)},
                                            {u"identitycustomerno", juxString::FromInt(invoice.customer)},
                                            {u"identityemployeeno", juxString::FromInt(invoice.employee)},
                                            {u"rowId", juxString::FromInt(line + 1)},
                                            {u"scancode", u"P" + juxString::FromInt(100000 + item)},
                                            {u"isService", service[item] ? u"Y" : u"N"},
                                            {u"sdate", sdate},
                                            {u"quantity", juxString::FromDouble(halves / 2.0, halves % 2 ? 1 : 0)},
                                            {u"unitprice", Money(price)},
                                            {u"optionsprice", Money(options)},
                                            {u"discountpercent", juxString::FromInt(percent)},
                                            {u"discountamount", Money(money)},
                                            {u"taxrate", taxed[item] ? u"8" : u"0"},
                                            {u"taxamount", Money(tax)},
                                            {u"isActive", invoice.voided ? u"N" : u"Y"},
                                            {u"itemStatus", invoice.voided ? u"V" : u""}});
            }
            invoices.push_back(invoice);
        }
        writer.Close();
        writer.Open(u"invoice_header");
        for (const Invoice& invoice : invoices) {
            const int64_t tip = draw(100) < 20 ? 100 + draw(400) : 0;
            writer.Row(invoice.moment, {{u"identityinvoiceno", juxString::FromInt(invoice.number)},
                                        {u"identitycustomerno", juxString::FromInt(invoice.customer)},
                                        {u"identityemployeeno", juxString::FromInt(invoice.employee)},
                                        {u"sdate", sdate},
                                        {u"invoiceTotal", Money(invoice.total)},
                                        {u"paymentTotal", Money(invoice.total)},
                                        {u"tipAmountCalculated", Money(tip)},
                                        {u"tipPaidToEmployeeNo", juxString::FromInt(invoice.employee)},
                                        {u"isActive", invoice.voided ? u"N" : u"Y"}});
        }
        writer.Close();
        writer.Open(u"payments");
        for (const Invoice& invoice : invoices) {
            const int tenders = draw(10) == 0 ? 2 : 1;
            for (int t = 0; t < tenders; ++t) {
                const int type = draw(10);
                writer.Row(invoice.moment,
                           {{u"identitypaymentno", juxString::FromInt(++paymentNo)},
                            {u"identityinvoiceno", juxString::FromInt(invoice.number)},
                            {u"identitycustomerno", juxString::FromInt(invoice.customer)},
                            {u"sdate", sdate},
                            {u"amount", Money(tenders == 2 ? invoice.total / 2 + t * (invoice.total % 2) : invoice.total)},
                            {u"paymenttype", type < 5 ? u"CASH" : (type < 9 ? u"CR" : u"CHK")}});
            }
        }
        writer.Close();
        writer.Open(u"gift_certificate");
        for (int g = 0; g < 2; ++g) {
            const int64_t value = 1000 * (1 + draw(10));
            writer.Row(opening + hours(3 + 6 * g), {{u"identitycertno", juxString::FromInt(certificateNo++)},
                                                    {u"purchasevalue", Money(value)},
                                                    {u"redemptionvalue", Money(value)},
                                                    {u"redeemedvalue", Money(value * draw(3) / 2)},
                                                    {u"buyerfirstname", u"Buyer"},
                                                    {u"buyerlastname", juxString::FromInt(g + day)},
                                                    {u"sdate", sdate},
                                                    {u"note", u"Birthday"}});
        }
        writer.Close();
    }
    ClearFixedClock();
}

} // namespace

juxString ReportYearGenerator::Day(int day) {
    const std::chrono::year_month_day date(DayDate(day));
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02u%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return Utf8ToWide(text);
}

juxString ReportYearGenerator::RecordFilePath(const std::string& folder) {
    return Utf8ToWide(folder + "/year.jdb");
}

juxString ReportYearGenerator::SqlitePath(const std::string& folder) {
    return Utf8ToWide(folder + "/year.db");
}

std::string ReportYearGenerator::Prepare(std::string& why) {
    const std::string folder = std::string("build/bench/report-year/") + kVersionText + "-" + SchemaDigest();
    const std::filesystem::path done = std::filesystem::path(folder) / "complete";
    if (std::filesystem::exists(done)) {
        return folder;
    }
    // The record file takes the longest to make: a finished one is kept while SQLite's is made again.
    const std::filesystem::path recordFileDone = std::filesystem::path(folder) / "complete-record-file";
    std::filesystem::create_directories(folder);
    std::filesystem::remove(SqlitePath(folder).ToUtf8());
    if (!std::filesystem::exists(recordFileDone)) {
        for (const char* extension : {".jdb", ".jwr", ".log"}) {
            std::filesystem::remove(folder + "/year" + extension);
        }
        juxDb recordFile;
        if (recordFile.CreateDatabase(RecordFilePath(folder), u"", u"", -1, u"", u"") != 1 ||
            recordFile.OpenDatabase(RecordFilePath(folder), u"", -1, u"", u"") != 1) {
            why = "the record-file database could not be made in " + folder;
            return {};
        }
        Generate(recordFile, false);
        recordFile.CloseDatabase();
        std::ofstream(recordFileDone) << kVersionText << "\n";
    }
    {
        juxDbSQL sqlite;
        sqlite.SetDatabaseType(juxDatabase::TypeSqlite);
        if (sqlite.OpenDatabase(SqlitePath(folder), u"", -1, u"", u"") != 1) {
            why = "the SQLite file could not be made in " + folder;
            return {};
        }
        sqlite.ExecuteSQL(u"PRAGMA synchronous=OFF", 0);
        Generate(sqlite, true);
        sqlite.CloseDatabase();
    }
    std::ofstream(done) << kVersionText << "\n";
    return folder;
}

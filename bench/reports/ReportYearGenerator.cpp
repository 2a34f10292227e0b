/*
 * Writes one repeatable year of shop data twice, into a record file and an SQLite file, and keeps
 * both in a folder that later runs find again. Prepare returns the folder at once when its marker
 * file exists; otherwise it takes a lock, has Generate make what is missing and writes the marker
 * last. Generate creates the tables, fills products and set-up rows, then goes through the days in
 * order, drawing from fixed seeds. Rows go through one Writer, which has one table open at a time
 * and sets the program's clock to each row's moment.
 */
#include "ReportYearGenerator.h"

#include "core/juxDateTime.h"
#include "db/juxDb.h"
#include "db/sql/juxDbSQL.h"
#include "schema/CreateDatabaseTables.h"
#include "schema/juxSchemaTable.h"
#include "sales/invoices/ComputeInvoiceLine.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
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
constexpr const char* kVersionText = "report-year-5";

using Values = std::vector<std::pair<const char16_t*, juxString>>;

// FNV-1a over the schema data: every table, column (name, type, size) and index.
std::string SchemaDigest() {
    // The result becomes part of the folder name in Prepare, so a changed schema leads to a new
    // folder and a newly made year. The multiplication is meant to wrap, which is well defined for
    // unsigned numbers.
    uint64_t hash = 1469598103934665603ull;
    auto put = [&](const juxString& text) {
        // The semicolon ends each text, so that "ab" followed by "c" does not hash like "a"
        // followed by "bc".
        for (char c : text.ToUtf8() + ";") {
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        }
    };
    for (const juxSchemaTable& table : DatabaseTables()) {
        put(table.name);
        for (const juxSchemaColumn& column : table.columns) {
            put(column.name);
            // Type and size go in as one number: type 3 with size 20 gives 3020.
            put(juxString::FromInt(column.type * 1000 + column.size));
        }
        for (const juxSchemaIndex& index : table.indexes) {
            put(index.column);
            put(juxString::FromInt(index.unique));
        }
    }
    // Sixteen hexadecimal digits and the closing zero; the leading zeros keep the length the same
    // for every hash.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// Amounts are kept as whole cents while they are drawn and split, and turned into text only when
// stored: 1234 becomes 12.34.
juxString Money(int64_t cents) {
    return juxString::FromDouble(static_cast<double>(cents) / 100.0, 2);
}

double Amount(int64_t cents) {
    return static_cast<double>(cents) / 100.0;
}

// A line's figures by the program's one line rule (ComputeInvoiceLine), so that the year's stored
// amounts are what the program would have stored and the reports recompute them alike.
struct LineFigures {
    // Goes both ways in ComputeLine: the money discount is put in before the call, and the
    // discount that was taken off is read from it afterwards.
    double discount = 0;
    double tax = 0;
    double total = 0;
    // Before tax, after the discount.
    double Net() const { return total - tax; }
};

LineFigures ComputeLine(double quantity, int64_t unitPrice, int64_t optionsPrice, int taxPercent,
                        int discountPercent, int64_t discountAmount) {
    LineFigures line;
    line.discount = Amount(discountAmount);
    // The last three arguments receive results. discount must be set first, because it also
    // carries the money discount into the calculation.
    ComputeInvoiceLine(quantity, Amount(unitPrice), Amount(optionsPrice), taxPercent, discountPercent,
                       line.discount, line.tax, line.total);
    return line;
}

// A stamp later than every row of the year: a filter on it selects none of the rows already stored.
constexpr const char16_t* kAfterEveryStamp = u"99999999999999999";

// Fills one table at a time: Open, then a Row for each record, then Close, which writes them. A
// failed step does not stop the work; the first one is remembered, and the caller must ask Failure
// at the end.
class Writer {
  public:
    // emptyOpen: the open selects no stored row. An SQL recordset copies every row its open selects
    // into its local row file, so an open of the whole table each day would copy the year written so
    // far, again and again; the digits-only stamp filter is served by the stamp's index instead. The
    // record file's open keeps no copy of the rows (it lists their places), so it opens the table as is.
    Writer(juxDatabase& db, bool emptyOpen) : m_db(db), m_emptyOpen(emptyOpen) {}
    // One recordset for the table: rows added, then one update.
    void Open(const char16_t* table) {
        // Set before the first check, because Check names the table in its message.
        m_table = table;
        Check(m_db.CreateRecordset(m_id) == 1, "create a recordset for");
        if (m_emptyOpen) {
            // The filter has to be in place before RecordsetOpen, which is the step that selects
            // the rows.
            m_db.RecordsetAddFilterColumn(m_id, u"updatedatetime", u">", kAfterEveryStamp, 0, 0, 0);
        }
        Check(m_db.RecordsetOpen(m_id, table) == 1, "open");
    }
    // The values passed in hold no updatedatetime, the column that the period totals filter on.
    // The fixed clock is what dates a row, so it must be set before the row is added.
    void Row(const std::chrono::sys_seconds& moment, const Values& values) {
        // Splits the moment into its midnight and the time since then, as SetFixedClock takes the
        // date and the time in separate parts.
        const auto day = std::chrono::floor<std::chrono::days>(moment);
        const std::chrono::year_month_day date(day);
        const std::chrono::hh_mm_ss time(moment - day);
        SetFixedClock(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                      static_cast<int>(static_cast<unsigned>(date.day())), static_cast<int>(time.hours().count()),
                      static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()));
        Check(m_db.RecordsetAddRow(m_id, -1) == 1, "add a row to");
        // Written before the caller's values, so that a later isActive among them replaces it; the
        // voided invoices rely on this order to become "N".
        m_db.RecordsetSetFieldValue(m_id, u"isActive", u"Y", -1);
        for (const auto& [column, value] : values) {
            m_db.RecordsetSetFieldValue(m_id, column, value, -1);
        }
    }
    void Close() {
        // The rows added since Open are written by this one update, so a table that is not closed
        // would lose them. The recordset is closed even when the update fails.
        Check(m_db.RecordsetUpdate(m_id, -1) == 1, "write");
        m_db.RecordsetClose(m_id);
    }
    // The first step that failed, empty when none did: a year with a lost day must not be kept.
    const std::string& Failure() const { return m_failure; }

  private:
    // Keeps only the first failure, as later ones may just follow from it. A failed open of
    // payments reads "could not open payments".
    void Check(bool done, const char* step) {
        if (!done && m_failure.empty()) {
            m_failure = std::string("could not ") + step + " " + juxString(m_table).ToUtf8();
        }
    }

    juxDatabase& m_db;
    bool m_emptyOpen;
    uint32_t m_id = 0;
    // Holds the caller's pointer and no copy, so the table name must outlive its use here; the
    // callers pass literals.
    const char16_t* m_table = u"";
    std::string m_failure;
};

std::chrono::sys_days DayDate(int day) {
    using namespace std::chrono;
    // Counts back from the last day, so day kDays - 1 is 2024-12-31 whatever the length. With 366
    // days, day 0 would be 2024-01-01.
    return sys_days(year(2024) / December / 31) - days(ReportYearGenerator::kDays - 1 - day);
}

// A sale remembered for the rest of its day. Its detail lines are written first, and the header,
// the payments and the returns are then made from this record, so that they agree with the lines.
struct Invoice {
    std::chrono::sys_seconds moment;
    int number;
    int customer;
    int employee;
    // In cents and with tax, added up from the lines; it stays 0 until they have all been
    // computed.
    int64_t total;
    bool voided;
    int firstItem;
};

// The products' figures the day's rows are drawn from, indexed by item number.
struct Catalogue {
    // Item numbers start at 1, so the entry at index 0 is there but unused.
    std::vector<int64_t> prices;
    std::vector<bool> taxed;
};

juxString Item(int item) {
    return juxString::FromInt(item);
}

// Must give the same text as the scancode written with the products and the sales lines, so that
// returns and deliveries name the same item: item 42 is P100042.
juxString Scancode(int item) {
    return u"P" + juxString::FromInt(100000 + item);
}

// The set-up rows besides the products: employees (the first 15 on commission), customers and vendors.
void WriteSetUp(Writer& writer, const std::chrono::sys_seconds& moment) {
    // The products' 40 categories, of the stock type that the category reports and the item set-up read.
    writer.Open(u"categories");
    // The categories are numbered from 1 without gaps. The products take 1 + item % kCategories,
    // so each of them falls on a number written here.
    for (int c = 1; c <= ReportYearGenerator::kCategories; ++c) {
        writer.Row(moment, {{u"identitycategoryno", juxString::FromInt(c)},
                            {u"categorytype", u"STOCK"},
                            {u"categorynumber", juxString::FromInt(c)},
                            {u"categoryname", u"Category " + juxString::FromInt(c)},
                            {u"taborder", juxString::FromInt(c)}});
    }
    writer.Close();
    writer.Open(u"employee");
    for (int e = 1; e <= ReportYearGenerator::kEmployees; ++e) {
        // Generate pays commission on sales lines by the same limit, so these flags and the stored
        // commission amounts have to change together.
        const bool commission = e <= ReportYearGenerator::kCommissionEmployees;
        writer.Row(moment, {{u"identityemployeeno", juxString::FromInt(e)},
                            {u"employeeid", u"E" + juxString::FromInt(e)},
                            {u"firstname", u"Employee"},
                            {u"lastname", juxString::FromInt(e)},
                            {u"worksoncommission", commission ? u"Y" : u"N"},
                            {u"commissionrate", commission ? u"5" : u"0"},
                            {u"payrate", juxString::FromInt(12 + e % 5)}});
    }
    writer.Close();
    writer.Open(u"customers");
    // Numbering starts at 1 because the sales rows use 0 for an invoice without a customer.
    for (int c = 1; c <= ReportYearGenerator::kCustomers; ++c) {
        writer.Row(moment, {{u"identitycustomerno", juxString::FromInt(c)},
                            {u"accountno", u"C" + juxString::FromInt(10000 + c)},
                            {u"customername", u"Customer " + juxString::FromInt(c)},
                            {u"customerfirstname", u"Customer"},
                            {u"customerlastname", juxString::FromInt(c)}});
    }
    writer.Close();
    writer.Open(u"suppliers");
    for (int v = 1; v <= ReportYearGenerator::kVendors; ++v) {
        writer.Row(moment, {{u"identitysupplierno", juxString::FromInt(v)},
                            {u"accountno", u"V" + juxString::FromInt(100 + v)},
                            {u"suppliername", u"Vendor " + juxString::FromInt(v)},
                            {u"paymentterm", u"NET30"}});
    }
    writer.Close();
}

// Counters of the day rows that carry their own numbers, kept across the days.
struct Numbers {
    // Raised before use, so the first return is 900001. The start keeps returns apart from the
    // invoices, which count from 100001, and the payments, which count from 500001.
    int returnDocument = 900000;
    int refund = 1;
    int credit = 1;
    int order = 1;
};

// The day's rows besides the sales: returns, refunds, credits, received inventory, account charges,
// paid-outs and punch cards, drawn from their own sequence so the sales rows stay as they were.
template <typename Draw>
void WriteDayExtras(Writer& writer, Draw&& draw, int day, const juxString& sdate,
                    const std::chrono::sys_seconds& opening, const std::vector<Invoice>& invoices,
                    const Catalogue& catalogue, Numbers& numbers) {
    using namespace std::chrono;
    // Spreads the slots evenly over the 16 hours from opening and adds up to 299 seconds. With
    // opening at 06:00, slot 1 of 4 falls between 10:00:00 and 10:04:59.
    auto during = [&](int slot, int slots) { return opening + seconds(slot * 16 * 3600 / slots + draw(300)); };
    writer.Open(u"returns");
    for (int r = 0; r < 4; ++r) {
        // A line of a sale earlier in the day, returned whole.
        const Invoice& sale = invoices[static_cast<size_t>(draw(static_cast<uint32_t>(invoices.size() - 1)))];
        const int item = sale.firstItem;
        const int64_t price = catalogue.prices[static_cast<size_t>(item)];
        const int taxRate = catalogue.taxed[static_cast<size_t>(item)] ? 8 : 0;
        // The return is priced as one unit at the product's price, without options or discount,
        // whatever the quantity on the sales line was.
        const LineFigures figures = ComputeLine(1, price, 0, taxRate, 0, 0);
        // The later of the two times keeps a return at least 30 minutes behind its sale. Sales end
        // before 22:05, so the result stays within the same day and fits sdate.
        writer.Row(std::max(sale.moment + minutes(30), during(r, 4)),
                   {{u"identityinvoiceno", juxString::FromInt(++numbers.returnDocument)},
                    {u"salesinvoiceno", juxString::FromInt(sale.number)},
                    {u"identityemployeeno", juxString::FromInt(sale.employee)},
                    {u"identitycustomerno", juxString::FromInt(sale.customer)},
                    {u"identityitemno", Item(item)},
                    {u"scancode", Scancode(item)},
                    {u"itemdescription", u"Product " + Item(item)},
                    {u"sdate", sdate},
                    {u"quantity", u"1"},
                    {u"unitprice", Money(price)},
                    {u"optionsprice", Money(0)},
                    {u"taxamount", juxString::FromDouble(figures.tax, 2)},
                    {u"taxrate", juxString::FromInt(taxRate)},
                    {u"discountpercent", u"0"},
                    {u"discountamount", juxString::FromDouble(figures.discount, 2)}});
    }
    writer.Close();
    writer.Open(u"refunds");
    for (int r = 0; r < 2; ++r) {
        // One refund falls soon after 06:00 and one soon after 14:00, with amounts from 5.00 to
        // 49.99. Each draw moves the sequence on, so adding or removing one changes all the later
        // rows drawn from it.
        writer.Row(during(r, 2), {{u"identityrefundno", juxString::FromInt(numbers.refund++)},
                                  {u"identitycustomerno", juxString::FromInt(1 + draw(ReportYearGenerator::kCustomers))},
                                  {u"identityemployeeno", juxString::FromInt(1 + draw(ReportYearGenerator::kEmployees))},
                                  {u"sdate", sdate},
                                  {u"reason", u"Returned item"},
                                  {u"amount", Money(500 + draw(4500))},
                                  {u"creditrefund", u"R"},
                                  {u"paymentMethod", draw(2) ? u"CASH" : u"CR"}});
    }
    writer.Close();
    writer.Open(u"credits");
    writer.Row(during(1, 2), {{u"identitycreditno", juxString::FromInt(numbers.credit++)},
                              {u"identitycustomerno", juxString::FromInt(1 + draw(ReportYearGenerator::kCustomers))},
                              {u"identityemployeeno", juxString::FromInt(1 + draw(ReportYearGenerator::kEmployees))},
                              {u"sdate", sdate},
                              {u"reason", u"Store credit"},
                              {u"amount", Money(500 + draw(2500))},
                              {u"paymentMethod", u"CASH"}});
    writer.Close();
    writer.Open(u"received_inventory");
    // Taken once for the day, so that the 20 rows below form one order with one invoice number.
    const int order = numbers.order++;
    for (int r = 0; r < 20; ++r) {
        const int item = 1 + draw(ReportYearGenerator::kProducts);
        // The rows are a minute apart from 07:00 to 07:19. Quantities are 6, 12, 18 or 24, and the
        // cost is 60 % of the selling price in whole cents, rounded down: 99 gives 59.
        writer.Row(opening + hours(1) + minutes(r), {{u"identityemployeeno", juxString::FromInt(1 + day % ReportYearGenerator::kEmployees)},
                                                     {u"identitysupplierno", juxString::FromInt(1 + draw(ReportYearGenerator::kVendors))},
                                                     {u"identityorderno", juxString::FromInt(order)},
                                                     {u"identityitemno", Item(item)},
                                                     {u"scancode", Scancode(item)},
                                                     {u"itemdescription", u"Product " + Item(item)},
                                                     {u"sdate", sdate},
                                                     {u"quantity", juxString::FromInt(6 * (1 + draw(4)))},
                                                     {u"unitprice", Money(catalogue.prices[static_cast<size_t>(item)] * 6 / 10)},
                                                     {u"paymentterm", u"NET30"},
                                                     {u"invoicenumber", u"R" + juxString::FromInt(order)}});
    }
    writer.Close();
    writer.Open(u"customer_other_charges");
    for (int c = 0; c < 5; ++c) {
        // Five charges, one for each stretch of 3 hours and 12 minutes, from 10.00 to 99.99. They
        // go to customers from 1 upwards, never to number 0.
        writer.Row(during(c, 5), {{u"identitycustomerno", juxString::FromInt(1 + draw(ReportYearGenerator::kCustomers))},
                                  {u"itemdescription", u"Account charge"},
                                  {u"buyername", u"Buyer"},
                                  {u"amount", Money(1000 + draw(9000))},
                                  {u"sdate", sdate},
                                  {u"enteredby", u"Employee"}});
    }
    writer.Close();
    writer.Open(u"paidouts");
    for (int p = 0; p < 3; ++p) {
        // Three per day make day * 3 + p unique over the year: day 10 writes PO30, PO31 and PO32.
        writer.Row(during(p, 3), {{u"sdate", sdate},
                                  {u"identityemployeeno", juxString::FromInt(1 + draw(ReportYearGenerator::kEmployees))},
                                  {u"identityvendorno", juxString::FromInt(1 + draw(ReportYearGenerator::kVendors))},
                                  {u"description", u"Paid out"},
                                  {u"amount", Money(200 + draw(4800))},
                                  {u"referenceno", u"PO" + juxString::FromInt(day * 3 + p)},
                                  {u"paymentMethod", u"CASH"},
                                  {u"paidbyType", u"CASH"}});
    }
    writer.Close();
    // Each employee works five days of seven (off on two days that shift with the employee), in two
    // shifts: 06:00-10:00 and 10:30-14:30, moved later by the employee's number of quarter hours mod 32.
    writer.Open(u"PunchCards");
    for (int e = 1; e <= ReportYearGenerator::kEmployees; ++e) {
        // On day 0 this leaves out employees 5 and 6, on day 1 employees 4 and 5, so on any day
        // roughly five of seven are at work.
        if ((day + e) % 7 >= 5) {
            continue;
        }
        // Minutes since midnight. The latest start is 13:45, for e % 32 = 31, so the second shift
        // ends at 22:15 at the latest and no punch card runs past midnight.
        const int start = 6 * 60 + 15 * (e % 32);
        for (int shift = 0; shift < 2; ++shift) {
            // A shift lasts 240 minutes and the next begins 270 after the start of the first,
            // which leaves a break of half an hour.
            const int in = start + shift * 270;
            const int out = in + 240;
            auto hhmm = [](int minute) {
                char text[8];
                // Hours and minutes with leading zeros: 375 minutes give 0615.
                std::snprintf(text, sizeof text, "%02d%02d", minute / 60, minute % 60);
                return Utf8ToWide(text);
            };
            // The row is dated at the punch-in, so its stamp lies on the day that sdate names.
            writer.Row(sys_seconds(DayDate(day)) + minutes(in), {{u"sdate", sdate},
                                                                 {u"identityemployeeno", juxString::FromInt(e)},
                                                                 {u"punchInTime", hhmm(in)},
                                                                 {u"punchOutTime", hhmm(out)}});
        }
    }
    writer.Close();
}

// The first failed step, empty when the whole year was written.
std::string Generate(juxDatabase& db, bool emptyOpen) {
    CreateSchemaTables(db, DatabaseTables());
    // The C++ standard fixes the numbers this generator gives for a seed. Both files are made by
    // separate calls that start again from here, so they receive the same sequence.
    std::mt19937 random(20241231u);
    // Gives a number from 0 to below - 1, so below must not be 0. The plain remainder is used
    // because the results of the standard distributions may differ between libraries.
    auto draw = [&](uint32_t below) { return static_cast<int>(random() % below); };
    using namespace std::chrono;
    Writer writer(db, emptyOpen);

    // Products: prices in cents, 70 % taxed, 5 % services, 40 categories.
    std::vector<int64_t> prices(ReportYearGenerator::kProducts + 1);
    std::vector<bool> taxed(prices.size());
    std::vector<bool> service(prices.size());
    writer.Open(u"inventory");
    for (int item = 1; item <= ReportYearGenerator::kProducts; ++item) {
        // Prices run from 0.99 to 49.98.
        prices[item] = 99 + draw(4900);
        taxed[item] = draw(100) < 70;
        service[item] = draw(100) < 5;
        // The products are dated at midnight of the first day, before any sale.
        writer.Row(sys_seconds(DayDate(0)), {{u"identityitemno", juxString::FromInt(item)},
                                             {u"identitycategoryno", juxString::FromInt(1 + item % ReportYearGenerator::kCategories)},
                                             {u"scancode", u"P" + juxString::FromInt(100000 + item)},
                                             {u"itemdescription", u"Product " + juxString::FromInt(item)},
                                             {u"isService", service[item] ? u"Y" : u"N"},
                                             {u"unitprice", Money(prices[item])},
                                             {u"wholesaleprice", Money(prices[item] * 6 / 10)}});
    }
    writer.Close();
    WriteSetUp(writer, sys_seconds(DayDate(0)));
    // Made once the prices are drawn, as it holds copies and would not see later changes.
    const Catalogue catalogue{prices, taxed};
    // The rows besides the sales draw from their own sequence, so adding them moved no sales figure.
    std::mt19937 otherRandom(20240101u);
    auto drawOther = [&](uint32_t below) { return static_cast<int>(otherRandom() % below); };
    Numbers numbers;

    // Both this and the payment number are raised before use, so the first invoice is 100001 and
    // the first payment 500001.
    int invoiceNo = 100000;
    int paymentNo = 500000;
    int certificateNo = 1;
    for (int day = 0; day < ReportYearGenerator::kDays; ++day) {
        const juxString sdate = ReportYearGenerator::Day(day);
        const sys_seconds opening = sys_seconds(DayDate(day)) + hours(6);
        std::vector<Invoice> invoices;
        // The lines come before the headers and payments because an invoice's total is known only
        // when its lines have been computed.
        writer.Open(u"invoice_detail");
        for (int i = 0; i < ReportYearGenerator::kInvoicesPerDay; ++i) {
            // Spread over 06:00 to 22:00 in order.
            Invoice invoice{opening + seconds(i * 16 * 3600 / ReportYearGenerator::kInvoicesPerDay + draw(300)),
                            ++invoiceNo,
                            draw(100) < 70 ? 0 : 1 + draw(ReportYearGenerator::kCustomers),
                            1 + draw(ReportYearGenerator::kEmployees),
                            0,
                            i == 75,
                            0};
            double invoiceAmount = 0;
            for (int line = 0; line < ReportYearGenerator::kLinesPerInvoice; ++line) {
                // A few products sell often: half the lines go to the first 50.
                const int item = draw(2) == 0 ? 1 + draw(50) : 1 + draw(ReportYearGenerator::kSoldProducts);
                // Quantity is counted in halves: about 5 % of the lines get 1, which is a quantity
                // of 0.5, and the others get 2, 4 or 6, which are 1, 2 or 3 units.
                const int halves = draw(100) < 5 ? 1 : 2 * (1 + draw(3));
                const int64_t price = prices[item];
                const int64_t options = draw(100) < 2 ? 50 : 0;
                // One draw decides the discount, so a line cannot have both kinds: 0 to 9 gives 10
                // %, 10 to 12 gives 1.00 in money, and the rest gives none.
                const int kind = draw(100);
                const int percent = kind < 10 ? 10 : 0;
                const int64_t money = kind >= 10 && kind < 13 ? 100 : 0;
                const LineFigures figures =
                    ComputeLine(halves / 2.0, price, options, taxed[item] ? 8 : 0, percent, money);
                // Employees on commission earn 5 % of the line before tax, the rest nothing.
                const double commission =
                    invoice.employee <= ReportYearGenerator::kCommissionEmployees ? figures.Net() * 5 / 100 : 0;
                invoiceAmount += figures.total;
                if (line == 0) {
                    invoice.firstItem = item;
                }
                // All lines of an invoice share its moment. A voided invoice, the one with index
                // 75 in its day, gets isActive "N" and status "V" here, which the queries on sales
                // lines leave out.
                writer.Row(invoice.moment, {{u"identityinvoiceno", juxString::FromInt(invoice.number)},
                                            {u"identityitemno", juxString::FromInt(item)},
                                            {u"identitycustomerno", juxString::FromInt(invoice.customer)},
                                            {u"identityemployeeno", juxString::FromInt(invoice.employee)},
                                            {u"rowId", juxString::FromInt(line + 1)},
                                            {u"scancode", u"P" + juxString::FromInt(100000 + item)},
                                            {u"itemdescription", u"Product " + juxString::FromInt(item)},
                                            {u"isService", service[item] ? u"Y" : u"N"},
                                            {u"sdate", sdate},
                                            {u"quantity", juxString::FromDouble(halves / 2.0, halves % 2 ? 1 : 0)},
                                            {u"unitprice", Money(price)},
                                            {u"optionsprice", Money(options)},
                                            {u"discountpercent", juxString::FromInt(percent)},
                                            // The discount taken off, as the saved invoice stores it.
                                            {u"discountamount", juxString::FromDouble(figures.discount, 2)},
                                            {u"taxrate", taxed[item] ? u"8" : u"0"},
                                            {u"taxamount", juxString::FromDouble(figures.tax, 2)},
                                            {u"commissionamount", juxString::FromDouble(commission, 2)},
                                            {u"isActive", invoice.voided ? u"N" : u"Y"},
                                            {u"itemStatus", invoice.voided ? u"V" : u""}});
            }
            // In cents, for the payments that split it.
            invoice.total = std::llround(invoiceAmount * 100);
            invoices.push_back(invoice);
        }
        writer.Close();
        writer.Open(u"invoice_header");
        for (const Invoice& invoice : invoices) {
            // About one invoice in five has a tip, from 1.00 to 4.99. It is stored beside the
            // totals and not added to them.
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
            // About one invoice in ten is paid in two parts.
            const int tenders = draw(10) == 0 ? 2 : 1;
            for (int t = 0; t < tenders; ++t) {
                const int type = draw(10);
                // The second part takes the odd cent, so the two always add up to the total: 1235
                // cents are split into 617 and 618. Cash gets five of the ten types drawn, CR four
                // and CHK one.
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
            // The two certificates fall at 09:00 and 15:00, worth 10.00 to 100.00 in steps of 10.
            // Of that value nothing, half or all is redeemed, as draw(3) is 0, 1 or 2.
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
        // Comes after the sales because the returns pick from the day's invoices. It is given
        // drawOther, so the sales sequence is not moved.
        WriteDayExtras(writer, drawOther, day, sdate, opening, invoices, catalogue, numbers);
    }
    // Gives the program its real clock back, as code that runs after this must not go on with the
    // moment of the last row.
    ClearFixedClock();
    return writer.Failure();
}

// Holds an exclusive lock on a file for its lifetime.
class FolderLock {
  public:
    // flock waits until another holder lets go. O_CLOEXEC closes the descriptor in a program
    // started from here, which could otherwise keep the lock alive. When the file cannot be
    // opened, m_fd is negative and no lock is taken.
    explicit FolderLock(const std::string& path) : m_fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
        if (m_fd >= 0) {
            ::flock(m_fd, LOCK_EX);
        }
    }
    // Closing the descriptor releases the lock; the lock file itself stays in the folder for the
    // next run.
    ~FolderLock() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    // A copy would close the same descriptor a second time.
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

  private:
    int m_fd;
};

} // namespace

// Gives the date as eight digits, so that days compare in order as text; the last day is 20241231.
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

// Returns the folder, or an empty text with the reason in why. A step that fails leaves no marker
// for its file, so the next run makes that file again.
std::string ReportYearGenerator::Prepare(std::string& why) {
    // The path is relative, so the year is found again only by programs started from the same
    // working directory.
    const std::string folder = std::string("build/bench/report-year/") + kVersionText + "-" + SchemaDigest();
    const std::filesystem::path done = std::filesystem::path(folder) / "complete";
    if (std::filesystem::exists(done)) {
        return folder;
    }
    // Has to come before the lock, whose file lies in this folder.
    std::filesystem::create_directories(folder);
    // Two benchmark programs started together make the year once: the second waits for the first.
    const FolderLock lock(folder + "/lock");
    // Asked again under the lock, because another program may have finished the year while this
    // one was waiting for it.
    if (std::filesystem::exists(done)) {
        return folder;
    }
    // The record file takes the longest to make: a finished one is kept while SQLite's is made again.
    const std::filesystem::path recordFileDone = std::filesystem::path(folder) / "complete-record-file";
    // Without the marker, an SQLite file found here comes from a run that did not finish, and
    // filling it further would add its rows a second time.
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
        const std::string failure = Generate(recordFile, false);
        // Closed before the failure is looked at, so the file is closed on both ways out.
        recordFile.CloseDatabase();
        if (!failure.empty()) {
            why = "the record-file year is incomplete: " + failure;
            return {};
        }
        // Written only after the whole year has gone in, since a later run takes this marker as
        // proof and does not look into the record file.
        std::ofstream(recordFileDone) << kVersionText << "\n";
    }
    {
        juxDbSQL sqlite;
        sqlite.SetDatabaseType(juxDatabase::TypeSqlite);
        if (sqlite.OpenDatabase(SqlitePath(folder), u"", -1, u"", u"") != 1) {
            why = "the SQLite file could not be made in " + folder;
            return {};
        }
        // Skips waiting for the disk, which speeds up the writing but can damage the file if the
        // machine stops. That is acceptable here, as the year would then lack its marker and be
        // made again.
        sqlite.ExecuteSQL(u"PRAGMA synchronous=OFF", 0);
        const std::string failure = Generate(sqlite, true);
        sqlite.CloseDatabase();
        if (!failure.empty()) {
            why = "the SQLite year is incomplete: " + failure;
            return {};
        }
    }
    // The last step: once this file exists, every later call returns the folder without a lock or
    // any further check.
    std::ofstream(done) << kVersionText << "\n";
    return folder;
}

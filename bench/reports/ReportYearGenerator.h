// A year of sales for the report benchmarks: 365 days that end on 2024-12-31, every figure drawn from a
// fixed seed, written through the database interface with the clock fixed at each row's moment, one
// recordset per table and day: the sales (invoices, lines, payments, gift certificates), returns,
// refunds, credits, received inventory, account charges, paid-outs and punch cards, over products,
// employees, customers and vendors. A sale's and a return's line figures (discount, tax, total) follow
// the program's line rule, ComputeInvoiceLine, as a saved invoice's do. The same rows go into a
// record-file database and an SQLite file under build/bench/report-year/, in a folder named by the
// generator's version text and a digest of the schema data (tables, columns, indexes), so a change to
// either makes the year again and otherwise it is reused.
#pragma once

#include "core/juxString.h"

#include <string>

class ReportYearGenerator {
  public:
    static constexpr int kDays = 365;
    static constexpr int kInvoicesPerDay = 150;
    static constexpr int kLinesPerInvoice = 5;
    static constexpr int kProducts = 3000;
    static constexpr int kCategories = 40;
    static constexpr int kSoldProducts = 2000;
    static constexpr int kCustomers = 2000;
    static constexpr int kEmployees = 20;
    static constexpr int kCommissionEmployees = 15;
    static constexpr int kVendors = 30;

    // The folder of this version and schema, made when missing. Empty with why when a file could not be
    // written.
    static std::string Prepare(std::string& why);
    static juxString RecordFilePath(const std::string& folder);
    static juxString SqlitePath(const std::string& folder);

    // The stored date (YYYYMMDD) of day 0 .. kDays - 1.
    static juxString Day(int day);
};

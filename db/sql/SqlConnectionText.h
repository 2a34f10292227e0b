// Connection texts of the server types that are reached through a complete text ("SQLSERVER", "DB2"):
// lists of "key=value" entries separated by ";". Building one quotes every typed value, so a ";" or "="
// in a password or a name stays inside its value; reading one understands those quotes; logging one
// masks its passwords. The texts per type are described in docs/sql-backend.md.
//
// Quoting follows the ODBC rule: a value between "{" and "}", a "}" inside it doubled. Reading also
// takes values between double or single quotes (the quote doubled inside), as older settings files may
// hold them, and bare values, which end at the next ";".
#pragma once

#include "core/juxString.h"

#include <vector>

struct SqlConnectionEntry {
    juxString key;   // trimmed of blanks
    juxString value; // without its quotes
};

enum class SqlServerLogin { Password, Integrated };

// "{" + value + "}" with every "}" doubled.
juxString QuoteConnectionValue(const juxString& value);

// "Provider=SQLOLEDB;Data Source={server};Initial Catalog={database};User id={user};Password={password}",
// or with "Integrated Security=SSPI" in place of user and password.
juxString BuildSqlServerConnectionText(const juxString& server, const juxString& database,
                                       SqlServerLogin login, const juxString& user,
                                       const juxString& password);
// "Provider=IBMDADB2;Database={database};Hostname={host};Protocol=TCPIP;Port={port};Uid={user};Pwd={password}".
juxString BuildDb2ConnectionText(const juxString& database, const juxString& host, int port,
                                 const juxString& user, const juxString& password);

// The entries in text order; empty segments are skipped, a segment without "=" has an empty value.
std::vector<SqlConnectionEntry> ParseConnectionText(const juxString& text);
// The value of the first entry whose key is one of keys (ignoring case), unquoted; empty when none.
juxString GetConnectionValue(const juxString& text, const std::vector<juxString>& keys);
// Gives the first entry whose key is one of keys (ignoring case) the quoted value; every other entry
// stays as written. False, with text unchanged, when no entry has such a key.
bool ReplaceConnectionValue(juxString& text, const std::vector<juxString>& keys, const juxString& value);
// The same entries in the same order with every value between double quotes (a '"' inside doubled):
// the quoting that every reader of provider texts understands, braces included, for the ODBC layer's
// translation of provider texts.
juxString DoubleQuoteConnectionValues(const juxString& text);
// The text with the values of its "Password" and "Pwd" entries replaced by "****", for the log.
juxString MaskConnectionPasswords(const juxString& text);

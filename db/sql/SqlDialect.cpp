// The descriptions of the SQL dialects.
#include "db/sql/SqlDialect.h"

#include "db/juxDatabase.h"
#include "db/sql/MariaDbSqlTransport.h"
#include "db/sql/OdbcSqlTransport.h"
#include "db/sql/SqliteSqlTransport.h"

namespace {

// A plain decimal number that fits decimal(18,2): a sign, at most 16 digits before the point.
constexpr const char16_t* kDb2NumberPattern = u"^[+-]?([0-9]{1,16}([.][0-9]*)?|[.][0-9]+)$";

// MariaDB's error numbers: a table, a column or an index that exists already (ER_TABLE_EXISTS_ERROR,
// ER_DUP_FIELDNAME, ER_DUP_KEYNAME), and a row grown too large (ER_TOO_BIG_ROWSIZE).
constexpr unsigned kTableExists = 1050;
constexpr unsigned kDuplicateColumn = 1060;
constexpr unsigned kDuplicateIndex = 1061;
constexpr unsigned kRowSizeTooLarge = 1118;

// The makers are plain functions because makeTransport is a bare function pointer; each call gives
// its caller a new transport to own.
std::unique_ptr<SqlTransport> MakeMariaDbTransport() {
    return std::make_unique<MariaDbSqlTransport>();
}

std::unique_ptr<SqlTransport> MakeSqliteTransport() {
    return std::make_unique<SqliteSqlTransport>();
}

// SQL Server and DB2 are reached by the same transport class, told apart only by the argument
// given here and in the maker below.
std::unique_ptr<SqlTransport> MakeSqlServerTransport() {
    return std::make_unique<OdbcSqlTransport>(OdbcSqlTransport::Server::SqlServer);
}

std::unique_ptr<SqlTransport> MakeDb2Transport() {
    return std::make_unique<OdbcSqlTransport>(OdbcSqlTransport::Server::Db2);
}

// Sets only what differs from the defaults in the class. Numbers stays EmptyAsZero, so totals are
// read with the IFNULL form of NumericExpression.
SqlDialect MakeMariaDb() {
    SqlDialect d;
    d.kind = SqlDialect::Kind::MariaDb;
    d.makeTransport = MakeMariaDbTransport;
    d.requiresUser = true;
    d.logsFailedStatements = true;
    d.narrowsTablesForWideRows = true;
    d.characterSetQuery = u"SELECT @@character_set_database";
    d.characterSet = u"utf8mb4";
    // One statement, one round trip to the server, and one statement commit in the handler, for 500
    // rows: well inside the server's packet limit for rows of any width the schema makes.
    d.insertBatchRows = 500;
    // The trailing space belongs to the text, as the option stands directly between SELECT and the
    // column list.
    d.groupedSelectOption = u"SQL_BIG_RESULT ";
    d.schemaAnswers = SqlDialect::SchemaAnswers::ByErrorNumber;
    d.alwaysInTransaction = true;
    d.clientEscapesLiterals = true;
    d.identifierOpen = u'`';
    d.identifierClose = u'`';
    // A table names its character set, so a database made with another default still keeps every text
    // whole.
    d.tableOptions = u" CHARACTER SET utf8mb4";
    // Begins with a space because CreateDatabaseStatement appends it straight after the quoted
    // name.
    d.databaseOptions = u" CHARACTER SET utf8mb4";
    d.locking = SqlDialect::Locking::ForUpdate;
    // ER_LOCK_DEADLOCK and ER_LOCK_WAIT_TIMEOUT; after the timeout the server keeps the transaction
    // open, so it is rolled back before the work runs again.
    d.deadlockErrorNumber = 1213;
    // Kept apart from the deadlock number because ClassifyLockFailure answers the two differently,
    // and a lock timeout is retried fewer times.
    d.lockTimeoutErrorNumbers = {1205};
    d.serverConnection = SqlDialect::ServerConnection::ReplaceWhole;
    d.serverDatabaseName = u"mysql";
    return d;
}

// Locking stays None, so LockedSelect gives an empty text here; rows are protected by lockedBegin,
// which locks the whole database file for writing.
SqlDialect MakeSqlite() {
    SqlDialect d;
    d.kind = SqlDialect::Kind::Sqlite;
    d.makeTransport = MakeSqliteTransport;
    // SQLite parses one statement for the lot instead of one per row.
    d.insertBatchRows = 500;
    // A plain BEGIN in SQLite takes the write lock only at the first write, so two transactions
    // could both read a row before either changes it. IMMEDIATE takes the lock before the first
    // read.
    d.lockedBegin = u"BEGIN IMMEDIATE TRANSACTION";
    // SQLITE_BUSY and SQLITE_LOCKED (the transport gives primary result codes).
    d.lockTimeoutErrorNumbers = {5, 6};
    // The file is the database.
    d.serverDatabase = SqlDialect::ServerDatabase::Refused;
    return d;
}

// The servers reached through the driver layer share how they answer: failures shown and logged,
// schema answers read from the message, rows read by position.
SqlDialect MakeDriverLayer(SqlDialect::Kind kind, decltype(SqlDialect::makeTransport) makeTransport) {
    SqlDialect d;
    d.kind = kind;
    d.makeTransport = makeTransport;
    d.throughTransport = true;
    d.reportsFailures = true;
    d.logsFailedStatements = true;
    d.schemaAnswers = SqlDialect::SchemaAnswers::ByMessage;
    d.readsFieldsByPosition = true;
    return d;
}

SqlDialect MakeSqlServer() {
    SqlDialect d = MakeDriverLayer(SqlDialect::Kind::SqlServer, MakeSqlServerTransport);
    // The only description here whose opening and closing delimiters differ; QuoteIdentifier
    // therefore doubles the closing one alone.
    d.identifierOpen = u'[';
    d.identifierClose = u']';
    d.fixedTextType = u"NCHAR";
    // Transact-SQL takes its row locks from a hint behind the table's name, not from a clause at
    // the end of the SELECT.
    d.locking = SqlDialect::Locking::FirstTableHint;
    d.numbers = SqlDialect::Numbers::TryCast;
    d.serverDatabase = SqlDialect::ServerDatabase::SqlServerProcedure;
    d.serverConnection = SqlDialect::ServerConnection::ReplaceEntry;
    // Either spelling may name the database in a connection text, so both are listed as entries to
    // replace.
    d.serverDatabaseKeys = {juxString(u"Initial Catalog"), juxString(u"Database")};
    d.serverDatabaseName = u"master";
    return d;
}

// Keeps the default double quotes and VARCHAR; what it adds to the driver layer is row locking,
// the pattern test for numbers and how the server is reached.
SqlDialect MakeDb2() {
    SqlDialect d = MakeDriverLayer(SqlDialect::Kind::Db2, MakeDb2Transport);
    d.locking = SqlDialect::Locking::ForUpdate;
    d.numbers = SqlDialect::Numbers::PatternCase;
    d.serverConnection = SqlDialect::ServerConnection::ReplaceEntry;
    d.serverDatabaseKeys = {juxString(u"Database")};
    d.serverDatabaseName = u"SAMPLE";
    d.createsDatabaseOnCreate = false;
    return d;
}

// With served false no transport is named, so makeTransport stays null and must not be called for
// this description. The same holds for Firebird below.
SqlDialect MakePostgres() {
    SqlDialect d;
    d.kind = SqlDialect::Kind::Postgres;
    d.served = false;
    d.alwaysInTransaction = true;
    d.serverConnection = SqlDialect::ServerConnection::ReplaceEntry;
    d.serverDatabaseKeys = {juxString(u"Database"), juxString(u"dbname")};
    d.serverDatabaseName = u"postgres";
    return d;
}

SqlDialect MakeFirebird() {
    SqlDialect d;
    d.kind = SqlDialect::Kind::Firebird;
    d.served = false;
    d.alwaysInTransaction = true;
    d.serverDatabase = SqlDialect::ServerDatabase::NothingToDo;
    return d;
}

// The fallback of ForType. It borrows the SQL Server transport but none of that server's syntax:
// identifiers take double quotes, and locking stays None, so LockedSelect answers with an empty
// text.
SqlDialect MakeOther() {
    SqlDialect d = MakeDriverLayer(SqlDialect::Kind::Other, MakeSqlServerTransport);
    d.serverConnection = SqlDialect::ServerConnection::Refused;
    return d;
}

// Where the first table named after a FROM outside string literals ends; -1 when there is none.
int EndOfFirstTable(const juxString& sql) {
    const int length = sql.GetLength();
    bool inLiteral = false;
    for (int i = 0; i < length; ++i) {
        const char16_t c = sql.GetAt(i);
        // A doubled quote inside a literal flips the state twice and so leaves it unchanged: in
        // 'it''s FROM x' the FROM is still seen as literal text.
        if (c == u'\'') {
            inLiteral = !inLiteral;
            continue;
        }
        // FROM must stand as a whole word: a letter, digit or underscore on either side, as in
        // VALID_FROM or FROMDATE, rules it out. The length test comes first, so that four
        // characters are there to compare.
        if (inLiteral || i + 4 > length ||
            (i > 0 && (juxString::IsAlphaNumeric(sql.GetAt(i - 1)) || sql.GetAt(i - 1) == u'_')) ||
            !sql.Mid(i, 4).EqualsNoCase(u"FROM") ||
            (i + 4 < length && (juxString::IsAlphaNumeric(sql.GetAt(i + 4)) || sql.GetAt(i + 4) == u'_'))) {
            continue;
        }
        // In "SELECT a FROM Item WHERE b=1" the FROM is at 9, so start moves from 13 to 14 and end
        // stops at 18, just behind Item.
        int start = i + 4;
        while (start < length && sql.GetAt(start) == u' ') {
            ++start;
        }
        int end = start;
        while (end < length && sql.GetAt(end) != u' ' && sql.GetAt(end) != u',' && sql.GetAt(end) != u')' &&
               sql.GetAt(end) != u';') {
            ++end;
        }
        // A FROM with no name behind it gives -1 as well; the search does not go on to a later
        // FROM.
        return end > start ? end : -1;
    }
    return -1;
}

} // namespace

// The descriptions are built together at the first call and live until the program ends, so a
// caller may keep the reference. They are const and shared by every connection of the same type.
const SqlDialect& SqlDialect::ForType(const juxString& type) {
    static const SqlDialect kMariaDb = MakeMariaDb();
    static const SqlDialect kSqlite = MakeSqlite();
    static const SqlDialect kSqlServer = MakeSqlServer();
    static const SqlDialect kDb2 = MakeDb2();
    static const SqlDialect kPostgres = MakePostgres();
    static const SqlDialect kFirebird = MakeFirebird();
    static const SqlDialect kOther = MakeOther();
    const std::pair<const char16_t*, const SqlDialect*> known[] = {
        {juxDatabase::TypeFirebird, &kFirebird},   {juxDatabase::TypePostgres, &kPostgres},
        {juxDatabase::TypeMariaDb, &kMariaDb},     {juxDatabase::TypeSqlite, &kSqlite},
        {juxDatabase::TypeSqlServer, &kSqlServer}, {juxDatabase::TypeDb2, &kDb2},
    };
    for (const auto& [word, dialect] : known) {
        if (type.EqualsNoCase(word)) {
            return *dialect;
        }
    }
    return kOther;
}

// Doubling the closing delimiter keeps a name from ending early: on SQL Server a]b becomes [a]]b],
// and with the default quotes a"b becomes "a""b". An empty name gives just the two delimiters.
juxString SqlDialect::QuoteIdentifier(const juxString& name) const {
    juxString inner;
    for (int i = 0; i < name.GetLength(); ++i) {
        inner += name.GetAt(i);
        if (name.GetAt(i) == identifierClose) {
            inner += identifierClose;
        }
    }
    return juxString::FromChar(identifierOpen) + inner + juxString::FromChar(identifierClose);
}

juxString SqlDialect::LockedSelect(const juxString& select) const {
    switch (locking) {
    case Locking::ForUpdate:
        return select + u" FOR UPDATE";
    // An empty text, not the plain SELECT, lets the caller tell that this dialect has no locking
    // form.
    case Locking::None:
        return juxString();
    case Locking::FirstTableHint:
        break;
    }
    // The hint has to stand between the table and whatever follows it, so the text is split there:
    // "SELECT a FROM Item WHERE b=1" becomes "SELECT a FROM Item WITH (UPDLOCK, ROWLOCK) WHERE
    // b=1". Only the first table gets it.
    const int end = EndOfFirstTable(select);
    // With no table to hint, the SELECT goes back unchanged, without row locks.
    if (end < 0) {
        return select;
    }
    return select.Left(end) + u" WITH (UPDLOCK, ROWLOCK)" + select.Mid(end, select.GetLength() - end);
}

// The column is pasted in as given, so a name that needs delimiters must arrive already quoted.
juxString SqlDialect::NumericExpression(const juxString& column) const {
    switch (numbers) {
    case Numbers::TryCast:
        // TRY_CAST gives NULL instead of an error for text that is no number, and COALESCE turns
        // that, like a NULL column, into 0.
        return u"COALESCE(TRY_CAST(" + column + u" as decimal(18,2)),0)";
    case Numbers::PatternCase:
        // The CASE lets CAST see only text that matches: "12.5" is converted, while "abc", "1e3"
        // and a number with 17 digits before the point give 0. A NULL column fails the test and
        // gives 0 too. Both places trim, so the text tested is the text converted.
        return u"CASE WHEN REGEXP_LIKE(TRIM(" + column + u"),'" + kDb2NumberPattern + u"') THEN CAST(TRIM(" +
               column + u") as decimal(18,2)) ELSE 0 END";
    case Numbers::EmptyAsZero:
        break;
    }
    // NULLIF makes an empty text NULL and IFNULL makes NULL 0; any other text is left to the
    // server's own CAST.
    return u"CAST(IFNULL(NULLIF(" + column + u",''),0) as decimal(18,2))";
}

// Starts with a space so that it can follow a column name directly; a width of 30 on SQL Server
// gives " NCHAR(30)".
juxString SqlDialect::FixedTextColumn(int64_t width) const {
    return u" " + juxString(fixedTextType) + u"(" + juxString::FromInt64(width) + u")";
}

// The list brings its own parentheses. Columns of fixed width take the dialect's type, while the
// two VARCHAR ones are the same for every dialect.
juxString SqlDialect::StandardTableColumns() const {
    const juxString fixed(fixedTextType);
    return u"(juxuid " + fixed + u"(30),lastupdatedate " + fixed +
           u"(8),updatedatetime VARCHAR(17),locationid " + fixed + u"(20),isactive " + fixed +
           u"(1),CreatedDate VARCHAR(10))";
}

bool SqlDialect::IsExpectedSchemaAnswer(const juxString& statement, const juxString& message,
                                        unsigned error) const {
    // The statement must begin with these words; a failure of any other kind of statement is not
    // an expected answer, whatever its message or number.
    const bool alter = statement.StartsWith(u"ALTER TABLE", 0);
    const bool create = statement.StartsWith(u"CREATE", 0);
    switch (schemaAnswers) {
    case SchemaAnswers::ByMessage:
        // Each message counts only for the statement it belongs to: a repeated column for ALTER
        // TABLE, an existing index for CREATE. The error number is not looked at here.
        return (alter && message.Contains(u"Column names in each table must be unique", 0)) ||
               (create && message.Contains(u"already exists on table", 0));
    case SchemaAnswers::ByErrorNumber:
        // A row grown too large is expected only from ALTER TABLE, where AddColumn deals with it;
        // from a CREATE it remains a real failure.
        return (alter || create) && (error == kTableExists || error == kDuplicateColumn ||
                                     error == kDuplicateIndex || (error == kRowSizeTooLarge && alter));
    case SchemaAnswers::None:
        break;
    }
    return false;
}

SqlDialect::LockFailure SqlDialect::ClassifyLockFailure(unsigned error) const {
    // Must come before the deadlock test: deadlockErrorNumber is 0 where none is known, so without
    // this line error 0 would count as a deadlock on SQLite.
    if (error == 0) {
        return LockFailure::None;
    }
    if (error == deadlockErrorNumber) {
        return LockFailure::Deadlock;
    }
    // On MariaDB 1205 ends here while 1213 was caught above; on SQLite 5 and 6 both end here, as
    // it has no deadlock number.
    for (const unsigned timeout : lockTimeoutErrorNumbers) {
        if (error == timeout) {
            return LockFailure::LockTimeout;
        }
    }
    return LockFailure::None;
}

// For the name shop on MariaDB this gives CREATE DATABASE `shop` CHARACTER SET utf8mb4.
juxString SqlDialect::CreateDatabaseStatement(const juxString& name) const {
    return u"CREATE DATABASE " + QuoteIdentifier(name) + databaseOptions;
}

// The owner of one ODBC handle (environment, connection or statement), and the conversions between
// our UTF-16 text and the driver manager's SQLWCHAR.
//
// Internal to platform/odbc: it includes the ODBC headers, which no header outside this folder may.
// A handle is freed by its destructor; freeing a connection handle does not disconnect it, which is
// the session's job (OdbcSession), because the order matters: statements, disconnect, connection,
// environment.
#pragma once

#include <sql.h>
#include <sqlext.h>

#include <string>
#include <string_view>
#include <vector>

static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "unixODBC must be built with 16-bit SQLWCHAR");

class OdbcHandle {
  public:
    OdbcHandle() = default;
    // Allocates a handle of the type under parent (SQL_NULL_HANDLE for an environment); throws
    // OdbcError with the parent's diagnostics when that fails.
    OdbcHandle(SQLSMALLINT type, SQLHANDLE parent);
    ~OdbcHandle();
    OdbcHandle(const OdbcHandle&) = delete;
    OdbcHandle& operator=(const OdbcHandle&) = delete;
    OdbcHandle(OdbcHandle&& other) noexcept;
    OdbcHandle& operator=(OdbcHandle&& other) noexcept;

    SQLHANDLE Get() const { return m_handle; }
    SQLSMALLINT GetType() const { return m_type; }
    bool IsAllocated() const { return m_handle != SQL_NULL_HANDLE; }
    void Free();

    // Throws OdbcError carrying this handle's diagnostic records when result is SQL_ERROR,
    // SQL_INVALID_HANDLE or another result that is not a success; SQL_SUCCESS_WITH_INFO and
    // SQL_NO_DATA pass. operation names the call for a fault that comes without diagnostics.
    void Check(SQLRETURN result, const char* operation) const;

  private:
    SQLSMALLINT m_type = 0;
    SQLHANDLE m_handle = SQL_NULL_HANDLE;
};

// Builds the OdbcError for a failed call on handle (of type) from its diagnostic records.
[[noreturn]] void ThrowOdbcDiagnostics(SQLSMALLINT type, SQLHANDLE handle, SQLRETURN result,
                                       const char* operation);

// Our text as a NUL-terminated SQLWCHAR buffer; copied, because char16_t and SQLWCHAR (unsigned short)
// are distinct types that must not alias.
std::vector<SQLWCHAR> ToSqlWide(std::u16string_view text);
std::u16string FromSqlWide(const SQLWCHAR* text, size_t length);
// Text of the layer's own faults.
std::u16string OdbcAsciiText(std::string_view text);

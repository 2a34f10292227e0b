// The one exception type of the ODBC connections: what a driver, the driver manager or this layer
// reports when an operation fails.
//
// The database back-ends of SQL Server and DB2 are written around connections that raise errors, so
// this layer raises OdbcError from every operation that fails and nowhere else; the back-ends catch it
// and turn it into their last-error text. The description is the driver's own text (every diagnostic
// record, one per line), never a connection string or a password.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

class OdbcError : public std::runtime_error {
  public:
    // sqlState is the five-character state of the first diagnostic record ("" when this layer itself
    // found the fault); nativeError is the driver's own code of that record (0 when there is none).
    explicit OdbcError(std::u16string description, std::string sqlState = {}, int32_t nativeError = 0);

    const std::u16string& GetDescription() const { return m_description; }
    const std::string& GetSqlState() const { return m_sqlState; }
    int32_t GetNativeError() const { return m_nativeError; }

  private:
    std::u16string m_description;
    std::string m_sqlState;
    int32_t m_nativeError;
};

// UTF-16 to UTF-8 for what(); an unpaired surrogate becomes U+FFFD.
std::string OdbcTextToUtf8(std::u16string_view text);

// OdbcError and the small UTF-16 to UTF-8 conversion that its what() text needs (platform/ does not
// use the class library's text type).
#include "platform/odbc/OdbcError.h"

#include "platform/text/TextCodec.h"

#include <utility>

std::string OdbcTextToUtf8(std::u16string_view text) {
    return platform::Utf16ToUtf8(text);
}

OdbcError::OdbcError(std::u16string description, std::string sqlState, int32_t nativeError)
    : std::runtime_error(OdbcTextToUtf8(description)), m_description(std::move(description)),
      m_sqlState(std::move(sqlState)), m_nativeError(nativeError) {}

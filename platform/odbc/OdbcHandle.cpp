// OdbcHandle: allocation, freeing and diagnostics of ODBC handles.
#include "platform/odbc/OdbcHandle.h"

#include "platform/odbc/OdbcError.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

// Owns one ODBC handle from allocation to release and turns failed ODBC calls into OdbcError. The
// constructor allocates under a parent handle, and Check passes a failing result to
// ThrowOdbcDiagnostics, which gathers the driver's messages. The text helpers convert between
// UTF-16 and the driver's SQLWCHAR. A handle does not record its parent, so its owner must free
// statements before their connection, and connections before their environment.
OdbcHandle::OdbcHandle(SQLSMALLINT type, SQLHANDLE parent) : m_type(type) {
    SQLHANDLE handle = SQL_NULL_HANDLE;
    SQLRETURN result = SQLAllocHandle(type, parent, &handle);
    if (!SQL_SUCCEEDED(result)) {
        // Without a parent there is no handle to ask for diagnostics, so the message is fixed.
        if (parent == SQL_NULL_HANDLE) {
            throw OdbcError(u"The ODBC driver manager could not allocate an environment.");
        }
        // A failed allocation leaves its records on the parent, so they are read there: a
        // statement's from the connection, otherwise from the environment.
        SQLSMALLINT parentType = type == SQL_HANDLE_STMT ? SQL_HANDLE_DBC : SQL_HANDLE_ENV;
        ThrowOdbcDiagnostics(parentType, parent, result, "SQLAllocHandle");
    }
    m_handle = handle;
}

OdbcHandle::~OdbcHandle() {
    Free();
}

// The source is left with a null handle, so the two destructors free the handle once between them.
OdbcHandle::OdbcHandle(OdbcHandle&& other) noexcept
    : m_type(other.m_type), m_handle(std::exchange(other.m_handle, nullptr)) {}

OdbcHandle& OdbcHandle::operator=(OdbcHandle&& other) noexcept {
    if (this != &other) {
        Free();
        m_type = other.m_type;
        m_handle = std::exchange(other.m_handle, nullptr);
    }
    return *this;
}

// Setting the handle to null afterwards makes a second call do nothing.
void OdbcHandle::Free() {
    if (m_handle != SQL_NULL_HANDLE) {
        SQLFreeHandle(m_type, m_handle);
        m_handle = SQL_NULL_HANDLE;
    }
}

// Call it directly after the ODBC call, since a later call on the same handle discards its
// records. SQL_NO_DATA is passed as a success, so callers that care must test for it themselves.
void OdbcHandle::Check(SQLRETURN result, const char* operation) const {
    if (result == SQL_SUCCESS || result == SQL_SUCCESS_WITH_INFO || result == SQL_NO_DATA) {
        return;
    }
    ThrowOdbcDiagnostics(m_type, m_handle, result, operation);
}

void ThrowOdbcDiagnostics(SQLSMALLINT type, SQLHANDLE handle, SQLRETURN result, const char* operation) {
    std::u16string description;
    std::string firstState;
    int32_t firstNative = 0;
    if (result != SQL_INVALID_HANDLE && handle != SQL_NULL_HANDLE) {
        // Drivers stack several records (the driver manager's and the driver's); all of them are the
        // description. A bounded count keeps a misbehaving driver from looping us.
        for (SQLSMALLINT record = 1; record <= 16; ++record) {
            // Room for the five characters of the state and the closing zero.
            SQLWCHAR state[6] = {};
            SQLINTEGER native = 0;
            std::vector<SQLWCHAR> message(1024);
            SQLSMALLINT length = 0;
            SQLRETURN got = SQLGetDiagRecW(type, handle, record, state, &native, message.data(),
                                           static_cast<SQLSMALLINT>(message.size()), &length);
            // The length leaves out the closing zero, so 1024 or more means the message was cut. A
            // length of 1500 grows the buffer to 1501 and reads the same record again.
            if (got == SQL_SUCCESS_WITH_INFO && length >= static_cast<SQLSMALLINT>(message.size())) {
                message.resize(static_cast<size_t>(length) + 1);
                got = SQLGetDiagRecW(type, handle, record, state, &native, message.data(),
                                     static_cast<SQLSMALLINT>(message.size()), &length);
            }
            if (!SQL_SUCCEEDED(got)) {
                break;
            }
            size_t used = length < 0 ? 0 : std::min(static_cast<size_t>(length), message.size() - 1);
            // State and native code come from the first record only; later records just add lines
            // to the description.
            if (record == 1) {
                for (SQLWCHAR c : state) {
                    if (c != 0) {
                        firstState += static_cast<char>(c & 0x7F);
                    }
                }
                firstNative = native;
            }
            if (!description.empty()) {
                description += u'\n';
            }
            description += FromSqlWide(message.data(), used);
        }
    }
    // The error carries a text even when no message was read, such as "SQLExecDirect failed
    // (result -1) without a diagnostic record".
    if (description.empty()) {
        std::string text = std::string(operation) + " failed";
        if (result == SQL_INVALID_HANDLE) {
            text += ": invalid handle";
        } else {
            text += " (result " + std::to_string(result) + ") without a diagnostic record";
        }
        description = OdbcAsciiText(text);
    }
    throw OdbcError(std::move(description), std::move(firstState), firstNative);
}

std::vector<SQLWCHAR> ToSqlWide(std::u16string_view text) {
    // The extra element stays zero and ends the text for calls that pass SQL_NTS.
    std::vector<SQLWCHAR> out(text.size() + 1, 0);
    for (size_t i = 0; i < text.size(); ++i) {
        out[i] = static_cast<SQLWCHAR>(text[i]);
    }
    return out;
}

std::u16string FromSqlWide(const SQLWCHAR* text, size_t length) {
    std::u16string out(length, u'\0');
    for (size_t i = 0; i < length; ++i) {
        out[i] = static_cast<char16_t>(text[i]);
    }
    return out;
}

std::u16string OdbcAsciiText(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (char c : text) {
        // Going through unsigned char keeps a byte above 0x7F from being sign-extended into an
        // unrelated character.
        out += static_cast<char16_t>(static_cast<unsigned char>(c));
    }
    return out;
}

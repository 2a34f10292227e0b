// A file image of "emailsetup.dat" made from the offset table of docs/formats/emailsetup.md alone,
// without the record class, so that tests compare our reader and writer with the layout itself.
#pragma once

#include "core/juxString.h"

#include <string>

class HandMadeFile {
  public:
    HandMadeFile() : m_bytes(2764, '\0') {}
    HandMadeFile& Text(size_t offset, const std::u16string& text) {
        for (size_t i = 0; i < text.size(); ++i) {
            m_bytes[offset + 2 * i] = static_cast<char>(text[i] & 0xFF);
            m_bytes[offset + 2 * i + 1] = static_cast<char>(text[i] >> 8);
        }
        return *this;
    }
    HandMadeFile& Sender(const std::u16string& text) { return Text(0, text); }
    HandMadeFile& Host(const std::u16string& text) { return Text(512, text); }
    HandMadeFile& Port(const std::u16string& text) { return Text(1024, text); }
    HandMadeFile& User(const std::u16string& text) { return Text(1224, text); }
    HandMadeFile& Password(const std::string& base64) { return Text(1736, Utf8ToWide(base64).Str()); }
    HandMadeFile& Profile(const std::u16string& text) { return Text(2248, text); }
    HandMadeFile& Flags(char16_t mailClient, char16_t ssl) { return Text(2760, {mailClient, ssl}); }
    std::string& Bytes() { return m_bytes; }

  private:
    std::string m_bytes;
};

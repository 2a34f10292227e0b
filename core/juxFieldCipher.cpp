// Enciphering and deciphering of single stored values. Every call prepares its own cipher and keeps
// nothing afterwards; the buffers that held plain text are wiped before they are freed.
#include "core/juxFieldCipher.h"

#include "core/juxBase64.h"
#include "core/juxCipher.h"
#include "core/juxLog.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <vector>

namespace {

class WipedBytes {
  public:
    explicit WipedBytes(size_t count) : m_bytes(count, 0) {}
    WipedBytes(const WipedBytes&) = delete;
    WipedBytes& operator=(const WipedBytes&) = delete;
    ~WipedBytes() { OPENSSL_cleanse(m_bytes.data(), m_bytes.size()); }
    uint8_t* Data() { return m_bytes.data(); }
    size_t Size() const { return m_bytes.size(); }

  private:
    std::vector<uint8_t> m_bytes;
};

bool PrepareCipher(juxCipher& cipher, const juxFieldKey& key) {
    return cipher.SetKey(key.GetBytes().data(), 128);
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(const uint8_t* bytes, size_t count) {
    size_t at = 0;
    while (at < count) {
        const uint8_t lead = bytes[at];
        size_t more = 0;
        uint32_t point = 0;
        uint32_t least = 0;
        if (lead < 0x80) {
            ++at;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            more = 1;
            point = lead & 0x1F;
            least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            more = 2;
            point = lead & 0x0F;
            least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            more = 3;
            point = lead & 0x07;
            least = 0x10000;
        } else {
            return false;
        }
        if (count - at <= more) {
            return false;
        }
        for (size_t next = 1; next <= more; ++next) {
            const uint8_t byte = bytes[at + next];
            if ((byte & 0xC0) != 0x80) {
                return false;
            }
            point = (point << 6) | (byte & 0x3F);
        }
        if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
            return false;
        }
        at += more + 1;
    }
    return true;
}

} // namespace

std::string EncryptToBase64(const juxString& wideText, const juxFieldKey& key) {
    std::string utf8 = JuxStringToUtf8(wideText);
    const size_t blocks = (utf8.size() + juxCipher::BlockSize - 1) / juxCipher::BlockSize;
    WipedBytes buffer(blocks * juxCipher::BlockSize);
    std::copy(utf8.begin(), utf8.end(), buffer.Data());
    OPENSSL_cleanse(utf8.data(), utf8.size());
    juxCipher cipher;
    if (blocks == 0 || !PrepareCipher(cipher, key)) {
        return std::string();
    }
    for (size_t block = 0; block < blocks; ++block) {
        if (!cipher.EncryptBlock(buffer.Data() + block * juxCipher::BlockSize)) {
            return std::string();
        }
    }
    return BytesToBase64String(buffer.Data(), buffer.Size());
}

juxString DecryptFromBase64(std::string_view base64Text, const juxFieldKey& key) {
    const std::vector<uint8_t> bytes = Base64ToBytes(base64Text);
    const size_t blocks = (bytes.size() + juxCipher::BlockSize - 1) / juxCipher::BlockSize;
    // A short last piece is deciphered as if filled up with zero bytes.
    WipedBytes buffer(blocks * juxCipher::BlockSize);
    std::copy(bytes.begin(), bytes.end(), buffer.Data());
    juxCipher cipher;
    if (blocks == 0 || !PrepareCipher(cipher, key)) {
        return juxString();
    }
    for (size_t block = 0; block < blocks; ++block) {
        if (!cipher.DecryptBlock(buffer.Data() + block * juxCipher::BlockSize)) {
            return juxString();
        }
    }
    const auto* begin = reinterpret_cast<const char*>(buffer.Data());
    const size_t length = std::find(buffer.Data(), buffer.Data() + buffer.Size(), uint8_t{0}) - buffer.Data();
    return Utf8ToJuxString(std::string_view(begin, length));
}

bool EncryptToBase64(const juxString& wideText, std::string& cipherText) {
    const juxFieldKey* key = juxFieldKey::GetInstalled();
    cipherText = key != nullptr ? EncryptToBase64(wideText, *key) : std::string();
    if (wideText.IsEmpty() || !cipherText.empty()) {
        return true;
    }
    // Never the text itself: only that it was not enciphered.
    juxLogLine(key != nullptr ? u"Field cipher: the text could not be enciphered"
                              : u"Field cipher: no field key is installed; the text was not enciphered");
    return false;
}

std::string EncryptToBase64(const juxString& wideText) {
    std::string cipherText;
    static_cast<void>(EncryptToBase64(wideText, cipherText));
    return cipherText;
}

juxString DecryptFromBase64(std::string_view base64Text) {
    const juxFieldKey* key = juxFieldKey::GetInstalled();
    return key != nullptr ? DecryptFromBase64(base64Text, *key) : juxString();
}

bool EncryptText(juxString& result, juxString& text) {
    std::string cipherText;
    const bool enciphered = EncryptToBase64(text, cipherText) && juxFieldKey::GetInstalled() != nullptr;
    text = Utf8ToJuxString(cipherText);
    result = text;
    return enciphered;
}

bool DecryptText(juxString& result, juxString& text) {
    const bool keyed = juxFieldKey::GetInstalled() != nullptr;
    text = DecryptFromBase64(text.ToUtf8());
    result = text;
    return keyed;
}

juxString ReadStoredSecret(const juxString& stored) {
    if (stored.IsEmpty()) {
        return stored;
    }
    const std::string text = stored.ToUtf8();
    const std::vector<uint8_t> bytes = Base64ToBytes(text);
    // The decoder is lenient; only a text that is exactly the encoding of its bytes counts.
    if (bytes.empty() || bytes.size() % juxCipher::BlockSize != 0 ||
        BytesToBase64String(bytes.data(), bytes.size()) != text) {
        return stored;
    }
    const juxFieldKey* key = juxFieldKey::GetInstalled();
    juxCipher cipher;
    if (key == nullptr || !PrepareCipher(cipher, *key)) {
        return juxString();
    }
    WipedBytes buffer(bytes.size());
    std::copy(bytes.begin(), bytes.end(), buffer.Data());
    for (size_t block = 0; block < bytes.size() / juxCipher::BlockSize; ++block) {
        if (!cipher.DecryptBlock(buffer.Data() + block * juxCipher::BlockSize)) {
            return stored;
        }
    }
    uint8_t* const begin = buffer.Data();
    uint8_t* const end = begin + buffer.Size();
    uint8_t* const padding = std::find(begin, end, uint8_t{0});
    if (std::any_of(padding, end, [](uint8_t byte) { return byte != 0; }) ||
        !IsValidUtf8(begin, static_cast<size_t>(padding - begin))) {
        return stored;
    }
    return Utf8ToJuxString(
        std::string_view(reinterpret_cast<const char*>(begin), static_cast<size_t>(padding - begin)));
}

int EncipheredLength(const juxString& text) {
    // Counted from the UTF-16 units, so no plain copy of a secret is made (a lone surrogate is written
    // as U+FFFD, three bytes).
    size_t bytes = 0;
    const std::u16string_view units = text.View();
    for (size_t at = 0; at < units.size(); ++at) {
        const char16_t unit = units[at];
        if (unit < 0x80) {
            bytes += 1;
        } else if (unit < 0x800) {
            bytes += 2;
        } else if (unit >= 0xD800 && unit <= 0xDBFF && at + 1 < units.size() && units[at + 1] >= 0xDC00 &&
                   units[at + 1] <= 0xDFFF) {
            bytes += 4;
            ++at;
        } else {
            bytes += 3;
        }
    }
    const size_t blocks = (bytes + juxCipher::BlockSize - 1) / juxCipher::BlockSize;
    return static_cast<int>((blocks * juxCipher::BlockSize + 2) / 3 * 4);
}

std::string JuxStringToUtf8(const juxString& text) {
    return WideToUtf8(text.View());
}

juxString Utf8ToJuxString(std::string_view bytes) {
    return Utf8ToWide(bytes);
}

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

std::string JuxStringToUtf8(const juxString& text) {
    return WideToUtf8(text.View());
}

juxString Utf8ToJuxString(std::string_view bytes) {
    return Utf8ToWide(bytes);
}

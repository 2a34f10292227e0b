// The AES block cipher (FIPS 197) on single 16-byte blocks, as the field cipher uses it: no mode, no
// padding, no initialisation vector; the caller walks the blocks. The block transform is OpenSSL's.
//
// A juxCipher holds one key schedule. It is cheap enough to make one per enciphered value, which is how
// the field cipher uses it, so no key schedule outlives the call that needed it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

class juxCipher {
  public:
    static constexpr size_t BlockSize = 16;

    juxCipher();
    ~juxCipher();
    juxCipher(const juxCipher&) = delete;
    juxCipher& operator=(const juxCipher&) = delete;
    juxCipher(juxCipher&&) noexcept;
    juxCipher& operator=(juxCipher&&) noexcept;

    // Prepares the key schedule for a key of 128, 192 or 256 bits (10, 12 or 14 rounds); bits is the key
    // length in bits and key holds bits / 8 bytes. False for another length or when the library fails;
    // the cipher then has no key.
    bool SetKey(const uint8_t* key, int bits);
    bool HasKey() const;

    // Transform one 16-byte block in place; false (block unchanged) when no key is set.
    bool EncryptBlock(uint8_t* block) const;
    bool DecryptBlock(uint8_t* block) const;

  private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

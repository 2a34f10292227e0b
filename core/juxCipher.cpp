// AES on single blocks through OpenSSL's EVP interface in ECB mode with its padding switched off: each
// update call then transforms exactly the one block it is given.
#include "core/juxCipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <cstring>

namespace {

// Lets the smart pointer free the context, so the early returns below need no clean-up of their
// own.
struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using ContextPtr = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

const EVP_CIPHER* CipherForBits(int bits) {
    switch (bits) {
    case 128:
        return EVP_aes_128_ecb();
    case 192:
        return EVP_aes_192_ecb();
    case 256:
        return EVP_aes_256_ecb();
    default:
        return nullptr;
    }
}

// Gives a context bound to one key and one direction, or null. Padding must be off: a decrypting
// context with padding holds back the last full block, and TransformBlock would then get no output
// for its block.
ContextPtr MakeContext(const EVP_CIPHER* cipher, const uint8_t* key, bool encrypt) {
    ContextPtr context(EVP_CIPHER_CTX_new());
    if (!context || EVP_CipherInit_ex(context.get(), cipher, nullptr, key, nullptr, encrypt ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(context.get(), 0) != 1) {
        return nullptr;
    }
    return context;
}

// The result goes to a local buffer first and is copied over only after a complete transform, so a
// failure leaves the block as it was. The buffer is wiped in both cases because it may hold plain
// data.
bool TransformBlock(EVP_CIPHER_CTX* context, uint8_t* block) {
    if (context == nullptr || block == nullptr) {
        return false;
    }
    uint8_t out[juxCipher::BlockSize];
    int outLength = 0;
    const bool ok =
        EVP_CipherUpdate(context, out, &outLength, block, static_cast<int>(juxCipher::BlockSize)) == 1 &&
        outLength == static_cast<int>(juxCipher::BlockSize);
    if (ok) {
        std::memcpy(block, out, sizeof out);
    }
    OPENSSL_cleanse(out, sizeof out);
    return ok;
}

} // namespace

// Two contexts, because the direction is fixed when a context is initialised.
struct juxCipher::Impl {
    ContextPtr encrypt;
    ContextPtr decrypt;
};

juxCipher::juxCipher() : m_impl(std::make_unique<Impl>()) {}

// The destructor and the moves are defined here, where Impl is complete; unique_ptr needs that to
// delete it.
juxCipher::~juxCipher() = default;

juxCipher::juxCipher(juxCipher&&) noexcept = default;

juxCipher& juxCipher::operator=(juxCipher&&) noexcept = default;

bool juxCipher::SetKey(const uint8_t* key, int bits) {
    // A moved-from cipher has no Impl; setting a key makes it usable again.
    if (!m_impl) {
        m_impl = std::make_unique<Impl>();
    }
    // The old key goes first, so that a failed call cannot leave it in use.
    m_impl->encrypt.reset();
    m_impl->decrypt.reset();
    const EVP_CIPHER* cipher = CipherForBits(bits);
    if (cipher == nullptr || key == nullptr) {
        return false;
    }
    // Both contexts are made before either is stored, so HasKey never meets a cipher that can work
    // in one direction only.
    ContextPtr encrypt = MakeContext(cipher, key, true);
    ContextPtr decrypt = MakeContext(cipher, key, false);
    if (!encrypt || !decrypt) {
        return false;
    }
    m_impl->encrypt = std::move(encrypt);
    m_impl->decrypt = std::move(decrypt);
    return true;
}

bool juxCipher::HasKey() const {
    return m_impl && m_impl->encrypt && m_impl->decrypt;
}

bool juxCipher::EncryptBlock(uint8_t* block) const {
    // The call changes the context although the method is const, so one object must not be used by
    // two threads at once.
    return HasKey() && TransformBlock(m_impl->encrypt.get(), block);
}

bool juxCipher::DecryptBlock(uint8_t* block) const {
    return HasKey() && TransformBlock(m_impl->decrypt.get(), block);
}

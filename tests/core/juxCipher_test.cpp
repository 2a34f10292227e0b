/*
 * Checks the AES block cipher against published vectors and pins how it behaves without a valid
 * key. A key must be set before a block can be enciphered or deciphered, and both work in place on
 * one block. The key moves along with the object, and a refused SetKey leaves it without one.
 */
#include "core/juxCipher.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

std::vector<uint8_t> Hex(const std::string& text) {
    std::vector<uint8_t> bytes;
    // Comparing i + 1 with the size drops an odd last digit and copes with an empty text, where
    // size() - 1 would wrap around.
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        bytes.push_back(static_cast<uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

// FIPS-197 Appendix C: the example vectors for each key length.
TEST(juxCipherTest, Fips197ExampleVectors) {
    struct Vector {
        int bits;
        const char* key;
        const char* cipher;
    };
    const Vector vectors[] = {
        {128, "000102030405060708090a0b0c0d0e0f", "69c4e0d86a7b0430d8cdb78070b4c55a"},
        {192, "000102030405060708090a0b0c0d0e0f1011121314151617", "dda97ca4864cdfe06eaf70a0ec0d7191"},
        {256, "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
         "8ea2b7ca516745bfeafc49904b496089"},
    };
    const std::vector<uint8_t> plain = Hex("00112233445566778899aabbccddeeff");
    for (const Vector& v : vectors) {
        juxCipher cipher;
        // The bytes behind the key pointer are gone after this statement, so the cipher has to
        // keep what it needs for the calls below.
        ASSERT_TRUE(cipher.SetKey(Hex(v.key).data(), v.bits)) << v.bits;
        std::vector<uint8_t> block = plain;
        ASSERT_TRUE(cipher.EncryptBlock(block.data()));
        EXPECT_EQ(block, Hex(v.cipher)) << v.bits;
        ASSERT_TRUE(cipher.DecryptBlock(block.data()));
        EXPECT_EQ(block, plain) << v.bits;
    }
}

TEST(juxCipherTest, RefusesOtherKeyLengthsAndWorksOnlyWithAKey) {
    const std::vector<uint8_t> key = Hex("000102030405060708090a0b0c0d0e0f");
    juxCipher cipher;
    std::array<uint8_t, juxCipher::BlockSize> block{};
    // The refused call must also leave the block all zero, since the first cipher byte checked
    // below is that of the zero block.
    EXPECT_FALSE(cipher.EncryptBlock(block.data()));
    EXPECT_FALSE(cipher.SetKey(key.data(), 64));
    EXPECT_FALSE(cipher.SetKey(nullptr, 128));
    EXPECT_FALSE(cipher.HasKey());

    ASSERT_TRUE(cipher.SetKey(key.data(), 128));
    juxCipher moved(std::move(cipher));
    EXPECT_TRUE(moved.EncryptBlock(block.data()));
    EXPECT_EQ(block[0], 0xc6); // AES-128 of the zero block under this key starts c6 a1 3b 37
    // A failed SetKey drops the earlier key rather than keeping a stale one.
    EXPECT_FALSE(moved.SetKey(key.data(), 100));
    EXPECT_FALSE(moved.DecryptBlock(block.data()));
}

} // namespace

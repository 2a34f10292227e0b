#include "core/juxFieldCipher.h"
#include "support/juxTestPrinters.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// The FIPS-197 example key, so that the stored forms below can be checked with any AES tool.
juxFieldKey ExampleKey() {
    std::array<uint8_t, juxFieldKey::Size> bytes{};
    for (size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<uint8_t>(i);
    }
    return juxFieldKey(bytes);
}

class juxFieldCipherTest : public ::testing::Test {
  protected:
    void SetUp() override { juxFieldKey::Install(ExampleKey()); }
    void TearDown() override { juxFieldKey::Uninstall(); }
};

TEST_F(juxFieldCipherTest, StoredFormIsZeroPaddedBlocksInBase64) {
    // 16 characters: one block, no padding block.
    EXPECT_EQ(EncryptToBase64(u"Card 4111 111111"), "ecnbHXgf9C5a3ueIUenrFQ==");
    // 17 characters: two blocks; the first equals the one above (blocks are enciphered on their own).
    EXPECT_EQ(EncryptToBase64(u"Card 4111 1111111"), "ecnbHXgf9C5a3ueIUenrFUlB3E52MnVauV4+8wg7EBY=");
    EXPECT_EQ(EncryptToBase64(u""), "");

    struct Case {
        int characters;
        size_t storedLength;
    };
    for (const Case c : {Case{1, 24}, Case{15, 24}, Case{16, 24}, Case{17, 44}, Case{32, 44}, Case{33, 64}}) {
        juxString text;
        text.Fill(u'7', c.characters);
        const std::string stored = EncryptToBase64(text);
        EXPECT_EQ(stored.size(), c.storedLength) << c.characters;
        EXPECT_EQ(DecryptFromBase64(stored), text) << c.characters;
    }
}

TEST_F(juxFieldCipherTest, TextOperationsWorkInPlaceAndRoundTrip) {
    for (const char16_t* plain : {u"123-45-6789", u"Crème brûlée", u"пароль", u"密码\U0001F511", u""}) {
        juxString text(plain);
        juxString result;
        ASSERT_TRUE(EncryptText(result, text));
        EXPECT_EQ(result, text);
        if (juxString(plain).IsEmpty()) {
            EXPECT_TRUE(text.IsEmpty());
        } else {
            EXPECT_NE(text, plain);
        }
        juxString again(plain);
        juxString ignored;
        EncryptText(ignored, again);
        EXPECT_EQ(again, text) << "the same text gives the same stored value";

        ASSERT_TRUE(DecryptText(result, text));
        EXPECT_EQ(text, plain);
        EXPECT_EQ(result, plain);
    }
    // Blocks count bytes of UTF-8, not characters: 15 characters, 19 bytes, two blocks.
    EXPECT_EQ(EncryptToBase64(u"Prénom Éléonore").size(), 44u);
}

TEST_F(juxFieldCipherTest, DamagedStoredValuesDecipherWithoutFailing) {
    const std::string stored = EncryptToBase64(u"Card 4111 1111111");
    // A line break after the first block's 22 characters ends the data: only that block is read.
    EXPECT_EQ(DecryptFromBase64(stored.substr(0, 22) + "\n" + stored.substr(22)), u"Card 4111 111111");
    // A short last piece is filled up with zero bytes and deciphers to unreadable text, not a failure.
    EXPECT_TRUE(DecryptFromBase64(stored.substr(0, 30)).StartsWith(u"Card 4111 111111", 1));
    EXPECT_EQ(DecryptFromBase64(""), u"");
    EXPECT_EQ(DecryptFromBase64("===="), u"");

    const std::string other = EncryptToBase64(u"Card 4111 111111", ExampleKey());
    std::array<uint8_t, juxFieldKey::Size> otherBytes{};
    otherBytes.fill(0x5a);
    EXPECT_NE(DecryptFromBase64(other, juxFieldKey(otherBytes)), u"Card 4111 111111");
}

TEST(juxFieldCipherWithoutKeyTest, NothingIsEncipheredWithoutAnInstalledKey) {
    juxFieldKey::Uninstall();
    ASSERT_EQ(juxFieldKey::GetInstalled(), nullptr);
    juxString text(u"secret");
    juxString result(u"old");
    EXPECT_FALSE(EncryptText(result, text));
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_TRUE(result.IsEmpty());
    EXPECT_EQ(EncryptToBase64(u"secret"), "");
    // The form a save uses fails for a secret, so no save stores nothing in its place; the empty text
    // needs no key.
    std::string cipherText = "old";
    EXPECT_FALSE(EncryptToBase64(u"secret", cipherText));
    EXPECT_EQ(cipherText, "");
    EXPECT_TRUE(EncryptToBase64(u"", cipherText));
    EXPECT_EQ(cipherText, "");
    EXPECT_EQ(DecryptFromBase64("ecnbHXgf9C5a3ueIUenrFQ=="), u"");
    // An explicit key still works.
    EXPECT_EQ(DecryptFromBase64("ecnbHXgf9C5a3ueIUenrFQ==", ExampleKey()), u"Card 4111 111111");
}

} // namespace

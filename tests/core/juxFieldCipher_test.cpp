#include "core/juxFieldCipher.h"

#include "core/juxBase64.h"
#include "core/juxCipher.h"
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

// A stored secret is its deciphered value only when it has the exact form of cipher text; plain values
// of older databases come back as they stand.
TEST_F(juxFieldCipherTest, AStoredSecretIsDecipheredOnlyWhenItIsCipherText) {
    struct Case {
        juxString stored;
        juxString plain;
    };
    const Case cases[] = {
        {Utf8ToJuxString(EncryptToBase64(u"4111111111111111")), u"4111111111111111"},
        {Utf8ToJuxString(EncryptToBase64(u"Ünïcode 4242 4242 4242 4242 42")), u"Ünïcode 4242 4242 4242 4242 42"},
        {u"4111111111111111", u"4111111111111111"},
        {u"", u""},
        // Base64 of 12 bytes.
        {u"AAAAAAAAAAAAAAAA", u"AAAAAAAAAAAAAAAA"},
        {u"not base64 at all!", u"not base64 at all!"},
        // Cipher text with a blank after it is no longer exactly base64.
        {Utf8ToJuxString(EncryptToBase64(u"1234") + " "), Utf8ToJuxString(EncryptToBase64(u"1234") + " ")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadStoredSecret(c.stored), c.plain) << c.stored.ToUtf8();
    }
    // Whole blocks that decipher to bytes that are no UTF-8, or to text with more than zero bytes after
    // its end, stay as they are.
    const std::array<uint8_t, 16> blocks[] = {
        {0x80, 0x81, 0x82}, {0xc0, 0xaf}, {0xed, 0xa0, 0x80}, {'a', 'b', 0, 'c'}, {'4', '1', 0xf5, 0x80, 0x80}};
    for (std::array<uint8_t, 16> block : blocks) {
        juxCipher cipher;
        ASSERT_TRUE(cipher.SetKey(ExampleKey().GetBytes().data(), 128));
        ASSERT_TRUE(cipher.EncryptBlock(block.data()));
        const juxString stored = Utf8ToJuxString(BytesToBase64String(block.data(), block.size()));
        EXPECT_EQ(ReadStoredSecret(stored), stored) << stored.ToUtf8();
    }
}

TEST_F(juxFieldCipherTest, TheEncipheredLengthIsThatOfTheStoredForm) {
    for (const char16_t* text : {u"", u"7", u"4111111111111111", u"41111111111111111", u"4111 1111 1111 1111 111",
                                 u"é", u"€€€€€€€€€€€€€€€€€€€€€€", u"😀😀😀😀😀"}) {
        EXPECT_EQ(static_cast<size_t>(EncipheredLength(text)), EncryptToBase64(text).size())
            << juxString(text).ToUtf8();
    }
    juxString card;
    EXPECT_EQ(EncipheredLength(card.Fill(u'4', 64)), 88);
    EXPECT_EQ(EncipheredLength(card.Fill(u'4', 65)), 108);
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
    // A stored secret of the enciphered form is not handed out as its value; a plain one is.
    EXPECT_EQ(ReadStoredSecret(u"ecnbHXgf9C5a3ueIUenrFQ=="), u"");
    EXPECT_EQ(ReadStoredSecret(u"4111111111111111"), u"4111111111111111");
    // An explicit key still works.
    EXPECT_EQ(DecryptFromBase64("ecnbHXgf9C5a3ueIUenrFQ==", ExampleKey()), u"Card 4111 111111");
}

} // namespace

/*
 * Checks base64 encoding and decoding in their narrow and wide forms, then the functions that turn
 * a file into base64 text or into an HTML image tag. The codec tests run the same pairs through
 * both forms, so the two have to agree on every row. The file tests write into a test folder,
 * compare the 1 or 0 that is returned, and look at what the output text holds after a failure.
 */
#include "core/juxBase64.h"
#include "support/juxTestFolder.h"
#include "support/juxTestPrinters.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// Takes one byte per char, so zero bytes and UTF-8 sequences keep their length. An empty text
// gives an empty vector, whose data() may be null, so the encoders below must accept that with
// length 0.
std::vector<uint8_t> Bytes(const std::string& text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

// RFC 4648 section 10.
TEST(juxBase64Test, RfcVectorsRoundTrip) {
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        const std::vector<uint8_t> bytes = Bytes(plain);
        EXPECT_EQ(BytesToBase64String(bytes.data(), bytes.size()), encoded);
        EXPECT_EQ(Base64Encode(bytes.data(), bytes.size()), Utf8ToWide(encoded));
        EXPECT_EQ(Base64ToBytes(encoded), bytes) << encoded;
        EXPECT_EQ(Base64Decode(Utf8ToWide(encoded)), bytes) << encoded;
    }
    // The 24 bits split into the six-bit values 62, 63, 62, 63, the two alphabet places that are
    // neither letters nor digits.
    const uint8_t high[] = {0xfb, 0xff, 0xbf};
    EXPECT_EQ(BytesToBase64String(high, sizeof high), "+/+/");
}

TEST(juxBase64Test, DecodingStopsAtTheFirstCharacterOutsideTheAlphabet) {
    const std::pair<std::string, std::string> cases[] = {
        {"Zm9v\nYmFy", "foo"}, // a line break ends the data
        {"Zm9v YmFy", "foo"},  // so does a blank
        {"Zm9=YmFy", "fo"},    // and the first "="
        {"Zm9vY", "foo"},      // a single leftover character gives nothing
        {"Zm9vYm", "foob"},    // two give one byte
        {"Zm9vYmE", "fooba"},  // three give two
        {"*Zm9v", ""},         {"Zm9v\xc3\xa9YmFy", "foo"},
    };
    for (const auto& [encoded, plain] : cases) {
        EXPECT_EQ(Base64ToBytes(encoded), Bytes(plain)) << encoded;
        EXPECT_EQ(Base64Decode(Utf8ToWide(encoded)), Bytes(plain)) << encoded;
    }
    // A wide character whose low byte is an alphabet letter still ends the data.
    EXPECT_EQ(Base64Decode(juxString(u"Zm9v\u0141YmFy")), Bytes("foo"));
}

TEST(juxBase64Test, ReadFileBytesReadsReadOnlyFiles) {
    juxTestFolder folder;
    ASSERT_FALSE(folder.Path().empty());
    // The explicit length 7 keeps the zero byte and "bar"; a plain literal would end after "foo".
    const std::string path = folder.Write("logo.bin", std::string("foo\0bar", 7));
    // With only the owner's read permission left, opening the file for writing as well would
    // normally be refused.
    ASSERT_EQ(::chmod(path.c_str(), S_IRUSR), 0);
    juxString text;
    EXPECT_EQ(ReadFileBytesForBase64(Utf8ToWide(path), text), 1);
    EXPECT_EQ(text, u"Zm9vAGJhcg==");

    // The text still holds the logo's base64 here, so the check below shows that an empty file
    // also clears it.
    EXPECT_EQ(ReadFileBytesForBase64(Utf8ToWide(folder.Write("empty.bin", "")), text), 0);
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(ReadFileBytesForBase64(Utf8ToWide(folder.Path() + "/missing.bin"), text), 0);
    EXPECT_EQ(ReadFileBytesForBase64(Utf8ToWide(folder.Path()), text), 0);
}

TEST(juxBase64Test, InlineImageHtml) {
    juxTestFolder folder;
    ASSERT_FALSE(folder.Path().empty());
    const std::string logo = folder.Write("logo.GIF", "GIF89a");
    ASSERT_EQ(::chmod(logo.c_str(), S_IRUSR), 0);
    juxString html;
    ASSERT_EQ(BuildInlineImageHtml(Utf8ToWide(logo), html), 1);
    EXPECT_EQ(html, u"<img src=\"data:image/GIF;base64,R0lGODlh\" alt=\"Image\" />");

    // On failure the HTML function leaves its output as it was, while the file reader above
    // empties it.
    juxString untouched(u"unchanged");
    EXPECT_EQ(BuildInlineImageHtml(Utf8ToWide(folder.Write("logo", "GIF89a")), untouched), 0);
    EXPECT_EQ(untouched, u"unchanged");
    // The extension is looked for after the last "/" only.
    std::filesystem::create_directory(folder.Path() + "/images.old");
    EXPECT_EQ(BuildInlineImageHtml(Utf8ToWide(folder.Write("images.old/logo", "GIF89a")), untouched), 0);
    EXPECT_EQ(BuildInlineImageHtml(Utf8ToWide(folder.Path() + "/missing.png"), untouched), 0);
}

} // namespace

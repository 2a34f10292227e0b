// The slot helpers of the record-file format: characters stored low byte first, numbers and texts read
// from slots as damaged files may hold them.
#include "db/juxDbFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace juxDbFormat;

// A slot of slotBytes holding text's characters (low byte first), the rest zero.
std::vector<uint8_t> Slot(std::u16string_view text, size_t slotBytes) {
    std::vector<uint8_t> bytes(slotBytes, 0);
    for (size_t i = 0; i < text.size() && 2 * i + 1 < slotBytes; ++i) {
        bytes[2 * i] = static_cast<uint8_t>(text[i] & 0xFF);
        bytes[2 * i + 1] = static_cast<uint8_t>(text[i] >> 8);
    }
    return bytes;
}

TEST(juxDbFormat, CharactersAreStoredLowByteFirst) {
    const std::u16string text = u"A\u00e9\u4e2d\U0001F600";
    std::vector<uint8_t> bytes(text.size() * 2);
    EncodeChars(text, bytes.data());
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0x41, 0x00, 0xE9, 0x00, 0x2D, 0x4E, 0x3D, 0xD8, 0x00, 0xDE}));
    EXPECT_EQ(DecodeChars(bytes.data(), text.size()), text);
}

TEST(juxDbFormat, NumbersAndTextsOfSlots) {
    struct Case {
        std::u16string stored;
        size_t slotBytes;
        bool read;
        int64_t value;
    } cases[] = {
        {u"", 10, false, 0},
        {u"-", 10, false, 0},
        {u"-1", 10, true, -1},
        {u"0", 10, true, 0},
        {u"1234", 8, true, 1234}, // the whole slot, no zero behind
        {u"12a", 10, false, 0},
        {u" 12", 10, false, 0},
        {u"1-2", 10, false, 0},
        {u"123456789012345678", 50, true, 123456789012345678},
        {u"-123456789012345678", 50, true, -123456789012345678},
        {u"1234567890123456789", 50, false, 0},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> slot = Slot(c.stored, c.slotBytes);
        int64_t value = 77;
        EXPECT_EQ(GetNumber(slot.data(), 0, c.slotBytes, value), c.read)
            << std::string(c.stored.begin(), c.stored.end());
        EXPECT_EQ(value, c.read ? c.value : 77) << std::string(c.stored.begin(), c.stored.end());
    }
    // A text is the characters up to the first zero; it matches a slot only with zeros behind it.
    const std::vector<uint8_t> marker = Slot(u"<MARK>", 16);
    EXPECT_EQ(GetText(marker.data(), 0, 16), u"<MARK>");
    EXPECT_TRUE(HasText(marker.data(), 0, 16, u"<MARK>"));
    EXPECT_FALSE(HasText(marker.data(), 0, 16, u"<MARK"));
    EXPECT_FALSE(HasText(marker.data(), 0, 16, u"<MARX>"));
    EXPECT_FALSE(HasText(marker.data(), 0, 10, u"<MARK>")) << "longer than the slot";
    std::vector<uint8_t> trailing = marker;
    trailing[14] = 'x';
    EXPECT_FALSE(HasText(trailing.data(), 0, 16, u"<MARK>"));
    std::vector<uint8_t> odd = Slot(u"ab", 5);
    odd[4] = 'x'; // half a character at the end of an odd slot is not part of it
    EXPECT_TRUE(HasText(odd.data(), 0, 5, u"ab"));
}

} // namespace

// A card reader as the headless backend sees it: each character of a track as the key position and
// Shift state of a US keyboard (the reader's own table, written out here independently of the program's),
// and the text that the station's keyboard layout composes from that key: a US, a German and a French
// layout. A dead key composes nothing.
#pragma once

#include "platform/window/headless/HeadlessPlatform.h"
#include "platform/window/VirtualKey.h"

#include <map>
#include <string>
#include <utility>

struct PlacedKeyPress {
    int position = 0;
    bool shift = false;
};

enum class StationLayout { Us, German, French };

inline bool PlaceOnUsKeyboard(char16_t c, PlacedKeyPress& press) {
    static const std::u16string kDigits = u"1234567890";
    static const std::u16string kShiftedDigits = u"!@#$%^&*()";
    static const std::u16string kPunctuation = u"-=[]\\";
    static const std::u16string kShiftedPunctuation = u"_+{}|";
    static const std::u16string kPunctuation2 = u";'`,./";
    static const std::u16string kShiftedPunctuation2 = u":\"~<>?";
    if (c >= u'a' && c <= u'z') {
        press = {0x04 + (c - u'a'), false};
    } else if (c >= u'A' && c <= u'Z') {
        press = {0x04 + (c - u'A'), true};
    } else if (c == u' ') {
        press = {0x2C, false};
    } else if (const size_t i = kDigits.find(c); i != std::u16string::npos) {
        press = {0x1E + static_cast<int>(i), false};
    } else if (const size_t j = kShiftedDigits.find(c); j != std::u16string::npos) {
        press = {0x1E + static_cast<int>(j), true};
    } else if (const size_t k = kPunctuation.find(c); k != std::u16string::npos) {
        press = {0x2D + static_cast<int>(k), false};
    } else if (const size_t l = kShiftedPunctuation.find(c); l != std::u16string::npos) {
        press = {0x2D + static_cast<int>(l), true};
    } else if (const size_t m = kPunctuation2.find(c); m != std::u16string::npos) {
        press = {0x33 + static_cast<int>(m), false};
    } else if (const size_t n = kShiftedPunctuation2.find(c); n != std::u16string::npos) {
        press = {0x33 + static_cast<int>(n), true};
    } else {
        return false;
    }
    return true;
}

// What the layout composes for the key that types c on a US keyboard; u'\0' for a dead key.
inline char16_t ComposeOnLayout(StationLayout layout, char16_t c, const PlacedKeyPress& press) {
    using Key = std::pair<int, bool>;
    static const std::map<Key, char16_t> kGerman = {
        {{0x1C, false}, u'z'},      {{0x1C, true}, u'Z'},      {{0x1D, false}, u'y'},
        {{0x1D, true}, u'Y'},       {{0x1F, true}, u'"'},      {{0x20, true}, u'\u00a7'},
        {{0x23, true}, u'&'},       {{0x24, true}, u'/'},      {{0x25, true}, u'('},
        {{0x26, true}, u')'},       {{0x27, true}, u'='},      {{0x2D, false}, u'\u00df'},
        {{0x2D, true}, u'?'},       {{0x2E, false}, u'\0'},    {{0x2E, true}, u'\0'},
        {{0x33, false}, u'\u00f6'}, {{0x33, true}, u'\u00d6'}, {{0x38, false}, u'-'},
        {{0x38, true}, u'_'},
    };
    static const std::map<Key, char16_t> kFrench = {
        {{0x04, false}, u'q'},      {{0x04, true}, u'Q'},       {{0x14, false}, u'a'},
        {{0x14, true}, u'A'},       {{0x1A, false}, u'z'},      {{0x1A, true}, u'Z'},
        {{0x1D, false}, u'w'},      {{0x1D, true}, u'W'},       {{0x10, false}, u','},
        {{0x10, true}, u'?'},       {{0x33, false}, u'm'},      {{0x33, true}, u'M'},
        {{0x1E, false}, u'&'},      {{0x1F, false}, u'\u00e9'}, {{0x20, false}, u'"'},
        {{0x21, false}, u'\''},     {{0x22, false}, u'('},      {{0x23, false}, u'-'},
        {{0x24, false}, u'\u00e8'}, {{0x25, false}, u'_'},      {{0x26, false}, u'\u00e7'},
        {{0x27, false}, u'\u00e0'}, {{0x1E, true}, u'1'},       {{0x1F, true}, u'2'},
        {{0x20, true}, u'3'},       {{0x21, true}, u'4'},       {{0x22, true}, u'5'},
        {{0x23, true}, u'6'},       {{0x24, true}, u'7'},       {{0x25, true}, u'8'},
        {{0x26, true}, u'9'},       {{0x27, true}, u'0'},       {{0x38, false}, u'!'},
        {{0x38, true}, u'\u00a7'},  {{0x2D, false}, u')'},      {{0x2D, true}, u'\u00b0'},
    };
    const std::map<Key, char16_t>* table = layout == StationLayout::German   ? &kGerman
                                           : layout == StationLayout::French ? &kFrench
                                                                             : nullptr;
    if (table != nullptr) {
        if (const auto found = table->find({press.position, press.shift}); found != table->end()) {
            return found->second;
        }
    }
    return c;
}

// The reader swipes: each character as its key-down at the US position, then what the layout composes;
// the closing Enter last. Returns the text the layout composed.
inline std::u16string SwipeCard(platform::HeadlessPlatform& p, const std::u16string& track,
                                StationLayout layout = StationLayout::Us) {
    std::u16string composed;
    for (char16_t c : track) {
        PlacedKeyPress press;
        if (!PlaceOnUsKeyboard(c, press)) {
            continue;
        }
        p.KeyAt(press.position, 0, {press.shift, false});
        if (const char16_t typed = ComposeOnLayout(layout, c, press)) {
            p.TypeText(std::u16string(1, typed), {press.shift, false});
            composed += typed;
        }
    }
    p.KeyAt(0x28, platform::vk::Return);
    return composed;
}

// The installed families as the font chooser sees them: the Liberation families with their four
// faces, Lato's in-between weights, and the order of the list.
#include "platform/canvas/CanvasFontList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The match is exact, case included. The returned pointer points into the caller's vector, so it
// holds only while that vector lives unchanged; null means no family has the name.
const CanvasFontFamily* Find(const std::vector<CanvasFontFamily>& families, const std::u16string& name) {
    for (const CanvasFontFamily& family : families) {
        if (family.name == name) {
            return &family;
        }
    }
    return nullptr;
}

// Only the listed faces are looked up, so further families or faces on the machine don't fail the
// test.
TEST(CanvasFontListTest, TheInstalledFamiliesWithTheirFacesWeightsAndSlants) {
    const std::vector<CanvasFontFamily> families = ListCanvasFontFamilies();
    struct Expected {
        const char16_t* family;
        const char16_t* face;
        int weight;
        bool italic;
    };
    const std::vector<Expected> expected = {
        {u"Liberation Sans", u"Regular", 400, false},
        {u"Liberation Sans", u"Italic", 400, true},
        {u"Liberation Sans", u"Bold", 700, false},
        {u"Liberation Sans", u"Bold Italic", 700, true},
        {u"Liberation Serif", u"Regular", 400, false},
        {u"Liberation Mono", u"Bold", 700, false},
        {u"Lato", u"Semibold", 600, false},
        {u"Lato", u"Bold", 700, false},
        {u"Lato", u"Heavy", 800, false},
    };
    for (const Expected& e : expected) {
        const CanvasFontFamily* family = Find(families, e.family);
        // The assertion has to stop the test here, since the next statement dereferences the
        // pointer.
        ASSERT_NE(family, nullptr) << "fonts-liberation and fonts-lato (scripts/packages/canvas.list)";
        auto face = std::find_if(family->faces.begin(), family->faces.end(),
                                 [&](const CanvasFontFace& f) { return f.name == e.face; });
        ASSERT_NE(face, family->faces.end());
        EXPECT_EQ(face->weight, e.weight);
        EXPECT_EQ(face->italic, e.italic);
    }
    // No null check is needed, as the loop above has already asserted that this family is present.
    const CanvasFontFamily* sans = Find(families, u"Liberation Sans");
    ASSERT_EQ(sans->faces.size(), 4u);
    EXPECT_EQ(sans->faces[0].name, u"Regular") << "weight order, upright first";
    EXPECT_EQ(sans->faces[3].name, u"Bold Italic");

    auto lower = [](std::u16string text) {
        for (char16_t& c : text) {
            // Only A to Z are folded, so "Lato" becomes "lato" while an accented capital keeps its
            // value.
            c = c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
        }
        return text;
    };
    // Neighbours are compared from index 1 on, and names that differ only in case may stand in
    // either order.
    for (size_t i = 1; i < families.size(); ++i) {
        EXPECT_LE(lower(families[i - 1].name), lower(families[i].name));
    }
}

} // namespace

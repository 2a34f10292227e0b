// The installed families through pango's fontconfig font map.
#include "platform/canvas/CanvasFontList.h"

#include "platform/text/TextCodec.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <memory>

namespace {

// The arrays pango hands out are the caller's to free with g_free; their entries are not.
struct GFreeDeleter {
    void operator()(void* memory) const { g_free(memory); }
};
// The element type is T*, so the stored pointer is a T**, the very array pango's list calls write
// through their out parameter.
template <typename T> using PangoArray = std::unique_ptr<T*, GFreeDeleter>;

struct DescriptionDeleter {
    void operator()(PangoFontDescription* description) const { pango_font_description_free(description); }
};

// Folds A to Z alone and leaves other code units as they are, so the order does not depend on the
// locale; "É" and "é" stay different.
char16_t LowerAscii(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

// A strict order, as std::sort needs: "Arial" and "arial" compare as equal, neither before the
// other.
bool LessNoCase(const std::u16string& a, const std::u16string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char16_t x, char16_t y) { return LowerAscii(x) < LowerAscii(y); });
}

// The real faces of one family, lightest first. The list is empty when pango reports none or when
// each one is synthesized, and ListCanvasFontFamilies then drops the family.
std::vector<CanvasFontFace> FacesOf(PangoFontFamily* family) {
    PangoFontFace** raw = nullptr;
    int count = 0;
    pango_font_family_list_faces(family, &raw, &count);
    PangoArray<PangoFontFace> faces(raw);
    std::vector<CanvasFontFace> out;
    for (int i = 0; i < count; ++i) {
        // Slants and weights pango would fake are not faces of the family.
        if (pango_font_face_is_synthesized(raw[i])) {
            continue;
        }
        // The description is a new object for the caller to free, unlike the face and its name,
        // which stay pango's.
        std::unique_ptr<PangoFontDescription, DescriptionDeleter> description(
            pango_font_face_describe(raw[i]));
        CanvasFontFace face;
        const char* name = pango_font_face_get_face_name(raw[i]);
        face.name = platform::Utf8ToUtf16(name != nullptr ? name : "");
        // Without a description the face keeps the defaults of the struct, weight 400 and upright.
        if (description) {
            face.weight = static_cast<int>(pango_font_description_get_weight(description.get()));
            face.italic = pango_font_description_get_style(description.get()) != PANGO_STYLE_NORMAL;
        }
        out.push_back(face);
    }
    // 700 upright, 400 italic, 400 upright becomes 400 upright, 400 italic, 700 upright. Faces
    // equal in both keep pango's order because the sort is stable.
    std::stable_sort(out.begin(), out.end(), [](const CanvasFontFace& a, const CanvasFontFace& b) {
        return a.weight != b.weight ? a.weight < b.weight : !a.italic && b.italic;
    });
    return out;
}

} // namespace

std::vector<CanvasFontFamily> ListCanvasFontFamilies() {
    // The default map belongs to pango and must not be unreferenced here.
    PangoFontMap* map = pango_cairo_font_map_get_default();
    if (map == nullptr) {
        return {};
    }
    PangoFontFamily** raw = nullptr;
    int count = 0;
    pango_font_map_list_families(map, &raw, &count);
    PangoArray<PangoFontFamily> families(raw);
    std::vector<CanvasFontFamily> out;
    for (int i = 0; i < count; ++i) {
        CanvasFontFamily family;
        const char* name = pango_font_family_get_name(raw[i]);
        family.name = platform::Utf8ToUtf16(name != nullptr ? name : "");
        family.faces = FacesOf(raw[i]);
        // A family without a name could not be chosen or sorted sensibly, so it is left out.
        if (!family.name.empty() && !family.faces.empty()) {
            out.push_back(std::move(family));
        }
    }
    std::sort(out.begin(), out.end(), [](const CanvasFontFamily& a, const CanvasFontFamily& b) {
        return LessNoCase(a.name, b.name);
    });
    return out;
}

// CanvasDevice over cairo and pango. Fills, lines and pixels are cairo rectangles on whole pixels with
// antialiasing off, which is exact on image surfaces and draws the same shapes on a printer page; lines
// that are not axis-aligned are walked pixel by pixel (Bresenham) so that their end point can be left
// out as the design's line call does. Glyphs are antialiased in grey, with metrics hinted to whole
// pixels on image devices.
#include "platform/canvas/CanvasDevice.h"

#include "platform/text/TextCodec.h"

#include "platform/canvas/CanvasCairo.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

namespace {

// In radians; DrawTextUpwards halves it to get its quarter turn.
constexpr double kHalfTurn = 3.14159265358979323846;

// Red sits in the low byte, so 0x0000FF gives (1.0, 0, 0) and 0xFF0000 gives pure blue. Bits 24-31
// drop out through the masks, so callers may pass a colour with those bits set.
void SetSourceRgb(cairo_t* cr, uint32_t rgb) {
    cairo_set_source_rgb(cr, (rgb & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, ((rgb >> 16) & 0xFF) / 255.0);
}

// Folds A-Z alone, without regard to locale. The length test comes first because the loop indexes
// b with a's positions.
bool EqualsAsciiNoCase(std::u16string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        char16_t ca = a[i];
        char cb = b[i];
        if (ca >= u'A' && ca <= u'Z') {
            ca = static_cast<char16_t>(ca - u'A' + u'a');
        }
        if (cb >= 'A' && cb <= 'Z') {
            cb = static_cast<char>(cb - 'A' + 'a');
        }
        if (ca != static_cast<char16_t>(cb)) {
            return false;
        }
    }
    return true;
}

// The faces the screens name, mapped to the metric-compatible Liberation faces; any other face is asked
// for by name with the sans face behind it, as the design's font mapper falls back to its swiss family.
std::string FamilyFor(std::u16string_view face) {
    // Names are compared whole, so "Arial Narrow" is not caught by the "Arial" entry above it and
    // the order of the rows does not matter.
    static const std::pair<const char*, const char*> kFaces[] = {
        {"Arial", "Liberation Sans"},
        {"Courier New", "Liberation Mono"},
        {"Times New Roman", "Liberation Serif"},
        {"Arial Narrow", "Liberation Sans Narrow"},
    };
    for (const auto& [name, family] : kFaces) {
        if (EqualsAsciiNoCase(face, name)) {
            return family;
        }
    }
    std::string family = platform::Utf16ToUtf8(face);
    // A comma would start a family list of the caller's making.
    std::replace(family.begin(), family.end(), ',', ' ');
    // Pango reads the comma as a list of families in order of preference, so the sans face steps
    // in when the named one is not installed.
    return family + ",Liberation Sans";
}

PangoFontDescriptionPtr DescribeFont(const CanvasFont& font) {
    PangoFontDescriptionPtr description(pango_font_description_new());
    pango_font_description_set_family(description.get(), FamilyFor(font.face).c_str());
    // An absolute size is in device units rather than points, so the font map's resolution does
    // not scale it. Pango counts in 1/PANGO_SCALE units: an em height of 16 becomes 16 * 1024 =
    // 16384. The sign is dropped, so -16 and 16 give the same font.
    pango_font_description_set_absolute_size(description.get(),
                                             std::abs(font.emHeight) * double(PANGO_SCALE));
    // The clamp keeps the value inside Pango's weight scale before the cast; a weight of 0 becomes
    // 100.
    pango_font_description_set_weight(description.get(),
                                      static_cast<PangoWeight>(std::clamp(font.weight, 100, 1000)));
    pango_font_description_set_style(description.get(),
                                     font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return description;
}

// Shared by measuring and drawing, so that both lay out the text in the same way. The layout
// copies the description, which the caller may therefore free first. The description must be made
// from the same font, since the underline is read from font and the rest from description.
PangoLayoutPtr MakeLayout(PangoContext* context, std::u16string_view text, const CanvasFont& font,
                          const PangoFontDescription* description) {
    PangoLayoutPtr layout(pango_layout_new(context));
    pango_layout_set_font_description(layout.get(), description);
    const std::string utf8 = platform::Utf16ToUtf8(text);
    pango_layout_set_text(layout.get(), utf8.data(), static_cast<int>(utf8.size()));
    if (font.underline) {
        // Underlining is not part of a Pango font description, so it goes in as an attribute,
        // which by default covers the whole text. The list takes over the attribute and the layout
        // takes its own reference to the list, so the unref below gives up just the local one.
        PangoAttrList* attributes = pango_attr_list_new();
        pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        pango_layout_set_attributes(layout.get(), attributes);
        pango_attr_list_unref(attributes);
    }
    return layout;
}

// Must run before layouts are made from the context. Pango copies the options, so they can be
// destroyed at once.
void ApplyFontOptions(PangoContext* context, bool image) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    // Whole-pixel advances on screen buffers, as the design's text metrics are; a page keeps the exact
    // outline metrics so that a printed line is as long as its points say.
    cairo_font_options_set_hint_metrics(options, image ? CAIRO_HINT_METRICS_ON : CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
}

} // namespace

int CanvasMulDiv(int a, int b, int c) {
    if (c == 0) {
        return -1;
    }
    // The product of two 32-bit values fits in 64 bits, so the multiplication cannot overflow.
    const long long product = static_cast<long long>(a) * b;
    long long quotient = product / c;
    const long long remainder = product % c;
    // Division truncates towards zero, so a remainder of at least half the divisor moves the
    // result one step outwards: 7 * 3 / 2 has quotient 10 and remainder 1, and 2 * 1 >= 2 gives
    // 11.
    if (2 * std::llabs(remainder) >= std::llabs(static_cast<long long>(c))) {
        // The direction comes from the signs of product and c because the quotient may be 0 and
        // carry no sign: -1 * 1 / 2 truncates to 0 and must become -1.
        quotient += ((product < 0) != (c < 0)) ? -1 : 1;
    }
    // A result beyond the int range is held at the nearest limit instead of wrapping.
    return static_cast<int>(std::clamp<long long>(quotient, INT32_MIN, INT32_MAX));
}

// Common constructor path for image devices and page devices. The status test also catches the
// error surface that cairo returns in place of null when a creation fails, so CreateImage needs no
// test of its own.
std::unique_ptr<CanvasDevice> CanvasDeviceOverSurface(cairo_surface_t* surface, int widthPx, int heightPx,
                                                      int dpiX, int dpiY) {
    if (surface == nullptr || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS || widthPx <= 0 ||
        heightPx <= 0 || dpiX <= 0 || dpiY <= 0) {
        return nullptr;
    }
    auto impl = std::make_unique<CanvasDevice::Impl>();
    // The extra reference lets the caller release its own while the device lives on.
    impl->surface.reset(cairo_surface_reference(surface));
    impl->cr.reset(cairo_create(surface));
    if (cairo_status(impl->cr.get()) != CAIRO_STATUS_SUCCESS) {
        return nullptr;
    }
    impl->width = widthPx;
    impl->height = heightPx;
    impl->dpiX = dpiX;
    impl->dpiY = dpiY;
    impl->image = cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE;
    // At 600 dpi the factor is 0.12, so 600 device pixels become 72 points, one inch. The scale
    // has to be set before the Pango context is created below, because that context takes over the
    // transformation in force at that moment.
    if (!impl->image) {
        cairo_scale(impl->cr.get(), 72.0 / dpiX, 72.0 / dpiY);
    }
    // Set outside any saved state, so it holds for the shapes drawn later; glyphs follow the font
    // options instead.
    cairo_set_antialias(impl->cr.get(), CAIRO_ANTIALIAS_NONE);
    impl->pango.reset(pango_cairo_create_context(impl->cr.get()));
    ApplyFontOptions(impl->pango.get(), impl->image);
    // FamilyFor maps this face to Liberation Sans; the other font values keep the defaults of
    // CanvasFont. The description is built directly after it so that the pair agrees from the
    // start.
    impl->font.face = u"Arial";
    impl->fontDescription = DescribeFont(impl->font);
    return std::make_unique<CanvasDevice>(std::move(impl));
}

cairo_surface_t* CanvasGetCairoSurface(CanvasDevice& device) {
    // Borrowed: valid while the device holds the surface, and not to be destroyed by the caller.
    return device.GetImpl().surface.get();
}

// The destructor and the moves are defined here because the unique_ptr needs the complete Impl to
// delete it. A moved-from device holds no Impl, and the methods dereference it unchecked, so such
// a device may just be destroyed or assigned to.
CanvasDevice::CanvasDevice(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}
CanvasDevice::~CanvasDevice() = default;
CanvasDevice::CanvasDevice(CanvasDevice&&) noexcept = default;
CanvasDevice& CanvasDevice::operator=(CanvasDevice&&) noexcept = default;

std::unique_ptr<CanvasDevice> CanvasDevice::CreateImage(int width, int height, int dpiX, int dpiY) {
    // With four bytes per pixel, the largest accepted image, 16384 x 16384, takes 1 GiB.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || dpiX <= 0 || dpiY <= 0) {
        return nullptr;
    }
    CairoSurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    // The device takes its own reference, so the local owner can let go on return.
    return CanvasDeviceOverSurface(surface.get(), width, height, dpiX, dpiY);
}

// The decoded image is painted into a fresh ARGB32 device rather than wrapped, because cairo may
// pick another pixel format for a PNG while GetPixel and InvertDottedFrame count on four bytes per
// pixel. A picture over the side limit fails in CreateImage.
std::unique_ptr<CanvasDevice> CanvasDevice::LoadPng(const std::string& path) {
    CairoSurfacePtr png(cairo_image_surface_create_from_png(path.c_str()));
    if (cairo_surface_status(png.get()) != CAIRO_STATUS_SUCCESS) {
        return nullptr;
    }
    const int width = cairo_image_surface_get_width(png.get());
    const int height = cairo_image_surface_get_height(png.get());
    auto device = CreateImage(width, height);
    if (!device) {
        return nullptr;
    }
    cairo_t* cr = device->m_impl->cr.get();
    {
        // Ending the scope before the return puts back the default operator and source, so the new
        // device does not keep the PNG surface as its source.
        const CairoStateScope state(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cr, png.get(), 0, 0);
        cairo_paint(cr);
    }
    return device;
}

int CanvasDevice::GetWidth() const {
    return m_impl->width;
}
int CanvasDevice::GetHeight() const {
    return m_impl->height;
}
int CanvasDevice::GetDpiX() const {
    return m_impl->dpiX;
}
int CanvasDevice::GetDpiY() const {
    return m_impl->dpiY;
}
bool CanvasDevice::IsImage() const {
    return m_impl->image;
}

void CanvasDevice::SetBackgroundColor(uint32_t rgb) {
    // The getter returns the masked value, so a colour set with higher bits does not compare equal
    // to what is read back.
    m_impl->background = rgb & 0xFFFFFF;
}
uint32_t CanvasDevice::GetBackgroundColor() const {
    return m_impl->background;
}
void CanvasDevice::SetTextColor(uint32_t rgb) {
    m_impl->text = rgb & 0xFFFFFF;
}
uint32_t CanvasDevice::GetTextColor() const {
    return m_impl->text;
}
void CanvasDevice::SetTransparentText(bool transparent) {
    m_impl->transparent = transparent;
}
bool CanvasDevice::IsTransparentText() const {
    return m_impl->transparent;
}

// Font and description are replaced together: MakeLayout takes the underline from the one and the
// face, size, weight and slant from the other. A negative em height is accepted and counts by its
// magnitude.
bool CanvasDevice::SelectFont(const CanvasFont& font) {
    if (font.face.empty() || font.emHeight == 0) {
        return false;
    }
    m_impl->font = font;
    m_impl->fontDescription = DescribeFont(font);
    return true;
}

const CanvasFont& CanvasDevice::GetFont() const {
    return m_impl->font;
}

// Also paints the horizontal and vertical lines of DrawLine and the single pixels of SetPixel,
// which rely on its limits for coordinates off the device.
void CanvasDevice::FillRect(int left, int top, int right, int bottom, uint32_t rgb) {
    // Cairo's fixed-point coordinates overflow far outside the device; nothing there is visible anyway.
    left = std::max(left, -1);
    top = std::max(top, -1);
    right = std::min(right, m_impl->width + 1);
    bottom = std::min(bottom, m_impl->height + 1);
    // Tested after the limits are applied, so a rectangle wholly outside is dropped here: left
    // -50, right -10 turns into left -1, right -10. It also means that the subtractions below work
    // on small values.
    if (right <= left || bottom <= top) {
        return;
    }
    cairo_t* cr = m_impl->cr.get();
    SetSourceRgb(cr, rgb);
    cairo_rectangle(cr, left, top, right - left, bottom - top);
    cairo_fill(cr);
}

void CanvasDevice::DrawLine(int x1, int y1, int x2, int y2, uint32_t rgb) {
    if (x1 == x2 && y1 == y2) {
        return;
    }
    if (y1 == y2) {
        if (x2 > x1) {
            FillRect(x1, y1, x2, y1 + 1, rgb);
        } else {
            // Running left, the start pixel belongs to the line and the end pixel does not: from x
            // 5 to x 2 the filled range is [3, 6), the pixels 3, 4 and 5.
            FillRect(x2 + 1, y1, x1 + 1, y1 + 1, rgb);
        }
        return;
    }
    if (x1 == x2) {
        if (y2 > y1) {
            FillRect(x1, y1, x1 + 1, y2, rgb);
        } else {
            FillRect(x1, y2 + 1, x1 + 1, y1 + 1, rgb);
        }
        return;
    }
    // Widened first, as the distance between two ints may not fit in an int.
    const long long dx = std::llabs(static_cast<long long>(x2) - x1);
    const long long dy = std::llabs(static_cast<long long>(y2) - y1);
    const long long steps = std::max(dx, dy);
    cairo_t* cr = m_impl->cr.get();
    SetSourceRgb(cr, rgb);
    // The walk below also steps through pixels off the device, so this bounds its length: on a 100
    // x 50 device lines of more than 664 steps go to cairo.
    if (steps > 4LL * (m_impl->width + m_impl->height) + 64) {
        // A line far beyond the device: let cairo cut it to the visible part.
        const CairoStateScope state(cr);
        cairo_set_line_width(cr, 1.0);
        // The half pixel puts the stroke through pixel centres, where a one-pixel width covers the
        // pixel instead of straddling two.
        cairo_move_to(cr, x1 + 0.5, y1 + 0.5);
        cairo_line_to(cr, x2 + 0.5, y2 + 0.5);
        cairo_stroke(cr);
        return;
    }
    const int stepX = x2 > x1 ? 1 : -1;
    const int stepY = y2 > y1 ? 1 : -1;
    // The error term decides which axis advances. From (0, 0) to (3, 1), dx is 3, dy is 1 and the
    // error starts at 2: the first step moves x alone, the second moves x and y, and the pixels
    // are (0, 0), (1, 0) and (2, 1).
    long long error = dx - dy;
    long long x = x1;
    long long y = y1;
    // The longer axis advances on each pass, so after this many passes x and y stand on the end
    // point, which is left unpainted.
    for (long long i = 0; i < steps; ++i) {
        if (x >= 0 && y >= 0 && x < m_impl->width && y < m_impl->height) {
            cairo_rectangle(cr, static_cast<double>(x), static_cast<double>(y), 1, 1);
        }
        const long long doubled = 2 * error;
        if (doubled > -dy) {
            error -= dy;
            x += stepX;
        }
        if (doubled < dx) {
            error += dx;
            y += stepY;
        }
    }
    // The pixels were gathered as one path and are painted in a single fill, which also clears the
    // path for the next drawing call.
    cairo_fill(cr);
}

void CanvasDevice::SetPixel(int x, int y, uint32_t rgb) {
    FillRect(x, y, x + 1, y + 1, rgb);
}

uint32_t CanvasDevice::GetPixel(int x, int y) const {
    if (!m_impl->image || x < 0 || y < 0 || x >= m_impl->width || y >= m_impl->height) {
        return kCanvasInvalidColor;
    }
    cairo_surface_t* surface = m_impl->surface.get();
    // Drawing may still be pending inside cairo; without the flush the memory could hold old
    // pixels.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const uint32_t pixel = *reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride + 4 * x);
    const uint32_t alpha = pixel >> 24;
    // A fully transparent pixel has no colour to recover and would divide by zero below; it reads
    // as black.
    if (alpha == 0) {
        return 0;
    }
    // Undoes the premultiplication, rounding to nearest: a stored 64 at alpha 128 gives (64 * 255
    // + 64) / 128 = 128.
    auto channel = [&](int shift) { return (((pixel >> shift) & 0xFF) * 255 + alpha / 2) / alpha; };
    // Cairo keeps red in bits 16-23 and blue in bits 0-7, so the two change places for the packed
    // colour.
    return channel(16) | (channel(8) << 8) | (channel(0) << 16);
}

CanvasDevice::PixelRows CanvasDevice::GetPixelRows() const {
    if (!m_impl->image) {
        return PixelRows{};
    }
    cairo_surface_t* surface = m_impl->surface.get();
    cairo_surface_flush(surface);
    return PixelRows{cairo_image_surface_get_data(surface), cairo_image_surface_get_stride(surface),
                     m_impl->width, m_impl->height};
}

void CanvasDevice::InvertDottedFrame(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) {
        return;
    }
    Impl& impl = *m_impl;
    cairo_t* cr = impl.cr.get();
    unsigned char* data = nullptr;
    int stride = 0;
    // Only a vector surface draws through cairo here; an image surface's pixels are inverted directly.
    std::optional<CairoStateScope> state;
    if (impl.image) {
        cairo_surface_flush(impl.surface.get());
        data = cairo_image_surface_get_data(impl.surface.get());
        stride = cairo_image_surface_get_stride(impl.surface.get());
    } else {
        state.emplace(cr);
        // Difference with white yields one minus the existing colour, the counterpart of the
        // direct inversion on images.
        cairo_set_operator(cr, CAIRO_OPERATOR_DIFFERENCE);
        cairo_set_source_rgb(cr, 1, 1, 1);
    }
    auto invert = [&](long long x, long long y) {
        // The parity test uses device coordinates and not offsets within the frame, so frames at
        // different places share one checkerboard.
        if (((x + y) & 1) != 0 || x < 0 || y < 0 || x >= impl.width || y >= impl.height) {
            return;
        }
        if (data != nullptr) {
            // Premultiplied: alpha minus each channel inverts an opaque pixel and is its own inverse.
            auto* pixel = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride + 4 * x);
            const uint32_t alpha = *pixel >> 24;
            uint32_t inverted = alpha << 24;
            for (int shift = 0; shift < 24; shift += 8) {
                // A premultiplied channel does not exceed its alpha, so the subtraction cannot go
                // below zero. The opaque pixel 0xFF204060 becomes 0xFFDFBF9F, and a second pass
                // brings it back.
                inverted |= (alpha - ((*pixel >> shift) & 0xFF)) << shift;
            }
            *pixel = inverted;
        } else {
            cairo_rectangle(cr, static_cast<double>(x), static_cast<double>(y), 1, 1);
        }
    };
    // Each pixel of the frame once: top row, bottom row, then the columns between them.
    const long long firstX = std::max<long long>(left, -1);
    // The loops are held to one pixel around the device, so a huge frame costs no more than the
    // visible part.
    const long long lastX = std::min<long long>(right - 1, impl.width);
    // The columns skip both corner rows, already done above: with top 10 and bottom 14 the rows
    // are 10 and 13 and the columns cover 11 and 12.
    const long long firstY = std::max<long long>(top + 1, -1);
    const long long lastY = std::min<long long>(bottom - 2, impl.height);
    for (long long x = firstX; x <= lastX; ++x) {
        invert(x, top);
        // In a frame one pixel high the bottom row is the top row, and inverting it twice would
        // cancel out. The test in the column loop does the same for a frame one pixel wide.
        if (bottom - 1 > top) {
            invert(x, bottom - 1);
        }
    }
    for (long long y = firstY; y <= lastY; ++y) {
        invert(left, y);
        if (right - 1 > left) {
            invert(right - 1, y);
        }
    }
    if (data != nullptr) {
        // Tells cairo that the memory was changed behind its back, so that it does not go on with
        // cached contents.
        cairo_surface_mark_dirty(impl.surface.get());
    } else {
        cairo_fill(cr);
    }
}

CanvasDevice::Extent CanvasDevice::MeasureText(std::u16string_view text) const {
    PangoLayoutPtr layout =
        MakeLayout(m_impl->pango.get(), text, m_impl->font, m_impl->fontDescription.get());
    PangoRectangle logical{};
    // The logical rectangle is asked for, not the ink: it includes spaces and the full line
    // height, so words with and without descenders measure the same.
    pango_layout_get_pixel_extents(layout.get(), nullptr, &logical);
    return {logical.width, logical.height};
}

// The font serves this call alone; the selected one stays as it was.
CanvasDevice::Extent CanvasDevice::MeasureText(std::u16string_view text, const CanvasFont& font) const {
    PangoFontDescriptionPtr description = DescribeFont(font);
    PangoLayoutPtr layout = MakeLayout(m_impl->pango.get(), text, font, description.get());
    PangoRectangle logical{};
    pango_layout_get_pixel_extents(layout.get(), nullptr, &logical);
    return {logical.width, logical.height};
}

void CanvasDevice::DrawTextLine(std::u16string_view text, int left, int top, int right, int bottom,
                                HorizontalAlign horizontal, VerticalAlign vertical) {
    if (right <= left || bottom <= top) {
        return;
    }
    Impl& impl = *m_impl;
    PangoLayoutPtr layout = MakeLayout(impl.pango.get(), text, impl.font, impl.fontDescription.get());
    PangoRectangle logical{};
    pango_layout_get_pixel_extents(layout.get(), nullptr, &logical);
    int x = left;
    if (horizontal == HorizontalAlign::Center) {
        // Text of width 40 in a box of width 100 starts 30 pixels in. Text wider than the box gets
        // a negative offset and loses about as much on either side to the clip.
        x = left + (right - left - logical.width) / 2;
    } else if (horizontal == HorizontalAlign::Right) {
        x = right - logical.width;
    }
    int y = top;
    if (vertical == VerticalAlign::Center) {
        y = top + (bottom - top - logical.height) / 2;
    }
    cairo_t* cr = impl.cr.get();
    const CairoStateScope state(cr);
    // Converted to double before subtracting, so a very large box does not overflow an int.
    cairo_rectangle(cr, left, top, static_cast<double>(right) - left, static_cast<double>(bottom) - top);
    cairo_clip(cr);
    if (!impl.transparent && logical.width > 0) {
        SetSourceRgb(cr, impl.background);
        // Just the text's own cell is filled, not the rest of the box; the clip trims it where it
        // reaches outside.
        cairo_rectangle(cr, x, y, logical.width, logical.height);
        cairo_fill(cr);
    }
    SetSourceRgb(cr, impl.text);
    // The logical rectangle may not begin at the layout's origin, so its offset is taken off to
    // bring the cell's corner to (x, y).
    cairo_move_to(cr, x - logical.x, y - logical.y);
    pango_cairo_show_layout(cr, layout.get());
}

void CanvasDevice::DrawTextUpwards(std::u16string_view text, const CanvasFont& font, int left, int top,
                                   int right, int bottom) {
    if (right <= left || bottom <= top) {
        return;
    }
    Impl& impl = *m_impl;
    cairo_t* cr = impl.cr.get();
    {
        const CairoStateScope state(cr);
        // The clip must come before the translation and rotation, while the box is still in
        // unrotated device coordinates.
        cairo_rectangle(cr, left, top, static_cast<double>(right) - left, static_cast<double>(bottom) - top);
        cairo_clip(cr);
        // The origin moves to the box's bottom-left corner and the axes turn with the text: a
        // point (10, 0) along the line lands at (left, bottom - 10), and (0, 5) down the cell
        // lands at (left + 5, bottom).
        cairo_translate(cr, left, bottom);
        cairo_rotate(cr, -kHalfTurn / 2);
        // The shared Pango context still holds the upright transformation. It has to be told of
        // the rotation before the layout is made, or the text would be laid out for the wrong
        // direction.
        pango_cairo_update_context(cr, impl.pango.get());
        PangoFontDescriptionPtr description = DescribeFont(font);
        PangoLayoutPtr layout = MakeLayout(impl.pango.get(), text, font, description.get());
        PangoRectangle logical{};
        pango_layout_get_pixel_extents(layout.get(), nullptr, &logical);
        SetSourceRgb(cr, impl.text);
        cairo_move_to(cr, -logical.x, -logical.y);
        pango_cairo_show_layout(cr, layout.get());
    }
    // The layout context follows the restored transformation again.
    pango_cairo_update_context(cr, impl.pango.get());
}

// The source must be an image device; the target may also be a page. The source area is placed so
// that its corner meets (x, y), then stretched by the ratio of the two sizes.
bool CanvasDevice::CopyFrom(const CanvasDevice& source, int x, int y, int width, int height, int sx, int sy,
                            int sw, int sh) {
    if (width <= 0 || height <= 0 || sw <= 0 || sh <= 0 || !source.m_impl->image) {
        return false;
    }
    cairo_surface_t* sourceSurface = source.m_impl->surface.get();
    CairoSurfacePtr snapshot;
    if (&source == this) {
        // Reading and writing one surface in one operation is undefined; copy the source area first.
        snapshot.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sw, sh));
        CairoContextPtr copy(cairo_create(snapshot.get()));
        cairo_set_operator(copy.get(), CAIRO_OPERATOR_SOURCE);
        // The negative offset brings source pixel (sx, sy) to the snapshot's corner, which is why
        // sx and sy are reset to 0 afterwards.
        cairo_set_source_surface(copy.get(), sourceSurface, -sx, -sy);
        cairo_paint(copy.get());
        sourceSurface = snapshot.get();
        sx = 0;
        sy = 0;
    }
    cairo_t* cr = m_impl->cr.get();
    const CairoStateScope state(cr);
    // Clipped in target pixels, before the scale applies; the paint below would otherwise spread
    // over the rest of the surface.
    cairo_rectangle(cr, x, y, width, height);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, static_cast<double>(width) / sw, static_cast<double>(height) / sh);
    // Set after the scale, so the offset counts in source pixels. The filter belongs to the
    // pattern created here and has to be set after this call.
    cairo_set_source_surface(cr, sourceSurface, -sx, -sy);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    // Replaces the target's pixels including their alpha instead of blending, so transparent
    // source pixels come across as transparent.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    return true;
}

// Works like CopyFrom with the whole picture as its source, but leaves cairo's default operator in
// place, so the picture is blended over what is already there.
void CanvasDevice::DrawPicture(const CanvasPicture& picture, int x, int y, int width, int height) {
    if (width <= 0 || height <= 0 || picture.GetWidth() <= 0 || picture.GetHeight() <= 0) {
        return;
    }
    cairo_t* cr = m_impl->cr.get();
    const CairoStateScope state(cr);
    cairo_rectangle(cr, x, y, width, height);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, static_cast<double>(width) / picture.GetWidth(),
                static_cast<double>(height) / picture.GetHeight());
    cairo_set_source_surface(cr, picture.GetImpl().surface.get(), 0, 0);
    // The nearest source pixel, as the design's stretching copy does: small glyph pictures stay crisp.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
}

bool CanvasDevice::SavePng(const std::string& path) const {
    if (!m_impl->image) {
        return false;
    }
    return cairo_surface_write_to_png(m_impl->surface.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

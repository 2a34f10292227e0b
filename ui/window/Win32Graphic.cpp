// Win32Graphic: each primitive of the drawing surface as device calls, with the rectangle, line and
// text-box rules the controls are laid out by.
#include "ui/window/Win32Graphic.h"

#include "platform/canvas/CanvasPicture.h"
#include "platform/files/Win32File.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// x + size - 1 without overflowing: the last pixel of a span, as the platform rectangle holds it.
int LastOf(int start, int size) {
    return static_cast<int>(
        std::clamp<long long>(static_cast<long long>(start) + size - 1, INT_MIN, INT_MAX));
}

CanvasDevice::HorizontalAlign HorizontalFor(int alignment) {
    switch (alignment) {
    case 1:
    case 3:
    case 4:
        return CanvasDevice::HorizontalAlign::Center;
    case 2:
        return CanvasDevice::HorizontalAlign::Right;
    default:
        return CanvasDevice::HorizontalAlign::Left;
    }
}

int Clamp255(int value) {
    return std::clamp(value, 0, 255);
}

// Sets transparent text for one call and puts the device's mode back.
class TransparentTextScope {
  public:
    explicit TransparentTextScope(CanvasDevice& device)
        : m_device(device), m_was(device.IsTransparentText()) {
        device.SetTransparentText(true);
    }
    ~TransparentTextScope() { m_device.SetTransparentText(m_was); }
    TransparentTextScope(const TransparentTextScope&) = delete;
    TransparentTextScope& operator=(const TransparentTextScope&) = delete;

  private:
    CanvasDevice& m_device;
    bool m_was;
};

} // namespace

Win32Graphic::~Win32Graphic() = default;

uint32_t Win32Graphic::Pack(const juxColor& color) {
    return (static_cast<uint32_t>(color.red) & 0xFF) | ((static_cast<uint32_t>(color.green) & 0xFF) << 8) |
           ((static_cast<uint32_t>(color.blue) & 0xFF) << 16);
}

juxColor Win32Graphic::Unpack(uint32_t rgb) {
    return juxColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                    static_cast<int>((rgb >> 16) & 0xFF));
}

void Win32Graphic::AttachDC(CanvasDevice* device) {
    if (device == nullptr) {
        return;
    }
    ReleaseBuffer();
    m_dc = device;
    m_hasDC = 1;
}

CanvasDevice* Win32Graphic::GetDC() const {
    return HasDC() ? m_dc : nullptr;
}

std::unique_ptr<CanvasDevice> Win32Graphic::CreateBitmap(const CanvasDevice& compatibleWith, int width,
                                                         int height) {
    return CanvasDevice::CreateImage(width, height, compatibleWith.GetDpiX(), compatibleWith.GetDpiY());
}

int Win32Graphic::CreateBuffer(const Win32Graphic* source, int width, int height) {
    if (source == nullptr || !source->HasDC()) {
        return 0;
    }
    // Made before the old buffer goes: the source may be this very surface.
    std::unique_ptr<CanvasDevice> buffer = CreateBitmap(*source->m_dc, width, height);
    ReleaseBuffer();
    if (!buffer) {
        return 0;
    }
    m_buffer = std::move(buffer);
    m_dc = m_buffer.get();
    m_hasDC = 1;
    m_ownsBuffer = 1;
    m_bufferWidth = width;
    m_bufferHeight = height;
    return 1;
}

void Win32Graphic::ReleaseBuffer() {
    m_buffer.reset();
    m_ownsBuffer = 0;
    m_bufferWidth = 0;
    m_bufferHeight = 0;
    m_dc = nullptr;
    m_hasDC = 0;
}

int Win32Graphic::SetBackgroundColor(const juxColor& color) {
    if (!HasDC()) {
        return 0;
    }
    m_backgroundColor = Pack(color);
    m_dc->SetBackgroundColor(m_backgroundColor);
    return 1;
}

int Win32Graphic::GetBackgroundColor(juxColor& out) const {
    if (!HasDC()) {
        return 0;
    }
    out = Unpack(m_dc->GetBackgroundColor());
    return 1;
}

int Win32Graphic::SetTextColor(const juxColor& color) {
    if (!HasDC()) {
        return 0;
    }
    m_textColor = Pack(color);
    m_dc->SetTextColor(m_textColor);
    return 1;
}

int Win32Graphic::GetTextColor(juxColor& out) const {
    if (!HasDC()) {
        return 0;
    }
    out = Unpack(m_dc->GetTextColor());
    return 1;
}

int Win32Graphic::SetBackgroundMode(int32_t transparent) {
    if (!HasDC()) {
        return 0;
    }
    m_dc->SetTransparentText(transparent != 0);
    return 1;
}

int Win32Graphic::SetFont(const juxString& faceName, int32_t pointSize, int32_t bold, int32_t italic,
                          int32_t underline) {
    if (!HasDC()) {
        return 0;
    }
    CanvasFont font;
    font.face = faceName.Str();
    // The em height in the device's own dots, so that a point is a point on a page as on the screen.
    font.emHeight = CanvasMulDiv(pointSize, m_dc->GetDpiY(), 72);
    font.weight = bold ? 700 : 400;
    font.italic = italic != 0;
    font.underline = underline != 0;
    return m_dc->SelectFont(font) ? 1 : 0;
}

int Win32Graphic::GetTextWidth(const juxString& text) {
    if (!HasDC() || text.IsEmpty()) {
        return 0;
    }
    m_lastMeasure = m_dc->MeasureText(text.View()).width;
    return m_lastMeasure;
}

int Win32Graphic::GetTextHeight(const juxString&) {
    if (!HasDC()) {
        return 22;
    }
    const int height = m_dc->MeasureText(u"AAA").height + 3;
    m_lastMeasure = height;
    return height < 1 ? 22 : height;
}

int Win32Graphic::FillRect(const juxRect& rect) {
    if (!HasDC()) {
        return 0;
    }
    return FillRectColor(rect, Unpack(m_dc->GetBackgroundColor()));
}

int Win32Graphic::FillRectColor(const juxRect& rect, const juxColor& color) {
    if (!HasDC() || rect.width == 0 || rect.height == 0) {
        return 0;
    }
    // The platform rectangle ends at x + width - 1, exclusive: the last column and row stay.
    m_dc->FillRect(rect.x, rect.y, LastOf(rect.x, rect.width), LastOf(rect.y, rect.height), Pack(color));
    return 1;
}

int Win32Graphic::DrawLine(int x1, int y1, int x2, int y2) {
    if (!HasDC()) {
        return 0;
    }
    m_dc->DrawLine(x1, y1, x2, y2, m_dc->GetTextColor());
    return 1;
}

int Win32Graphic::DrawRect(const juxRect& rect) {
    if (!HasDC() || rect.width == 0 || rect.height == 0) {
        return 0;
    }
    const int right = LastOf(rect.x, rect.width);
    const int bottom = LastOf(rect.y, rect.height);
    DrawLine(rect.x, rect.y, right, rect.y);
    DrawLine(right, rect.y, right, bottom);
    DrawLine(right, bottom, rect.x, bottom);
    DrawLine(rect.x, bottom, rect.x, rect.y);
    return 1;
}

void Win32Graphic::DrawSingleLine(const juxString& text, const juxRect& rect, int alignment,
                                  int verticallyCentred) {
    const int lineBox = GetTextHeight(text) + 2;
    const int left = rect.x;
    const int right = rect.GetRight();
    int top = rect.y;
    int bottom = top + lineBox;
    auto vertical = CanvasDevice::VerticalAlign::Top;
    if (alignment == 3) {
        top = std::max(rect.GetBottom() + 1 - lineBox, rect.y);
        bottom = top + lineBox;
    } else if (alignment != 1 && verticallyCentred) {
        bottom = rect.GetBottom();
        vertical = CanvasDevice::VerticalAlign::Center;
    }
    m_dc->DrawTextLine(text.View(), left, top, right, bottom, HorizontalFor(alignment), vertical);
}

int Win32Graphic::DrawText(const juxString& text, const juxRect& rect, int alignment, int singleLine,
                           int verticallyCentred) {
    if (!HasDC() || rect.width == 0 || rect.height == 0) {
        return 0;
    }
    if (!singleLine) {
        return DrawTextMultiLine(text, rect, alignment);
    }
    TransparentTextScope transparent(*m_dc);
    DrawSingleLine(text, rect, alignment, verticallyCentred);
    return 1;
}

int Win32Graphic::DrawTextMultiLine(const juxString& text, const juxRect& rect, int alignment) {
    if (!HasDC() || rect.width == 0 || rect.height == 0) {
        return 0;
    }
    TransparentTextScope transparent(*m_dc);
    std::vector<juxString> lines;
    WrapText(text, rect.width, lines);
    const int lineHeight = std::max(GetTextHeight(text), 1);
    const size_t fitting = rect.height > 0 ? static_cast<size_t>(rect.height / lineHeight) : 0;
    if (lines.size() > fitting) {
        lines.resize(fitting);
    }
    const int block = static_cast<int>(lines.size()) * lineHeight;
    int top = rect.y + (rect.height - block) / 2;
    if (alignment == 1) {
        top = rect.y;
    } else if (alignment == 3) {
        top = rect.GetBottom() + 1 - block;
    }
    top = std::max(top, rect.y);
    // Lines anchored at the top or bottom are centred in their own box; the others keep their alignment.
    const int lineAlignment = (alignment == 1 || alignment == 3) ? 4 : alignment;
    for (const juxString& line : lines) {
        DrawSingleLine(line, juxRect(rect.x, top, rect.width, lineHeight), lineAlignment, 1);
        top += lineHeight;
    }
    return 1;
}

int Win32Graphic::DrawTextWithFont(const juxString& text, const juxRect& rect, int mode) {
    if (!HasDC() || rect.width == 0 || rect.height == 0) {
        return 0;
    }
    CanvasFont font;
    font.face = u"Arial";
    font.emHeight = CanvasMulDiv(10, m_dc->GetDpiY(), 72);
    font.escapement = 900;
    const CanvasDevice::Extent extent = m_dc->MeasureText(text.View(), font);
    int left = rect.x;
    int bottom = rect.GetBottom();
    if (extent.height < rect.width) {
        left += (rect.width - extent.height) / 2;
    }
    if (mode == 1 && extent.width < rect.height) {
        bottom = rect.y + extent.width + 20;
    } else if (mode == 4 && extent.width < rect.height) {
        bottom = rect.y + (rect.height - extent.width) / 2 + extent.width;
    }
    m_dc->DrawTextUpwards(text.View(), font, left, rect.y, rect.GetRight(), bottom);
    return 1;
}

int Win32Graphic::GradientFill(const juxRect& rect, const juxColor& top, const juxColor& bottom) {
    if (!HasDC() || rect.width == 0 || rect.height == 0) {
        return 0;
    }
    const int r1 = top.red & 0xFF;
    const int g1 = top.green & 0xFF;
    const int b1 = top.blue & 0xFF;
    int r2 = bottom.red & 0xFF;
    int g2 = bottom.green & 0xFF;
    int b2 = bottom.blue & 0xFF;
    if (r1 == r2 && g1 == g2 && b1 == b2) {
        // Equal ends darken by one level per row, by at most the red level less one.
        const int darken = std::min(r1, rect.height) - 1;
        r2 = r1 - darken;
        g2 = g1 - darken;
        b2 = b1 - darken;
    }
    const int dr = r2 - r1;
    const int dg = g2 - g1;
    const int db = b2 - b1;
    if (dr == 0 && dg == 0 && db == 0) {
        return FillRectColor(rect, juxColor(r1, g1, b1));
    }
    const int bands = std::max({std::abs(dr), std::abs(dg), std::abs(db), 1});
    const float bandHeight = static_cast<float>(rect.height) / static_cast<float>(bands);
    const float stepR = static_cast<float>(dr) / static_cast<float>(bands);
    const float stepG = static_cast<float>(dg) / static_cast<float>(bands);
    const float stepB = static_cast<float>(db) / static_cast<float>(bands);
    const long long last = static_cast<long long>(rect.y) + rect.height;
    const int right =
        static_cast<int>(std::min<long long>(static_cast<long long>(rect.x) + rect.width, INT_MAX));
    for (int i = 0; i <= bands; ++i) {
        const long long from =
            rect.y + static_cast<long long>(std::trunc(static_cast<float>(i) * bandHeight));
        const long long to = std::min(
            last, rect.y + static_cast<long long>(std::trunc(static_cast<float>(i + 1) * bandHeight)));
        if (to <= from) {
            continue;
        }
        const uint32_t color = Pack(juxColor(
            Clamp255(static_cast<int>(std::trunc(static_cast<float>(r1) + static_cast<float>(i) * stepR))),
            Clamp255(static_cast<int>(std::trunc(static_cast<float>(g1) + static_cast<float>(i) * stepG))),
            Clamp255(static_cast<int>(std::trunc(static_cast<float>(b1) + static_cast<float>(i) * stepB)))));
        // A band covers every column of the rectangle, its last one included.
        m_dc->FillRect(rect.x, static_cast<int>(from), right, static_cast<int>(to), color);
    }
    return 1;
}

int Win32Graphic::DrawImageFile(const juxString& path, const juxRect& rect, int stretch, juxRect& out,
                                int placement) {
    out = rect;
    if (!HasDC()) {
        return 0;
    }
    // Screens pass paths from stored data, which may be in the desktop's form.
    const std::shared_ptr<const CanvasPicture> picture =
        CanvasPicture::Load(Win32File::TranslateStoredPath(path.ToUtf8()));
    if (!picture) {
        return 0;
    }
    // A picture's own size is taken at the screen's 96 dots per inch and scaled to this device's.
    int width = CanvasMulDiv(picture->GetWidth(), m_dc->GetDpiX(), 96);
    int height = CanvasMulDiv(picture->GetHeight(), m_dc->GetDpiY(), 96);
    int x = rect.x;
    int y = rect.y;
    if (placement == 2) {
        if (width < rect.width) {
            x = rect.GetRight() + 1 - width;
        }
    } else if (placement != 0 && width < rect.width) {
        x = rect.x + (rect.width - width) / 2;
    }
    if (height < rect.height) {
        y = rect.y + (rect.height - height) / 2;
    }
    if (stretch) {
        x = rect.x;
        y = rect.y;
        width = rect.width;
        height = rect.height;
    } else {
        if (width > rect.width) {
            x = rect.x;
            width = rect.width;
        }
        if (height > rect.height) {
            y = rect.y;
            height = rect.height;
        }
    }
    m_dc->DrawPicture(*picture, x, y, width, height);
    out = juxRect(x, y, width, height);
    return 1;
}

int Win32Graphic::CopyFrom(const Win32Graphic* source, int x, int y, int width, int height, int sourceX,
                           int sourceY) {
    return StretchFrom(source, x, y, width, height, sourceX, sourceY, width, height);
}

int Win32Graphic::StretchFrom(const Win32Graphic* source, int x, int y, int width, int height, int sourceX,
                              int sourceY, int sourceWidth, int sourceHeight) {
    if (source == nullptr || !source->HasDC() || !HasDC()) {
        return 0;
    }
    return m_dc->CopyFrom(*source->m_dc, x, y, width, height, sourceX, sourceY, sourceWidth, sourceHeight)
               ? 1
               : 0;
}

int Win32Graphic::DrawFocusFrame(const juxRect& rect) {
    if (!HasDC() || rect.width == 0 || rect.height == 0) {
        return 0;
    }
    m_dc->InvertDottedFrame(rect.x, rect.y, rect.GetRight(), rect.GetBottom());
    return 1;
}

int Win32Graphic::DrawFocusRect(const juxRect& rect) {
    DrawFocusFrame(rect);
    return 0;
}

void Win32Graphic::WrapText(const juxString& text, int width, std::vector<juxString>& lines) {
    const std::u16string_view view = text.View();
    size_t start = 0;
    while (start <= view.size()) {
        size_t end = view.find_first_of(u"\r\n", start);
        if (end == std::u16string_view::npos) {
            end = view.size();
        }
        if (end > start) {
            WrapWords(juxString(view.substr(start, end - start)), width, lines);
        }
        start = end + 1;
    }
}

void Win32Graphic::WrapWords(const juxString& segment, int width, std::vector<juxString>& lines) {
    const std::u16string_view view = segment.View();
    juxString line;
    size_t position = 0;
    while (position < view.size()) {
        const size_t begin = view.find_first_not_of(u" \r\n", position);
        if (begin == std::u16string_view::npos) {
            break;
        }
        size_t end = view.find_first_of(u" \r\n", begin);
        if (end == std::u16string_view::npos) {
            end = view.size();
        }
        const juxString word(view.substr(begin, end - begin));
        position = end;
        if (!line.IsEmpty() && GetTextWidth(line + u" " + word) > width) {
            lines.push_back(line);
            line = word;
        } else {
            if (!line.IsEmpty()) {
                line += u" ";
            }
            line += word;
        }
    }
    if (!line.IsEmpty()) {
        lines.push_back(line);
    }
}

int Win32Graphic::DrawRadioGlyph(const juxRect& rect, int32_t checked, int32_t) {
    if (!HasDC() || rect.width <= 0 || rect.height <= 0) {
        return 0;
    }
    const int step = 96 / rect.height;
    int light = 128;
    int dark = 32;
    int spanLeft = rect.x + rect.width / 2;
    int spanRight = spanLeft;
    const int right = LastOf(rect.x, rect.width);
    for (int top = rect.y, bottom = rect.GetBottom(); top < bottom; ++top, --bottom) {
        const uint32_t lightGrey = Pack(juxColor(Clamp255(light), Clamp255(light), Clamp255(light)));
        const uint32_t darkGrey = Pack(juxColor(Clamp255(dark), Clamp255(dark), Clamp255(dark)));
        m_dc->FillRect(spanLeft, top, spanRight + 1, top + 1, lightGrey);
        m_dc->FillRect(spanLeft, bottom, spanRight + 1, bottom + 1, darkGrey);
        light -= step;
        dark += step;
        spanLeft = std::max(spanLeft - 1, rect.x);
        spanRight = std::min(spanRight + 1, right);
    }
    if (checked) {
        const int width = std::min(rect.width, 6);
        const int height = std::min(rect.height, 6);
        FillRectColor(
            juxRect(rect.x + (rect.width - width) / 2, rect.y + (rect.height - height) / 2, width, height),
            juxColor(255, 255, 255));
    }
    return 1;
}

int Win32Graphic::DrawCheckBoxGlyph(const juxRect& rect, int32_t checked, int32_t) {
    if (!HasDC() || rect.width <= 0 || rect.height <= 0) {
        return 0;
    }
    const int right = LastOf(rect.x, rect.width) + 1;
    const int middle = rect.y + rect.height / 2;
    const int bottom = LastOf(rect.y, rect.height);
    int up = middle;
    int down = middle + 1;
    int upLevel = 128;
    int downLevel = 64;
    for (int pass = 0; pass < 10000 && (up >= rect.y || down <= bottom); ++pass) {
        if (up >= rect.y) {
            const int level = std::max(upLevel, 0);
            m_dc->FillRect(rect.x, up, right, up + 1, Pack(juxColor(level, level, level)));
        }
        if (down <= bottom) {
            const int level = std::min(downLevel, 255);
            m_dc->FillRect(rect.x, down, right, down + 1, Pack(juxColor(level, level, level)));
        }
        --up;
        ++down;
        --upLevel;
        ++downLevel;
    }
    if (checked) {
        const int width = std::min(rect.width, 6);
        const int height = std::min(rect.height, 6);
        FillRectColor(
            juxRect(rect.x + (rect.width - width) / 2, rect.y + (rect.height - height) / 2, width, height),
            juxColor(255, 255, 255));
    }
    return 1;
}

// juxDrawable: the surface, state, measuring and plain drawing operations. The themed fills and the
// themed primitives are in juxDrawablePrimitives.cpp.
#include "ui/window/juxDrawable.h"

juxDrawable::~juxDrawable() = default;

int juxDrawable::CreateBuffer(juxDrawable* source, int width, int height) {
    return m_graphic.CreateBuffer(source != nullptr ? &source->m_graphic : nullptr, width, height);
}

void juxDrawable::ReleaseBuffer() {
    m_graphic.ReleaseBuffer();
}

void juxDrawable::CopyRect(juxDrawable* source, int x, int y, int width, int height, int sourceX,
                           int sourceY) {
    if (source != nullptr) {
        m_graphic.CopyFrom(&source->m_graphic, x, y, width, height, sourceX, sourceY);
    }
}

void juxDrawable::CopyFrom(juxDrawable* source, int x, int y, int width, int height, int sourceX, int sourceY,
                           int sourceWidth, int sourceHeight) {
    if (source != nullptr) {
        m_graphic.StretchFrom(&source->m_graphic, x, y, width, height, sourceX, sourceY, sourceWidth,
                              sourceHeight);
    }
}

void juxDrawable::SetBackgroundColor(const juxColor& color) {
    m_graphic.SetBackgroundColor(color);
}

void juxDrawable::GetBackgroundColor(juxColor& out) {
    m_graphic.GetBackgroundColor(m_lastBackgroundRead);
    out = m_lastBackgroundRead;
}

void juxDrawable::SetTextColor(const juxColor& color) {
    m_graphic.SetTextColor(color);
}

void juxDrawable::GetTextColor(juxColor& out) {
    m_graphic.GetTextColor(m_lastTextRead);
    out = m_lastTextRead;
}

void juxDrawable::SetBackgroundMode(int32_t transparent) {
    m_graphic.SetBackgroundMode(transparent);
}

void juxDrawable::SetFont(const juxString& faceName, int32_t pointSize, int32_t bold, int32_t italic,
                          int32_t underline) {
    m_graphic.SetFont(faceName, pointSize, bold, italic, underline);
    if (m_graphic.GetDC() != nullptr) {
        m_font.Set(faceName, pointSize, bold, italic, underline);
    }
    if (m_recorder != nullptr) {
        m_recorder->FontSelected(juxFont(faceName, pointSize, bold, italic, underline));
    }
}

// The application's default font, which every new component takes.
juxString juxDrawable::GetDefaultFontName() const {
    return juxString(u"Arial");
}
int32_t juxDrawable::GetDefaultFontSize() const {
    return 9;
}

int juxDrawable::GetTextWidth(const juxString& text) {
    return m_graphic.GetTextWidth(text);
}

int juxDrawable::GetTextHeight(const juxString& text) {
    return m_graphic.GetTextHeight(text);
}

void juxDrawable::FillRect(const juxRect& rect) {
    ColorScope colors(*this);
    m_graphic.FillRect(rect);
}

void juxDrawable::FillRectColor(const juxRect& rect, const juxColor& color) {
    ColorScope colors(*this);
    m_graphic.FillRectColor(rect, color);
}

juxColor juxDrawable::FillGradient(const juxRect& rect, const juxColor& top, const juxColor& bottom,
                                   int32_t) {
    ColorScope colors(*this);
    m_graphic.GradientFill(rect, top, bottom);
    return juxColor();
}

void juxDrawable::DrawLine(int x1, int y1, int x2, int y2) {
    ColorScope colors(*this);
    m_graphic.DrawLine(x1, y1, x2, y2);
}

void juxDrawable::DrawLineColor(int x1, int y1, int x2, int y2, const juxColor& color) {
    ColorScope colors(*this);
    m_graphic.SetTextColor(color);
    m_graphic.DrawLine(x1, y1, x2, y2);
}

void juxDrawable::DrawRect(const juxRect& rect, const juxString&, int) {
    ColorScope colors(*this);
    m_graphic.DrawRect(rect);
}

void juxDrawable::DrawRectColor(const juxRect& rect, const juxColor& color) {
    ColorScope colors(*this);
    m_graphic.SetTextColor(color);
    m_graphic.DrawRect(rect);
}

void juxDrawable::DrawFocusRect(const juxRect& rect) {
    ColorScope colors(*this);
    m_graphic.DrawFocusFrame(rect);
}

void juxDrawable::SetPixel(int x, int y, const juxColor& color) {
    if (CanvasDevice* device = m_graphic.GetDC()) {
        device->SetPixel(x, y, Win32Graphic::Pack(color));
    }
}

void juxDrawable::RecordText(const juxString& text, const juxRect& rect, int alignment, int singleLine) {
    RecordText(text, rect, alignment, singleLine, m_font);
}

void juxDrawable::RecordText(const juxString& text, const juxRect& rect, int alignment, int singleLine,
                             const juxFont& font) {
    // An empty text (a button without a caption) draws nothing, so nothing is told.
    if (m_recorder == nullptr || text.IsEmpty()) {
        return;
    }
    juxDrawnText drawn;
    drawn.text = text;
    drawn.rect = rect;
    drawn.alignment = alignment;
    drawn.singleLine = singleLine != 0 ? 1 : 0;
    drawn.font = font;
    m_graphic.GetTextColor(drawn.color);
    m_recorder->TextDrawn(drawn);
}

int juxDrawable::DrawText(const juxString& text, const juxRect& rect, int alignment, int singleLine,
                          int verticallyCentred) {
    RecordText(text, rect, alignment, singleLine);
    ColorScope colors(*this);
    return m_graphic.DrawText(text, rect, alignment, singleLine, verticallyCentred);
}

int juxDrawable::DrawTextMultiLine(const juxString& text, const juxRect& rect, int alignment) {
    RecordText(text, rect, alignment, 0);
    ColorScope colors(*this);
    return m_graphic.DrawTextMultiLine(text, rect, alignment);
}

int juxDrawable::DrawTextFitted(const juxString& text, const juxRect& rect, int alignment) {
    const int width = GetTextWidth(text);
    if (text.IsEmpty() || width <= rect.width || rect.width <= 0) {
        return DrawText(text, rect, alignment, 1, 1);
    }
    // The line height less the three pixels every control adds to it; the lines a wrap needs, with
    // one to spare for the words that do not fill a line.
    const int line = GetTextHeight(text) - 3;
    const int lines = width / rect.width + 1;
    if (line > 0 && lines * line <= rect.height) {
        return DrawTextMultiLine(text, rect, alignment);
    }
    const juxFont font = m_font;
    int32_t size = font.GetPointSize();
    while (size > kSmallestFittedSize && GetTextWidth(text) > rect.width) {
        --size;
        SetFont(font.GetFaceName(), size, font.IsBold(), font.IsItalic(), font.IsUnderline());
    }
    const int drawn = DrawText(text, rect, alignment, 1, 1);
    if (size != font.GetPointSize()) {
        SetFont(font.GetFaceName(), font.GetPointSize(), font.IsBold(), font.IsItalic(), font.IsUnderline());
    }
    return drawn;
}

int juxDrawable::DrawTextWithFont(const juxString& text, const juxRect& rect, int mode) {
    RecordText(text, rect, mode, 1, juxFont(u"Arial", 10, 0, 0, 0));
    ColorScope colors(*this);
    return m_graphic.DrawTextWithFont(text, rect, mode);
}

int juxDrawable::DrawTextWithEffect(const juxString& text, const juxRect& rect, int alignment, int effect) {
    if (m_graphic.GetDC() == nullptr) {
        return 0;
    }
    RecordText(text, rect, alignment, 1);
    ColorScope colors(*this);
    struct Offset {
        int dx;
        int dy;
    };
    Offset offsets[2] = {{-1, -1}, {1, 1}};
    int count = 2;
    if (effect == 1) {
        offsets[0] = {1, 1};
        count = 1;
    } else if (effect == 2) {
        offsets[0] = {0, 1};
        count = 1;
    } else if (effect == 3) {
        offsets[0] = {0, -1};
        count = 1;
    }
    m_graphic.SetTextColor(juxColor(128, 128, 128));
    for (int i = 0; i < count; ++i) {
        const juxRect moved(rect.x + offsets[i].dx, rect.y + offsets[i].dy, rect.width, rect.height);
        m_graphic.DrawText(text, moved, alignment, 1, 1);
    }
    m_graphic.SetTextColor(juxColor(0, 0, 0));
    m_graphic.DrawText(text, rect, alignment, 1, 1);
    return 1;
}

int juxDrawable::DrawImage(const juxString& path, const juxRect& rect, int32_t stretch, juxRect& out,
                           int placement) {
    ColorScope colors(*this);
    m_graphic.DrawImageFile(path, rect, stretch, out, placement);
    return 1;
}

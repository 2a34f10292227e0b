// The drawn-text recorder of the tests: installed on a surface for its lifetime, it keeps every text the
// surface drew (with rectangle, alignment, font and colour) and every font it selected, so a test can
// check what a control, a report or a printed page shows without reading pixels.
#pragma once

#include "core/juxRect.h"
#include "core/juxString.h"
#include "ui/window/juxDrawable.h"
#include "ui/window/juxDrawingRecorder.h"

#include <vector>

class DrawingRecorder : public juxDrawingRecorder {
  public:
    explicit DrawingRecorder(juxDrawable& surface) : m_surface(surface) { m_surface.SetRecorder(this); }
    ~DrawingRecorder() override { m_surface.SetRecorder(nullptr); }
    DrawingRecorder(const DrawingRecorder&) = delete;
    DrawingRecorder& operator=(const DrawingRecorder&) = delete;

    void TextDrawn(const juxDrawnText& text) override { texts.push_back(text); }
    void FontSelected(const juxFont& font) override { fonts.push_back(font); }

    void Clear() {
        texts.clear();
        fonts.clear();
    }
    // The texts alone, in drawing order.
    std::vector<juxString> Texts() const {
        std::vector<juxString> all;
        for (const juxDrawnText& text : texts) {
            all.push_back(text.text);
        }
        return all;
    }
    // The texts whose rectangle lies wholly inside area, in drawing order.
    std::vector<juxDrawnText> Inside(const juxRect& area) const {
        std::vector<juxDrawnText> inside;
        for (const juxDrawnText& text : texts) {
            const juxRect& r = text.rect;
            if (r.x >= area.x && r.y >= area.y && r.x + r.width <= area.x + area.width &&
                r.y + r.height <= area.y + area.height) {
                inside.push_back(text);
            }
        }
        return inside;
    }
    // The first record of that text; null when it was not drawn.
    const juxDrawnText* Find(const juxString& text) const {
        for (const juxDrawnText& drawn : texts) {
            if (drawn.text == text) {
                return &drawn;
            }
        }
        return nullptr;
    }

    std::vector<juxDrawnText> texts;
    std::vector<juxFont> fonts;

  private:
    juxDrawable& m_surface;
};

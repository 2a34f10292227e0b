// What a drawing surface tells an observer that a test installs on it (juxDrawable::SetRecorder): every
// text it is asked to draw, with the rectangle, alignment, font and text colour of that moment, and every
// font selection. It lets tests check the texts a control, a report or a printed page shows ("12.50",
// "admin") without reading pixels; pixel checks stay with the primitives. The surface draws exactly as
// without a recorder, and nothing but tests installs one.
#pragma once

#include "core/juxColor.h"
#include "core/juxRect.h"
#include "core/juxString.h"
#include "ui/window/juxFont.h"

// One text as a text operation of the surface received it. Texts that the themed primitives draw
// (button captions, field texts) arrive through the same operations and are recorded too; empty texts,
// which draw nothing, are not told.
struct juxDrawnText {
    juxString text;
    juxRect rect;
    // The operation's alignment code (0 left, 2 right, 1, 3 and 4 centred); DrawTextWithFont: its mode.
    int alignment = 0;
    // 1 for the single-line operations, 0 for wrapped or broken lines.
    int singleLine = 1;
    // The surface's current font (DrawTextWithFont: its own 10-point "Arial").
    juxFont font;
    juxColor color;
};

class juxDrawingRecorder {
  public:
    virtual ~juxDrawingRecorder() = default;
    virtual void TextDrawn(const juxDrawnText& text) = 0;
    virtual void FontSelected(const juxFont& font) = 0;
};

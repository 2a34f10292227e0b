// Painting steps the sales documents and the touch item chooser share.
#pragma once

#include "core/juxString.h"

class juxColor;
class juxDrawable;
class juxRect;

// The application's default face at a size, bold or not.
void SetDocumentFont(juxDrawable& surface, int pointSize, int bold);
// The default face at the default size.
void SetDefaultFont(juxDrawable& surface, int bold);
// One line of text in a colour, in a rectangle, aligned (0 left, 1 centre, 2 right), clipped to it.
void DrawTextIn(juxDrawable& surface, const juxString& text, const juxRect& rect, int alignment,
                const juxColor& color);

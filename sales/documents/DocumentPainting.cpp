/*
 * Sets fonts and draws text on a surface; the default-font helper fetches the application's size
 * and goes through the sized one, so the face name is looked up in a single place.
 */
#include "sales/documents/DocumentPainting.h"

#include "core/juxApplication.h"
#include "ui/window/juxDrawable.h"

void SetDocumentFont(juxDrawable& surface, int pointSize, int bold) {
    juxString face;
    juxApplication::GetDefaultFontName(face);
    surface.SetFont(face, pointSize, bold, 0, 0);
}

void SetDefaultFont(juxDrawable& surface, int bold) {
    SetDocumentFont(surface, juxApplication::GetDefaultFontSize(), bold);
}

void DrawTextIn(juxDrawable& surface, const juxString& text, const juxRect& rect, int alignment,
                const juxColor& color) {
    surface.SetTextColor(color);
    surface.DrawText(text, rect, alignment, 1, 1);
}

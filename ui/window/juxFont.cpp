// juxFont: the five values of a selected font.
#include "ui/window/juxFont.h"

void juxFont::Set(const juxString& faceName, int32_t pointSize, int32_t bold, int32_t italic,
                  int32_t underline) {
    m_faceName = faceName;
    m_pointSize = pointSize;
    m_bold = bold;
    m_italic = italic;
    m_underline = underline;
}

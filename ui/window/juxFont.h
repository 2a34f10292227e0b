// The font a drawing surface last selected: face, size in points, bold, italic and underline. A plain
// record; the surface creates the platform font from it.
#pragma once

#include "core/juxObject.h"
#include "core/juxString.h"

#include <cstdint>

class juxFont : public juxObject {
  public:
    juxFont() = default;
    juxFont(const juxString& faceName, int32_t pointSize, int32_t bold, int32_t italic, int32_t underline)
        : m_faceName(faceName), m_pointSize(pointSize), m_bold(bold), m_italic(italic),
          m_underline(underline) {}

    void Set(const juxString& faceName, int32_t pointSize, int32_t bold, int32_t italic, int32_t underline);

    // Empty until the first SetFont of the surface that holds it.
    const juxString& GetFaceName() const { return m_faceName; }
    int32_t GetPointSize() const { return m_pointSize; }
    int32_t IsBold() const { return m_bold; }
    int32_t IsItalic() const { return m_italic; }
    int32_t IsUnderline() const { return m_underline; }

  private:
    juxString m_faceName;
    int32_t m_pointSize = 0;
    int32_t m_bold = 0;
    int32_t m_italic = 0;
    int32_t m_underline = 0;
};

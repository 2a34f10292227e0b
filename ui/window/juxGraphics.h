// The surface type of a window's back buffer: a drawing surface with nothing added. Windows hold one
// next to the surface of their own device and let their components paint into it.
#pragma once

#include "ui/window/juxDrawable.h"

class juxGraphics : public juxDrawable {
  public:
    juxGraphics() = default;
    ~juxGraphics() override;
};

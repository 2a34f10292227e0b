// juxGraphics: only its destructor.
#include "ui/window/juxGraphics.h"

juxGraphics::~juxGraphics() = default;

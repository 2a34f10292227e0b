// The buttons of the shell's setup screens: a caption, a command id, a picture of the images folder and
// the handler its clicks go to.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/window/juxActionHandler.h"

// image: a file name in the images folder. The handler is not owned.
void SetUpImageButton(juxButton& button, const char16_t* caption, int commandId, const char16_t* image,
                      juxActionHandler* handler);

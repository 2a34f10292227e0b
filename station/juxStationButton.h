// How the station's dialogs set up a button: caption, command id, the picture of the images folder and
// the dialog as the receiver of its actions.
#pragma once

#include "ui/controls/juxButton.h"
#include "ui/window/juxActionHandler.h"
#include "ui/window/juxPaintEnvironment.h"

inline void SetUpStationButton(juxButton& button, const char16_t* caption, int command, const char16_t* image,
                               juxActionHandler* handler) {
    button.SetText(juxString(caption));
    button.SetCommandId(command);
    button.SetImage(juxGetImagePath(juxString(image)), 0);
    button.SetActionHandler(handler);
}

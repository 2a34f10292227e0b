// The setup screens' buttons.
#include "shell/setup/SetUpImageButton.h"

#include "ui/window/juxPaintEnvironment.h"

void SetUpImageButton(juxButton& button, const char16_t* caption, int commandId, const char16_t* image,
                      juxActionHandler* handler) {
    button.SetText(juxString(caption));
    button.SetCommandId(commandId);
    button.SetImage(juxGetImagePath(juxString(image)), 0);
    button.SetActionHandler(handler);
}

// The keyboard button's place and look.
#include "ui/controls/juxKeyboardButton.h"

#include "core/juxApplication.h"
#include "ui/window/juxComponent.h"
#include "ui/window/juxDrawable.h"
#include "ui/window/juxPaintEnvironment.h"

bool juxKeyboardButton::IsOffered(int fieldFlag, const juxComponent& field) {
    return fieldFlag != 0 && g_theApp().GetOnScreenKeyboard() != 0 && field.IsEnabled() != 0;
}

juxRect juxKeyboardButton::Place(const juxRect& bounds, bool offered) {
    const int right = bounds.GetRight();
    if (offered) {
        return juxRect(right - kWidth, bounds.y, kWidth, bounds.height);
    }
    return juxRect(right, bounds.y, 1, 1);
}

void juxKeyboardButton::Draw(juxDrawable& surface, const juxRect& button) {
    surface.DrawButton(button, juxString(), 1, 0, 0, 1, juxString(), 0, juxColor(), juxColor(), 0);
    juxRect drawn;
    surface.DrawImage(juxGetImagePath(juxString(kImageFile)), button, 1, drawn, 4);
}

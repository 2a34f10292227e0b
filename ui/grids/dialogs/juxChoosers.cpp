// The font and colour choosers: what goes in, what comes back.
#include "ui/grids/dialogs/juxChoosers.h"

#include "ui/grids/dialogs/juxColorChooserDialog.h"
#include "ui/grids/dialogs/juxFontChooserDialog.h"

#include <cmath>

namespace {

constexpr int kLongestFaceName = 31;

// The size as a whole number of points; a size no font has (negative, not a number, huge) starts the
// chooser without one.
int WholePoints(double size) {
    return std::isfinite(size) && size >= 0 && size < 10000 ? static_cast<int>(size) : 0;
}

} // namespace

int juxChooseFont(juxString& faceName, double& size, int& bold, int& italic, int& underline) {
    const int length = faceName.GetLength();
    const juxString startFace = length >= 1 && length <= kLongestFaceName ? faceName : juxString();
    juxFontChooserDialog dialog(startFace, WholePoints(size), bold != 0 ? 700 : 400, italic != 0);
    if (dialog.RunOverActiveWindow() != 1) {
        return 0;
    }
    if (!dialog.GetFace().IsEmpty()) {
        faceName = dialog.GetFace();
    }
    size = static_cast<double>(dialog.GetTenths() / 10);
    bold = dialog.GetWeight() == 700 ? 1 : 0;
    italic = dialog.IsItalic() ? 1 : 0;
    underline = 0;
    return 1;
}

int juxGetFont(juxString& faceName, double& size, int& bold, int& italic, int& underline) {
    return juxChooseFont(faceName, size, bold, italic, underline);
}

int juxChooseColor(juxColor& color) {
    juxColorChooserDialog dialog(color);
    if (dialog.RunOverActiveWindow() != 1) {
        return 0;
    }
    color = dialog.GetColor();
    return 1;
}

// The global settings dialog: its window and the right it asks for.
#include "shell/setup/Shared_SystemSetup.h"

#include "shell/setup/RefuseSetupWithoutRight.h"

Shared_SystemSetup::Shared_SystemSetup() = default;

Shared_SystemSetup::~Shared_SystemSetup() = default;

namespace {

// 40 pixels wider than the settings' layout was drawn for: at 900 the last cell of the telephone row,
// where "Ex. (###) ###-####" stands, is about 100 pixels wide and cuts the text's end with the fonts
// this system has. The extra width goes to the fill columns, that cell among them.
constexpr int kWidth = 940;
constexpr int kHeight = 600;

} // namespace

void Shared_SystemSetup::Build(WindowEvent*) {
    BuildAround(m_panel, kWidth, kHeight, juxString(u"Global Application Settings"));
    RefuseSetupWithoutRight(*this);
}

// The global settings dialog: its window and the right it asks for.
#include "shell/setup/Shared_SystemSetup.h"

#include "shell/setup/RefuseSetupWithoutRight.h"

Shared_SystemSetup::Shared_SystemSetup() = default;

Shared_SystemSetup::~Shared_SystemSetup() = default;

void Shared_SystemSetup::Build(WindowEvent*) {
    BuildAround(m_panel, 900, 600, juxString(u"Global Application Settings"));
    RefuseSetupWithoutRight(*this);
}

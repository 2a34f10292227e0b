// The exports' folder chooser.
#include "output/reports/juxWorkbookExport.h"

#include "ui/window/juxComponent.h"

bool juxWorkbookExport::ChooseFolder(juxComponent&, juxString&) {
    return false;
}

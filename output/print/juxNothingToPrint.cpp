// The box of a print command over an empty list.
#include "output/print/juxNothingToPrint.h"

#include "ui/window/juxComponent.h"

void juxShowNothingToPrint(juxComponent& owner) {
    owner.ShowInformation(u"There is nothing to print.", u"Nothing to print");
}

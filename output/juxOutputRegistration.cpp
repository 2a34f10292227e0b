/*
 * Binds each label screen's name to the juxOpenOnStack instance for its class, ready for opening
 * by name.
 */
#include "output/juxOutputRegistration.h"

#include "core/juxRegisteredServices.h"
#include "output/labels/Shared_BarcodeLabelMaker.h"
#include "output/labels/Shared_LabelMaker.h"

void juxRegisterOutputEntries() {
    juxRegisterScreen(u"Shared_BarcodeLabelMaker", juxOpenOnStack<Shared_BarcodeLabelMaker>);
    juxRegisterScreen(u"Shared_LabelMaker", juxOpenOnStack<Shared_LabelMaker>);
}

// What the touch item chooser hands its host: every checked item of a successful "Add To Invoice", then
// the end of the choice. The host (the sale screen) implements it and sets itself on the chooser.
#pragma once

#include "sales/chooser/juxPOSItemChooser.h"

class juxPOSItemChooserListener {
  public:
    virtual ~juxPOSItemChooserListener() = default;

    // One call per checked item, in list order. The record stays the chooser's and is valid during the
    // call only.
    virtual void ItemChosen(juxPOSItemChooser::ChooserItem* item) = 0;
    // After the last ItemChosen of a hand-over, and when the category page's Cancel is pressed.
    virtual void ChooserDone() = 0;
};

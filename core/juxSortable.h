// The one-operation comparison interface of the controls that order their items (the list box, the
// table grid): Compare tells which of two items of the implementer comes first. It sorts nothing
// itself and keeps no state.
#pragma once

#include "core/juxObject.h"

class juxSortable {
  public:
    virtual ~juxSortable() = default;

    // Negative, 0 or positive as first sorts before, with or after second, by the implementer's own
    // order; items that are null or not the implementer's answer 0.
    virtual int Compare(const juxObject* first, const juxObject* second) = 0;
};

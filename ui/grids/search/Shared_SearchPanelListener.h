// Who hears the search panel's two requests: Find with the chosen column, operator and typed value
// (the panel has checked that none is empty), and Show All.
#pragma once

#include "core/juxString.h"

class Shared_SearchPanelListener {
  public:
    virtual ~Shared_SearchPanelListener() = default;
    virtual void FindRequested(const juxString& column, const juxString& op, const juxString& value) = 0;
    virtual void ShowAllRequested() = 0;
};

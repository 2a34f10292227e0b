// What a tabbed pane asks for the index of the tab it is to select; a negative answer selects none.
#pragma once

class juxTabbedPaneListener {
  public:
    virtual ~juxTabbedPaneListener() = default;
    virtual int GetTabIndexToSelect() = 0;
};

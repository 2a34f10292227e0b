// What a caption bar reports: a press on one of its three boxes.
#pragma once

class juxCaptionBarListener {
  public:
    virtual void MinimizeBoxPressed() = 0;
    virtual void MaximizeBoxPressed() = 0;
    virtual void CloseBoxPressed() = 0;

  protected:
    ~juxCaptionBarListener() = default;
};

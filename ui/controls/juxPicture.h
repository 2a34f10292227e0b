// One picture file in a framed box: the photo on the employee, customer and product forms, the picture
// of the login card, the preview of a scanned image. The picture is drawn at its own size, placed left,
// right or centred by the alignment and centred vertically, and shrunk to the box where it is larger;
// a missing, unreadable or oversized file leaves the box empty. A double click on an enabled, showing
// picture sends its path (as given) to the action handler, for a larger view or another choice.
#pragma once

#include "ui/window/juxComponent.h"

#include <cstdint>

class juxPicture : public juxComponent {
  public:
    // Class name "juxPicture", not focusable, border on, centred (alignment 4), no path.
    juxPicture();
    ~juxPicture() override;

    void Paint(juxDrawable* surface, juxRect rect) override;
    void MouseDoubleClicked(MouseEvent* event) override;

    // Stores the full path (empty: an empty box) and the option, which has no effect; repaints. 1.
    int SetImage(const juxString& path, int32_t option);
    const juxString& GetImage() const { return m_imagePath; }
    int32_t GetImageOption() const { return m_option; }

  private:
    juxString m_imagePath;
    int32_t m_option = 0;
};

// The font chooser (juxChooseFont), titled "Font": the installed families, the faces of the chosen
// family with their weight and slant, a size in points with one decimal, and a sample line. It starts on
// the face, size, weight and slant handed in; a face that names no installed family (a face the canvas
// maps, such as "Arial") is offered as a family of its own with the four usual faces, so that it stays
// chosen. OK with no size above 0 warns and stays open. Enter accepts (through the same check) and
// Escape cancels.
#pragma once

#include "platform/canvas/CanvasFontList.h"
#include "ui/controls/juxComboBox.h"
#include "ui/controls/juxLabel.h"
#include "ui/controls/juxMaskedField.h"
#include "ui/grids/dialogs/juxGetValueDialog.h"
#include "ui/window/juxDataChangeHandler.h"
#include "ui/window/juxSelectionHandler.h"

#include <vector>

class juxFontChooserDialog : public juxGetValueDialog,
                             public juxSelectionHandler,
                             public juxDataChangeHandler {
  public:
    // face: empty for none; points: the size field's start; weight 100 to 1000.
    juxFontChooserDialog(const juxString& face, int points, int weight, bool italic);
    ~juxFontChooserDialog() override;

    // 560 x 300: "Font:", "Font style:" and "Size:" over the family list, the face list and the size
    // field; the sample under them; the buttons.
    void Build(WindowEvent* event) override;
    // AcceptIfSized.
    void OnOK() override;
    // The size in tenths from the field; not above 0, the warning "Please enter a font size" / "Font"
    // and the dialog stays open; else accepted and closed.
    void AcceptIfSized();
    // A family chosen: its faces, the one nearest the current weight and slant chosen; a face chosen:
    // its weight and slant. The sample follows.
    void HandleSelection(SelectionEvent* event) override;
    // The size typed: the sample follows.
    void HandleDataChange(ChangeEvent* event) override;

    // The chosen family, empty while none is.
    const juxString& GetFace() const { return m_face; }
    // The size as typed, in tenths of a point (10.5 is 105); 0 while the field holds no size.
    int GetTenths();
    int GetWeight() const { return m_weight; }
    bool IsItalic() const { return m_italic; }

    juxComboBox& GetFamilyList() { return m_familyList; }
    juxComboBox& GetFaceList() { return m_faceList; }
    juxMaskedField& GetSizeField() { return m_sizeField; }
    juxLabel& GetSample() { return m_sample; }

  private:
    // The faces of the chosen family (or the usual four), the nearest one chosen.
    void FillFaces();
    void UpdateSample();

    std::vector<CanvasFontFamily> m_families;
    std::vector<CanvasFontFace> m_faces;
    juxString m_face;
    int m_points;
    int m_weight;
    bool m_italic;
    juxLabel m_familyLabel;
    juxLabel m_faceLabel;
    juxLabel m_sizeLabel;
    juxComboBox m_familyList;
    juxComboBox m_faceList;
    juxMaskedField m_sizeField;
    juxLabel m_sample;
};

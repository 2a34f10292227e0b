// The font chooser: the families and faces from the canvas, the size, the sample and the check on OK.
#include "ui/grids/dialogs/juxFontChooserDialog.h"

#include "ui/controls/juxTablePanel.h"
#include "ui/window/SelectionEvent.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

// What any family can be drawn in: fontconfig substitutes, or pango slants and emboldens.
std::vector<CanvasFontFace> UsualFaces() {
    return {
        {u"Regular", 400, false}, {u"Italic", 400, true}, {u"Bold", 700, false}, {u"Bold Italic", 700, true}};
}

// The same slant first, then the nearest weight; the lighter face on a tie.
int NearestFace(const std::vector<CanvasFontFace>& faces, int weight, bool italic) {
    // A wrong slant costs 10000, more than any two weights can differ by. For 600 upright among
    // the usual faces, Regular is 200 away, Bold 100 and the italics over 10000, so Bold wins. The
    // strict comparison keeps the earlier face on a tie: 550 gives Regular. With no faces the
    // result is 0.
    int best = 0;
    int bestDistance = INT_MAX;
    for (size_t i = 0; i < faces.size(); ++i) {
        const int distance = std::abs(faces[i].weight - weight) + (faces[i].italic != italic ? 10000 : 0);
        if (distance < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace

juxFontChooserDialog::juxFontChooserDialog(const juxString& face, int points, int weight, bool italic)
    : juxGetValueDialog(KeyOptions::EnterAndEscape), m_face(face), m_points(points), m_weight(weight),
      m_italic(italic) {
    SetTitle(juxString(u"Font"));
}

juxFontChooserDialog::~juxFontChooserDialog() = default;

void juxFontChooserDialog::Build(WindowEvent*) {
    BuildFrame(560, 300);
    const std::pair<juxLabel*, const char16_t*> captions[] = {
        {&m_familyLabel, u"Font:"}, {&m_faceLabel, u"Font style:"}, {&m_sizeLabel, u"Size:"}};
    for (const auto& [label, caption] : captions) {
        label->SetText(juxString(caption));
        label->SetAlignment(0);
    }

    m_families = ListCanvasFontFamilies();
    const bool listed =
        std::any_of(m_families.begin(), m_families.end(), [this](const CanvasFontFamily& family) {
            return m_face.EqualsNoCase(juxString(family.name.c_str()));
        });
    // The added family carries the name exactly as handed in, so that SelectByText below finds it.
    if (!m_face.IsEmpty() && !listed) {
        m_families.push_back(CanvasFontFamily{m_face.Str(), UsualFaces()});
    }
    m_familyList.RemoveAllItems();
    for (const CanvasFontFamily& family : m_families) {
        const juxString name(family.name.c_str());
        m_familyList.AddItem(name, name, 1);
    }
    m_familyList.SetSelectionHandler(this);
    m_faceList.SetSelectionHandler(this);
    // When a family gets selected, its faces are left to HandleSelection, which is why both
    // handlers are attached before this. FillFaces is called directly only when there is no family
    // to select.
    if (m_face.IsEmpty() || m_familyList.SelectByText(m_face) == 0) {
        FillFaces();
    }

    m_sizeField.SetNumeric(1);
    // A start size of 0 or less leaves the field empty, so OK asks for a size.
    m_sizeField.SetValue(m_points > 0 ? juxString::FromInt(m_points) : juxString());
    m_sizeField.SetDataChangeHandler(this);
    m_sample.SetText(juxString(u"AaBbYyZz"));
    m_sample.SetAlignment(1);
    m_sample.SetBorderFlags(1);

    constexpr int fill = juxTablePanel::Fill;
    // The sample spans all four columns in the stretching row; the buttons sit in the last two,
    // under the size field.
    LayOut({fill, 160, kButtonColumnWidth, kButtonColumnWidth}, {25, 25, 10, fill, 15, 25});
    juxTablePanel* pane = GetContentPane();
    pane->Add(&m_familyLabel, 0, 0, 1, 1, -1);
    pane->Add(&m_faceLabel, 1, 0, 1, 1, -1);
    pane->Add(&m_sizeLabel, 2, 0, 2, 1, -1);
    pane->Add(&m_familyList, 0, 1, 1, 1, -1);
    pane->Add(&m_faceList, 1, 1, 1, 1, -1);
    pane->Add(&m_sizeField, 2, 1, 1, 1, -1);
    pane->Add(&m_sample, 0, 3, 4, 1, -1);
    pane->Add(&GetOkButton(), 2, 5, 1, 1, -1);
    pane->Add(&GetCancelButton(), 3, 5, 1, 1, -1);
    UpdateSample();
}

void juxFontChooserDialog::FillFaces() {
    // The usual faces stand in while no family is chosen or the name matches none.
    m_faces = UsualFaces();
    for (const CanvasFontFamily& family : m_families) {
        if (m_face.EqualsNoCase(juxString(family.name.c_str()))) {
            m_faces = family.faces;
            break;
        }
    }
    // Emptying the list reports no face, which leaves weight and slant as they are.
    const int nearest = NearestFace(m_faces, m_weight, m_italic);
    m_faceList.RemoveAllItems();
    // Rows are added in the order of m_faces, so a row's index is also the face's index;
    // HandleSelection relies on that.
    for (size_t i = 0; i < m_faces.size(); ++i) {
        const juxString name =
            m_faces[i].name.empty() ? juxString(u"Regular") : juxString(m_faces[i].name.c_str());
        m_faceList.AddItem(name, juxString::FromInt(static_cast<int>(i)), 0);
    }
    // Once this selection is reported, the face's own weight and slant become the current ones.
    // Going from Bold 700 to a family with only a 400 face sets the weight to 400, and the next
    // family is matched against 400.
    m_faceList.SelectIndex(nearest);
}

void juxFontChooserDialog::HandleSelection(SelectionEvent* event) {
    if (event == nullptr) {
        return;
    }
    if (event->GetSourceId() == m_familyList.GetId()) {
        const juxString family = m_familyList.GetSelectedText();
        // No selected text, as when nothing is selected, keeps the family and its faces as they
        // are.
        if (!family.IsEmpty()) {
            m_face = family;
            FillFaces();
        }
    } else if (event->GetSourceId() == m_faceList.GetId()) {
        const int index = m_faceList.GetSelectedIndex();
        // An index of -1, while the face list is being refilled, must not touch the weight and
        // slant that the refill is matching.
        if (index >= 0 && index < static_cast<int>(m_faces.size())) {
            m_weight = m_faces[static_cast<size_t>(index)].weight;
            m_italic = m_faces[static_cast<size_t>(index)].italic;
        }
    }
    UpdateSample();
}

void juxFontChooserDialog::HandleDataChange(ChangeEvent*) {
    UpdateSample();
}

int juxFontChooserDialog::GetTenths() {
    const double points = m_sizeField.GetValue().ToDouble();
    // Whatever was typed, a size the tenths can hold.
    if (!std::isfinite(points) || points <= 0 || points >= 10000) {
        return 0;
    }
    // Rounded, so that a product just below a whole number does not lose a tenth: 10.5 gives 105.
    // A size under 0.05, such as 0.04, rounds to 0 and counts as no size.
    return static_cast<int>(std::lround(points * 10));
}

void juxFontChooserDialog::UpdateSample() {
    // The sample uses whole points from 1 to 72: 10.5 is shown at 10, 96 at 72, and an empty field
    // at 1. The size the caller reads is not limited by this.
    const int points = std::clamp(GetTenths() / 10, 1, 72);
    // The sample knows only plain and bold, split at 600: a 500 face looks plain, 600 and 900 look
    // equally bold.
    m_sample.SetFont(m_face.IsEmpty() ? juxString(kDefaultComponentFontName) : m_face, points,
                     m_weight >= 600 ? 1 : 0, m_italic ? 1 : 0);
}

void juxFontChooserDialog::OnOK() {
    AcceptIfSized();
}

void juxFontChooserDialog::AcceptIfSized() {
    if (GetTenths() <= 0) {
        ShowWarning(juxString(u"Please enter a font size"), juxString(u"Font"));
        return;
    }
    // The call names the base class on purpose: a plain OnOK() would reach the override above,
    // which calls this method again without end.
    juxGetValueDialog::OnOK();
}

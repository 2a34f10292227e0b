// The colour chooser's layout, the fields and the preview.
#include "ui/grids/dialogs/juxColorChooserDialog.h"

#include "core/Event.h"
#include "ui/controls/juxTablePanel.h"

#include <algorithm>

juxColorChooserDialog::juxColorChooserDialog(const juxColor& start)
    : juxGetValueDialog(KeyOptions::EnterAndEscape), m_start(start) {
    SetTitle(juxString(u"Color"));
}

juxColorChooserDialog::~juxColorChooserDialog() = default;

void juxColorChooserDialog::Build(WindowEvent*) {
    BuildFrame(520, 300);
    const char16_t* captions[3] = {u"Red:", u"Green:", u"Blue:"};
    for (size_t i = 0; i < m_fields.size(); ++i) {
        m_labels[i].SetText(juxString(captions[i]));
        m_labels[i].SetAlignment(2);
        m_fields[i].SetRange(0, 255, 1);
        m_fields[i].SetEditable(1);
        m_fields[i].SetDataChangeHandler(this);
    }
    m_grid.SetActionHandler(this);
    m_preview.SetBorderFlags(1);
    constexpr int fill = juxTablePanel::Fill;
    LayOut({fill, 10, 60, kButtonColumnWidth, kButtonColumnWidth}, {25, 25, 25, 10, fill, 15, 25});
    juxTablePanel* pane = GetContentPane();
    pane->Add(&m_grid, 0, 0, 1, 5, -1);
    for (int i = 0; i < 3; ++i) {
        pane->Add(&m_labels[static_cast<size_t>(i)], 2, i, 1, 1, -1);
        pane->Add(&m_fields[static_cast<size_t>(i)], 3, i, 2, 1, -1);
    }
    pane->Add(&m_preview, 2, 4, 3, 1, -1);
    pane->Add(&GetOkButton(), 3, 6, 1, 1, -1);
    pane->Add(&GetCancelButton(), 4, 6, 1, 1, -1);
    ShowColor(m_start);
}

juxColor juxColorChooserDialog::GetColor() const {
    int parts[3] = {0, 0, 0};
    for (size_t i = 0; i < m_fields.size(); ++i) {
        parts[i] = std::clamp(m_fields[i].GetValue().ToInt(), 0, 255);
    }
    return juxColor(parts[0], parts[1], parts[2]);
}

void juxColorChooserDialog::ShowColor(const juxColor& color) {
    const int parts[3] = {color.red, color.green, color.blue};
    for (size_t i = 0; i < m_fields.size(); ++i) {
        m_fields[i].SetValue(juxString::FromInt(std::clamp(parts[i], 0, 255)));
    }
    m_grid.ChooseColor(color);
    m_preview.SetBackgroundColor(GetColor());
}

void juxColorChooserDialog::HandleAction(ActionEvent* event) {
    if (event != nullptr && event->GetSourceId() == m_grid.GetId()) {
        const int chosen = m_grid.GetChosen();
        if (chosen >= 0) {
            ShowColor(juxBasicColorGrid::GetColors()[static_cast<size_t>(chosen)]);
        }
        return;
    }
    juxGetValueDialog::HandleAction(event);
}

void juxColorChooserDialog::HandleDataChange(ChangeEvent*) {
    const juxColor color = GetColor();
    m_grid.ChooseColor(color);
    m_preview.SetBackgroundColor(color);
}

// The colour pair dialog: its layout and its buttons.
#include "ui/grids/dialogs/juxGetBackgroundAndForegroundColors.h"

#include "core/Event.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/grids/dialogs/juxChoosers.h"
#include "ui/window/juxColorScheme.h"

// Shows two colours as label backgrounds and lets the user change either one before accepting. The
// swatches are the only store for the colours: the constructor gives them defaults, a caller may
// overwrite these before the dialog runs, ChooseFor repaints them, and the caller reads them back
// afterwards. Build makes the dialog the handler of both "..." buttons, and HandleAction routes
// each click by its source id.
juxGetBackgroundAndForegroundColors::juxGetBackgroundAndForegroundColors()
    : juxGetValueDialog(KeyOptions::EnterAndEscape) {
    m_backgroundSwatch.SetBackgroundColor(juxDefaultBackgroundColor());
    m_foregroundSwatch.SetBackgroundColor(juxDefaultTextColor());
}

juxGetBackgroundAndForegroundColors::~juxGetBackgroundAndForegroundColors() = default;

void juxGetBackgroundAndForegroundColors::Build(WindowEvent*) {
    BuildFrame(500, 160);
    SetTitle(juxString(u"Color Picker"));
    m_backgroundLabel.SetText(juxString(u"Background Color:"));
    m_backgroundLabel.SetAlignment(2);
    m_foregroundLabel.SetText(juxString(u"Foreground Color:"));
    m_foregroundLabel.SetAlignment(2);
    for (juxLabel* swatch : {&m_backgroundSwatch, &m_foregroundSwatch}) {
        swatch->SetBorderFlags(1);
    }
    // Both buttons carry the same text and the same handler, so only their ids tell them apart in
    // HandleAction.
    for (juxButton* button : {&m_backgroundButton, &m_foregroundButton}) {
        button->SetText(juxString(u"..."));
        button->SetActionHandler(this);
    }
    constexpr int fill = juxTablePanel::Fill;
    LayOut({fill, kButtonColumnWidth, kButtonColumnWidth}, {25, 25, 15, 25});
    juxTablePanel* pane = GetContentPane();
    pane->Add(&m_backgroundLabel, 0, 0, 1, 1, -1);
    pane->Add(&m_backgroundSwatch, 1, 0, 1, 1, -1);
    pane->Add(&m_backgroundButton, 2, 0, 1, 1, -1);
    pane->Add(&m_foregroundLabel, 0, 1, 1, 1, -1);
    pane->Add(&m_foregroundSwatch, 1, 1, 1, 1, -1);
    pane->Add(&m_foregroundButton, 2, 1, 1, 1, -1);
    pane->Add(&GetOkButton(), 1, 3, 1, 1, -1);
    pane->Add(&GetCancelButton(), 2, 3, 1, 1, -1);
}

void juxGetBackgroundAndForegroundColors::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    const int64_t source = event->GetSourceId();
    // The base handler is not called from this override, so OK and Cancel need their own branches
    // here; a source that matches no branch is ignored.
    if (source == GetOkButton().GetId()) {
        OnOK();
    } else if (source == GetCancelButton().GetId()) {
        OnCancel();
    } else if (source == m_backgroundButton.GetId()) {
        ChooseFor(m_backgroundSwatch);
    } else if (source == m_foregroundButton.GetId()) {
        ChooseFor(m_foregroundSwatch);
    }
}

void juxGetBackgroundAndForegroundColors::ChooseFor(juxLabel& swatch) {
    juxColor color;
    // The chooser works on a local colour, so the swatch is touched only after the answer 1.
    if (juxChooseColor(color) == 1) {
        swatch.SetBackgroundColor(color);
    }
}

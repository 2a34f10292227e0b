// The category edit dialog.
#include "inventory/setup/Shared_Category.h"

#include "core/Event.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/grids/dialogs/juxGetValue.h"
#include "ui/window/juxColorScheme.h"

// Lets the user enter a category's name and choose its icon colours, and hands the result back
// through its fields. The caller sets name and colours, shows the dialog and then tests IsAccepted
// before reading anything. While the window is open the preview label shows the chosen colours;
// OnOK copies them from there into the members, so the caller gets what was last shown.
Shared_Category::Shared_Category()
    : m_background(juxDefaultBackgroundColor()), m_textColor(juxDefaultTextColor()) {
    m_nameCaption.SetText(juxString(u"Category Name:"));
    m_nameCaption.SetAlignment(2);
    m_preview.SetText(juxString(u"Icon Colors"));
    m_preview.SetAlignment(1);
    m_preview.SetBorder(1);
    m_setColorsButton.SetText(juxString(u"Set Colors"));
    m_setColorsButton.SetCommandId(kSetColorsCommand);
    m_setColorsButton.SetActionHandler(this);
    juxSetUpImageButton(m_okButton, u"OK", kOkCommand, u"ok.gif", this);
    juxSetUpImageButton(m_cancelButton, u"Cancel", kCancelCommand, u"cancel.gif", this);
    m_reportSeparatelyBox.SetText(juxString(u"Report Separately"));
}

Shared_Category::~Shared_Category() = default;

// Changes only the members. Before Show that is enough, since Build copies them to the preview;
// with the window open the preview must be updated as well, as HandleAction does.
void Shared_Category::SetColors(const juxColor& background, const juxColor& text) {
    m_background = background;
    m_textColor = text;
}

void Shared_Category::Build(WindowEvent*) {
    SetSize(450, 200);
    SetTitle(juxString(u"Category"));
    SetCentered(1);
    // Clears the mark of an earlier showing; OnCancel relies on this and only closes.
    m_accepted = 0;
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int width : {juxTablePanel::Fill, 150, 100, 100, juxTablePanel::Fill}) {
        pane->AddColumn(width);
    }
    // Row 0 holds the name, row 1 the preview and its button, row 2 is a 15-pixel gap and row 3
    // holds OK and Cancel.
    for (int height : {25, 25, 15, 30}) {
        pane->AddRow(height);
    }
    m_preview.SetBackgroundColor(m_background);
    m_preview.SetForegroundColor(m_textColor);
    pane->Add(&m_nameCaption, 1, 0, 1, 1, -1);
    pane->Add(&m_nameField, 2, 0, 2, 1, -1);
    pane->Add(&m_preview, 2, 1, 1, 1, -1);
    pane->Add(&m_setColorsButton, 3, 1, 1, 1, -1);
    pane->Add(&m_okButton, 2, 3, 1, 1, -1);
    pane->Add(&m_cancelButton, 3, 3, 1, 1, -1);
}

void Shared_Category::OnOK() {
    m_preview.GetBackgroundColor(m_background);
    m_preview.GetForegroundColor(m_textColor);
    m_accepted = 1;
    Close();
}

void Shared_Category::OnCancel() {
    Close();
}

void Shared_Category::HandleAction(ActionEvent* event) {
    if (event != nullptr && event->GetId() == kSetColorsCommand) {
        // The colour picker works on local copies, so dismissing it leaves both the members and
        // the preview alone.
        juxColor background;
        juxColor text;
        m_preview.GetBackgroundColor(background);
        m_preview.GetForegroundColor(text);
        // Members and preview are changed together here. A later Cancel does not undo this, but it
        // leaves m_accepted at 0, and the caller then ignores the colours.
        if (juxGetColors(this, background, text) == 1) {
            SetColors(background, text);
            m_preview.SetBackgroundColor(background);
            m_preview.SetForegroundColor(text);
        }
        return;
    }
    // Everything except Set Colors goes this way, a null event included, which is why the test
    // above checks for null first.
    juxRouteOkCancel(*this, event, kOkCommand, kCancelCommand);
}

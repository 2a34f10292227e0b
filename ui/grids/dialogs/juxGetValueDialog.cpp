// The shared frame of the get-value dialogs: buttons, keys, accepting and cancelling, and where the
// dialog opens.
#include "ui/grids/dialogs/juxGetValueDialog.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "core/juxBase.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/window/juxFrame.h"
#include "ui/window/juxPaintEnvironment.h"
#include "ui/window/juxWindowSystem.h"

namespace {

// Keeps one accepted flag through a modal run: building the buttons clears it, OnOK sets it,
// OnCancel clears it, and the run methods return it once the show call comes back. Both buttons
// name this object as their action handler, so a click arrives in HandleAction and goes on to the
// virtual OnOK or OnCancel, which a derived dialog can override to collect its values first. The
// layout helpers are meant to be called from a derived Build, the frame and buttons before the
// controls are placed in the content pane.
juxString StandardImage(const char16_t* fileName) {
    const juxString folder = g_theApp().GetImagesFolder();
    // No folder must not turn into a path from the file-system root.
    if (folder.IsEmpty()) {
        return juxString();
    }
    return folder + GetPathSeparator() + juxString(fileName);
}

} // namespace

juxGetValueDialog::juxGetValueDialog(KeyOptions keys) {
    if (keys == KeyOptions::EnterAndEscape) {
        SetEnterAccepts(1);
        SetEscapeCancels(1);
    } else {
        // The note and the selection dialog leave both keys to their note area or their list.
        SetKeysGoToFocusedControl(1);
    }
}

juxGetValueDialog::~juxGetValueDialog() = default;

void juxGetValueDialog::OnOK() {
    m_accepted = 1;
    Close();
}

void juxGetValueDialog::OnCancel() {
    m_accepted = 0;
    Close();
}

void juxGetValueDialog::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    // Calls the virtual methods instead of setting the flag here, so an override of OnOK also runs
    // for a click on the button.
    if (event->GetId() == kOkCommand) {
        OnOK();
    } else if (event->GetId() == kCancelCommand) {
        OnCancel();
    }
}

int juxGetValueDialog::Run(juxComponent* parent) {
    juxComponent* owner = parent != nullptr ? parent : g_theApp().GetMainFrame();
    if (owner != nullptr) {
        Show(owner);
    } else {
        // The caption is translated on this path; the message box passes its title to ShowUnowned
        // untouched.
        ShowUnowned(TranslateLabel(GetTitle()));
    }
    return m_accepted;
}

int juxGetValueDialog::RunOverActiveWindow() {
    juxWindow* active = nullptr;
    if (platform::Platform* platform = juxGetPlatform()) {
        // A window procedure that is not a juxWindow casts to null, and Run then falls back to the
        // main frame.
        active = dynamic_cast<juxWindow*>(juxFindWindowProcedure(platform->GetActiveWindow()));
    }
    return Run(active);
}

int juxGetValueDialog::RunOverParent(juxComponent* parent) {
    // Cleared before the null check, so a refused call leaves IsAccepted at 0 even after an
    // earlier accepted run of the same object.
    m_accepted = 0;
    if (parent == nullptr) {
        return 0;
    }
    juxWindow* window = parent->GetWindow();
    // A parent that has no window is itself passed on as the owner.
    Show(window != nullptr ? window : parent);
    return m_accepted;
}

void juxGetValueDialog::FlattenBreaks(juxString& text) {
    // Replaces character for character, so the length never changes and "\r\n" becomes two blanks.
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text.GetAt(i) == u'\r' || text.GetAt(i) == u'\n') {
            text.SetAt(i, u' ');
        }
    }
}

void juxGetValueDialog::BuildFrame(int width, int height) {
    SetSize(width, height);
    SetCentered(1);
    BuildButtons(ButtonImages::Standard);
}

void juxGetValueDialog::BuildButtons(ButtonImages images) {
    // Matters when one object is run again: a 1 left from the earlier run would otherwise survive
    // a close that goes through neither button.
    m_accepted = 0;
    m_okButton.SetText(juxString(u"OK"));
    m_okButton.SetCommandId(kOkCommand);
    m_okButton.SetActionHandler(this);
    m_cancelButton.SetText(juxString(u"Cancel"));
    m_cancelButton.SetCommandId(kCancelCommand);
    m_cancelButton.SetActionHandler(this);
    if (images == ButtonImages::Standard) {
        m_okButton.SetImage(StandardImage(u"ok.gif"), 0);
        m_cancelButton.SetImage(StandardImage(u"cancel.gif"), 0);
    }
}

void juxGetValueDialog::BuildOneInput(juxString& prompt, juxLabel& promptLabel, juxComponent& input) {
    BuildFrame(500, 160);
    // Works on the caller's own string, which keeps the blanks afterwards.
    FlattenBreaks(prompt);
    promptLabel.SetText(prompt);
    promptLabel.SetAlignment(0);
    constexpr int fill = juxTablePanel::Fill;
    // Row 2 is the 15-pixel gap and holds no control. The buttons take the two fixed columns of
    // row 3, while the prompt and the input span all four columns.
    LayOut({fill, fill, kButtonColumnWidth, kButtonColumnWidth}, {25, 25, 15, 25});
    juxTablePanel* pane = GetContentPane();
    pane->Add(&promptLabel, 0, 0, 4, 1, -1);
    pane->Add(&input, 0, 1, 4, 1, -1);
    pane->Add(&m_okButton, 2, 3, 1, 1, -1);
    pane->Add(&m_cancelButton, 3, 3, 1, 1, -1);
}

void juxGetValueDialog::LayOut(std::initializer_list<int> columns, std::initializer_list<int> rows) {
    LayOut(columns, rows, Insets{20, 10, 20, 10});
}

void juxGetValueDialog::LayOut(std::initializer_list<int> columns, std::initializer_list<int> rows,
                               Insets insets) {
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(insets.left, insets.top, insets.right, insets.bottom);
    for (int column : columns) {
        pane->AddColumn(column);
    }
    for (int row : rows) {
        pane->AddRow(row);
    }
}

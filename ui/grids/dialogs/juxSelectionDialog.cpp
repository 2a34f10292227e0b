// The selection dialog: where it opens, its layout and its answer.
#include "ui/grids/dialogs/juxSelectionDialog.h"

#include "core/juxPoint.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/window/juxWindowSystem.h"

// Enter and Escape go to the list.
juxSelectionDialog::juxSelectionDialog(juxComponent* anchor)
    : juxGetValueDialog(KeyOptions::None), m_anchor(anchor) {
    // It opens where Build places it.
    SetCentered(0);
}

juxSelectionDialog::~juxSelectionDialog() = default;

// The text is only kept in m_texts; it reaches the list when Build runs.
int juxSelectionDialog::AddItem(const juxString& text) {
    m_texts.push_back(text);
    return 1;
}

int juxSelectionDialog::Choose(juxComponent* parent, const juxString&, juxString& chosen) {
    // Clears the mark of an earlier run, so that a dialog used again and then closed without OK
    // does not report the old acceptance.
    SetAccepted(0);
    Show(parent);
    if (IsAccepted() == 0) {
        return 0;
    }
    juxString text;
    juxString value;
    if (m_list.GetSelectedItem(text, value) == 0) {
        return 0;
    }
    chosen = text;
    return 1;
}

void juxSelectionDialog::Build(WindowEvent*) {
    if (m_anchor == nullptr) {
        return;
    }
    SetSize(kSize, kSize);
    const juxRect anchor = m_anchor->GetBounds();
    // The lowest pixel row of the anchor, so the list touches it without a gap.
    juxPoint corner(anchor.x, anchor.y + anchor.height - 1);
    if (juxWindow* window = m_anchor->GetWindow()) {
        window->ClientToScreen(corner);
    }
    platform::Size screen{0, 0};
    if (platform::Platform* platform = juxGetPlatform()) {
        screen = platform->GetScreenSize();
    }
    int x = corner.x;
    int y = corner.y;
    // Moves left only if the list still starts on the screen. At x 1700 with an anchor 150 wide on
    // a 1920 screen, 2100 is too far, so x becomes 1450 and both right edges meet at 1850.
    if (x + kSize > screen.width && x + anchor.width - kSize >= 0) {
        x = x + anchor.width - kSize;
    }
    // The same test upwards: y 900, anchor height 25, screen height 1080 gives 475. The list then
    // ends at 875, just above the anchor's top at 876.
    if (y + kSize > screen.height && y - anchor.height - kSize >= 0) {
        y = y - anchor.height - kSize;
    }
    SetLocation(x, y);

    BuildButtons(ButtonImages::None);
    m_list.SetTitle(GetTitle());

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(0, 0, 0, 0);
    for (int column : {juxTablePanel::Fill, juxTablePanel::Fill, 100, 100}) {
        pane->AddColumn(column);
    }
    pane->AddRow(juxTablePanel::Fill);
    pane->AddRow(30);
    pane->Add(&m_list, 0, 0, 4, 1, -1);
    pane->Add(&GetOkButton(), 2, 1, 1, 1, -1);
    pane->Add(&GetCancelButton(), 3, 1, 1, 1, -1);

    // Emptied first, so a repeated Build does not list the texts twice.
    m_list.RemoveAllItems();
    for (const juxString& text : m_texts) {
        m_list.AddItem(text, text, 0);
    }
}

// The customer types dialog: its layout, and adding, editing, deleting and picking a type.
#include "customers/setup/Shared_CustomerTypes.h"

#include "core/Event.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/grids/dialogs/juxGetValue.h"
#include "ui/grids/table/juxTableCurrentRowSteps.h"

namespace {

// Both names reach the database through the grid: Build binds the grid to the table and declares
// the column, and NewType, EditType and SelectType address their cells by the same column key, so
// a changed key has to stay one constant for all of them.
constexpr const char16_t* kTypesTable = u"customertypes";
constexpr const char16_t* kTypeColumn = u"customertype";

// The type typed in the prompt, starting from text; false when the user cancelled.
bool AskForType(juxComponent* parent, juxString& text) {
    int passwordFlag = 0;
    return juxGetString(parent, juxString(u"Customer Type:"), text, passwordFlag, juxString(u"Customer Type")) != 0;
}

} // namespace

Shared_CustomerTypes::Shared_CustomerTypes() = default;

Shared_CustomerTypes::~Shared_CustomerTypes() = default;

void Shared_CustomerTypes::Build(WindowEvent*) {
    SetSize(600, 500);
    SetTitle(juxString(u"Customer Types"));
    SetCentered(1);
    // Cleared on each build, so a dialog shown a second time does not report the OK of its
    // previous run.
    m_result = 0;

    // The entries hold references, so the loop sets up the member buttons themselves. The command
    // given here is what HandleAction switches on; a button added without a case there does
    // nothing.
    const struct {
        juxButton& button;
        const char16_t* caption;
        int command;
    } buttons[] = {
        {m_okButton, u"OK", kOkCommand},
        {m_newButton, u"New", kNewCommand},
        {m_deleteButton, u"Delete", kDeleteCommand},
        {m_editButton, u"Edit", kEditCommand},
    };
    for (const auto& entry : buttons) {
        entry.button.SetText(juxString(entry.caption));
        entry.button.SetCommandId(entry.command);
        entry.button.SetActionHandler(this);
    }
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    // The Fill column takes the width left over and so pushes OK to the right edge, away from New,
    // Edit and Delete. The 15 high row is the gap between grid and buttons.
    for (int column : {100, 100, 100, juxTablePanel::Fill, 100}) {
        pane->AddColumn(column);
    }
    for (int row : {juxTablePanel::Fill, 15, 30}) {
        pane->AddRow(row);
    }
    pane->Add(&m_grid, 0, 0, 5, 1, -1);
    pane->Add(&m_newButton, 0, 2, 1, 1, -1);
    pane->Add(&m_editButton, 1, 2, 1, 1, -1);
    pane->Add(&m_deleteButton, 2, 2, 1, 1, -1);
    pane->Add(&m_okButton, 4, 2, 1, 1, -1);

    m_grid.SetTitle(juxString(u"Customer Types"));
    m_grid.AddColumn(kTypeColumn, u"Customer Type", 300, 4, 0, juxTable::KindText, juxString(), 9, 2,
                     juxColor(255, 255, 255), juxColor(0, 0, 0), 1, 0, 0, 0, 0, juxString(), juxString(),
                     255);
    m_grid.OpenTable(kTypesTable, 0);
    m_selectedType = juxString();
}

int Shared_CustomerTypes::CanClose(WindowEvent*) {
    // The change test comes first, so the question appears only when something is unsaved.
    if (m_grid.IsChanged() != 0 && AskQuestion(juxString(u"Would you like to save the changes?"),
                                               juxString(u"Save Confirmation"), 5) == 1) {
        m_grid.SaveChanges();
    }
    return 1;
}

void Shared_CustomerTypes::OnOK() {
    SelectType();
}

void Shared_CustomerTypes::OnCancel() {
    // m_result keeps the 0 from Build, but m_selectedType may already hold a type added by
    // NewType, so a caller has to look at GetResult before using the text.
    Close();
}

void Shared_CustomerTypes::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    switch (event->GetId()) {
    case kOkCommand:
        SelectType();
        break;
    case kNewCommand:
        NewType();
        break;
    case kDeleteCommand:
        DeleteType();
        break;
    case kEditCommand:
        EditType();
        break;
    default:
        break;
    }
}

void Shared_CustomerTypes::NewType() {
    juxString text;
    // The prompt comes before AddRow, so cancelling leaves no blank row in the grid.
    if (!AskForType(this, text)) {
        return;
    }
    const int64_t row = m_grid.AddRow(0, 1);
    if (row < 0) {
        return;
    }
    m_grid.SetCellValue(row, kTypeColumn, text);
    // The selection moves only after a successful save; otherwise the former selected type stays.
    if (m_grid.SaveChanges()) {
        m_selectedType = text;
    }
}

void Shared_CustomerTypes::EditType() {
    EditCurrentRowCell(m_grid, kTypeColumn, [this](juxString& text) { return AskForType(this, text); });
}

void Shared_CustomerTypes::DeleteType() {
    DeleteCurrentRowIfConfirmed(*this, m_grid,
                                juxString(u"Are you sure you want to delete the selected type?"));
}

void Shared_CustomerTypes::SelectType() {
    int64_t row = 0;
    juxString text;
    // Both the row and its cell must be readable before the selection is replaced. Result 1 is set
    // either way, so OK on an empty list gives result 1 with an empty type.
    if (m_grid.GetCurrentRow(row) && m_grid.GetCellValue(row, kTypeColumn, text)) {
        m_selectedType = text;
    }
    m_result = 1;
    Close();
}

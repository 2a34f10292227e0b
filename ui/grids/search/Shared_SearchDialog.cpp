// The search dialog: configuration, layout, the listings and the answer.
#include "ui/grids/search/Shared_SearchDialog.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "ui/controls/juxTablePanel.h"
#include "ui/grids/dialogs/juxMessageBoxes.h"
#include "ui/window/MouseEvent.h"

#include <algorithm>

namespace {

constexpr int kButtonCommand = 1;
constexpr int kHeadingFontSize = 18;
constexpr int kCellFontSize = 9;
// What AddColumn takes for the store width of a column the grid never stores locally.
constexpr int kStoreWidth = 255;
constexpr int kCentred = 4;

} // namespace

Shared_SearchDialog::Shared_SearchDialog() {
    SetTitle(juxString(u"Search Dialog"));
}

Shared_SearchDialog::~Shared_SearchDialog() = default;

void Shared_SearchDialog::SetWidth(int width) {
    m_width = std::clamp(width, kMinimumWidth, kMaximumWidth);
}

void Shared_SearchDialog::AddGridColumn(const juxString& key, const juxString& caption, int width, int kind) {
    m_grid.AddColumn(key, caption, width, kCentred, 0, kind, juxString(), kCellFontSize, 2,
                     juxColor(255, 255, 255), juxColor(0, 0, 0), 1, 0, 0, 1, 0, juxString(), juxString(),
                     kStoreWidth);
}

void Shared_SearchDialog::SetGridColumnLookup(const juxString& key, const juxString& lookupTable,
                                              const juxString& lookupKeyColumn,
                                              const juxString& displayColumns, int flag) {
    m_grid.SetColumnLookup(key, lookupTable, lookupKeyColumn, displayColumns, flag);
}

void Shared_SearchDialog::AddFilterColumn(const juxString& key, const juxString& caption) {
    m_searchPanel.AddFilterColumn(key, caption);
}

void Shared_SearchDialog::AddFixedFilter(const juxString& column, const juxString& op, const juxString& value,
                                         int flag, int numeric) {
    m_fixedFilters.push_back(juxTable::Filter{column, op, value, flag, numeric});
}

void Shared_SearchDialog::SetKeyAndTextColumns(const juxString& keyColumn, const juxString& textColumn) {
    m_keyColumn = keyColumn;
    m_textColumn = textColumn;
}

int Shared_SearchDialog::GetResult(juxString& key, juxString& text) const {
    if (m_accepted == 0 && m_chosenKey.IsEmpty()) {
        return 0;
    }
    key = m_chosenKey;
    text = m_chosenText;
    return 1;
}

void Shared_SearchDialog::Build(WindowEvent*) {
    SetSize(m_width, kHeight);
    SetCentered(1);
    m_accepted = 0;
    m_chosenKey = juxString();
    m_chosenText = juxString();

    m_searchPanel.SetListener(this);
    m_cancelButton.SetText(juxString(u"Cancel"));
    m_cancelButton.SetCommandId(kButtonCommand);
    m_cancelButton.SetActionHandler(this);
    m_okButton.SetText(juxString(u"OK"));
    m_okButton.SetCommandId(kButtonCommand);
    m_okButton.SetActionHandler(this);

    juxString fontName;
    juxApplication::GetDefaultFontName(fontName);
    m_headingLabel.SetAlignment(0);
    m_headingLabel.SetFont(fontName, kHeadingFontSize, 1, 0);

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int column : {180, 10, juxTablePanel::Fill, 5, 80, 2, 80}) {
        pane->AddColumn(column);
    }
    for (int row : {juxTablePanel::Fill, 10, 30}) {
        pane->AddRow(row);
    }
    pane->Add(&m_searchPanel, 0, 0, 1, 1, -1);
    pane->Add(&m_grid, 2, 0, 5, 1, -1);
    pane->Add(&m_headingLabel, 0, 2, 3, 1, -1);
    pane->Add(&m_okButton, 4, 2, 1, 1, -1);
    pane->Add(&m_cancelButton, 6, 2, 1, 1, -1);
    SetDefaultButton(&m_okButton);
    SetCancelButton(&m_cancelButton);

    m_grid.SetMouseHandler(this);
    const juxString title = GetTitle();
    m_grid.SetTitle(title);
    m_headingLabel.SetText(title);

    ShowAllRequested();
}

void Shared_SearchDialog::KeyEnter(KeyEvent* event) {
    // Enter in the value field finds, as the Find button under it does: OK there would pick the current
    // row of the listing, not the one asked for.
    juxComponent* focused = FindFocusedComponent();
    const bool usable = focused != nullptr && focused->IsEnabled() != 0 && focused->IsShowing();
    if (usable && focused == &m_searchPanel.GetValueField()) {
        m_searchPanel.RequestFind();
        return;
    }
    // A grid keeps Enter in other dialogs; here the listing only offers rows to pick, so Enter picks
    // the current one as a double click does (unless a choice list of the grid is open and takes it).
    if (usable && focused == &m_grid && m_grid.WantsEscape() == 0) {
        AcceptCurrentRow();
        return;
    }
    juxDialog::KeyEnter(event);
}

void Shared_SearchDialog::OnOK() {
    AcceptCurrentRow();
}

void Shared_SearchDialog::OnCancel() {
    Cancel();
}

void Shared_SearchDialog::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    if (event->GetSourceId() == m_okButton.GetId()) {
        AcceptCurrentRow();
    } else if (event->GetSourceId() == m_cancelButton.GetId()) {
        Cancel();
    }
}

void Shared_SearchDialog::HandleMouse(MouseEvent* event) {
    if (event != nullptr && event->GetClickCount() > 1) {
        AcceptCurrentRow();
    }
}

void Shared_SearchDialog::FindRequested(const juxString& column, const juxString& op,
                                        const juxString& value) {
    List({juxTable::Filter{column, op, value, 0, 0}});
}

void Shared_SearchDialog::ShowAllRequested() {
    List({});
}

void Shared_SearchDialog::List(const std::vector<juxTable::Filter>& extra) {
    // A failed open keeps the grid's filters; each listing starts from its own.
    m_grid.ClearFilters();
    std::vector<juxTable::Filter> filters = m_fixedFilters;
    filters.insert(filters.end(), extra.begin(), extra.end());
    for (const juxTable::Filter& filter : filters) {
        m_grid.AddFilter(filter.column, filter.op, filter.value, filter.reserved, filter.numeric);
    }
    m_grid.AddFilter(juxString(u"isActive"), juxString(u"<>"), juxString(u"N"), 0, 0);
    m_grid.OpenTable(m_tableName, 1);
}

void Shared_SearchDialog::AcceptCurrentRow() {
    int64_t row = -1;
    if (!m_grid.GetCurrentRow(row)) {
        juxShowError(this, juxString(u"Please select an item first!"), juxString(u"Nothing selected"));
        return;
    }
    m_chosenKey = juxString();
    m_chosenText = juxString();
    m_grid.GetCellValue(row, m_keyColumn, m_chosenKey);
    m_grid.GetCellValue(row, m_textColumn, m_chosenText);
    m_accepted = 1;
    Close();
}

void Shared_SearchDialog::Cancel() {
    m_accepted = 0;
    Close();
}

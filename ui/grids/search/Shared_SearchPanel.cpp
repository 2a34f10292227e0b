// The search panel: its controls and layout, and the checks of Find.
#include "ui/grids/search/Shared_SearchPanel.h"

#include "core/Event.h"
#include "core/juxApplication.h"
#include "ui/grids/dialogs/juxMessageBoxes.h"
#include "ui/grids/search/Shared_SearchPanelListener.h"

#include <initializer_list>

namespace {

// In the order they are added; the list shows them sorted.
constexpr const char16_t* kOperators[] = {u"=", u"<=",       u">=",       u"<",
                                          u">", u"contains", u"endsWith", u"startsWith"};

juxString ImageFile(const char16_t* fileName) {
    const juxString folder = g_theApp().GetImagesFolder();
    // No folder must not turn into a path from the file-system root.
    if (folder.IsEmpty()) {
        return juxString();
    }
    return folder + u"/" + juxString(fileName);
}

} // namespace

Shared_SearchPanel::Shared_SearchPanel() {
    BuildControls();
}

Shared_SearchPanel::~Shared_SearchPanel() = default;

void Shared_SearchPanel::BuildControls() {
    for (const char16_t* op : kOperators) {
        m_operatorList.AddItem(juxString(op), juxString(op), 1);
    }
    m_findButton.SetText(juxString(u"Find"));
    m_findButton.SetCommandId(kFindCommand);
    m_findButton.SetActionHandler(this);
    m_findButton.SetImage(ImageFile(u"find.gif"), 0);
    m_showAllButton.SetText(juxString(u"Show All"));
    m_showAllButton.SetCommandId(kShowAllCommand);
    m_showAllButton.SetActionHandler(this);
    m_showAllButton.SetImage(ImageFile(u"showall.gif"), 0);

    SetInsets(10, 10, 10, 10);
    AddColumn(Fill);
    // Controls on the 25-pixel rows, 3-pixel gaps between them and a wider gap above Show All.
    for (int row : {25, 3, 25, 3, 25, 3, 25, 3, 25, 3, 25, 3, 25, 10, 25}) {
        AddRow(row);
    }
    m_filterByCaption.SetText(juxString(u"Filter By:"));
    m_operatorCaption.SetText(juxString(u"Filter Operator:"));
    m_valueCaption.SetText(juxString(u"Filter Value:"));
    // One control on every other row, from "Filter By:" on row 0 to Show All on row 14.
    const std::initializer_list<juxComponent*> controls = {
        &m_filterByCaption, &m_filterByList, &m_operatorCaption, &m_operatorList,
        &m_valueCaption,    &m_valueField,   &m_findButton,      &m_showAllButton};
    int row = 0;
    for (juxComponent* control : controls) {
        Add(control, 0, row, 1, 1, -1);
        row += 2;
    }
    for (juxLabel* caption : {&m_filterByCaption, &m_operatorCaption, &m_valueCaption}) {
        caption->SetAlignment(0);
    }
}

void Shared_SearchPanel::AddFilterColumn(const juxString& key, const juxString& caption) {
    if (key.IsEmpty()) {
        return;
    }
    m_filterByList.AddItem(caption, key, 1);
}

void Shared_SearchPanel::HandleAction(ActionEvent* event) {
    if (event == nullptr || m_listener == nullptr) {
        return;
    }
    if (event->GetSourceId() == m_findButton.GetId()) {
        RequestFind();
    } else if (event->GetSourceId() == m_showAllButton.GetId()) {
        m_listener->ShowAllRequested();
    }
}

void Shared_SearchPanel::RequestFind() {
    if (m_listener == nullptr) {
        return;
    }
    const juxString column = m_filterByList.GetSelectedValue();
    if (column.IsEmpty()) {
        juxShowError(this, juxString(u"Please select the \"Filter By\""), juxString(u"Missing Selection"));
        return;
    }
    const juxString op = m_operatorList.GetSelectedText();
    if (op.IsEmpty()) {
        // Two blanks, as the message has always read.
        juxShowError(this, juxString(u"Please select the  \"Filter Operator\""),
                     juxString(u"Missing Selection"));
        return;
    }
    const juxString value = m_valueField.GetText();
    if (value.IsEmpty()) {
        juxShowError(this, juxString(u"Please enter a filter value"), juxString(u"Missing entry"));
        return;
    }
    m_listener->FindRequested(column, op, value);
}

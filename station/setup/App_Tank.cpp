// The tank editor: layout, the grade list, and the columns' values in and out.
#include "station/setup/App_Tank.h"

#include "core/Event.h"
#include "station/setup/App_SetupList.h"
#include "ui/controls/juxNumberEntries.h"
#include "ui/controls/juxTablePanel.h"

#include <cstddef>
#include <vector>

namespace {

struct Place {
    const char16_t* text;
    int column;
    int row;
};

// The labels, and the text fields (by column) with the grade list, in their cells.
constexpr std::array<Place, 12> kLabelPlaces = {{
    {u"Tank:", 0, 0},
    {u"Tank Volume:", 2, 0},
    {u"Tank Depth:", 0, 1},
    {u"Tank Type:", 2, 1},
    {u"Max Water:", 0, 2},
    {u"Position:", 2, 2},
    {u"Daily Volume:", 1, 3},
    {u"Daily Percentage:", 3, 3},
    {u"Dealer:", 0, 4},
    {u"Federal:", 0, 5},
    {u"Oil:", 0, 6},
    {u"Local:", 0, 7},
}};

constexpr std::array<Place, 14> kFieldPlaces = {{
    {u"tanknumber", 1, 0},
    {u"tankvolume", 3, 0},
    {u"tankdepth", 1, 1},
    {App_Tank::kGradeColumn, 3, 1},
    {u"dealerdailyvolume", 1, 4},
    {u"dealerdailypercentage", 3, 4},
    {u"federalvolume", 1, 5},
    {u"federalpercentage", 3, 5},
    {u"oilvolume", 1, 6},
    {u"oilpercentage", 3, 6},
    {u"localvolume", 1, 7},
    {u"localpercentage", 3, 7},
    {u"maxwater", 1, 2},
    {u"tanklocation", 3, 2},
}};

constexpr const char16_t* kGrades[] = {u"REGULAR", u"PLUS", u"SUPER", u"DIESEL", u"PROPANE"};

constexpr int kRightAligned = 2;

} // namespace

App_Tank::App_Tank() {
    FillGradeList();
}

App_Tank::~App_Tank() = default;

void App_Tank::Build(WindowEvent*) {
    SetSize(550, 360);
    SetTitle(juxString(u"Tank Information"));
    SetCentered(1);
    m_accepted = 0;
    juxSetUpImageButton(m_okButton, u"OK", kOkCommand, u"ok.gif", this);
    juxSetUpImageButton(m_cancelButton, u"Cancel", kCancelCommand, u"cancel.gif", this);

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int column = 0; column < 4; ++column) {
        pane->AddColumn(juxTablePanel::Fill);
    }
    for (int row = 0; row < 10; ++row) {
        pane->AddRow(25);
    }
    for (size_t i = 0; i < m_labels.size(); ++i) {
        m_labels[i].SetText(juxString(kLabelPlaces[i].text));
        m_labels[i].SetAlignment(kRightAligned);
        pane->Add(&m_labels[i], kLabelPlaces[i].column, kLabelPlaces[i].row, 1, 1, -1);
    }
    for (const Place& place : kFieldPlaces) {
        juxTextField* field = FieldOf(place.text);
        const juxString column(place.text);
        // The tank's number and position name it; the volumes, depths and percentages are typed over.
        if (field != nullptr && !column.EqualsNoCase(u"tanknumber") &&
            !column.EqualsNoCase(u"tanklocation")) {
            field->SetFocusPress(juxFocusPress::SelectsAll);
        }
        juxComponent* control = field;
        pane->Add(control != nullptr ? control : &m_gradeList, place.column, place.row, 1, 1, -1);
    }
    pane->Add(&m_okButton, 2, 9, 1, 1, -1);
    pane->Add(&m_cancelButton, 3, 9, 1, 1, -1);

    FillGradeList();
    SetChanged(0);
}

void App_Tank::FillGradeList() {
    // Refilled at Build as the layout asks; a grade the caller selected before showing stays selected.
    const juxString selected = m_gradeList.GetSelectedText();
    m_gradeList.RemoveAllItems();
    for (const char16_t* grade : kGrades) {
        m_gradeList.AddItem(juxString(grade), juxString(grade), 1);
    }
    if (!selected.IsEmpty()) {
        m_gradeList.SelectByText(selected);
    }
}

void App_Tank::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    if (event->GetId() == kOkCommand) {
        Accept();
    } else if (event->GetId() == kCancelCommand) {
        Close();
    }
}

void App_Tank::Accept() {
    // The tank's name and position are texts; every other field holds a number.
    static constexpr struct {
        const char16_t* column;
        const char16_t* name;
    } kNumberFields[] = {
        {u"tankvolume", u"Tank Volume"},
        {u"tankdepth", u"Tank Depth"},
        {u"maxwater", u"Max Water"},
        {u"dealerdailyvolume", u"Dealer Daily Volume"},
        {u"dealerdailypercentage", u"Dealer Daily Percentage"},
        {u"federalvolume", u"Federal Daily Volume"},
        {u"federalpercentage", u"Federal Daily Percentage"},
        {u"oilvolume", u"Oil Daily Volume"},
        {u"oilpercentage", u"Oil Daily Percentage"},
        {u"localvolume", u"Local Daily Volume"},
        {u"localpercentage", u"Local Daily Percentage"},
    };
    std::vector<juxNumberEntry> entries;
    for (const auto& field : kNumberFields) {
        entries.push_back({GetColumnValue(field.column), juxString(field.name)});
    }
    if (!juxCheckNumberEntries(*this, entries)) {
        return;
    }
    // A tank of nothing at all would stand in the list and the reports as a blank row.
    bool anything = !m_gradeList.GetSelectedText().IsEmpty();
    for (const juxTextField& field : m_fields) {
        anything = anything || !field.GetText().Trimmed().IsEmpty();
    }
    if (!anything) {
        ShowError(juxString(kEmptyTankText), juxString(u"Tank Information"));
        return;
    }
    m_accepted = 1;
    Close();
}

juxTextField* App_Tank::FieldOf(const juxString& column) {
    size_t field = 0;
    for (const char16_t* name : kColumns) {
        if (juxString(name) == kGradeColumn) {
            continue;
        }
        if (column.EqualsNoCase(name)) {
            return &m_fields[field];
        }
        ++field;
    }
    return nullptr;
}

juxString App_Tank::GetColumnValue(const juxString& column) {
    if (column.EqualsNoCase(kGradeColumn)) {
        return m_gradeList.GetSelectedText();
    }
    juxTextField* field = FieldOf(column);
    return field != nullptr ? field->GetText() : juxString();
}

void App_Tank::SetColumnValue(const juxString& column, const juxString& value) {
    if (column.EqualsNoCase(kGradeColumn)) {
        // An empty text clears the selection; a text of no grade leaves the list as it is, unselected
        // in a new editor.
        m_gradeList.SelectByText(value);
        return;
    }
    if (juxTextField* field = FieldOf(column)) {
        field->SetText(value);
    }
}

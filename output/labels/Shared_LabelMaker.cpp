/*
 * Runs a dialog that repeats one typed address over whole sheets of labels, on screen or on paper.
 * The label type chosen in HandleAction is kept in m_addressLayout, which decides both the sheet
 * layout and the number of labels on it. Preview and Print check the fields, then clear the shared
 * label control, set its layout and fill it through AddAddressLabel. Painting is off while they do
 * so and must be turned on again at the end.
 */
#include "output/labels/Shared_LabelMaker.h"

#include "output/labels/LabelMakerParts.h"
#include "ui/controls/juxTablePanel.h"

#include <cstdint>

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 1000;
constexpr int kInset = 20;
constexpr int kAddressPerSheet = 30;
constexpr int kReturnAddressPerSheet = 80;
// The State column holds a two-letter code beside the on-screen keyboard button; a share of the fill
// columns is narrower than the button and the two letters together.
constexpr int kStateWidth = 60;

void SetUpCaption(juxLabel& caption, const char16_t* text) {
    caption.SetText(juxString(text));
    caption.SetAlignment(0);
}

} // namespace

Shared_LabelMaker::Shared_LabelMaker() {
    SetTitle(juxString(u"Label Maker"));
}

Shared_LabelMaker::~Shared_LabelMaker() = default;

void Shared_LabelMaker::Build(WindowEvent*) {
    SetSize(kWidth, kHeight);
    m_labelType.SetGroupName(juxString(u"Label Type"));
    m_labelType.AddOption(juxString(u"Address Labels (5160,5260)"), kAddressLabels);
    m_labelType.AddOption(juxString(u"Return Address Labels(5167,5267)"), kReturnAddressLabels);
    m_labelType.SetActionHandler(this);
    SetUpCaption(m_nameCaption, u"Name");
    SetUpCaption(m_addressCaption, u"Address");
    SetUpCaption(m_cityCaption, u"City/State/Zip");
    SetUpCaption(m_pagesCaption, u"Number of Pages");
    SetUpLabelMakerButton(m_closeButton, u"Close", kCloseCommand, u"close.gif", this);
    SetUpLabelMakerButton(m_printButton, u"Print", kPrintCommand, u"print.gif", this);
    SetUpLabelMakerButton(m_previewButton, u"Preview", kPreviewCommand, u"preview.gif", this);

    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(kInset, kInset, kInset, kInset);
    const int fill = juxTablePanel::Fill;
    // Eleven columns, addressed by index below: the fields span 1 to 6, column 7 is a gap and the
    // label types take 8 to 10. The state field must stay in column 4, the one given kStateWidth.
    for (const int column : {140, fill, fill, fill, kStateWidth, fill, fill, 30, 140, 90, 90}) {
        pane->AddColumn(column);
    }
    for (const int row : {25, 25, 25, 25, 5, fill, 5, 30}) {
        pane->AddRow(row);
    }
    pane->Add(&m_nameCaption, 0, 0, 1, 1, -1);
    pane->Add(&m_name, 1, 0, 6, 1, -1);
    pane->Add(&m_addressCaption, 0, 1, 1, 1, -1);
    pane->Add(&m_address, 1, 1, 6, 1, -1);
    pane->Add(&m_cityCaption, 0, 2, 1, 1, -1);
    pane->Add(&m_city, 1, 2, 3, 1, -1);
    pane->Add(&m_state, 4, 2, 1, 1, -1);
    pane->Add(&m_zipcode, 5, 2, 2, 1, -1);
    pane->Add(&m_pagesCaption, 0, 3, 1, 1, -1);
    pane->Add(&m_numberOfPages, 1, 3, 2, 1, -1);
    pane->Add(&m_labelType, 8, 0, 3, 4, -1);
    pane->Add(&m_preview, 0, 5, 11, 1, -1);
    pane->Add(&m_printButton, 9, 7, 1, 1, -1);
    pane->Add(&m_closeButton, 10, 7, 1, 1, -1);
}

void Shared_LabelMaker::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    // For the label type control the event id is the value of the chosen option; other ids from it
    // are ignored.
    if (event->GetSourceId() == m_labelType.GetId()) {
        if (event->GetId() == kAddressLabels || event->GetId() == kReturnAddressLabels) {
            // Stored before Preview checks the fields, so the choice holds for a later print even
            // when an empty field stops the preview.
            m_addressLayout = event->GetId() == kAddressLabels ? 1 : 0;
            Preview();
        }
        return;
    }
    RunLabelMakerCommand(*this, *event, m_previewButton, m_printButton, m_closeButton);
}

bool Shared_LabelMaker::FieldsFilled() {
    // Holds references to the fields, not copies. The order of the entries is the order of the
    // warnings, and only the first empty field is reported.
    const struct {
        const juxTextField& field;
        const char16_t* warning;
    } checks[] = {
        {m_name, u"Please enter a name."},       {m_address, u"Please enter an address."},
        {m_city, u"Please enter a city."},       {m_state, u"Please enter a state."},
        {m_zipcode, u"Please enter a zipcode."},
    };
    for (const auto& check : checks) {
        if (check.field.GetText().IsEmpty()) {
            ShowWarning(juxString(check.warning), juxString(u"Missing Information"));
            return false;
        }
    }
    return true;
}

// Must test the layout the same way as SetSheetLayout, or sheets would be filled to the wrong
// count: 1 means 30 labels, any other value 80.
int Shared_LabelMaker::LabelsPerSheet() const {
    return m_addressLayout == 1 ? kAddressPerSheet : kReturnAddressPerSheet;
}

void Shared_LabelMaker::SetSheetLayout() {
    if (m_addressLayout == 1) {
        m_preview.SetAddressLayout();
    } else {
        m_preview.SetReturnAddressLayout();
    }
}

// Joins the last three fields into one line, so Springfield, IL and 62701 become "Springfield, IL
// 62701". The fields are read anew for each label.
void Shared_LabelMaker::AddAddressLabel() {
    juxString place = m_city.GetText();
    place += u", ";
    place += m_state.GetText();
    place += u" ";
    place += m_zipcode.GetText();
    m_preview.AddTextLabel(m_name.GetText(), m_address.GetText(), place, juxString(), 1);
}

void Shared_LabelMaker::Preview() {
    if (!FieldsFilled()) {
        return;
    }
    // Reached only with all fields filled, so a refused preview keeps the labels already shown.
    m_preview.SetPaintEnabled(0);
    m_preview.ClearLabels();
    SetSheetLayout();
    for (int i = 0; i < LabelsPerSheet(); ++i) {
        AddAddressLabel();
    }
    m_preview.SetPaintEnabled(1);
}

void Shared_LabelMaker::Print() {
    // Zero and negative counts are refused along with a missing one, before the address is looked
    // at.
    const int pages = m_numberOfPages.GetText().ToLong();
    if (pages < 1) {
        ShowWarning(juxString(u"Please choose how many pages you wish to print"), juxString());
        return;
    }
    if (!FieldsFilled()) {
        return;
    }
    m_preview.SetPaintEnabled(0);
    m_preview.ClearLabels();
    SetSheetLayout();
    // Whole sheets only: 3 pages of return labels make 240, printed as three lots of 80 with no
    // partial sheet. The cast comes first because 30,000,000 pages of 80 would pass the range of a
    // 32-bit int.
    PrintLabelSheets(m_preview, static_cast<int64_t>(pages) * LabelsPerSheet(), LabelsPerSheet(),
                     [this] { AddAddressLabel(); });
    m_preview.SetPaintEnabled(1);
    // Needed whether or not the job started: the control was cleared above, and the print round
    // leaves it empty.
    Preview();
}

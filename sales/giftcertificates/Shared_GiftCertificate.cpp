// The gift certificate screen: its layout, the rights test, the buttons and the states. Storing, finding,
// deleting and recalculating a certificate are in Shared_GiftCertificateRecords.cpp.
#include "sales/giftcertificates/Shared_GiftCertificate.h"

#include "core/Event.h"
#include "core/UserRights.h"
#include "core/juxDateTime.h"
#include "core/juxMessageBox.h"
#include "core/juxRightsGate.h"
#include "sales/giftcertificates/GiftCertificatePrintout.h"
#include "ui/window/ChangeEvent.h"

#include <cstdint>
#include <initializer_list>

namespace {

// Builds the dialog from three framed groups and a note row, then moves it between its empty,
// editing and stored states. Button presses arrive in HandleAction, which picks the operation by
// the id of the button. The enabled state of the Save button doubles as the mark of a pending
// certificate: SaveCertificate returns true at once when it is disabled, which lets New, Find and
// Close call it in any state. Code that changes state therefore has to keep m_editing, the Save
// button and the stored-certificate buttons in step.
constexpr int kRowHeight = 23;
constexpr int kGap = 10;
constexpr int kGroupInset = 5;
constexpr int kCentred = 1;

void AddColumns(juxTablePanel& panel, std::initializer_list<int> widths) {
    for (int width : widths) {
        panel.AddColumn(width);
    }
}

void AddRows(juxTablePanel& panel, std::initializer_list<int> heights) {
    for (int height : heights) {
        panel.AddRow(height);
    }
}

// A frame without a title around the group.
void FrameGroup(juxTablePanel& group) {
    group.SetTitledBorder(juxString());
    group.SetInsets(kGroupInset, kGroupInset, kGroupInset, kGroupInset);
}

} // namespace

Shared_GiftCertificate::Shared_GiftCertificate() {
    // A press into either value selects all of it, so typing replaces the old amount instead of
    // adding digits to it.
    m_purchaseValue.SetFocusPress(juxFocusPress::SelectsAll);
    m_redemptionValue.SetFocusPress(juxFocusPress::SelectsAll);
    juxSetUpImageButton(m_findButton, u"Find", kFindCommand, u"find.gif", this);
    juxSetUpImageButton(m_newButton, u"New", kNewCommand, u"add.gif", this);
    juxSetUpImageButton(m_deleteButton, u"Delete", kDeleteCommand, u"delete.gif", this);
    juxSetUpImageButton(m_saveButton, u"Save", kSaveCommand, u"save.gif", this);
    juxSetUpImageButton(m_printButton, u"Print", kPrintCommand, u"print.gif", this);
    juxSetUpImageButton(m_closeButton, u"Close", kCloseCommand, u"close.gif", this);
    juxSetUpImageButton(m_recalculateButton, u"Recalculate Balance", kRecalculateCommand, u"recalculate.gif",
                        this);
}

Shared_GiftCertificate::~Shared_GiftCertificate() = default;

// The right is tested before anything is laid out, so a refused user leaves the screen unbuilt and
// CancelOpen ends the opening.
void Shared_GiftCertificate::Build(WindowEvent*) {
    if (!juxCurrentUserHoldsRight(&UserRights::CreateGiftCertificates)) {
        juxShowError(juxMainFrameOwner(), u"No access allowed", u"Permission denied");
        CancelOpen();
        return;
    }
    SetSize(710, 350);
    SetTitle(juxString(u"Gift Certificates"));
    SetCentered(1);
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    // Columns 1 and 3 and row 1 are only gaps, so content goes into columns 0, 2 and 4 and rows 0
    // and 2. The button group spans all three rows and so reaches down beside the note.
    AddColumns(*pane, {juxTablePanel::Fill, kGap, juxTablePanel::Fill, kGap, 120});
    AddRows(*pane, {juxTablePanel::Fill, kGap, kRowHeight});
    LayOutCertificateGroup();
    LayOutPeopleGroup();
    LayOutButtonGroup();
    pane->Add(&m_certificateGroup, 0, 0, 1, 1, -1);
    pane->Add(&m_peopleGroup, 2, 0, 1, 1, -1);
    pane->Add(&m_buttonGroup, 4, 0, 1, 3, -1);
    AddCaption(*pane, u"Note:", 0, 2);
    pane->Add(&m_note, 2, 2, 1, 1, -1);

    m_purchaseDate.SetDate(juxString());
    m_expirationDate.SetDate(juxString());
    // These four are disabled once and are not in SetEditing's list, so the user cannot type into
    // them in any state; code fills them.
    for (juxComponent* field :
         {static_cast<juxComponent*>(&m_number), static_cast<juxComponent*>(&m_purchaseDate),
          static_cast<juxComponent*>(&m_redeemedValue), static_cast<juxComponent*>(&m_remainingValue)}) {
        field->SetEnabled(0);
    }
    m_saveButton.SetEnabled(0);
    SetStoredButtonsEnabled(false);
    // Each edit, not the focus loss: the press on Save moves the focus, and a copy made then would store
    // another redemption value than the one on screen when Save was pressed.
    m_purchaseValue.SetEditHandler(this);
    m_mode = Mode::New;
    m_currentNumber = juxString();
    m_accepted = 0;
    SetEditing(false);
}

// The panel is given a plain pointer while m_captions owns the label. Growing the vector moves
// only the owning pointers, not the labels, so the panel's pointer and the returned reference stay
// valid. The reference lets a caller change the font of a heading.
juxLabel& Shared_GiftCertificate::AddCaption(juxTablePanel& panel, const char16_t* text, int column, int row,
                                             int alignment) {
    auto label = std::make_unique<juxLabel>();
    label->SetText(juxString(text));
    label->SetAlignment(alignment);
    panel.Add(label.get(), column, row, 1, 1, -1);
    m_captions.push_back(std::move(label));
    return *m_captions.back();
}

void Shared_GiftCertificate::LayOutCertificateGroup() {
    juxTablePanel& group = m_certificateGroup;
    FrameGroup(group);
    AddColumns(group, {130, juxTablePanel::Fill});
    for (int row = 0; row < 8; ++row) {
        group.AddRow(kRowHeight);
    }
    AddCaption(group, u"Certificate Number:", 0, 0).SetFont(u"Arial", 10, 1, 0);
    // Row numbers follow the order of this table. The certificate number has no caption here
    // because its bold one was added above, but its entry still takes row 0; the seven entries
    // fill rows 0 to 6 and leave row 7 to the recalculate button.
    const struct {
        const char16_t* caption;
        juxComponent* field;
    } rows[] = {
        {nullptr, &m_number},
        {u"Purchase Date:", &m_purchaseDate},
        {u"Purchase Value:", &m_purchaseValue},
        {u"Redemption Value:", &m_redemptionValue},
        {u"Redeemed Value:", &m_redeemedValue},
        {u"Remaining Value:", &m_remainingValue},
        {u"Expiration Date:", &m_expirationDate},
    };
    int row = 0;
    for (const auto& entry : rows) {
        if (entry.caption != nullptr) {
            AddCaption(group, entry.caption, 0, row);
        }
        group.Add(entry.field, 1, row, 1, 1, -1);
        ++row;
    }
    group.Add(&m_recalculateButton, 0, 7, 2, 1, -1);
}

void Shared_GiftCertificate::LayOutPeopleGroup() {
    juxTablePanel& group = m_peopleGroup;
    FrameGroup(group);
    AddColumns(group, {80, juxTablePanel::Fill});
    AddRows(group,
            {kRowHeight, kRowHeight, kRowHeight, juxTablePanel::Fill, kRowHeight, kRowHeight, kRowHeight});
    // Each person takes three rows from its start row: heading, first name, last name. The buyer
    // fills rows 0 to 2 and the recipient rows 4 to 6, with the stretching row 3 between them;
    // moving a start row means changing the row heights above too.
    const struct {
        const char16_t* heading;
        int row;
        juxTextField* firstName;
        juxTextField* lastName;
    } people[] = {
        {u"Purchased By", 0, &m_buyerFirstName, &m_buyerLastName},
        {u"Issued To", 4, &m_recipientFirstName, &m_recipientLastName},
    };
    for (const auto& person : people) {
        AddCaption(group, person.heading, 1, person.row, kCentred).SetFont(u"Arial", 10, 1, 0);
        AddCaption(group, u"First Name:", 0, person.row + 1);
        group.Add(person.firstName, 1, person.row + 1, 1, 1, -1);
        AddCaption(group, u"Last Name:", 0, person.row + 2);
        group.Add(person.lastName, 1, person.row + 2, 1, 1, -1);
    }
}

void Shared_GiftCertificate::LayOutButtonGroup() {
    juxTablePanel& group = m_buttonGroup;
    FrameGroup(group);
    group.AddColumn(juxTablePanel::Fill);
    AddRows(group,
            {kRowHeight, kRowHeight, kRowHeight, juxTablePanel::Fill, kRowHeight, kRowHeight, kRowHeight});
    int row = 0;
    // Row 3 is the gap between the two sets of buttons.
    for (juxButton* button :
         std::initializer_list<juxButton*>{&m_findButton, &m_newButton, &m_deleteButton, nullptr,
                                           &m_saveButton, &m_printButton, &m_closeButton}) {
        // The null entry adds nothing but still advances the row, which puts Save on row 4.
        if (button != nullptr) {
            group.Add(button, 0, row, 1, 1, -1);
        }
        ++row;
    }
}

// While a new certificate is being edited this stores it before closing; in the other states the
// save step has nothing to do and the screen just closes.
void Shared_GiftCertificate::OnOK() {
    SaveAndClose();
}

void Shared_GiftCertificate::OnCancel() {
    CancelEdit();
}

void Shared_GiftCertificate::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    const int64_t source = event->GetSourceId();
    if (source == m_findButton.GetId()) {
        FindCertificate();
    } else if (source == m_newButton.GetId()) {
        NewCertificate();
    } else if (source == m_deleteButton.GetId()) {
        DeleteCertificate();
    } else if (source == m_saveButton.GetId()) {
        SaveCertificate();
    } else if (source == m_printButton.GetId()) {
        PrintCertificate();
    } else if (source == m_recalculateButton.GetId()) {
        RecalculateBalance();
    } else if (source == m_closeButton.GetId()) {
        // The same button serves both captions, so the state decides, not the text. Cancelling
        // drops the entries and leaves the screen open; a second press then closes it.
        if (m_editing) {
            CancelEdit();
        } else {
            SaveAndClose();
        }
    }
}

// Runs at each edit: typing 50 gives a redemption value of 5 and then 50. Other sources are
// ignored, so typing a redemption value does not change the purchase value.
void Shared_GiftCertificate::HandleDataChange(ChangeEvent* event) {
    if (event != nullptr && event->GetSourceId() == m_purchaseValue.GetId()) {
        m_redemptionValue.SetText(m_purchaseValue.GetText());
    }
}

// Leaves the Save button and the stored-certificate buttons alone; each caller sets those to match
// the state it enters.
void Shared_GiftCertificate::SetEditing(bool editing) {
    m_editing = editing;
    for (juxComponent* field :
         {static_cast<juxComponent*>(&m_purchaseValue), static_cast<juxComponent*>(&m_redemptionValue),
          static_cast<juxComponent*>(&m_expirationDate), static_cast<juxComponent*>(&m_buyerFirstName),
          static_cast<juxComponent*>(&m_buyerLastName), static_cast<juxComponent*>(&m_recipientFirstName),
          static_cast<juxComponent*>(&m_recipientLastName), static_cast<juxComponent*>(&m_note)}) {
        field->SetEnabled(editing ? 1 : 0);
    }
    m_closeButton.SetText(juxString(editing ? u"Cancel" : u"Close"));
}

void Shared_GiftCertificate::SetStoredButtonsEnabled(bool enabled) {
    for (juxButton* button : {&m_deleteButton, &m_printButton, &m_recalculateButton}) {
        button->SetEnabled(enabled ? 1 : 0);
    }
}

// The two date fields are not touched here, so a caller that wants another date shown has to set
// it itself.
void Shared_GiftCertificate::EmptyTexts() {
    for (juxTextField* field :
         {&m_number, &m_purchaseValue, &m_redemptionValue, &m_redeemedValue, &m_remainingValue,
          &m_buyerFirstName, &m_buyerLastName, &m_recipientFirstName, &m_recipientLastName, &m_note}) {
        field->SetText(juxString());
    }
}

// Pressing New during an edit stores the current entries first and then offers a blank form. When
// that save is refused, the return comes before EmptyTexts, so nothing typed is lost.
void Shared_GiftCertificate::NewCertificate() {
    if (!SaveCertificate()) {
        return;
    }
    EmptyTexts();
    juxString today;
    GetTodayDate(today);
    m_purchaseDate.SetDate(today);
    // Enabling Save marks the new certificate as pending. No number is drawn yet; that waits until
    // the entries have passed their checks.
    m_saveButton.SetEnabled(1);
    SetStoredButtonsEnabled(false);
    SetEditing(true);
    m_mode = Mode::New;
    m_currentNumber = juxString();
}

void Shared_GiftCertificate::SaveAndClose() {
    if (!SaveCertificate()) {
        return;
    }
    // Set before Close and only after a successful save, so a refused save leaves it at 0 and the
    // screen open.
    m_accepted = 1;
    Close();
}

void Shared_GiftCertificate::CancelEdit() {
    EmptyTexts();
    SetEditing(false);
    // If Save stayed enabled, the next New, Find or Close would try to store the emptied form and
    // be refused for its missing value.
    m_saveButton.SetEnabled(0);
    SetStoredButtonsEnabled(false);
}

// Takes the texts from the form without reading the row again. The members are filled by position
// and all are strings, so a changed order would still compile and print values under the wrong
// captions.
void Shared_GiftCertificate::PrintCertificate() {
    PrintGiftCertificate(GiftCertificatePrintout{m_number.GetText(), m_redemptionValue.GetText(),
                                                 m_buyerFirstName.GetText(), m_buyerLastName.GetText(),
                                                 m_recipientFirstName.GetText(),
                                                 m_recipientLastName.GetText(), m_note.GetText()});
}

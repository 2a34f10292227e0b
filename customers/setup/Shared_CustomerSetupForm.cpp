// The customer form's controls, its four pages and the button column.
#include "customers/setup/Shared_CustomerSetupForm.h"

#include "core/juxApplication.h"
#include "ui/grids/setup/juxLookupComboBoxes.h"
#include "ui/window/juxPaintEnvironment.h"

namespace {

// Serves as column width and as row height, so a change moves both.
constexpr int kGap = 10;
constexpr int kButtonColumnWidth = 190;
constexpr int kRightAligned = 2;
constexpr int kLeftAligned = 0;

void SetUpButton(juxButton& button, const char16_t* caption, int command, const char16_t* image,
                 juxActionHandler* handler) {
    button.SetText(juxString(caption));
    button.SetCommandId(command);
    // Buttons without a picture pass nullptr: Copy Billing Address, Set Initial Balance and
    // Re-calculate.
    if (image != nullptr) {
        button.SetImage(juxGetImagePath(juxString(image)), 0);
    }
    button.SetActionHandler(handler);
}

// Two groups one above the other with a gap; the upper one upperHeight high, the lower one the rest.
void StackGroups(juxTablePanel& page, juxTablePanel& upper, juxTablePanel& lower, int upperHeight) {
    // The lower group goes into row 2 because row 1 is the gap. As that row is Fill, a change of
    // the page height goes to the lower group.
    page.SetInsets(10, 10, 10, 10);
    page.AddColumn(juxTablePanel::Fill);
    page.AddRow(upperHeight);
    page.AddRow(kGap);
    page.AddRow(juxTablePanel::Fill);
    page.Add(&upper, 0, 0, 1, 1, -1);
    page.Add(&lower, 0, 2, 1, 1, -1);
}

} // namespace

Shared_CustomerSetupForm::Shared_CustomerSetupForm() {
    // The tabs take the Fill column and the buttons column 2; column 1 is just the gap. The pages
    // are built before the presets below, and their order here is the order in which the tabs are
    // added.
    SetInsets(0, 0, 0, 0);
    AddColumn(Fill);
    AddColumn(kGap);
    AddColumn(kButtonColumnWidth);
    AddRow(Fill);
    Add(&m_tabs, 0, 0, 1, 1, -1);
    Add(&m_buttonColumn, 2, 0, 1, 1, -1);
    BuildButtonColumn();
    BuildPersonalPage();
    BuildAddressesPage();
    BuildOtherPage();
    BuildCustomPage();

    // The loops run over pointers so that the members themselves are changed.
    for (juxDateTimeField* field : {&m_customerSince, &m_birthDate, &m_anniversary, &m_cardExpiry}) {
        field->SetDate(juxString());
    }
    for (juxMaskedField* field : {&m_telephone, &m_fax, &m_contactPhone}) {
        field->SetTelephoneFormat();
    }
    // Entering one of these fields selects its content, so typing replaces the old figure. The
    // current balance is not among them because it is disabled below.
    for (juxTextField* figure : {&m_taxRate, &m_initialBalance, &m_creditLimit}) {
        figure->SetFocusPress(juxFocusPress::SelectsAll);
    }
    // The number, the current balance and the photo name are shown but not typed by the user. The
    // second street lines start disabled to agree with an unchecked international box, the rule
    // ApplyInternational keeps later.
    m_number.SetEnabled(0);
    m_currentBalance.SetEnabled(0);
    m_billing.line2.SetEnabled(0);
    m_shipping.line2.SetEnabled(0);
    m_photoFile.SetEnabled(0);
    m_mailing.SetChecked(1);
    m_wholesale.SetChecked(0);
    LoadStateComboBox(&m_billing.state);
    LoadStateComboBox(&m_shipping.state);
    LoadSmsCarrierComboBox(&m_carrier);
    // The list shows the word and carries the letter as its key. The payment terms below use one
    // string for both, so changing a caption there changes the key as well.
    m_gender.AddItem(u"Female", u"F", 0);
    m_gender.AddItem(u"Male", u"M", 0);
    for (const char16_t* term : {u"NONE", u"NET30", u"NET60", u"NET90", u"NET120"}) {
        m_paymentTerm.AddItem(term, term, 1);
    }
    // Changes in either ZIP field arrive in HandleDataChange, which has to tell the two address
    // groups apart.
    m_billing.zip.SetDataChangeHandler(this);
    m_shipping.zip.SetDataChangeHandler(this);
    // Both the add and the lookup request of this field end in ChooseCustomerType.
    m_customerType.SetListHandler(this);
    m_customerType.SetShowAddButton(1);
    // Lets a double click on the photo reach HandleAction beside the button events.
    m_picture.SetActionHandler(this);
}

Shared_CustomerSetupForm::~Shared_CustomerSetupForm() = default;

juxLabel& Shared_CustomerSetupForm::AddLabel(juxTablePanel& panel, const char16_t* text, int column, int row,
                                             int span, int alignment) {
    auto label = std::make_unique<juxLabel>();
    label->SetText(juxString(text));
    label->SetAlignment(alignment);
    // The panel gets a plain pointer while m_captions keeps the ownership, so the label lives on
    // after this method returns.
    panel.Add(label.get(), column, row, span, 1, -1);
    m_captions.push_back(std::move(label));
    // The reference stays good when m_captions grows: the vector moves its pointers, not the
    // labels. BuildCustomPage uses it to set fonts.
    return *m_captions.back();
}

void Shared_CustomerSetupForm::AddField(juxTablePanel& panel, const char16_t* caption, juxComponent& control,
                                        int column, int row, int span) {
    AddLabel(panel, caption, column, row, 1, kRightAligned);
    // The span widens the control, not the caption. For example, column 0 with span 3 puts the
    // caption in column 0 and the control over columns 1 to 3.
    panel.Add(&control, column + 1, row, span, 1, -1);
}

void Shared_CustomerSetupForm::LayOutGroup(juxTablePanel& panel, const char16_t* title,
                                           std::initializer_list<int> columns, int rowCount) {
    panel.SetTitledBorder(juxString(title));
    panel.SetInsets(10, 10, 10, 10);
    for (int column : columns) {
        panel.AddColumn(column);
    }
    // With rowCount 6 the panel gets eight rows: 0 is the gap, 1 to 6 are field rows and 7 is the
    // fill. Field rows therefore count from 1, and a field placed at rowCount + 1 would land in
    // the stretching row.
    panel.AddRow(kGap);
    // The height comes from the application object, which must be ready before a form is
    // constructed.
    const int rowHeight = g_theApp().GetRowHeight();
    for (int row = 0; row < rowCount; ++row) {
        panel.AddRow(rowHeight);
    }
    panel.AddRow(Fill);
}

void Shared_CustomerSetupForm::BuildButtonColumn() {
    SetUpButton(m_refund, u"Refund", kRefundCommand, u"add.gif", this);
    SetUpButton(m_credit, u"Credit", kCreditCommand, u"add.gif", this);
    SetUpButton(m_importPhoto, u"Import Photo", kImportPhotoCommand, u"photo_import.gif", this);
    SetUpButton(m_capturePhoto, u"Capture Photo", kCapturePhotoCommand, u"photo_capture.gif", this);
    SetUpButton(m_saveButton, u"Save", kCustomerSaveCommand, u"save.gif", this);
    SetUpButton(m_cancelButton, u"Cancel", kCustomerCancelCommand, u"cancel.gif", this);
    m_buttonColumn.SetInsets(0, 0, 0, 0);
    m_buttonColumn.AddColumn(Fill);
    // Up to row 7 the even rows are button slots and the odd ones gaps; rows 4 and 6 stay empty.
    // Row 8 stretches for the photo, 9 and 10 hold the photo buttons without a gap, and Save and
    // Cancel follow in 12 and 14. Inserting a row here shifts the row numbers used below.
    for (int row : {30, 5, 30, 5, 30, 5, 30, 5, Fill, 30, 30, 5, 30, 5, 30}) {
        m_buttonColumn.AddRow(row);
    }
    m_buttonColumn.Add(&m_refund, 0, 0, 1, 1, -1);
    m_buttonColumn.Add(&m_credit, 0, 2, 1, 1, -1);
    m_buttonColumn.Add(&m_picture, 0, 8, 1, 1, -1);
    m_buttonColumn.Add(&m_importPhoto, 0, 9, 1, 1, -1);
    m_buttonColumn.Add(&m_capturePhoto, 0, 10, 1, 1, -1);
    m_buttonColumn.Add(&m_saveButton, 0, 12, 1, 1, -1);
    m_buttonColumn.Add(&m_cancelButton, 0, 14, 1, 1, -1);
}

void Shared_CustomerSetupForm::BuildPersonalPage() {
    // Row 0 of a group is the gap under its title; the field rows follow.
    LayOutGroup(m_nameGroup, u"Name Information", {130, 180, Fill, kGap}, 6);
    AddField(m_nameGroup, u"Customer No:", m_number, 0, 1);
    AddField(m_nameGroup, u"Account Number:", m_account, 0, 2);
    // This caption stands above its field instead of beside it: both are in the Fill column, in
    // rows 2 and 3, next to the account number and the date.
    AddLabel(m_nameGroup, u"Customer Type:", 2, 2, 1, kLeftAligned);
    m_nameGroup.Add(&m_customerType, 2, 3, 1, 1, -1);
    AddField(m_nameGroup, u"Customer Since:", m_customerSince, 0, 3);
    AddField(m_nameGroup, u"First Name:", m_firstName, 0, 4);
    AddField(m_nameGroup, u"Last Name:", m_lastName, 0, 5);
    AddField(m_nameGroup, u"Company Name:", m_company, 0, 6, 2);

    m_mailing.SetText(juxString(u"Include in mailing"));
    m_doNotContact.SetText(juxString(u"Do not contact"));
    m_doNotConfirm.SetText(juxString(u"Do not confirm appointments"));
    m_taxExempt.SetText(juxString(u"Tax Exempt"));
    m_wholesale.SetText(juxString(u"Charge Wholesale Prices"));
    m_overrideTax.SetText(juxString(u"Override Product Tax Rate"));
    // Fields with span 2 cover the two 90 wide columns, column 3 is a narrow gap, and the check
    // boxes at the right use column 4. Rows 1 and 7 are left empty as spacing.
    LayOutGroup(m_otherGroup, u"Other Information", {130, 90, 90, 5, Fill}, 9);
    AddField(m_otherGroup, u"Date Of Birth:", m_birthDate, 0, 2, 2);
    m_otherGroup.Add(&m_mailing, 4, 2, 1, 1, -1);
    AddField(m_otherGroup, u"Anniversary Date:", m_anniversary, 0, 3, 2);
    m_otherGroup.Add(&m_doNotContact, 4, 3, 1, 1, -1);
    AddField(m_otherGroup, u"Gender:", m_gender, 0, 4, 2);
    m_otherGroup.Add(&m_doNotConfirm, 4, 4, 1, 1, -1);
    m_otherGroup.Add(&m_taxExempt, 1, 5, 3, 1, -1);
    AddField(m_otherGroup, u"Exemption Id:", m_exemptionId, 0, 6, 2);
    m_otherGroup.Add(&m_wholesale, 4, 6, 1, 1, -1);
    m_otherGroup.Add(&m_overrideTax, 1, 8, 3, 1, -1);
    AddField(m_otherGroup, u"Customer Tax Rate:", m_taxRate, 0, 9, 2);

    // The name group has six field rows; the other two row heights leave space for its border,
    // insets and gap. Adding a field row there means raising this figure too.
    StackGroups(m_personalPage, m_nameGroup, m_otherGroup, 8 * g_theApp().GetRowHeight());
    m_tabs.AddTab(juxString(u"Personal"), 1, &m_personalPage, 0, juxString());
}

void Shared_CustomerSetupForm::BuildAddressGroup(AddressGroup& group, const char16_t* title,
                                                 const char16_t* streetCaption) {
    // Both addresses share this layout. The fields use rows 1 to 6, and row 7 is spare so that the
    // shipping group can take its copy button.
    LayOutGroup(group.panel, title, {130, 100, 130, Fill}, 7);
    group.international.SetText(juxString(u"Is International (Non-US) Address"));
    // Both international boxes report to HandleAction, which must tell them apart by their ids.
    group.international.SetActionHandler(this);
    group.panel.Add(&group.international, 1, 1, 3, 1, -1);
    AddField(group.panel, streetCaption, group.street, 0, 2, 3);
    // The second street line has no caption; it lies right under the street with the same span.
    // City and state, with span 2, are 230 wide against 100 for the ZIP code.
    group.panel.Add(&group.line2, 1, 3, 3, 1, -1);
    AddField(group.panel, u"Zipcode:", group.zip, 0, 4);
    AddField(group.panel, u"City:", group.city, 0, 5, 2);
    AddField(group.panel, u"State:", group.state, 0, 6, 2);
}

void Shared_CustomerSetupForm::BuildAddressesPage() {
    BuildAddressGroup(m_billing, u"Billing Address", u"Billing Street:");
    BuildAddressGroup(m_shipping, u"Shipping Address", u"Shipping Street:");
    SetUpButton(m_copyBilling, u"Copy Billing Address", kCopyBillingCommand, nullptr, this);
    // Uses the spare row 7, which exists only after BuildAddressGroup has laid out the shipping
    // panel.
    m_shipping.panel.Add(&m_copyBilling, 1, 7, 2, 1, -1);
    m_addressesPage.SetInsets(10, 10, 10, 10);
    m_addressesPage.AddColumn(Fill);
    // Both rows are Fill, so neither group has a fixed height; that is why StackGroups, which
    // fixes the upper one, is not used here.
    m_addressesPage.AddRow(Fill);
    m_addressesPage.AddRow(kGap);
    m_addressesPage.AddRow(Fill);
    m_addressesPage.Add(&m_billing.panel, 0, 0, 1, 1, -1);
    m_addressesPage.Add(&m_shipping.panel, 0, 2, 1, 1, -1);
    m_tabs.AddTab(juxString(u"Addresses"), 2, &m_addressesPage, 0, juxString());
}

void Shared_CustomerSetupForm::BuildOtherPage() {
    // The telephone group's rows 0 to 6 are its field rows 1 to 7 here, under the gap.
    LayOutGroup(m_telephoneGroup, u"Telephone and Contact Information", {130, 130, 100, Fill}, 7);
    AddField(m_telephoneGroup, u"Telephone:", m_telephone, 0, 1);
    // The extension has no caption and sits in the last column, above the carrier list, whose
    // caption takes column 2 one row below.
    m_telephoneGroup.Add(&m_extension, 3, 1, 1, 1, -1);
    AddField(m_telephoneGroup, u"Mobile Phone#(SMS):", m_sms, 0, 2);
    AddField(m_telephoneGroup, u"Mobile Carrier:", m_carrier, 2, 2);
    AddField(m_telephoneGroup, u"Fax Number:", m_fax, 0, 3);
    AddField(m_telephoneGroup, u"Email Address:", m_email, 0, 4, 3);
    AddField(m_telephoneGroup, u"Contact Name:", m_contactName, 0, 5, 3);
    AddField(m_telephoneGroup, u"Contact Phone:", m_contactPhone, 0, 6);
    AddField(m_telephoneGroup, u"Contact Email:", m_contactEmail, 0, 7, 3);

    SetUpButton(m_setInitialBalance, u"Set Initial Balance", kSetInitialBalanceCommand, nullptr, this);
    SetUpButton(m_recalculate, u"<< Re-calculate Balance (shown balance might not be accurate)",
                kRecalculateCommand, nullptr, this);
    // Two caption and field pairs stand side by side: columns 0 and 1 at the left, 3 and 4 at the
    // right, with column 2 as the gap. The right-hand fields therefore start from column 3.
    LayOutGroup(m_financesGroup, u"Finances", {100, 150, 10, 120, Fill}, 6);
    AddField(m_financesGroup, u"Payment Term:", m_paymentTerm, 0, 1);
    AddField(m_financesGroup, u"Credit Card Number:", m_cardNumber, 3, 1);
    AddField(m_financesGroup, u"Card Owner:", m_cardOwner, 3, 2);
    // Placed in the field column directly above the initial balance it changes.
    m_financesGroup.Add(&m_setInitialBalance, 1, 3, 1, 1, -1);
    AddField(m_financesGroup, u"Expiration Date:", m_cardExpiry, 3, 3);
    AddField(m_financesGroup, u"Initial Balance:", m_initialBalance, 0, 4);
    AddField(m_financesGroup, u"Card Type:", m_cardType, 3, 4);
    AddField(m_financesGroup, u"Credit Limit:", m_creditLimit, 0, 5);
    AddField(m_financesGroup, u"Current Balance:", m_currentBalance, 0, 6);
    // Shares row 6 with the current balance, so the arrows in its caption point at that field.
    m_financesGroup.Add(&m_recalculate, 3, 6, 2, 1, -1);

    // Ten row heights for seven field rows leave three for the border, insets and gap.
    StackGroups(m_otherPage, m_telephoneGroup, m_financesGroup, 10 * g_theApp().GetRowHeight());
    m_tabs.AddTab(juxString(u"Other Information"), 3, &m_otherPage, 0, juxString());
}

void Shared_CustomerSetupForm::BuildCustomPage() {
    // The outer Fill columns hold the 405 wide middle block between them; the labels go into
    // column 1 and the values into column 3.
    for (int column : {Fill, 200, 5, 200, Fill}) {
        m_customPage.AddColumn(column);
    }
    for (int row : {10, 45, 35, 25, 25, 25, 25, 25, Fill, 10}) {
        m_customPage.AddRow(row);
    }
    AddLabel(m_customPage, u"Other customer information:", 0, 1, 5, 4).SetFont(u"Arial", 14, 1, 0);
    AddLabel(m_customPage, u"Custom Field Label:", 1, 2, 1, kLeftAligned).SetFont(u"Arial", 12, 1, 0);
    AddLabel(m_customPage, u"Field Value:", 3, 2, 1, kLeftAligned).SetFont(u"Arial", 12, 1, 0);
    for (int index = 0; index < 4; ++index) {
        // Index 0 to 3 lands in rows 3 to 6. The bound matches the size of both arrays, and a
        // fifth pair would fall into row 7, where the note's caption is.
        m_customPage.Add(&m_customLabels[index], 1, 3 + index, 1, 1, -1);
        m_customPage.Add(&m_customValues[index], 3, 3 + index, 1, 1, -1);
    }
    AddLabel(m_customPage, u"Customer Note:", 1, 7, 3, kLeftAligned);
    // The note covers columns 1 to 3, as wide as the label and value columns together, and takes
    // the stretching row.
    m_customPage.Add(&m_note, 1, 8, 3, 1, -1);
    m_tabs.AddTab(juxString(u"Custom Data and Note"), 4, &m_customPage, 0, juxString());
}

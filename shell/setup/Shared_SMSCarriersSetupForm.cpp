// The carriers form: layout, loading a carrier and Save with the duplicate-name test.
#include "shell/setup/Shared_SMSCarriersSetupForm.h"

#include "core/juxApplication.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"
#include "shell/setup/CARRIERINFO.h"

// Lets the user type one carrier and hands it on for saving. ClearForm prepares the fields for a
// new carrier and LoadRecord fills them from an existing one; the unplaced number field is what
// tells the two apart later. Save checks the entries, tests a new carrier's name through
// IsNameTaken, then packs the four texts into a CARRIERINFO for the controller.
Shared_SMSCarriersSetupForm::Shared_SMSCarriersSetupForm() {
    const struct {
        juxLabel& caption;
        const char16_t* text;
    } captions[] = {
        {m_nameCaption, u"Carrier Name"},
        {m_prefixCaption, u"Phone Prefix:"},
        {m_domainCaption, u"Carrier Domain:"},
    };
    for (const auto& entry : captions) {
        entry.caption.SetText(juxString(entry.text));
        entry.caption.SetAlignment(2);
    }
    const int rowHeight = g_theApp().GetRowHeight();
    SetInsets(20, 20, 20, 20);
    for (int column : {Fill, 140, 100, 100, Fill}) {
        AddColumn(column);
    }
    for (int row : {Fill, rowHeight, rowHeight, rowHeight, 20, rowHeight, Fill}) {
        AddRow(row);
    }
    Add(&m_nameCaption, 1, 1, 1, 1, -1);
    Add(&m_nameField, 2, 1, 2, 1, -1);
    Add(&m_prefixCaption, 1, 2, 1, 1, -1);
    Add(&m_prefixField, 2, 2, 1, 1, -1);
    Add(&m_domainCaption, 1, 3, 1, 1, -1);
    Add(&m_domainField, 2, 3, 2, 1, -1);
    Add(&m_saveButton, 2, 5, 1, 1, -1);
    Add(&m_cancelButton, 3, 5, 1, 1, -1);
}

Shared_SMSCarriersSetupForm::~Shared_SMSCarriersSetupForm() = default;

void Shared_SMSCarriersSetupForm::ClearForm() {
    // The number is cleared along with the visible fields; a number left from an earlier edit
    // would make Save treat the new carrier as an existing one.
    for (juxTextField* field : {&m_numberField, &m_nameField, &m_prefixField, &m_domainField}) {
        field->SetText(juxString());
    }
}

void Shared_SMSCarriersSetupForm::LoadRecord(juxObject* record) {
    auto* carrier = dynamic_cast<CARRIERINFO*>(record);
    if (carrier == nullptr) {
        return;
    }
    m_numberField.SetText(carrier->identitycarrierno);
    m_nameField.SetText(carrier->carriername);
    m_prefixField.SetText(carrier->prefix);
    m_domainField.SetText(carrier->emaildomain);
}

bool Shared_SMSCarriersSetupForm::IsNameTaken(const juxString& name) {
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return false;
    }
    juxScopedRecordset carriers(*database);
    // The move to the first row runs only if the query opened, and its success means at least one
    // active row has this name.
    return carriers.OpenActiveRows(u"smscarrier", u"carriername", name) &&
           database->RecordsetMoveFirst(carriers.Id()) != 0;
}

void Shared_SMSCarriersSetupForm::Save() {
    if (m_nameField.GetText().IsEmpty()) {
        ShowWarning(u"Please enter a carrier name", u"Error");
        return;
    }
    if (m_domainField.GetText().IsEmpty()) {
        ShowWarning(u"Please enter a domain name", u"Error");
        return;
    }
    // A number of 0 or less marks a new carrier. One loaded with number 12 skips the test, which
    // would otherwise find the carrier's own row and refuse an edit that keeps the name.
    if (m_numberField.GetText().ToInt64() <= 0 && IsNameTaken(m_nameField.GetText())) {
        ShowWarning(u"Another carrier with the same name already exists!", u"Duplicate name found");
        return;
    }
    CARRIERINFO carrier;
    // The number travels back unchanged, so the list can tell which carriers still need one.
    carrier.identitycarrierno = m_numberField.GetText();
    carrier.carriername = m_nameField.GetText();
    carrier.prefix = m_prefixField.GetText();
    carrier.emaildomain = m_domainField.GetText();
    SaveThroughController(carrier);
}

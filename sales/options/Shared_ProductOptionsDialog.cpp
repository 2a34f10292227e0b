// The sale-time options dialog: the entry point, the layout, the loading of the product's groups and
// selections, and its OK, Cancel and button handling.
#include "sales/options/Shared_ProductOptionsDialog.h"

#include "core/Event.h"
#include "core/GeneralSetupInfo.h"
#include "core/juxApplication.h"
#include "db/juxDatabase.h"
#include "db/juxScopedRecordset.h"
#include "sales/options/OptionTables.h"
#include "sales/options/ProductHasOptions.h"
#include "ui/controls/juxTablePanel.h"

#include <algorithm>
#include <cmath>

namespace {

// "Large ( +$1.50 )": the name, the sign of the difference (" +" also for none), the symbol and the
// amount rounded to two decimals.
juxString SelectionCaption(const juxString& name, const juxString& priceDifference, const juxString& symbol) {
    const double difference = priceDifference.ToDouble();
    juxString amount;
    amount.SetDouble(std::fabs(difference), 2, 0, u' ');
    return name + u" (" + (difference < 0 ? u" -" : u" +") + symbol + amount + u" " + u")";
}

bool IsListed(const std::vector<juxString>& tokens, const juxString& number) {
    for (const juxString& token : tokens) {
        if (token.EqualsNoCase(number)) {
            return true;
        }
    }
    return false;
}

} // namespace

Shared_ProductOptionsDialog::Shared_ProductOptionsDialog() {
    juxSetUpImageButton(m_okButton, u"OK", kOkCommand, u"ok.gif", this);
    juxSetUpImageButton(m_cancelButton, u"Cancel", kCancelCommand, u"cancel.gif", this);
}

Shared_ProductOptionsDialog::~Shared_ProductOptionsDialog() = default;

int Shared_ProductOptionsDialog::ChooseOptions(juxComponent* parent, const juxString& productNumber,
                                               const juxString& productName, juxString& selections,
                                               double& optionsPrice) {
    if (!CheckProductNumber(parent != nullptr ? *parent : *this, productNumber)) {
        return 0;
    }
    m_productNumber = productNumber;
    ReadOptionGroups();
    if (m_optionGroups.empty()) {
        return 0;
    }
    m_productName = productName;
    m_selections = selections;
    m_result = 0;
    Show(parent);
    if (m_result != 1) {
        return 0;
    }
    std::vector<juxMultiOptionsTable::Choice> choices;
    m_optionsTable.GetChoices(choices);
    selections = juxString();
    optionsPrice = 0;
    for (const juxMultiOptionsTable::Choice& choice : choices) {
        if (!selections.IsEmpty()) {
            selections = selections + u",";
        }
        selections = selections + choice.key;
        optionsPrice += choice.data.ToDouble();
    }
    return 1;
}

void Shared_ProductOptionsDialog::Build(WindowEvent*) {
    SetSize(700, 640);
    SetTitle(juxString(u"Product Options"));
    SetCentered(1);
    m_result = 0;
    juxTablePanel* pane = GetContentPane();
    pane->SetInsets(20, 20, 20, 20);
    for (int width : {150, juxTablePanel::Fill, 100, 100}) {
        pane->AddColumn(width);
    }
    for (int height : {juxTablePanel::Fill, 10, 25}) {
        pane->AddRow(height);
    }
    pane->Add(&m_optionsTable, 0, 0, 4, 1, -1);
    pane->Add(&m_okButton, 2, 2, 1, 1, -1);
    pane->Add(&m_cancelButton, 3, 2, 1, 1, -1);
    m_optionsTable.SetTitle(m_productName + u" Options");
    LoadOptions();
}

void Shared_ProductOptionsDialog::LoadOptions() {
    m_optionsTable.RemoveAllRows();
    if (m_productNumber.ToLong() < 1) {
        return;
    }
    std::vector<juxString> tokens;
    m_selections.Tokenize(tokens, u",");
    if (m_optionGroups.empty()) {
        ReadOptionGroups();
    }
    juxDatabase* database = g_theApp().GetDatabase();
    if (database == nullptr) {
        return;
    }
    GeneralSetupInfo setup;
    g_theApp().LoadGeneralSetup(setup);
    // A general setup that cannot be read gives no symbol.
    const juxString symbol = setup.currencysymbol.IsEmpty() ? juxString(u"$") : setup.currencysymbol;
    ForEachActiveOptionGroup([&](juxScopedRecordset& row, const juxString& group) {
        const bool attached =
            std::any_of(m_optionGroups.begin(), m_optionGroups.end(),
                        [&](const juxProperty& entry) { return entry.name.EqualsNoCase(group); });
        if (!attached) {
            return;
        }
        const bool multiple = row.GetFieldValue(u"ismultiselect").EqualsNoCase(u"Y");
        m_optionsTable.AddHeaderRow(row.GetFieldValue(kNameColumn), juxString());
        AddSelections(*database, group, multiple, tokens, symbol);
    });
    m_optionsTable.SetTitle(m_productName + u" Options");
}

void Shared_ProductOptionsDialog::AddSelections(juxDatabase& database, const juxString& group, bool multiple,
                                                const std::vector<juxString>& chosenNumbers,
                                                const juxString& symbol) {
    juxScopedRecordset selections(database);
    if (!selections.OpenActiveRows(kOptionDetailTable, kGroupColumn, group)) {
        return;
    }
    const int groupNumber = group.ToInt();
    for (int more = database.RecordsetMoveFirst(selections.Id()); more != 0;
         more = database.RecordsetMoveNext(selections.Id())) {
        juxString number;
        if (database.RecordsetGetFieldValue(selections.Id(), kSelectionColumn, number) == 0) {
            continue;
        }
        // A fixed-width column's blanks are no part of the number handed back.
        number.Trim();
        const juxString priceDifference = selections.GetFieldValue(kPriceDifferenceColumn);
        const juxString caption =
            SelectionCaption(selections.GetFieldValue(kNameColumn), priceDifference, symbol);
        const int chosen = IsListed(chosenNumbers, number) ? 1 : 0;
        if (multiple) {
            m_optionsTable.AddValueRow(number, caption, juxString(), chosen, priceDifference);
        } else {
            m_optionsTable.AddOptionRow(number, caption, juxString(), groupNumber, chosen, priceDifference);
        }
    }
}

void Shared_ProductOptionsDialog::ReadOptionGroups() {
    m_optionGroups.clear();
    for (const juxString& group : ReadAttachedGroups(m_productNumber)) {
        m_optionGroups.emplace_back(group, juxString());
    }
}

void Shared_ProductOptionsDialog::OnOK() {
    if (m_productNumber.ToInt() <= 0) {
        return;
    }
    m_result = 1;
    Close();
}

void Shared_ProductOptionsDialog::OnCancel() {
    m_result = 0;
    Close();
}

void Shared_ProductOptionsDialog::HandleAction(ActionEvent* event) {
    if (event == nullptr) {
        return;
    }
    if (event->GetSourceId() == m_okButton.GetId()) {
        OnOK();
    } else if (event->GetSourceId() == m_cancelButton.GetId()) {
        OnCancel();
    }
}

// The fixture of the sale screen tests: the screen fixture of the point of sale (the sale tables and rows,
// the headless window layer, today fixed at 14 March 2026, steps that click controls by caption), a user
// logged in through the rights gate with the right to process sales unless a test takes it away, and a
// stand-in for the customers screen that records how it was opened and answers the pick a test chose.
#pragma once

#include "core/UserRights.h"
#include "core/juxRegisteredServices.h"
#include "core/juxRightsGate.h"
#include "sales/pos/App_InvoiceDialog.h"
#include "tests/sales/repair/RepairInvoiceFixture.h"

#include <string>
#include <vector>

class SaleScreenTest : public RepairInvoiceTest {
  protected:
    void SetUp() override {
        RepairInvoiceTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) {
            return;
        }
        LogIn(1);
        juxRegisterScreen(u"Shared_CustomerSetup",
                          [this](juxComponent*, const juxScreenArguments& arguments) {
                              pickArguments.push_back(arguments);
                              juxScreenAnswer answer;
                              answer.result = 1;
                              answer.picked = picked;
                              return answer;
                          });
    }
    void TearDown() override {
        juxClearRegisteredEntries();
        juxSetUserLoggedIn(0);
        g_theApp().SetUserRights(UserRights());
        RepairInvoiceTest::TearDown();
    }

    // The logged-in user, holding the right to process sales or not.
    static void LogIn(int processSales) {
        UserRights rights;
        rights.ProcessSales = processSales;
        g_theApp().SetUserRights(rights);
        juxSetUserLoggedIn(1);
    }

    // What the customers screen answers next: a customer number, or empty for a cancelled pick.
    juxString picked;
    std::vector<juxScreenArguments> pickArguments;
};

// The screen's group of controls that are enabled and showing, by short name (TE the tax-exempt box, SV
// Save, SQ Save As Quote, DI Delete Item, IO Item Options, VD Void, PR Print, EM Email, PP Posted
// Payments, CI Choose Items), in that order.
inline std::vector<std::string> EnabledGroup(juxWindow& window) {
    const std::pair<const char*, std::vector<const char16_t*>> group[] = {
        {"TE", {u"Set Tax Exempt"}},  {"SV", {u"Save", u"Save As Invoice"}},
        {"SQ", {u"Save As Quote"}},   {"DI", {u"Delete Item"}},
        {"IO", {u"Item Options"}},    {"VD", {u"Void Sale", u"Void Sale/Quote"}},
        {"PR", {u"Print"}},           {"EM", {u"Email Invoice"}},
        {"PP", {u"Posted Payments"}}, {"CI", {u"Choose Items"}},
    };
    std::vector<std::string> enabled;
    for (const auto& [name, captions] : group) {
        for (const char16_t* caption : captions) {
            juxComponent* control = FindByCaption(window, caption);
            if (control != nullptr && control->IsEnabled() != 0) {
                enabled.push_back(name);
            }
        }
    }
    return enabled;
}

// The fixture of the sale screen tests: the screen fixture of the point of sale (the sale tables and rows,
// the headless window layer, today fixed at 14 March 2026, steps that click controls by caption), a user
// logged in through the rights gate with the right to process sales unless a test takes it away, and a
// stand-in for the customers screen that records how it was opened and answers the pick a test chose.
#pragma once

#include "core/UserRights.h"
#include "core/juxRegisteredServices.h"
#include "core/juxRightsGate.h"
#include "sales/pos/App_InvoiceDialog.h"
#include "tests/sales/WorkedSale.h"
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

    // The worked sale rung up on the open sale as the cashier does: Widget A 2 at 10 %, Bolt B and the
    // service at 5 %. Plain: B added once and its quantity typed as 3 (no quantity price); options: B
    // added at 3 (repriced to 1.79) and given "Chrome" through its options.
    void RingUpWorkedSale(App_InvoicePanel& panel, WorkedSaleVariant variant) {
        panel.AddItemToInvoice(u"101", u"", u"2", u"12.50", u"10", u"7");
        if (variant == WorkedSaleVariant::Plain) {
            panel.AddItemToInvoice(u"102", u"", u"1", u"1.99", u"0", u"7");
            panel.GetDocument().FindLine(1)->quantity = u"3";
        } else {
            Services().optionsAnswer = 1;
            Services().chosenOptions = u"11";
            Services().chosenOptionsPrice = 1.50;
            panel.AddItemToInvoice(u"102", u"", u"3", u"1.99", u"0", u"7");
            panel.EditItemOptions(1);
        }
        panel.AddItemToInvoice(u"103", u"", u"1", u"40.00", u"5", u"7");
        panel.GetDocument().RecalculateTotals();
        panel.UpdateTotals();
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

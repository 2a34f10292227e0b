// Every screen and report name that the menu dispatcher, the administration panel and the main window
// open through the registered entries. The registration test checks that the program registers each
// one, less those listed in NamesStillToCome.txt beside this file.
#pragma once

#include <vector>

// What the dispatcher opens (its table test checks this list against what its commands reach).
inline const std::vector<const char16_t*>& DispatcherScreenNames() {
    // Built on the first call and kept until the program ends. The entries are pointers to string
    // literals, so MainFrameTest's recording lambdas can hold on to a bare name pointer for as
    // long as they are registered. The names are in alphabetical order without repeats; a new one
    // goes in its sorted place.
    static const std::vector<const char16_t*> names = {
        u"Shared_BankAccountsList",
        u"Shared_BankTransactions",
        u"Shared_BarcodeLabelMaker",
        u"Shared_CashDrawerSetup",
        u"Shared_CashierOutReportDialog",
        u"Shared_Categories",
        u"Shared_ChangePassword",
        u"Shared_CollectedTaxesReport",
        u"Shared_CompanyProfileDialog",
        u"Shared_CreditHistory",
        u"Shared_CustomerBillingReport",
        u"Shared_CustomerConsentTermsSetup",
        u"Shared_CustomerMailMerge",
        u"Shared_CustomerSetup",
        u"Shared_DailySalesReports",
        u"Shared_DepartmentSetup",
        u"Shared_EmailCampaign",
        u"Shared_EmailSetup",
        u"Shared_EmployeeSchedule",
        u"Shared_EmployeeSetup",
        u"Shared_EndOfDaySummaryReport",
        u"Shared_GiftCertificate",
        u"Shared_ImportDialog",
        u"Shared_InventorySetup",
        u"Shared_JobTitles",
        u"Shared_LabelMaker",
        u"Shared_LanguageTableDialog",
        u"Shared_LoanCalculator",
        u"Shared_Marketing",
        u"Shared_MerchantSetupDialog",
        u"Shared_MonthlySalesReports",
        u"Shared_OptionSetup",
        u"Shared_Paidouts",
        u"Shared_PaymentHistory",
        u"Shared_PayrollEntries",
        u"Shared_PayrollReports",
        u"Shared_PayrollSetup",
        u"Shared_PurchaseOrder",
        u"Shared_ReceivedInventory",
        u"Shared_ReceivedInventoryViewer",
        u"Shared_RefundHistory",
        u"Shared_ReturnsInvoice",
        u"Shared_SalesReport",
        u"Shared_StatesSetup",
        u"Shared_SystemSetup",
        u"Shared_TaxSetup",
        u"Shared_VendorDueInvoices",
        u"Shared_VendorSetup",
    };
    // Returned by reference because MainFrameTest::SetUp takes the address of this list and of the
    // panel's and walks both in one loop. Returned by value, the lists would be temporaries and
    // their address could not be taken.
    return names;
}

// The dispatcher's reports, and the operation of its command 3006 (run as a report of no arguments).
inline const std::vector<const char16_t*>& DispatcherReportNames() {
    // Kept apart from the screens because the fixture registers a screen recorder for what the
    // screen lists hold, and the program's registration is read back as two separate sets, screens
    // and reports. A report name put among the screens would get a recorder of the wrong kind.
    static const std::vector<const char16_t*> names = {
        u"PrintAcquiredCustomersReport",
        u"PrintAllInvoicesByCustomerReport",
        u"PrintCommissionsAllEmployeesReport",
        u"PrintCommissionsReport",
        u"PrintCommissionsSummaryReport",
        u"PrintCurrentInventoryReport",
        u"PrintCurrentInventoryValueReport",
        u"PrintCustomerHistoryReport",
        u"PrintCustomerListReport",
        u"PrintCustomerPurchasesReport",
        u"PrintDueCustomersReport",
        u"PrintGiftCertificateUsageReport",
        u"PrintInactiveCustomersReport",
        u"PrintInventoryBarcodeLabels",
        u"PrintInventoryBelowMinimumReport",
        u"PrintJobCountAllEmployeesReport",
        u"PrintJobCountByEmployeeReport",
        u"PrintJobCountSummaryReport",
        u"PrintPayablesReport",
        u"PrintPriceList",
        u"PrintProductCostByVendorReport",
        u"PrintProductHistoryReport",
        u"PrintProductPopularityReport",
        u"PrintProfitByCategoryReport",
        u"PrintProfitByEmployeeReport",
        u"PrintProfitByProductReport",
        u"PrintReceivedInventoryReport",
        u"PrintReturnedInventoryReport",
        u"PrintRevenueSummaryReport",
        u"PrintSalesSummaryByEmployeeReport",
        u"PrintSalesSummaryByInvoiceReport",
        u"PrintSalesSummaryReport",
        u"PrintUnpaidInvoicesByCustomerReport",
        u"PrintVoidedInvoicesByCustomerReport",
        u"PrintVoidedInvoicesReport",
        u"RebuildInvoiceTotals",
        u"ShowUnpaidInvoices",
    };
    // As with the screens, callers share this one list and can only read it.
    return names;
}

// What the administration panel's tiles and menus and the main window open themselves, beyond the
// dispatcher's.
inline const std::vector<const char16_t*>& PanelAndMainWindowScreenNames() {
    // No name here is also in DispatcherScreenNames(). SetUp walks both lists, so a name in both
    // would be registered twice. A name opened by the panel or the window but in neither list gets
    // no recorder, and a test would find nothing for it in `opened`.
    static const std::vector<const char16_t*> names = {
        u"App_AssetTypes",
        u"App_AveragePricePerPumpReport",
        u"App_CustomerSummaryReport",
        u"App_FuelDipReport",
        u"App_FuelPurchasesReport",
        u"App_FuelSalesReport",
        u"App_FuelTaxes",
        u"App_FuelTaxesReport",
        u"App_FuelType",
        u"App_GarageRepairInvoiceDialog",
        u"App_InvoiceDialog",
        u"App_ItemInventory",
        u"App_MonthlyFuelReconReport",
        u"App_MultiGradeFuelReconReport",
        u"App_PumpsSetup",
        u"App_StickReadingsReport",
        u"App_StorePurchasesReport",
        u"App_StoreSalesByDepartmentReport",
        u"App_StoreSalesByItemReport",
        u"App_SummaryReport",
        u"App_TanksSetup",
        u"Shared_AccountChargesHistory",
        u"Shared_ConnectionDialog",
        u"Shared_CurrencyDenominationsSetup",
        u"Shared_EmployeeAbsenceHistory",
        u"Shared_EmployeePlannedLeaveTime",
        u"Shared_NonDetailedAccountSales",
        u"Shared_PrinterSetup",
        u"Shared_PunchCardDialog",
        u"Shared_PunchCardRecordsDialog",
        u"Shared_SMSCarriersSetup",
        u"Shared_VacationReportDialog",
    };
    // The same lifetime as the dispatcher's list, on which the fixture's address-taking relies
    // here too.
    return names;
}

// The report names of the administration panel that DispatcherReportNames() does not hold.
// MainFrameTest::SetUp registers no recorder for either report list, so a test that needs one
// answered has to register it itself.
inline const std::vector<const char16_t*>& PanelReportNames() {
    // ShowProductHistoryReport is a name of its own, distinct from the dispatcher's
    // PrintProductHistoryReport; entries are told apart by the whole name, so the two must not be
    // merged.
    static const std::vector<const char16_t*> names = {
        u"PrintGratuityReport",
        u"PrintLaborReport",
        u"ShowProductHistoryReport",
    };
    // Valid until the program ends, like the other three lists.
    return names;
}

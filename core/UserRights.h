// The rights of one login: whole-number flags (1 granted, 0 refused) and a discount limit in percent.
// The login fills it from table user_permissions; the application object keeps the current user's copy.
#pragma once

struct UserRights {
    // Every flag 0 and the discount limit 100.0.
    void Clear();

    int IsAdministrator = 0;
    int SetupCustomers = 0;
    int SetupEmployees = 0;
    int SetupSuppliers = 0;
    int SetupTaxcodes = 0;
    int SetupCategories = 0;
    int SetupRoles = 0;
    int SetupEmployeesSchedule = 0;
    int SetupJobTitles = 0;
    int SetupProducts = 0;
    int SetupMerchantAccounts = 0;
    int SetupAndManageBankAccounts = 0;
    int ViewReports = 0;
    int DeletePayments = 0;
    int IssueRefunds = 0;
    int IssueCredits = 0;
    int CreateGiftCertificates = 0;
    int IssueDiscounts = 0;
    double DiscountLimit = 100.0;
    int ProcessSales = 0;
    int ProcessReturns = 0;
    int ProcessPurchaseOrders = 0;
    int ProcessLayaways = 0;
    int OtherSetups = 0;
};

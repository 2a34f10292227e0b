// The registered services: the record loaders, user checks, stock and balance movers and dialogs that
// the business modules (customers, inventory, employees, banking) own and that lower layers and the
// point of sale call without linking them, such as the choice list of ui/grids, the login and dialogs of
// the shell and the sales module. Each module's install call fills its slots at
// start-up (juxInstallEmployeeServices fills the employee ones); a caller reaches a service through
// the call of the same name with the "jux" prefix.
//
// A slot that nobody filled answers false (0), leaves the out-arguments as they are and writes one line
// "<service>: no service is registered" to the application log, so a screen whose module is missing
// behaves as one whose record is not found. An empty function clears a slot. One thread (the user
// interface) uses the table; nothing is locked.
#pragma once

#include "core/BILLPAYMENTENTRY.h"
#include "core/CASHDRAWERSETTINGS.h"
#include "core/CUSTOMERINFO.h"
#include "core/DEPARTMENTINFO.h"
#include "core/EMPLOYEEINFO.h"
#include "core/INVENTORYINFO.h"
#include "core/NAMEADDRESSTELEPHONE.h"
#include "core/SUPPLIERINFO.h"
#include "core/UserRights.h"
#include "core/juxString.h"

#include <functional>
#include <memory>
#include <vector>

class juxComponent;

// The customers row of that identitycustomerno whose isActive differs from "N", read into record; false
// for an empty number and when there is no such row.
using juxCustomerInfoLoader = std::function<bool(const juxString& number, CUSTOMERINFO& record)>;
// The active inventory row of that identityitemno.
using juxInventoryInfoLoader = std::function<bool(const juxString& number, INVENTORYINFO& record)>;
// The department row of that identitydeptno whose isActive differs from "N".
using juxDepartmentInfoLoader = std::function<bool(const juxString& number, DEPARTMENTINFO& record)>;
// The active suppliers row of that identitysupplierno (the number passed by value).
using juxSupplierInfoLoader = std::function<bool(juxString number, SUPPLIERINFO& record)>;
// The active employee row of that identityemployeeno, ssn and userpassword deciphered.
using juxEmployeeInfoLoader = std::function<bool(const juxString& number, EMPLOYEEINFO& record)>;
// The first active employee row with that username, ssn and userpassword deciphered.
using juxEmployeeByUserNameLoader = std::function<bool(const juxString& userName, EMPLOYEEINFO& record)>;
// Sets name to categories.categoryname of the active row of that identitycategoryno; leaves it as it
// was when there is none.
using juxCategoryNameReader = std::function<void(const juxString& number, juxString& name)>;
// The rights of a login into rights; false only when no recordset could be created.
using juxUserPermissionsLoader =
    std::function<bool(const juxString& employeeNumber, const juxString& userName, UserRights& rights)>;
// The check of a user name and password (the login card's and the time clock's): true when admitted,
// with employee and rights filled; the shell registers it.
using juxUserLoginValidator = std::function<bool(const juxString& userName, const juxString& password,
                                                 EMPLOYEEINFO& employee, UserRights& rights)>;

// The first active inventory row whose scancode (never for the SKU "SHIPPING"), manufacturerCode or
// vendorCode equals code, read into record; false when none matches, the record then as it was.
using juxInventoryCodeFinder = std::function<bool(const juxString& code, INVENTORYINFO& record)>;
// Adds the signed whole quantity to actualinventory and calculatedinventory of that product's inventory
// row (a package product's member products instead); nothing for a quantity of 0.
using juxInventoryQuantityAdjuster = std::function<bool(const juxString& itemNumber, int quantity)>;
// Adds the signed amount to customerbalance of that active customers row, stored with two decimals;
// false for an empty number and when there is no such row.
using juxCustomerBalanceUpdater = std::function<bool(const juxString& customerNumber, double amount)>;
// total := the sum of amount over the active payments rows of that identityinvoiceno (and of that
// identitycustomerno when its whole-number value is above 0); 0 when there are none.
using juxPaymentsLoader =
    std::function<bool(const juxString& customerNumber, const juxString& invoiceNumber, double& total)>;
// Rewrites paymentTotal of the invoice's invoice_header row from its payments.
using juxInvoicePaymentTotalUpdater = std::function<bool(const juxString& invoiceNumber)>;
// The sale-time choice of a product's options over parent: 1 when chosen, with options (the chosen
// selection numbers joined by ",", in/out) and optionsPrice (the sum of their price differences) set;
// 0 when cancelled.
using juxProductOptionsChooser =
    std::function<int(juxComponent* parent, const juxString& productNumber, const juxString& productName,
                      juxString& options, double& optionsPrice)>;
// The quick customer entry over parent with entry's required flags: 1 on OK with entry's texts filled,
// 0 when cancelled.
using juxNameAddressTelephoneEntry = std::function<int(juxComponent* parent, NAMEADDRESSTELEPHONE& entry)>;
// Reads this workstation's cash drawer settings into settings; false when the settings file is missing.
using juxCashDrawerSettingsLoader = std::function<bool(CASHDRAWERSETTINGS& settings)>;
// Opens the cash drawer as its settings say and logs the opening with the reason; reports its own errors
// to the user.
using juxCashDrawerTrigger = std::function<void(const juxString& reason, const juxString& secondText)>;
// The bill-payment dialog over parent, opened with entry's vendor number, invoice number and date; it
// sets entry.accepted and, when accepted, the typed date, amount and reason.
using juxBillPaymentDialog = std::function<void(juxComponent* parent, BILLPAYMENTENTRY& entry)>;
// Appends one paidouts row (CreatedDate and sdate = date; date "YYYYMMDD"); true when it was written.
using juxPaidoutSaver =
    std::function<bool(const juxString& date, const juxString& vendorNumber, const juxString& referenceNumber,
                       const juxString& description, const juxString& amount, const juxString& employeeNumber,
                       const juxString& paymentType)>;
// Recomputes that vendor invoice's totals and paid flag; true when it was found and written.
using juxVendorInvoiceRecalculator =
    std::function<bool(const juxString& vendorNumber, const juxString& invoiceNumber)>;

void juxSetCustomerInfoLoader(juxCustomerInfoLoader loader);
void juxSetInventoryInfoLoader(juxInventoryInfoLoader loader);
void juxSetDepartmentInfoLoader(juxDepartmentInfoLoader loader);
void juxSetSupplierInfoLoader(juxSupplierInfoLoader loader);
void juxSetEmployeeInfoLoader(juxEmployeeInfoLoader loader);
void juxSetEmployeeByUserNameLoader(juxEmployeeByUserNameLoader loader);
void juxSetCategoryNameReader(juxCategoryNameReader reader);
void juxSetUserPermissionsLoader(juxUserPermissionsLoader loader);
void juxSetUserLoginValidator(juxUserLoginValidator validator);
void juxSetInventoryScancodeFinder(juxInventoryCodeFinder finder);
void juxSetInventoryManufacturerCodeFinder(juxInventoryCodeFinder finder);
void juxSetInventoryVendorCodeFinder(juxInventoryCodeFinder finder);
void juxSetInventoryQuantityAdjuster(juxInventoryQuantityAdjuster adjuster);
void juxSetCustomerBalanceUpdater(juxCustomerBalanceUpdater updater);
void juxSetPaymentsLoader(juxPaymentsLoader loader);
void juxSetInvoicePaymentTotalUpdater(juxInvoicePaymentTotalUpdater updater);
void juxSetProductOptionsChooser(juxProductOptionsChooser chooser);
void juxSetNameAddressTelephoneEntry(juxNameAddressTelephoneEntry entry);
void juxSetCashDrawerSettingsLoader(juxCashDrawerSettingsLoader loader);
void juxSetCashDrawerTrigger(juxCashDrawerTrigger trigger);
void juxSetBillPaymentDialog(juxBillPaymentDialog dialog);
void juxSetPaidoutSaver(juxPaidoutSaver saver);
void juxSetVendorInvoiceRecalculator(juxVendorInvoiceRecalculator recalculator);

// Empties every service slot (tests start from an empty table).
void juxClearRegisteredServices();

// The calls of the slots: the registered service's answer, or false (see the file head).
bool juxLoadCustomerInfo(const juxString& number, CUSTOMERINFO& record);
bool juxLoadInventoryInfo(const juxString& number, INVENTORYINFO& record);
bool juxLoadDepartmentInfo(const juxString& number, DEPARTMENTINFO& record);
bool juxLoadSupplierInfo(const juxString& number, SUPPLIERINFO& record);
bool juxLoadEmployeeInfo(const juxString& number, EMPLOYEEINFO& record);
bool juxLoadEmployeeInfoByUserName(const juxString& userName, EMPLOYEEINFO& record);
// True when a reader is registered (whether or not it found the category).
bool juxGetCategoryName(const juxString& number, juxString& name);
bool juxLoadUserPermissions(const juxString& employeeNumber, const juxString& userName, UserRights& rights);
// Refuses (false) while no check is registered.
bool juxValidateUserLogin(const juxString& userName, const juxString& password, EMPLOYEEINFO& employee,
                          UserRights& rights);
bool juxFindInventoryInfoByScancode(const juxString& code, INVENTORYINFO& record);
bool juxFindInventoryInfoByManufacturerCode(const juxString& code, INVENTORYINFO& record);
bool juxFindInventoryInfoByVendorCode(const juxString& code, INVENTORYINFO& record);
bool juxAdjustInventoryQuantity(const juxString& itemNumber, int quantity);
bool juxUpdateCustomerBalance(const juxString& customerNumber, double amount);
bool juxLoadPayments(const juxString& customerNumber, const juxString& invoiceNumber, double& total);
bool juxUpdateInvoicePaymentTotal(const juxString& invoiceNumber);
// 0 (nothing chosen, options and price as they were) while no chooser is registered.
int juxChooseProductOptions(juxComponent* parent, const juxString& productNumber,
                            const juxString& productName, juxString& options, double& optionsPrice);
// 0 (cancelled, entry as it was) while no entry is registered.
int juxGetNameAddressTelephone(juxComponent* parent, NAMEADDRESSTELEPHONE& entry);
bool juxLoadCashDrawerSettings(CASHDRAWERSETTINGS& settings);
// True when a trigger is registered (whether or not the drawer opened).
bool juxTriggerCashDrawer(const juxString& reason, const juxString& secondText);
// While no dialog is registered: entry.accepted is false (cancelled), nothing else changes.
void juxGetBillPayment(juxComponent* parent, BILLPAYMENTENTRY& entry);
bool juxSavePaidout(const juxString& date, const juxString& vendorNumber, const juxString& referenceNumber,
                    const juxString& description, const juxString& amount, const juxString& employeeNumber,
                    const juxString& paymentType);
bool juxRecalculateVendorInvoice(const juxString& vendorNumber, const juxString& invoiceNumber);

// Named entries: the screens, reports and components of modules above the shell. The shell and the
// lower layers open them by name without including a header of the module that owns them; each module
// registers its own in its registration function, which the program calls at start.

// What a screen's constructor takes. Only the fields a screen reads matter; the rest keep their defaults.
struct juxScreenArguments {
    int selectMode = -1;  // a setup list's select mode as its constructor takes it; -1 when not given
    int servicesFlag = 0; // products setup 0, services setup 1
    int formFlag = 0;     // the form flag of a setup screen
    int mode = 0;         // a screen's own mode
    juxString title;
    juxString typeText;               // the type a screen is opened for, such as a category type
    juxString settingsPath;           // the connection dialog's settings file
    juxString databaseName;           // the connection dialog's database
    bool hideByInvoiceButton = false; // the payment history's "By Invoice" button
    juxString number;                 // the record a screen opens on (a customer, a day), empty for none
    juxString secondNumber;           // the payment screen's invoice, after its customer in number
    juxString amount;                 // an amount handed to a payment, refund or credit screen
    bool pickMode = false;            // the screen's SetPickMode runs before it shows
};

// What a screen answers after it closed.
struct juxScreenAnswer {
    int result = 0;   // the dialog's result (the button that closed it)
    juxString picked; // a pick-mode screen's picked number, empty when nothing was picked
};

// What a report takes.
struct juxReportArguments {
    juxString start;
    juxString end;
    juxString date;
    juxString item;
    juxString category;
    juxString employee;
    juxString sku;
    bool allItems = false; // barcode labels: every item
    int labelCount = 1;    // barcode labels: copies of each
    juxString invoice;     // the invoice a report is about (its identityinvoiceno)
};

// Constructs the screen over parent with arguments, runs it modally and destroys it.
using juxScreenOpener =
    std::function<juxScreenAnswer(juxComponent* parent, const juxScreenArguments& arguments)>;
using juxReportRunner = std::function<void(juxComponent* parent, const juxReportArguments& arguments)>;

// The opener of a screen built without arguments: the screen on this stack over the parent, shown
// modally; the answer carries Show's result and no pick.
template <typename Screen> juxScreenAnswer juxOpenOnStack(juxComponent* parent, const juxScreenArguments&) {
    Screen screen;
    juxScreenAnswer answer;
    answer.result = screen.Show(parent);
    return answer;
}
// A new component that the caller owns (such as the main window's dashboard).
using juxComponentFactory = std::function<std::unique_ptr<juxComponent>()>;

// Registering a name again replaces its entry; an empty function removes it.
void juxRegisterScreen(const juxString& name, juxScreenOpener opener);
void juxRegisterReport(const juxString& name, juxReportRunner runner);
void juxRegisterComponent(const juxString& name, juxComponentFactory factory);

// Opens the screen registered under name. A name nobody registered shows the information box "This screen
// is not part of this build yet." titled "Not available" on the main frame, writes one log line naming it,
// and answers a default answer; found tells which of the two happened.
juxScreenAnswer juxOpenScreen(const juxString& name, juxComponent* parent,
                              const juxScreenArguments& arguments = {}, bool* found = nullptr);
// Runs the report registered under name; a missing one is handled as a missing screen. False when missing.
bool juxRunReport(const juxString& name, juxComponent* parent, const juxReportArguments& arguments = {});
// The factory registered under name, or an empty function (and one log line) when there is none.
juxComponentFactory juxFindComponentFactory(const juxString& name);

bool juxIsScreenRegistered(const juxString& name);
bool juxIsReportRegistered(const juxString& name);
bool juxIsComponentRegistered(const juxString& name);
// Every registered name of the three kinds, sorted, for the registration checks.
std::vector<juxString> juxRegisteredScreenNames();
std::vector<juxString> juxRegisteredReportNames();
std::vector<juxString> juxRegisteredComponentNames();
// Removes every named entry (tests start from an empty table).
void juxClearRegisteredEntries();

// The slots of the registered services and their calls.
#include "core/juxRegisteredServices.h"

#include "core/juxLog.h"
#include "core/juxMessageBox.h"

#include <map>
#include <utility>

namespace {

// One slot for each service, empty until its setter fills it. A default-constructed value is
// therefore the empty table, which juxClearRegisteredServices relies on.
struct RegisteredServices {
    juxCustomerInfoLoader customerInfo;
    juxInventoryInfoLoader inventoryInfo;
    juxDepartmentInfoLoader departmentInfo;
    juxSupplierInfoLoader supplierInfo;
    juxEmployeeInfoLoader employeeInfo;
    juxEmployeeByUserNameLoader employeeByUserName;
    juxCategoryNameReader categoryName;
    juxUserPermissionsLoader userPermissions;
    juxUserLoginValidator userLogin;
    // These three slots share one type, so the compiler cannot catch a swap between them; the
    // setter and the call of each code must name the same slot.
    juxInventoryCodeFinder scancodeFinder;
    juxInventoryCodeFinder manufacturerCodeFinder;
    juxInventoryCodeFinder vendorCodeFinder;
    juxInventoryQuantityAdjuster quantityAdjuster;
    juxCustomerBalanceUpdater balanceUpdater;
    juxPaymentsLoader payments;
    juxInvoicePaymentTotalUpdater paymentTotalUpdater;
    juxProductOptionsChooser optionsChooser;
    juxNameAddressTelephoneEntry nameAddressTelephone;
    juxCashDrawerSettingsLoader cashDrawerSettings;
    juxCashDrawerTrigger cashDrawerTrigger;
    juxBillPaymentDialog billPayment;
    juxPaidoutSaver paidoutSaver;
    juxVendorInvoiceRecalculator vendorInvoiceRecalculator;
};

// The named entries, by name.
struct NamedEntries {
    // An ordered map gives Names its sorted lists, and adding or erasing one entry leaves pointers
    // to the others valid.
    std::map<juxString, juxScreenOpener> screens;
    std::map<juxString, juxReportRunner> reports;
    std::map<juxString, juxComponentFactory> components;
};

// Built on the first call, so a registration that runs before main still finds a constructed
// table.
NamedEntries& g_entries() {
    static NamedEntries entries;
    return entries;
}

// Shared by the three register calls. An empty function is erased rather than stored, so each
// entry in the maps is callable and a hit from Find can be run without a second test. Erasing a
// name that was never registered does nothing.
template <typename Entry>
void Register(std::map<juxString, Entry>& entries, const juxString& name, Entry entry) {
    if (entry) {
        // Indexing replaces an existing entry, where insert would keep the old one.
        entries[name] = std::move(entry);
    } else {
        entries.erase(name);
    }
}

// Answers a pointer into the map, or null for an unknown name. The pointer dies when its entry is
// erased or the table is cleared, so the callers that run an entry copy it first.
template <typename Entry>
const Entry* Find(const std::map<juxString, Entry>& entries, const juxString& name) {
    const auto found = entries.find(name);
    return found == entries.end() ? nullptr : &found->second;
}

// Copies the names in map order, so the caller may register or clear entries while walking the
// list.
template <typename Entry> std::vector<juxString> Names(const std::map<juxString, Entry>& entries) {
    std::vector<juxString> names;
    names.reserve(entries.size());
    for (const auto& [name, entry] : entries) {
        names.push_back(name);
    }
    return names;
}

// The box text is the same for a screen and a report, so only the log line carries the kind and
// the name. While no message box handler is registered the box goes to the log too, and one
// missing screen then gives two log lines.
void ShowNotAvailable(const char16_t* kind, const juxString& name) {
    juxLogLine(juxString(kind) + u" not registered: " + name);
    juxShowInformation(juxMainFrameOwner(), juxString(u"This screen is not part of this build yet."),
                       juxString(u"Not available"));
}

// Built on the first call like g_entries, so setters do not depend on the order in which files are
// initialised.
RegisteredServices& g_services() {
    static RegisteredServices services;
    return services;
}

// Answers false so that the bool calls can return its result directly; the calls that answer an
// int or nothing ignore it.
bool NotRegistered(const char16_t* service) {
    juxLogLine(juxString(service) + u": no service is registered");
    return false;
}

// The slot's answer, or false and the log line of an empty slot.
template <typename Slot, typename... Arguments>
bool CallSlot(const Slot& slot, const char16_t* service, Arguments&&... arguments) {
    // Tested first because calling an empty std::function throws std::bad_function_call.
    if (!slot) {
        return NotRegistered(service);
    }
    // Forwarding keeps the out-arguments as references, so the service fills the caller's own
    // record and not a copy. The slot runs in place, without the copy that juxOpenScreen makes, so
    // a service must not replace or clear its own slot while it runs.
    return slot(std::forward<Arguments>(arguments)...);
}

} // namespace

// The setters all work alike: the function arrives by value and is moved into its slot, so what it
// captures lives until the slot is set again or cleared. The last call wins; an earlier function
// is dropped, not chained.
void juxSetCustomerInfoLoader(juxCustomerInfoLoader loader) {
    g_services().customerInfo = std::move(loader);
}

void juxSetInventoryInfoLoader(juxInventoryInfoLoader loader) {
    g_services().inventoryInfo = std::move(loader);
}

void juxSetDepartmentInfoLoader(juxDepartmentInfoLoader loader) {
    g_services().departmentInfo = std::move(loader);
}

void juxSetSupplierInfoLoader(juxSupplierInfoLoader loader) {
    g_services().supplierInfo = std::move(loader);
}

void juxSetEmployeeInfoLoader(juxEmployeeInfoLoader loader) {
    g_services().employeeInfo = std::move(loader);
}

void juxSetEmployeeByUserNameLoader(juxEmployeeByUserNameLoader loader) {
    g_services().employeeByUserName = std::move(loader);
}

void juxSetCategoryNameReader(juxCategoryNameReader reader) {
    g_services().categoryName = std::move(reader);
}

void juxSetUserPermissionsLoader(juxUserPermissionsLoader loader) {
    g_services().userPermissions = std::move(loader);
}

void juxSetUserLoginValidator(juxUserLoginValidator validator) {
    g_services().userLogin = std::move(validator);
}

void juxSetInventoryScancodeFinder(juxInventoryCodeFinder finder) {
    g_services().scancodeFinder = std::move(finder);
}

void juxSetInventoryManufacturerCodeFinder(juxInventoryCodeFinder finder) {
    g_services().manufacturerCodeFinder = std::move(finder);
}

void juxSetInventoryVendorCodeFinder(juxInventoryCodeFinder finder) {
    g_services().vendorCodeFinder = std::move(finder);
}

void juxSetInventoryQuantityAdjuster(juxInventoryQuantityAdjuster adjuster) {
    g_services().quantityAdjuster = std::move(adjuster);
}

void juxSetCustomerBalanceUpdater(juxCustomerBalanceUpdater updater) {
    g_services().balanceUpdater = std::move(updater);
}

void juxSetPaymentsLoader(juxPaymentsLoader loader) {
    g_services().payments = std::move(loader);
}

void juxSetInvoicePaymentTotalUpdater(juxInvoicePaymentTotalUpdater updater) {
    g_services().paymentTotalUpdater = std::move(updater);
}

void juxSetProductOptionsChooser(juxProductOptionsChooser chooser) {
    g_services().optionsChooser = std::move(chooser);
}

void juxSetNameAddressTelephoneEntry(juxNameAddressTelephoneEntry entry) {
    g_services().nameAddressTelephone = std::move(entry);
}

void juxSetCashDrawerSettingsLoader(juxCashDrawerSettingsLoader loader) {
    g_services().cashDrawerSettings = std::move(loader);
}

void juxSetCashDrawerTrigger(juxCashDrawerTrigger trigger) {
    g_services().cashDrawerTrigger = std::move(trigger);
}

void juxSetBillPaymentDialog(juxBillPaymentDialog dialog) {
    g_services().billPayment = std::move(dialog);
}

void juxSetPaidoutSaver(juxPaidoutSaver saver) {
    g_services().paidoutSaver = std::move(saver);
}

void juxSetVendorInvoiceRecalculator(juxVendorInvoiceRecalculator recalculator) {
    g_services().vendorInvoiceRecalculator = std::move(recalculator);
}

// Assigning a fresh table empties all the slots at once, including one added to the struct later.
// The named entries are a separate table and stay; juxClearRegisteredEntries removes those.
void juxClearRegisteredServices() {
    g_services() = RegisteredServices{};
}

// A false answer may mean that the loader found nothing or that no loader is registered; the
// answer alone does not tell them apart, only the log line does. The other calls built on CallSlot
// share this.
bool juxLoadCustomerInfo(const juxString& number, CUSTOMERINFO& record) {
    return CallSlot(g_services().customerInfo, u"LoadCustomerInfo", number, record);
}

bool juxLoadInventoryInfo(const juxString& number, INVENTORYINFO& record) {
    return CallSlot(g_services().inventoryInfo, u"LoadInventoryInfo", number, record);
}

bool juxLoadDepartmentInfo(const juxString& number, DEPARTMENTINFO& record) {
    return CallSlot(g_services().departmentInfo, u"LoadDepartmentInfo", number, record);
}

bool juxLoadSupplierInfo(const juxString& number, SUPPLIERINFO& record) {
    return CallSlot(g_services().supplierInfo, u"LoadSupplierInfo", number, record);
}

bool juxLoadEmployeeInfo(const juxString& number, EMPLOYEEINFO& record) {
    return CallSlot(g_services().employeeInfo, u"LoadEmployeeInfo", number, record);
}

bool juxLoadEmployeeInfoByUserName(const juxString& userName, EMPLOYEEINFO& record) {
    return CallSlot(g_services().employeeByUserName, u"LoadEmployeeInfoByUserName", userName, record);
}

bool juxGetCategoryName(const juxString& number, juxString& name) {
    const juxCategoryNameReader& reader = g_services().categoryName;
    // Handled here and not through CallSlot, because the reader returns nothing that could be
    // passed on as a bool. The true below says only that the reader ran, so the caller cannot
    // learn from it whether name was set.
    if (!reader) {
        return NotRegistered(u"GetCategoryName");
    }
    reader(number, name);
    return true;
}

bool juxLoadUserPermissions(const juxString& employeeNumber, const juxString& userName, UserRights& rights) {
    return CallSlot(g_services().userPermissions, u"LoadUserPermissions", employeeNumber, userName, rights);
}

bool juxValidateUserLogin(const juxString& userName, const juxString& password, EMPLOYEEINFO& employee,
                          UserRights& rights) {
    // With an empty slot the log line holds just the service name, so neither the user name nor
    // the password is written by this call.
    return CallSlot(g_services().userLogin, u"ValidateUserLogin", userName, password, employee, rights);
}

bool juxFindInventoryInfoByScancode(const juxString& code, INVENTORYINFO& record) {
    return CallSlot(g_services().scancodeFinder, u"FindInventoryInfoByScancode", code, record);
}

bool juxFindInventoryInfoByManufacturerCode(const juxString& code, INVENTORYINFO& record) {
    return CallSlot(g_services().manufacturerCodeFinder, u"FindInventoryInfoByManufacturerCode", code,
                    record);
}

bool juxFindInventoryInfoByVendorCode(const juxString& code, INVENTORYINFO& record) {
    return CallSlot(g_services().vendorCodeFinder, u"FindInventoryInfoByVendorCode", code, record);
}

bool juxAdjustInventoryQuantity(const juxString& itemNumber, int quantity) {
    return CallSlot(g_services().quantityAdjuster, u"AdjustInventoryQuantity", itemNumber, quantity);
}

bool juxUpdateCustomerBalance(const juxString& customerNumber, double amount) {
    return CallSlot(g_services().balanceUpdater, u"UpdateCustomerBalance", customerNumber, amount);
}

bool juxLoadPayments(const juxString& customerNumber, const juxString& invoiceNumber, double& total) {
    // With an empty slot total keeps the caller's value, so the answer must be checked before
    // total is used.
    return CallSlot(g_services().payments, u"LoadPayments", customerNumber, invoiceNumber, total);
}

bool juxUpdateInvoicePaymentTotal(const juxString& invoiceNumber) {
    return CallSlot(g_services().paymentTotalUpdater, u"UpdateInvoicePaymentTotal", invoiceNumber);
}

int juxChooseProductOptions(juxComponent* parent, const juxString& productNumber,
                            const juxString& productName, juxString& options, double& optionsPrice) {
    const juxProductOptionsChooser& chooser = g_services().optionsChooser;
    // CallSlot would squeeze the chooser's int into a bool; testing the slot here passes the
    // chooser's number through unchanged.
    if (!chooser) {
        NotRegistered(u"ChooseProductOptions");
        return 0;
    }
    return chooser(parent, productNumber, productName, options, optionsPrice);
}

int juxGetNameAddressTelephone(juxComponent* parent, NAMEADDRESSTELEPHONE& entry) {
    const juxNameAddressTelephoneEntry& dialog = g_services().nameAddressTelephone;
    // Tested by hand for the same reason as in juxChooseProductOptions: the dialog answers an int.
    if (!dialog) {
        NotRegistered(u"GetNameAddressTelephone");
        return 0;
    }
    return dialog(parent, entry);
}

bool juxLoadCashDrawerSettings(CASHDRAWERSETTINGS& settings) {
    return CallSlot(g_services().cashDrawerSettings, u"LoadCashDrawerSettings", settings);
}

bool juxTriggerCashDrawer(const juxString& reason, const juxString& secondText) {
    const juxCashDrawerTrigger& trigger = g_services().cashDrawerTrigger;
    // As in juxGetCategoryName, the trigger returns nothing, so a true answer is no proof that the
    // drawer opened.
    if (!trigger) {
        return NotRegistered(u"TriggerCashDrawer");
    }
    trigger(reason, secondText);
    return true;
}

void juxGetBillPayment(juxComponent* parent, BILLPAYMENTENTRY& entry) {
    // Cleared before the slot is tested, so an entry reused after an accepted payment cannot still
    // read as accepted when no dialog is registered. The call returns nothing, which makes this
    // flag the caller's only answer.
    entry.accepted = false;
    const juxBillPaymentDialog& dialog = g_services().billPayment;
    if (!dialog) {
        NotRegistered(u"GetBillPayment");
        return;
    }
    dialog(parent, entry);
}

// Seven texts in a row have the same type, so the compiler cannot catch two that change places;
// the order here must match juxPaidoutSaver.
bool juxSavePaidout(const juxString& date, const juxString& vendorNumber, const juxString& referenceNumber,
                    const juxString& description, const juxString& amount, const juxString& employeeNumber,
                    const juxString& paymentType) {
    return CallSlot(g_services().paidoutSaver, u"SavePaidout", date, vendorNumber, referenceNumber, description,
                    amount, employeeNumber, paymentType);
}

bool juxRecalculateVendorInvoice(const juxString& vendorNumber, const juxString& invoiceNumber) {
    return CallSlot(g_services().vendorInvoiceRecalculator, u"RecalculateVendorInvoice", vendorNumber,
                    invoiceNumber);
}

// Each kind has its own map, so one name may stand for a screen, a report and a component at the
// same time.
void juxRegisterScreen(const juxString& name, juxScreenOpener opener) {
    Register(g_entries().screens, name, std::move(opener));
}

void juxRegisterReport(const juxString& name, juxReportRunner runner) {
    Register(g_entries().reports, name, std::move(runner));
}

void juxRegisterComponent(const juxString& name, juxComponentFactory factory) {
    Register(g_entries().components, name, std::move(factory));
}

juxScreenAnswer juxOpenScreen(const juxString& name, juxComponent* parent,
                              const juxScreenArguments& arguments, bool* found) {
    // A copy: the screen may register or remove entries while it runs.
    const juxScreenOpener* opener = Find(g_entries().screens, name);
    // Written before a box or a screen is shown, so it is set on both paths. It matters because
    // the default answer's result 0 could also come from a screen that ran.
    if (found != nullptr) {
        *found = opener != nullptr;
    }
    if (opener == nullptr) {
        ShowNotAvailable(u"Screen", name);
        return {};
    }
    // Entering the same name again from inside the screen would otherwise destroy the function
    // that is still executing; opener is not used after this line.
    const juxScreenOpener run = *opener;
    return run(parent, arguments);
}

bool juxRunReport(const juxString& name, juxComponent* parent, const juxReportArguments& arguments) {
    const juxReportRunner* runner = Find(g_entries().reports, name);
    if (runner == nullptr) {
        ShowNotAvailable(u"Report", name);
        return false;
    }
    // Copied as in juxOpenScreen, so the report may change the table while it runs.
    const juxReportRunner run = *runner;
    run(parent, arguments);
    // The runner answers nothing, so true means that the report was found and run, not that it
    // produced anything.
    return true;
}

juxComponentFactory juxFindComponentFactory(const juxString& name) {
    const juxComponentFactory* factory = Find(g_entries().components, name);
    // Unlike a missing screen, a missing component shows no box. The caller must test the returned
    // function before calling it, because an empty one throws.
    if (factory == nullptr) {
        juxLogLine(juxString(u"Component not registered: ") + name);
        return {};
    }
    // Returned by value, so the caller's factory keeps working after the name is replaced or
    // removed.
    return *factory;
}

// The three tests only look the name up: they neither log nor show a box, so code can ask ahead
// before it offers a screen or report.
bool juxIsScreenRegistered(const juxString& name) {
    return Find(g_entries().screens, name) != nullptr;
}

bool juxIsReportRegistered(const juxString& name) {
    return Find(g_entries().reports, name) != nullptr;
}

bool juxIsComponentRegistered(const juxString& name) {
    return Find(g_entries().components, name) != nullptr;
}

// The three lists hold names only and are empty when nothing of that kind is registered.
std::vector<juxString> juxRegisteredScreenNames() {
    return Names(g_entries().screens);
}

std::vector<juxString> juxRegisteredReportNames() {
    return Names(g_entries().reports);
}

std::vector<juxString> juxRegisteredComponentNames() {
    return Names(g_entries().components);
}

// Replaces all three maps and destroys the stored functions, so a pointer obtained from Find must
// not be used afterwards. The service slots are untouched.
void juxClearRegisteredEntries() {
    g_entries() = NamedEntries{};
}

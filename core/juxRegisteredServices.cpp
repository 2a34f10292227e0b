// The slots of the registered services and their calls.
#include "core/juxRegisteredServices.h"

#include "core/juxLog.h"

#include <utility>

namespace {

struct RegisteredServices {
    juxCustomerInfoLoader customerInfo;
    juxInventoryInfoLoader inventoryInfo;
    juxSupplierInfoLoader supplierInfo;
    juxEmployeeInfoLoader employeeInfo;
    juxEmployeeByUserNameLoader employeeByUserName;
    juxCategoryNameReader categoryName;
    juxUserPermissionsLoader userPermissions;
};

RegisteredServices& g_services() {
    static RegisteredServices services;
    return services;
}

bool NotRegistered(const char16_t* service) {
    juxLogLine(juxString(service) + u": no service is registered");
    return false;
}

// The slot's answer, or false and the log line of an empty slot.
template <typename Slot, typename... Arguments>
bool CallSlot(const Slot& slot, const char16_t* service, Arguments&&... arguments) {
    if (!slot) {
        return NotRegistered(service);
    }
    return slot(std::forward<Arguments>(arguments)...);
}

} // namespace

void juxSetCustomerInfoLoader(juxCustomerInfoLoader loader) {
    g_services().customerInfo = std::move(loader);
}

void juxSetInventoryInfoLoader(juxInventoryInfoLoader loader) {
    g_services().inventoryInfo = std::move(loader);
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

bool juxLoadCustomerInfo(const juxString& number, CUSTOMERINFO& record) {
    return CallSlot(g_services().customerInfo, u"LoadCustomerInfo", number, record);
}

bool juxLoadInventoryInfo(const juxString& number, INVENTORYINFO& record) {
    return CallSlot(g_services().inventoryInfo, u"LoadInventoryInfo", number, record);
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
    if (!reader) {
        return NotRegistered(u"GetCategoryName");
    }
    reader(number, name);
    return true;
}

bool juxLoadUserPermissions(const juxString& employeeNumber, const juxString& userName, UserRights& rights) {
    return CallSlot(g_services().userPermissions, u"LoadUserPermissions", employeeNumber, userName, rights);
}

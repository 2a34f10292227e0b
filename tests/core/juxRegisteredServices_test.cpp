// The registered services: an empty slot answers false, leaves the record as it was and writes one log
// line naming the service; a filled slot gets the arguments and its answer comes back; clearing a slot
// empties it again.
#include "core/juxRegisteredServices.h"

#include "core/juxLog.h"
#include "support/juxMessageBoxRecorder.h"
#include "support/juxTestFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <unistd.h>
#include <string>
#include <vector>

namespace {

// Gives each test its own log file and empties the service slots afterwards. The slots are
// process-wide and the callbacks below hold references to local variables of their test, so a slot
// left filled could call into variables that no longer exist.
class RegisteredServicesTest : public ::testing::Test {
  protected:
    void SetUp() override { juxSetApplicationLogPath(Utf8ToWide(m_folder.File("log.txt"))); }
    // Runs before m_folder is destroyed, so the log path is reset while its folder still exists.
    void TearDown() override {
        juxSetApplicationLogPath(juxString());
        ClearAll();
    }
    static void ClearAll() { juxClearRegisteredServices(); }
    // The log's lines without their time stamps.
    std::vector<std::string> LogLines() const {
        std::vector<std::string> lines;
        const std::string text = juxTestFolder::ReadAll(m_folder.File("log.txt"));
        size_t start = 0;
        // Only text closed by CRLF counts as a line; a rest without it is dropped. The step of 2
        // skips the CRLF itself.
        for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
            const std::string line = text.substr(start, end - start);
            // The first ": " ends the stamp, and later ones stay in the text: a stamp followed by
            // ": LoadEmployeeInfo: no service is registered" gives "LoadEmployeeInfo: no service
            // is registered".
            const size_t stamp = line.find(": ");
            lines.push_back(stamp == std::string::npos ? line : line.substr(stamp + 2));
        }
        return lines;
    }

    juxTestFolder m_folder;
};

// A finder of a product by one of its codes, its record holding the mark.
bool FindsItem(bool (*find)(const juxString&, INVENTORYINFO&), juxString& mark) {
    // The mark is placed before the call and read back after it, so the caller can see whether the
    // finder changed the record.
    INVENTORYINFO record;
    record.itemdescription = u"kept";
    const bool answer = find(u"012345", record);
    mark = record.itemdescription;
    return answer;
}

// One call of each service with a record holding a mark; the answer.
struct ServiceCase {
    // Must equal the name the service writes to the log, because the expected line is built from
    // it.
    const char* service;
    // Leaves "kept" in its argument when the call did not touch the record, and returns the
    // service's answer as a bool.
    std::function<bool(juxString& mark)> call;
};

// The table drives the empty-slot test, so a service is covered there only if it has a row here.
// Rows differ in what they watch: a text field, a number turned into "kept" or "changed", or
// nothing where the service has no record to fill.
std::vector<ServiceCase> AllServices() {
    return {
        {"LoadCustomerInfo",
         [](juxString& mark) {
             CUSTOMERINFO record;
             record.customername = u"kept";
             const bool answer = juxLoadCustomerInfo(u"7", record);
             mark = record.customername;
             return answer;
         }},
        {"LoadInventoryInfo",
         [](juxString& mark) {
             INVENTORYINFO record;
             record.itemdescription = u"kept";
             const bool answer = juxLoadInventoryInfo(u"7", record);
             mark = record.itemdescription;
             return answer;
         }},
        {"LoadDepartmentInfo",
         [](juxString& mark) {
             DEPARTMENTINFO record;
             record.deptdescription = u"kept";
             const bool answer = juxLoadDepartmentInfo(u"7", record);
             mark = record.deptdescription;
             return answer;
         }},
        {"LoadSupplierInfo",
         [](juxString& mark) {
             SUPPLIERINFO record;
             record.suppliername = u"kept";
             const bool answer = juxLoadSupplierInfo(u"7", record);
             mark = record.suppliername;
             return answer;
         }},
        {"LoadEmployeeInfo",
         [](juxString& mark) {
             EMPLOYEEINFO record;
             record.firstname = u"kept";
             const bool answer = juxLoadEmployeeInfo(u"7", record);
             mark = record.firstname;
             return answer;
         }},
        {"LoadEmployeeInfoByUserName",
         [](juxString& mark) {
             EMPLOYEEINFO record;
             record.firstname = u"kept";
             const bool answer = juxLoadEmployeeInfoByUserName(u"jane", record);
             mark = record.firstname;
             return answer;
         }},
        {"GetCategoryName",
         [](juxString& mark) {
             // The name that the service would fill in serves as the mark itself.
             mark = u"kept";
             return juxGetCategoryName(u"7", mark);
         }},
        {"LoadUserPermissions",
         [](juxString& mark) {
             UserRights rights;
             // A number serves as the mark here, and is translated into the text that the test
             // compares.
             rights.ViewReports = 1;
             const bool answer = juxLoadUserPermissions(u"7", u"jane", rights);
             mark = rights.ViewReports == 1 ? u"kept" : u"changed";
             return answer;
         }},
        {"FindInventoryInfoByScancode",
         [](juxString& mark) { return FindsItem(juxFindInventoryInfoByScancode, mark); }},
        {"FindInventoryInfoByManufacturerCode",
         [](juxString& mark) { return FindsItem(juxFindInventoryInfoByManufacturerCode, mark); }},
        {"FindInventoryInfoByVendorCode",
         [](juxString& mark) { return FindsItem(juxFindInventoryInfoByVendorCode, mark); }},
        {"AdjustInventoryQuantity",
         [](juxString& mark) {
             // There is no output to watch, so the mark is simply set; for this row the answer and
             // the log line are what is tested.
             mark = u"kept";
             return juxAdjustInventoryQuantity(u"7", 3);
         }},
        {"UpdateCustomerBalance",
         [](juxString& mark) {
             mark = u"kept";
             return juxUpdateCustomerBalance(u"7", 12.5);
         }},
        {"LoadPayments",
         [](juxString& mark) {
             // 4.25 has an exact binary form, so comparing with == is reliable.
             double total = 4.25;
             const bool answer = juxLoadPayments(u"0", u"7", total);
             mark = total == 4.25 ? u"kept" : u"changed";
             return answer;
         }},
        {"UpdateInvoicePaymentTotal",
         [](juxString& mark) {
             mark = u"kept";
             return juxUpdateInvoicePaymentTotal(u"7");
         }},
        {"ChooseProductOptions",
         [](juxString& mark) {
             juxString options = u"3,4";
             double price = 1.5;
             // The chooser answers with an int, and 0 is what an empty slot gives. Both the
             // options and the price have to come through unchanged.
             const int answer = juxChooseProductOptions(nullptr, u"7", u"Coffee", options, price);
             mark = options == u"3,4" && price == 1.5 ? u"kept" : u"changed";
             return answer != 0;
         }},
        {"GetNameAddressTelephone",
         [](juxString& mark) {
             NAMEADDRESSTELEPHONE entry;
             entry.firstname = u"kept";
             const int answer = juxGetNameAddressTelephone(nullptr, entry);
             mark = entry.firstname;
             return answer != 0;
         }},
        {"LoadCashDrawerSettings",
         [](juxString& mark) {
             CASHDRAWERSETTINGS settings;
             settings.port = u"kept";
             settings.openOnInvoiceSave = 1;
             const bool answer = juxLoadCashDrawerSettings(settings);
             // Watches two fields at once: a changed flag gives "changed", and otherwise the
             // port's own text is compared.
             mark = settings.openOnInvoiceSave == 1 ? settings.port : juxString(u"changed");
             return answer;
         }},
        {"TriggerCashDrawer",
         [](juxString& mark) {
             mark = u"kept";
             return juxTriggerCashDrawer(juxString(), juxString());
         }},
        {"GetBillPayment",
         [](juxString& mark) {
             // This service returns nothing, so its answer is read from the entry. The flag starts
             // as true and an empty slot has to set it to false, while the amount stays as it was.
             BILLPAYMENTENTRY entry;
             entry.accepted = true; // an unanswered dialog is a cancelled one
             entry.amount = u"kept";
             juxGetBillPayment(nullptr, entry);
             mark = entry.amount;
             return entry.accepted;
         }},
        {"SavePaidout",
         [](juxString& mark) {
             mark = u"kept";
             return juxSavePaidout(u"20240305", u"4", u"INV-1", u"Bill", u"10.00", u"7", u"VENDORINVOICE");
         }},
        {"RecalculateVendorInvoice",
         [](juxString& mark) {
             mark = u"kept";
             return juxRecalculateVendorInvoice(u"4", u"INV-1");
         }},
    };
}

TEST_F(RegisteredServicesTest, AnEmptySlotAnswersFalseKeepsTheRecordAndLogsOneLine) {
    for (const ServiceCase& service : AllServices()) {
        // Names the service in any failure message, since the checks are the same for each row.
        SCOPED_TRACE(service.service);
        ::unlink(m_folder.File("log.txt").c_str());
        // The log file has just been removed while its path stays set, so the call has to create
        // it again. The list below then holds this service's line alone.
        juxString mark;
        EXPECT_FALSE(service.call(mark));
        EXPECT_EQ(mark, juxString(u"kept"));
        EXPECT_EQ(LogLines(),
                  std::vector<std::string>{std::string(service.service) + ": no service is registered"});
    }
}

// Each callback notes its arguments in one shared list, so a single comparison at the end proves
// the values, the order and that each slot was called once.
TEST_F(RegisteredServicesTest, AFilledSlotReceivesTheArgumentsAndAnswersForItself) {
    std::vector<std::string> seen;
    juxSetCustomerInfoLoader([&](const juxString& number, CUSTOMERINFO& record) {
        seen.push_back("customer " + number.ToUtf8());
        record.customername = u"Jane Roe";
        return true;
    });
    // Answers false on purpose: the caller gets the same answer as from an empty slot, but without
    // a log line.
    juxSetInventoryInfoLoader([&](const juxString& number, INVENTORYINFO&) {
        seen.push_back("item " + number.ToUtf8());
        return false;
    });
    juxSetDepartmentInfoLoader([&](const juxString& number, DEPARTMENTINFO& record) {
        seen.push_back("department " + number.ToUtf8());
        record.deptdescription = u"Grocery";
        return true;
    });
    juxSetSupplierInfoLoader([&](juxString number, SUPPLIERINFO&) {
        seen.push_back("supplier " + number.ToUtf8());
        return true;
    });
    juxSetEmployeeInfoLoader([&](const juxString& number, EMPLOYEEINFO&) {
        seen.push_back("employee " + number.ToUtf8());
        return true;
    });
    juxSetEmployeeByUserNameLoader([&](const juxString& userName, EMPLOYEEINFO&) {
        seen.push_back("user " + userName.ToUtf8());
        return true;
    });
    // A reader that finds nothing leaves the name: the call still answers true.
    juxSetCategoryNameReader(
        [&](const juxString& number, juxString&) { seen.push_back("category " + number.ToUtf8()); });
    juxSetUserPermissionsLoader([&](const juxString& number, const juxString& userName, UserRights& rights) {
        seen.push_back("rights " + number.ToUtf8() + " " + userName.ToUtf8());
        rights.SetupRoles = 1;
        return true;
    });

    CUSTOMERINFO customer;
    EXPECT_TRUE(juxLoadCustomerInfo(u"11", customer));
    EXPECT_EQ(customer.customername, juxString(u"Jane Roe"));
    INVENTORYINFO item;
    EXPECT_FALSE(juxLoadInventoryInfo(u"12", item));
    DEPARTMENTINFO department;
    EXPECT_TRUE(juxLoadDepartmentInfo(u"10", department));
    EXPECT_EQ(department.deptdescription, juxString(u"Grocery"));
    SUPPLIERINFO supplier;
    EXPECT_TRUE(juxLoadSupplierInfo(u"13", supplier));
    EMPLOYEEINFO employee;
    EXPECT_TRUE(juxLoadEmployeeInfo(u"14", employee));
    // The apostrophe reaches the loader unchanged, so no quoting takes place on the way.
    EXPECT_TRUE(juxLoadEmployeeInfoByUserName(u"O'Brien", employee));
    juxString name = u"before";
    EXPECT_TRUE(juxGetCategoryName(u"15", name));
    EXPECT_EQ(name, juxString(u"before"));
    UserRights rights;
    EXPECT_TRUE(juxLoadUserPermissions(u"16", u"jane", rights));
    EXPECT_EQ(rights.SetupRoles, 1);

    EXPECT_EQ(seen,
              (std::vector<std::string>{"customer 11", "item 12", "department 10", "supplier 13",
                                        "employee 14", "user O'Brien", "category 15", "rights 16 jane"}));
    // A filled slot writes no line of its own, not even for the item loader that answered false.
    EXPECT_TRUE(LogLines().empty());

    // Registering an empty function clears the slot, and the next call is answered and logged as
    // if nothing had been registered.
    juxSetEmployeeInfoLoader({});
    EXPECT_FALSE(juxLoadEmployeeInfo(u"14", employee));
    EXPECT_EQ(LogLines(), std::vector<std::string>{"LoadEmployeeInfo: no service is registered"});
}

// Covers services whose arguments go in and come back changed, and callbacks that answer with an
// int or with nothing.
TEST_F(RegisteredServicesTest, TheSaleServicesReceiveTheirArgumentsAndAnswerForThemselves) {
    std::vector<std::string> seen;
    juxSetInventoryVendorCodeFinder([&](const juxString& code, INVENTORYINFO& record) {
        seen.push_back("vendor code " + code.ToUtf8());
        record.identityitemno = u"1001";
        return true;
    });
    juxSetInventoryQuantityAdjuster([&](const juxString& item, int quantity) {
        seen.push_back("stock " + item.ToUtf8() + " " + std::to_string(quantity));
        return true;
    });
    juxSetPaymentsLoader([&](const juxString& customer, const juxString& invoice, double& total) {
        seen.push_back("payments " + customer.ToUtf8() + " " + invoice.ToUtf8());
        total = 35.5;
        return true;
    });
    juxSetProductOptionsChooser([&](juxComponent*, const juxString& product, const juxString& name,
                                    juxString& options, double& price) {
        // Noted before the assignment, so the list shows the options as passed in, "12", while the
        // caller ends up with "12,14".
        seen.push_back("options " + product.ToUtf8() + " " + name.ToUtf8() + " " + options.ToUtf8());
        options = u"12,14";
        price = 1.5;
        return 1;
    });
    juxSetNameAddressTelephoneEntry([&](juxComponent*, NAMEADDRESSTELEPHONE& entry) {
        // The entry travels both ways: the caller's flag is read here, and the name set below is
        // what the caller gets.
        seen.push_back("entry " + std::to_string(entry.telephoneRequired));
        entry.lastname = u"Roe";
        return 1;
    });
    // The callback returns nothing, so the true answer of juxTriggerCashDrawer means only that a
    // trigger was registered and called.
    juxSetCashDrawerTrigger([&](const juxString& reason, const juxString& second) {
        seen.push_back("drawer " + reason.ToUtf8() + "|" + second.ToUtf8());
    });

    INVENTORYINFO item;
    EXPECT_TRUE(juxFindInventoryInfoByVendorCode(u"V-9", item));
    EXPECT_EQ(item.identityitemno, u"1001");
    // Each kind of code has its own slot. The vendor code finder knows this code, but it does not
    // stand in for the empty scancode slot.
    EXPECT_FALSE(juxFindInventoryInfoByScancode(u"V-9", item));
    // A negative quantity is passed on with its sign, which takes stock away.
    EXPECT_TRUE(juxAdjustInventoryQuantity(u"1001", -2));
    double total = 0;
    EXPECT_TRUE(juxLoadPayments(u"0", u"1234", total));
    EXPECT_EQ(total, 35.5);
    juxString options = u"12";
    double price = 0;
    EXPECT_EQ(juxChooseProductOptions(nullptr, u"1001", u"Coffee", options, price), 1);
    EXPECT_EQ(options, u"12,14");
    EXPECT_EQ(price, 1.5);
    NAMEADDRESSTELEPHONE entry;
    entry.telephoneRequired = 1;
    EXPECT_EQ(juxGetNameAddressTelephone(nullptr, entry), 1);
    EXPECT_EQ(entry.lastname, u"Roe");
    // Empty texts are valid arguments and still reach the trigger, noted as "drawer |".
    EXPECT_TRUE(juxTriggerCashDrawer(u"", u""));

    EXPECT_EQ(seen, (std::vector<std::string>{"vendor code V-9", "stock 1001 -2", "payments 0 1234",
                                              "options 1001 Coffee 12", "entry 1", "drawer |"}));
    // Checked before the slots are cleared, because the calls after that add lines of their own.
    EXPECT_EQ(LogLines(), std::vector<std::string>{"FindInventoryInfoByScancode: no service is registered"});

    // Clears all slots at once. The list staying at six entries shows that the old callbacks are
    // not called any more, beside the false answers.
    juxClearRegisteredServices();
    EXPECT_FALSE(juxAdjustInventoryQuantity(u"1001", -2));
    EXPECT_FALSE(juxTriggerCashDrawer(u"", u""));
    EXPECT_EQ(seen.size(), 6u);
}

} // namespace

namespace {

// The named entries: screens, reports and components that modules above the shell register.
class RegisteredEntriesTest : public RegisteredServicesTest {
  protected:
    // The registered entries are a store apart from the service slots and are cleared separately.
    // The override hides the base version, which has to be called by hand or the log path and the
    // services would stay set.
    void TearDown() override {
        juxClearRegisteredEntries();
        RegisteredServicesTest::TearDown();
    }
};

TEST_F(RegisteredEntriesTest, ARegisteredScreenGetsItsParentAndArgumentsAndAnswersForItself) {
    // Just a recognizable non-null value. It is compared but never dereferenced, so no real
    // component is needed.
    juxComponent* const parent = reinterpret_cast<juxComponent*>(0x10);
    juxScreenArguments seen;
    juxComponent* seenParent = nullptr;
    juxRegisterScreen(u"Shared_ProductSetup", [&](juxComponent* owner, const juxScreenArguments& arguments) {
        seenParent = owner;
        // Copies the arguments, so they can be checked after the call has returned.
        seen = arguments;
        return juxScreenAnswer{1, juxString(u"42")};
    });
    juxScreenArguments arguments;
    arguments.selectMode = 0;
    arguments.servicesFlag = 1;
    arguments.typeText = u"STOCK";
    bool found = false;
    // Collects the message boxes shown during the call, so the test can state that a registered
    // screen causes none.
    juxMessageBoxRecorder boxes;
    const juxScreenAnswer answer = juxOpenScreen(u"Shared_ProductSetup", parent, arguments, &found);
    EXPECT_TRUE(found);
    EXPECT_EQ(answer.result, 1);
    EXPECT_EQ(answer.picked, u"42");
    EXPECT_EQ(seenParent, parent);
    EXPECT_EQ(seen.selectMode, 0);
    EXPECT_EQ(seen.servicesFlag, 1);
    EXPECT_EQ(seen.typeText, u"STOCK");
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_TRUE(juxIsScreenRegistered(u"Shared_ProductSetup"));
    // Screens and reports are registered apart from each other, so a name used for one says
    // nothing about the other.
    EXPECT_FALSE(juxIsReportRegistered(u"Shared_ProductSetup"));
}

TEST_F(RegisteredEntriesTest, AMissingScreenOrReportShowsNotAvailableAndLogsItsName) {
    juxMessageBoxRecorder boxes;
    // Starts as true, so that the check below proves the call writes false and does not merely
    // leave the variable alone.
    bool found = true;
    const juxScreenAnswer answer = juxOpenScreen(u"App_PumpsSetup", nullptr, {}, &found);
    EXPECT_FALSE(found);
    EXPECT_EQ(answer.result, 0);
    EXPECT_TRUE(answer.picked.IsEmpty());
    EXPECT_FALSE(juxRunReport(u"PrintLaborReport", nullptr));
    // Asserted, not just expected: one box for the screen and one for the report. Both carry the
    // same wording, although the text speaks of a screen.
    ASSERT_EQ(boxes.boxes.size(), 2u);
    for (const juxRecordedBox& box : boxes.boxes) {
        EXPECT_EQ(box.kind, juxMessageBoxKind::Information);
        EXPECT_EQ(box.text, u"This screen is not part of this build yet.");
        EXPECT_EQ(box.title, u"Not available");
    }
    const std::vector<std::string> lines = LogLines();
    // The boxes do not say which entry was asked for, so the log line is the place to find its
    // name. The count must hold before the lines are indexed.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("App_PumpsSetup"), std::string::npos);
    EXPECT_NE(lines[1].find("PrintLaborReport"), std::string::npos);
}

TEST_F(RegisteredEntriesTest, ReRegisteringReplacesAnEmptyEntryRemovesAndNamesAreListedSorted) {
    int ran = 0;
    // Would set ran to 1; the 3 found below shows that the second registration took its place and
    // that only that one ran.
    juxRegisterReport(u"B", [&](juxComponent*, const juxReportArguments&) { ran = 1; });
    juxRegisterReport(
        u"B", [&](juxComponent*, const juxReportArguments& arguments) { ran = arguments.labelCount; });
    juxRegisterReport(u"A", [](juxComponent*, const juxReportArguments&) {});
    juxRegisterScreen(u"S", [](juxComponent*, const juxScreenArguments&) { return juxScreenAnswer{}; });
    // An empty function removes the entry, and its name disappears from the list too.
    juxRegisterScreen(u"S", {});
    juxReportArguments arguments;
    arguments.labelCount = 3;
    EXPECT_TRUE(juxRunReport(u"B", nullptr, arguments));
    EXPECT_EQ(ran, 3);
    // "B" was registered first, so this order comes from sorting, and its two registrations give
    // one name.
    EXPECT_EQ(juxRegisteredReportNames(), (std::vector<juxString>{juxString(u"A"), juxString(u"B")}));
    EXPECT_TRUE(juxRegisteredScreenNames().empty());
}

// A present factory is handed out by the window tests: constructing one needs the component's full type.
TEST_F(RegisteredEntriesTest, AMissingComponentFactoryIsEmptyWithALogLine) {
    // The lookup returns an empty function instead of failing, so a caller has to test the result
    // before calling it.
    EXPECT_FALSE(static_cast<bool>(juxFindComponentFactory(u"App_GasStationMain")));
    EXPECT_FALSE(juxIsComponentRegistered(u"App_GasStationMain"));
    EXPECT_TRUE(juxRegisteredComponentNames().empty());
    const std::vector<std::string> lines = LogLines();
    // One line for three calls: the lookup logs, while asking whether a component is registered or
    // listing the names does not.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("App_GasStationMain"), std::string::npos);
}

} // namespace

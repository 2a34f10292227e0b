// Each employee screen adds its line here as it comes.
#include "employees/juxEmployeeRegistration.h"

#include "core/juxRegisteredServices.h"
#include "employees/leave/Shared_EmployeeAbsenceHistory.h"
#include "employees/leave/Shared_EmployeePlannedLeaveTime.h"
#include "employees/leave/Shared_VacationReportDialog.h"
#include "employees/payroll/Shared_PayrollEntries.h"
#include "employees/payroll/Shared_PayrollReports.h"
#include "employees/payroll/Shared_PayrollSetup.h"
#include "employees/records/Shared_EmployeeSetup.h"
#include "employees/schedule/Shared_EmployeeSchedule.h"
#include "employees/schedule/Shared_JobTitles.h"
#include "employees/timeclock/Shared_PunchCardDialog.h"
#include "employees/timeclock/Shared_PunchCardRecordsDialog.h"

void juxRegisterEmployeeEntries() {
    juxRegisterScreen(u"Shared_EmployeeSetup", Shared_EmployeeSetup::Open);
    juxRegisterScreen(u"Shared_EmployeeSchedule", juxOpenOnStack<Shared_EmployeeSchedule>);
    juxRegisterScreen(u"Shared_JobTitles", juxOpenOnStack<Shared_JobTitles>);
    juxRegisterScreen(u"Shared_PunchCardDialog", OpenPunchCardDialog);
    juxRegisterScreen(u"Shared_PunchCardRecordsDialog", juxOpenOnStack<Shared_PunchCardRecordsDialog>);
    juxRegisterScreen(u"Shared_EmployeeAbsenceHistory", juxOpenOnStack<Shared_EmployeeAbsenceHistory>);
    juxRegisterScreen(u"Shared_EmployeePlannedLeaveTime", juxOpenOnStack<Shared_EmployeePlannedLeaveTime>);
    juxRegisterScreen(u"Shared_VacationReportDialog", juxOpenOnStack<Shared_VacationReportDialog>);
    juxRegisterScreen(u"Shared_PayrollSetup", juxOpenOnStack<Shared_PayrollSetup>);
    juxRegisterScreen(u"Shared_PayrollEntries", juxOpenOnStack<Shared_PayrollEntries>);
    juxRegisterScreen(u"Shared_PayrollReports", juxOpenOnStack<Shared_PayrollReports>);
}

// Columns and indexes of the payroll tables.
#include "schema/PayrollTables.h"

namespace {

// The fourteen tables up to EmployeePreTaxDeductions are read and written by no screen; they
// stay empty and are kept in every database.
constexpr juxSchemaColumn kPayrollSummary[] = {
    SchemaText(u"sdate", 10).Key(),
    SchemaText(u"CreatedDate", 10),
    SchemaInteger(u"PayrollCycleId").Key(),
    SchemaInteger(u"EmployeeId").Key(),
    SchemaText(u"GrossPay", 20),
    SchemaText(u"Taxes", 20),
    SchemaText(u"Deductions", 20),
    SchemaText(u"NetPay", 20),
};

// Repeats the three key columns of kPayrollSummary and adds PayTypeId, which is not marked Key().
// An employee with regular and overtime pay in one cycle would have two rows alike in those three
// columns, so picking one of them means comparing PayTypeId as well.
constexpr juxSchemaColumn kPayrollDetail[] = {
    SchemaText(u"sdate", 10).Key(),
    SchemaText(u"CreatedDate", 10),
    SchemaInteger(u"PayrollCycleId").Key(),
    SchemaInteger(u"EmployeeId").Key(),
    SchemaText(u"PayTypeId", 20),
    SchemaText(u"PayRate", 10),
    SchemaText(u"PayHours", 10),
    SchemaText(u"PayAmount", 20),
};

// DeductionId is the text id of kPayrollDeductionTypes, 20 wide in both, so a change of its type
// or width has to be made in both places. The row carries no name; showing one takes a lookup
// there.
constexpr juxSchemaColumn kPayrollDeductions[] = {
    SchemaText(u"sdate", 10).Key(),         SchemaText(u"CreatedDate", 10),
    SchemaInteger(u"PayrollCycleId").Key(), SchemaInteger(u"EmployeeId").Key(),
    SchemaText(u"DeductionId", 20),         SchemaText(u"DeductionAmount", 20),
};

// Holds hours where the deduction and tax rows hold an amount. BenefitId leads to
// kPayrollBenefitTypes, which has a name but no rate, so these two tables alone cannot turn the
// hours into money.
constexpr juxSchemaColumn kPayrollBenefits[] = {
    SchemaText(u"sdate", 10).Key(),         SchemaText(u"CreatedDate", 10),
    SchemaInteger(u"PayrollCycleId").Key(), SchemaInteger(u"EmployeeId").Key(),
    SchemaText(u"BenefitId", 20),           SchemaText(u"BenefitHours", 10),
};

// Stores the tax as an amount, while TaxRate and CapAmount stay in kPayrollTaxTypes under the same
// TaxId. Changing a rate there leaves amounts already stored here as they are.
constexpr juxSchemaColumn kPayrollTax[] = {
    SchemaText(u"sdate", 10).Key(),
    SchemaText(u"CreatedDate", 10),
    SchemaInteger(u"PayrollCycleId").Key(),
    SchemaInteger(u"EmployeeId").Key(),
    SchemaText(u"TaxId", 20),
    SchemaText(u"TaxAmount", 20),
};

// Key() marks sdate but not PayTypeId, so a lookup by id has to filter on PayTypeId itself. The
// deduction, benefit and tax type tables follow the same pattern.
constexpr juxSchemaColumn kPayrollPayType[] = {
    SchemaText(u"sdate", 10).Key(),
    SchemaText(u"CreatedDate", 10),
    SchemaText(u"PayTypeId", 20),
    SchemaText(u"PayTypeName", 50),
};

// IsBeforeTax sits on the type and is not copied into kPayrollDeductions, so changing it also
// changes how earlier deductions of that type read.
constexpr juxSchemaColumn kPayrollDeductionTypes[] = {
    SchemaText(u"sdate", 10).Key(),   SchemaText(u"CreatedDate", 10), SchemaText(u"DeductionId", 20),
    SchemaText(u"DeductionName", 50), SchemaText(u"IsBeforeTax", 1),
};

// BenefitId ties these rows to kPayrollBenefits. The leave history in kUsedBenefits has no such
// column; it stores its own words in BenefitType.
constexpr juxSchemaColumn kPayrollBenefitTypes[] = {
    SchemaText(u"sdate", 10).Key(),
    SchemaText(u"CreatedDate", 10),
    SchemaText(u"BenefitId", 20),
    SchemaText(u"BenefitName", 50),
};

// TaxRate and CapAmount are text, so comparing them as stored goes character by character: "900"
// sorts after "1000". Convert them to numbers first.
constexpr juxSchemaColumn kPayrollTaxTypes[] = {
    SchemaText(u"sdate", 10).Key(), SchemaText(u"CreatedDate", 10), SchemaText(u"TaxId", 20),
    SchemaText(u"TaxName", 50),     SchemaText(u"TaxRate", 10),     SchemaText(u"CapAmount", 20),
};

// PayrollCycleId is the number that the five per-employee tables above store. The period's dates
// are held here and not in those rows, which need this row to tell which days they cover.
constexpr juxSchemaColumn kPayrollCycle[] = {
    SchemaText(u"sdate", 10).Key(), SchemaText(u"CreatedDate", 10), SchemaInteger(u"PayrollCycleId").Key(),
    SchemaText(u"startdate", 10),   SchemaText(u"enddate", 10),     SchemaText(u"paydate", 10),
};

// Shares taxyear and payrollfrequency with the two tables that follow, so the three can be matched
// on that pair. Neither column is marked Key(); a filter on sdate alone can mix years and
// frequencies.
constexpr juxSchemaColumn kTaxBracketsPayrollFrequency[] = {
    SchemaText(u"sdate", 10).Key(),
    SchemaText(u"CreatedDate", 10),
    SchemaInteger(u"taxyear", 80),
    SchemaText(u"payrollfrequency", 1),
    SchemaText(u"one_withholding_allowance", 10),
};

// One income range per row, so one year, frequency, tax type and marital status can take several
// rows. With ranges 0 to 1000 and 1000 to 5000, an income of 1000 touches both; writer and reader
// must agree which end counts.
constexpr juxSchemaColumn kTaxBracketsTable[] = {
    SchemaText(u"sdate", 10).Key(),
    SchemaText(u"CreatedDate", 10),
    SchemaInteger(u"taxyear", 80),
    SchemaText(u"payrollfrequency", 1),
    SchemaText(u"taxtype", 1),
    SchemaText(u"marital_status", 1),
    SchemaText(u"IncomeBracketStart", 15),
    SchemaText(u"IncomeBracketEnd", 15),
    SchemaText(u"IncomeBracketTaxPercent", 15),
};

// Has no taxtype column: four percent and ceiling pairs stand side by side in one row, where
// kTaxBracketsTable uses a row per range and type. Another tax here means two more columns, not
// another row.
constexpr juxSchemaColumn kTaxBracketsOtherTaxes[] = {
    SchemaText(u"sdate", 10).Key(),
    SchemaText(u"CreatedDate", 10),
    SchemaInteger(u"taxyear", 80),
    SchemaText(u"payrollfrequency", 1),
    SchemaText(u"marital_status", 1),
    SchemaText(u"SocialSecurityPercent", 15),
    SchemaText(u"SocialSecurityCeiling", 15),
    SchemaText(u"MedicarePercent", 15),
    SchemaText(u"MedicareCeiling", 15),
    SchemaText(u"DisabilityInsurancePercent", 15),
    SchemaText(u"DisabilityInsuranceCeiling", 15),
    SchemaText(u"OtherTaxPercent", 15),
    SchemaText(u"OtherTaxCeiling", 15),
};

// The employee column is identityemployeeno, as in kPayrollEntries, and not the EmployeeId of the
// cycle tables, so a join has to name both. deduction_type is text of its own and not a
// DeductionId.
constexpr juxSchemaColumn kEmployeePreTaxDeductions[] = {
    SchemaText(u"sdate", 10).Key(),
    SchemaText(u"CreatedDate", 10),
    SchemaInteger(u"identityemployeeno").Key(),
    SchemaText(u"deduction_type", 40),
    SchemaText(u"deduction_amount", 10),
};

// One row per leave taken: sdate the leave date, EmployeeId and EnteredBy employee numbers,
// BenefitType "Vacation", "SickLeave", "UnpaidLeave" or "Other". Deleting removes the row.
constexpr juxSchemaColumn kUsedBenefits[] = {
    SchemaText(u"sdate", 10).Key(), SchemaText(u"CreatedDate", 10), SchemaInteger(u"EmployeeId").Key(),
    SchemaText(u"BenefitType", 20), SchemaText(u"Hours", 10),       SchemaInteger(u"EnteredBy").Key(),
};

// One row per planned leave: StartDate and ReturnDate (YYYYMMDD, the return not before the
// start), sdate the day of the last save. Deleting removes the row.
constexpr juxSchemaColumn kPlannedVacations[] = {
    SchemaText(u"sdate", 10).Key(), SchemaText(u"CreatedDate", 10), SchemaInteger(u"EmployeeId").Key(),
    SchemaText(u"StartDate", 10),   SchemaText(u"ReturnDate", 10),  SchemaInteger(u"EnteredBy").Key(),
};

// One row: the captions of the five taxes and three deductions of a payroll entry.
constexpr juxSchemaColumn kPayrollSetup[] = {
    SchemaText(u"sdate", 10),          SchemaText(u"CreatedDate", 10),    SchemaText(u"Tax1Name", 50),
    SchemaText(u"Tax2Name", 50),       SchemaText(u"Tax3Name", 50),       SchemaText(u"Tax4Name", 50),
    SchemaText(u"Tax5Name", 50),       SchemaText(u"Deduction1Name", 50), SchemaText(u"Deduction2Name", 50),
    SchemaText(u"Deduction3Name", 50),
};

// One row per typed-in pay of one employee on one date (sdate); every amount is decimal text
// as typed, nothing is computed.
constexpr juxSchemaColumn kPayrollEntries[] = {
    SchemaText(u"sdate", 10),
    SchemaText(u"CreatedDate", 10),
    SchemaInteger(u"identityemployeeno").Key(),
    SchemaText(u"GrossPay", 20),
    SchemaText(u"NetPay", 20),
    SchemaText(u"Tax1Amount", 15),
    SchemaText(u"Tax2Amount", 15),
    SchemaText(u"Tax3Amount", 15),
    SchemaText(u"Tax4Amount", 15),
    SchemaText(u"Tax5Amount", 15),
    SchemaText(u"Deduction1Amount", 15),
    SchemaText(u"Deduction2Amount", 15),
    SchemaText(u"Deduction3Amount", 15),
};

// Pairs each database name with its columns and an empty index list. Queries must use the quoted
// names exactly, as their style varies: Payroll_Pay_Type but PayrollCycle. The array takes its
// size from the list, so a new entry needs no count changed, but its place decides when it is
// made.
constexpr juxSchemaTable kPayrollTables[] = {
    {u"Payroll_Summary", kPayrollSummary, {}},
    {u"Payroll_Detail", kPayrollDetail, {}},
    {u"Payroll_Deductions", kPayrollDeductions, {}},
    {u"Payroll_Benefits", kPayrollBenefits, {}},
    {u"Payroll_Tax", kPayrollTax, {}},
    {u"Payroll_Pay_Type", kPayrollPayType, {}},
    {u"Payroll_Deduction_Types", kPayrollDeductionTypes, {}},
    {u"Payroll_Benefit_Types", kPayrollBenefitTypes, {}},
    {u"Payroll_Tax_Types", kPayrollTaxTypes, {}},
    {u"PayrollCycle", kPayrollCycle, {}},
    {u"TaxBracketsPayrollFrequency", kTaxBracketsPayrollFrequency, {}},
    {u"TaxBracketsTable", kTaxBracketsTable, {}},
    {u"TaxBracketsOtherTaxes", kTaxBracketsOtherTaxes, {}},
    {u"EmployeePreTaxDeductions", kEmployeePreTaxDeductions, {}},
    {u"Used_Benefits", kUsedBenefits, {}},
    {u"Planned_Vacations", kPlannedVacations, {}},
};

// Kept apart from kPayrollTables so that it can be handed out on its own. The numbered columns of
// the two tables belong together: Tax3Name captions Tax3Amount, so a sixth tax would need both
// Tax6Name and Tax6Amount.
constexpr juxSchemaTable kPayrollEntryTables[] = {
    {u"Payroll_Setup", kPayrollSetup, {}},
    {u"Payroll_Entries", kPayrollEntries, {}},
};

} // namespace

// The span only refers to the array, which lives as long as the program, so callers may keep it
// and have nothing to free.
std::span<const juxSchemaTable> PayrollTables() {
    return kPayrollTables;
}

// Covers just the two entry tables; a caller that wants all eighteen payroll tables has to call
// PayrollTables as well.
std::span<const juxSchemaTable> PayrollEntryTables() {
    return kPayrollEntryTables;
}

// Columns and indexes of the fuel station tables.
#include "schema/FuelStationTables.h"

namespace {

// Read and written by no screen; kept in every database.
constexpr juxSchemaColumn kStations[] = {
    SchemaText(u"stationname", 80),  SchemaText(u"stationaddress", 60), SchemaText(u"stationcity", 35),
    SchemaText(u"stationstate", 15), SchemaText(u"stationzipcode", 15), SchemaText(u"stationtelephone", 14),
    SchemaText(u"stationfax", 14),   SchemaText(u"email", 80),
};

// One row per tank; identitytankno from the counter "IDENTITYTANKNO".
constexpr juxSchemaColumn kFuelTanks[] = {
    SchemaInteger(u"identitytankno").Key(),
    SchemaText(u"tanknumber", 20),
    SchemaText(u"tankvolume", 20),
    SchemaText(u"tankdepth", 20),
    SchemaText(u"fueltype", 20),
    SchemaText(u"dealerdailyvolume", 20),
    SchemaText(u"dealerdailypercentage", 20),
    SchemaText(u"federalvolume", 20),
    SchemaText(u"federalpercentage", 20),
    SchemaText(u"oilvolume", 20),
    SchemaText(u"oilpercentage", 20),
    SchemaText(u"localvolume", 20),
    SchemaText(u"localpercentage", 20),
    SchemaText(u"maxwater", 20),
    SchemaText(u"salesadjustments", 20),
    SchemaText(u"tanklocation", 20),
};

// One row: the grades' starting inventories and the blend of Plus.
constexpr juxSchemaColumn kFuelTypes[] = {
    SchemaText(u"reg_startinginventory", 15),    SchemaText(u"plus_startinginventory", 15),
    SchemaText(u"plus_is_blended", 1),           SchemaText(u"plus_lowgradepercent", 10),
    SchemaText(u"plus_highgradepercent", 10),    SchemaText(u"super_startinginventory", 15),
    SchemaText(u"diesel_startinginventory", 15), SchemaText(u"propane_startinginventory", 15),
};

// A pump has no identity number and no counter: its text pumpnumber is all that names it, and
// kFuelSales repeats that column at the same width of 20. Keep the two widths equal, and remember
// that a pump renumbered here leaves its earlier sales rows under the old number, since nothing in
// either column list links them otherwise.
constexpr juxSchemaColumn kFuelPumps[] = {
    SchemaText(u"pumpnumber", 20),
    SchemaText(u"pumplocation", 20),
};

// identityassetno from the counter "IDENTITYASSETNO".
constexpr juxSchemaColumn kAssetTypes[] = {
    SchemaInteger(u"identityassetno", 80),
    SchemaText(u"assettype", 40),
    SchemaText(u"reportseparately", 1),
};

// One row per price change: the time (HHMM) and the pump price of five grades, self and full service,
// cash and credit.
constexpr juxSchemaColumn kFuelPrices[] = {
    SchemaText(u"sdate", 10).Key(),           SchemaText(u"stime", 4).Key(),
    SchemaInteger(u"identityemployeeno", 80), SchemaText(u"regselfcash", 15),
    SchemaText(u"regselfcredit", 15),         SchemaText(u"regfullcash", 15),
    SchemaText(u"regfullcredit", 15),         SchemaText(u"plusselfcash", 15),
    SchemaText(u"plusselfcredit", 15),        SchemaText(u"plusfullcash", 15),
    SchemaText(u"plusfullcredit", 15),        SchemaText(u"superselfcash", 15),
    SchemaText(u"superselfcredit", 15),       SchemaText(u"superfullcash", 15),
    SchemaText(u"superfullcredit", 15),       SchemaText(u"dieselselfcash", 15),
    SchemaText(u"dieselselfcredit", 15),      SchemaText(u"dieselfullcash", 15),
    SchemaText(u"dieselfullcredit", 15),      SchemaText(u"propaneselfcash", 15),
    SchemaText(u"propaneselfcredit", 15),     SchemaText(u"propanefullcash", 15),
    SchemaText(u"propanefullcredit", 15),
};

// One row per pump and day: gallons and amounts of the four pump grades.
constexpr juxSchemaColumn kFuelSales[] = {
    SchemaText(u"sdate", 10).Key(),        SchemaInteger(u"identityemployeeno", 80),
    SchemaText(u"pumpnumber", 20),         SchemaText(u"regulargallonssold", 15),
    SchemaText(u"regulardollarssold", 15), SchemaText(u"plusgallonssold", 15),
    SchemaText(u"plusdollarssold", 15),    SchemaText(u"supergallonssold", 15),
    SchemaText(u"superdollarssold", 15),   SchemaText(u"dieselgallonssold", 15),
    SchemaText(u"dieseldollarssold", 15),
};

// One row per day each.
constexpr juxSchemaColumn kPropaneSales[] = {
    SchemaText(u"sdate", 10).Key(),
    SchemaInteger(u"identityemployeeno", 80),
    SchemaText(u"gallonssold", 15),
    SchemaText(u"dollarssold", 15),
};

// One text column for each of the five grades, propane included, so one row holds a whole day's
// readings. The day's sales are split differently: kFuelSales carries four grades per pump, and
// propane has a table of its own. Code that sets readings against sales for a day therefore has to
// read both sales tables, and sum the pump rows first.
constexpr juxSchemaColumn kStickReading[] = {
    SchemaText(u"sdate", 10).Key(),         SchemaInteger(u"identityemployeeno", 80),
    SchemaText(u"regularstickreading", 15), SchemaText(u"plusstickreading", 15),
    SchemaText(u"superstickreading", 15),   SchemaText(u"dieselstickreading", 15),
    SchemaText(u"propanestickreading", 15),
};

// One cost per grade and day, without the self or full service and cash or credit split that gives
// kFuelPrices its twenty price columns (five grades times four). The column prefixes differ
// between the tables too: regular is spelled "regular" here, in the sales and in the stick
// readings, but "reg" in the prices, the tank inventories and the purchases, so a column name
// cannot be built from one grade prefix for all of them.
constexpr juxSchemaColumn kFuelCost[] = {
    SchemaText(u"sdate", 10).Key(), SchemaInteger(u"identityemployeeno", 80),
    SchemaText(u"regularcost", 15), SchemaText(u"pluscost", 15),
    SchemaText(u"supercost", 15),   SchemaText(u"dieselcost", 15),
    SchemaText(u"propanecost", 15),
};

// One row per fuel tax: a rate per gallon or a percentage, part of the price or added to an invoice.
constexpr juxSchemaColumn kFuelTax[] = {
    SchemaText(u"taxname", 30).Key(),
    SchemaText(u"taxrate", 15),
    SchemaText(u"taxrate_is_percentage", 1),
    SchemaText(u"includedInPrice", 1),
};

// One row per fuel delivery invoice; identityinvoiceno from the counter "IDENTITYORDERNO".
constexpr juxSchemaColumn kFuelPurchases[] = {
    SchemaText(u"sdate", 10).Key(),
    SchemaInteger(u"identityinvoiceno", 80),
    SchemaInteger(u"identityemployeeno", 80),
    SchemaInteger(u"identitysupplierno", 80),
    SchemaText(u"supplier_invoiceno", 30),
    SchemaText(u"bolno", 30),
    SchemaText(u"shiptono", 30),
    SchemaText(u"reggrossgallons", 15),
    SchemaText(u"regnetgallons", 15),
    SchemaText(u"regcostpergallon", 15),
    SchemaText(u"regamount", 15),
    SchemaText(u"plusgrossgallons", 15),
    SchemaText(u"plusnetgallons", 15),
    SchemaText(u"pluscostpergallon", 15),
    SchemaText(u"plusamount", 15),
    SchemaText(u"supergrossgallons", 15),
    SchemaText(u"supernetgallons", 15),
    SchemaText(u"supercostpergallon", 15),
    SchemaText(u"superamount", 15),
    SchemaText(u"dieselgrossgallons", 15),
    SchemaText(u"dieselnetgallons", 15),
    SchemaText(u"dieselcostpergallon", 15),
    SchemaText(u"dieselamount", 15),
    SchemaText(u"propanegrossgallons", 15),
    SchemaText(u"propanenetgallons", 15),
    SchemaText(u"propanecostpergallon", 15),
    SchemaText(u"propaneamount", 15),
    SchemaText(u"otherfee1Name", 30),
    SchemaText(u"otherfee1Amount", 15),
    SchemaText(u"otherfee2Name", 30),
    SchemaText(u"otherfee2Amount", 15),
    SchemaText(u"otherfee3Name", 30),
    SchemaText(u"otherfee3Amount", 15),
    SchemaText(u"otherfee4Name", 30),
    SchemaText(u"otherfee4Amount", 15),
    SchemaText(u"invoiceTotal", 15),
};

// One row per tax on a delivery invoice, copied from fuel_tax with its computed amount.
constexpr juxSchemaColumn kFuelPurchasesTaxes[] = {
    SchemaText(u"sdate", 10).Key(),          SchemaInteger(u"identityinvoiceno", 80),
    SchemaText(u"taxname", 30).Key(),        SchemaText(u"taxrate", 15),
    SchemaText(u"taxrate_is_percentage", 1), SchemaText(u"includedInPrice", 1),
    SchemaText(u"calculated_taxamount", 15),
};

// Shared by seven tables, so each of them must have an sdate column, and a change here changes the
// indexes of all seven. It has to stay a plain index and not a unique one: fuel_prices gets a row
// for each price change, fuel_sales one for each pump, and fuel_purchases_taxes one for each tax
// on an invoice. With four pumps, for example, a single day puts four rows with the same sdate
// into fuel_sales.
constexpr juxSchemaIndex kByDate[] = {SchemaIndex(u"sdate")};

// Each entry joins a table name to its column list and its index list, and {} stands for no
// indexes: seven entries use kByDate and six have none, which makes the thirteen the header
// promises. A column list defined above reaches callers only through its entry here. Names are
// spelled unevenly, "stickreading" and "fuelcost" beside "fuel_sales" and "fuel_tax", so queries
// must copy them exactly. A new entry also changes the count stated in the header.
constexpr juxSchemaTable kTables[] = {
    {u"stations", kStations, {}},
    {u"fueltanks", kFuelTanks, {}},
    {u"fueltypes", kFuelTypes, {}},
    {u"fuelpumps", kFuelPumps, {}},
    {u"assettypes", kAssetTypes, {}},
    {u"fuel_prices", kFuelPrices, kByDate},
    {u"fuel_sales", kFuelSales, kByDate},
    {u"propane_sales", kPropaneSales, kByDate},
    {u"stickreading", kStickReading, kByDate},
    {u"fuelcost", kFuelCost, kByDate},
    {u"fuel_tax", kFuelTax, {}},
    {u"fuel_purchases", kFuelPurchases, kByDate},
    {u"fuel_purchases_taxes", kFuelPurchasesTaxes, kByDate},
};

} // namespace

// The way to these definitions from outside, because everything above sits in an unnamed
// namespace. It only hands out descriptions; it takes no database and creates nothing itself.
std::span<const juxSchemaTable> FuelStationTables() {
    // The span takes its length from the array, so an added entry needs no change here. It owns
    // nothing, but kTables lasts as long as the program, so callers may keep the view.
    return kTables;
}

// The station's fuel set-up and its daily fuel records: the station record, tanks, grades with their
// starting inventory and blend, pumps, kinds of daily assets, pump prices, the day's sales per pump,
// propane sales, stick readings, fuel cost, fuel taxes and the fuel delivery invoices with their
// taxes. Made by CreateDatabaseTables after the common tables. Numbers are stored as decimal text;
// sdate is the day a row belongs to (YYYYMMDD), indexed where screens and reports select by it.
#pragma once

#include "schema/juxSchemaTable.h"

#include <span>

// The thirteen tables in creation order.
std::span<const juxSchemaTable> FuelStationTables();

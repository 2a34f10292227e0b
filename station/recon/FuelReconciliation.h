// The fuel reconciliation: per grade, the book inventory (starting inventory plus net gallons delivered
// minus gallons sold, less the blended share of plus) against the tank's stick reading. Free functions
// over the application database (g_theApp()), without state: each call reads the active rows (isActive
// other than "N") afresh and reports nothing; every out-parameter is set to 0 at entry, so a database
// that cannot be read leaves zeros. Dates are stored "YYYYMMDD" texts.
//
// Gallons are 32-bit whole numbers, each row's text cut to its integer (juxString::ToLong: "12.9" counts
// 12, empty text 0) before it is added; dollars and amounts are doubles.
//
// A stick reading whose text is empty (blanks only) is not a measurement: the daily entry stores a row for
// every day it saves, filled in or not. The readings therefore come with the grades' measured flags, and
// BuildFuelReconRow leaves empty every figure computed from a reading that was not measured.
#pragma once

#include "core/juxString.h"
#include "station/recon/FuelReconRow.h"

#include <cstdint>

// The tank contents at the start of date: the latest active stickreading row strictly before it (of
// several on that date, the one the ascending sort by sdate leaves last). When stickreading holds no
// such row, the starting inventories of the first active fueltypes row, all counted measured (the set-up
// starting point; 0 when there is no such row). Not measured: a grade whose reading text is empty, and
// every grade when stickreading cannot be read (no fallback then).
void GetStartingInventory(const juxString& date, int32_t& regular, int32_t& plus, int32_t& super,
                          int32_t& diesel, FuelGradeFlags& measured);

// The tank contents at the end of date: the latest active stickreading row on or before it. Without one,
// or when stickreading cannot be read, every grade is 0 and not measured.
void GetStickReadings(const juxString& date, int32_t& regular, int32_t& plus, int32_t& super, int32_t& diesel,
                      FuelGradeFlags& measured);

// The active fuel_sales rows from startDate to endDate inclusive; an empty pumpNumber sums every pump,
// else only rows whose pumpnumber equals it ignoring case. plusIsBlended is 1 when the first active
// fueltypes row's plus_is_blended is "Y" in either case (when fueltypes cannot be read: not blended, and
// the sales still summed); then each share is its percentage of the summed plus gallons, truncated
// toward zero, else both are 0.
void SumFuelSales(const juxString& startDate, const juxString& endDate, int32_t& regularGallons,
                  double& regularDollars, int32_t& plusGallons, double& plusDollars, int32_t& superGallons,
                  double& superDollars, int32_t& dieselGallons, double& dieselDollars,
                  int32_t& regularBlendedShare, int32_t& superBlendedShare, int32_t& plusIsBlended,
                  const juxString& pumpNumber);

// The active fuel_purchases rows from startDate to endDate inclusive.
void SumFuelPurchases(const juxString& startDate, const juxString& endDate, int32_t& regularGross,
                      int32_t& regularNet, double& regularAmount, int32_t& plusGross, int32_t& plusNet,
                      double& plusAmount, int32_t& superGross, int32_t& superNet, double& superAmount,
                      int32_t& dieselGross, int32_t& dieselNet, double& dieselAmount);

// The two above with date as both start and end.
void SumFuelSalesOfDay(const juxString& date, int32_t& regularGallons, double& regularDollars,
                       int32_t& plusGallons, double& plusDollars, int32_t& superGallons, double& superDollars,
                       int32_t& dieselGallons, double& dieselDollars, int32_t& regularBlendedShare,
                       int32_t& superBlendedShare, int32_t& plusIsBlended, const juxString& pumpNumber);
void SumFuelPurchasesOfDay(const juxString& date, int32_t& regularGross, int32_t& regularNet,
                           double& regularAmount, int32_t& plusGross, int32_t& plusNet, double& plusAmount,
                           int32_t& superGross, int32_t& superNet, double& superAmount, int32_t& dieselGross,
                           int32_t& dieselNet, double& dieselAmount);

// Fills the 28 grade fields of row for date (field 0 is left alone). Per grade: Starting, Sales (all
// pumps), Blended Sales (regular and super: their share, only when plus is blended; diesel: set empty;
// plus: untouched), Purchases (net), Calculated Ending = Starting + Purchases - Sales - share, Actual
// Ending, DIFF = Actual Ending - Calculated Ending. With plus blended, plus's Sales, Calculated Ending and
// DIFF are untouched. A starting reading that was not measured leaves Starting, Calculated Ending and
// DIFF empty; an ending one leaves Actual Ending and DIFF empty.
void BuildFuelReconRow(const juxString& date, FuelReconRow& row);

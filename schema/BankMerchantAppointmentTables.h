// The station's bank accounts and their registers (Bank, Bank_Transactions; the bank screens name them
// bank and bank_transactions, and table names are matched without regard to case), the card gateway
// account (MerchantAccount) and two tables nothing uses (LookupList, basic_appointments). Made by
// CreateCommonTables after the employee and time tables.
#pragma once

#include "schema/juxSchemaTable.h"

#include <span>

// The five tables in creation order.
std::span<const juxSchemaTable> BankMerchantAppointmentTables();

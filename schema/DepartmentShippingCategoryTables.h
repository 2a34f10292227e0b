// Store departments, FOB codes, shipping codes and shipping companies, and the categories of products,
// bank entries and pay-outs. Made by CreateCommonTables after the customer tables, right before the
// product tables whose rows refer to a department and a category.
#pragma once

#include "schema/juxSchemaTable.h"

#include <span>

// The five tables in creation order.
std::span<const juxSchemaTable> DepartmentShippingCategoryTables();

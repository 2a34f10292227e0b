// The install call of the customers module: fills the slots of the registered services
// (core/juxRegisteredServices.h) that it serves, so the choice list, the point of sale and the daily
// entries reach the customer record without linking this module. Called once at start-up, after the
// lower layers' install calls.
#pragma once

// LoadCustomerInfo and UpdateCustomerBalance (customers/records) and the quick customer entry
// (customers/setup).
void juxInstallCustomerServices();

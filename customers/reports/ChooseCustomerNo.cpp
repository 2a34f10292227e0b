/*
 * Asks for a customer through the shared choice list and answers the number, empty unless one was
 * chosen.
 */
#include "customers/reports/CustomerPrintouts.h"

#include "core/CUSTOMERINFO.h"
#include "ui/grids/search/Shared_ChoiceList.h"

juxString ChooseCustomerNo(juxComponent* parent) {
    CUSTOMERINFO customer;
    Shared_ChoiceList list;
    if (list.ChooseCustomer(parent, customer) != 1) {
        return juxString();
    }
    return customer.identitycustomerno;
}

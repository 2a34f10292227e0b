// The database layer's install call.
#include "db/sql/juxDatabaseServices.h"

#include "db/sql/juxDatabaseFactory.h"

void juxInstallDatabaseServices() {
    juxRegisterDatabaseFactory();
}

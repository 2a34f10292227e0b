// Fills the application object's database slots: the factory that makes the SQL object (SqlDb "Y",
// typed with SqlDialect as read) or the record-file database (anything else), the copier of a whole
// database (juxDatabaseExport::ExportDatabase), the reader of the general setup row, and the SQL
// object's settings path (the application's). The entry point calls it once
// before juxApplication::CreateDatabaseObject; tests call it in their set-up.
#pragma once

#include "core/juxApplication.h"

// Makes the object a request asks for, reading its settings from request.settingsPath.
juxDatabaseOwner juxCreateDatabase(const juxDatabaseRequest& request);

void juxRegisterDatabaseFactory();

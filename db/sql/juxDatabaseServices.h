// The database layer's one install call: fills the application object's database slots (the factory,
// the general-setup reader) and the SQL object's settings path, as juxRegisterDatabaseFactory
// (juxDatabaseFactory.h) describes. The entry point calls it once, before
// juxApplication::CreateDatabaseObject.
#pragma once

void juxInstallDatabaseServices();

// The application database's share of start-up and of the main window: connecting the database object
// with the connection settings (telling the user when that fails), the backup command, and reading the
// general setup row that the application object caches. The database factory that chooses the object
// is registered from db/sql (juxDatabaseFactory.h).
#pragma once

#include "core/GeneralSetupInfo.h"
#include "core/juxString.h"
#include "db/juxDatabase.h"

// The table that holds the one general setup row.
inline constexpr const char16_t* kGeneralSetupTable = u"generalsetup";

// The line the "Connection Error" box shows in place of the settings file's when the record-file
// database is held by another copy of the program.
inline constexpr const char16_t* kDatabaseInUseLine =
    u"\nThe database is in use by another copy of the program; nothing is damaged. Close that copy, then "
    u"start again.";

// Opens database with the connection settings of settingsPath (without a settings file, the record-file
// database at its default place in the application folder); 1 when it opened. On failure the
// warning box "Connection Error" names the database's error and the settings file (or, for a record-file
// database that another copy of the program holds, kDatabaseInUseLine); 0. A null database gives 0.
int ConnectApplicationDatabase(juxDatabase* database, const juxString& settingsPath);
// That warning box, without an owner: the error text, then the line that names the settings file.
void ShowConnectionError(const juxString& error, const juxString& settingsPath);

// Asks for a drive (a mount point) and backs the database up there; cancelling does nothing.
void BackupDatabaseToFolder(juxDatabase* database);

// Reads the first row of table generalsetup into row, flags as 1 or 0 ("Y" in any case) and texts as
// stored; 1 when a row was read, 0 when the recordset cannot be made or opened or the table is empty.
// The recordset is closed in every case.
int ReadGeneralSetupRow(juxDatabase& database, GeneralSetupInfo& row);

// The process-wide texts that several subsystems share. Each is a function-local static behind an
// accessor of the global's own name, built on first use, so no object depends on the order in which
// files happen to be initialised; they live until the process ends.
//
// The other process-wide objects (the application object, the timer records
// and the fuel purchase tax rows) are declared with their own classes.
#pragma once

#include "core/juxLanguageDictionary.h"
#include "core/juxString.h"

#include <string>

// The program version, "11.97": shown in the main window's tool bar and compared, as a number, with
// the schema version stored in the database.
const juxString& g_versionString();

// The language settings as loaded from the database: empty until the language settings are read;
// the loader fills in "MM/DD/YYYY" and "N" when the date format or the right-to-left flag is missing.
juxString& g_loadedLanguageName();
juxString& g_languageName();
juxString& g_languageDateFormat();
juxString& g_languageRightToLeft();

// The date field's display pattern, "dd/dd/dddd" ("d" marks a digit place).
const juxString& g_dateMask();
// For each place of the date-time field's layout "dd/dd/dddd-tt:tt", the index of the stored digit
// shown there: "45/67/0123-01:23" (date digits of YYYYMMDD, then time digits of HHMM), so a date shows
// as MM/DD/YYYY and a date with time as MM/DD/YYYY-HH:MM. A place whose map character is not a digit
// shows that character.
const juxString& g_dateTimeDigitMap();

// The record-file database's side index file: the temporary folder + "juxDbIndex.dat". The first call
// creates the temporary folder.
const juxString& g_dbIndexFilePath();

// The translations of the active language; empty until the language code loads them.
juxLanguageDictionary& g_languageDictionary();

// The folder the file browser listed last.
juxString& g_fileBrowserFolder();

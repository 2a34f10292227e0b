// The check, each time the main window has opened, of the schema version stored in the application's
// database against the program's own version. A database older than the program is to be rebuilt (the
// caller then runs the login card's rebuild, which stores the program version); a database newer than
// the program is left alone, and the user is told to update the program.
//
// The stored version is versionno of the first active row of databaseversion (the row that
// StoreDatabaseVersion writes). Both texts are read as numbers without the locale, so "11.97" is 11.97
// under any locale; a missing table or row, an empty text and a text that is no number read as 0.
// The check writes nothing. Its two warning boxes go through the message-box service, owned by the main
// frame (juxMainFrameOwner) when there is one.
#pragma once

#include "core/juxString.h"

inline constexpr const char16_t* kOutdatedDatabaseTitle = u"Warning";
inline constexpr const char16_t* kOutdatedDatabaseText =
    u"Your database is outdated. Click OK to rebuild the database.";
inline constexpr const char16_t* kOlderSoftwareTitle = u"You are running an older version of the software";

// On g_theApp's database. 0 when the program version exceeds the stored one by more than 0.009 (after
// the "Warning" box), and 0 when the database cannot even list its tables (after the "Warning" box of
// UnreadableDatabaseText, not the outdated one: the rebuild that follows is the way to recover); 1
// otherwise, after the older-software box when the stored version exceeds the
// program's by more than 0.009. A difference of exactly 0.009 either way shows nothing.
int CheckDatabaseVersion(const juxString& programVersion);

// The box's text for a database whose table records cannot be read: the database's reason in brackets
// when there is one, and the backup folder the rebuild copies the record-file database to, when given.
juxString UnreadableDatabaseText(const juxString& reason, const juxString& backupFolder);
// The older-software box's text: two lines, the second naming the program's web page.
juxString OlderSoftwareText();

// The administrator's password while table adminlogin has no active row: a setting of the installation,
// the key InitialAdminPassword of section SECURITY in the settings file (docs/formats/settings-file.md),
// "admin" when the key or the file is missing. Nothing else of the program holds a password.
#pragma once

#include "core/juxString.h"

inline constexpr const char16_t* kSecuritySettingsSection = u"SECURITY";
inline constexpr const char16_t* kInitialAdminPasswordKey = u"InitialAdminPassword";
inline constexpr const char16_t* kDefaultInitialAdminPassword = u"admin";

// Read from g_theApp()'s settings file at every call, so a changed setting counts at once.
juxString GetInitialAdminPassword();

// The administrator's stored password from g_theApp()'s database, deciphered: the first active row of
// adminlogin, or the initial password when the table has no active row. False, with stored untouched,
// when there is no database or the table cannot be read: an unreadable table must never count as an
// empty password, which anybody could type.
bool ReadAdministratorPassword(juxString& stored);

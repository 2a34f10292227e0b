// The company profile kept in the one row of the location table (db/juxLocationTable.h): read into and
// stored from a CompanyProfileRecord, every text enciphered with the field cipher. Receipts, invoices
// and report headings read it with GetCompanyProfile; the company profile screen stores it.
//
// The location layer fills a blank second address line with the city, state and ZIP code joined as
// stored, that is from their cipher texts, which no longer deciphers. So SaveCompanyProfile never hands
// it a blank line (it composes the line from the plain texts and enciphers that), and GetCompanyProfile
// recognises a line that is the join of the three stored cipher texts and composes it from their plain
// texts instead.
#pragma once

#include "db/CompanyProfileRecord.h"
#include "db/juxDatabase.h"

// The marker text at both ends of a filled record.
inline constexpr const char16_t* kCompanyProfileMarker = u"JUXNADQUIL";

// Fills the record (null: nothing) from the database's stored profile: each field deciphered and cut to
// its longest length. A database that is null, holds no profile, or whose stored company name is blank
// gives the default texts ("Your Company Name", "Street Address", "City, ST 00000", ...). Always 1: it
// reads the database each time and keeps nothing.
int GetCompanyProfile(juxDatabase* database, CompanyProfileRecord* record);

// Stores the record's texts, each trimmed of blanks at both ends and enciphered; the company name goes
// to the location name too. The record is not changed. Non-zero when the database stored it; 0 for a
// null database or record, and without storing anything when a text could not be enciphered (no field
// key installed), so a stored profile is never overwritten by empty texts.
int SaveCompanyProfile(juxDatabase* database, const CompanyProfileRecord* record);

// Every field of source into destination; nothing when either is null.
void CopyLocationRecord(const CompanyProfileRecord* source, CompanyProfileRecord* destination);
// Every field empty (all NULs); nothing for null.
void ClearLocationRecord(CompanyProfileRecord* record);

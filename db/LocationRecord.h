// The company profile that every database keeps in its location table: twelve texts, in the order of
// the table's columns (locationid to companywebsite). All empty after construction.
#pragma once

#include "core/juxString.h"

class LocationRecord {
  public:
    LocationRecord() = default;
    LocationRecord(const LocationRecord&) = default;
    LocationRecord& operator=(const LocationRecord&) = default;
    virtual ~LocationRecord() = default;

    juxString LocationId;
    juxString LocationName;
    juxString CompanyName;
    juxString Address;
    juxString Address2;
    juxString City;
    juxString State;
    juxString ZipCode;
    juxString Telephone;
    juxString Fax;
    juxString Email;
    juxString WebSite;
};

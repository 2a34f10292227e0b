// Reading and storing the company profile through the location operations of the database interface.
#include "db/juxCompanyProfile.h"

#include "core/juxFieldCipher.h"
#include "db/juxLocationTable.h"

#include <cstring>

namespace {

juxString Deciphered(const juxString& stored) {
    return DecryptFromBase64(stored.ToUtf8());
}

// The second address line composed from the parts, as the location layer composes a blank one.
juxString CityLine(const juxString& city, const juxString& state, const juxString& zipCode) {
    LocationRecord parts;
    parts.City = city;
    parts.State = state;
    parts.ZipCode = zipCode;
    return juxLocationTable::CityLine(parts);
}

void FillDefaults(CompanyProfileRecord& record) {
    SetProfileText(record.companyName, u"Your Company Name");
    SetProfileText(record.address, u"Street Address");
    SetProfileText(record.address2, u"City, ST 00000");
    SetProfileText(record.city, u"City");
    SetProfileText(record.state, u"ST");
    SetProfileText(record.zipCode, u"00000");
    SetProfileText(record.telephone, u"(000) 000-0000");
    SetProfileText(record.fax, u"(000) 000-0000");
}

} // namespace

int GetCompanyProfile(juxDatabase* database, CompanyProfileRecord* record) {
    if (record == nullptr) {
        return 1;
    }
    LocationRecord stored;
    if (database != nullptr) {
        database->GetLocationInfo(stored);
    }
    ClearLocationRecord(record);
    SetProfileText(record->marker, kCompanyProfileMarker);
    SetProfileText(record->closingMarker, kCompanyProfileMarker);
    if (stored.LocationId.ToInt() <= 0 || stored.CompanyName.Trimmed().IsEmpty()) {
        FillDefaults(*record);
        return 1;
    }
    const juxString city = Deciphered(stored.City);
    const juxString state = Deciphered(stored.State);
    const juxString zipCode = Deciphered(stored.ZipCode);
    // A line the location layer joined from the cipher texts is composed again from the plain ones.
    const bool joinedLine = stored.Address2.Trimmed() == juxLocationTable::CityLine(stored).Trimmed();
    SetProfileText(record->companyName, Deciphered(stored.CompanyName));
    SetProfileText(record->address, Deciphered(stored.Address));
    SetProfileText(record->address2,
                   joinedLine ? CityLine(city, state, zipCode) : Deciphered(stored.Address2));
    SetProfileText(record->city, city);
    SetProfileText(record->state, state);
    SetProfileText(record->zipCode, zipCode);
    SetProfileText(record->telephone, Deciphered(stored.Telephone));
    SetProfileText(record->fax, Deciphered(stored.Fax));
    SetProfileText(record->email, Deciphered(stored.Email));
    SetProfileText(record->webSite, Deciphered(stored.WebSite));
    return 1;
}

int SaveCompanyProfile(juxDatabase* database, const CompanyProfileRecord* record) {
    if (database == nullptr || record == nullptr) {
        return 0;
    }
    const juxString city = GetProfileText(record->city).Trimmed();
    const juxString state = GetProfileText(record->state).Trimmed();
    const juxString zipCode = GetProfileText(record->zipCode).Trimmed();
    juxString address2 = GetProfileText(record->address2).Trimmed();
    if (address2.IsEmpty()) {
        address2 = CityLine(city, state, zipCode);
    }
    bool enciphered = true;
    auto cipher = [&enciphered](const juxString& plain) {
        juxString text = plain.Trimmed();
        if (text.IsEmpty()) {
            return text;
        }
        juxString result;
        enciphered = EncryptText(result, text) && enciphered;
        return result;
    };
    LocationRecord location;
    location.CompanyName = cipher(GetProfileText(record->companyName));
    location.LocationName = location.CompanyName;
    location.Address = cipher(GetProfileText(record->address));
    location.Address2 = cipher(address2);
    location.City = cipher(city);
    location.State = cipher(state);
    location.ZipCode = cipher(zipCode);
    location.Telephone = cipher(GetProfileText(record->telephone));
    location.Fax = cipher(GetProfileText(record->fax));
    location.Email = cipher(GetProfileText(record->email));
    location.WebSite = cipher(GetProfileText(record->webSite));
    if (!enciphered) {
        database->SetLastErrorText(u"SaveCompanyProfile: no field key is installed");
        return 0;
    }
    return database->SetLocationInfo(location);
}

void CopyLocationRecord(const CompanyProfileRecord* source, CompanyProfileRecord* destination) {
    if (source != nullptr && destination != nullptr && source != destination) {
        std::memcpy(destination, source, sizeof(CompanyProfileRecord));
    }
}

void ClearLocationRecord(CompanyProfileRecord* record) {
    if (record != nullptr) {
        std::memset(record, 0, sizeof(CompanyProfileRecord));
    }
}

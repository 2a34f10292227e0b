// One bank account (a row of table bank) as it passes between the accounts list and the account
// dialog. Every field is the column's text; userpassword is the plain password while in the record (the
// table keeps it enciphered, banking/accounts/BankPassword.h).
#pragma once

#include "core/juxObject.h"
#include "core/juxString.h"

#include <array>

class BANKPROFILE : public juxObject {
  public:
    BANKPROFILE() = default;
    ~BANKPROFILE() override = default;

    juxString identityaccountno;
    juxString accountno;
    juxString bankname;
    juxString address;
    juxString city;
    juxString state;
    juxString zipcode;
    juxString telephone;
    juxString fax;
    juxString contactname;
    juxString userpassword;
    juxString accounttype;
    juxString accountdate;
    juxString accountname;
    juxString accountaddress;
    juxString accountcity;
    juxString accountstate;
    juxString accountzipcode;
    juxString isActive;

    // A column of table bank and the field that carries it.
    struct Column {
        const char16_t* name;
        juxString BANKPROFILE::*field;
    };
    // The columns the accounts list reads from a row and writes back, in the order it writes them: every
    // column of the record but identityaccountno, which is written once when the account is added.
    static constexpr std::array<Column, 18> kEditedColumns = {{
        {u"accountno", &BANKPROFILE::accountno},
        {u"bankname", &BANKPROFILE::bankname},
        {u"address", &BANKPROFILE::address},
        {u"city", &BANKPROFILE::city},
        {u"state", &BANKPROFILE::state},
        {u"zipcode", &BANKPROFILE::zipcode},
        {u"telephone", &BANKPROFILE::telephone},
        {u"fax", &BANKPROFILE::fax},
        {u"contactname", &BANKPROFILE::contactname},
        {u"accounttype", &BANKPROFILE::accounttype},
        {u"accountdate", &BANKPROFILE::accountdate},
        {u"accountname", &BANKPROFILE::accountname},
        {u"accountaddress", &BANKPROFILE::accountaddress},
        {u"accountcity", &BANKPROFILE::accountcity},
        {u"accountstate", &BANKPROFILE::accountstate},
        {u"accountzipcode", &BANKPROFILE::accountzipcode},
        {u"userpassword", &BANKPROFILE::userpassword},
        {u"isActive", &BANKPROFILE::isActive},
    }};
};

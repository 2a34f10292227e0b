// What the quick customer entry asks for and answers: the eight texts of its fields and the seven flags
// of the fields it requires.
//
// A plain record handed to the registered quick customer entry (juxGetNameAddressTelephone in
// core/juxRegisteredServices.h): the caller sets the required flags (and may preset the texts), the
// entry fills the texts when the user confirms. A flag is 1 for a required field; the name flag covers
// the first and the last name together.
#pragma once

#include "core/juxObject.h"
#include "core/juxString.h"

#include <cstdint>

class NAMEADDRESSTELEPHONE : public juxObject {
  public:
    NAMEADDRESSTELEPHONE() = default;
    ~NAMEADDRESSTELEPHONE() override = default;

    juxString firstname;
    juxString lastname;
    juxString address;
    juxString city;
    juxString state;
    juxString zipcode;
    juxString telephone;
    juxString email;

    int32_t nameRequired = 1;
    int32_t addressRequired = 0;
    int32_t cityRequired = 0;
    int32_t stateRequired = 0;
    int32_t zipcodeRequired = 0;
    int32_t telephoneRequired = 0;
    int32_t emailRequired = 0;
};

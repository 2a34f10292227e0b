// The combo boxes that offer a lookup table of the setup screens to the screens of every module: the
// states of address fields and the SMS carriers of the customer screens. Each reads the active rows of
// its table from the application database.
#pragma once

class juxComboBox;

// Empties the combo box (null: nothing), then adds every active row of table states: statename as the
// text, abbreviation as the value, in alphabetical order of the texts. Without a database, or when the
// table cannot be read, the box stays empty.
void LoadStateComboBox(juxComboBox* combo);
// The same over table smscarrier: carriername as the text, identitycarrierno as the value.
void LoadSmsCarrierComboBox(juxComboBox* combo);

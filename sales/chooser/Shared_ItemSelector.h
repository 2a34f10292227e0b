// The touch item chooser over the application database: the category buttons come from the active rows
// of table categories, the items of a category from the active rows of table inventory. The sale screen
// holds one, sets itself as its listener and shows it on one of its cards; the chooser calls the loaders
// itself, the first when it first paints its category page, the second when a category is pressed.
//
// It adds nothing else: its class-name string stays "juxPOSItemChooser". Values are handed over as they
// are stored (a price of "2.5" stays "2.5"); a picture name goes through juxResolvePicturePath, so a name
// that would leave the images folder gives the button no picture.
#pragma once

#include "sales/chooser/juxPOSItemChooser.h"

class Shared_ItemSelector : public juxPOSItemChooser {
  public:
    // One button per active category, whatever its type, in the order the recordset delivers them. 0,
    // with the list empty, when no recordset could be created; 1 otherwise (also when the table could
    // not be opened or has no active row).
    int LoadCategories(std::vector<CategoryButton>& buttons) override;
    // One item per active product of the category, unchecked with an empty quantity and discount, both
    // discount switches 0 and the tax percent of its active tax code (0 for none). 0 or 1 likewise.
    int LoadItems(juxString categoryNumber, std::vector<ChooserItem>& items) override;
};

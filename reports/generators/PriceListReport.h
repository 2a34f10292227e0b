// The price list: every active product that is not a service, sorted by its description, with its SKU,
// name, price and wholesale price, in the report preview.
#pragma once

class juxComponent;

// Shows the price list over parent and returns when the preview closes.
void PrintPriceList(juxComponent* parent);

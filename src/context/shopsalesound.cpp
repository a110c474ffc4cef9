#include "context/shopsalesound.h"

uint8_t ShopSaleSound = 0;
uint8_t VendingPriceCheck = 0;
int32_t SkipShopAmountPrompt = 0;

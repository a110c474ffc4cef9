#pragma once
// The tax a player's vending shop adds to a high price: the one rule the merchant windows share.
#include <cstdint>

// The rate in percent for a price: 5 above 10,000,000, else 0 (negative prices too).
int32_t GetVendingTaxRate(int64_t price);

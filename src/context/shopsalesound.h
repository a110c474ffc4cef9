#pragma once
// The sale-sound box of the own vending stall: while it is set, a sale of the stall plays
// "effect\ef_steal.wav". One flag for the process, off at start and never saved.
#include <cstdint>

extern uint8_t ShopSaleSound;

// The price-check box of the vending shop's set-up: while it is set, a price left asks before it is
// taken (and a spoken-amount confirmation for large prices). One flag for the process, off at start
// and never saved.
extern uint8_t VendingPriceCheck;

// The skip-amount box of the shop windows: while it is set, whole amounts move between a shop's
// lists without the amount prompt. One value for the process that every shop window shows and
// sets, off at start and never saved.
extern int32_t SkipShopAmountPrompt;

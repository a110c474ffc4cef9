#pragma once
// The sale-sound box of the own vending stall: while it is set, a sale of the stall plays
// "effect\ef_steal.wav". One flag for the process, off at start and never saved.
#include <cstdint>

extern uint8_t ShopSaleSound;

#include "context/shopsalesound.h"

uint8_t ShopSaleSound = 0;

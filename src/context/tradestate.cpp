#include "context/tradestate.h"

TradeFamilyState TradeState;

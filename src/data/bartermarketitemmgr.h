#pragma once
// The barter market's offers, cart and totals. Not built yet: nothing is kept.
#include "core/syslib/singleton.h"

class CBarterMarketItemMgr : public CSingleton<CBarterMarketItemMgr> {};

inline CBarterMarketItemMgr* InstanceCBarterMarketItemMgr() { return CBarterMarketItemMgr::GetInstance(); }

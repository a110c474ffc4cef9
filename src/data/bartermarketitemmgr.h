#pragma once
// The barter market's offers, cart and totals. Minimal form: holds none.
#include "core/syslib/singleton.h"

class CBarterMarketItemMgr : public CSingleton<CBarterMarketItemMgr> {};

inline CBarterMarketItemMgr* InstanceCBarterMarketItemMgr() { return CBarterMarketItemMgr::GetInstance(); }

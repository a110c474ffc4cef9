#pragma once
// The social-network connection. Not built yet: nothing connects; only the singleton exists.
#include "core/syslib/singleton.h"

class CConnectSnsMgr : public CSingleton<CConnectSnsMgr> {};

inline CConnectSnsMgr* InstanceCConnectSnsMgr() { return CConnectSnsMgr::GetInstance(); }

#pragma once
// The social-network connection. Minimal form: holds nothing.
#include "core/singleton.h"

class CConnectSnsMgr : public CSingleton<CConnectSnsMgr> {};

inline CConnectSnsMgr* InstanceCConnectSnsMgr() { return CConnectSnsMgr::GetInstance(); }

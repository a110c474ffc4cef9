#pragma once
// The social-network connection. Minimal form: holds nothing.
#include "core/syslib/singleton.h"

class CConnectSnsMgr : public CSingleton<CConnectSnsMgr> {};

inline CConnectSnsMgr* InstanceCConnectSnsMgr() { return CConnectSnsMgr::GetInstance(); }

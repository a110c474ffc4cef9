#include "ui/skinmgr.h"

#include "core/syslib/singleton.h"

CSkinMgr* InstanceCSkinMgr() { return CSingleton<CSkinMgr>::GetInstance(); }

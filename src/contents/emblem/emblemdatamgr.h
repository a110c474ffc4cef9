#pragma once
// Guild emblem transfers. Minimal form: holds nothing.
// Emblem file names made from what a server sends are to pass the confinement rule of
// core/confinedname.h (AcceptConfinedName) before any file is opened, as memo names are.
#include "core/singleton.h"

class CEmblemDataMgr : public CSingleton<CEmblemDataMgr> {};

inline CEmblemDataMgr* InstanceCEmblemDataMgr() { return CEmblemDataMgr::GetInstance(); }

#pragma once
// Guild emblem transfers. Not built yet: nothing is transferred; only the singleton exists.
// Emblem and memo file names made from what a server sends are to pass the confinement rule of
// core/file/confinedname.h (AcceptConfinedName) before any file is opened.
#include "core/syslib/singleton.h"

class CEmblemDataMgr : public CSingleton<CEmblemDataMgr> {};

inline CEmblemDataMgr* InstanceCEmblemDataMgr() { return CEmblemDataMgr::GetInstance(); }

#pragma once
// Reassembly of split packets. Minimal form: holds nothing.
#include "core/singleton.h"

class CReassemblyPacketMgr : public CSingleton<CReassemblyPacketMgr> {};

inline CReassemblyPacketMgr* InstanceCReassemblyPacketMgr() { return CReassemblyPacketMgr::GetInstance(); }

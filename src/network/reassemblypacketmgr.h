#pragma once
// Owner of the packet-id key generator: created second among the managers at start-up, before
// the first connection.
#include "core/syslib/singleton.h"

class CReassemblyPacketMgr : public CSingleton<CReassemblyPacketMgr> {
 public:
  // False when it exists already or the key generator cannot be made (nothing is left behind).
  static bool CreateInstance();
  // Destroys the key generator, then the manager.
  static void DestroyInstance();

  bool Succeeded() const { return m_success; }

 private:
  friend class CSingleton<CReassemblyPacketMgr>;
  CReassemblyPacketMgr() = default;

  bool m_success = false;
};

inline CReassemblyPacketMgr* InstanceCReassemblyPacketMgr() { return CReassemblyPacketMgr::GetInstance(); }

#include "network/reassemblypacketmgr.h"

#include "network/packetidkeygen.h"

bool CReassemblyPacketMgr::CreateInstance() {
  if (GetInstance()) return false;
  if (!CSingleton<CReassemblyPacketMgr>::CreateInstance()) return false;
  if (!CPacketIdKeyGen::GetInstance() && !CPacketIdKeyGen::CreateInstance()) {
    CSingleton<CReassemblyPacketMgr>::DestroyInstance();
    return false;
  }
  GetInstance()->m_success = true;
  return true;
}

void CReassemblyPacketMgr::DestroyInstance() {
  if (!GetInstance()) return;
  CPacketIdKeyGen::DestroyInstance();
  CSingleton<CReassemblyPacketMgr>::DestroyInstance();
}

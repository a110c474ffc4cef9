#include "core/syslib/nmessagemgr.h"

bool NMessageMgr::CreateInstance() {
  if (!CSingleton<NMessageMgr>::CreateInstance()) return false;
  if (GetInstance()->IsReady()) return true;
  DestroyInstance();
  return false;
}

void NMessageMgr::Register(uint32_t objectNumber, NInter* receiver) {
  NSyncObject lock(m_section);
  m_receivers.emplace(objectNumber, receiver);
}

void NMessageMgr::Unregister(uint32_t objectNumber, NInter* receiver) {
  NSyncObject lock(m_section);
  auto it = m_receivers.find(objectNumber);
  if (it != m_receivers.end() && it->second == receiver) m_receivers.erase(it);
}

NInter* NMessageMgr::Find(uint32_t objectNumber) {
  NSyncObject lock(m_section);
  auto it = m_receivers.find(objectNumber);
  return it == m_receivers.end() ? nullptr : it->second;
}

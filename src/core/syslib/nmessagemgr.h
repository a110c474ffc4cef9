#pragma once
// The process-wide registry of message receivers by object number.
#include <cstdint>
#include <map>

#include "core/syslib/nobject.h"
#include "core/syslib/nsyncobject.h"
#include "core/syslib/singleton.h"

class NMessageMgr : public CSingleton<NMessageMgr> {
 public:
  // Creates the instance; false when it exists already or its lock is not ready.
  static bool CreateInstance();

  NMessageMgr() = default;
  virtual ~NMessageMgr() = default;

  // An entry that exists already for the number stays unchanged.
  void Register(uint32_t objectNumber, NInter* receiver);
  // Removes the entry only when it holds that very receiver.
  void Unregister(uint32_t objectNumber, NInter* receiver);
  NInter* Find(uint32_t objectNumber);
  bool IsReady() const { return m_ready; }

 private:
  NCriticalSection m_section;
  bool m_ready = true;
  std::map<uint32_t, NInter*> m_receivers;  // not owned
};

inline NMessageMgr* InstanceNMessageMgr() { return NMessageMgr::GetInstance(); }

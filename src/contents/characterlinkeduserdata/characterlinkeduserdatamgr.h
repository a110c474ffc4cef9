#pragma once
// Character-linked settings kept on the web service. Uploading them is not built yet: the manager
// only keeps whose settings it was asked to load.
#include <cstdint>
#include <string>

#include "core/syslib/singleton.h"

class CCharacterLinkedUserDataMgr : public CSingleton<CCharacterLinkedUserDataMgr> {
 public:
  void Save() {}
  void Reset() {
    m_accountId = m_charId = 0;
    m_serverName.clear();
  }
  // The settings of the character: asked for when the map server is joined.
  void Load(uint32_t accountId, uint32_t charId, const std::string& serverName) {
    m_accountId = accountId;
    m_charId = charId;
    m_serverName = serverName;
  }
  uint32_t AccountId() const { return m_accountId; }
  uint32_t CharId() const { return m_charId; }
  const std::string& ServerName() const { return m_serverName; }

 private:
  uint32_t m_accountId = 0;
  uint32_t m_charId = 0;
  std::string m_serverName;
};

inline CCharacterLinkedUserDataMgr* InstanceCCharacterLinkedUserDataMgr() { return CCharacterLinkedUserDataMgr::GetInstance(); }

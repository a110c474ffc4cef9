#pragma once
// Account-linked settings kept on the web service. Uploading them is not built yet: the manager
// only keeps whose settings it was asked to load.
#include <cstdint>
#include <string>

#include "core/syslib/singleton.h"

class CAccountLinkedUserDataMgr : public CSingleton<CAccountLinkedUserDataMgr> {
 public:
  void Save() {}
  // Uploads started and not yet completed; shutdown waits while there are any.
  int UploadsInFlight() const { return 0; }
  // Forgets the account (the login window is shown again).
  void Reset() {
    m_accountId = 0;
    m_serverName.clear();
    m_isLoaded = true;
  }
  // The settings of the account on the server: asked for when the character server is chosen.
  void Load(uint32_t accountId, const std::string& serverName) {
    m_accountId = accountId;
    m_serverName = serverName;
  }
  uint32_t AccountId() const { return m_accountId; }
  // Cleared when the account's settings could not be loaded: map entry then says so once.
  bool IsLoaded() const { return m_isLoaded; }
  void SetLoaded(bool loaded) { m_isLoaded = loaded; }
  const std::string& ServerName() const { return m_serverName; }

 private:
  uint32_t m_accountId = 0;
  std::string m_serverName;
  bool m_isLoaded = true;
};

inline CAccountLinkedUserDataMgr* InstanceCAccountLinkedUserDataMgr() { return CAccountLinkedUserDataMgr::GetInstance(); }

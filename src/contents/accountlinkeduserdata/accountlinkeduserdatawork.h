#pragma once
// The account's settings document asked of the web service and sent back to it.
#include <cstdint>
#include <string>

#include "contents/webformwork.h"

class CAccountLinkedUserDataLoadAsyncWork : public CWebFormWork {
 public:
  static constexpr const char* kPoolName = "AccountLinkedUserData_Load";
  explicit CAccountLinkedUserDataLoadAsyncWork(std::string poolName) : CWebFormWork(std::move(poolName)) {}
  // The world name in the client's code page.
  void Init(uint32_t accountId, std::string worldName, std::string url);
  void OnComplete() override;

 private:
  uint32_t m_accountId = 0;
  std::string m_worldName;
};

class CAccountLinkedUserDataSaveAsyncWork : public CWebFormWork {
 public:
  static constexpr const char* kPoolName = "AccountLinkedUserData_Save";
  explicit CAccountLinkedUserDataSaveAsyncWork(std::string poolName) : CWebFormWork(std::move(poolName)) {}
  // The world name and the document in the client's code page; the token as the login gave it.
  void Init(uint32_t accountId, std::string worldName, std::string url, std::string authToken, std::string document);
  void OnComplete() override;
};

#pragma once
// The character's settings document asked of the web service and sent back to it.
#include <cstdint>
#include <string>

#include "contents/webformwork.h"

class CCharacterLinkedUserDataLoadAsyncWork : public CWebFormWork {
 public:
  static constexpr const char* kPoolName = "CharacterLinkedUserData_Load";
  explicit CCharacterLinkedUserDataLoadAsyncWork(std::string poolName) : CWebFormWork(std::move(poolName)) {}
  void Init(uint32_t accountId, uint32_t characterId, std::string worldName, std::string url, std::string authToken);
  void OnComplete() override;

 private:
  uint32_t m_accountId = 0;
  uint32_t m_characterId = 0;
  std::string m_worldName;
};

class CCharacterLinkedUserDataSaveAsyncWork : public CWebFormWork {
 public:
  static constexpr const char* kPoolName = "CharacterLinkedUserData_Save";
  explicit CCharacterLinkedUserDataSaveAsyncWork(std::string poolName) : CWebFormWork(std::move(poolName)) {}
  void Init(uint32_t accountId, uint32_t characterId, std::string worldName, std::string url, std::string authToken,
            std::string document);
  void OnComplete() override;
};

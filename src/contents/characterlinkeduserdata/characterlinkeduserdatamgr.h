#pragma once
// The skill use levels that follow the character from one computer to the next (the character's
// skills and the homunculus's), one JSON document per character on the web service: loaded when
// the character enters the game, uploaded when the player leaves it, only the parts the player
// changed and only under the character whose document was accepted.
#include <cstdint>
#include <string>

#include <json/value.h>

#include "contents/asyncworkresult.h"
#include "core/syslib/singleton.h"

class CCharacterLinkedUserDataMgr : public CSingleton<CCharacterLinkedUserDataMgr> {
 public:
  // The hosts of the three endpoints ("Dev", "Live", "Local") are configuration; the port and the
  // paths are the service's.
  static constexpr const char* kHostTable = "CharacterLinkedUserDataUrl";
  static constexpr const char* kSavePath = ":3000/charconfig/save";
  static constexpr const char* kLoadPath = ":3000/charconfig/load";
  static constexpr const char* kUnknownWorld = "unknown";
  // The load answer's kinds: a document follows, or the use levels kept on this computer count.
  static constexpr int64_t kTypeDocument = 1;
  static constexpr int64_t kTypeKeptLevels = 4;
  // The context's keyed values the skill windows set when the player changes a use level.
  static constexpr uint32_t kSkillLevelsChangedKey = 7;
  static constexpr uint32_t kHomunLevelsChangedKey = 8;

  // Forgets the character and chooses the endpoint by the server type and the edition word.
  void Reset();
  // The endpoint's host key for a server type and edition word; null when the type has none.
  static const char* EndpointFor(int32_t serverType, const char* editionWord);
  void SelectUrls();
  // Asks for the character's document (every time: also for the character already loaded).
  void RequestLoad(uint32_t accountId, uint32_t characterId, const std::string& worldName);
  void ApplyLoaded(const AsyncWorkResult& result, uint32_t accountId, uint32_t characterId,
                   const std::string& worldName, const std::string& response);
  void Save();
  void OnSaveComplete();

  // The document Save would upload now; empty when it would upload nothing.
  std::string BuildSaveDocument() const;
  int UploadsInFlight() const { return m_pendingSaves; }
  bool IsDocumentLoaded() const { return m_loaded; }
  uint32_t LoadedAccountId() const { return m_loadedAccountId; }
  uint32_t LoadedCharacterId() const { return m_loadedCharacterId; }
  const std::string& LoadedWorldName() const { return m_loadedWorldName; }
  uint32_t RequestedCharacterId() const { return m_requestedCharacterId; }
  const std::string& SaveUrl() const { return m_saveUrl; }
  const std::string& LoadUrl() const { return m_loadUrl; }

 private:
  void ReadUseSkillInfo(const Json::Value& data);
  void ReadHomunSkillInfo(const Json::Value& data);

  uint32_t m_loadedAccountId = 0;
  uint32_t m_loadedCharacterId = 0;
  std::string m_loadedWorldName = kUnknownWorld;
  bool m_loaded = false;
  int32_t m_pendingSaves = 0;
  std::string m_saveUrl;
  std::string m_loadUrl;
  uint32_t m_requestedCharacterId = 0;
};

inline CCharacterLinkedUserDataMgr* InstanceCCharacterLinkedUserDataMgr() { return CCharacterLinkedUserDataMgr::GetInstance(); }

#pragma once
// The settings that follow the player's account from one computer to the next: the user key
// bindings, the ten emotion texts and the whisper block list, one JSON document per account and
// world on the web service. Loaded when the player enters the character server, applied on the
// main thread, and uploaded when the player leaves, only what changed and only after this login
// accepted a document (a failed load never overwrites what the service holds).
#include <cstdint>
#include <string>

#include <json/value.h>

#include "contents/asyncworkresult.h"
#include "core/syslib/singleton.h"

class CAccountLinkedUserDataMgr : public CSingleton<CAccountLinkedUserDataMgr> {
 public:
  static constexpr const char* kUrlTable = "AccountLinkedUserDataUrl";
  static constexpr const char* kUnknownWorld = "unknown";
  // The load answer's kinds: a document follows, or nothing to apply.
  static constexpr int64_t kTypeDocument = 1;
  static constexpr int64_t kTypeNothing = 2;
  static constexpr int kEmotionTexts = 10;
  // A key binding's description goes into the key script and the saved key file: a longer one, or
  // one with control bytes, is not the client's own and is skipped.
  static constexpr size_t kMaxHotkeyDescBytes = 64;

  // Forgets the account and its settings and reads the service's addresses again (the account
  // login begins).
  void Reset();
  // Asks for the account's document unless it is the one this login already holds.
  void RequestLoad(uint32_t accountId, const std::string& worldName);
  // The load item's answer, on the main thread.
  void ApplyLoaded(const AsyncWorkResult& result, uint32_t accountId, const std::string& worldName,
                   const std::string& response);
  // Uploads what changed since the load; nothing when nothing did or no document was accepted.
  void Save();
  void OnSaveComplete();

  // The document Save would upload now; empty when it would upload nothing.
  std::string BuildSaveDocument();
  // Uploads started and not yet completed; shutdown waits while there are any.
  int UploadsInFlight() const { return m_pendingSaves; }
  // False once a load of this login from a configured service was refused or failed: map entry
  // then says so once. A service with no address configured is not a failure.
  bool IsLoaded() const { return !m_loadRefused; }
  void SetLoaded(bool loaded) { m_loadRefused = !loaded; }
  // Whether a document was accepted (uploads happen only then).
  bool IsDocumentLoaded() const { return m_loaded; }
  uint32_t LoadedAccountId() const { return m_loadedAccountId; }
  const std::string& LoadedWorldName() const { return m_loadedWorldName; }
  // The last load asked for.
  uint32_t RequestedAccountId() const { return m_requestedAccountId; }
  const std::string& RequestedWorldName() const { return m_requestedWorldName; }
  const std::string& SaveUrl() const { return m_saveUrl; }
  const std::string& LoadUrl() const { return m_loadUrl; }

 private:
  void ReadWhisperBlockList(const Json::Value& data);
  void ReadEmotionHotkeys(const Json::Value& data);
  void ReadUserHotkeys(const Json::Value& data);
  void ReadHotkeyTab(const Json::Value& entries, int32_t tab);
  void WriteUserHotkeys(Json::Value& data);
  void Refuse(const char* why);

  uint32_t m_loadedAccountId = 0;
  std::string m_loadedWorldName = kUnknownWorld;
  bool m_loaded = false;
  int32_t m_pendingSaves = 0;
  std::string m_saveUrl;
  std::string m_loadUrl;
  uint32_t m_requestedAccountId = 0;
  std::string m_requestedWorldName;
  bool m_loadRefused = false;
};

inline CAccountLinkedUserDataMgr* InstanceCAccountLinkedUserDataMgr() { return CAccountLinkedUserDataMgr::GetInstance(); }

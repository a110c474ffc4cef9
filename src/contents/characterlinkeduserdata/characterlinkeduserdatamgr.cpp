#include "contents/characterlinkeduserdata/characterlinkeduserdatamgr.h"

#include <cstring>
#include <span>

#include "contents/asyncworkmgr.h"
#include "contents/serviceurls.h"
#include "contents/webjson.h"
#include "context/clientcontext.h"
#include "context/loginvalues.h"
#include "core/config/clientinfo.h"
#include "core/config/startupstate.h"
#include "platform/log.h"
#include "ui/uiwindowmgr.h"

namespace {

// Which endpoint a server type uses: the development one when the edition word holds the type's
// mark, else the live one; the local type always the local network's.
struct EndpointRule {
  int32_t serverType;
  const char* devMark;  // null: no development endpoint for the type
  const char* host;     // the endpoint without the mark
};
constexpr EndpointRule kEndpointRules[] = {
    {0, "Dev", "Live"},
    {1, "QmTessel", "Live"},
    {2, nullptr, "Local"},
};

std::string AuthToken() {
  const LoginContextValues* login = ContextLogin();
  if (!login) return {};
  return std::string(reinterpret_cast<const char*>(login->webValue), sizeof login->webValue);
}

const Json::Value& Member(const Json::Value& object, const char* key) {
  static const Json::Value kNull;
  if (!object.isObject()) return kNull;
  const Json::Value* value = object.find(key, key + std::strlen(key));
  return value ? *value : kNull;
}

int32_t Number(const Json::Value& entry, const char* key) {
  const int64_t value = webjson::Integer(entry, key, 0);
  return value < INT32_MIN || value > INT32_MAX ? 0 : static_cast<int32_t>(value);
}

// {idKey: id, levelKey: level} of each listed skill whose use level is not 0; null when none.
template <class Lists, class Level>
Json::Value LevelEntries(const Lists& lists, const char* idKey, const char* levelKey, Level level) {
  Json::Value entries(Json::nullValue);
  for (const auto& list : lists) {
    for (const SkillInfoRecord& skill : list) {
      const int32_t value = level(skill.id);
      if (value == 0) continue;
      Json::Value entry(Json::objectValue);
      entry[idKey] = skill.id;
      entry[levelKey] = value;
      entries.append(entry);
    }
  }
  return entries;
}

}  // namespace

const char* CCharacterLinkedUserDataMgr::EndpointFor(int32_t serverType, const char* editionWord) {
  for (const EndpointRule& rule : kEndpointRules) {
    if (rule.serverType != serverType) continue;
    if (rule.devMark && editionWord && std::strstr(editionWord, rule.devMark)) return "Dev";
    return rule.host;
  }
  return nullptr;
}

void CCharacterLinkedUserDataMgr::Reset() {
  m_loadedAccountId = 0;
  m_loadedCharacterId = 0;
  m_loadedWorldName = kUnknownWorld;
  m_loaded = false;
  m_requestedCharacterId = 0;
  SelectUrls();
}

void CCharacterLinkedUserDataMgr::SelectUrls() {
  const char* endpoint = EndpointFor(ClientInfo.ServerType, StartupState.LaunchInfo.serviceWord);
  if (!endpoint) return;
  std::string host;
  serviceurls::Read(serviceurls::MainScripts(), kHostTable, endpoint, host);
  m_saveUrl = host.empty() ? std::string() : host + kSavePath;
  m_loadUrl = host.empty() ? std::string() : host + kLoadPath;
}

void CCharacterLinkedUserDataMgr::RequestLoad(uint32_t accountId, uint32_t characterId, const std::string& worldName) {
  if (accountId == 0 || characterId == 0) return;
  // Until this character's answer is applied, nothing may go up under the previous one's id.
  if (characterId != m_loadedCharacterId || accountId != m_loadedAccountId) m_loaded = false;
  m_requestedCharacterId = characterId;
  if (CAsyncWorkMgr* work = InstanceCAsyncWorkMgr()) {
    work->RequestCharacterLinkedUserDataLoad(accountId, characterId, worldName, m_loadUrl, AuthToken());
  }
}

void CCharacterLinkedUserDataMgr::ApplyLoaded(const AsyncWorkResult& result, uint32_t accountId, uint32_t characterId,
                                              const std::string& worldName, const std::string& response) {
  if (!result.success) return;
  Json::Value root;
  if (!webjson::ParseObject(response, root)) {
    plat::LogInfo("character settings: the load's answer is not a JSON object");
    return;
  }
  const int64_t type = webjson::Integer(root, "Type", 0);
  if (type == kTypeDocument) {
    const Json::Value& data = Member(root, "data");
    ReadUseSkillInfo(data);
    ReadHomunSkillInfo(data);
    m_loaded = true;
  } else if (type == kTypeKeptLevels) {
    if (UIWindowMgr* windows = InstanceUIWindowMgr()) windows->LoadSkillUseLevelInfo();
    if (CClientContext* context = InstanceCClientContext()) {
      context->SetInstantVar(kSkillLevelsChangedKey, 1, 0);
      context->SetInstantVar(kHomunLevelsChangedKey, 1, 0);
    }
    m_loaded = true;
  }
  m_loadedAccountId = accountId;
  m_loadedCharacterId = characterId;
  m_loadedWorldName = worldName;
  plat::LogTrace("character settings: type %lld for character %u", static_cast<long long>(type), characterId);
}

void CCharacterLinkedUserDataMgr::ReadUseSkillInfo(const Json::Value& data) {
  CClientContext* context = InstanceCClientContext();
  const Json::Value& entries = Member(data, "UseSkillInfo");
  if (!context || !entries.isArray()) return;
  for (const Json::Value& entry : entries) {
    if (webjson::IsEntry(entry)) context->m_skills.SetSkillUseValue(Number(entry, "SKID"), Number(entry, "SKLv"));
  }
}

void CCharacterLinkedUserDataMgr::ReadHomunSkillInfo(const Json::Value& data) {
  CClientContext* context = InstanceCClientContext();
  const Json::Value& entries = Member(data, "HomunSkillInfo");
  if (!context || !entries.isArray()) return;
  for (const Json::Value& entry : entries) {
    if (webjson::IsEntry(entry))
      context->m_skills.SetHomunSkillValue(Number(entry, "HomunSKID"), Number(entry, "HomunSKLv"));
  }
}

std::string CCharacterLinkedUserDataMgr::BuildSaveDocument() const {
  const CClientContext* context = InstanceCClientContext();
  if (!context) return {};
  Json::Value data(Json::objectValue);
  if (context->GetInstantVar(kSkillLevelsChangedKey) != 0) {
    data["UseSkillInfo"] = LevelEntries(context->m_skills.m_skillTreeLists, "SKID", "SKLv",
                                        [context](int32_t id) { return context->m_skills.GetSkillUseValue(id); });
  }
  if (context->GetInstantVar(kHomunLevelsChangedKey) != 0) {
    const std::span<const SkillInfoRecord> lists[] = {context->m_skills.m_homunSkillList};
    data["HomunSkillInfo"] = LevelEntries(lists, "HomunSKID", "HomunSKLv",
                                          [context](int32_t id) { return context->m_skills.GetHomunSkillValue(id); });
  }
  if (data.empty()) return {};
  Json::Value document(Json::objectValue);
  document["data"] = data;
  return webjson::WriteStyled(document);
}

void CCharacterLinkedUserDataMgr::Save() {
  if (!m_loaded) return;
  std::string document = BuildSaveDocument();
  if (document.empty()) return;
  CAsyncWorkMgr* work = InstanceCAsyncWorkMgr();
  if (!work) return;
  work->RequestCharacterLinkedUserDataSave(m_loadedAccountId, m_loadedCharacterId, m_loadedWorldName, m_saveUrl,
                                           AuthToken(), std::move(document));
  ++m_pendingSaves;
}

void CCharacterLinkedUserDataMgr::OnSaveComplete() {
  if (m_pendingSaves > 0) --m_pendingSaves;
}

#include "contents/accountlinkeduserdata/accountlinkeduserdatamgr.h"

#include <algorithm>
#include <cstring>

#include "contents/asyncworkmgr.h"
#include "contents/serviceurls.h"
#include "contents/webjson.h"
#include "context/clientcontext.h"
#include "context/loginvalues.h"
#include "data/userhotkeymgr.h"
#include "data/whisperblockmgr.h"
#include "platform/log.h"

namespace {

// The tabs of the second form of the key bindings, by tab number.
constexpr const char* kHotkeyTabs[CUserHotkeyMgr::kGroupCount] = {"SkillBar_1Tab", "SkillBar_2Tab", "InterfaceTab",
                                                                  "EmotionTab"};

struct HotkeyEntry {
  int32_t tab = -1;
  int32_t index = -1;
  int32_t key1 = -1;
  int32_t key2 = -1;
  std::string desc;
};

int32_t Number(const Json::Value& entry, const char* key) {
  const int64_t value = webjson::Integer(entry, key, -1);
  return value < INT32_MIN || value > INT32_MAX ? -1 : static_cast<int32_t>(value);
}

HotkeyEntry ReadEntry(const Json::Value& entry) {
  return {Number(entry, "tab"), Number(entry, "index"), Number(entry, "key1"), Number(entry, "key2"),
          webjson::Text(entry, "desc")};
}

bool IsPlainDesc(const std::string& desc) {
  return desc.size() <= CAccountLinkedUserDataMgr::kMaxHotkeyDescBytes &&
         std::none_of(desc.begin(), desc.end(), [](char c) {
           const auto byte = static_cast<unsigned char>(c);
           return byte < 0x20 || byte == 0x7F;
         });
}

// Binds the entry unless its description is not one the client would have written.
void Bind(CUserHotkeyMgr& keys, int32_t tab, const HotkeyEntry& entry) {
  if (!IsPlainDesc(entry.desc)) {
    plat::LogWarning("account settings: a key binding of tab %d with a description of %zu bytes is skipped", tab,
                     entry.desc.size());
    return;
  }
  keys.ChangeUserHotKey(tab, entry.index, entry.key1, entry.key2, entry.desc);
}

const Json::Value& Member(const Json::Value& object, const char* key) {
  static const Json::Value kNull;
  if (!object.isObject()) return kNull;
  const Json::Value* value = object.find(key, key + std::strlen(key));
  return value ? *value : kNull;
}

bool IsPresent(const Json::Value& value) {
  return !value.isNull() && !(value.isArray() && value.empty()) && !(value.isObject() && value.empty());
}

std::string AuthToken() {
  const LoginContextValues* login = ContextLogin();
  if (!login) return {};
  return std::string(reinterpret_cast<const char*>(login->webValue), sizeof login->webValue);
}

}  // namespace

void CAccountLinkedUserDataMgr::Reset() {
  m_loadedAccountId = 0;
  m_loadedWorldName = kUnknownWorld;
  m_loaded = false;
  m_requestedAccountId = 0;
  m_requestedWorldName.clear();
  m_loadRefused = false;
  if (CWhisperBlockMgr* blocks = InstanceCWhisperBlockMgr()) blocks->Reset();
  if (CClientContext* context = InstanceCClientContext()) context->m_loadedEmotionHotkeys.clear();
  if (CUserHotkeyMgr* keys = InstanceCUserHotkeyMgr()) keys->Reset();
  m_saveUrl.clear();
  m_loadUrl.clear();
  CLuaBridge* scripts = serviceurls::MainScripts();
  serviceurls::Read(scripts, kUrlTable, "Save", m_saveUrl);
  serviceurls::Read(scripts, kUrlTable, "Load", m_loadUrl);
}

void CAccountLinkedUserDataMgr::RequestLoad(uint32_t accountId, const std::string& worldName) {
  if (accountId == m_loadedAccountId && worldName == m_loadedWorldName) return;
  m_requestedAccountId = accountId;
  m_requestedWorldName = worldName;
  if (CAsyncWorkMgr* work = InstanceCAsyncWorkMgr())
    work->RequestAccountLinkedUserDataLoad(accountId, worldName, m_loadUrl);
}

void CAccountLinkedUserDataMgr::Refuse(const char* why) {
  plat::LogInfo("account settings: %s", why);
  // Without an address nothing was asked of a service, so nothing failed to load.
  if (!m_loadUrl.empty()) m_loadRefused = true;
}

void CAccountLinkedUserDataMgr::ApplyLoaded(const AsyncWorkResult& result, uint32_t accountId,
                                            const std::string& worldName, const std::string& response) {
  if (m_loadedAccountId != 0) return;
  if (!result.success) return Refuse("the load did not go through");
  Json::Value root;
  if (!webjson::ParseObject(response, root)) return Refuse("the load's answer is not a JSON object");
  const int64_t type = webjson::Integer(root, "Type", 0);
  if (type == kTypeDocument) {
    const Json::Value& data = Member(root, "data");
    ReadWhisperBlockList(data);
    ReadEmotionHotkeys(data);
    ReadUserHotkeys(data);
  } else if (type == kTypeNothing) {
    // The service holds no texts to compare with: only what the player changes from now on goes up.
    if (CClientContext* context = InstanceCClientContext()) {
      context->m_loadedEmotionHotkeys = context->m_emotionHotkeys;
      context->m_loadedEmotionHotkeys.resize(kEmotionTexts);
    }
  } else {
    return Refuse("the load's answer is of no known type");
  }
  if (CWhisperBlockMgr* blocks = InstanceCWhisperBlockMgr()) blocks->m_trackChanges = 1;
  m_loadedAccountId = accountId;
  m_loadedWorldName = worldName;
  m_loaded = true;
  m_loadRefused = false;
  plat::LogTrace("account settings: type %lld loaded for account %u", static_cast<long long>(type), accountId);
}

void CAccountLinkedUserDataMgr::ReadWhisperBlockList(const Json::Value& data) {
  CWhisperBlockMgr* blocks = InstanceCWhisperBlockMgr();
  const Json::Value& names = Member(data, "WhisperBlockList");
  if (!blocks || !names.isArray()) return;
  for (const Json::Value& name : names) {
    if (name.isString()) blocks->Add(name.asString());
  }
}

void CAccountLinkedUserDataMgr::ReadEmotionHotkeys(const Json::Value& data) {
  CClientContext* context = InstanceCClientContext();
  if (!context) return;
  context->m_loadedEmotionHotkeys.assign(kEmotionTexts, std::string());
  const Json::Value& texts = Member(data, "EmotionHotkey");
  if (!texts.isArray()) return;
  if (context->m_emotionHotkeys.size() < static_cast<size_t>(kEmotionTexts))
    context->m_emotionHotkeys.resize(kEmotionTexts);
  const Json::ArrayIndex count = std::min<Json::ArrayIndex>(texts.size(), kEmotionTexts);
  for (Json::ArrayIndex i = 0; i < count; ++i) {
    if (!texts[i].isString()) continue;
    context->m_emotionHotkeys[i] = texts[i].asString();
    context->m_loadedEmotionHotkeys[i] = texts[i].asString();
  }
}

void CAccountLinkedUserDataMgr::ReadUserHotkeys(const Json::Value& data) {
  CUserHotkeyMgr* keys = InstanceCUserHotkeyMgr();
  if (!keys) return;
  const Json::Value& legacy = Member(data, "UserHotkey");
  if (legacy.isArray() && !legacy.empty()) {
    // The first form: rebound here and rewritten in the second form by the next upload.
    keys->m_loadedFromAccount = 1;
    ++keys->m_changeCount;
    keys->ClearUserHotKeys();
    for (const Json::Value& element : legacy) {
      if (!webjson::IsEntry(element)) continue;
      HotkeyEntry entry = ReadEntry(element);
      if (entry.tab == 1 || entry.tab == 2) ++entry.tab;
      if (entry.tab == -1 || entry.index == -1) continue;
      Bind(*keys, entry.tab, entry);
    }
    keys->SaveUserHotKeys();
    return;
  }
  const Json::Value& tabs = Member(data, "UserHotkey_V2");
  if (!IsPresent(tabs) || !tabs.isObject()) {
    keys->m_loadedFromAccount = 0;
    return;
  }
  keys->m_loadedFromAccount = 1;
  keys->ClearUserHotKeys();
  for (int32_t tab = 0; tab < CUserHotkeyMgr::kGroupCount; ++tab) ReadHotkeyTab(Member(tabs, kHotkeyTabs[tab]), tab);
  keys->SaveUserHotKeys();
}

void CAccountLinkedUserDataMgr::ReadHotkeyTab(const Json::Value& entries, int32_t tab) {
  CUserHotkeyMgr* keys = InstanceCUserHotkeyMgr();
  if (!keys || !entries.isArray()) return;
  for (const Json::Value& element : entries) {
    if (!webjson::IsEntry(element)) continue;
    const HotkeyEntry entry = ReadEntry(element);
    if (entry.index == -1 && !entry.desc.empty()) continue;
    Bind(*keys, tab, entry);
  }
}

std::string CAccountLinkedUserDataMgr::BuildSaveDocument() {
  Json::Value data(Json::objectValue);
  if (const CWhisperBlockMgr* blocks = InstanceCWhisperBlockMgr(); blocks && blocks->m_changeCount > 0) {
    Json::Value names(Json::arrayValue);
    for (const std::string& name : blocks->GetNames()) names.append(name);
    data["WhisperBlockList"] = names;
  }
  if (CClientContext* context = InstanceCClientContext(); context && context->IsEmotionHotkeyChanged()) {
    Json::Value texts(Json::arrayValue);
    for (int i = 0; i < kEmotionTexts; ++i) {
      const size_t at = static_cast<size_t>(i);
      texts.append(at < context->m_emotionHotkeys.size() ? context->m_emotionHotkeys[at] : std::string());
    }
    data["EmotionHotkey"] = texts;
  }
  if (CUserHotkeyMgr* keys = InstanceCUserHotkeyMgr(); keys && keys->IsChanged()) WriteUserHotkeys(data);
  if (data.empty()) return {};
  Json::Value document(Json::objectValue);
  document["data"] = data;
  return webjson::WriteStyled(document);
}

void CAccountLinkedUserDataMgr::Save() {
  if (!m_loaded) return;
  std::string document = BuildSaveDocument();
  if (document.empty()) return;
  CAsyncWorkMgr* work = InstanceCAsyncWorkMgr();
  if (!work) return;
  work->RequestAccountLinkedUserDataSave(m_loadedAccountId, m_loadedWorldName, m_saveUrl, AuthToken(),
                                         std::move(document));
  ++m_pendingSaves;
}

void CAccountLinkedUserDataMgr::WriteUserHotkeys(Json::Value& data) {
  CUserHotkeyMgr* keys = InstanceCUserHotkeyMgr();
  keys->CollectUserHotKeys();
  Json::Value tabs(Json::objectValue);
  for (const char* name : kHotkeyTabs) tabs[name] = Json::Value(Json::nullValue);
  for (const UserHotKeyEntry& entry : keys->GetEntries()) {
    if (entry.group < 0 || entry.group >= CUserHotkeyMgr::kGroupCount) continue;
    Json::Value item(Json::objectValue);
    item["index"] = entry.keyIndex;
    item["key1"] = entry.key1;
    item["key2"] = entry.key2;
    item["desc"] = entry.description;
    tabs[kHotkeyTabs[entry.group]].append(item);
  }
  data["UserHotkey_V2"] = tabs;
  data["UserHotkey"] = Json::Value(Json::nullValue);
  // The live bindings stay: a leave the player then cancels keeps playing with them.
}

void CAccountLinkedUserDataMgr::OnSaveComplete() {
  if (m_pendingSaves > 0) --m_pendingSaves;
}

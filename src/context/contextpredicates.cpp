// Yes-or-no questions over the context's lists and tables, and small tests of names and job ids.
#include <algorithm>
#include <cstring>
#include <vector>

#include "3dlib/renderer.h"
#include "context/clientcontext.h"
#include "context/guildinfo.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "data/mapname.h"

namespace {

bool Between(int32_t value, int32_t first, int32_t last) { return value >= first && value <= last; }

constexpr size_t kComparedEmotionTexts = 10;

template <class Test>
bool AnyGuildMember(Test test) {
  const std::vector<GuildMemberInfo>& members = GuildInfo.GetMemberList();
  return std::any_of(members.begin(), members.end(), test);
}

}  // namespace

bool SocialState::IsIdInAuxIdList(int32_t id) const {
  return std::find(m_auxIdList.begin(), m_auxIdList.end(), id) != m_auxIdList.end();
}

bool SocialState::IsFriendName(const std::string& name) const {
  return std::any_of(m_friendList.begin(), m_friendList.end(),
                     [&](const CPartyMemberRecord& f) { return f.m_name == name; });
}

bool SocialState::IsFriendNameLike(const std::string& name) const {
  return std::any_of(m_friendList.begin(), m_friendList.end(), [&](const CPartyMemberRecord& f) {
    return TextRules::CompareLookAlikeNames(f.m_name, name) == 0;
  });
}

// The guild's members as the guild packets keep them (the master counts by name too); an empty
// name or id 0 names no one.
bool SocialState::IsNameInSharedList(const std::string& name) const {
  if (name.empty()) return false;
  return name == GuildInfo.masterName || AnyGuildMember([&](const GuildMemberInfo& m) { return m.name == name; });
}

bool SocialState::IsNameInGuildMemberCopy(const std::string& name) const {
  if (name.empty()) return false;
  return AnyGuildMember(
      [&](const GuildMemberInfo& m) { return !m.name.empty() && TextRules::CompareLookAlikeNames(m.name, name) == 0; });
}

bool SocialState::IsIdInSharedList(int32_t id) const {
  return id != 0 && AnyGuildMember([&](const GuildMemberInfo& m) { return m.accountId == id; });
}

bool SocialState::IsIdInGuildMemberCopy(int32_t id) const {
  return id != 0 && AnyGuildMember([&](const GuildMemberInfo& m) { return m.charId == id; });
}

bool StartupTables::IsIndoorMap(const std::string& mapName) const {
  const std::string name = NormalizeInstancedMapName(mapName);
  return std::binary_search(m_indoorRswTable.begin(), m_indoorRswTable.end(), name.c_str(),
                            [](const char* a, const char* b) { return std::strcmp(a ? a : "", b ? b : "") < 0; });
}

bool CClientContext::IsMinimapShown() const {
  // The exception list names maps by their world file.
  std::string name = m_currentMapName;
  if (name.size() < 4 || name.compare(name.size() - 4, 4, ".rsw") != 0) name += ".rsw";
  return !std::binary_search(m_exceptionMinimapNames.begin(), m_exceptionMinimapNames.end(), name);
}

bool PlayerState::IsJobSevenWithFlag(int32_t value) const {
  return value == 7 && IsAdminAccountId(static_cast<int32_t>(m_accountId));
}

bool JobRules::IsNpcSpriteJob(int32_t job) { return Between(job, 45, 999) || Between(job, 10001, 19998); }

// Tested unsigned: a negative id is no player job.
bool JobRules::IsPlayerJobRange(int32_t job) {
  const auto id = static_cast<uint32_t>(job);
  return id <= 30 || (id >= 4001 && id <= 5999);
}

bool JobRules::IsJobInGroupA(int32_t job) {
  if (Between(job, 4054, 4112) || Between(job, 4173, 4180)) return true;
  switch (job) {
    case 4120:
    case 4127:
    case 4129:
    case 4132:
    case 4133:
    case 4140:
    case 4143:
    case 4148:
    case 4151:
    case 4182:
    case 4197:
    case 4198:
    case 4201:
    case 4202:
    case 4205:
    case 4206:
    case 4208:
    case 4209: return true;
    default: return false;
  }
}

bool JobRules::IsJobInGroupB(int32_t job) {
  if (Between(job, 4001, 4022) || Between(job, 4183, 4189)) return true;
  switch (job) {
    case 4118:
    case 4121:
    case 4135:
    case 4136:
    case 4139:
    case 4144:
    case 4146:
    case 4150:
    case 4152:
    case 4153:
    case 4157:
    case 4200:
    case 4204: return true;
    default: return false;
  }
}

bool TextRules::HasEdgeBlank(const std::string& text) {
  return text.empty() || text.front() == ' ' || text.back() == ' ';
}

bool TextRules::IsAsciiText(const std::string& text) {
  return std::none_of(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0x80) != 0; });
}

bool TextRules::IsPlainChar(int32_t character) { return character != '-' && character != 'h' && character != 'o'; }

bool RuntimeRules::IsAltRenderMode() { return ::IsAltRenderMode(); }

bool ChatState::IsEmotionHotkeyChanged() const {
  if (m_loadedEmotionHotkeys.empty()) return true;
  // A text present in one list and missing from the other counts as changed.
  for (size_t i = 0; i < kComparedEmotionTexts; ++i) {
    const bool inSaved = i < m_loadedEmotionHotkeys.size(), inCurrent = i < m_emotionHotkeys.size();
    if (inSaved != inCurrent) return true;
    if (inSaved && m_loadedEmotionHotkeys[i] != m_emotionHotkeys[i]) return true;
  }
  return false;
}

int32_t StartupTables::IsMapObjLightOn(const char* name) const {
  const char* key = name ? name : "";
  auto it = std::lower_bound(
      m_mapObjLightTable.begin(), m_mapObjLightTable.end(), key,
      [](const MapObjLightEntry& e, const char* k) { return std::strcmp(e.name ? e.name : "", k) < 0; });
  if (it == m_mapObjLightTable.end() || std::strcmp(it->name ? it->name : "", key) != 0) return 1;
  return it->flag;
}

bool RuntimeRules::IsPrimaryService() { return ClientInfo.ServiceType == kServiceKorea; }

bool StartupTables::IsBuyingStoreItem(int32_t itemId) const {
  return std::find(m_buyingStoreItems.begin(), m_buyingStoreItems.end(), itemId) != m_buyingStoreItems.end();
}

bool IdRules::IsListedCodeOfKind2(int32_t kind, int32_t code) {
  if (kind != 2) return false;
  switch (code) {
    case 30:
    case 33:
    case 34:
    case 36:
    case 43:
    case 45:
    case 53:
    case 56: return true;
    default: return false;
  }
}

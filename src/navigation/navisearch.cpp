// The target search: the maps, NPCs and monsters whose names hold every typed word, regardless of
// letter case, or those a command asks for. Names are folded once when the tables load, the words
// once a query; texts of any length are compared whole.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "data/msgstringtable.h"
#include "navigation/navimgr.h"
#include "platform/codepage.h"

namespace {

constexpr int kMsgCommandPrefix = 2322;   // "$$"
constexpr int kMsgLevelPrefix = 2323;     // "$$lv"
constexpr int kMsgLevelSeparator = 2324;  // "~"
constexpr int kMsgListAll = 2325;         // "$$all"
constexpr const char* kDbPrefix = "$$DB";
constexpr int32_t kLowestLevel = 1;
constexpr int32_t kHighestLevel = 200;
constexpr const char* kOpenHighLevel = "199";
constexpr int32_t kMapNameMobCell = -1000;
constexpr int kSystemCodePage = 0;
// Indoor maps take no part in the name search, except this one.
constexpr const char* kIndoorMark = "_in";
constexpr const char* kListedIndoorMap = "gl_in01";

char16_t FoldLetter(char16_t c) {
  if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c + (u'a' - u'A'));
  // Latin-1, Greek and Cyrillic capitals.
  if ((c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3AB) || (c >= 0x410 && c <= 0x42F)) {
    return static_cast<char16_t>(c + 0x20);
  }
  if (c >= 0x400 && c <= 0x40F) return static_cast<char16_t>(c + 0x50);
  return c;
}

std::u16string Fold(const std::string& text) {
  std::u16string wide = plat::CodePageToUtf16(text, kSystemCodePage);
  for (char16_t& c : wide) c = FoldLetter(c);
  return wide;
}

bool HoldsEveryWord(const std::u16string& name, const CNaviMapInfo::Words& words) {
  return std::all_of(words.begin(), words.end(),
                     [&name](const std::u16string& word) { return name.find(word) != std::u16string::npos; });
}

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

bool IsIndoor(const std::string& name) { return name.find(kIndoorMark) != std::string::npos; }

std::vector<std::string> SplitWords(const std::string& query) {
  std::vector<std::string> words;
  size_t at = 0;
  while (at < query.size()) {
    const size_t end = std::min(query.find(' ', at), query.size());
    if (end > at) words.push_back(query.substr(at, end - at));
    at = end + 1;
  }
  return words;
}

CNaviTargetRecord MobRecord(const CNavi_Object& mob) {
  return {navikind::kMonster, &mob, mob.GetX(), mob.GetY(), mob.GetName()};
}

CNaviTargetRecord NpcRecord(const CNavi_Object& npc) {
  return {navikind::kNpc, &npc, npc.GetX(), npc.GetY(), npc.GetName()};
}

CNaviTargetRecord MapRecord(const CNaviMapInfo& map) { return {navikind::kWholeMap, &map, -1, -1, map.GetName()}; }

bool FilterTakes(int32_t kindFilter, int32_t kind) { return kindFilter == 0 || kindFilter == kind; }

}  // namespace

void CNaviMapInfo::FoldSearchNames() {
  m_foldedNames = Fold(m_name + " " + m_displayName + " ");
  m_foldedNpcNames.clear();
  for (const auto& npc : m_npcs) m_foldedNpcNames.push_back(Fold(npc->GetName()));
  m_foldedMobNames.clear();
  for (const auto& mob : m_mobs) m_foldedMobNames.push_back(Fold(mob->GetName()));
}

void CNaviMgr::FoldSearchNames() {
  for (const auto& map : m_maps) map->FoldSearchNames();
}

void CNaviMapInfo::SearchByName(int32_t kindFilter, const Words& words, Targets& out) const {
  MatchName(words, out);
  if (FilterTakes(kindFilter, navikind::kMonster)) SearchMobNames(words, out);
  if (FilterTakes(kindFilter, navikind::kNpc)) SearchNpcNames(words, out);
}

void CNaviMapInfo::MatchName(const Words& words, Targets& out) const {
  if (IsIndoor(m_name) && m_name != kListedIndoorMap) return;
  if (!HoldsEveryWord(m_foldedNames, words)) return;
  out.push_back(MapRecord(*this));
  for (const auto& mob : m_mobs) {
    out.push_back({navikind::kMonster, mob.get(), kMapNameMobCell, kMapNameMobCell, mob->GetName()});
  }
}

void CNaviMapInfo::SearchMobNames(const Words& words, Targets& out) const {
  for (size_t i = 0; i < m_mobs.size() && i < m_foldedMobNames.size(); ++i) {
    if (HoldsEveryWord(m_foldedMobNames[i], words)) out.push_back(MobRecord(*m_mobs[i]));
  }
}

void CNaviMapInfo::SearchNpcNames(const Words& words, Targets& out) const {
  for (size_t i = 0; i < m_npcs.size() && i < m_foldedNpcNames.size(); ++i) {
    if (HoldsEveryWord(m_foldedNpcNames[i], words)) out.push_back(NpcRecord(*m_npcs[i]));
  }
}

void CNaviMapInfo::ListAll(int32_t kindFilter, Targets& out) const {
  if (FilterTakes(kindFilter, navikind::kWholeMap) && !IsIndoor(m_name)) out.push_back(MapRecord(*this));
  if (FilterTakes(kindFilter, navikind::kNpc)) {
    for (const auto& npc : m_npcs) out.push_back(NpcRecord(*npc));
  }
  if (FilterTakes(kindFilter, navikind::kMonster)) {
    for (const auto& mob : m_mobs) out.push_back(MobRecord(*mob));
  }
}

void CNaviMapInfo::SearchByLevel(int32_t low, int32_t high, Targets& out) const {
  for (const auto& mob : m_mobs) {
    if (mob->GetX() >= low && mob->GetX() <= high) out.push_back(MobRecord(*mob));
  }
}

void CNaviMapInfo::SearchDbName(const std::string& name, Targets& out) const {
  for (const auto& mob : m_mobs) {
    if (mob->GetSecondName() == name) out.push_back(MobRecord(*mob));
  }
}

int32_t CNaviMgr::ClassifyQuery(std::vector<std::string>& words) {
  if (words.empty()) return kQueryUnknownCommand;
  const std::string& first = words[0];
  if (!StartsWith(first, GetMsgString(kMsgCommandPrefix))) return kQueryName;
  const std::string levelPrefix = GetMsgString(kMsgLevelPrefix);
  if (first.size() > levelPrefix.size() && StartsWith(first, levelPrefix.c_str())) {
    const std::string range = first.substr(levelPrefix.size());
    const size_t separator = range.find(GetMsgString(kMsgLevelSeparator));
    std::string lowText = range;
    std::string highText = range;
    if (separator != std::string::npos) {
      lowText = range.substr(0, separator);
      highText = range.substr(separator + std::strlen(GetMsgString(kMsgLevelSeparator)));
      if (highText.empty()) highText = kOpenHighLevel;
    }
    const int32_t low = std::atoi(lowText.c_str());
    const int32_t high = std::atoi(highText.c_str());
    const auto inRange = [](int32_t level) { return level >= kLowestLevel && level <= kHighestLevel; };
    if (!inRange(low) || !inRange(high) || low > high) return kQueryUnknownCommand;
    words = {lowText, highText};
    return kQueryLevelRange;
  }
  if (StartsWith(first, GetMsgString(kMsgListAll))) return kQueryListAll;
  if (StartsWith(first, kDbPrefix)) return kQueryDbName;
  return kQueryUnknownCommand;
}

bool CNaviMgr::SearchTargets(const std::string& query, int32_t kindFilter) {
  std::vector<std::string> words = SplitWords(query);
  if (words.empty()) return false;
  const int32_t queryClass = ClassifyQuery(words);
  std::vector<CNaviTargetRecord>& out = m_route.targets;
  out.clear();
  CNaviMapInfo::Words folded;
  if (queryClass == kQueryName || queryClass == kQueryUnknownCommand) {
    for (const std::string& word : words) folded.push_back(Fold(word));
  }
  const int32_t low = queryClass == kQueryLevelRange ? std::atoi(words[0].c_str()) : 0;
  const int32_t high = queryClass == kQueryLevelRange ? std::atoi(words[1].c_str()) : 0;
  for (const auto& map : m_maps) {
    switch (queryClass) {
      case kQueryListAll: map->ListAll(kindFilter, out); break;
      case kQueryLevelRange: map->SearchByLevel(low, high, out); break;
      case kQueryDbName:
        if (words.size() == 2) map->SearchDbName(words[1], out);
        break;
      default: map->SearchByName(kindFilter, folded, out); break;
    }
  }
  return true;
}

void CNaviMgr::SortTargets() {
  std::sort(m_route.targets.begin(), m_route.targets.end(), [](const CNaviTargetRecord& a, const CNaviTargetRecord& b) {
    return std::strcmp(a.text.c_str(), b.text.c_str()) > 0;
  });
}

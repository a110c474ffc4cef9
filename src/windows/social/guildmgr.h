#pragma once
// The guild manager. Only the emblem size limit, the set of emblem files known to be bad, which
// the emblem reader uses, and the emblem versions received exist yet; guilds themselves are missing.
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "core/syslib/singleton.h"
#include "windows/social/guildemblemreqbundle.h"

class CGuildMgr : public CSingleton<CGuildMgr> {
 public:
  static constexpr int32_t kDefaultEmblemSizeLimit = 51200;
  // Emblem data may inflate to 1.2 times this many bytes.
  int32_t m_emblemSizeLimit = kDefaultEmblemSizeLimit;

  // Both take an emblem path and use its file name (the part after the last '\').
  // The emblem version last received for a guild (insert or overwrite); 0 for a guild without one.
  void SetEmblemVersion(int32_t guildId, int32_t version) { m_emblemVersions[guildId] = version; }
  int32_t GetEmblemVersion(int32_t guildId) const {
    auto it = m_emblemVersions.find(guildId);
    return it == m_emblemVersions.end() ? 0 : it->second;
  }

  // The frame's step: at most one missing emblem is asked for.
  void Process() { m_emblemRequests.Process(); }
  CGuildEmblemReqBundle m_emblemRequests;

  void AddBadEmblem(const std::string& path) { m_badEmblems.insert(FileNameOf(path)); }
  bool IsBadEmblem(const std::string& path) const { return m_badEmblems.count(FileNameOf(path)) != 0; }

 private:
  static std::string FileNameOf(const std::string& path) {
    size_t slash = path.rfind('\\');
    return slash == std::string::npos ? path : path.substr(slash + 1);
  }

  std::set<std::string> m_badEmblems;
  std::map<int32_t, int32_t> m_emblemVersions;
};

inline CGuildMgr* InstanceCGuildMgr() { return CGuildMgr::GetInstance(); }

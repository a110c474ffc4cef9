#pragma once
// The guild manager. Only the emblem size limit and the set of emblem files known to be bad, which
// the emblem reader uses, exist yet; guilds themselves are missing.
#include <cstdint>
#include <set>
#include <string>

#include "core/syslib/singleton.h"

class CGuildMgr : public CSingleton<CGuildMgr> {
 public:
  static constexpr int32_t kDefaultEmblemSizeLimit = 51200;
  // Emblem data may inflate to 1.2 times this many bytes.
  int32_t m_emblemSizeLimit = kDefaultEmblemSizeLimit;

  // Both take an emblem path and use its file name (the part after the last '\').
  void AddBadEmblem(const std::string& path) { m_badEmblems.insert(FileNameOf(path)); }
  bool IsBadEmblem(const std::string& path) const { return m_badEmblems.count(FileNameOf(path)) != 0; }

 private:
  static std::string FileNameOf(const std::string& path) {
    size_t slash = path.rfind('\\');
    return slash == std::string::npos ? path : path.substr(slash + 1);
  }

  std::set<std::string> m_badEmblems;
};

inline CGuildMgr* InstanceCGuildMgr() { return CGuildMgr::GetInstance(); }

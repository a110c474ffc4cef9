#pragma once
// The guild manager. Only the emblem size limit, the set of emblem files known to be bad, which
// the emblem reader uses, the emblem versions received and the assembly of emblem data exist yet;
// guilds themselves are missing.
#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "core/syslib/singleton.h"
#include "windows/social/guildemblemreqbundle.h"

class CGuildMgr : public CSingleton<CGuildMgr> {
 public:
  static constexpr int32_t kDefaultEmblemSizeLimit = 51200;
  // What a stored emblem may take compressed, and so the most emblem data that is assembled.
  static constexpr size_t kEmblemStoreCapacity = 61440;

  // Missing emblems are asked of the web service.
  CGuildMgr();
  // Emblem data may inflate to 1.2 times this many bytes.
  int32_t m_emblemSizeLimit = kDefaultEmblemSizeLimit;

  // Both take an emblem path and use its file name (the part after the last '\').
  // The emblem version last received for a guild (insert or overwrite); 0 for a guild without one.
  void SetEmblemVersion(int32_t guildId, int32_t version) { m_emblemVersions[guildId] = version; }
  int32_t GetEmblemVersion(int32_t guildId) const {
    auto it = m_emblemVersions.find(guildId);
    return it == m_emblemVersions.end() ? 0 : it->second;
  }

  // The one way a display names a guild's emblem: the file name in the emblem folder for the
  // guild's latest version and the server played on, or "" for a guild without a version above 0.
  // A file not in the folder is queued for download, unless a replay plays back or the name was
  // counted bad (it would never come).
  std::string GetEmblemResName(int32_t guildId);

  // The frame's step: at most one missing emblem is asked for.
  void Process() { m_emblemRequests.Process(); }
  CGuildEmblemReqBundle m_emblemRequests;

  // The emblem-data packets' steps, in the order they arrive: begin names the guild and version
  // and empties the buffer; data of that guild and version is appended, other data dropped; end of
  // the same pair stores the emblem and answers true (the displays then reload it). An end without
  // its begin stores nothing.
  void BeginEmblemData(int32_t guildId, int32_t version);
  void AppendEmblemData(int32_t guildId, int32_t version, std::span<const uint8_t> bytes);
  bool EndEmblemData(int32_t guildId, int32_t version);
  // Compresses a picture into the guild's emblem file (older versions of it go); false, and the
  // file name counted bad, when it does not fit the store's capacity.
  bool StoreEmblemFile(std::span<const uint8_t> bytes, int32_t guildId, int32_t version);

  void AddBadEmblem(const std::string& path) { m_badEmblems.insert(FileNameOf(path)); }
  bool IsBadEmblem(const std::string& path) const { return m_badEmblems.count(FileNameOf(path)) != 0; }

 private:
  static std::string FileNameOf(const std::string& path) {
    size_t slash = path.rfind('\\');
    return slash == std::string::npos ? path : path.substr(slash + 1);
  }

  std::set<std::string> m_badEmblems;
  std::map<int32_t, int32_t> m_emblemVersions;
  // The emblem being received.
  bool m_isReceivingEmblem = false;
  bool m_isEmblemDataOverrun = false;
  int32_t m_dataGuildId = 0;
  int32_t m_dataVersion = 0;
  std::vector<uint8_t> m_emblemData;
};

inline CGuildMgr* InstanceCGuildMgr() { return CGuildMgr::GetInstance(); }

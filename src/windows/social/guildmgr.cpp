#include "windows/social/guildmgr.h"

#include "contents/emblem/emblemdatamgr.h"
#include "context/partyqueries.h"
#include "context/savedfiles.h"
#include "context/snapshotstate.h"
#include "core/pack/hpakwriter.h"
#include "core/shell/shellstate.h"
#include "resources/resourcecache.h"

CGuildMgr::CGuildMgr() {
  m_emblemRequests.SetDownload([](int32_t guildId, int32_t version) {
    if (CEmblemDataMgr* emblems = InstanceCEmblemDataMgr()) emblems->RequestDownload(guildId, version);
  });
}

void CGuildMgr::BeginEmblemData(int32_t guildId, int32_t version) {
  m_isReceivingEmblem = true;
  m_isEmblemDataOverrun = false;
  m_dataGuildId = guildId;
  m_dataVersion = version;
  m_emblemData.clear();
}

void CGuildMgr::AppendEmblemData(int32_t guildId, int32_t version, std::span<const uint8_t> bytes) {
  if (!m_isReceivingEmblem || guildId != m_dataGuildId || version != m_dataVersion) return;
  // The sender sets the amount: data past what any emblem can be is not gathered.
  if (bytes.size() > kEmblemStoreCapacity - m_emblemData.size()) {
    m_isEmblemDataOverrun = true;
    return;
  }
  m_emblemData.insert(m_emblemData.end(), bytes.begin(), bytes.end());
}

bool CGuildMgr::EndEmblemData(int32_t guildId, int32_t version) {
  if (!m_isReceivingEmblem || guildId != m_dataGuildId || version != m_dataVersion) return false;
  m_isReceivingEmblem = false;
  if (m_isEmblemDataOverrun) {
    const SnapshotValues* context = ContextSnapshot();
    if (context) AddBadEmblem(EmblemFileName(context->m_serverName, guildId, version));
    return false;
  }
  return StoreEmblemFile(m_emblemData, guildId, version);
}

bool CGuildMgr::StoreEmblemFile(std::span<const uint8_t> bytes, int32_t guildId, int32_t version) {
  SnapshotValues* context = ContextSnapshot();
  if (!context) return false;
  std::vector<uint8_t> packed;
  if (!CompressZlib(bytes.data(), bytes.size(), packed) || packed.size() > kEmblemStoreCapacity) {
    AddBadEmblem(EmblemFileName(context->m_serverName, guildId, version));
    return false;
  }
  ContextSaveGuildEmblem(packed, guildId, version);
  return true;
}

std::string CGuildMgr::GetEmblemResName(int32_t guildId) {
  const int32_t version = GetEmblemVersion(guildId);
  if (version <= 0) return std::string();
  const SnapshotValues* context = ContextSnapshot();
  std::string name = EmblemFileName(context ? context->m_serverName : std::string(), guildId, version);
  if (ShellState.ReplayPlaybackActive || IsBadEmblem(name)) return name;
  CResourceCache* cache = InstanceCResourceCache();
  if (!cache || !cache->IsResExist(name)) m_emblemRequests.AddRequest(guildId, version);
  return name;
}

// The game mode's own snapshot chunks as a recording writes them: the status timers, the guild
// emblems with the name cards, the NPC dialog flag, the items on the ground and the ground skill
// objects. Each chunk is an opening record, its content records and a closing record (the opening
// tag plus one); playback reads them back before the recorded packets begin. The actors' chunk has
// its own file (replaychunks_actors.cpp).
#include <string>
#include <vector>

#include "actors/item.h"
#include "actors/player.h"
#include "context/savedfiles.h"
#include "core/file/diskpath.h"
#include "core/lebytes.h"
#include "core/taggedrecord.h"
#include "effects/classes/skill.h"
#include "modes/game/gamemode.h"
#include "modes/game/gamemodereplay.h"
#include "modes/game/npcdialogstate.h"
#include "modes/game/statusicons.h"
#include "network/packetids.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "windows/social/guildmgr.h"
#include "world/world.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Appends one record to the chunk.
void PutChunkRecord(Bytes& chunk, uint16_t tag, const Bytes& payload) {
  AppendTaggedRecord(chunk, tag, payload.data(), static_cast<uint32_t>(payload.size()));
}

void OpenChunk(Bytes& chunk, uint16_t openTag) { PutChunkRecord(chunk, openTag, {}); }
void CloseChunk(Bytes& chunk, uint16_t openTag) { PutChunkRecord(chunk, static_cast<uint16_t>(openTag + 1), {}); }

}  // namespace

std::vector<uint8_t> CGameMode::WriteStatusTimerChunk() const {
  Bytes chunk;
  OpenChunk(chunk, gamereplay::kChunk17Open);
  const uint32_t now = timeGetTime();
  for (const StatusIconEntry& entry : GameModeStatusIcons(*this).m_statusIconList) {
    Bytes payload;
    LEWriter w(payload);
    const auto end = static_cast<uint32_t>(entry.values[1]);
    // The time left, which playback's clock (starting at 0) takes as the end.
    const uint32_t stored = end == 0 || end == gamereplay::kStatusWithoutEnd ? end : end - now;
    w.I32(entry.values[0]);
    w.U32(stored);
    for (size_t i = 2; i < std::size(entry.values); ++i) w.I32(entry.values[i]);
    PutChunkRecord(chunk, gamereplay::kRecordStatusTimer, payload);
  }
  CloseChunk(chunk, gamereplay::kChunk17Open);
  return chunk;
}

std::vector<uint8_t> CGameMode::WriteNpcTalkChunk() const {
  Bytes chunk;
  OpenChunk(chunk, gamereplay::kChunk22Open);
  Bytes payload;
  LEWriter(payload).I32(GameModeNpcDialog(*this).m_isNpcTalking);
  PutChunkRecord(chunk, gamereplay::kRecordNpcTalk, payload);
  CloseChunk(chunk, gamereplay::kChunk22Open);
  return chunk;
}

std::vector<uint8_t> CGameMode::WriteGroundItemChunk() const {
  Bytes chunk;
  OpenChunk(chunk, gamereplay::kChunk15Open);
  if (m_world) {
    for (const CItem* item : m_world->m_itemList) {
      if (!item) continue;
      int32_t x = 0, y = 0, subX = 0, subY = 0;
      WorldToCellWithOffset(item->m_pos.x, item->m_pos.z, x, y, subX, subY);
      Bytes payload;
      LEWriter w(payload);
      w.U16(kPacketGroundItem);
      w.I32(item->m_itemGid);
      w.U32(item->m_itemNumber16);
      w.U8(item->m_isIdentified);
      w.U16(static_cast<uint16_t>(x));
      w.U16(static_cast<uint16_t>(y));
      // The amount the item was announced with, not a number read back from its shown text.
      w.U16(static_cast<uint16_t>(item->m_amount));
      w.U8(static_cast<uint8_t>(subX));
      w.U8(static_cast<uint8_t>(subY));
      PutChunkRecord(chunk, gamereplay::kRecordGroundItem, payload);
    }
  }
  CloseChunk(chunk, gamereplay::kChunk15Open);
  return chunk;
}

std::vector<uint8_t> CGameMode::WriteSkillObjectChunk() const {
  Bytes chunk;
  OpenChunk(chunk, gamereplay::kChunk16Open);
  if (m_world) {
    for (const CSkill* skill : m_world->m_skillList) {
      if (!skill) continue;
      int32_t x = 0, y = 0;
      WorldToCell(skill->m_pos.x, skill->m_pos.z, x, y);
      Bytes payload;
      LEWriter w(payload);
      w.U16(kPacketGroundUnit);
      w.U32(skill->m_key);
      // The object keeps no second id (its creator): none is stored.
      w.U32(0);
      w.U16(static_cast<uint16_t>(x));
      w.U16(static_cast<uint16_t>(y));
      w.U8(static_cast<uint8_t>(skill->m_job));
      w.U8(1);
      PutChunkRecord(chunk, gamereplay::kRecordSkillObject, payload);
    }
  }
  CloseChunk(chunk, gamereplay::kChunk16Open);
  return chunk;
}

bool CGameMode::AppendEmblemRecord(std::vector<uint8_t>& out, std::vector<std::string>& writtenNames, int32_t guildId) {
  if (guildId < 1) return false;
  CGuildMgr* guilds = InstanceCGuildMgr();
  if (!guilds) return false;
  const std::string name = guilds->GetEmblemResName(guildId);
  if (name.empty()) return false;
  for (const std::string& written : writtenNames) {
    if (written == name) return false;
  }
  std::vector<uint8_t> file;
  if (!plat::ReadWholeFile(DiskPathOf(kEmblemFolderName) + "/" + DiskNameOf(name), file)) return false;
  out.clear();
  LEWriter w(out);
  w.U32(static_cast<uint32_t>(name.size()));
  w.Bytes(name.data(), name.size());
  w.Bytes(file.data(), file.size());
  writtenNames.push_back(name);
  return true;
}

std::vector<uint8_t> CGameMode::WriteGuildEmblemChunk() {
  Bytes chunk;
  OpenChunk(chunk, gamereplay::kChunk21Open);
  Bytes cards;
  if (m_nameCards.Serialize(cards) > 0) PutChunkRecord(chunk, gamereplay::kRecordNameCards, cards);
  std::vector<std::string> written;
  const int32_t ownGuild = m_world && m_world->m_player ? m_world->m_player->GetGuildId() : 0;
  Bytes emblem;
  if (AppendEmblemRecord(emblem, written, ownGuild)) PutChunkRecord(chunk, gamereplay::kRecordEmblemFile, emblem);
  const CGuildMgr* guilds = InstanceCGuildMgr();
  Bytes guildId, version;
  LEWriter(guildId).I32(ownGuild);
  LEWriter(version).I32(guilds ? guilds->GetEmblemVersion(ownGuild) : 0);
  PutChunkRecord(chunk, gamereplay::kRecordOwnGuildId, guildId);
  PutChunkRecord(chunk, gamereplay::kRecordOwnEmblemVersion, version);
  if (m_world) {
    for (const CGameActor* actor : m_world->m_actorList) {
      if (actor && AppendEmblemRecord(emblem, written, actor->GetGuildId())) {
        PutChunkRecord(chunk, gamereplay::kRecordEmblemFile, emblem);
      }
    }
  }
  CloseChunk(chunk, gamereplay::kChunk21Open);
  return chunk;
}

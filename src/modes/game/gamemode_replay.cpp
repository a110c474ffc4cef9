// Playback of a recording: the state of the map as it was when the recording started, read back
// from the replay's chunks at map entry. A chunk is a run of tagged records; chunks with an opening
// record hold the records between it and the record whose tag is one higher. Every record is read
// with its bounds: the bytes come from a replay file of anyone.
#include <iterator>
#include <span>
#include <string>

#include "actors/player.h"
#include "context/mapservicestate.h"
#include "context/savedfiles.h"
#include "context/snapshotchunks.h"
#include "context/socialstate.h"
#include "core/file/diskpath.h"
#include "core/file/safefilename.h"
#include "core/lebytes.h"
#include "core/taggedrecord.h"
#include "modes/game/cooltimermgr.h"
#include "modes/game/followstate.h"
#include "modes/game/gamemode.h"
#include "modes/game/gamemodereplay.h"
#include "modes/game/npcdialogstate.h"
#include "modes/game/packets/actorgone.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/statusicons.h"
#include "navigation/navimgr.h"
#include "network/packethandlers.h"
#include "network/packetids.h"
#include "network/replaymgr.h"
#include "platform/files.h"
#include "platform/log.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "windows/social/guildmgr.h"

FollowStateData FollowState;

namespace {

using Chunk = std::span<const uint8_t>;

// The chunks the client context reads, in the order they are read.
struct ContextChunk {
  int number;
  int32_t (*apply)(std::span<const uint8_t>);
};
constexpr ContextChunk kContextChunks[] = {
    {6, &ContextApplySnapshot6},   {4, &ContextApplySnapshot4},   {8, &ContextApplySnapshot8},
    {9, &ContextApplySnapshot9},   {7, &ContextApplySnapshot7},   {10, &ContextApplySnapshot10},
    {11, &ContextApplySnapshot11}, {12, &ContextApplySnapshot12}, {13, &ContextApplySnapshot13},
};

constexpr uint16_t kTagGroundItem = gamereplay::kRecordGroundItem;
constexpr uint16_t kTagSkillObject = gamereplay::kRecordSkillObject;
constexpr uint16_t kTagSkillObjectLong = 206;
constexpr uint16_t kTagChatRoomSign = gamereplay::kRecordChatRoomSign;
constexpr uint16_t kTagPlayerTimer = gamereplay::kRecordTimedBar;
constexpr uint16_t kTagNpcTalk = gamereplay::kRecordNpcTalk;
constexpr uint16_t kTagStatusTimer = gamereplay::kRecordStatusTimer;
constexpr uint16_t kTagEmblemFile = gamereplay::kRecordEmblemFile;
constexpr uint16_t kTagNameCards = gamereplay::kRecordNameCards;
constexpr uint16_t kTagOwnGuildId = gamereplay::kRecordOwnGuildId;
constexpr uint16_t kTagOwnEmblemVersion = gamereplay::kRecordOwnEmblemVersion;

// The packet whose image each record of the actor, item and skill-object chunks holds.
struct StoredPacketTag {
  uint16_t tag;
  uint16_t packetId;
};
constexpr StoredPacketTag kStoredPacketTags[] = {
    {kTagChatRoomSign, kPacketRoomSign},
    {gamereplay::kRecordVendingSign, kPacketShopSign},
    {kTagPlayerTimer, kPacketPlayerGauge},
    {gamereplay::kRecordBuyingSign, kPacketBuyingStoreTitle},
    {205, kPacketGroundUnit},
    {206, kPacketGroundUnitText},
    {207, kPacketGroundItem},
    {208, kPacketActorMovingNamed0856},
    {210, kPacketActorStandingNamed0857},
    {212, kPacketActorMovingNamed2},
    {213, kPacketActorMovingNamed3},
    {gamereplay::kRecordMovingActor, kPacketActorMovingNamed4},
    {215, kPacketActorStandingNamed2},
    {216, kPacketActorStandingNamed3},
    {gamereplay::kRecordStandingActor, kPacketActorStandingNamed4},
};

}  // namespace

namespace gamereplay {

int32_t WalkChunk(Chunk chunk, uint16_t openTag, const std::function<void(uint16_t, Chunk)>& visit) {
  size_t offset = 0;
  uint16_t tag = 0;
  Chunk payload;
  if (openTag != 0 && (!NextTaggedRecord(chunk, offset, tag, payload) || tag != openTag)) return -1;
  while (NextTaggedRecord(chunk, offset, tag, payload)) {
    if (openTag != 0 && tag == openTag + 1) break;
    visit(tag, payload);
  }
  return static_cast<int32_t>(offset);
}

uint16_t StoredPacketIdOfTag(uint16_t tag) {
  for (const StoredPacketTag& row : kStoredPacketTags) {
    if (row.tag == tag) return row.packetId;
  }
  return 0;
}

bool KeepEmblemFile(Chunk payload) {
  if (payload.size() < 4) return false;
  const uint64_t nameLength = LoadLE32(payload.data());
  if (nameLength == 0 || nameLength > payload.size() - 4) return false;
  if (nameLength > kEmblemNameMax) {
    plat::LogWarning("replay emblem skipped: its name of %llu bytes is too long",
                     static_cast<unsigned long long>(nameLength));
    return false;
  }
  const std::string name(reinterpret_cast<const char*>(payload.data() + 4), static_cast<size_t>(nameLength));
  // The name comes from a replay file of anyone: it names one file of the emblem folder or none.
  if (!IsPlainFileName(name)) {
    plat::LogWarning("replay emblem skipped: \"%s\" is no plain file name", DiskNameOf(name).c_str());
    return false;
  }
  const Chunk bytes = payload.subspan(4 + static_cast<size_t>(nameLength));
  const CGuildMgr* guilds = InstanceCGuildMgr();
  const int32_t limit = guilds ? guilds->m_emblemSizeLimit : CGuildMgr::kDefaultEmblemSizeLimit;
  if (limit < 0 || bytes.size() > static_cast<size_t>(limit)) {
    plat::LogWarning("replay emblem skipped: %zu bytes are more than an emblem may take", bytes.size());
    return false;
  }
  const std::string folder = DiskPathOf(kEmblemFolderName);
  if (!plat::IsDirectory(folder) && !plat::CreateDirectory(folder)) return false;
  const std::string path = folder + "/" + DiskNameOf(name);
  // An emblem already kept stays as it is; a link of that name (even one leading nowhere) counts
  // as kept, and the write replaces no link's target: it renames a new file into place.
  if (plat::PathExists(path)) return false;
  return plat::WriteFileAtomically(path, bytes.data(), bytes.size());
}

int ForEachRecordInChunk(Chunk chunk, uint16_t openTag, const std::function<void(uint16_t, Chunk)>& visit) {
  int count = 0;
  WalkChunk(chunk, openTag, [&](uint16_t tag, Chunk payload) {
    visit(tag, payload);
    ++count;
  });
  return count;
}

}  // namespace gamereplay

bool CGameMode::IsReplayPlaying() {
  const CReplayMgr* replay = InstanceCReplayMgr();
  return replay && replay->FileMode() == CReplayMgr::kFileRead;
}

int32_t CGameMode::ReadStatusTimerChunk(Chunk chunk) {
  GameModeStatusIcons(*this).m_statusIconList.clear();
  CCooltimerMgr* timers = InstanceCCooltimerMgr();
  const int32_t end = gamereplay::WalkChunk(chunk, gamereplay::kChunk17Open, [&](uint16_t tag, Chunk payload) {
    if (tag != kTagStatusTimer || payload.size() != sizeof(StatusIconEntry::values)) return;
    StatusIconEntry entry;
    for (size_t i = 0; i < std::size(entry.values); ++i) {
      entry.values[i] = static_cast<int32_t>(LoadLE32(payload.data() + 4 * i));
    }
    // Playback's clock starts at 0, so the time left that the recording stored serves as the end.
    const auto field = [&entry](size_t i) { return static_cast<uint32_t>(entry.values[i]); };
    if (field(1) != gamereplay::kStatusWithoutEnd && timers) {
      timers->AddTimer(field(0), field(3), field(1) - field(4), field(3) - field(4));
    }
    GameModeStatusIcons(*this).m_statusIconList.push_back(entry);
  });
  if (end >= 0) {
    if (MapServiceState* services = ContextMapServices()) services->m_isStatusRestored = 1;
  }
  return end;
}

int32_t CGameMode::ReadGuildEmblemChunk(Chunk chunk) {
  int32_t keptGuildId = 0;
  return gamereplay::WalkChunk(chunk, gamereplay::kChunk21Open, [&](uint16_t tag, Chunk payload) {
    switch (tag) {
      case kTagEmblemFile: gamereplay::KeepEmblemFile(payload); break;
      case kTagNameCards: m_nameCards.Deserialize(payload); break;
      case kTagOwnGuildId:
        if (payload.size() == 4) keptGuildId = static_cast<int32_t>(LoadLE32(payload.data()));
        break;
      case kTagOwnEmblemVersion:
        if (payload.size() == 4) ApplyOwnGuild(keptGuildId, static_cast<int32_t>(LoadLE32(payload.data())));
        break;
      default: break;
    }
  });
}

void CGameMode::ApplyOwnGuild(int32_t guildId, int32_t version) {
  if (m_world && m_world->m_player) m_world->m_player->SetGuildInfo(guildId, version);
  if (SocialState* social = ContextSocial()) social->m_guildId = guildId;
}

int32_t CGameMode::ReadActorChunk(Chunk chunk) {
  return gamereplay::WalkChunk(chunk, gamereplay::kChunk14Open,
                               [this](uint16_t tag, Chunk payload) { RestoreStoredPacket(tag, payload); });
}

int32_t CGameMode::ReadGroundItemChunk(Chunk chunk) {
  return gamereplay::WalkChunk(chunk, gamereplay::kChunk15Open, [this](uint16_t tag, Chunk payload) {
    if (tag == kTagGroundItem) RestoreStoredPacket(tag, payload);
  });
}

int32_t CGameMode::ReadSkillObjectChunk(Chunk chunk) {
  return gamereplay::WalkChunk(chunk, gamereplay::kChunk16Open, [this](uint16_t tag, Chunk payload) {
    if (tag == kTagSkillObject || tag == kTagSkillObjectLong) RestoreStoredPacket(tag, payload);
  });
}

void CGameMode::RestoreStoredPacket(uint16_t tag, Chunk payload) {
  const uint16_t id = gamereplay::StoredPacketIdOfTag(tag);
  // A record holds the image of one packet: an image of another packet than its tag names is left,
  // so a recording reaches no handler but the one its tag stands for.
  if (id == 0 || payload.size() < 2 || LoadLE16(payload.data()) != id) return;
  // An image of a packet of variable length is whole only when its length field is its size.
  bool variable = false;
  if (packetlist::ListedMinimum(id, &variable) < 0) return;
  if (variable && (payload.size() < 4 || LoadLE16(payload.data() + 2) != payload.size())) return;
  // The chat-room sign and the player's timer have restore steps of their own.
  const PacketView record(payload.data(), payload.size());
  if (tag == kTagChatRoomSign) {
    RestoreChatRoomSign(*this, record);
  } else if (tag == kTagPlayerTimer) {
    RestorePlayerTimer(*this, record);
  } else {
    DispatchStoredPacket(*this, payload.data(), payload.size());
  }
}

int32_t CGameMode::ReadNpcTalkChunk(Chunk chunk) {
  return gamereplay::WalkChunk(chunk, gamereplay::kChunk22Open, [this](uint16_t tag, Chunk payload) {
    if (tag == kTagNpcTalk && payload.size() == 4)
      GameModeNpcDialog(*this).m_isNpcTalking = static_cast<int32_t>(LoadLE32(payload.data()));
  });
}

void CGameMode::ReadReplayCooldowns() { ReadStatusTimerChunk(InstanceCReplayMgr()->ReadChunk(17)); }

void CGameMode::ReadReplayChunks() {
  CReplayMgr* replay = InstanceCReplayMgr();
  replay->SetSpeed(1.0f);
  for (const ContextChunk& chunk : kContextChunks) {
    const std::vector<uint8_t> bytes = replay->ReadChunk(chunk.number);
    chunk.apply(bytes);
  }
  ReadGuildEmblemChunk(replay->ReadChunk(21));
  ReadActorChunk(replay->ReadChunk(14));
  ReadGroundItemChunk(replay->ReadChunk(15));
  ReadSkillObjectChunk(replay->ReadChunk(16));
  ReadNpcTalkChunk(replay->ReadChunk(22));
  if (CNaviMgr* navigation = InstanceCNaviMgr()) navigation->RestoreSnapshot(replay->ReadChunk(23));
  UIWindowMgr* windows = InstanceUIWindowMgr();
  const std::vector<uint8_t> chunk19 = replay->ReadChunk(19);
  windows->RestoreManagerState(chunk19.data(), chunk19.size());
  const std::vector<uint8_t> chunk18 = replay->ReadChunk(18);
  windows->RestoreWindowStates(chunk18.data(), chunk18.size());
  const std::vector<uint8_t> chunk20 = replay->ReadChunk(20);
  UIWindowMgr::SkipEmptyStateBlock(chunk20.data(), chunk20.size());
  replay->SeekToDirectorySlot();
  windows->OpenAndRaise(kWindowIdNewChat, replay->Header().options[CReplayMgr::kChatOption]);
}

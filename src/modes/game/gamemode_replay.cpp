// Playback of a recording: the state of the map as it was when the recording started, read back
// from the replay's chunks at map entry. A chunk is a run of tagged records; chunks with an opening
// record hold the records between it and the record whose tag is one higher. Every record is read
// with its bounds: the bytes come from a replay file of anyone.
#include <span>

#include "context/clientcontext.h"
#include "core/taggedrecord.h"
#include "modes/game/followstate.h"
#include "modes/game/gamemode.h"
#include "modes/game/gamemodereplay.h"
#include "modes/game/packets/actorappear.h"
#include "modes/game/packets/replaystates.h"
#include "network/replaymgr.h"
#include "ui/uiwindowmgr.h"

FollowStateData FollowState;

namespace {

constexpr int kChatWindowId = 1;

using Chunk = std::span<const uint8_t>;

// The chunks the client context reads, in the order they are read.
struct ContextChunk {
  int number;
  int32_t (CClientContext::*apply)(std::span<const uint8_t>);
};
constexpr ContextChunk kContextChunks[] = {
    {6, &CClientContext::ApplySnapshot6},   {4, &CClientContext::ApplySnapshot4},
    {8, &CClientContext::ApplySnapshot8},   {9, &CClientContext::ApplySnapshot9},
    {7, &CClientContext::ApplySnapshot7},   {10, &CClientContext::ApplySnapshot10},
    {11, &CClientContext::ApplySnapshot11}, {12, &CClientContext::ApplySnapshot12},
    {13, &CClientContext::ApplySnapshot13},
};

constexpr uint16_t kTagGroundItem = 207;
constexpr uint16_t kTagSkillObject = 205;
constexpr uint16_t kTagSkillObjectLong = 206;
constexpr uint16_t kTagNpcTalk = 14011;

// A fixed-size record of another size is not the record its tag names: it is left.
template <size_t N>
void ReadFixed(Chunk payload, void (*read)(std::span<const uint8_t, N>)) {
  if (payload.size() == N) read(std::span<const uint8_t, N>(payload.data(), N));
}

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

// The status timers, the emblems with the name cards, and the actors' own images are restored by the
// replay snapshot work; until then their records are walked and left. The named appearance records
// run their packets' handlers.
int32_t CGameMode::ReadStatusTimerChunk(Chunk chunk) {
  return gamereplay::WalkChunk(chunk, gamereplay::kChunk17Open, [](uint16_t, Chunk) {});
}

int32_t CGameMode::ReadGuildEmblemChunk(Chunk chunk) {
  return gamereplay::WalkChunk(chunk, gamereplay::kChunk21Open, [](uint16_t, Chunk) {});
}

int32_t CGameMode::ReadActorChunk(Chunk chunk) {
  return gamereplay::WalkChunk(chunk, gamereplay::kChunk14Open,
                               [this](uint16_t tag, Chunk payload) { RestoreNamedActorRecord(*this, tag, payload); });
}

int32_t CGameMode::ReadGroundItemChunk(Chunk chunk) {
  return gamereplay::WalkChunk(chunk, gamereplay::kChunk15Open, [](uint16_t tag, Chunk payload) {
    if (tag == kTagGroundItem) ReadFixed(payload, &replaystates::ReadGroundItemState);
  });
}

int32_t CGameMode::ReadSkillObjectChunk(Chunk chunk) {
  return gamereplay::WalkChunk(chunk, gamereplay::kChunk16Open, [](uint16_t tag, Chunk payload) {
    if (tag == kTagSkillObject) ReadFixed(payload, &replaystates::ReadSkillObjectState);
    if (tag == kTagSkillObjectLong) ReadFixed(payload, &replaystates::ReadSkillObjectLongState);
  });
}

int32_t CGameMode::ReadNpcTalkChunk(Chunk chunk) {
  return gamereplay::WalkChunk(chunk, gamereplay::kChunk22Open, [this](uint16_t tag, Chunk payload) {
    if (tag == kTagNpcTalk) m_replayBlock.assign(payload.begin(), payload.end());
  });
}

void CGameMode::ReadReplayCooldowns() { ReadStatusTimerChunk(InstanceCReplayMgr()->ReadChunk(17)); }

void CGameMode::ReadReplayChunks() {
  CReplayMgr* replay = InstanceCReplayMgr();
  CClientContext* context = InstanceCClientContext();
  replay->SetSpeed(1.0f);
  for (const ContextChunk& chunk : kContextChunks) {
    const std::vector<uint8_t> bytes = replay->ReadChunk(chunk.number);
    (context->*chunk.apply)(bytes);
  }
  ReadGuildEmblemChunk(replay->ReadChunk(21));
  ReadActorChunk(replay->ReadChunk(14));
  ReadGroundItemChunk(replay->ReadChunk(15));
  ReadSkillObjectChunk(replay->ReadChunk(16));
  ReadNpcTalkChunk(replay->ReadChunk(22));
  // The navigation's own state block: its reader comes with the route's recording.
  replay->ReadChunk(23);
  UIWindowMgr* windows = InstanceUIWindowMgr();
  const std::vector<uint8_t> chunk19 = replay->ReadChunk(19);
  windows->RestoreManagerState(chunk19.data(), chunk19.size());
  const std::vector<uint8_t> chunk18 = replay->ReadChunk(18);
  windows->RestoreWindowStates(chunk18.data(), chunk18.size());
  const std::vector<uint8_t> chunk20 = replay->ReadChunk(20);
  UIWindowMgr::SkipEmptyStateBlock(chunk20.data(), chunk20.size());
  replay->SeekToDirectorySlot();
  windows->OpenAndRaise(kChatWindowId, replay->Header().options[CReplayMgr::kChatOption]);
}

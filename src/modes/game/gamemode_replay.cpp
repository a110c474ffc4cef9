// Playback of a recording: the state of the map as it was when the recording started, read back
// from the replay's chunks at map entry. A chunk is a run of tagged records; chunks with an opening
// record hold the records between it and the record whose tag is one higher.
#include <span>

#include "context/clientcontext.h"
#include "core/taggedrecord.h"
#include "modes/game/followstate.h"
#include "modes/game/gamemode.h"
#include "modes/game/gamemodereplay.h"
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

// The game mode's own chunks and the packet handlers' states: their readers come with the code
// that writes them; until then their records are walked and left.
void ReadModeChunk21(Chunk) {}
void ReadModeChunk14(Chunk) {}
void ReadHandlerBlock207(Chunk) {}
void ReadHandlerBlock205(Chunk) {}
void ReadHandlerBlock206(Chunk) {}
void ReadNavigationChunk(Chunk) {}

}  // namespace

namespace gamereplay {

int ForEachRecordInChunk(Chunk chunk, uint16_t openTag, const std::function<void(uint16_t, Chunk)>& visit) {
  size_t offset = 0;
  uint16_t tag = 0;
  Chunk payload;
  if (openTag != 0) {
    if (!NextTaggedRecord(chunk, offset, tag, payload) || tag != openTag) return 0;
  }
  int count = 0;
  while (NextTaggedRecord(chunk, offset, tag, payload)) {
    if (openTag != 0 && tag == openTag + 1) break;
    visit(tag, payload);
    ++count;
  }
  return count;
}

}  // namespace gamereplay

bool CGameMode::IsReplayPlaying() {
  const CReplayMgr* replay = InstanceCReplayMgr();
  return replay && replay->FileMode() == CReplayMgr::kFileRead;
}

void CGameMode::ReadReplayCooldowns() {
  // The cooldown records of chunk 17 are restored with the snapshot chunks' reader.
  InstanceCReplayMgr()->ReadChunk(17);
}

void CGameMode::ReadReplayChunks() {
  CReplayMgr* replay = InstanceCReplayMgr();
  CClientContext* context = InstanceCClientContext();
  replay->SetSpeed(1.0f);
  for (const ContextChunk& chunk : kContextChunks) {
    const std::vector<uint8_t> bytes = replay->ReadChunk(chunk.number);
    (context->*chunk.apply)(bytes);
  }
  ReadModeChunk21(replay->ReadChunk(21));
  ReadModeChunk14(replay->ReadChunk(14));
  const std::vector<uint8_t> chunk15 = replay->ReadChunk(15);
  gamereplay::ForEachRecordInChunk(chunk15, gamereplay::kChunk15Open, [](uint16_t tag, Chunk payload) {
    if (tag == 207) ReadHandlerBlock207(payload);
  });
  const std::vector<uint8_t> chunk16 = replay->ReadChunk(16);
  gamereplay::ForEachRecordInChunk(chunk16, gamereplay::kChunk16Open, [](uint16_t tag, Chunk payload) {
    if (tag == 205 && payload.size() == 16) ReadHandlerBlock205(payload);
    if (tag == 206 && payload.size() == 97) ReadHandlerBlock206(payload);
  });
  const std::vector<uint8_t> chunk22 = replay->ReadChunk(22);
  gamereplay::ForEachRecordInChunk(chunk22, gamereplay::kChunk22Open, [this](uint16_t tag, Chunk payload) {
    if (tag == 14011) m_replayBlock.assign(payload.begin(), payload.end());
  });
  ReadNavigationChunk(replay->ReadChunk(23));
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

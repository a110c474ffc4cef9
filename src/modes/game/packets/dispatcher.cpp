// The game mode's packet pass: once a frame, the whole packets that wait (from the connection, or
// in playback from the replay), up to the pass's bound, go by their ids through the one table,
// after the pass's own chores. What a family of ids does lives in its own file of this folder.
#include "modes/game/packets/dispatcher.h"

#include <cinttypes>

#include "context/loginvalues.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/shellstate.h"
#include "modes/game/gamemode.h"
#include "modes/game/packets/codedids.h"
#include "network/connection.h"
#include "network/replaymgr.h"
#include "network/zeroedpacketbuffer.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/signals.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"

GamePacketPassData GamePacketPass;

namespace {

// The one packet buffer of the pass, zeroed at the start of every pass (not between packets).
ZeroedPacketBuffer<net::kPacketBufferSize> s_gamePacketBuffer;

constexpr int kReplayModeRecording = 2;
constexpr int kReplayModePlaying = 7;
constexpr int kReplayHeaderPeriodic = 12;
// The replay's own record of an interface event: coded, but no server sends it.
constexpr uint16_t kReplayInterfaceEventId = 0x08AE;

// Clears the pass flag however the pass ends.
struct PassGuard {
  PassGuard() { GamePacketPass.inPass = true; }
  ~PassGuard() { GamePacketPass.inPass = false; }
  PassGuard(const PassGuard&) = delete;
  PassGuard& operator=(const PassGuard&) = delete;
};

void ResetConnectionQueues() {
  if (CKesConnection* connection = InstanceCKesConnection()) connection->ResetQueues();
}

void RunReplayChores(CReplayMgr* replay, int replayMode) {
  UIWindows* windows = InstanceUIWindows();
  if (replayMode == kReplayModePlaying) {
    UIWindow* control = windows ? windows->FindWindowById(kWindowIdReplayControl) : nullptr;
    if (control) control->HandleMessage(nullptr, kWndMsgRefresh, 0, 0, 0, 0);
  } else if (replayMode == kReplayModeRecording) {
    replay->WriteHeader(kReplayHeaderPeriodic);
    UIWindow* lamp = windows ? windows->FindWindowById(kWindowIdReplayRecControl) : nullptr;
    if (lamp) lamp->HandleMessage(nullptr, kWndMsgRecordingTick, 0, 0, 0, 0);
  }
}

// The four raw bytes of the character server's account id that no packet frames; true when the
// pass may go on to the packets (the flag was clear).
bool SkipRawAccountId(CKesConnection* connection) {
  LoginContextValues& login = (*ContextLogin());
  if (!login.expectRawAccountId) return true;
  uint8_t accountId[4];
  if (connection && connection->ReadBytes(accountId, 4, true) == 4) login.expectRawAccountId = false;
  return false;
}

// A modal box opened by a handler of the pass runs frames inside it. Their passes dispatch
// nothing: a handler halfway through would find the world and the packet buffer changed under it
// when its box returns. The connection goes on all the same (the frame sends the keep-alive): what
// arrives is taken in to wait for the pass, and what waits to be sent leaves. A loss found here is
// the pass's to report.
void KeepConnectionDuringPass() {
  if (ShellState.ReplayPlaybackActive) return;
  CKesConnection* connection = InstanceCKesConnection();
  if (connection && !connection->Poll()) GamePacketPass.lostDuringPass = true;
}

}  // namespace

bool CGameMode::DispatchPackets() {
  if (GamePacketPass.inPass) {
    KeepConnectionDuringPass();
    return true;
  }
  const PassGuard guard;
  s_gamePacketBuffer.Clear();
  uint8_t* const buffer = s_gamePacketBuffer.Data();
  CKesConnection* connection = InstanceCKesConnection();
  const bool playback = ShellState.ReplayPlaybackActive;
  bool polled = true;
  if (!playback) {
    ShowPlayTimeNotice(*this, timeGetTime());
    polled = connection && connection->Poll();
    if (!SkipRawAccountId(connection)) return polled;
  }
  CReplayMgr* replay = InstanceCReplayMgr();
  const int replayMode = replay ? replay->Mode() : 0;
  if (replay) RunReplayChores(replay, replayMode);
  // A close request (SIGTERM) ends the pass: the frame's message pump turns it into the window's
  // close, and the packets wait.
  for (int dispatched = 0; dispatched < kMaxPacketsPerPass && !plat::TerminationPending(); ++dispatched) {
    uint16_t length = 0;
    if (playback) {
      uint16_t id = 0;
      // A record read that fails may have filled part of the buffer without a length to say so.
      s_gamePacketBuffer.NoteAllWritten();
      if (!replay || !replay->ReadNextPacket(buffer, &id, s_gamePacketBuffer.Capacity(), &length)) break;
      // The client's own events come only from a recording, never from a server.
      if (length >= 2 && LoadLE16(buffer) == kReplayInterfaceEventId) {
        ApplyReplayEvent(std::span<const uint8_t>(buffer, length));
        continue;
      }
      // A recording is outside input: its lengths are held to the packets' own.
      DispatchGamePacket(*this, buffer, length, LengthField::kMustMatch);
      continue;
    }
    if (!connection || !connection->ReadPacket(buffer, &length, s_gamePacketBuffer.Capacity())) break;
    s_gamePacketBuffer.NoteWritten(length);
    if (replay) {
      if (replayMode == kReplayModeRecording) replay->RecordPacket(length, buffer, '*', 0);
      replay->StoreLastPacket(LoadLE16(buffer), length, buffer);
    }
    DispatchGamePacket(*this, buffer, length);
  }
  if (GamePacketPass.lostDuringPass) {
    GamePacketPass.lostDuringPass = false;
    polled = false;
  }
  return polled;
}

GamePacketResult DispatchGamePacket(CGameMode& mode, const uint8_t* packet, size_t length, LengthField lengthField) {
  const uint16_t id = length >= 2 ? LoadLE16(packet) : 0;
  if (id < kFirstGamePacketId || id > kLastGamePacketId) {
    ResetConnectionQueues();
    return GamePacketResult::kQueuesReset;
  }
  switch (GamePacketTable::Dispatch(mode, packet, length, lengthField)) {
    case PacketDispatch::kHandled: return GamePacketResult::kHandled;
    case PacketDispatch::kShort:
      plat::LogInfo("game packets: dropped %s of %zu bytes, below its minimum of %zu", packetlist::Describe(id).c_str(),
                    length, GamePacketTable::Minimum(id));
      return GamePacketResult::kShort;
    case PacketDispatch::kLengthMismatch:
      plat::LogInfo("game packets: dropped %s of %zu bytes, its length field says %u", packetlist::Describe(id).c_str(),
                    length, static_cast<unsigned>(length >= 4 ? LoadLE16(packet + 2) : 0));
      return GamePacketResult::kLengthMismatch;
    case PacketDispatch::kNoHandler: break;
  }
  if (CodedPacketFamily(id)) {
    DropPacket(mode, PacketView(packet, length));
    return GamePacketResult::kDropped;
  }
  ResetConnectionQueues();
  return GamePacketResult::kQueuesReset;
}

GamePacketResult DispatchStoredPacket(CGameMode& mode, const uint8_t* packet, size_t length) {
  return DispatchGamePacket(mode, packet, length, LengthField::kMustMatch);
}

void DropPacket(CGameMode&, const PacketView& packet) {
  const uint16_t id = packet.Id();
  if (id >= kPacketIdEnd || GamePacketPass.notedDrops.test(id)) return;
  GamePacketPass.notedDrops.set(id);
  const char* family = CodedPacketFamily(id);
  plat::LogInfo("game packets: %s (%s) has no handler yet; its packets are dropped", packetlist::Describe(id).c_str(),
                family ? family : "no family");
}

const CodedPacketId* FindCodedPacketId(uint16_t id) {
  size_t low = 0, high = kCodedPacketIdCount;
  while (low < high) {
    const size_t middle = low + (high - low) / 2;
    if (kCodedPacketIds[middle].id < id) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low < kCodedPacketIdCount && kCodedPacketIds[low].id == id ? &kCodedPacketIds[low] : nullptr;
}

const char* CodedPacketFamily(uint16_t id) {
  const CodedPacketId* row = FindCodedPacketId(id);
  return row ? row->family : nullptr;
}

uint16_t ChallengeAnswerId(uint16_t id) {
  const CodedPacketId* row = FindCodedPacketId(id);
  return row ? row->answer : 0;
}

std::vector<std::string> CheckGamePacketRegistrations() {
  std::vector<std::string> faults = GamePacketTable::Check(kPacketHandledByGame, "game");
  for (uint16_t id : GamePacketTable::RegisteredIds()) {
    if (!CodedPacketFamily(id)) {
      faults.push_back("packet " + packetlist::Describe(id) +
                       " has a handler in the game packet table but no row in "
                       "src/modes/game/packets/codedids.tsv");
    }
  }
  for (size_t i = 0; i < kCodedPacketIdCount; ++i) {
    const uint16_t id = kCodedPacketIds[i].id;
    // The replay's own interface-event record never comes from a server.
    if (id == kReplayInterfaceEventId) continue;
    if (!packetlist::FindRow(id)) {
      faults.push_back("coded packet " + packetlist::Describe(id) + " is not in the packet list");
    }
  }
  return faults;
}

// The client events the game mode writes into a replay being recorded: a whisper sent, a chat
// room's settings and the one skill use that playback repeats. Nothing is written while no
// recording runs.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/lebytes.h"
#include "core/shell/gamerequestids.h"
#include "modes/game/gamemode.h"
#include "modes/game/replayevents.h"
#include "network/replaymgr.h"
#include "ui/uireplayrecords.h"
#include "ui/uireplaysink.h"

namespace {

constexpr size_t kWhisperNameBuffer = 24;

bool IsRecordingEvents() {
  const CReplayMgr* replay = InstanceCReplayMgr();
  return replay && replay->Mode() == CReplayMgr::kRecording;
}

// A text in a zero-padded field of its own size, cut to it.
void PutEventField(LEWriter& w, const std::string& text, size_t field) {
  const size_t n = strnlen(text.c_str(), std::min(text.size(), field));
  w.Bytes(text.data(), n);
  w.Zeros(field - n);
}

std::vector<uint8_t> StartEvent(uint16_t event, size_t length) {
  std::vector<uint8_t> out;
  out.reserve(length);
  LEWriter w(out);
  w.U16(kUIRecordPacketId);
  w.U16(event);
  w.U16(static_cast<uint16_t>(length));
  return out;
}

}  // namespace

void CGameMode::RecordWhisperEvent(const char* name, const std::string& text) {
  const CReplayMgr* replay = InstanceCReplayMgr();
  if (!IsRecordingEvents() || !replay->Header().options[CReplayMgr::kChatOption]) return;
  std::vector<uint8_t> record = StartEvent(replayevent::kWhisper, replayevent::kWhisperSize);
  LEWriter w(record);
  PutEventField(w, name ? std::string(name) : std::string(), kWhisperNameBuffer);
  w.U8(0);
  PutEventField(w, text, replayevent::kWhisperTextField);
  uirecord::SubmitClientEvent(record);
}

bool CGameMode::RecordSkillUseEvent(int32_t requestId, int32_t skillId, int32_t target, int32_t level) {
  if (!IsRecordingEvents() || requestId != kReqUseSkill || skillId != replayevent::kSkillUseSkill) {
    return false;
  }
  std::vector<uint8_t> record = StartEvent(replayevent::kSkillUse, replayevent::kSkillUseSize);
  LEWriter w(record);
  // The target and the level, as the request took them: playback hands them back in those places.
  for (int32_t v : {requestId, skillId, target, level}) w.I32(v);
  return uirecord::SubmitClientEvent(record);
}

void CGameMode::RecordChatRoomEvent(const ChatRoomValues& room) {
  if (!IsRecordingEvents()) return;
  const size_t t = room.title.size(), p = room.password.size();
  // Texts that would not fit playback's buffers are not recorded.
  if (t > replayevent::kChatRoomTextMax || p > replayevent::kChatRoomTextMax ||
      t + p > replayevent::kChatRoomTextsMax) {
    return;
  }
  std::vector<uint8_t> record =
      StartEvent(replayevent::kChatRoom, kUIRecordHeadSize + replayevent::kChatRoomFixed + t + p);
  LEWriter w(record);
  w.U32(static_cast<uint32_t>(t));
  w.U32(static_cast<uint32_t>(p));
  for (int32_t v : {room.publicFlag, room.memberCount, room.memberLimit, room.roomId}) w.I32(v);
  w.Bytes(room.title.data(), t);
  w.Bytes(room.password.data(), p);
  uirecord::SubmitClientEvent(record);
}

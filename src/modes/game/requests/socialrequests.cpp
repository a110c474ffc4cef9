// Chat-room, member-mark, friend and family requests, and the small one-packet requests of the
// castle windows. The party and guild requests have their own files.
#include <cstdint>
#include <limits>

#include "context/contextaccess.h"
#include "context/partyqueries.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "modes/game/chatroomstate.h"
#include "modes/game/gamemodeaccess.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/membermarks.h"
#include "modes/game/requests/gamerequests.h"
#include "modes/game/requests/menupackets.h"
#include "modes/game/requests/requestsends.h"
#include "modes/game/requests/requestservices.h"
#include "modes/game/requests/socialpackets.h"
#include "network/packetids.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "ui/chatroomvalues.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"

namespace {

using A = intptr_t;

constexpr uint32_t kChatRoomJoinGateMs = 1000;
constexpr int32_t kGuildMarkValue = -22830;
constexpr intptr_t kFriendAnswerValue = 198;

bool IsChatRoomOpen() { return InstanceUIWindows()->FindWindowById(kWindowIdChatRoom) != nullptr; }

A SendChatRoom(CGameMode& mode, uint16_t id, A a1) {
  const auto* room = reinterpret_cast<const ChatRoomValues*>(a1);
  if (!room) return 0;
  std::vector<uint8_t> packet = requests::BuildChatRoom(id, *room);
  if (!requests::FitsPacketLimit(packet, requests::kVariablePacketLimit)) return 0;
  GameModeChatRooms(mode).m_chatRoomSettings = *room;
  GameModeRecordChatRoomEvent(mode, *room);
  requests::SendVariable(packet);
  return 0;
}

A ReqMakeChatRoom(CGameMode& mode, A a1, A, A, A) { return SendChatRoom(mode, kPacket00D5, a1); }

A ReqChangeChatRoom(CGameMode& mode, A a1, A, A, A) {
  if (!IsChatRoomOpen()) return 0;
  return SendChatRoom(mode, kPacket00DE, a1);
}

A ReqJoinChatRoom(CGameMode& mode, A a1, A a2, A, A) {
  const uint32_t now = timeGetTime();
  if (now - GameModeChatRooms(mode).m_chatRoomJoinTime >= kChatRoomJoinGateMs)
    GameModeChatRooms(mode).m_isChatRoomJoinPending = 0;
  if (IsChatRoomOpen() || GameModeChatRooms(mode).m_isChatRoomJoinPending) return 0;
  GameModeChatRooms(mode).m_isChatRoomJoinPending = 1;
  GameModeChatRooms(mode).m_chatRoomJoinTime = now;
  requests::SendBuilt(requests::BuildJoinChatRoom(static_cast<uint32_t>(a1), reinterpret_cast<const char*>(a2)));
  return 0;
}

A ReqChatRoomRole(CGameMode&, A a1, A a2, A, A) {
  const char* name = reinterpret_cast<const char*>(a1);
  if (!name) return 0;
  requests::SendBuilt(requests::BuildIdValueName(kPacket00E0, static_cast<uint32_t>(a2), name));
  return 0;
}

A ReqChatRoomKick(CGameMode&, A a1, A, A, A) {
  const char* name = reinterpret_cast<const char*>(a1);
  if (!name) return 0;
  requests::SendBuilt(requests::BuildIdName(kPacket00E2, name));
  return 0;
}

A ReqLeaveChatRoom(CGameMode&, A, A, A, A) {
  if (IsChatRoomOpen()) requests::SendBuilt(requests::BuildIdOnly(kPacket00E3));
  return 0;
}

A ReqSetPartyMark(CGameMode& mode, A a1, A a2, A a3, A) {
  const auto id = static_cast<uint32_t>(a1);
  int32_t value = 0;
  if (HasClientContext()) {
    CPartyMemberRecord member;
    value = ContextFindPartyMemberById(member, id).m_value;
  }
  GameModeMemberMarks(mode).m_partyMemberMarks[id] = {static_cast<int32_t>(a2), static_cast<int32_t>(a3),
                                                      static_cast<uint32_t>(value)};
  return 0;
}

A ReqClearPartyMark(CGameMode& mode, A a1, A, A, A) {
  GameModeMemberMarks(mode).m_partyMemberMarks.erase(static_cast<uint32_t>(a1));
  return 0;
}

A ReqClearPartyMarks(CGameMode& mode, A, A, A, A) {
  GameModeMemberMarks(mode).m_partyMemberMarks.clear();
  return 0;
}

A ReqSetGuildMark(CGameMode& mode, A a1, A a2, A a3, A) {
  GameModeMemberMarks(mode).m_guildMemberMarks[static_cast<uint32_t>(a1)] = {
      static_cast<int32_t>(a2), static_cast<int32_t>(a3), static_cast<uint32_t>(kGuildMarkValue)};
  return 0;
}

A ReqClearGuildMark(CGameMode& mode, A a1, A, A, A) {
  GameModeMemberMarks(mode).m_guildMemberMarks.erase(static_cast<uint32_t>(a1));
  return 0;
}

A ReqClearGuildMarks(CGameMode& mode, A, A, A, A) {
  GameModeMemberMarks(mode).m_guildMemberMarks.clear();
  return 0;
}

// The family answers name the proposal's two ids.
A SendFamilyAnswer(const CGameMode& mode, uint16_t id, A answer) {
  requests::SendBuilt(requests::BuildIdThreeValues(id, GameModeChatRooms(mode).m_adoptRequesterIds[0],
                                                   GameModeChatRooms(mode).m_adoptRequesterIds[1],
                                                   static_cast<uint32_t>(answer)));
  return 0;
}
A ReqCoupleAnswer(CGameMode& mode, A, A a2, A, A) { return SendFamilyAnswer(mode, kPacket01E3, a2); }
A ReqBabyAnswer(CGameMode& mode, A, A a2, A, A) { return SendFamilyAnswer(mode, kPacket01F7, a2); }

A ReqRequest1E7(CGameMode&, A, A, A, A) { return requests::SendIdOnly(kPacket01E7); }

A ReqFriendAnswer(CGameMode&, A a1, A a2, A a3, A) {
  if (a3 != 0) {
    if (UIWindow* window = InstanceUIWindows()->CreateWindowById(kWindowIdMessenger)) {
      window->HandleMessage(nullptr, kWndMsgCommand, kFriendAnswerValue, 1, 0, 0);
    }
  }
  requests::SendBuilt(requests::BuildIdThreeValues(kPacket0208, static_cast<uint32_t>(a1), static_cast<uint32_t>(a2),
                                                   static_cast<uint32_t>(a3)));
  return 0;
}

A ReqFriendRemove(CGameMode&, A a1, A a2, A, A) {
  requests::SendBuilt(requests::BuildIdTwoValues(kPacket0203, static_cast<uint32_t>(a1), static_cast<uint32_t>(a2)));
  return 0;
}

A ReqRequest1F9(CGameMode&, A a1, A, A, A) { return requests::SendIdValue(kPacket01F9, a1); }

A ReqStarPlaceAnswer(CGameMode&, A a1, A, A, A) {
  requests::SendBuilt(requests::BuildIdByte(kPacket0254, static_cast<uint8_t>(a1)));
  return 0;
}

A ReqOpenSeekPartyBox(CGameMode&, A, A, A, A) {
  InstanceUIWindows()->CreateWindowById(kWindowIdSeekPartyMB);
  return 0;
}

A ReqOpenSeekPartyList(CGameMode&, A, A, A, A) {
  InstanceUIWindows()->CreateWindowById(kWindowIdSeekPartyList);
  return 0;
}

// The castle windows send a choice; 0 means none was made. The packet holds the castle's id in one
// byte: a larger id would name another castle if cut, so it is not sent.
A SendCastleChoice(uint16_t id, A a1) {
  if (a1 == 0) return 0;
  if (a1 < 0 || a1 > std::numeric_limits<uint8_t>::max()) {
    plat::LogWarning("castle %ld does not fit the choice's byte: not sent", static_cast<long>(a1));
    return 0;
  }
  requests::SendBuilt(requests::BuildIdByte(id, static_cast<uint8_t>(a1)));
  return 0;
}
A ReqRequestB28(CGameMode&, A a1, A, A, A) { return SendCastleChoice(kPacket0B28, a1); }
A ReqRequestB2C(CGameMode&, A a1, A, A, A) { return SendCastleChoice(kPacket0B2C, a1); }

}  // namespace

REGISTER_GAME_REQUESTS(Socialrequests, {
                                           {kReqMakeChatRoom, &ReqMakeChatRoom},
                                           {kReqChangeChatRoom, &ReqChangeChatRoom},
                                           {kReqJoinChatRoom, &ReqJoinChatRoom},
                                           {kReqChatRoomRole, &ReqChatRoomRole},
                                           {kReqChatRoomKick, &ReqChatRoomKick},
                                           {kReqLeaveChatRoom, &ReqLeaveChatRoom},
                                           {kReqSetPartyMark, &ReqSetPartyMark},
                                           {kReqClearPartyMark, &ReqClearPartyMark},
                                           {kReqClearPartyMarks, &ReqClearPartyMarks},
                                           {kReqCoupleAnswer, &ReqCoupleAnswer},
                                           {kReqRequest1E7, &ReqRequest1E7},
                                           {kReqSetGuildMark, &ReqSetGuildMark},
                                           {kReqClearGuildMark, &ReqClearGuildMark},
                                           {kReqClearGuildMarks, &ReqClearGuildMarks},
                                           {kReqBabyAnswer, &ReqBabyAnswer},
                                           {kReqFriendAnswer, &ReqFriendAnswer},
                                           {kReqFriendRemove, &ReqFriendRemove},
                                           {kReqRequest1F9, &ReqRequest1F9},
                                           {kReqStarPlaceAnswer, &ReqStarPlaceAnswer},
                                           {kReqOpenSeekPartyBox, &ReqOpenSeekPartyBox},
                                           {kReqOpenSeekPartyList, &ReqOpenSeekPartyList},
                                           {kReqRequestB28, &ReqRequestB28},
                                           {kReqRequestB2C, &ReqRequestB2C},
                                       });

#pragma once
// Chat rooms and family proposals of one map visit (requests/socialrequests*.cpp,
// packets/tradechat.cpp).
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "modes/game/gamemodeparts.h"
#include "ui/chatroomvalues.h"

struct ChatRoomState {
  // The settings of the last chat room made or changed; a join waits 1,000 ms for its answer.
  ChatRoomValues m_chatRoomSettings;
  int32_t m_isChatRoomJoinPending = 0;
  uint32_t m_chatRoomJoinTime = 0;
  // The owners of the chat rooms of this map by room id, as the signs and a replay's restore give
  // them; a room's removal erases it, and at most kMaxChatRoomOwners are kept.
  std::map<uint32_t, uint32_t> m_chatRoomOwners;
  static constexpr size_t kMaxChatRoomOwners = 4096;
  // The two ids of the last family proposal, sent back with the answer.
  uint32_t m_adoptRequesterIds[2] = {};
  // The party name of the last invitation, its forbidden words starred.
  std::string m_lastPartyInviteName;
  void Reset() { *this = ChatRoomState(); }
};

inline ChatRoomState& GameModeChatRooms(const CGameMode& mode) { return GameModePart<ChatRoomState>(mode); }

#pragma once
// The game mode's own record of the chat room the player is in, which the packet handlers fill, a
// replay's restore of the room window updates and the room-settings window is opened with.
#include <cstdint>

#include "ui/chatroomvalues.h"

struct GameChatRoomState {
  ChatRoomValues m_chatRoom;
  uint8_t m_chatRoomJoined = 0;  // the player is in the room the record names

  void Reset() { *this = GameChatRoomState(); }
};
// The game mode's record (one per process, as the game mode is).
extern GameChatRoomState GameChatRoom;

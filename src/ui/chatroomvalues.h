#pragma once
// The room record: the six values of a chat room that message 34 carries between the chat-room
// windows and the game mode (title, password, public flag, member count, member limit, room id). A
// request built by the room-making windows holds 0 as its count and -1 as its room id.
#include <cstdint>
#include <string>

struct ChatRoomValues {
  std::string title;
  std::string password;
  int32_t publicFlag = 0;
  int32_t memberCount = 0;
  int32_t memberLimit = 0;
  int32_t roomId = 0;
};

#pragma once
// A chat room asked to be made or changed and not yet answered (requests/socialrequests*.cpp); the
// room's answer packets clear it.
#include <cstdint>

#include "modes/game/gamemodeparts.h"

struct ChatRoomRequestState {
  int32_t m_isChatRoomRequestPending = 0;
  void Reset() { *this = ChatRoomRequestState(); }
};

inline ChatRoomRequestState& GameModeChatRoomRequest(const CGameMode& mode) {
  return GameModePart<ChatRoomRequestState>(mode);
}

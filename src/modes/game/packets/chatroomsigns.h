#pragma once
// The chat-room sign of 0x00D7 and 0x00DF (and of a replay's record 201, laid out the same): 2
// total length (16 bits), 4 owner id, 8 room id, 12 member limit (16 bits), 14 member count (16
// bits), 16 room type (8 bits), 17 the title to the total length.
#include <cstddef>
#include <cstdint>

#include "modes/game/chatroomstate.h"
#include "network/packetview.h"
#include "ui/controls/signs.h"

class CGameMode;

// A title keeps at most this many bytes, cut before a character that would not fit whole.
inline constexpr size_t kChatRoomTitleBytes = 60;

struct ChatRoomSign {
  uint32_t owner = 0;
  ChatRoomRecord room;  // its second text empty
};

// False (and nothing read) when the packet is shorter than its header or its total length claims
// more than arrived. The title ends at its first NUL.
bool ReadChatRoomSign(const PacketView& packet, ChatRoomSign& out);

// The owner of the room id in the game mode's map; a new room is not kept once the map holds
// ChatRoomState::kMaxChatRoomOwners rooms (a flood of signs grows nothing).
void KeepChatRoomOwner(CGameMode& mode, int32_t roomId, uint32_t owner);

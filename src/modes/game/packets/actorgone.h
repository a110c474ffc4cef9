#pragma once
// The two records of a replay's snapshot that put back what an actor showed when the recording
// started: a chat-room sign over its owner (record 201, laid out as 0x00D7) and the player's timed
// state (record 203, laid out as 0x02F0). A record too short for its fields restores nothing.
#include "network/packetview.h"

class CGameMode;

// The sign as 0x00D7 shows it (chatroomsigns.h): its owner is kept and the owner's actor shows it.
void RestoreChatRoomSign(CGameMode& mode, const PacketView& record);
// 6 the seconds left (32 bits, signed).
void RestorePlayerTimer(CGameMode& mode, const PacketView& record);

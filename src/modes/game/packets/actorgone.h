#pragma once
// The two records of a replay's snapshot that put back what an actor showed when the recording
// started: a chat-room sign over its owner (record 201, laid out as 0x00D7) and the player's timed
// state (record 203, laid out as 0x02F0). A record too short for its fields restores nothing.
#include "network/packetview.h"

class CGameMode;

// 2 total length (16 bits), 4 owner id, 8 room id, 12 user limit (16 bits), 14 current users (16
// bits), 16 room type (8 bits), 17 the title to the total length (at most 60 bytes are kept).
void RestoreChatRoomSign(CGameMode& mode, const PacketView& record);
// 6 the seconds left (32 bits, signed).
void RestorePlayerTimer(CGameMode& mode, const PacketView& record);

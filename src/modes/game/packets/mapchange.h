#pragma once
// The map change on the same map server (0x0091): also called with a record laid out
// as that packet by the map change with extra fields (0x0A4B).
#include "network/packetview.h"

class CGameMode;

// The record's map file name (16 bytes at 2, with its four-character extension), x at 18, y at 20.
// A name that would leave its folder, or one without a character before its extension, changes
// nothing and is logged.
void HandleMapChange(CGameMode& mode, const PacketView& packet);

// The replay's step before the game mode ends for a new map (0x0091 and 0x02EB): a recording ends
// (kind 3, its control window told and closed), a playback goes on to its next map (kind 8).
void EndReplayStageForNewMap();

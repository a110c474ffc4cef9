#pragma once
// The appearance packets of the named generations. A replay's snapshot records 208 and 210 hold
// packets laid out as 0x0856 (an actor walking into view) and 0x0857 (an actor standing): the
// replay's stored-packet table passes them to these same handlers.
#include <cstdint>

#include "network/packetview.h"

class CGameMode;

void HandleActorMovingNamed(CGameMode& mode, const PacketView& packet);
void HandleActorStandingNamed(CGameMode& mode, const PacketView& packet);
// The generations with a health gauge, by kind: each takes its three ids (0x0915, 0x09DD, 0x09FF;
// 0x090F, 0x09DC, 0x09FE; 0x0914, 0x09DB, 0x09FD) and ignores the others. The replay's snapshot
// records 212 to 217 hold the standing and moving ones.
void ShowStandingActor(CGameMode& mode, const PacketView& packet);
void ShowSpawnedActor(CGameMode& mode, const PacketView& packet);
void ShowMovingActor(CGameMode& mode, const PacketView& packet);

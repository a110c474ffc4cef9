#pragma once
// The appearance packets of the named generations, for the replay's start-up: its snapshot records
// hold packets laid out as 0x0856 (an actor walking into view) and 0x0857 (an actor standing), and
// go through the same handlers as a received packet.
#include "network/packetview.h"

class CGameMode;

void HandleActorMovingNamed(CGameMode& mode, const PacketView& packet);
void HandleActorStandingNamed(CGameMode& mode, const PacketView& packet);

#pragma once
// The appearance packets of the named generations. A replay's snapshot records 208 and 210 hold
// packets laid out as 0x0856 (an actor walking into view) and 0x0857 (an actor standing): the
// replay's stored-packet table passes them to these same handlers.
#include <cstdint>

#include "network/packetview.h"

class CGameMode;

void HandleActorMovingNamed(CGameMode& mode, const PacketView& packet);
void HandleActorStandingNamed(CGameMode& mode, const PacketView& packet);

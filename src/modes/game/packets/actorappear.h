#pragma once
// The appearance packets of the named generations, for the replay's start-up: its snapshot records
// hold packets laid out as 0x0856 (an actor walking into view, record 208) and 0x0857 (an actor
// standing, record 210), and go through the same handlers as a received packet.
#include <cstdint>
#include <span>

#include "network/packetview.h"

class CGameMode;

void HandleActorMovingNamed(CGameMode& mode, const PacketView& packet);
void HandleActorStandingNamed(CGameMode& mode, const PacketView& packet);

inline constexpr uint16_t kSnapshotActorMovingNamed = 208;
inline constexpr uint16_t kSnapshotActorStandingNamed = 210;

// A snapshot record of a replay file (anyone's): a record of one of the two tags runs its handler
// when it holds a packet of its id, at least the packet's minimum long, whose length field is the
// record's length. True when the handler ran; any other record changes nothing.
bool RestoreNamedActorRecord(CGameMode& mode, uint16_t tag, std::span<const uint8_t> record);

#pragma once
// The mini map's marks of actors and quest NPCs (packets/statechange_states.cpp,
// packets/questmarker.cpp).
#include <cstdint>

class CGameMode;

// The mini-map marker flag of the actor; nothing for an id not in the world.
void SetActorMarked(CGameMode& mode, uint32_t actorId, int32_t marked);
// The open mini map is told every shown quest mark again, in NPC id order; the player's and the
// boss's cells go to it at the next frame.
void ResendMiniMapMarks(CGameMode& mode);

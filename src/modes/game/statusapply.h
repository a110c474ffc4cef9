#pragma once
// The status changes on the game mode's actors (statuschange.cpp, packets/statechange_states.cpp),
// for the status packets and the player's state change.
#include <cstdint>

class CGameMode;

// A status of an actor turns on or off: the actor's look, the player's status list with its timers
// and cooldowns, and for the player and present party members what the change table says. Status
// 64 stands for 897 + value 1; a remaining time of 9999 has no end. Value 3 and the enter flag are
// taken and not used.
void ApplyStatusChange(CGameMode& mode, uint32_t actorId, uint8_t on, int32_t statusId, int32_t remaining,
                       int32_t value1, int32_t value2, int32_t value3, int32_t enterFlag, int32_t total);
// The player's state statuses after a state change of its own: every health-state status but 887
// to 889 on or off by its bit, the last body state's status off and the new one's on, all without
// time.
void ApplyOwnStateStatuses(CGameMode& mode, int32_t bodyState, int32_t healthState);

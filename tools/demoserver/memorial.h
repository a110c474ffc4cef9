#pragma once
// The demo's memorial dungeon (memorial.cpp): the chat line "memorial dungeon" reserves the demo's
// dungeon for the player (its name and the first place in the queue), which opens the client's
// memorial window; "leave memorial" cancels the reservation, which closes it with a notice.
#include "demoserver/connection.h"

namespace demoserver {

class DemoWorld;

inline constexpr const char* kMemorialReserveLine = "memorial dungeon";
inline constexpr const char* kMemorialLeaveLine = "leave memorial";

void ReserveMemorialDungeon(DemoWorld& world, Connection& client);
void CancelMemorialDungeon(DemoWorld& world, Connection& client);

}  // namespace demoserver

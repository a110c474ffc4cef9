#pragma once
// The talk options that open the demo's barter market and luck box (barter.cpp).
#include "demoserver/world.h"

namespace demoserver {

// The market of the world's barteroffer rows (0x0B0E).
void OpenBarterOfTalk(DemoWorld& world, Connection& client, Player& player, const ActorData& actor);
// The actor's synthesis box (0x0A4E).
void OpenLuckBoxOfTalk(DemoWorld& world, Connection& client, Player& player, const ActorData& actor);

}  // namespace demoserver

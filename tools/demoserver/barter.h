#pragma once
// The talk options that open the demo's barter market and luck box (barter.cpp).
#include <string>

#include "demoserver/world.h"

namespace demoserver {

// The market of the world's barteroffer rows (0x0B0E).
void OpenBarterOfTalk(DemoWorld& world, Connection& client, Player& player, const ActorData& actor);
// The actor's synthesis box (0x0A4E).
void OpenLuckBoxOfTalk(DemoWorld& world, Connection& client, Player& player, const ActorData& actor);

// The control's words for these two ("barter", "luckbox").
bool IsBarterKind(const std::string& kind);
// The market or the box of the actor for every player on the map at once, when its talk offers it
// (the control's "open ACTOR KIND"); the answer the control gives.
std::string OpenBarterOnDemand(DemoWorld& world, const ActorData& actor, const std::string& kind);

}  // namespace demoserver

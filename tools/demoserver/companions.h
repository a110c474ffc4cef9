#pragma once
// The companions an actor's talk gives (companions.cpp): the world file's homunculus and mercenary
// with their skill lists.
#include <string>

namespace demoserver {

class DemoWorld;
class Connection;
struct ActorData;
struct Player;

// The control's "open ACTOR KIND" word for the companions.
inline constexpr const char* kCompanionsKind = "companions";

// The player is given the homunculus (0x022E, 0x0230 kind 0, its skills 0x0235) and the mercenary
// (0x029B, its skills 0x029D) that the world file names.
void GiveCompanionsOfTalk(DemoWorld& world, Connection& client, Player& player, const ActorData& actor);
// The same for every player on the map at once, when the actor's talk offers it; the control's
// answer.
std::string GiveCompanionsOnDemand(DemoWorld& world, const ActorData& actor);

}  // namespace demoserver

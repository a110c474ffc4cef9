#pragma once
// The item services an actor's talk opens (services.cpp): repair, weapon refine and making.
#include <string>

namespace demoserver {

class DemoWorld;
class Connection;
struct ActorData;
struct Player;

// The world file's words for the services (service rows) and the control's "open ACTOR KIND".
inline constexpr const char* kServiceRepair = "repair";
inline constexpr const char* kServiceWeaponRefine = "weaponrefine";
inline constexpr const char* kServiceMake = "make";

// Whether the word names a service.
bool IsServiceKind(const std::string& kind);
// The service's list goes to the player (0x01FC, 0x0221 or 0x018D); false for no such service.
bool OpenServiceOfTalk(DemoWorld& world, Connection& client, Player& player, const ActorData& actor,
                       const std::string& kind);
// The same for every player on the map at once, when the actor's talk offers it (the control's
// "open ACTOR KIND"); the answer the control gives.
std::string OpenServiceOnDemand(DemoWorld& world, const ActorData& actor, const std::string& kind);

}  // namespace demoserver

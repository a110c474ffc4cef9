#pragma once
// The attack decision of the object rules, shared by the pointer, click and held
// rules: the start value by the Shift key (turned round while a skill of non-zero display kind is
// targeted), the character rules of the map flags and properties, guilds and the party, and the
// owner rules by which companions are judged on guild-war maps.
#include <cstdint>

class CGameActor;
class CWorld;
struct PickEntry;

namespace objectrules {

// The world's flags as the map-type packets set them.
struct MapFlags {
  bool pvp = false, guildWar = false, teamBattle = false, type2 = false;
};
MapFlags FlagsOf(const CWorld* world);
// The client context's map properties 7, 8 and 16.
bool MapProperty7();
bool MapProperty8();
bool MapProperty16();

// A skill chooses a character or a monster (modes 2 and 4).
bool IsTargeting(int32_t targetingMode);
// What a targeting step reads of the game mode.
struct Targeting {
  int32_t mode = 0;
  int32_t skillId = 0;
};
// The start value: a monster is attackable without Shift, a character with it; a targeted skill of non-zero
// display kind turns the sense round.
int32_t StartValue(bool monster, const Targeting& targeting);
// What a member of the player's or an allied guild gets on a guild-war map: 0 without targeting;
// while targeting 1 for a skill of non-zero display kind, or for a friendly skill with Shift held
// or "/noshift" on.
int32_t FriendlyValue(const Targeting& targeting);

bool IsOfPlayersGuild(const CGameActor& actor);
bool IsOfAlliedGuild(const CGameActor& actor);

// How a companion's owner stands toward the player: friendly when the owner's actor is of the
// player's guild or an allied one, or when the owner is not on the map and is the player; hostile
// for another owner on the map; unknown for another owner that is not on the map.
enum class Owner { kFriendly, kHostile, kUnknown };
// A companion's owner id: what its entry gave it (m_entryExtra).
int32_t OwnerIdOf(const CGameActor& companion);
Owner JudgeOwner(const CGameActor& companion, const CWorld* world);

// The decision for a character of that id (actor null when it is not on the map): the start
// value, and with a node the rules of the map, the party and the guilds. byOwner: companions
// (object types 8, 9 and 10) are judged by their owners on guild-war maps, as the held-character
// rules do.
int32_t CharacterAttackable(const PickEntry* node, int32_t id, const CGameActor* actor, bool byOwner,
                            const Targeting& targeting, const CWorld* world);

}  // namespace objectrules

#pragma once
// Map-server packets written field by field, apart from the client's code (for tests and the demo
// server's scripts).
#include <cstdint>
#include <string>
#include <vector>

#include "support/login_script.h"

namespace kestest {

using login::Bytes;
using login::Put16;
using login::Put32;
using login::Put8;
using login::PutText;

// The 6-byte move field: start and goal cells (10 bits each), the start's sub-cell (4 bits each).
void PutPackedMove(Bytes& out, uint32_t startX, uint32_t startY, uint32_t goalX, uint32_t goalY, uint32_t subX = 8,
                   uint32_t subY = 8);

// 0x0086: another actor walks from a cell to a cell.
Bytes OtherActorMovesPacket(uint32_t actorId, uint32_t startX, uint32_t startY, uint32_t goalX, uint32_t goalY,
                            uint32_t tick);
// 0x0087: the player's own walk.
Bytes PlayerMovesPacket(uint32_t tick, uint32_t startX, uint32_t startY, uint32_t goalX, uint32_t goalY);
// 0x008B: an action of the source on the target.
Bytes ActionPacket(uint32_t sourceId, uint32_t targetId, uint32_t tick, int16_t sourceSpeed, int16_t targetSpeed,
                   int16_t damage, int16_t count, uint8_t actionType);
// 0x009C: head and body direction.
Bytes FacingPacket(uint32_t actorId, int16_t headDir, uint8_t bodyDir);
// What an appearance packet says of an actor; each generation writes the fields it carries.
struct ActorLook {
  uint32_t id = 0;
  uint8_t type = 0;  // the object type of the generations that carry one (0 a player character)
  int16_t speed = 150;
  int16_t bodyState = 0, healthState = 0;
  uint32_t option = 0;
  int16_t job = 0, head = 0;
  uint32_t weapon = 0, shield = 0;
  int16_t lower = 0, firstGarment = 0, middle = 0, upper = 0, headPalette = 0, bodyPalette = 0, headDirection = 0;
  int16_t garment = 0;
  uint32_t guildId = 0;
  int16_t emblemVersion = 0, conduct = 0;
  uint32_t flags = 0;
  uint8_t actionMode = 0, sex = 0;
  uint32_t x = 0, y = 0, dir = 0;  // where it stands, or where a walk starts
  uint32_t goalX = 0, goalY = 0;   // where a walk ends
  uint32_t moveStart = 0;          // the server tick a walk starts at
  uint8_t xSize = 0, ySize = 0, stance = 0;
  int16_t level = 0, titleStyle = 0;
  std::string name;
};

// The 3-byte position field: cell x and y (10 bits each), the direction (4 bits).
void PutPackedPosition(Bytes& out, uint32_t x, uint32_t y, uint32_t dir);
// 0x0078, an actor standing in view (55 bytes).
Bytes ActorStandingPacket(const ActorLook& look);
// 0x0079, an actor that just appeared (53 bytes).
Bytes ActorSpawnedPacket(const ActorLook& look);
// 0x007B, an actor walking into view (60 bytes).
Bytes ActorMovingPacket(const ActorLook& look);
// 0x01D8, an actor standing in view, with the weapon pair (58 bytes).
Bytes ActorStanding2Packet(const ActorLook& look);
// 0x0856, an actor walking into view, with its name (75 bytes and the name).
Bytes ActorMovingNamedPacket(const ActorLook& look);
// 0x0857 and 0x0858, an actor standing in view or just appeared, with its name.
Bytes ActorStandingNamedPacket(const ActorLook& look);
Bytes ActorSpawnedNamedPacket(const ActorLook& look);
// One item of the inventory lists as a test or the demo server writes it.
struct ItemEntry {
  struct Option {
    uint16_t id = 0, value = 0;
    uint8_t parameter = 0;
  };
  int16_t index = 0;
  int32_t itemNumber = 0;
  uint8_t type = 0;
  int16_t count = 1;          // the normal list's; the equipment lists carry none
  uint32_t wearLocation = 0;  // where it can be worn
  uint32_t wornAt = 0;        // where it is worn (0: not worn)
  uint8_t refine = 0;
  int32_t cards[4] = {};
  uint32_t expireTime = 0;  // extra value 1
  uint16_t extra2 = 0, viewNumber = 0;
  Option options[5] = {};
  bool identified = true, damaged = false, favourite = false;
};
// The records of the inventory lists: 0x0A0D's 67 bytes, 0x0991's 34 bytes.
void PutEquipItem67(Bytes& out, const ItemEntry& item);
void PutNormalItem34(Bytes& out, const ItemEntry& item);
// 0x0A0D, the equipment list of 67-byte records; 0x0991, the normal list of 34-byte records.
Bytes EquipItemListPacket(const std::vector<ItemEntry>& items);
Bytes NormalItemListPacket(const std::vector<ItemEntry>& items);

// The demo map's world around the player (who stands on the start cell): a challenge the client
// answers, another character near the start and a non-player character, and the character walking
// a few cells away and back every few seconds until the client leaves.
inline constexpr uint32_t kDemoWalkerId = 150201;
inline constexpr uint32_t kDemoNpcId = 110001;
inline constexpr uint32_t kDemoWalkerX = 12, kDemoWalkerY = 10, kDemoWalkerGoalX = 15;
// The demo map's guide, as the login road's map server also places it (DemoMapActors).
inline constexpr uint32_t kDemoNpcX = 13, kDemoNpcY = 12;
inline constexpr int16_t kDemoNpcJob = 105;
inline constexpr uint16_t kDemoChallengeId = 0x085A;
inline constexpr int kDemoWalkIntervalMs = 3000;
ActorLook DemoWalker();
ActorLook DemoNpc();
// The demo map's monster, as the login road's map server also places it (DemoMapActors); it
// attacks the player once a walk cycle, for kDemoMonsterDamage.
inline constexpr uint32_t kDemoMonsterId = 120001;
inline constexpr uint32_t kDemoMonsterX = 7, kDemoMonsterY = 12;
inline constexpr int16_t kDemoMonsterJob = 1002;
inline constexpr int32_t kDemoMonsterDamage = 3;
ActorLook DemoMonster();
// The player's experience as the demo map gives it (0x00B1): base and job experience and what
// each needs for the next level.
inline constexpr int32_t kDemoBaseExp = 120, kDemoBaseExpNext = 500, kDemoJobExp = 40, kDemoJobExpNext = 300;
// 0x08C8: an action of the source on the target (damage, hit count, action type).
Bytes ActorActionPacket(uint32_t sourceId, uint32_t targetId, int32_t damage, uint16_t count, uint8_t actionType);
// 0x0080: the actor leaves the view (kind 0 out of sight, 1 dead, 2 logged out, 3 teleported).
Bytes ActorGonePacket(uint32_t actorId, uint8_t kind);
// 0x00B1: one status value of the player.
Bytes StatusValuePacket(uint16_t kind, int32_t value);
// What the demo player carries: a worn weapon and an unworn armour (0x0A0D), three potions and
// ten arrows (0x0991).
inline constexpr int16_t kDemoWeaponIndex = 2, kDemoArmourIndex = 3, kDemoPotionIndex = 4, kDemoArrowIndex = 5;
inline constexpr int32_t kDemoWeapon = 1201, kDemoArmour = 2301, kDemoPotion = 501, kDemoArrow = 1750;
inline constexpr uint32_t kDemoWeaponLocation = 0x02;
std::vector<ItemEntry> DemoEquipment();
std::vector<ItemEntry> DemoItems();
// 0x099B: the properties of a map kind (the client answers with 0x0447).
Bytes MapPropertyPacket(int16_t mapKind, uint32_t bits);
// 0x0195: an actor's whole name card, its name alone (no party, guild or position).
Bytes NameCardPacket(uint32_t actorId, const std::string& name);
// Added once the map server took the character (0x0073); waits for the client's word that the map
// is loaded (0x007D) first. Then the player's equipment, items and experience and the map's
// properties come with the world around the player. Each walk cycle: the character walks out, walks
// back while the monster attacks the player, leaves the view and stands in it again. A name asked
// for (0x0368) of an actor of the demo world is answered with its name card.
void AddDemoMapScript(ScriptedServer& server, int walkIntervalMs = kDemoWalkIntervalMs);

// An id alone (challenges, 0x01C7, 0x02F2).
Bytes IdOnlyPacket(uint16_t id);
// A packet of the id with `length` bytes: the id, then zeros (with the length at offset 2 when
// variable is set).
Bytes ZeroPacket(uint16_t id, size_t length, bool variable = false);

}  // namespace kestest

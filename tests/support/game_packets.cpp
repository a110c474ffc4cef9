#include "support/game_packets.h"

#include <initializer_list>
#include <utility>

#include "core/lebytes.h"

namespace kestest {

void PutPackedMove(Bytes& out, uint32_t startX, uint32_t startY, uint32_t goalX, uint32_t goalY, uint32_t subX,
                   uint32_t subY) {
  const uint64_t bits = (uint64_t{startX & 0x3FF} << 38) | (uint64_t{startY & 0x3FF} << 28) |
                        (uint64_t{goalX & 0x3FF} << 18) | (uint64_t{goalY & 0x3FF} << 8) | ((subX & 0xF) << 4) |
                        (subY & 0xF);
  for (int shift = 40; shift >= 0; shift -= 8) Put8(out, static_cast<uint32_t>(bits >> shift) & 0xFF);
}

Bytes OtherActorMovesPacket(uint32_t actorId, uint32_t startX, uint32_t startY, uint32_t goalX, uint32_t goalY,
                            uint32_t tick) {
  Bytes p;
  Put16(p, 0x0086);
  Put32(p, actorId);
  PutPackedMove(p, startX, startY, goalX, goalY);
  Put32(p, tick);
  return p;
}

Bytes PlayerMovesPacket(uint32_t tick, uint32_t startX, uint32_t startY, uint32_t goalX, uint32_t goalY) {
  Bytes p;
  Put16(p, 0x0087);
  Put32(p, tick);
  PutPackedMove(p, startX, startY, goalX, goalY);
  return p;
}

Bytes ActionPacket(uint32_t sourceId, uint32_t targetId, uint32_t tick, int16_t sourceSpeed, int16_t targetSpeed,
                   int16_t damage, int16_t count, uint8_t actionType) {
  Bytes p;
  Put16(p, 0x008B);
  Put32(p, sourceId);
  Put32(p, targetId);
  Put32(p, tick);
  Put16(p, static_cast<uint16_t>(sourceSpeed));
  Put16(p, static_cast<uint16_t>(targetSpeed));
  Put16(p, static_cast<uint16_t>(damage));
  Put16(p, static_cast<uint16_t>(count));
  Put8(p, actionType);
  return p;
}

Bytes FacingPacket(uint32_t actorId, int16_t headDir, uint8_t bodyDir) {
  Bytes p;
  Put16(p, 0x009C);
  Put32(p, actorId);
  Put16(p, static_cast<uint16_t>(headDir));
  Put8(p, bodyDir);
  return p;
}

void PutPackedPosition(Bytes& out, uint32_t x, uint32_t y, uint32_t dir) {
  Put8(out, (x >> 2) & 0xFF);
  Put8(out, ((x & 0x3) << 6) | ((y >> 4) & 0x3F));
  Put8(out, ((y & 0xF) << 4) | (dir & 0xF));
}

namespace {

void Put16s(Bytes& out, std::initializer_list<int16_t> values) {
  for (int16_t v : values) Put16(out, static_cast<uint16_t>(v));
}

// The looks from the head palette to the head direction, in every generation.
void PutPalettesAndHead(Bytes& out, const ActorLook& a) {
  Put16s(out, {a.headPalette, a.bodyPalette, a.headDirection});
}

// The guild, emblem, conduct and flags, with the flags 16 or 32 bits wide.
void PutGuildToFlags(Bytes& out, const ActorLook& a, bool wideFlags) {
  Put32(out, a.guildId);
  Put16s(out, {a.emblemVersion, a.conduct});
  if (wideFlags) {
    Put32(out, a.flags);
  } else {
    Put16(out, static_cast<uint16_t>(a.flags));
  }
  Put8(out, a.actionMode);
  Put8(out, a.sex);
}

// The old generations up to the lower headgear: speed, states, option, job, head, 16-bit weapon.
void PutOldHead(Bytes& out, const ActorLook& a) {
  Put16s(out, {a.speed, a.bodyState, a.healthState, static_cast<int16_t>(a.option), a.job, a.head,
               static_cast<int16_t>(a.weapon), a.lower});
}

void PutStandTail(Bytes& out, const ActorLook& a, bool stance) {
  PutPackedPosition(out, a.x, a.y, a.dir);
  Put8(out, a.xSize);
  Put8(out, a.ySize);
  if (stance) Put8(out, a.stance);
  Put16(out, static_cast<uint16_t>(a.level));
}

// The named generations from the object type to the shield.
void PutNamedHead(Bytes& out, uint16_t id, const ActorLook& a) {
  Put16(out, id);
  Put16(out, 0);  // the total length, written last
  Put8(out, a.type);
  Put32(out, a.id);
  Put16s(out, {a.speed, a.bodyState, a.healthState});
  Put32(out, a.option);
  Put16s(out, {a.job, a.head});
  Put32(out, a.weapon);
  Put32(out, a.shield);
  Put16(out, static_cast<uint16_t>(a.lower));
}

Bytes FinishNamed(Bytes out, const ActorLook& a) {
  Put16(out, static_cast<uint16_t>(a.titleStyle));
  out.insert(out.end(), a.name.begin(), a.name.end());
  out[2] = static_cast<uint8_t>(out.size() & 0xFF);
  out[3] = static_cast<uint8_t>(out.size() >> 8);
  return out;
}

Bytes StandNamed(uint16_t id, const ActorLook& a, bool stance) {
  Bytes p;
  PutNamedHead(p, id, a);
  Put16s(p, {a.middle, a.upper});
  PutPalettesAndHead(p, a);
  Put16(p, static_cast<uint16_t>(a.garment));
  PutGuildToFlags(p, a, true);
  PutStandTail(p, a, stance);
  return FinishNamed(std::move(p), a);
}

}  // namespace

Bytes ActorStandingPacket(const ActorLook& a) {
  Bytes p;
  Put16(p, 0x0078);
  Put8(p, a.type);
  Put32(p, a.id);
  PutOldHead(p, a);
  Put16s(p, {a.firstGarment, a.middle, a.upper});
  PutPalettesAndHead(p, a);
  PutGuildToFlags(p, a, false);
  PutStandTail(p, a, true);
  return p;
}

Bytes ActorSpawnedPacket(const ActorLook& a) {
  Bytes p;
  Put16(p, 0x0079);
  Put32(p, a.id);
  PutOldHead(p, a);
  Put16s(p, {a.firstGarment, a.middle, a.upper});
  PutPalettesAndHead(p, a);
  PutGuildToFlags(p, a, false);
  PutStandTail(p, a, false);
  return p;
}

Bytes ActorMovingPacket(const ActorLook& a) {
  Bytes p;
  Put16(p, 0x007B);
  Put32(p, a.id);
  PutOldHead(p, a);
  Put32(p, a.moveStart);
  Put16s(p, {a.firstGarment, a.middle, a.upper});
  PutPalettesAndHead(p, a);
  PutGuildToFlags(p, a, false);
  PutPackedMove(p, a.x, a.y, a.goalX, a.goalY);
  Put16(p, 0);  // two bytes no field names
  Put16(p, static_cast<uint16_t>(a.level));
  return p;
}

Bytes ActorStanding2Packet(const ActorLook& a) {
  Bytes p;
  Put16(p, 0x01D8);
  Put32(p, a.id);
  Put16s(p, {a.speed, a.bodyState, a.healthState, static_cast<int16_t>(a.option), a.job, a.head});
  Put32(p, a.weapon);
  Put32(p, a.shield);
  Put16s(p, {a.lower, a.middle, a.upper});
  PutPalettesAndHead(p, a);
  PutGuildToFlags(p, a, false);
  PutStandTail(p, a, true);
  return p;
}

Bytes ActorMovingNamedPacket(const ActorLook& a) {
  Bytes p;
  PutNamedHead(p, 0x0856, a);
  Put32(p, a.moveStart);
  Put16s(p, {a.middle, a.upper});
  PutPalettesAndHead(p, a);
  Put16(p, static_cast<uint16_t>(a.garment));
  PutGuildToFlags(p, a, true);
  PutPackedMove(p, a.x, a.y, a.goalX, a.goalY);
  Put16(p, 0);  // two bytes no field names
  Put16(p, static_cast<uint16_t>(a.level));
  return FinishNamed(std::move(p), a);
}

Bytes ActorStandingNamedPacket(const ActorLook& a) { return StandNamed(0x0857, a, true); }
Bytes ActorSpawnedNamedPacket(const ActorLook& a) { return StandNamed(0x0858, a, false); }

ActorLook DemoWalker() {
  ActorLook look;
  look.id = kDemoWalkerId;
  look.type = 0;
  look.job = 0;
  look.head = 2;
  look.sex = 1;
  look.x = kDemoWalkerX;
  look.y = kDemoWalkerY;
  look.level = 12;
  look.name = "Wanderer";
  return look;
}

ActorLook DemoNpc() {
  ActorLook look;
  look.id = kDemoNpcId;
  look.type = 6;
  look.job = kDemoNpcJob;
  look.x = kDemoNpcX;
  look.y = kDemoNpcY;
  look.dir = 4;
  look.name = "Guide Maren";
  return look;
}

ActorLook DemoMonster() {
  ActorLook look;
  look.id = kDemoMonsterId;
  look.type = 5;
  look.job = kDemoMonsterJob;
  look.x = kDemoMonsterX;
  look.y = kDemoMonsterY;
  look.dir = 6;
  look.level = 3;
  look.name = "Bloblet";
  return look;
}

Bytes ActorActionPacket(uint32_t sourceId, uint32_t targetId, int32_t damage, uint16_t count, uint8_t actionType) {
  Bytes p;
  Put16(p, 0x08C8);
  Put32(p, sourceId);
  Put32(p, targetId);
  Put32(p, 0);    // start time
  Put32(p, 600);  // source delay
  Put32(p, 400);  // target delay
  Put32(p, static_cast<uint32_t>(damage));
  Put8(p, 0);  // extra flag
  Put16(p, count);
  Put8(p, actionType);
  Put32(p, 0);  // second-hand damage
  return p;
}

Bytes ActorGonePacket(uint32_t actorId, uint8_t kind) {
  Bytes p;
  Put16(p, 0x0080);
  Put32(p, actorId);
  Put8(p, kind);
  return p;
}

Bytes StatusValuePacket(uint16_t kind, int32_t value) {
  Bytes p;
  Put16(p, 0x00B1);
  Put16(p, kind);
  Put32(p, static_cast<uint32_t>(value));
  return p;
}

std::vector<ItemEntry> DemoEquipment() {
  ItemEntry weapon;
  weapon.index = kDemoWeaponIndex;
  weapon.itemNumber = kDemoWeapon;
  weapon.type = 5;
  weapon.wearLocation = kDemoWeaponLocation;
  weapon.wornAt = kDemoWeaponLocation;
  weapon.refine = 3;
  ItemEntry armour;
  armour.index = kDemoArmourIndex;
  armour.itemNumber = kDemoArmour;
  armour.type = 4;
  armour.wearLocation = 0x10;
  return {weapon, armour};
}

std::vector<ItemEntry> DemoItems() {
  ItemEntry potions;
  potions.index = kDemoPotionIndex;
  potions.itemNumber = kDemoPotion;
  potions.count = 3;
  ItemEntry arrows;
  arrows.index = kDemoArrowIndex;
  arrows.itemNumber = kDemoArrow;
  arrows.type = 10;
  arrows.count = 10;
  return {potions, arrows};
}

Bytes MapPropertyPacket(int16_t mapKind, uint32_t bits) {
  Bytes p;
  Put16(p, 0x099B);
  Put16(p, static_cast<uint16_t>(mapKind));
  Put32(p, bits);
  return p;
}

Bytes NameCardPacket(uint32_t actorId, const std::string& name) {
  Bytes p;
  Put16(p, 0x0195);
  Put32(p, actorId);
  PutText(p, name, 24);
  for (int i = 0; i < 3; ++i) PutText(p, "", 24);
  return p;
}

void AddDemoMapScript(ScriptedServer& server, int walkIntervalMs) {
  // Keep-alives and time requests come whenever the client likes.
  server.Ignore(0x01C0).Ignore(0x0360).Ignore(0x08C9);
  // The names over the actors: the client asks when the pointer rests on one.
  server.AnswerWhileRepeating(0x0368, [](const Bytes& request, Bytes& reply) {
    const uint32_t id = request.size() >= 6 ? LoadLE32(request.data() + 2) : 0;
    for (const ActorLook& look : {DemoWalker(), DemoNpc(), DemoMonster()}) {
      if (look.id == id) reply = NameCardPacket(id, look.name);
    }
    return false;
  });
  server.Expect({0x7D, 0x00});
  Bytes first = IdOnlyPacket(kDemoChallengeId);
  for (const Bytes& items :
       {EquipItemListPacket(DemoEquipment()), NormalItemListPacket(DemoItems()),
        StatusValuePacket(22, kDemoBaseExpNext), StatusValuePacket(1, kDemoBaseExp),
        StatusValuePacket(23, kDemoJobExpNext), StatusValuePacket(2, kDemoJobExp), MapPropertyPacket(0, 0)}) {
    first.insert(first.end(), items.begin(), items.end());
  }
  for (const Bytes& actor : {ActorStandingNamedPacket(DemoWalker()), ActorStandingNamedPacket(DemoNpc()),
                             ActorStandingNamedPacket(DemoMonster())}) {
    first.insert(first.end(), actor.begin(), actor.end());
  }
  // The walk back comes with the monster's attack on the player (its account, as the login road
  // gives it); then the character leaves and stands at its start again.
  Bytes back = OtherActorMovesPacket(kDemoWalkerId, kDemoWalkerGoalX, kDemoWalkerY, kDemoWalkerX, kDemoWalkerY, 0);
  const Bytes attack = ActorActionPacket(kDemoMonsterId, login::kDemoAccountId, kDemoMonsterDamage, 1, 0);
  back.insert(back.end(), attack.begin(), attack.end());
  // The walk's tick is stamped as it goes out; a tick ahead of the client's estimate of the server
  // clock sets that at once, so the walk starts when it arrives.
  constexpr int kTickOffset = 12;
  constexpr uint32_t kTickBase = 60000;
  server.RepeatUntilPeerClose(
      first,
      {OtherActorMovesPacket(kDemoWalkerId, kDemoWalkerX, kDemoWalkerY, kDemoWalkerGoalX, kDemoWalkerY, 0), back,
       ActorGonePacket(kDemoWalkerId, 0), ActorStandingNamedPacket(DemoWalker())},
      walkIntervalMs, kTickOffset, kTickBase);
}

void PutEquipItem67(Bytes& out, const ItemEntry& item) {
  Put16(out, static_cast<uint16_t>(item.index));
  Put32(out, static_cast<uint32_t>(item.itemNumber));
  Put8(out, item.type);
  Put32(out, item.wearLocation);
  Put32(out, item.wornAt);
  Put8(out, item.refine);
  for (int32_t card : item.cards) Put32(out, static_cast<uint32_t>(card));
  Put32(out, item.expireTime);
  Put16(out, item.extra2);
  Put16(out, item.viewNumber);
  Put8(out, 0);
  for (const ItemEntry::Option& option : item.options) {
    Put16(out, option.id);
    Put16(out, option.value);
    Put8(out, option.parameter);
  }
  Put8(out, (item.identified ? 1u : 0u) | (item.damaged ? 2u : 0u) | (item.favourite ? 4u : 0u));
}

void PutNormalItem34(Bytes& out, const ItemEntry& item) {
  Put16(out, static_cast<uint16_t>(item.index));
  Put32(out, static_cast<uint32_t>(item.itemNumber));
  Put8(out, item.type);
  Put16(out, static_cast<uint16_t>(item.count));
  Put32(out, item.wornAt);
  for (int32_t card : item.cards) Put32(out, static_cast<uint32_t>(card));
  Put32(out, item.expireTime);
  Put8(out, (item.identified ? 1u : 0u) | (item.favourite ? 2u : 0u));
}

namespace {

Bytes ItemListPacket(uint16_t id, const std::vector<ItemEntry>& items, void (*put)(Bytes&, const ItemEntry&)) {
  Bytes p;
  Put16(p, id);
  Put16(p, 0);
  for (const ItemEntry& item : items) put(p, item);
  p[2] = static_cast<uint8_t>(p.size() & 0xFF);
  p[3] = static_cast<uint8_t>((p.size() >> 8) & 0xFF);
  return p;
}

}  // namespace

Bytes EquipItemListPacket(const std::vector<ItemEntry>& items) { return ItemListPacket(0x0A0D, items, PutEquipItem67); }
Bytes NormalItemListPacket(const std::vector<ItemEntry>& items) {
  return ItemListPacket(0x0991, items, PutNormalItem34);
}

Bytes IdOnlyPacket(uint16_t id) {
  Bytes p;
  Put16(p, id);
  return p;
}

Bytes ZeroPacket(uint16_t id, size_t length, bool variable) {
  Bytes p(length < 2 ? 2 : length, 0);
  p[0] = static_cast<uint8_t>(id & 0xFF);
  p[1] = static_cast<uint8_t>(id >> 8);
  if (variable && p.size() >= 4) {
    p[2] = static_cast<uint8_t>(p.size() & 0xFF);
    p[3] = static_cast<uint8_t>((p.size() >> 8) & 0xFF);
  }
  return p;
}

}  // namespace kestest

#include "serverpackets/mappackets.h"

#include <initializer_list>
#include <utility>

namespace serverpackets {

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

// The name, then the whole length into the field at offset 2.
Bytes PutNameAndLength(Bytes out, const ActorLook& a) {
  out.insert(out.end(), a.name.begin(), a.name.end());
  out[2] = static_cast<uint8_t>(out.size() & 0xFF);
  out[3] = static_cast<uint8_t>(out.size() >> 8);
  return out;
}

Bytes FinishNamed(Bytes out, const ActorLook& a) {
  Put16(out, static_cast<uint16_t>(a.titleStyle));
  return PutNameAndLength(std::move(out), a);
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

Bytes ActorGaugePacket(uint16_t id, const ActorLook& a) {
  struct Form {
    uint16_t id;
    bool moving, stance, charId, bodyStyle;
  };
  constexpr Form kForms[] = {
      {0x0915, false, true, false, false},  {0x09DD, false, true, true, false},  {0x09FF, false, true, true, true},
      {0x090F, false, false, false, false}, {0x09DC, false, false, true, false}, {0x09FE, false, false, true, true},
      {0x0914, true, false, false, false},  {0x09DB, true, false, true, false},  {0x09FD, true, false, true, true},
  };
  const Form* form = nullptr;
  for (const Form& f : kForms) form = f.id == id ? &f : form;
  if (!form) return {};
  Bytes p;
  Put16(p, id);
  Put16(p, 0);  // the total length, written last
  Put8(p, a.type);
  Put32(p, a.id);
  if (form->charId) Put32(p, a.charId);
  Put16s(p, {a.speed, a.bodyState, a.healthState});
  Put32(p, a.option);
  Put16s(p, {a.job, a.head});
  Put32(p, a.weapon);
  Put32(p, a.shield);
  Put16(p, static_cast<uint16_t>(a.lower));
  if (form->moving) Put32(p, a.moveStart);
  Put16s(p, {a.middle, a.upper});
  PutPalettesAndHead(p, a);
  Put16(p, static_cast<uint16_t>(a.garment));
  PutGuildToFlags(p, a, true);
  if (form->moving) {
    PutPackedMove(p, a.x, a.y, a.goalX, a.goalY);
    Put16(p, 0);  // two bytes no field names
    Put16(p, static_cast<uint16_t>(a.level));
  } else {
    PutStandTail(p, a, form->stance);
  }
  Put16(p, static_cast<uint16_t>(a.titleStyle));
  Put32(p, static_cast<uint32_t>(a.maxHp));
  Put32(p, static_cast<uint32_t>(a.hp));
  Put8(p, a.gaugeFlag);
  if (form->bodyStyle) Put16(p, static_cast<uint16_t>(a.bodyStyle));
  return PutNameAndLength(std::move(p), a);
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

Bytes SkillCastPacket(uint32_t casterId, uint32_t targetId, uint16_t skill, uint32_t castMs) {
  Bytes p;
  Put16(p, 0x07FB);
  Put32(p, casterId);
  Put32(p, targetId);
  Put16(p, 0);  // cell x
  Put16(p, 0);  // cell y
  Put16(p, skill);
  Put32(p, 0);  // property
  Put32(p, castMs);
  Put8(p, 0);  // not quiet
  return p;
}

Bytes GroundUnitPacket(uint32_t unitId, uint32_t creatorId, int16_t x, int16_t y, uint8_t kind) {
  Bytes p;
  Put16(p, 0x011F);
  Put32(p, unitId);
  Put32(p, creatorId);
  Put16(p, static_cast<uint16_t>(x));
  Put16(p, static_cast<uint16_t>(y));
  Put8(p, kind);
  Put8(p, 0);  // not used
  return p;
}

Bytes GroundCastPacket(uint32_t casterId, uint16_t x, uint16_t y, uint16_t skill, uint32_t castMs) {
  Bytes p;
  Put16(p, 0x0B1A);
  Put32(p, casterId);
  Put32(p, 0);  // no target: the cell
  Put16(p, x);
  Put16(p, y);
  Put16(p, skill);
  Put32(p, 0);  // property
  Put32(p, castMs);
  Put8(p, 0);   // not quiet
  Put32(p, 0);  // not used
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

Bytes MapPropertyPacket(int16_t mapKind, uint32_t bits) {
  Bytes p;
  Put16(p, 0x099B);
  Put16(p, static_cast<uint16_t>(mapKind));
  Put32(p, bits);
  return p;
}

Bytes StateChangePacket(uint32_t actorId, int16_t bodyState, uint16_t option, uint32_t effectState) {
  Bytes p;
  Put16(p, 0x0229);
  Put32(p, actorId);
  Put16(p, static_cast<uint16_t>(bodyState));
  Put16(p, option);
  Put32(p, effectState);
  Put8(p, 0);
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

Bytes PartyNameCardPacket(uint32_t actorId, const std::string& name, const std::string& party) {
  Bytes p;
  Put16(p, 0x0195);
  Put32(p, actorId);
  PutText(p, name, 24);
  PutText(p, party, 24);
  for (int i = 0; i < 2; ++i) PutText(p, "", 24);
  return p;
}

Bytes PartyInvitationPacket(uint32_t partyId, const std::string& partyName) {
  Bytes p;
  Put16(p, 0x02C6);
  Put32(p, partyId);
  PutText(p, partyName, 24);
  return p;
}

Bytes PartyListPacket(const std::string& partyName, const std::vector<PartyMemberInfo>& members) {
  Bytes p;
  Put16(p, 0x0AE5);
  Put16(p, 0);
  PutText(p, partyName, 24);
  for (const PartyMemberInfo& m : members) {
    Put32(p, m.accountId);
    Put32(p, m.characterId);
    PutText(p, m.name, 24);
    PutText(p, m.mapName, 16);
    Put8(p, m.role);
    Put8(p, m.offline);
    Put16(p, m.job);
    Put16(p, m.level);
  }
  return SetLength(p);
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

using ItemPut = void (*)(Bytes&, const ItemEntry&);

Bytes ItemListPacket(uint16_t id, const std::vector<ItemEntry>& items, ItemPut put) {
  Bytes p;
  Put16(p, id);
  Put16(p, 0);
  for (const ItemEntry& item : items) put(p, item);
  return SetLength(p);
}

Bytes ItemListPartPacket(uint16_t id, uint8_t container, const std::vector<ItemEntry>& items, ItemPut put) {
  Bytes p;
  Put16(p, id);
  Put16(p, 0);
  Put8(p, container);
  for (const ItemEntry& item : items) put(p, item);
  return SetLength(p);
}

}  // namespace

Bytes EquipItemListPacket(const std::vector<ItemEntry>& items) { return ItemListPacket(0x0A0D, items, PutEquipItem67); }
Bytes NormalItemListPacket(const std::vector<ItemEntry>& items) {
  return ItemListPacket(0x0991, items, PutNormalItem34);
}

Bytes ItemListStartPacket(uint8_t container, const std::string& name) {
  Bytes p;
  Put16(p, 0x0B08);
  Put16(p, 0);
  Put8(p, container);
  p.insert(p.end(), name.begin(), name.end());
  return SetLength(p);
}

Bytes ItemListNormalPartPacket(uint8_t container, const std::vector<ItemEntry>& items) {
  return ItemListPartPacket(0x0B09, container, items, PutNormalItem34);
}

Bytes ItemListEquipPartPacket(uint8_t container, const std::vector<ItemEntry>& items) {
  return ItemListPartPacket(0x0B0A, container, items, PutEquipItem67);
}

Bytes ItemListEndPacket(uint8_t container, uint8_t result) {
  Bytes p;
  Put16(p, 0x0B0B);
  Put8(p, container);
  Put8(p, result);
  return p;
}

Bytes ActorChatPacket(uint32_t speakerId, const std::string& text) {
  Bytes p;
  Put16(p, 0x008D);
  Put16(p, 0);
  Put32(p, speakerId);
  p.insert(p.end(), text.begin(), text.end());
  return SetLength(p);
}

Bytes OwnChatPacket(const std::string& text) {
  Bytes p;
  Put16(p, 0x008E);
  Put16(p, 0);
  p.insert(p.end(), text.begin(), text.end());
  return SetLength(p);
}

Bytes PartyChatPacket(uint32_t accountId, const std::string& text) {
  Bytes p;
  Put16(p, 0x0109);
  Put16(p, 0);
  Put32(p, accountId);
  p.insert(p.end(), text.begin(), text.end());
  return SetLength(p);
}

Bytes MsgNoticePacket(uint16_t messageId) {
  Bytes p;
  Put16(p, 0x0291);
  Put16(p, messageId);
  return p;
}

Bytes SkillUsePacket(uint16_t skill, int32_t level, uint32_t targetId, uint32_t sourceId, uint8_t result) {
  Bytes p;
  Put16(p, 0x09CB);
  Put16(p, skill);
  Put32(p, static_cast<uint32_t>(level));
  Put32(p, targetId);
  Put32(p, sourceId);
  Put8(p, result);
  return p;
}

Bytes WhisperPacket(const std::string& sender, const std::string& text) {
  Bytes p;
  Put16(p, 0x0097);
  Put16(p, 0);
  PutText(p, sender, 24);
  Put32(p, 0);  // not a flagged sender
  p.insert(p.end(), text.begin(), text.end());
  return SetLength(p);
}

Bytes CodedWhisperPacket(uint32_t code, const std::string& sender, const std::string& text) {
  Bytes p;
  Put16(p, 0x09DE);
  Put16(p, 0);
  Put32(p, code);
  PutText(p, sender, 24);
  Put8(p, 0);  // not a flagged sender
  p.insert(p.end(), text.begin(), text.end());
  return SetLength(p);
}

Bytes WhisperResultPacket(uint8_t result, uint32_t charId) {
  Bytes p;
  Put16(p, 0x09DF);
  Put8(p, result);
  Put32(p, charId);
  return p;
}

Bytes WhisperBlockResultPacket(uint8_t kind, uint8_t result) {
  Bytes p;
  Put16(p, 0x00D1);
  Put8(p, kind);
  Put8(p, result);
  return p;
}

Bytes ServerTimePacket(uint32_t tick) {
  Bytes p;
  Put16(p, 0x007F);
  Put32(p, tick);
  return p;
}

Bytes ItemUsedPacket(int16_t index, int32_t itemNumber, uint32_t actorId, int16_t left, bool used) {
  Bytes p;
  Put16(p, 0x01C8);
  Put16(p, static_cast<uint16_t>(index));
  Put32(p, static_cast<uint32_t>(itemNumber));
  Put32(p, actorId);
  Put16(p, static_cast<uint16_t>(left));
  Put8(p, used ? 1 : 0);
  return p;
}

Bytes EmotionPacket(uint32_t actorId, uint8_t emotion) {
  Bytes p;
  Put16(p, 0x00C0);
  Put32(p, actorId);
  p.push_back(emotion);
  return p;
}

Bytes ActorEffectPacket(uint32_t actorId, int32_t effect) {
  Bytes p;
  Put16(p, 0x01F3);
  Put32(p, actorId);
  Put32(p, static_cast<uint32_t>(effect));
  return p;
}

namespace {

Bytes NpcTextPacket(uint16_t id, uint32_t npcId, const std::string& text) {
  Bytes p;
  Put16(p, id);
  Put16(p, 0);
  Put32(p, npcId);
  p.insert(p.end(), text.begin(), text.end());
  return SetLength(p);
}

Bytes NpcIdPacket(uint16_t id, uint32_t npcId) {
  Bytes p;
  Put16(p, id);
  Put32(p, npcId);
  return p;
}

}  // namespace

Bytes DialogTextPacket(uint32_t npcId, const std::string& text) { return NpcTextPacket(0x00B4, npcId, text); }
Bytes NextButtonPacket(uint32_t npcId) { return NpcIdPacket(0x00B5, npcId); }
Bytes CloseButtonPacket(uint32_t npcId) { return NpcIdPacket(0x00B6, npcId); }
Bytes ChoiceMenuPacket(uint32_t npcId, const std::string& menu) { return NpcTextPacket(0x00B7, npcId, menu); }
Bytes NpcTextInputPacket(uint32_t npcId) { return NpcIdPacket(0x01D4, npcId); }
Bytes IllustrationPacket(const std::string& name, uint8_t place) {
  Bytes p;
  Put16(p, 0x01B3);
  PutText(p, name, 64);
  Put8(p, place);
  return p;
}
Bytes DroppedItemPacket(uint32_t groundId, int32_t itemNumber, int16_t x, int16_t y, int16_t count, uint8_t subX,
                        uint8_t subY) {
  Bytes p;
  Put16(p, 0x009E);
  Put32(p, groundId);
  Put32(p, static_cast<uint32_t>(itemNumber));
  Put8(p, 1);  // identified
  Put16(p, static_cast<uint16_t>(x));
  Put16(p, static_cast<uint16_t>(y));
  Put8(p, subX);
  Put8(p, subY);
  Put16(p, static_cast<uint16_t>(count));
  return p;
}

Bytes GroundItemGonePacket(uint32_t groundId) {
  Bytes p;
  Put16(p, 0x00A1);
  Put32(p, groundId);
  return p;
}

Bytes ItemRemovedPacket(int16_t index, int16_t count) {
  Bytes p;
  Put16(p, 0x00AF);
  Put16(p, static_cast<uint16_t>(index));
  Put16(p, static_cast<uint16_t>(count));
  return p;
}

Bytes ShopStockPacket(const std::vector<ShopStockEntry>& stock) {
  Bytes p;
  Put16(p, 0x00C6);
  Put16(p, 0);
  for (const ShopStockEntry& row : stock) {
    Put32(p, static_cast<uint32_t>(row.price));
    Put32(p, static_cast<uint32_t>(row.price));
    Put8(p, row.type);
    Put32(p, static_cast<uint32_t>(row.itemNumber));
  }
  return SetLength(p);
}

Bytes ParaShopStockPacket(const std::vector<ParaStockEntry>& stock) {
  constexpr size_t kCards = 4;
  Bytes p;
  Put16(p, 0x0AA9);
  Put16(p, 0);
  for (const ParaStockEntry& row : stock) {
    Put32(p, static_cast<uint32_t>(row.itemNumber));
    Put8(p, row.type);
    Put32(p, static_cast<uint32_t>(row.price));
    Put32(p, static_cast<uint32_t>(row.stock));
    Put16(p, row.weightTenths);
    Put8(p, 0);  // refine
    for (size_t i = 0; i < kCards; ++i) Put32(p, 0);
    Put16(p, row.index);
  }
  return SetLength(p);
}

Bytes ParaPurchaseResultPacket(bool bought, const std::vector<ParaBoughtEntry>& rows) {
  constexpr size_t kCards = 4;
  Bytes p;
  Put16(p, 0x0AAB);
  Put16(p, 0);
  Put8(p, bought ? 1 : 0);
  for (const ParaBoughtEntry& row : rows) {
    Put32(p, static_cast<uint32_t>(row.itemNumber));
    Put16(p, static_cast<uint16_t>(row.count));
    Put32(p, static_cast<uint32_t>(row.price));
    Put8(p, 0);  // refine
    for (size_t i = 0; i < kCards; ++i) Put32(p, 0);
    Put16(p, row.index);
  }
  return SetLength(p);
}

Bytes NpcBuyResultPacket(uint8_t result) {
  Bytes p;
  Put16(p, 0x00CA);
  Put8(p, result);
  return p;
}

Bytes StorageCountsPacket(int16_t count, int16_t capacity) {
  Bytes p;
  Put16(p, 0x00F2);
  Put16(p, static_cast<uint16_t>(count));
  Put16(p, static_cast<uint16_t>(capacity));
  return p;
}

Bytes StorageItemAddedPacket(const ItemEntry& item) {
  Bytes p;
  Put16(p, 0x0A0A);
  Put16(p, static_cast<uint16_t>(item.index));
  Put32(p, static_cast<uint32_t>(item.count));
  Put32(p, static_cast<uint32_t>(item.itemNumber));
  Put8(p, item.type);
  Put8(p, item.identified ? 1 : 0);
  Put8(p, item.damaged ? 1 : 0);
  Put8(p, item.refine);
  for (int32_t card : item.cards) Put32(p, static_cast<uint32_t>(card));
  for (const ItemEntry::Option& option : item.options) {
    Put16(p, option.id);
    Put16(p, option.value);
    Put8(p, option.parameter);
  }
  return p;
}

Bytes StorageClosedPacket() {
  Bytes p;
  Put16(p, 0x00F8);
  return p;
}

Bytes QuitAnswerPacket(int16_t result) {
  Bytes p;
  Put16(p, 0x018B);
  Put16(p, static_cast<uint16_t>(result));
  return p;
}

Bytes PickupResultPacket(const ItemEntry& item, uint8_t result) {
  Bytes p;
  Put16(p, 0x0A37);
  Put16(p, static_cast<uint16_t>(item.index));
  Put16(p, static_cast<uint16_t>(item.count));
  Put32(p, static_cast<uint32_t>(item.itemNumber));
  Put8(p, item.identified ? 1 : 0);
  Put8(p, item.damaged ? 1 : 0);
  Put8(p, item.refine);
  for (int32_t card : item.cards) Put32(p, static_cast<uint32_t>(card));
  Put32(p, item.wearLocation);
  Put8(p, item.type);
  Put8(p, result);
  Put32(p, item.expireTime);
  Put16(p, item.extra2);
  for (const ItemEntry::Option& option : item.options) {
    Put16(p, option.id);
    Put16(p, option.value);
    Put8(p, option.parameter);
  }
  Put8(p, item.favourite ? 1 : 0);
  Put16(p, item.viewNumber);
  return p;
}

Bytes PlayerStatusPacket(uint16_t statusId, int32_t value) {
  Bytes p;
  Put16(p, 0x00B0);
  Put16(p, statusId);
  Put32(p, static_cast<uint32_t>(value));
  return p;
}

Bytes StatusChangePacket(int16_t status, uint32_t actorId, bool on, int32_t totalMs, int32_t remainingMs,
                         int32_t value1, int32_t value2, int32_t value3) {
  Bytes p;
  Put16(p, 0x0983);
  Put16(p, static_cast<uint16_t>(status));
  Put32(p, actorId);
  Put8(p, on ? 1 : 0);
  for (int32_t v : {totalMs, remainingMs, value1, value2, value3}) Put32(p, static_cast<uint32_t>(v));
  return p;
}

Bytes SkillCooldownPacket(uint16_t skill, uint32_t ms) {
  Bytes p;
  Put16(p, 0x043D);
  Put16(p, skill);
  Put32(p, ms);
  return p;
}

Bytes SphereCountPacket(uint32_t actorId, int16_t count) {
  Bytes p;
  Put16(p, 0x01D0);
  Put32(p, actorId);
  Put16(p, static_cast<uint16_t>(count));
  return p;
}

Bytes ShortcutListPacket(int8_t page, uint16_t kind, const std::vector<ShortcutEntry>& entries) {
  constexpr size_t kSlots = 38;
  Bytes p;
  Put16(p, 0x0B20);
  Put8(p, static_cast<uint8_t>(page));
  Put16(p, kind);
  for (size_t n = 0; n < kSlots; ++n) {
    const ShortcutEntry entry = n < entries.size() ? entries[n] : ShortcutEntry{};
    Put8(p, entry.kind);
    Put32(p, entry.id);
    Put16(p, entry.count);
  }
  return p;
}

Bytes ShopSignPacket(uint32_t ownerId, const std::string& title) {
  Bytes p;
  Put16(p, 0x0131);
  Put32(p, ownerId);
  PutText(p, title, 80);
  return p;
}

namespace {

void PutVendorWares(Bytes& p, const std::vector<VendorWare>& wares) {
  for (const VendorWare& w : wares) {
    const ItemEntry& item = w.item;
    Put32(p, w.price);
    Put16(p, static_cast<uint16_t>(item.count));
    Put16(p, static_cast<uint16_t>(item.index));
    Put8(p, item.type);
    Put32(p, static_cast<uint32_t>(item.itemNumber));
    Put8(p, item.identified ? 1 : 0);
    Put8(p, item.damaged ? 1 : 0);
    Put8(p, item.refine);
    for (int32_t card : item.cards) Put32(p, static_cast<uint32_t>(card));
    for (const ItemEntry::Option& o : item.options) {
      Put16(p, o.id);
      Put16(p, o.value);
      Put8(p, o.parameter);
    }
    Put32(p, item.wearLocation);
    Put16(p, 0);  // extra value 3
  }
}

}  // namespace

Bytes VendorStockPacket(uint32_t ownerId, uint32_t shopId, const std::vector<VendorWare>& wares) {
  Bytes p;
  Put16(p, 0x0800);
  Put16(p, 0);
  Put32(p, ownerId);
  Put32(p, shopId);
  PutVendorWares(p, wares);
  return SetLength(p);
}

Bytes ShopListingPacket(uint32_t ownerId, uint32_t shopId, bool own, uint32_t leftMs,
                        const std::vector<VendorWare>& wares) {
  Bytes p;
  Put16(p, 0x0A8D);
  Put16(p, 0);
  Put32(p, ownerId);
  Put32(p, shopId);
  Put8(p, own ? 1 : 0);
  Put32(p, leftMs);
  PutVendorWares(p, wares);
  return SetLength(p);
}

Bytes ShopItemSoldPacket(int16_t index, int16_t amount) {
  Bytes p;
  Put16(p, 0x0137);
  Put16(p, static_cast<uint16_t>(index));
  Put16(p, static_cast<uint16_t>(amount));
  return p;
}

Bytes BuyingStoreSetupPacket(uint8_t slots) {
  Bytes p;
  Put16(p, 0x0810);
  Put8(p, slots);
  return p;
}

Bytes BuyingStoreListPacket(uint32_t accountId, uint32_t limit, const std::vector<WantedGood>& goods) {
  Bytes p;
  Put16(p, 0x0813);
  Put16(p, 0);
  Put32(p, accountId);
  Put32(p, limit);
  for (const WantedGood& good : goods) {
    Put32(p, good.price);
    Put16(p, static_cast<uint16_t>(good.count));
    Put8(p, good.type);
    Put32(p, good.itemNumber);
  }
  return SetLength(p);
}

Bytes BuyingStorePurchasePacket(uint32_t itemNumber, int16_t amount, uint32_t raru) {
  Bytes p;
  Put16(p, 0x081B);
  Put32(p, itemNumber);
  Put16(p, static_cast<uint16_t>(amount));
  Put32(p, raru);
  return p;
}

Bytes StatusBlockPacket(const StatusSheet& sheet) {
  Bytes p;
  Put16(p, 0x00BD);
  Put16(p, static_cast<uint16_t>(sheet.points));
  for (size_t i = 0; i < 6; ++i) {
    Put8(p, sheet.stats[i]);
    Put8(p, sheet.costs[i]);
  }
  for (int16_t value : sheet.derived) Put16(p, static_cast<uint16_t>(value));
  return p;
}

Bytes StatusPointCostPacket(uint16_t statusId, uint8_t cost) {
  Bytes p;
  Put16(p, 0x00BE);
  Put16(p, statusId);
  Put8(p, cost);
  return p;
}

Bytes StatusRaiseResultPacket(uint16_t statusId, bool done, uint8_t value) {
  Bytes p;
  Put16(p, 0x00BC);
  Put16(p, statusId);
  Put8(p, done ? 1 : 0);
  Put8(p, value);
  return p;
}

Bytes QuestAddedPacket(uint32_t questId, uint32_t huntId, uint32_t monster, uint16_t goal, const std::string& name) {
  Bytes p;
  Put16(p, 0x0B0C);
  Put32(p, questId);
  Put8(p, 1);
  Put32(p, 0);
  Put32(p, 0);
  Put16(p, 1);
  Put32(p, huntId);
  Put32(p, 0);
  Put32(p, 0);  // kind
  Put32(p, monster);
  Put16(p, 0xFFFF);
  Put16(p, 0xFFFF);
  Put16(p, goal);
  PutText(p, name, 24);
  p.resize(155, 0);
  return p;
}

Bytes MiniMapMarkPacket(uint32_t npcId, uint8_t markId, uint32_t x, uint32_t y, uint32_t colour) {
  Bytes p;
  Put16(p, 0x0144);
  Put32(p, npcId);
  Put32(p, 1);
  Put32(p, x);
  Put32(p, y);
  Put8(p, markId);
  Put32(p, colour);
  return p;
}

Bytes HuntingProgressPacket(uint32_t questId, uint32_t huntId, int16_t needed, int16_t reached) {
  Bytes p;
  Put16(p, 0x09FA);
  Put16(p, 0);
  Put16(p, 0);
  Put32(p, questId);
  Put32(p, huntId);
  Put16(p, static_cast<uint16_t>(needed));
  Put16(p, static_cast<uint16_t>(reached));
  return SetLength(p);
}

Bytes MailBoxOpenPacket(uint8_t result) {
  Bytes p;
  Put16(p, 0x09E7);
  Put8(p, result);
  return p;
}

namespace {

void PutMailId64(Bytes& p, int64_t id) {
  Put32(p, static_cast<uint32_t>(id));
  Put32(p, static_cast<uint32_t>(static_cast<uint64_t>(id) >> 32));
}

}  // namespace

Bytes MailListPacket(int64_t mailId, const std::string& sender, const std::string& title, int32_t seconds,
                     uint8_t flags) {
  Bytes p;
  Put16(p, 0x0AC2);
  Put16(p, 0);
  Put8(p, 1);
  Put8(p, 0);  // box kind
  PutMailId64(p, mailId);
  Put8(p, 0);
  Put8(p, flags);
  PutText(p, sender, 24);
  Put32(p, static_cast<uint32_t>(seconds));
  Put16(p, static_cast<uint16_t>(title.size()));
  p.insert(p.end(), title.begin(), title.end());
  return SetLength(p);
}

Bytes MailContentsPacket(int64_t mailId, const std::string& body, int64_t raru, const std::vector<MailItem>& items) {
  constexpr size_t kMailItemBytes = 59;
  Bytes p;
  Put16(p, 0x09EB);
  Put16(p, 0);
  Put8(p, 0);  // box kind
  PutMailId64(p, mailId);
  Put16(p, static_cast<uint16_t>(body.size()));
  PutMailId64(p, raru);
  Put8(p, static_cast<uint8_t>(items.size()));
  p.insert(p.end(), body.begin(), body.end());
  for (const MailItem& item : items) {
    const size_t start = p.size();
    Put16(p, item.count);
    Put32(p, item.itemNumber);
    Put8(p, 1);  // identified
    p.resize(start + kMailItemBytes, 0);
  }
  return SetLength(p);
}

Bytes MailTakenPacket(uint16_t id, int64_t mailId, uint8_t kind, uint8_t result) {
  Bytes p;
  Put16(p, id);
  PutMailId64(p, mailId);
  Put8(p, kind);
  Put8(p, result);
  return p;
}

Bytes NamedCharacterPacket(uint32_t id, uint32_t job, int16_t x, int16_t y, uint8_t sex, int16_t head,
                           const std::string& name) {
  Bytes p;
  Put16(p, 0x0A89);
  Put32(p, id);
  Put32(p, job);
  Put16(p, static_cast<uint16_t>(x));
  Put16(p, static_cast<uint16_t>(y));
  Put8(p, sex);
  Put16(p, static_cast<uint16_t>(head));
  Put32(p, 0);                              // weapon
  Put32(p, 0);                              // shield
  for (int i = 0; i < 6; ++i) Put16(p, 0);  // headgear, palettes, garment
  PutText(p, name, 24);
  return p;
}

Bytes RateInfoPacket(int32_t exp, int32_t death, int32_t drop, const std::vector<RateEntryFields>& entries) {
  constexpr size_t kRateHeadBytes = 16;
  constexpr size_t kRateEntryBytes = 13;
  Bytes p;
  Put16(p, 0x097B);
  Put16(p, static_cast<uint32_t>(kRateHeadBytes + kRateEntryBytes * entries.size()));
  Put32(p, static_cast<uint32_t>(exp));
  Put32(p, static_cast<uint32_t>(death));
  Put32(p, static_cast<uint32_t>(drop));
  for (const RateEntryFields& entry : entries) {
    Put8(p, entry.source);
    Put32(p, static_cast<uint32_t>(entry.exp));
    Put32(p, static_cast<uint32_t>(entry.death));
    Put32(p, static_cast<uint32_t>(entry.drop));
  }
  return p;
}

Bytes SkillListPacket(const std::vector<SkillEntry>& skills) {
  Bytes p;
  Put16(p, 0x010F);
  Put16(p, 0);
  for (const SkillEntry& skill : skills) {
    Put16(p, skill.id);
    Put32(p, static_cast<uint32_t>(skill.kind));
    Put16(p, skill.level);
    Put16(p, skill.spCost);
    Put16(p, skill.range);
    PutText(p, skill.name, 24);
    Put8(p, skill.raisable);
  }
  return SetLength(p);
}

Bytes SkillRaisedPacket(const SkillEntry& skill) {
  Bytes p;
  Put16(p, 0x010E);
  Put16(p, skill.id);
  Put16(p, skill.level);
  Put16(p, skill.spCost);
  Put16(p, skill.range);
  Put8(p, skill.raisable);
  return p;
}

Bytes RefiningOpenPacket() {
  Bytes p;
  Put16(p, 0x0AA0);
  return p;
}

Bytes RefineMaterialsPacket(int16_t index, uint8_t blessingNeeded, const std::vector<RefineMaterialEntry>& entries) {
  Bytes p;
  Put16(p, 0x0AA2);
  Put16(p, 0);
  Put16(p, static_cast<uint16_t>(index));
  Put8(p, blessingNeeded);
  for (const RefineMaterialEntry& e : entries) {
    Put32(p, e.itemNumber);
    Put8(p, e.chance);
    Put32(p, e.cost);
  }
  return SetLength(p);
}

Bytes RefineResultPacket(int16_t result, int16_t index, int16_t level) {
  Bytes p;
  Put16(p, 0x0188);
  Put16(p, static_cast<uint16_t>(result));
  Put16(p, static_cast<uint16_t>(index));
  Put16(p, static_cast<uint16_t>(level));
  return p;
}

}  // namespace serverpackets

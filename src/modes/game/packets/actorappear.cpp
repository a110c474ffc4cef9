// Actors coming into view: standing, just spawned, or walking, in every generation of layout. Each
// packet becomes an entry record for the actor found by its id, or for a new actor of the class its
// job and type choose; then its pet accessory, its guild from the headgear fields, its emblem
// window, the mini map's markers and, last, the effects its level and flags keep. The latest
// generations also carry a health gauge, which monsters, characters and companions show under them,
// and a champion monster starts its effect as it comes into view.
#include <span>
#include <string>
#include <string_view>

#include "actors/actornamecardholder.h"
#include "actors/gameactor.h"
#include "actors/pc.h"
#include "context/companionstate.h"
#include "context/contextaccess.h"
#include "context/interfacestate.h"
#include "context/jobrulesset.h"
#include "context/optionbits.h"
#include "context/petoperations.h"
#include "context/playerpacketvalues.h"
#include "context/servertimesync.h"
#include "core/config/clientinfo.h"
#include "data/championmonstermgr.h"
#include "data/playernamedictionary.h"
#include "modes/game/gamemodeaccess.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/markertables.h"
#include "modes/game/packets/actorappear.h"
#include "modes/game/packets/actorappearlayouts.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/packets/packedmoves.h"
#include "platform/codepage.h"
#include "platform/log.h"
#include "world/world.h"

namespace {

constexpr int32_t kPetHead = 32;
constexpr int32_t kAppearEffect = 344;
constexpr int kNamedPlayerExisting = kActorMsgEnterStanding2;
constexpr int kNamedPlayerNew = kActorMsgSpawnStanding2;

// The packet's fields as its layout places them; an absent field, or one past the packet's end,
// reads 0. Made only by ReadFields, which sets every field (no zeroing first: a packet of actors
// coming into view is the most frequent a crowded map gets).
struct AppearFields {
  int32_t type;  // -1: the generation has no type byte
  int32_t id, speed, bodyState, healthState, option, job, head, weapon, shield;
  int32_t lower, firstGarment, middle, upper, headPalette, bodyPalette, headDirection;
  int32_t garment, guildId, emblemVersion, conduct, flags, actionMode, sex;
  int32_t xSize, ySize, stance;
  int16_t level, titleStyle;
  bool hasTitleStyle;
  int32_t maxHp, hp, gaugeFlag, charId, bodyStyle;
  uint32_t moveStart;
  PackedPosition position;
  PackedMove move;
};

// Reads at a layout's offsets; an absent field (offset -1) reads 0. The named generations end in
// the name, after every fixed field: a packet that reaches its name holds them all and is read
// without a check per field (a packet of actors coming into view is the most frequent a crowded map
// gets). Any other packet is read through the view, which answers 0 past its end.
struct WholeReads {
  const uint8_t* data;
  int32_t I16(size_t at) const { return static_cast<int16_t>(LoadLE16(data + at)); }
  int32_t I32(size_t at) const { return static_cast<int32_t>(LoadLE32(data + at)); }
  int32_t U8(size_t at) const { return data[at]; }
  std::span<const uint8_t> Bytes(size_t at, size_t size) const { return {data + at, size}; }
};
struct ViewReads {
  const PacketView& view;
  int32_t I16(size_t at) const { return view.I16(at); }
  int32_t I32(size_t at) const { return view.I32(at); }
  int32_t U8(size_t at) const { return view.U8(at); }
  std::span<const uint8_t> Bytes(size_t at, size_t size) const { return view.Bytes(at, size); }
};

// Most of a layout's fields are there: the read is the straight path, an absent field the branch.
template <class Reads>
struct FieldReads {
  Reads reads;
  int32_t I16(int16_t offset) const {
    if (offset < 0) [[unlikely]] {
      return 0;
    }
    return reads.I16(static_cast<size_t>(offset));
  }
  int32_t I32(int16_t offset) const {
    if (offset < 0) [[unlikely]] {
      return 0;
    }
    return reads.I32(static_cast<size_t>(offset));
  }
  int32_t U8(int16_t offset) const {
    if (offset < 0) [[unlikely]] {
      return 0;
    }
    return reads.U8(static_cast<size_t>(offset));
  }
  int32_t Wide(int16_t offset, bool wide) const { return wide ? I32(offset) : I16(offset); }
  std::span<const uint8_t> Bytes(int16_t offset, size_t size) const {
    return reads.Bytes(static_cast<size_t>(offset), size);
  }
};

template <class Reads>
void ReadLooks(const FieldReads<Reads>& r, const AppearLayout& l, AppearFields& f) {
  f.head = r.I16(l.head);
  f.weapon = r.Wide(l.weapon, l.weapon32);
  // A 16-bit weapon's sign fills the shield's half of the pair.
  f.shield = l.weapon32 ? r.I32(l.shield) : (f.weapon < 0 ? -1 : 0);
  f.lower = r.I16(l.lower);
  f.firstGarment = r.I16(l.firstGarment);
  f.middle = r.I16(l.middle);
  f.upper = r.I16(l.upper);
  f.headPalette = r.I16(l.headPalette);
  f.bodyPalette = r.I16(l.bodyPalette);
  f.headDirection = r.I16(l.headDirection);
  f.garment = r.I16(l.garment);
}

template <class Reads>
AppearFields ReadFieldsBy(const FieldReads<Reads>& r, const AppearLayout& l) {
  AppearFields f;
  f.type = l.objectType >= 0 ? r.U8(l.objectType) : -1;
  f.id = r.I32(l.actorId);
  f.speed = r.I16(l.speed);
  f.bodyState = r.I16(l.bodyState);
  f.healthState = r.I16(l.healthState);
  f.option = r.Wide(l.option, l.option32);
  f.job = r.I16(l.job);
  ReadLooks(r, l, f);
  f.guildId = r.I32(l.guildId);
  f.emblemVersion = r.I16(l.emblemVersion);
  f.conduct = r.I16(l.conduct);
  f.flags = r.Wide(l.flags, l.flags32);
  f.actionMode = r.U8(l.actionMode);
  // The job decides the sex of the jobs of one sex; the non-player spawn takes the byte as sent.
  const int32_t sexByte = r.U8(l.sex);
  f.sex = l.id == kPacketNpcSpawned ? sexByte : GetJobFixedSex(f.job, sexByte);
  f.xSize = r.U8(l.xSize);
  f.ySize = r.U8(l.ySize);
  f.stance = r.U8(l.stance);
  f.level = static_cast<int16_t>(r.I16(l.level));
  f.hasTitleStyle = l.titleStyle >= 0;
  f.titleStyle = static_cast<int16_t>(r.I16(l.titleStyle));
  f.maxHp = r.I32(l.maxHp);
  f.hp = r.I32(l.hp);
  f.gaugeFlag = r.U8(l.gaugeFlag);
  f.charId = r.I32(l.charId);
  f.bodyStyle = r.I16(l.bodyStyle);
  if (l.kind == AppearKind::kMove) {
    f.moveStart = static_cast<uint32_t>(r.I32(l.moveStart));
    f.move = DecodePackedMove(r.Bytes(l.position, 6));
  } else {
    f.moveStart = 0;
    f.position = DecodePackedPosition(r.Bytes(l.position, 3));
  }
  return f;
}

AppearFields ReadFields(const PacketView& p, const AppearLayout& l) {
  if (l.name >= 0 && p.Length() >= static_cast<size_t>(l.name)) {
    return ReadFieldsBy(FieldReads<WholeReads>{{p.Bytes(0, p.Length()).data()}}, l);
  }
  return ReadFieldsBy(FieldReads<ViewReads>{{p}}, l);
}

ActorStandRecord StandRecordOf(const AppearFields& f) {
  return ActorStandRecord{f.id,           f.job,           f.sex,       f.position.x,  f.position.y,  f.position.dir,
                          f.speed,        f.xSize,         f.ySize,     f.head,        f.weapon,      f.shield,
                          f.lower,        f.stance,        f.bodyState, f.healthState, f.option,      f.actionMode,
                          f.firstGarment, f.middle,        f.upper,     f.headPalette, f.bodyPalette, f.headDirection,
                          f.guildId,      f.emblemVersion, f.conduct,   f.flags,       f.garment,     f.charId,
                          f.bodyStyle};
}

ActorMoveRecord AppearMoveRecordOf(const AppearFields& f) {
  const PackedMove& m = f.move;
  return ActorMoveRecord{f.id,
                         f.job,
                         f.sex,
                         static_cast<int32_t>(f.moveStart),
                         m.startX,
                         m.startY,
                         m.subX,
                         m.subY,
                         m.goalX,
                         m.goalY,
                         f.speed,
                         f.head,
                         f.weapon,
                         f.shield,
                         f.lower,
                         f.bodyState,
                         f.healthState,
                         f.option,
                         f.actionMode,
                         f.firstGarment,
                         f.middle,
                         f.upper,
                         f.headPalette,
                         f.bodyPalette,
                         f.headDirection,
                         f.guildId,
                         f.emblemVersion,
                         f.conduct,
                         f.flags,
                         f.garment,
                         f.charId,
                         f.bodyStyle};
}

bool InRange(int32_t v, int32_t low, int32_t high) { return v >= low && v <= high; }

// The non-player jobs of the generations that choose the class by job alone.
bool IsNpcJob(int32_t job) {
  return InRange(job, 45, 999) || InRange(job, 1001, 3998) || InRange(job, 20021, 31999) || JobRules::IsHomunJob(job);
}

// What one packet does, gathered for its steps.
struct Appearance {
  // The fields are read in place: the packet is the most frequent of a crowded map.
  Appearance(CGameMode& inMode, const AppearLayout& inLayout, const PacketView& packet)
      : mode(inMode), layout(inLayout), fields(ReadFields(packet, inLayout)) {}
  CGameMode& mode;
  const AppearLayout& layout;
  AppearFields fields;
  // The record of the packet's kind, written before the actor is handed it; the other is unused.
  ActorStandRecord stand;
  ActorMoveRecord walk;
  CGameActor* actor = nullptr;
  bool isNew = false;
  bool isNpc = false;  // the new actor is a non-player object

  bool IsMove() const { return layout.kind == AppearKind::kMove; }
  bool IsNamedStand() const { return layout.generation == AppearGeneration::kNamed && !IsMove(); }
  bool IsOld() const { return layout.generation == AppearGeneration::kOld; }
  // The named stand and spawn generations call type 0 a player character.
  bool IsNamedPlayer() const { return IsNamedStand() && fields.type == 0; }
  intptr_t Record() { return IsMove() ? reinterpret_cast<intptr_t>(&walk) : reinterpret_cast<intptr_t>(&stand); }
  void SetRecordSex(int32_t sex) {
    stand.sex = sex;
    walk.sex = sex;
  }
};

// The actor is handed the record of the packet's kind only; a walker's start sets the server time.
void TakeKindRecord(Appearance& a) {
  if (a.IsMove()) {
    a.walk = AppearMoveRecordOf(a.fields);
    if (CClientContext* context = InstanceCClientContext()) SyncServerTime(*context, a.fields.moveStart);
  } else {
    a.stand = StandRecordOf(a.fields);
  }
}

bool ChoosesNpc(const Appearance& a) {
  const AppearFields& f = a.fields;
  if (a.layout.id == kPacketNpcSpawned) return true;
  if (a.IsNamedStand()) return f.type != 0;
  return IsNpcJob(f.job) || f.type == kObjectTypeMercenary;
}

// Seeing the own homunculus or mercenary on the map; a flag once set stays set.
void NoteOwnUnitSeen(PlayerPacketValues& context, bool homunculus, bool mercenary) {
  if (homunculus) context.homunculusSeen = 1;
  if (mercenary) context.mercenarySeen = 1;
}

void NoteOwnUnitById(int32_t id) {
  CompanionState* context = ContextCompanions();
  if (context) NoteOwnUnitSeen(*ContextPlayerPackets(), context->IsOwnHomunId(id), context->IsOwnMercenaryId(id));
}

void NoteOwnUnitByType(const Appearance& a) {
  CompanionState* context = ContextCompanions();
  if (!context) return;
  const int32_t id = a.fields.id;
  NoteOwnUnitSeen(*ContextPlayerPackets(), a.fields.type == kObjectTypeHomunculus && context->IsOwnHomunId(id),
                  a.fields.type == kObjectTypeMercenary && context->IsOwnMercenaryId(id));
}

void CreateActor(Appearance& a) {
  a.isNpc = ChoosesNpc(a);
  a.actor = a.isNpc ? CreateNpcActor(a.fields.job) : new CPc();
  if (!a.actor) return;
  a.isNew = true;
  if (a.isNpc) {
    a.SetRecordSex(0);
    // The named forms note their own units by type; the non-player spawn notes none.
    if (!a.IsNamedStand() && a.layout.id != kPacketNpcSpawned) NoteOwnUnitById(a.fields.id);
  }
  if (a.fields.type >= 0) a.actor->m_objectType = static_cast<uint8_t>(a.fields.type);
}

bool IsPet(const Appearance& a) {
  return a.fields.type < 0 ? a.fields.head == kPetHead : a.fields.type == kObjectTypePet;
}

void PetStep(const Appearance& a) {
  if (!IsPet(a)) return;
  CompanionState* context = ContextCompanions();
  if (!context) return;
  const int32_t accessory = a.fields.lower;
  if (context->IsOwnPetId(a.fields.id)) context->m_pet.accessory = accessory;
  if (accessory == 0) return;
  // A pet walking into view that already has a guild keeps its action file.
  if (a.IsMove() && !a.isNew && a.actor->GetGuildId() != 0) return;
  a.actor->SetActRes(ContextGetPetAccActName(accessory).c_str());
}

bool IsGuildJob(int32_t spriteJob, bool wide) {
  return InRange(spriteJob, wide ? 45 : 46, 999) || InRange(spriteJob, 1001, 3998) || InRange(spriteJob, 20021, 31999);
}

// Non-player actors of the old and the named stand generations carry a guild in their headgear
// fields.
void GuildStep(const Appearance& a) {
  const AppearFields& f = a.fields;
  if (a.IsOld()) {
    const bool wide = a.isNew && a.layout.id == kPacketActorSpawned;
    if (!IsGuildJob(a.actor->GetSpriteJob(), wide)) return;
  } else if (!a.IsNamedStand() || a.IsNamedPlayer()) {
    return;
  }
  const uint32_t guild =
      (static_cast<uint32_t>(static_cast<uint16_t>(f.middle)) << 16) | static_cast<uint16_t>(f.upper);
  if (guild == 0) return;
  const int32_t version = a.IsOld() ? f.firstGarment : f.emblemVersion;
  const bool always = a.isNew || a.layout.id == kPacketActorMoving;
  if (always || a.actor->GetGuildId() == 0) a.actor->SetGuildInfo(static_cast<int32_t>(guild), version);
}

void EmblemStep(const Appearance& a) {
  const CompanionState* context = ContextCompanions();
  if (!context || !ContextInterface()->GetMapRuleFlagA() || a.actor->m_isEmblemSuppressed) return;
  if (a.IsNamedStand()) {
    if (!a.IsNamedPlayer() && !JobRules::IsJob1285To1287(a.fields.job)) return;
  } else {
    const int32_t job = a.actor->GetSpriteJob();
    if (IsPet(a) || !(JobRules::IsPlayerJob(job) || JobRules::IsJob1285To1287(job))) return;
  }
  GameModeAttachEmblemWnd(a.mode, a.actor, a.fields.guildId, a.fields.emblemVersion);
}

void MarkNewActor(const Appearance& a) {
  for (const auto& table : GameModeMarkerTables(a.mode).m_markerTables) {
    if (table.count(a.fields.id)) a.actor->SetMarked(1);
  }
}

void UpdateMarkers(const Appearance& a) {
  if (!a.actor->m_isMarked) return;
  for (auto& table : GameModeMarkerTables(a.mode).m_markerTables) {
    auto entry = table.find(a.fields.id);
    if (entry != table.end()) entry->second = {a.fields.move.goalX, a.fields.move.goalY};
  }
}

void AppearEffectStep(const Appearance& a) {
  if (a.layout.kind != AppearKind::kSpawn || a.IsNamedStand() || a.isNpc) return;
  if (IsAdminAccountId(a.fields.id) || IsOptionBit6(static_cast<uint32_t>(a.fields.option))) return;
  a.actor->LaunchEffect(kAppearEffect, CVec3{}, 0.0f);
}

void AppendToWorld(const Appearance& a) {
  CWorld* world = GameModeWorld(a.mode);
  if (!world) return;
  world->m_actorList.push_back(a.actor);
  world->m_objectList.push_back(a.actor);
}

void SendMessage(Appearance& a, int message, intptr_t value) {
  a.actor->HandleMessage(nullptr, message, a.Record(), value, 0, 0);
  if (a.fields.hasTitleStyle) a.actor->m_titleStyle = a.fields.titleStyle;
}

void ApplyState(const Appearance& a) {
  if (a.layout.id == kPacketNpcSpawned) {
    a.actor->m_level = a.fields.level;
    return;
  }
  GameModeApplyActorStateEffects(a.mode, static_cast<uint32_t>(a.fields.id), a.fields.option, a.fields.level,
                                 a.fields.flags);
}

// A new actor of the fixed generations and of the named move.
void RunNew(Appearance& a) {
  const bool npcSpawn = a.layout.id == kPacketNpcSpawned;
  if (!npcSpawn) PetStep(a);
  AppendToWorld(a);
  SendMessage(a, a.layout.newMessage, a.layout.newValue);
  if (a.layout.id == kPacketActorStanding) {
    EmblemStep(a);
    GuildStep(a);
  } else {
    GuildStep(a);
    AppearEffectStep(a);
    if (!npcSpawn) EmblemStep(a);
  }
  if (!a.IsOld()) MarkNewActor(a);
  ApplyState(a);
}

// A new actor of the named stand and spawn generations: a non-player object joins the world before
// its message when it spawns, a player character after its markers. The standing form joins last,
// but before its state, which looks the actor up in the world.
void RunNewNamed(Appearance& a) {
  const bool spawn = a.layout.kind == AppearKind::kSpawn;
  if (a.isNpc) {
    PetStep(a);
    NoteOwnUnitByType(a);
    if (spawn) AppendToWorld(a);
    SendMessage(a, a.layout.newMessage, a.layout.newValue);
    EmblemStep(a);
    GuildStep(a);
  } else {
    SendMessage(a, kNamedPlayerNew, spawn ? 2 : 0);
    MarkNewActor(a);
    if (spawn) AppendToWorld(a);
    EmblemStep(a);
  }
  if (!spawn) AppendToWorld(a);
  ApplyState(a);
}

void RunExisting(Appearance& a) {
  if (a.layout.id == kPacketNpcSpawned) {
    SendMessage(a, a.layout.existingMessage, 0);
    GuildStep(a);
    ApplyState(a);
    return;
  }
  if (a.IsMove()) {
    SendMessage(a, a.layout.existingMessage, 0);
    if (a.layout.id == kPacketActorMoving) GuildStep(a);
    PetStep(a);
    EmblemStep(a);
    if (!a.IsOld()) UpdateMarkers(a);
  } else {
    if (a.layout.id == kPacketActorStanding || a.layout.id == kPacketActorSpawned) GuildStep(a);
    if (a.IsNamedStand()) NoteOwnUnitByType(a);
    PetStep(a);
    SendMessage(a, a.IsNamedPlayer() ? kNamedPlayerExisting : a.layout.existingMessage, 0);
    EmblemStep(a);
  }
  ApplyState(a);
}

void HandleAppearance(CGameMode& mode, const PacketView& packet) {
  const AppearLayout* layout = FindAppearLayout(packet.Id());
  if (!layout) return;
  Appearance a{mode, *layout, packet};
  TakeKindRecord(a);
  // The name comes first, so that the actor's card has it when the actor shows.
  if (layout->name >= 0 && packet.Length() > static_cast<size_t>(layout->name)) {
    const std::span<const uint8_t> tail = packet.Tail(static_cast<size_t>(layout->name));
    const std::string_view name(reinterpret_cast<const char*>(tail.data()), tail.size());
    GameModeNameCards(mode).UpdateName(static_cast<uint32_t>(a.fields.id),
                                       std::string(name.substr(0, name.find('\0'))));
  }
  // Without a map there is nothing to place an actor in.
  CWorld* world = GameModeWorld(mode);
  if (!world) return;
  a.actor = world->FindActor(a.fields.id);
  if (a.actor) {
    RunExisting(a);
    return;
  }
  CreateActor(a);
  if (!a.actor) return;
  if (a.IsNamedStand()) {
    RunNewNamed(a);
  } else {
    RunNew(a);
  }
  plat::LogTrace("game: actor %d comes into view on %d %d", a.fields.id, a.actor->m_cellX, a.actor->m_cellY);
}

// ---- The gauge generations: 0x0915, 0x090F, 0x0914 and their newer forms with the character id
// (0x09DD, 0x09DC, 0x09DB) and the body style (0x09FF, 0x09FE, 0x09FD) ----

constexpr int32_t kGuildFlagJob = 722;
constexpr int kNameCodePage = 949;
constexpr size_t kShownNameBytes = 24;

// The newer forms carry the character id.
bool IsNewerGauged(const AppearLayout& l) { return l.charId >= 0; }

// The name the packet ends in, up to a zero and at most 24 bytes cut at a character's start: a
// server's name of any length grows neither a card nor the dictionary.
std::string ShownName(const PacketView& packet, int16_t offset) {
  if (packet.Length() <= static_cast<size_t>(offset)) return {};
  const std::span<const uint8_t> tail = packet.Tail(static_cast<size_t>(offset));
  std::string_view name(reinterpret_cast<const char*>(tail.data()), tail.size());
  name = name.substr(0, name.find('\0'));
  // A name that fits is whole characters already: only a longer one is stepped through.
  if (name.size() <= kShownNameBytes) return std::string(name);
  return std::string(
      name.substr(0, plat::CodePageOf(kNameCodePage).FitBytes(name.data(), name.size(), kShownNameBytes)));
}

void GaugedNameStep(const Appearance& a, const std::string& name, bool hasName) {
  const auto id = static_cast<uint32_t>(a.fields.id);
  if (!IsNewerGauged(a.layout)) {
    if (hasName) GameModeNameCards(a.mode).UpdateName(id, name);
    return;
  }
  // A character's id names it in the dictionary even without a name.
  if (a.fields.type == kObjectTypeCharacter && a.fields.charId != 0) {
    if (CPlayerNameDictionary* names = InstanceCPlayerNameDictionary()) {
      names->SetName(static_cast<uint32_t>(a.fields.charId), name);
    }
  }
  if (!name.empty()) GameModeNameCards(a.mode).UpdateName(id, name);
}

// The non-player types of the newer forms that keep the sex of a player job.
bool KeepsPlayerSex(const Appearance& a) {
  if (!IsNewerGauged(a.layout) || !JobRules::IsPlayerJobRange(a.fields.job)) return false;
  const int32_t type = a.fields.type;
  if (a.layout.kind == AppearKind::kSpawn) return type == 1 || type == kObjectTypeMonster || type == 6;
  return type == 1 || type == 6 || type == 12;
}

void GaugedExisting(Appearance& a) {
  if (a.IsMove()) {
    UpdateMarkers(a);
    SendMessage(a, a.layout.existingMessage, 0);
    return;
  }
  SendMessage(a, a.fields.type == kObjectTypeCharacter ? kNamedPlayerExisting : a.layout.existingMessage, 0);
}

bool CreateGaugedActor(Appearance& a) {
  const bool character = a.fields.type == kObjectTypeCharacter;
  a.actor = character ? new CPc() : CreateNpcActor(a.fields.job);
  if (!a.actor) return false;
  a.isNew = true;
  a.isNpc = !character;
  a.actor->m_objectType = static_cast<uint8_t>(a.fields.type);
  AppendToWorld(a);
  if (character) {
    MarkNewActor(a);
    const bool spawn = a.layout.kind == AppearKind::kSpawn;
    SendMessage(a, a.IsMove() ? a.layout.newMessage : kNamedPlayerNew, spawn ? 2 : 0);
  } else {
    if (!KeepsPlayerSex(a)) a.SetRecordSex(0);
    SendMessage(a, a.layout.newMessage, a.layout.newValue);
  }
  const CChampionMonsterMgr* champions = InstanceCChampionMonsterMgr();
  if (champions && champions->IsChampion(a.fields.job)) {
    champions->LaunchChampionEffect(a.fields.job, a.actor, a.fields.id);
  }
  return true;
}

// The packet's gauge flag is taken once; the first time the gauge is made afresh.
int32_t GaugeFlagStep(const Appearance& a) {
  if (a.fields.gaugeFlag == 0 || a.actor->m_gaugeFlag != 0) return 0;
  a.actor->m_gaugeFlag = static_cast<uint8_t>(a.fields.gaugeFlag);
  return 1;
}

// The own pet's accessory, the own companions seen, and the emblems of every other actor.
void GaugedUnitStep(const Appearance& a) {
  CompanionState* context = ContextCompanions();
  if (!context) return;
  const int32_t id = a.fields.id;
  const int32_t lower = a.fields.lower;
  switch (a.fields.type) {
    case kObjectTypePet:
      if (context->IsOwnPetId(id)) context->m_pet.accessory = lower;
      if (lower != 0 && a.actor->GetGuildId() == 0) a.actor->SetActRes(ContextGetPetAccActName(lower).c_str());
      return;
    case kObjectTypeHomunculus:
      if (!context->IsOwnHomunId(id)) break;
      NoteOwnUnitSeen(*ContextPlayerPackets(), true, false);
      return;
    case kObjectTypeMercenary:
      if (!context->IsOwnMercenaryId(id)) break;
      NoteOwnUnitSeen(*ContextPlayerPackets(), false, true);
      return;
    default: break;
  }
  if (!ContextInterface()->GetMapRuleFlagA() || a.actor->m_isEmblemSuppressed) return;
  const int32_t job = a.actor->GetSpriteJob();
  if (JobRules::IsPlayerJob(job) || JobRules::IsJob1285To1287(job)) {
    GameModeAttachEmblemWnd(a.mode, a.actor, a.fields.guildId, a.fields.emblemVersion);
  }
}

bool ShowsGauge(uint8_t type) {
  return type == kObjectTypeCharacter || type == kObjectTypeMonster || type == kObjectTypeHomunculus ||
         type == kObjectTypeMercenary || type == kObjectTypeOther;
}

void GaugeStep(const Appearance& a, int32_t recreate) {
  if (!ShowsGauge(a.actor->m_objectType)) return;
  a.actor->HandleMessage(nullptr, kActorMsgMonsterGauge, a.fields.hp, a.fields.maxHp, recreate, 0);
  plat::LogTrace("game: gauge of %d %d/%d", a.fields.id, a.fields.hp, a.fields.maxHp);
}

// Non-player actors standing or spawned take a guild from their headgear fields while they have
// none; a guild flag of the newer standing forms refreshes its guild's emblem version.
void GaugedGuildStep(const Appearance& a) {
  if (a.fields.type == kObjectTypeCharacter || a.IsMove()) return;
  if (IsNewerGauged(a.layout) && a.layout.kind == AppearKind::kStand) {
    if (a.fields.job == kGuildFlagJob) a.actor->SetGuildInfo(a.actor->GetGuildId(), a.fields.emblemVersion);
    return;
  }
  // Two unsigned halves: a negative upper headgear never fills the middle's half.
  const uint32_t guild =
      (static_cast<uint32_t>(static_cast<uint16_t>(a.fields.middle)) << 16) | static_cast<uint16_t>(a.fields.upper);
  if (guild != 0 && a.actor->GetGuildId() == 0)
    a.actor->SetGuildInfo(static_cast<int32_t>(guild), a.fields.emblemVersion);
}

void ShowGaugedActor(CGameMode& mode, const PacketView& packet, const AppearLayout& layout) {
  Appearance a{mode, layout, packet};
  const std::string name = ShownName(packet, layout.name);
  // A recording's walker without a name is none the playback shows.
  if (a.IsMove() && IsNewerGauged(layout) && name.empty() && GameModeIsReplayPlaying()) return;
  GaugedNameStep(a, name, packet.Length() > static_cast<size_t>(layout.name));
  if (a.fields.type != kObjectTypeCharacter && !a.IsMove()) a.fields.firstGarment = a.fields.emblemVersion;
  TakeKindRecord(a);
  CWorld* world = GameModeWorld(mode);
  if (!world) return;
  a.actor = world->FindActor(a.fields.id);
  if (a.actor) {
    GaugedExisting(a);
  } else if (!CreateGaugedActor(a)) {
    return;
  }
  const int32_t recreate = GaugeFlagStep(a);
  a.actor->m_level = a.fields.level;
  a.actor->m_titleStyle = a.fields.titleStyle;
  GaugedUnitStep(a);
  GaugeStep(a, recreate);
  GaugedGuildStep(a);
  ApplyState(a);
  if (a.isNew) {
    plat::LogTrace("game: actor %d comes into view on %d %d", a.fields.id, a.actor->m_cellX, a.actor->m_cellY);
  }
}

void ShowActorOfKind(CGameMode& mode, const PacketView& packet, AppearKind kind) {
  const AppearLayout* layout = FindAppearLayout(packet.Id());
  if (layout && layout->generation == AppearGeneration::kGauge && layout->kind == kind) {
    ShowGaugedActor(mode, packet, *layout);
  }
}

}  // namespace

void ShowStandingActor(CGameMode& mode, const PacketView& packet) { ShowActorOfKind(mode, packet, AppearKind::kStand); }
void ShowSpawnedActor(CGameMode& mode, const PacketView& packet) { ShowActorOfKind(mode, packet, AppearKind::kSpawn); }
void ShowMovingActor(CGameMode& mode, const PacketView& packet) { ShowActorOfKind(mode, packet, AppearKind::kMove); }

void HandleActorMovingNamed(CGameMode& mode, const PacketView& packet) { HandleAppearance(mode, packet); }
void HandleActorStandingNamed(CGameMode& mode, const PacketView& packet) { HandleAppearance(mode, packet); }

REGISTER_PACKET_HANDLER(kPacketActorStanding, HandleAppearance);
REGISTER_PACKET_HANDLER(kPacketActorSpawned, HandleAppearance);
REGISTER_PACKET_HANDLER(kPacketActorMoving, HandleAppearance);
REGISTER_PACKET_HANDLER(kPacketNpcSpawned, HandleAppearance);
REGISTER_PACKET_HANDLER(kPacketActorStanding2, HandleAppearance);
REGISTER_PACKET_HANDLER(kPacketActorSpawned2, HandleAppearance);
REGISTER_PACKET_HANDLER(kPacketActorMoving2, HandleAppearance);
REGISTER_PACKET_HANDLER(kPacketActorStanding3022A, HandleAppearance);
REGISTER_PACKET_HANDLER(kPacketActorSpawned3022B, HandleAppearance);
REGISTER_PACKET_HANDLER(kPacketActorMoving3, HandleAppearance);
REGISTER_PACKET_HANDLER(kPacketActorMovingNamed02EC, HandleActorMovingNamed);
REGISTER_PACKET_HANDLER(kPacketActorSpawned302ED, HandleAppearance);
REGISTER_PACKET_HANDLER(kPacketActorStanding302EE, HandleAppearance);
REGISTER_PACKET_HANDLER(kPacketActorMovingNamed07F7, HandleActorMovingNamed);
REGISTER_PACKET_HANDLER(kPacketActorSpawnedNamed07F8, HandleAppearance);
REGISTER_PACKET_HANDLER(kPacketActorStandingNamed07F9, HandleActorStandingNamed);
REGISTER_PACKET_HANDLER(kPacketActorMovingNamed0856, HandleActorMovingNamed);
REGISTER_PACKET_HANDLER(kPacketActorStandingNamed0857, HandleActorStandingNamed);
REGISTER_PACKET_HANDLER(kPacketActorSpawnedNamed0858, HandleAppearance);
REGISTER_PACKET_HANDLER(kPacketActorSpawnedNamed2, ShowSpawnedActor);
REGISTER_PACKET_HANDLER(kPacketActorMovingNamed2, ShowMovingActor);
REGISTER_PACKET_HANDLER(kPacketActorStandingNamed2, ShowStandingActor);
REGISTER_PACKET_HANDLER(kPacketActorMovingNamed3, ShowMovingActor);
REGISTER_PACKET_HANDLER(kPacketActorSpawnedNamed3, ShowSpawnedActor);
REGISTER_PACKET_HANDLER(kPacketActorStandingNamed3, ShowStandingActor);
REGISTER_PACKET_HANDLER(kPacketActorMovingNamed4, ShowMovingActor);
REGISTER_PACKET_HANDLER(kPacketActorSpawnedNamed4, ShowSpawnedActor);
REGISTER_PACKET_HANDLER(kPacketActorStandingNamed4, ShowStandingActor);

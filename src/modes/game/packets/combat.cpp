// Actors fighting and the player's character sheet: the action notification in its three widths
// (with a monster's attack line or the own pet's comment), a cancelled cast, the protective links,
// an actor's delay, the player's experience and money, and the two map-kind packets.
#include <bit>
#include <cstdint>
#include <string>

#include "actors/abletomakeeffect.h"
#include "actors/actormessages.h"
#include "actors/actorstates.h"
#include "actors/gameactor.h"
#include "actors/player.h"
#include "context/chatstate.h"
#include "context/combatvalues.h"
#include "context/companionstate.h"
#include "context/contextaccess.h"
#include "context/idrules.h"
#include "context/interfacestate.h"
#include "context/itemliststate.h"
#include "context/itemoperations.h"
#include "context/mapkindmarks.h"
#include "context/petoperations.h"
#include "context/playerstate.h"
#include "context/shownvalues.h"
#include "core/config/clientinfo.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/syslib/random.h"
#include "data/msgstringtable.h"
#include "effects/classes/skill.h"
#include "effects/manager/effectmgr.h"
#include "effects/scripted/keseffect.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/itemgatestate.h"
#include "modes/game/mapnoticemarks.h"
#include "modes/game/packets/actorlookup.h"
#include "modes/game/packets/dispatcher.h"
#include "network/packetids.h"
#include "platform/log.h"
#include "ui/controls/bargraph.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "ui/windowviews.h"
#include "world/mappropertymgr.h"
#include "world/world.h"

// Named apart: the unity build compiles the folder's files together.
namespace combat {

CClientContext* Context() { return InstanceCClientContext(); }

using packetactors::FindActorOf;
using packetactors::IsOwnId;
using packetactors::Send;

void ChatLine(const char* text, uint32_t colour) {
  if (UIWindows* windows = InstanceUIWindows()) {
    windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(text), colour, 0, 0);
  }
}

// ---- 0x008A, 0x02E1, 0x08C8 ----
constexpr int32_t kNothingToShow = -30000;
constexpr int32_t kDefaultDelay = 1440;
constexpr int32_t kNoSpeed = -1;
constexpr int kPetCommentChance = 25;
constexpr uint32_t kMonsterLineColour = 0xFAFAFA;

struct ActorAction {
  uint32_t sourceId, targetId, startTime;
  int32_t sourceDelay, targetDelay, damage;
  uint16_t count;
  uint8_t actionType;
  int32_t damage2;
  uint8_t extraFlag;
};

// Action types 1 to 3 are no attacks a source would talk about.
bool IsTalkingType(uint8_t type) { return type < 1 || type > 3; }

// The own pet reacts to the player's attack, one time in four (the mode turns the two values into
// its requests).
void PetReacts(CGameMode& mode, const CompanionState& context) {
  const CWorld* world = GameModeWorld(mode);
  if (context.m_petId == -1 || !world || !world->FindActor(context.m_petId)) return;
  const int32_t intimacyLevel = IdRules::GetGaugeLevelTenths(context.m_pet.intimacy);
  const int32_t hungerLevel = IdRules::GetGaugeLevel(context.m_pet.fullness);
  const int32_t reaction = ContextGetIndexedValue(intimacyLevel, hungerLevel, 1);
  if (Rand() % 100 >= kPetCommentChance) return;
  SendGameModeMsg(mode, kReqPetEmotion, ContextCombatValues()->PetComment(context.m_pet.job, 1, intimacyLevel), 0, 0,
                  0);
  SendGameModeMsg(mode, kReqPetEmotion, reaction, 0, 0, 0);
}

// The source's line for its attack: a balloon over it and, unless chat is hidden, a chat line.
void SourceTalks(CGameActor& source, uint32_t sourceId) {
  CClientContext* context = Context();
  if (!context) return;
  std::string line;
  ContextGetEnemyMonsterTalk(source.GetSpriteJob(), 0, 0, line, static_cast<int32_t>(sourceId));
  if (line.empty()) return;
  Send(&source, kActorMsgShowChat, reinterpret_cast<intptr_t>(line.c_str()));
  // "/nm" and "/nm2" keep the monster's line out of the chat window; the balloon still shows.
  const bool hidden = ContextChat()->m_chatSwitches.m_isTalkHidden || ContextChat()->m_chatSwitches.m_isTalkHidden2;
  if (!hidden) ChatLine(line.c_str(), kMonsterLineColour);
}

void HandleActorAction(CGameMode& mode, const ActorAction& a) {
  if (a.damage == kNothingToShow) return;
  ActionRecord record{};
  record.damage = a.damage;
  record.damage2 = a.damage2;
  record.actionType = a.actionType;
  record.targetId = static_cast<int32_t>(a.targetId);
  record.startTime = static_cast<int32_t>(a.startTime);
  record.count = static_cast<int16_t>(a.count);
  // Places 7 and 8 hold the two speeds, none here; 9 and 10 the delays.
  record.cellX = kNoSpeed;
  record.cellY = kNoSpeed;
  record.attackMotion = a.sourceDelay == 0 ? kDefaultDelay : a.sourceDelay;
  const bool keepsZeroTargetDelay = IdRules::IsActionType0Or4(a.actionType);
  record.attackedMotion = a.targetDelay == 0 && !keepsZeroTargetDelay ? kDefaultDelay : a.targetDelay;
  record.blue = a.extraFlag ? 1 : 0;

  CGameActor* actor = FindActorOf(mode, a.sourceId);
  CGameObject* source = actor;
  if (!source) {
    const CWorld* world = GameModeWorld(mode);
    source = world ? world->FindSkill(a.sourceId) : nullptr;
  }
  if (!source) return;
  if (actor && actor->m_state == kActorStateStand && static_cast<int32_t>(a.targetId) != actor->m_targetGid &&
      IsTalkingType(a.actionType)) {
    if (IsOwnId(a.sourceId)) {
      if (const CompanionState* context = ContextCompanions()) PetReacts(mode, *context);
    } else {
      SourceTalks(*actor, a.sourceId);
    }
  }
  Send(source, kActorMsgAction, reinterpret_cast<intptr_t>(&record));
  plat::LogTrace("game: action of %u on %u, damage %d", a.sourceId, a.targetId, a.damage);
}

void HandleAction008A(CGameMode& mode, const PacketView& p) {
  HandleActorAction(
      mode, {p.U32(2), p.U32(6), p.U32(10), p.I32(14), p.I32(18), p.I16(22), p.U16(24), p.U8(26), p.I16(27), 0});
}

void HandleAction02E1(CGameMode& mode, const PacketView& p) {
  HandleActorAction(
      mode, {p.U32(2), p.U32(6), p.U32(10), p.I32(14), p.I32(18), p.I32(22), p.U16(26), p.U8(28), p.I32(29), 0});
}

void HandleAction08C8(CGameMode& mode, const PacketView& p) {
  HandleActorAction(
      mode, {p.U32(2), p.U32(6), p.U32(10), p.I32(14), p.I32(18), p.I32(22), p.U16(27), p.U8(29), p.I32(30), p.U8(26)});
}

// ---- 0x01B9 ----
constexpr int32_t kCastEffectKind = 1114;

void HandleCastCancel(CGameMode& mode, const PacketView& packet) {
  const uint32_t id = packet.U32(2);
  CGameActor* actor = FindActorOf(mode, id);
  if (!actor) return;
  Send(actor, kEffectMsgStopPrimary);
  Send(actor, kEffectMsgStopSecondary);
  Send(actor, kActorMsgProgressBarOff);
  if (!IsOwnId(id)) {
    if (CEffectMgr* effects = InstanceCEffectMgr()) effects->DeleteEffect(static_cast<int32_t>(id), kCastEffectKind);
  }
  if (actor->m_state == kActorStateFaceTarget) actor->ChangeState(kActorStateStand, 1);
}

// ---- 0x01CF ----
constexpr int32_t kLinkEffect = 232;
constexpr int kLinkSlots = 5;

void HandleProtectiveLinks(CGameMode& mode, const PacketView& packet) {
  const InterfaceState* context = ContextInterface();
  if (!context || !context->m_isEffectOn) return;
  const uint32_t sourceId = packet.U32(2);
  CGameActor* source = FindActorOf(mode, sourceId);
  if (!source) return;
  for (int i = 0; i < kLinkSlots; ++i) Send(source, kEffectMsgStop, kLinkEffect);
  for (int i = 0; i < kLinkSlots; ++i) {
    const uint32_t linkedId = packet.U32(6 + 4 * static_cast<size_t>(i));
    if (linkedId == 0) continue;
    CKesEffect* link = source->LaunchEffect(kLinkEffect, CVec3(), 0.0f);
    if (!link) continue;
    // The two ends go as the x and y of the start vector, by address: the effect finds its actors
    // by them.
    const CVec3 ends{static_cast<float>(sourceId), static_cast<float>(linkedId), 0.0f};
    link->HandleMessage(nullptr, kObjectMsgStart, reinterpret_cast<intptr_t>(&ends), 0, 0, 0);
  }
}

// ---- 0x01D2 ----
void HandleActorDelay(CGameMode& mode, const PacketView& packet) {
  const uint32_t id = packet.U32(2);
  const int32_t delay = packet.I32(6);
  if (CombatValues* context = ContextCombatValues()) context->delayValues[static_cast<int32_t>(id)] = delay;
  if (CGameActor* actor = FindActorOf(mode, id)) actor->SetDelayEndTime(delay);
}

// ---- 0x00B1 ----
// The context's four experience values: base and job experience, then the experience each needs
// for its next level.
constexpr int kExpBase = 0, kExpJob = 1, kExpBaseNext = 2, kExpJobNext = 3;

enum StatusValueKind : uint16_t {
  kValueBaseExp = 1,
  kValueJobExp = 2,
  kValueMoney = 20,
  kValueBaseExpNext = 22,
  kValueJobExpNext = 23,
};

void SetBar(UIINT64BarGraph* bar, int64_t current, int64_t maximum) {
  if (!bar) return;
  const auto low = [](int64_t v) { return static_cast<uint32_t>(static_cast<uint64_t>(v)); };
  const auto high = [](int64_t v) { return static_cast<uint32_t>(static_cast<uint64_t>(v) >> 32); };
  bar->SetValues(low(current), high(current), low(maximum), high(maximum));
}

// The basic window's bar of base (job false) or job experience.
void ShowExperience(const PlayerState& context, bool job) {
  UIWindows* windows = InstanceUIWindows();
  auto* bars = windows ? dynamic_cast<IExperienceBars*>(windows->FindWindowById(kWindowIdBasicInfo)) : nullptr;
  if (!bars) return;
  const int64_t* v = context.m_expValues;
  if (job) {
    SetBar(bars->JobExperienceBar(), v[kExpJob], v[kExpJobNext]);
  } else {
    SetBar(bars->BaseExperienceBar(), v[kExpBase], v[kExpBaseNext]);
  }
}

void HandleStatusValue(CGameMode& mode, const PacketView& packet) {
  PlayerState* context = ContextPlayer();
  if (!context) return;
  const int64_t value = packet.I32(4);
  int slot = -1;
  switch (packet.U16(2)) {
    case kValueBaseExp: slot = kExpBase; break;
    case kValueBaseExpNext: slot = kExpBaseNext; break;
    case kValueJobExp: slot = kExpJob; break;
    case kValueJobExpNext: slot = kExpJobNext; break;
    case kValueMoney:
      // The money of an exchange that ended comes after its items are back in the inventory.
      if (GameModeItemGates(mode).m_isReturnPending) {
        GameModeItemGates(mode).m_isReturnPending = 0;
        ContextMergeTradeSlotsIntoInventory();
      }
      SetPlayerMoney(*context, static_cast<int32_t>(value));
      plat::LogTrace("game: money %d", context->m_money);
      ContextItemLists()->RefreshItemWindows();
      return;
    default: return;
  }
  SetPlayerExpValue(*context, slot, value);
  ContextItemLists()->RefreshItemWindows();
  ShowExperience(*context, slot == kExpJob || slot == kExpJobNext);
}

// ---- 0x0ACB: a 64-bit value of the player ----

constexpr size_t kValue64KindAt = 2;
constexpr size_t kValue64At = 4;

void HandlePlayerValue64(CGameMode& mode, const PacketView& packet) {
  PlayerState* context = ContextPlayer();
  if (!context) return;
  const int64_t value =
      static_cast<int64_t>(uint64_t{packet.U32(kValue64At)} | uint64_t{packet.U32(kValue64At + 4)} << 32);
  bool stored = true;
  switch (packet.U16(kValue64KindAt)) {
    case kValueBaseExp: SetPlayerExpValue(*context, kExpBase, value); break;
    case kValueJobExp: SetPlayerExpValue(*context, kExpJob, value); break;
    case kValueBaseExpNext: SetPlayerExpValue(*context, kExpBaseNext, value); break;
    case kValueJobExpNext: SetPlayerExpValue(*context, kExpJobNext, value); break;
    case kValueMoney:
      if (GameModeItemGates(mode).m_isReturnPending) {
        GameModeItemGates(mode).m_isReturnPending = 0;
        ContextMergeTradeSlotsIntoInventory();
      }
      SetPlayerMoney(*context, static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value))));
      break;
    default: stored = false; break;
  }
  if (stored) ContextItemLists()->RefreshItemWindows();
  // Both bars show what the context holds, whatever the kind.
  ShowExperience(*context, false);
  ShowExperience(*context, true);
}

// ---- 0x01D6, 0x0199 ----
enum WorldFlag : int { kWorldFlag1 = 0, kWorldFlag2 = 1, kWorldFlag3 = 2, kWorldFlag4 = 3 };
constexpr int kMsgPlayerKilling = 855;
constexpr uint32_t kMapKindLineColour = 0x9B9BFF;

bool IsSet(const int32_t* property) { return property && *property != 0; }

void SetWorldFlag(CGameMode& mode, int flag) {
  if (CWorld* world = GameModeWorld(mode)) world->m_mapRuleFlags[flag] = 1;
}

// A map whose kind has property 15 marks itself.
void MarkByProperty15(InterfaceState& context) {
  if (IsSet(context.GetMapProperty15())) ContextMapKindMarks()->m_mark = 1;
}

void HandleMapKind(CGameMode& mode, const PacketView& packet) {
  InterfaceState* context = ContextInterface();
  if (!context) return;
  const int32_t kind = packet.I16(2);
  ContextMapKindMarks()->ResetMark();
  context->m_mapPropertyType = kind;
  if (kind == 5 || kind == 6) {
    SetWorldFlag(mode, kWorldFlag1);
    GameModeMapNotices(mode).m_mapKindMark = 1;
  } else if (kind != 11 && kind != 12) {
    if (IsSet(context->GetMapProperty9()) || kind == 8 || kind == 18) {
      SetWorldFlag(mode, kWorldFlag2);
      ContextMapKindMarks()->m_mark = 1;
    } else if (kind == 19) {
      SetWorldFlag(mode, kWorldFlag3);
      SetWorldFlag(mode, kWorldFlag1);
    }
  }
  MarkByProperty15(*context);
  // The player's status visuals come back unless they were put back already.
  const CWorld* world = GameModeWorld(mode);
  if (world && world->m_player) world->m_player->RefreshStatusDisplay();
}

void HandleMapKind2(CGameMode& mode, const PacketView& packet) {
  InterfaceState* context = ContextInterface();
  if (!context) return;
  ContextMapKindMarks()->ResetMark();
  switch (packet.U16(2)) {
    case 1:
    case 5: SetWorldFlag(mode, kWorldFlag1); break;
    case 2: SetWorldFlag(mode, kWorldFlag4); break;
    case 3:
      SetWorldFlag(mode, kWorldFlag2);
      ContextMapKindMarks()->m_mark = 1;
      break;
    case 4: ChatLine(GetMsgString(kMsgPlayerKilling), kMapKindLineColour); break;
    default: break;
  }
  MarkByProperty15(*context);
  if (ClientInfo.ServiceType != 0) {
    if (CMapPropertyMgr* properties = InstanceCMapPropertyMgr()) properties->Clear();
  }
}

}  // namespace combat

REGISTER_PACKET_HANDLER(kPacket008A, combat::HandleAction008A);
REGISTER_PACKET_HANDLER(kPacket02E1, combat::HandleAction02E1);
REGISTER_PACKET_HANDLER(kPacket08C8, combat::HandleAction08C8);
REGISTER_PACKET_HANDLER(kPacketCastCancel, combat::HandleCastCancel);
REGISTER_PACKET_HANDLER(kPacketProtectiveLinks, combat::HandleProtectiveLinks);
REGISTER_PACKET_HANDLER(kPacketActorDelay, combat::HandleActorDelay);
REGISTER_PACKET_HANDLER(kPacketStatusValue00B1, combat::HandleStatusValue);
REGISTER_PACKET_HANDLER(kPacketPlayerValue64, combat::HandlePlayerValue64);
REGISTER_PACKET_HANDLER(kPacketMapKind, combat::HandleMapKind);
REGISTER_PACKET_HANDLER(kPacketMapKind2, combat::HandleMapKind2);

// The companions' status from the server: the pet's values and egg, feeding results, the
// homunculus's values, the mercenary's record and values, and the elemental's gauges. The blocks
// live in the client context (and the few values beyond them in companionextras.h); the windows
// and actors are told to show them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "actors/actormessages.h"
#include "actors/actorstates.h"
#include "actors/gameactor.h"
#include "context/combatvalues.h"
#include "context/companionextras.h"
#include "context/companionstate.h"
#include "context/idrules.h"
#include "context/itemliststate.h"
#include "context/petoperations.h"
#include "context/playerstate.h"
#include "context/skillstate.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/itemrecord.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/packets/dispatcher.h"
#include "network/packetids.h"
#include "platform/log.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "windows/character/itemidentifywnd.h"
#include "world/world.h"

namespace companionstatus {

CGameActor* FindCompanionActor(CGameMode& mode, int32_t id) {
  CWorld* world = GameModeWorld(mode);
  return world ? world->FindActor(id) : nullptr;
}

UIWindow* OpenCompanionWindow(int id) {
  UIWindows* windows = InstanceUIWindows();
  return windows ? windows->FindWindowById(id) : nullptr;
}

void InvalidateCompanionWindow(int id) {
  if (UIWindow* window = OpenCompanionWindow(id)) window->Invalidate();
}

void RefreshCompanionWindow(int id) {
  if (UIWindow* window = OpenCompanionWindow(id)) window->HandleMessage(nullptr, kWndMsgRefreshData, 0, 0, 0, 0);
}

// A companion's news: its kind (a signed byte), the companion's id and the value, with the actor of
// the id when it is on the map.
struct CompanionNews {
  int8_t kind = 0;
  int32_t id = 0;
  int32_t value = 0;
  CGameActor* actor = nullptr;
};

CompanionNews ReadCompanionNews(CGameMode& mode, const PacketView& packet, size_t kindAt, size_t idAt, size_t valueAt) {
  CompanionNews news;
  news.kind = static_cast<int8_t>(packet.U8(kindAt));
  news.id = static_cast<int32_t>(packet.U32(idAt));
  news.value = packet.I32(valueAt);
  news.actor = FindCompanionActor(mode, news.id);
  return news;
}

void SayCompanionLine(int manager, const std::string& line, uint32_t colour) {
  if (UIWindows* windows = InstanceUIWindows()) {
    windows->OnManagerMessage(manager, reinterpret_cast<intptr_t>(line.c_str()), colour, 0, 0);
  }
}

// ---- The pet's values (0x01A4) ----

constexpr size_t kPetKindAt = 2;
constexpr size_t kPetActorAt = 3;
constexpr size_t kPetValueAt = 7;
enum PetInfoKind : int8_t {
  kPetOut = 0,
  kPetFullness = 1,
  kPetIntimacy = 2,
  kPetAccessory = 3,
  kPetPerformance = 4,
  kPetEggChoice = 6,
};
constexpr int32_t kFirstSmallPetOwnerJob = 4050;
constexpr int32_t kLastSmallPetOwnerJob = 4052;
constexpr int32_t kHungryFullness = 100;
constexpr int32_t kResentfulIntimacy = 30;
constexpr int kMsgPetResentsHunger = 1188;
constexpr uint32_t kPetHungerColour = 0x3232FF;
constexpr int32_t kEggChosen = 1;
constexpr int32_t kEggPutAway = 0;
constexpr int32_t kNoEgg = -1;

void KeepPetJob(PetBlock& pet, const CGameActor* actor) {
  if (actor) pet.job = actor->GetSpriteJob();
}

// The egg the list window has selected hatches: it stays in the inventory marked as out.
void TakeChosenEgg(CompanionState& context) {
  const auto* list = dynamic_cast<UIPetEggListWnd*>(OpenCompanionWindow(kWindowIdPetEggList));
  const CItemRecord* chosen = list ? list->GetSelectedItem() : nullptr;
  if (!chosen) {
    plat::LogWarning("game: pet egg chosen without an egg selected in the list");
    return;
  }
  CItemRecord egg = *chosen;
  egg.m_isDamaged = 1;
  ContextItemLists()->UpdateInventoryItem(egg, true);
  context.m_pet.eggIndex = egg.m_index;
  InvalidateCompanionWindow(kWindowIdItem);
  if (UIWindows* windows = InstanceUIWindows()) windows->CloseWindowById(kWindowIdPetEggList);
}

void PutPetAway(CompanionState& context) {
  PetBlock& pet = context.m_pet;
  CItemRecord egg;
  ContextItemLists()->GetInventoryItem(egg, pet.eggIndex);
  // Without an egg at the index there is nothing to put back; a cleared record would join the
  // inventory as an item the player never had.
  if (pet.eggIndex == kNoEgg || egg.GetItemNumber() == 0) {
    plat::LogWarning("game: pet put away without an egg at %d", pet.eggIndex);
    return;
  }
  egg.m_isDamaged = 0;
  ContextItemLists()->UpdateInventoryItem(egg, true);
  pet.eggIndex = kNoEgg;
  pet.job = kNoEgg;
  InvalidateCompanionWindow(kWindowIdItem);
  if (UIWindows* windows = InstanceUIWindows()) windows->CloseWindowById(kWindowIdPetInfo);
}

void HandlePetInfo(CGameMode& mode, const PacketView& packet) {
  CompanionState* context = ContextCompanions();
  if (!context) return;
  const auto [kind, id, value, actor] = ReadCompanionNews(mode, packet, kPetKindAt, kPetActorAt, kPetValueAt);
  PetBlock& pet = context->m_pet;
  switch (kind) {
    case kPetOut:
      context->m_petId = id;
      if (actor) {
        pet.job = actor->GetSpriteJob();
        actor->HandleMessage(nullptr, kActorMsgGaugeOn, 0, 0, 0, 0);
        actor->m_objectType = kObjectTypePet;
      }
      break;
    case kPetFullness: {
      pet.fullness = value;
      KeepPetJob(pet, actor);
      RefreshCompanionWindow(kWindowIdPetInfo);
      const int32_t job = ContextPlayer()->GetPlayerDisplayJob();
      if (job >= kFirstSmallPetOwnerJob && job <= kLastSmallPetOwnerJob && value < kHungryFullness &&
          pet.intimacy < kResentfulIntimacy) {
        SayCompanionLine(kMgrMsgChatLine, GetMsgString(kMsgPetResentsHunger), kPetHungerColour);
      }
      break;
    }
    case kPetIntimacy:
      CompanionExtras.m_petPrevIntimacy = pet.intimacy;
      pet.intimacy = value;
      if (actor) {
        KeepPetJob(pet, actor);
        actor->HandleMessage(nullptr, kActorMsgGaugeOn, 0, 0, 0, 0);
      }
      InvalidateCompanionWindow(kWindowIdPetInfo);
      break;
    case kPetAccessory:
      if (!actor) break;
      if (value != 0) {
        actor->SetActRes(ContextGetPetAccActName(value).c_str());
        pet.accessory = value;
      } else {
        pet.accessory = 0;
        actor->SetJobSprite(actor->GetSpriteJob());
      }
      if (id == context->m_petId) InvalidateCompanionWindow(kWindowIdPetInfo);
      break;
    case kPetPerformance:
      if (!actor) break;
      actor->m_motionType = value;
      actor->ChangeState(kActorStateStand, 1);
      break;
    case kPetEggChoice:
      if (value == kEggChosen) {
        TakeChosenEgg(*context);
      } else if (value == kEggPutAway) {
        PutPetAway(*context);
      }
      break;
    default: break;
  }
}

// ---- Feeding results (0x01A3 the pet's, 0x022F the homunculus's) ----

constexpr size_t kFeedResultAt = 2;
constexpr size_t kFeedFoodAt = 3;
constexpr uint8_t kFeedFailed = 0;
constexpr int kMsgPetFed = 2578;
constexpr int kMsgHomunFed = 3281;
constexpr int kMsgNoSuchFood = 591;
constexpr uint32_t kFedColour = 0xFFFF64;
constexpr uint32_t kNoFoodColour = 0x1E1EF5;
constexpr int32_t kHomunAteAction = 29;
constexpr int32_t kHomunRefusesEmotion = 4;
constexpr int32_t kPetReactionRow = 0;

CItemRecord FoodRecord(int32_t number) {
  CItemRecord food;
  food.SetItemNumber(number);
  food.m_isIdentified = 1;
  return food;
}

void SayFoodLeft(const ItemListState& context, int message, int32_t number) {
  CItemRecord held;
  context.FindInventoryItemByNumber(held, number, false);
  const std::string line =
      FormatMessageText(GetMsgString(message), {FoodRecord(number).GetDisplayName(), held.m_count});
  SayCompanionLine(kMgrMsgChatLine, line, kFedColour);
}

void HandleFeedResult(CGameMode& mode, const PacketView& packet) {
  CompanionState* context = ContextCompanions();
  if (!context) return;
  const bool isPet = packet.Id() == kPacketFeedResult01A3;
  const auto food = static_cast<int32_t>(packet.U32(kFeedFoodAt));
  if (packet.U8(kFeedResultAt) == kFeedFailed) {
    const std::string line = FormatMessageText(GetMsgString(kMsgNoSuchFood), {FoodRecord(food).GetDisplayName()});
    SayCompanionLine(kMgrMsgChatLine, line, kNoFoodColour);
    SayCompanionLine(kMgrMsgChatLine2, line, kNoFoodColour);
    if (!isPet) {
      if (CGameActor* homun = FindCompanionActor(mode, context->m_homunId)) {
        homun->HandleMessage(nullptr, kActorMsgEmotion, kHomunRefusesEmotion, 0, 0, 0);
      }
    }
    return;
  }
  if (isPet) {
    const int32_t intimacyLevel = IdRules::GetGaugeLevel(CompanionExtras.m_petPrevIntimacy);
    const int32_t fullnessLevel = IdRules::GetGaugeLevelTenths(context->m_pet.fullness);
    SendGameModeMsg(mode, kReqPetEmotion,
                    ContextCombatValues()->PetComment(context->m_pet.job, kPetReactionRow, intimacyLevel), 0, 0, 0);
    SendGameModeMsg(mode, kReqPetEmotion, ContextGetIndexedValue(intimacyLevel, fullnessLevel, 0), 0, 0, 0);
    SayFoodLeft(*ContextItemLists(), kMsgPetFed, food);
  } else {
    CompanionExtras.m_homunPendingAction = kHomunAteAction;
    SayFoodLeft(*ContextItemLists(), kMsgHomunFed, food);
  }
}

// ---- The homunculus's values (0x0230) and status (0x07DB) ----

constexpr size_t kHomunKindAt = 3;
constexpr size_t kHomunActorAt = 4;
constexpr size_t kHomunValueAt = 8;
enum HomunInfoKind : int8_t {
  kHomunOut = 0,
  kHomunIntimacy = 1,
  kHomunFullness = 2,
  kHomunAccessory = 3,
};

void RefreshBasicInfo() {
  if (UIWindows* windows = InstanceUIWindows()) {
    if (UIWindow* basic = windows->FindWindowById(kWindowIdBasicInfo)) basic->Invalidate();
  }
}

void HandleHomunculusInfo(CGameMode& mode, const PacketView& packet) {
  CompanionState* context = ContextCompanions();
  if (!context) return;
  const auto [kind, id, value, actor] = ReadCompanionNews(mode, packet, kHomunKindAt, kHomunActorAt, kHomunValueAt);
  HomunBlock& homun = context->m_homun;
  switch (kind) {
    case kHomunOut:
      context->m_homunId = id;
      if (actor) {
        context->m_homunActive = 1;
        homun.job = actor->GetSpriteJob();
      }
      break;
    case kHomunIntimacy:
      homun.intimacy = value;
      if (actor) homun.job = actor->GetSpriteJob();
      InvalidateCompanionWindow(kWindowIdHomunInfo);
      break;
    case kHomunFullness:
      homun.fullness = value;
      RefreshBasicInfo();
      if (actor) homun.job = actor->GetSpriteJob();
      InvalidateCompanionWindow(kWindowIdHomunInfo);
      break;
    case kHomunAccessory:
      if (!actor) break;
      if (value != 0) {
        CompanionExtras.m_homunAccessory = value;
      } else {
        CompanionExtras.m_homunAccessory = 0;
        actor->SetJobSprite(actor->GetSpriteJob());
      }
      if (context->IsOwnHomunId(id)) InvalidateCompanionWindow(kWindowIdHomunInfo);
      break;
    default: break;
  }
}

// The server's numbers of status kinds.
constexpr uint16_t kStatusExp = 1;
constexpr uint16_t kStatusGauge1 = 5;
constexpr uint16_t kStatusGauge1Max = 6;
constexpr uint16_t kStatusGauge2 = 7;
constexpr uint16_t kStatusGauge2Max = 8;
constexpr uint16_t kStatusMercValue1 = 41;
constexpr uint16_t kStatusMercValue3 = 49;
constexpr uint16_t kStatusMercValue8 = 53;
constexpr uint16_t kStatusMercValue7 = 165;
constexpr uint16_t kStatusMercKills = 189;
constexpr uint16_t kStatusMercTrust = 190;
constexpr size_t kStatusKindAt = 2;
constexpr size_t kStatusValueAt = 4;

void HandleHomunculusStatus(CGameMode&, const PacketView& packet) {
  CompanionState* context = ContextCompanions();
  if (!context) return;
  const int32_t value = packet.I32(kStatusValueAt);
  bool stored = true;
  switch (packet.U16(kStatusKindAt)) {
    case kStatusGauge1: context->m_homun.hp = value; break;
    case kStatusGauge2: context->m_homun.sp = value; break;
    case kStatusExp: context->m_homun.exp = value; break;
    default: stored = false; break;
  }
  // A stored value redraws the basic information twice, as the window's two parts ask.
  RefreshBasicInfo();
  if (stored) RefreshBasicInfo();
}

// ---- The mercenary's record (0x029B) and values (0x02A2) ----

constexpr size_t kMercActorAt = 2;
constexpr size_t kMercValuesAt = 6;  // eight int16
constexpr size_t kMercValueCount = 8;
constexpr size_t kMercNameAt = 22;
constexpr size_t kMercNameBytes = 24;
constexpr size_t kMercLevelAt = 46;
constexpr size_t kMercHpAt = 48;
constexpr size_t kMercMaxHpAt = 52;
constexpr size_t kMercSpAt = 56;
constexpr size_t kMercMaxSpAt = 60;
constexpr size_t kMercContractEndAt = 64;
constexpr size_t kMercTrustAt = 68;
constexpr size_t kMercSummonsAt = 70;
constexpr size_t kMercKillsAt = 74;
constexpr size_t kMercLogicAt = 78;

// The eight displayed values: the seven combat values, then the attack delay.
int32_t& MercDisplayedValue(MercBlock& merc, size_t n) {
  return n < static_cast<size_t>(kCompanionCombatValues) ? merc.combat[n] : merc.attackDelay;
}

void HandleMercenaryInfo(CGameMode& mode, const PacketView& packet) {
  CompanionState* context = ContextCompanions();
  if (!context) return;
  ContextSkills()->m_mercSkillList.clear();
  const auto id = static_cast<int32_t>(packet.U32(kMercActorAt));
  const CGameActor* actor = FindCompanionActor(mode, id);
  MercBlock& merc = context->m_merc;
  context->m_mercId = id;
  context->m_mercActive = 1;
  if (actor) merc.job = actor->GetSpriteJob();
  context->m_mercName = std::string(packet.FixedText(kMercNameAt, kMercNameBytes));
  for (size_t n = 0; n < kMercValueCount; ++n) MercDisplayedValue(merc, n) = packet.I16(kMercValuesAt + 2 * n);
  merc.level = packet.I16(kMercLevelAt);
  merc.hp = packet.I32(kMercHpAt);
  context->RefreshMerInfoWindow();
  merc.maxHp = packet.I32(kMercMaxHpAt);
  context->RefreshMerInfoWindow();
  merc.sp = packet.I32(kMercSpAt);
  context->RefreshMerInfoWindow();
  merc.maxSp = packet.I32(kMercMaxSpAt);
  context->RefreshMerInfoWindow();
  merc.contractEnd = packet.I32(kMercContractEndAt);
  merc.trust = packet.I16(kMercTrustAt);
  merc.summonCount = packet.I32(kMercSummonsAt);
  merc.killCount = packet.I32(kMercKillsAt);
  CompanionExtras.m_mercLogicValue = packet.I16(kMercLogicAt);
}

// The field of a mercenary status kind; null for a kind without one.
int32_t* MercFieldOf(MercBlock& merc, uint16_t kind) {
  switch (kind) {
    case kStatusGauge1: return &merc.hp;
    case kStatusGauge1Max: return &merc.maxHp;
    case kStatusGauge2: return &merc.sp;
    case kStatusGauge2Max: return &merc.maxSp;
    case kStatusMercValue1: return &merc.combat[0];
    case kStatusMercValue3: return &merc.combat[2];
    case kStatusMercValue7: return &merc.combat[6];
    case kStatusMercValue8: return &merc.attackDelay;
    case kStatusMercKills: return &merc.killCount;
    case kStatusMercTrust: return &merc.trust;
    default: return nullptr;
  }
}

void HandleMercenaryStatus(CGameMode&, const PacketView& packet) {
  CompanionState* context = ContextCompanions();
  if (!context || !context->m_mercActive) return;
  const uint16_t kind = packet.U16(kStatusKindAt);
  if (int32_t* field = MercFieldOf(context->m_merc, kind)) *field = packet.I32(kStatusValueAt);
  context->RefreshMerInfoWindow();
  if (kind >= kStatusGauge1 && kind <= kStatusGauge2Max) context->RefreshMerInfoWindow();
}

// ---- The elemental (0x081D, 0x081E) ----

constexpr size_t kElementalActorAt = 2;
constexpr size_t kElementalGaugesAt = 6;
constexpr int32_t kNoElemental = -1;

void TellElemental(CGameMode& mode, const CompanionState& context) {
  if (CGameActor* actor = FindCompanionActor(mode, context.m_companionId4)) {
    actor->HandleMessage(nullptr, kActorMsgGaugeOn, 0, 0, 0, 0);
  }
}

void HandleElementalInfo(CGameMode& mode, const PacketView& packet) {
  CompanionState* context = ContextCompanions();
  if (!context) return;
  context->m_companionId4 = static_cast<int32_t>(packet.U32(kElementalActorAt));
  for (int n = 0; n < CompanionExtraState::kElementalGauges; ++n) {
    CompanionExtras.m_elementalGauges[n] = packet.I32(kElementalGaugesAt + 4 * static_cast<size_t>(n));
  }
  TellElemental(mode, *context);
}

void HandleElementalStatus(CGameMode& mode, const PacketView& packet) {
  CompanionState* context = ContextCompanions();
  if (!context || context->m_companionId4 == kNoElemental) return;
  const uint16_t kind = packet.U16(kStatusKindAt);
  if (kind >= kStatusGauge1 && kind <= kStatusGauge2Max) {
    CompanionExtras.m_elementalGauges[kind - kStatusGauge1] = packet.I32(kStatusValueAt);
  }
  TellElemental(mode, *context);
}

}  // namespace companionstatus

REGISTER_PACKET_HANDLER(kPacketPetInfo01A4, companionstatus::HandlePetInfo);
REGISTER_PACKET_HANDLER(kPacketFeedResult01A3, companionstatus::HandleFeedResult);
REGISTER_PACKET_HANDLER(kPacketFeedResult022F, companionstatus::HandleFeedResult);
REGISTER_PACKET_HANDLER(kPacketHomunculusInfo0230, companionstatus::HandleHomunculusInfo);
REGISTER_PACKET_HANDLER(kPacketHomunculusStatus, companionstatus::HandleHomunculusStatus);
REGISTER_PACKET_HANDLER(kPacketMercenaryInfo, companionstatus::HandleMercenaryInfo);
REGISTER_PACKET_HANDLER(kPacketMercenaryStatus, companionstatus::HandleMercenaryStatus);
REGISTER_PACKET_HANDLER(kPacketElementalInfo, companionstatus::HandleElementalInfo);
REGISTER_PACKET_HANDLER(kPacketElementalStatus, companionstatus::HandleElementalStatus);

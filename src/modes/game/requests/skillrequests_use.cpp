// Using a skill on an actor, from a skill list or a shortcut, and the targeting state a skill whose
// target is still to be chosen puts the game mode in.
#include <algorithm>
#include <cstring>

#include "actors/actorstates.h"
#include "actors/gameactor.h"
#include "actors/player.h"
#include "context/companionstate.h"
#include "context/idrules.h"
#include "context/instantvar.h"
#include "context/interfacestate.h"
#include "context/itemliststate.h"
#include "context/playerstate.h"
#include "context/skilloperations.h"
#include "context/skillstate.h"
#include "context/snapshotstate.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "data/skillinforecord.h"
#include "modes/game/gamemodeaccess.h"
#include "modes/game/gamemodeapi.h"
#include "modes/game/requests/gamerequests.h"
#include "modes/game/requests/itempackets.h"
#include "modes/game/requests/menupackets.h"
#include "modes/game/requests/requestservices.h"
#include "modes/game/requests/skillpackets.h"
#include "modes/game/requests/skillrequeststeps.h"
#include "modes/game/skilltargetingstate.h"
#include "network/packetids.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"
#include "world/world.h"

namespace {

using A = intptr_t;

constexpr int32_t kSkillPetTaming = 10000;
constexpr int32_t kSkillCallPartner = 20000;
constexpr int32_t kSkillCallPartnerAlt = 20001;
constexpr int32_t kSkillCollection = 40000;
constexpr int32_t kSkillChangeCart = 154;
constexpr int32_t kSkillVending41 = 41;
constexpr int32_t kSkillEstimation = 93;
constexpr int32_t kCartSkillSp = 40;
constexpr int32_t kSkill41Sp = 30;
constexpr int kMsgNotEnoughSp = 202;
constexpr int kMsgNoCart = 660;
constexpr uint32_t kPartnerLineColour = 0x6E96FF;

// The use-from-list record of a skill list or shortcut: skill id at +4, the target kind (one bit)
// at +8, the range at +24.
struct SkillListUseFields {
  int32_t skillId = 0, targetKind = 0, range = 0;
};

SkillListUseFields ReadSkillListRecord(A record) {
  SkillListUseFields f;
  const auto* bytes = reinterpret_cast<const uint8_t*>(record);
  std::memcpy(&f.skillId, bytes + 4, sizeof(int32_t));
  std::memcpy(&f.targetKind, bytes + 8, sizeof(int32_t));
  std::memcpy(&f.range, bytes + 24, sizeof(int32_t));
  return f;
}

bool IsSkillWindowOpen(int id) {
  UIWindows* windows = InstanceUIWindows();
  return windows && windows->FindWindowById(id);
}

// Opens the window of the id and tells it the actor it is for (a1 0: not yet an answer).
void OpenSkillTargetWindow(int id, A target) {
  UIWindows* windows = InstanceUIWindows();
  if (UIWindow* window = windows ? windows->CreateWindowById(id) : nullptr) {
    window->HandleMessage(nullptr, kWndMsgTakeTargetId, 0, target, 0, 0);
  }
}

bool IsOwnActorId(A id) {
  const PlayerState* context = ContextPlayer();
  return context && static_cast<uint32_t>(id) == context->m_accountId;
}

bool IsCompanionSkill(int32_t skillId) {
  return IdRules::IsHomunSkillId(skillId) || IdRules::IsMercenarySkillId(skillId);
}

// The level asked for, else the player's (or the keyed entry's) level of the skill, else 0.
int32_t SkillUseLevel(const SkillState& context, int32_t skillId, A asked) {
  if (asked != 0) return static_cast<int32_t>(asked);
  const SkillInfoRecord own = context.GetSkillInfo(skillId);
  if (own.id != 0) return own.level;
  SkillInfoRecord keyed;
  return ContextFindKeyedEntry(keyed, skillId).id != 0 ? keyed.level : 0;
}

// Skills whose own window or packet answers them; true when the request ends here.
bool UseSkillOfItsOwn(CGameMode& mode, int32_t skillId, A target) {
  switch (skillId) {
    case kSkillPetTaming: {
      const CWorld* world = GameModeWorld(mode);
      const CGameActor* actor = world ? world->FindActor(static_cast<int32_t>(target)) : nullptr;
      if (!IsOwnActorId(target) && !(actor && actor->m_objectType == 0)) {
        OpenSkillTargetWindow(kWindowIdPetTamingDeceive, target);
      }
      return true;
    }
    case kSkillCallPartner:
      requests::SendBuilt(requests::BuildIdValue(kPacket01E5, static_cast<uint32_t>(target)));
      return true;
    case kSkillCallPartnerAlt:
      requests::ChatLine("[ (val1 == 20001) ]", kPartnerLineColour);
      requests::SendBuilt(requests::BuildIdValue(kPacket01F9, static_cast<uint32_t>(target)));
      return true;
    case kSkillCollection:
      if (!IsOwnActorId(target)) OpenSkillTargetWindow(kWindowIdCollection, target);
      return true;
    default: return false;
  }
}

// Seated, or in a chat room: only the companions' skills go.
bool SkillBlockedBySituation(CGameMode& mode, int32_t skillId) {
  const CWorld* world = GameModeWorld(mode);
  const CPlayer* player = world ? world->m_player : nullptr;
  const bool seated = player && player->m_state == kActorStateSit;
  return (!IsCompanionSkill(skillId) && seated) || IsSkillWindowOpen(kWindowIdChatRoom);
}

// The cart skills need their SP (and 154 a cart); false when refused.
bool CartSkillReady(const SnapshotValues& context, int32_t skillId) {
  const int32_t needed = skillId == kSkillChangeCart ? kCartSkillSp : kSkill41Sp;
  if (context.m_sp < needed) {
    requests::SkillRefusalLine(kMsgNotEnoughSp, requests::kSkillChatKindUse);
    return false;
  }
  if (skillId != kSkillChangeCart) return true;
  if (ContextItemLists()->m_cartItemCount <= 0) {
    requests::SkillRefusalLine(kMsgNoCart, requests::kSkillChatKindUse);
    return false;
  }
  if (UIWindows* windows = InstanceUIWindows()) windows->CreateWindowById(kWindowIdSelectCart);
  return true;
}

// The quick-spell skill goes with its own packet; a chosen level waiting is announced and spent,
// otherwise the kept value carries over and the use is counted.
void UseQuickSpell(SkillState& context, int32_t level, A target) {
  requests::SendBuilt(requests::BuildSkillOnTarget(kPacket0B10, requests::kQuickSpellSkillId,
                                                   static_cast<uint16_t>(level), static_cast<uint32_t>(target)));
  if (context.GetSkillUseLevel(requests::kQuickSpellLevelKey) != 0) {
    requests::SendBuilt(requests::BuildIdShort(kPacketPendingShortcutNotice, requests::kQuickSpellSkillId));
    context.SetSkillUseLevel(requests::kQuickSpellLevelKey, 0);
    return;
  }
  const int32_t kept = ContextInstantVar()->GetPair(requests::kQuickSpellSkillId).second;
  ContextInstantVar()->Set(requests::kQuickSpellSkillId, kept, kept);
  const int32_t count = context.GetSkillUseLevel(requests::kQuickSpellUseCountKey);
  context.SetSkillUseLevel(requests::kQuickSpellUseCountKey, count < INT32_MAX ? count + 1 : count);
}

A ReqUseSkill(CGameMode& mode, A a1, A a2, A a3, A a4) {
  const auto skillId = static_cast<int32_t>(a1);
  if (IsSkillWindowOpen(kWindowIdCollection)) {
    requests::EndSkillUse(skillId);
    return 0;
  }
  if (a4 == 0 && requests::SkillRefusedWhileMounted(mode, skillId, requests::kSkillChatKindUse)) return 0;
  // A recording keeps this one skill use as a client event, with its target and level.
  if (skillId == kSkillPetTaming)
    GameModeRecordSkillUseEvent(mode, kReqUseSkill, skillId, static_cast<int32_t>(a2), static_cast<int32_t>(a3));
  if (UseSkillOfItsOwn(mode, skillId, a2)) return 0;
  SkillState* context = ContextSkills();
  if (!context || IsSkillWindowOpen(kWindowIdMerchantItemMyShop)) return 0;
  const int32_t level = SkillUseLevel(*context, skillId, a3);
  if (SkillBlockedBySituation(mode, skillId)) {
    requests::EndSkillUse(skillId);
    return 0;
  }
  if ((skillId == kSkillChangeCart || skillId == kSkillVending41) && !CartSkillReady(*ContextSnapshot(), skillId))
    return 0;
  if (skillId == requests::kQuickSpellSkillId) {
    UseQuickSpell(*context, level, a2);
    return 0;
  }
  if (skillId == kSkillEstimation) ContextInterface()->m_lastEstimationTarget = static_cast<int32_t>(a2);
  requests::SendBuilt(requests::BuildSkillOnTarget(kPacketSkillOnTargetRequest, static_cast<uint16_t>(level),
                                                   static_cast<uint16_t>(skillId), static_cast<uint32_t>(a2)));
  return 0;
}

A ReqCancelTargeting(CGameMode& mode, A, A, A, A) {
  GameModeTargeting(mode).m_targetingMode = 0;
  GameModeTargeting(mode).m_targetingSkillId = 0;
  GameModeTargeting(mode).m_targetingSkillLevel = 0;
  return 0;
}

A ReqBeginTargeting(CGameMode& mode, A a1, A a2, A a3, A) {
  if (IsSkillWindowOpen(kWindowIdCollection) || IsSkillWindowOpen(kWindowIdMerchantItemMyShop)) return 0;
  GameModeTargeting(mode).m_targetingMode = static_cast<int32_t>(a1);
  if (a2 == 0) return 0;
  const SkillListUseFields f = ReadSkillListRecord(a2);
  GameModeTargeting(mode).m_targetingSkillId = f.skillId;
  GameModeTargeting(mode).m_targetingSkillRange = f.range;
  if (CallIsLevelUseSkill(f.skillId)) {
    GameModeTargeting(mode).m_targetingSkillLevel = static_cast<int32_t>(a3);
  } else {
    const SkillState* context = ContextSkills();
    GameModeTargeting(mode).m_targetingSkillLevel = context ? context->GetSkillInfo(f.skillId).level : 0;
  }
  return 0;
}

// Steps the chosen level of a skill that allows lower levels, within 1 and the skill's level.
A StepTargetingLevel(CGameMode& mode, int64_t step) {
  const SkillState* context = ContextSkills();
  if (!context || !CallIsLevelUseSkill(GameModeTargeting(mode).m_targetingSkillId)) return 0;
  const SkillInfoRecord skill = context->GetCharSkill(GameModeTargeting(mode).m_targetingSkillId);
  if (skill.id == 0) return 0;
  int64_t level = static_cast<int64_t>(GameModeTargeting(mode).m_targetingSkillLevel) + step;
  level = std::max<int64_t>(std::min<int64_t>(level, skill.level), 1);
  GameModeTargeting(mode).m_targetingSkillLevel = static_cast<int32_t>(level);
  return 0;
}

A ReqTargetLevelUp(CGameMode& mode, A a1, A, A, A) { return StepTargetingLevel(mode, static_cast<int32_t>(a1)); }
A ReqTargetLevelDown(CGameMode& mode, A a1, A, A, A) {
  return StepTargetingLevel(mode, -static_cast<int64_t>(static_cast<int32_t>(a1)));
}

// Who a skill used on oneself is aimed at: the companion that owns the skill, else the player.
A SelfTargetId(const CompanionState& context, int32_t skillId) {
  if (IdRules::IsHomunSkillId(skillId)) return context.m_homunId;
  if (IdRules::IsMercenarySkillId(skillId)) return context.m_mercId;
  return static_cast<A>(ContextPlayer()->m_accountId);
}

A ReqUseSkillFromList(CGameMode& mode, A a1, A a2, A a3, A) {
  if (GameModeIsReplayPlaying() || a1 == 0) return 0;
  const SkillListUseFields f = ReadSkillListRecord(a1);
  if (a3 == 0 && requests::SkillRefusedWhileMounted(mode, f.skillId, requests::kSkillChatKindUse)) return 0;
  SendGameModeMsg(mode, kReqCancelTargeting, 0, 0, 0, 0);
  int32_t targetingMode = -1;
  switch (f.targetKind) {
    case 1: targetingMode = 2; break;
    case 2: targetingMode = 1; break;
    case 8: targetingMode = 3; break;
    case 16: targetingMode = 4; break;
    case 32: targetingMode = 5; break;
    case 4: {
      const CompanionState* context = ContextCompanions();
      if (!context) return 0;
      SendGameModeMsg(mode, kReqUseSkill, f.skillId, SelfTargetId(*context, f.skillId), a2, a3);
      SendGameModeMsg(mode, kReqBeginTargeting, 0, 0, 0, 0);
      return 0;
    }
    default: return 0;
  }
  SendGameModeMsg(mode, kReqBeginTargeting, targetingMode, a1, a2, 0);
  return 0;
}

}  // namespace

REGISTER_GAME_REQUESTS(SkillUseRequests, {
                                             {kReqUseSkill, &ReqUseSkill},
                                             {kReqCancelTargeting, &ReqCancelTargeting},
                                             {kReqBeginTargeting, &ReqBeginTargeting},
                                             {kReqTargetLevelUp, &ReqTargetLevelUp},
                                             {kReqTargetLevelDown, &ReqTargetLevelDown},
                                             {kReqUseSkillFromList, &ReqUseSkillFromList},
                                         });

// An actor begins to cast a skill that takes time (0x0B1A, and the older forms of castnotify.cpp):
// the chat line of the own and the party's casts, the caster's cast state, bar and effect, the
// effects a few skills add (their rows below), the holds a few skills put on the caster and the
// mark on the target or its cell.
#include <cstdint>
#include <string>

#include "actors/actormessages.h"
#include "actors/gameactor.h"
#include "context/appearancequeries.h"
#include "context/contextaccess.h"
#include "context/interfacestate.h"
#include "context/jobrulesset.h"
#include "context/partyqueries.h"
#include "context/playerstate.h"
#include "context/skilloperations.h"
#include "core/shell/gamerequestids.h"
#include "core/shell/messagenumbers.h"
#include "core/sound/soundmgr.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "data/skillinforecord.h"
#include "effects/classes/effect.h"
#include "effects/classes/groundscope.h"
#include "effects/manager/effectmgr.h"
#include "effects/scripted/keseffect.h"
#include "modes/game/gamemode.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/packets/skillplaces.h"
#include "network/packetids.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "ui/uiwindows.h"
#include "world/view.h"
#include "world/world.h"

// Named apart: the unity build compiles the folder's files together.
namespace skillcast {

constexpr int32_t kSkillRenewedAura = 2564;
constexpr int32_t kAuraKind = 1140;
constexpr int32_t kSkillFacesTarget = 73;
constexpr int32_t kSkillCastsWithoutTime = 271;
constexpr int32_t kSkillHeldA = 57;
constexpr int32_t kSkillHeldB = 62;
constexpr int32_t kSkillTargetNamedA = 334;
constexpr int32_t kSkillTargetNamedB = 335;
constexpr int32_t kSkillMotionScaled = 193;
constexpr int32_t kMotionScaleDivisor = 300;
constexpr int32_t kSkillFacing = 2261;
constexpr int32_t kSkillLinkedMark = 490;
constexpr int32_t kLinkedMarkEffect = 539;
constexpr int32_t kSkillPointedMark = 2259;
constexpr int32_t kPointedMarkEffect = 787;
constexpr int32_t kSkillDoubleMark = 2204;
constexpr int32_t kDoubleMarkEffect = 1448;
constexpr int32_t kTargetMarkEffect = 60;
constexpr int32_t kCastBarFrames = 16;  // the cast time in frames of 16 ms
constexpr int32_t kDefaultCastEffect = 16;
constexpr int32_t kDefaultCastState = 8;

constexpr int kMsgSomeone = 1604;
constexpr int kMsgPartyCaster = 1612;
constexpr int kMsgCastTarget = 1624;
constexpr int kMsgCastSkill = 1625;
constexpr uint32_t kCastLineColour = 0xFFFF;
constexpr int32_t kOwnCastLineKind = 15;
constexpr int32_t kPartyCastLineKind = 16;

CClientContext* Context() { return InstanceCClientContext(); }

using skillplaces::IsSimplified;

bool IsHeldSkill(int32_t skill) { return skill == kSkillHeldA || skill == kSkillHeldB; }

// ---- the skills' own cast effects ----
enum class CastStep : uint8_t {
  kGround,    // a class effect on the target cell's ground
  kCreate,    // a class effect on the caster
  kLaunch,    // a scripted effect on the caster
  kHealWave,  // the heal sound, then a scripted effect on the caster set to its position
  kFacing,    // the facing effects of the caster's quarter on screen
};

struct CastEffectRow {
  int32_t skill;
  CastStep step;
  int32_t normal;      // the kind or effect id
  int32_t simplified;  // the kind under the simplified-effects option
};

constexpr CastEffectRow kCastEffectRows[] = {
    {736, CastStep::kGround, 1456, 1290},  {2449, CastStep::kGround, 1456, 1290},
    {2447, CastStep::kGround, 1452, 1284}, {2032, CastStep::kLaunch, 768, 768},
    {2206, CastStep::kLaunch, 803, 803},   {2204, CastStep::kCreate, 1543, 1446},
    {2213, CastStep::kCreate, 1536, 1415}, {2213, CastStep::kCreate, 1539, 1421},
    {2217, CastStep::kCreate, 1440, 1277}, {2217, CastStep::kCreate, 1431, 1261},
    {2477, CastStep::kCreate, 1499, 1422}, {2477, CastStep::kCreate, 1500, 1423},
    {2464, CastStep::kHealWave, 216, 216}, {kSkillFacing, CastStep::kFacing, 1347, 1486},
};

constexpr const char* kHealWave = "_heal_effect.wav";
// The facing kinds go two apart by quarter and take the next kind too; the simplified kinds one
// apart. Both then add two kinds of their own.
constexpr int32_t kFacingPairKinds[] = {1384, 1385};
constexpr int32_t kSimplifiedFacingKinds[] = {1492, 1493};

// A class effect of the kind, on the master (none: at the position), set up for the cast time.
CEffect* CreateCastKind(CGameActor* master, int32_t kind, const CVec3& position) {
  CEffectMgr* effects = InstanceCEffectMgr();
  if (!effects) return nullptr;
  return effects->CreateEffect(master ? master->m_gid : 0, kind, position, 0, CEffect::kNoParam, false);
}

void StartAt(CKesEffect* effect, const CVec3& at) {
  // A scripted effect takes its start vector by address.
  if (effect) effect->HandleMessage(nullptr, kObjectMsgStart, reinterpret_cast<intptr_t>(&at), 0, 0, 0);
}

void FacingEffects(CGameMode& mode, CGameActor& caster, const CastEffectRow& row) {
  const int32_t quarter = skillplaces::FacingQuarter(caster.m_direction + mode.GetViewRotation());
  if (IsSimplified()) {
    CreateCastKind(&caster, row.simplified + quarter, CVec3());
    for (int32_t kind : kSimplifiedFacingKinds) CreateCastKind(&caster, kind, CVec3());
    return;
  }
  const int32_t kind = row.normal + 2 * quarter;
  CreateCastKind(&caster, kind, CVec3());
  CreateCastKind(&caster, kind + 1, CVec3());
  for (int32_t pair : kFacingPairKinds) CreateCastKind(&caster, pair, CVec3());
}

void RunCastRow(CGameMode& mode, CGameActor& caster, int32_t x, int32_t y, const CastEffectRow& row) {
  const int32_t kind = IsSimplified() ? row.simplified : row.normal;
  switch (row.step) {
    case CastStep::kGround: CreateCastKind(nullptr, kind, skillplaces::CellPosition(mode, x, y)); break;
    case CastStep::kCreate: CreateCastKind(&caster, kind, CVec3()); break;
    case CastStep::kLaunch: caster.LaunchEffect(kind, CVec3(), 0.0f); break;
    case CastStep::kHealWave:
      if (CSoundMgr* sound = InstanceCSoundMgr()) sound->PlaySound(kHealWave, 0, 0, 0, 250, 40, 1.0f);
      StartAt(caster.LaunchEffect(kind, CVec3(), 0.0f), caster.m_pos);
      break;
    case CastStep::kFacing: FacingEffects(mode, caster, row); break;
  }
}

// ---- the holds ----
struct PoseHold {
  int32_t skill;
  int32_t timed;        // the pose ends a second after the cast
  int32_t launchAfter;  // a scripted effect launched with the pose; 0 for none
};

constexpr PoseHold kPoseHolds[] = {{261, 0, 0}, {1015, 0, 0}, {268, 1, 0}, {401, 0, 402}};
constexpr int32_t kHeldPoseAction = 96;
constexpr int32_t kTimedPoseExtraMs = 1000;
constexpr int32_t kSkillFourValues = 2217;
constexpr int32_t kFourValueIds[] = {735, 737, 736, 738};

// ---- the line ----
std::string NameOrSomeone(CGameMode& mode, uint32_t id) {
  std::string name;
  GameModeActorName(mode, name, id);
  return name.empty() ? GetMsgString(kMsgSomeone) : name;
}

}  // namespace skillcast

float CGameMode::GetViewRotation() const { return m_view ? m_view->m_longitude : 0.0f; }

void CGameMode::StartSkillCast(uint32_t casterId, uint32_t targetId, int32_t x, int32_t y, uint16_t skillId,
                               int32_t property, int32_t castTime, uint8_t quiet, int32_t /*unused*/) {
  CWorld* world = GetWorld();
  CGameActor* caster = world ? world->FindActorOrPlayer(static_cast<int32_t>(casterId)) : nullptr;
  if (!caster) return;
  // A time before now is no time: nothing waits on it.
  if (castTime < 0) castTime = 0;
  CGameActor* target = world->FindActorOrPlayer(static_cast<int32_t>(targetId));
  const int32_t skill = skillId;
  plat::LogTrace("game: cast of %d by %u on %u, %d ms", skill, casterId, targetId, castTime);
  PrintSkillCastLine(*caster, target, skill, quiet);

  if (skill == skillcast::kSkillRenewedAura && castTime == 0) {
    CEffectMgr* effects = InstanceCEffectMgr();
    // A running aura keeps going; only a missing one is made.
    if (effects && !effects->FindEffect(caster->m_gid, skillcast::kAuraKind))
      skillcast::CreateCastKind(caster, skillcast::kAuraKind, caster->m_pos);
    return;
  }
  if (skill == skillcast::kSkillFacesTarget) {
    if (target && target != caster) caster->FaceToward(target->m_pos.x, target->m_pos.z);
    HandleMessage(kReqSkillShout, skillcast::kSkillFacesTarget, reinterpret_cast<intptr_t>(caster), 0, 0);
  }
  if (castTime == 0 && skill != skillcast::kSkillCastsWithoutTime) return;

  int32_t castEffect = skillcast::kDefaultCastEffect, castState = skillcast::kDefaultCastState;
  CClientContext* context = skillcast::Context();
  if (context) ContextGetBeginCastInfo(skill, castEffect, castState, property, caster->GetSpriteJob());
  caster->ChangeState(castState, 1);
  if (!skillcast::IsHeldSkill(skill)) caster->HandleMessage(nullptr, kActorMsgProgressBarOn, castTime, 0, 0, 0);
  PlayCastEffects(*caster, x, y, skill, castTime, castEffect);
  if (!skillcast::IsHeldSkill(skill)) {
    if (!JobRules::IsMonster(caster)) {
      const bool namesTarget = skill == skillcast::kSkillTargetNamedA || skill == skillcast::kSkillTargetNamedB;
      HandleMessage(kReqSkillShout, skill, reinterpret_cast<intptr_t>(caster), namesTarget ? targetId : 0, 0);
    } else if (context) {
      int32_t action = -1, loopType = 0;
      ContextGetMonsterActionInfo(ContextGetJobName(caster->GetSpriteJob(), -1), skill, action, loopType);
      if (action != -1) {
        caster->SetAction(action * 8 - 8, 1, loopType == 0 ? 1 : 0);
        if (skill == skillcast::kSkillMotionScaled)
          caster->SetMotionSpeedScaled(static_cast<float>(castTime / skillcast::kMotionScaleDivisor));
      }
    }
  }
  ApplyCastHold(*caster, skill, castTime);
  MarkCastTarget(*caster, target, targetId, skill, x, y, castTime);
}

void CGameMode::PrintSkillCastLine(const CGameActor& caster, const CGameActor* target, int32_t skillId, uint8_t quiet) {
  const PlayerState* context = ContextPlayer();
  if (quiet == 1 || !context) return;
  const uint32_t casterId = static_cast<uint32_t>(caster.m_gid);
  const bool isOwn = casterId == context->m_accountId;
  if (!isOwn && !ContextIsPartyMemberAccount(caster.m_gid, 1)) return;
  std::string line;
  if (!isOwn)
    line += FormatMessageText(GetMsgString(skillcast::kMsgPartyCaster), {skillcast::NameOrSomeone(*this, casterId)});
  if (target) {
    line += FormatMessageText(GetMsgString(skillcast::kMsgCastTarget),
                              {skillcast::NameOrSomeone(*this, static_cast<uint32_t>(target->m_gid))});
  }
  line += FormatMessageText(GetMsgString(skillcast::kMsgCastSkill), {GetSkillName(skillId)});
  UIWindows* windows = InstanceUIWindows();
  if (line.empty() || !windows) return;
  windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(line.c_str()), skillcast::kCastLineColour,
                            isOwn ? skillcast::kOwnCastLineKind : skillcast::kPartyCastLineKind, 0);
}

void CGameMode::PlayCastEffects(CGameActor& caster, int32_t x, int32_t y, int32_t skillId, int32_t castTime,
                                int32_t castEffectId) {
  if (skillcast::IsHeldSkill(skillId)) return;
  const CEffectMgr* effects = InstanceCEffectMgr();
  if (effects && effects->IsRegisteredKind(castEffectId)) {
    skillcast::CreateCastKind(&caster, castEffectId, caster.m_pos);
  } else {
    caster.HandleMessage(nullptr, kEffectMsgStartPrimary, castEffectId, castTime / skillcast::kCastBarFrames, 0, 0);
  }
  for (const skillcast::CastEffectRow& row : skillcast::kCastEffectRows) {
    if (row.skill == skillId) skillcast::RunCastRow(*this, caster, x, y, row);
  }
}

void CGameMode::ApplyCastHold(CGameActor& caster, int32_t skillId, int32_t castTime) {
  if (skillcast::IsHeldSkill(skillId)) {
    caster.m_isMotionFrozen = 1;
    caster.m_freezeUntil = timeGetTime() + static_cast<uint32_t>(castTime);
    return;
  }
  for (const skillcast::PoseHold& hold : skillcast::kPoseHolds) {
    if (hold.skill != skillId) continue;
    const uint32_t duration = hold.timed ? static_cast<uint32_t>(castTime) + skillcast::kTimedPoseExtraMs : 0;
    caster.SetPoseOverride(skillcast::kHeldPoseAction, 0, 0, skillcast::kHeldPoseAction, 0, hold.timed, duration, 0);
    if (hold.launchAfter) caster.LaunchEffect(hold.launchAfter, CVec3(), 0.0f);
    return;
  }
  if (skillId == skillcast::kSkillFourValues) {
    for (int32_t id : skillcast::kFourValueIds) caster.HandleMessage(nullptr, kEffectMsgValue, id, 1, 0, 0);
  }
}

void CGameMode::MarkCastTarget(CGameActor& caster, CGameActor* target, uint32_t targetId, int32_t skillId, int32_t x,
                               int32_t y, int32_t castTime) {
  if (targetId == 0) {
    float wx = 0, wz = 0;
    if (CellToWorld(x, y, wx, wz)) caster.FaceToward(wx, wz);
    StartGroundCastMarker(caster, x, y, timeGetTime() + static_cast<uint32_t>(castTime), skillId);
    return;
  }
  if (!target || target == &caster) return;
  if (JobRules::IsHomunEvolvedJob(target->GetSpriteJob()) || target->m_objectType == kObjectTypeMercenary) {
    const InterfaceState* context = ContextInterface();
    const CWorld* world = GetWorld();

    const bool shownApart = context && world && context->GetMapRuleFlagA() == 0 && world->m_mapRuleFlags[0] == 0 &&
                            GetSkillDisplayKind(skillId) != 0;
    if (!shownApart) caster.HandleMessage(nullptr, kActorMsgSetTarget, target->m_gid, 0, 0, 0);
  }
  caster.FaceToward(target->m_pos.x, target->m_pos.z);
  target->HandleMessage(nullptr, kEffectMsgStartSecondary, skillcast::kTargetMarkEffect,
                        castTime / skillcast::kCastBarFrames, 0, 0);
  if (skillId == skillcast::kSkillLinkedMark) LaunchEffectOnObject(skillcast::kLinkedMarkEffect, &caster, target, -1);
  if (skillId == skillcast::kSkillPointedMark)
    skillcast::StartAt(caster.LaunchEffect(skillcast::kPointedMarkEffect, CVec3(), 0.0f), target->m_pos);
  if (skillId == skillcast::kSkillDoubleMark) {
    target->HandleMessage(nullptr, kEffectMsgStopSecondary, 0, 0, 0, 0);
    target->HandleMessage(nullptr, kEffectMsgStartSecondary, skillcast::kDoubleMarkEffect,
                          castTime / skillcast::kCastBarFrames, 0, 0);
  }
}

void CGameMode::StartGroundCastMarker(const CGameActor& caster, int32_t x, int32_t y, uint32_t until, int32_t skillId) {
  plat::LogTrace("game: cast marker at %d %d, skill %d of %d until %u", x, y, skillId, caster.m_gid, until);
  CWorld* world = GetWorld();
  if (!world) return;
  auto* scope = new CGroundScope();
  scope->HandleMessage(nullptr, kObjectMsgBind, caster.m_gid, 0, 0, 0);
  scope->HandleMessage(nullptr, kObjectMsgStart, x, y, 0, 0);
  scope->HandleMessage(nullptr, kObjectMsgEndTime, static_cast<intptr_t>(until), 0, 0, 0);
  scope->HandleMessage(nullptr, kObjectMsgSkillId, skillId, 0, 0, 0);
  world->m_objectList.push_back(scope);
}

namespace skillcast {

void HandleSkillCast(CGameMode& mode, const PacketView& p) {
  GameModeStartSkillCast(mode, p.U32(2), p.U32(6), p.U16(10), p.U16(12), p.U16(14), p.I32(16), p.I32(20), p.U8(24),
                         p.I32(25));
}

}  // namespace skillcast

REGISTER_PACKET_HANDLER(kPacketSkillCast, skillcast::HandleSkillCast);

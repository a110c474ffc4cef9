#include "effects/classes/skill.h"

#include <algorithm>
#include <string>

#include "actors/effectsceneview.h"
#include "context/chatstate.h"
#include "context/partystate.h"
#include "context/playerstate.h"
#include "core/syslib/random.h"
#include "effects/classes/groundunitkinds.h"
#include "effects/manager/effectmgr.h"
#include "effects/scripted/keseffect.h"
#include "ui/controls/balloontext.h"
#include "ui/uiwindows.h"
#include "world/modelinstance.h"
#include "world/steptime.h"
#include "world/world.h"

namespace {

constexpr int32_t kSpringingKind = 140;
constexpr int32_t kPortalKind = 128;
constexpr int32_t kSpringEffectOf148 = 145;
constexpr int32_t kBalloonSize = 8;
constexpr int32_t kBalloonLift = 110;
constexpr int32_t kRareSoundOdds = 8;
constexpr const char* kPortalSound = "effect\\EF_Portal.wav";

// The hit-effect code of the unit's hits by skill id.
int32_t SkillUnitHitCode(int32_t skillId) {
  switch (skillId) {
    case 18: return 49;
    case 79: return 152;
    case 85: return 52;
    case 89:
    case 723: return 51;
    case 428:
    case 429:
    case 430: return 583;
    case 2587: return 52;
    default: return skillId < 493 ? 0 : -1;
  }
}

// Kind 260's class effect by the record's parameter; -1 for none.
int32_t SkillUnitKindByParameter(int32_t parameter) {
  switch (parameter) {
    case 1: return 1069;
    case 2:
    case 3: return 1070;
    case 4:
    case 5: return 1071;
    default: return kGroundUnitNone;
  }
}

uint32_t SkillUnitPlayerId() {
  const PlayerState* player = ContextPlayer();
  return player ? player->m_accountId : 0;
}

}  // namespace

CSkill::CSkill(uint32_t unitId) : m_key(unitId) {
  m_worldLists = kWorldListSkill;
  m_job = kFirstKind;
  m_isPickable = 0;
  m_hasShadow = 0;
}

CSkill::~CSkill() {
  if (m_chatBalloon) {
    if (UIWindows* windows = InstanceUIWindows()) windows->PostDeleteWindow(m_chatBalloon);
    m_chatBalloon = nullptr;
  }
  ReleaseVisuals();
}

intptr_t CSkill::HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
  switch (message) {
    case kObjectMsgGroundUnit:
      if (a1) Place(*reinterpret_cast<const GroundUnitRecord*>(a1));
      return 0;
    case kActorMsgShowChat: ShowText(reinterpret_cast<const char*>(a1)); return 0;
    case kActorMsgSkillOnActor:
      if (a1) TellHits(*reinterpret_cast<const SkillRecord*>(a1));
      return 0;
    case kObjectMsgGroundUnitKind: ChangeKind(static_cast<int32_t>(a1)); return 0;
    case kObjectMsgGroundUnitReveal: Reveal(); return 0;
    default: return CGameActor::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

bool CSkill::IsOwnedByUs() const {
  const uint32_t player = SkillUnitPlayerId();
  if (player != 0 && m_creatorId == player) return true;
  const PartyState* party = ContextParty();
  if (!party || m_creatorId == 0) return false;
  return std::any_of(party->m_partyList.begin(), party->m_partyList.end(),
                     [this](const CPartyMemberRecord& m) { return m.m_accountId == m_creatorId; });
}

void CSkill::MakeClassEffect(int32_t kind, int32_t masterId, const CVec3& at, int32_t param) const {
  // A unit placed again asks again: the one it has is reused, never a second made.
  if (CEffectMgr* effects = InstanceCEffectMgr()) effects->CreateEffect(masterId, kind, at, 0, param, true);
}

void CSkill::Place(const GroundUnitRecord& r) {
  m_range = r.range;
  m_key = static_cast<uint32_t>(r.unitId);
  m_gid = r.unitId;
  SetJob(r.unitType);
  m_isRevealed = r.visible != 0 || IsOwnedByUs() ? 1 : 0;
  PlaceOnCell(r.cellX, r.cellY);
  m_effectId = -1;
  const GroundUnitPlacement* row = FindGroundUnitPlacement(m_job);
  if (!row) return;
  if (row->pickable >= 0) m_isPickable = static_cast<uint8_t>(row->pickable);
  if (row->effectId != kGroundUnitNone) m_effectId = row->effectId;
  if (row->sound && (row->extra != GroundUnitPlaceExtra::kRareSound || Rand() % kRareSoundOdds == 0)) {
    PlaySoundAtActor(row->sound);
  }
  const int32_t param = row->extra == GroundUnitPlaceExtra::kParam ? r.extra : CEffect::kNoParam;
  if (row->classKind != kGroundUnitNone) MakeClassEffect(row->classKind, m_gid, m_pos, param);
  if (row->model) CreateTrapModel(GetTrapModelName());
  switch (row->extra) {
    case GroundUnitPlaceExtra::kLaunch145Revealed:
      if (!m_isRevealed) break;
      [[fallthrough]];
    case GroundUnitPlaceExtra::kLaunch145:
      if (!HasEffect(kSpringEffectOf148)) LaunchEffect(kSpringEffectOf148, {}, 0);
      break;
    case GroundUnitPlaceExtra::kByParameter:
      if (const int32_t kind = SkillUnitKindByParameter(r.extra); kind != kGroundUnitNone) {
        MakeClassEffect(kind, m_gid, m_pos, CEffect::kNoParam);
      }
      break;
    case GroundUnitPlaceExtra::kOwnerImage: {
      const bool own = static_cast<uint32_t>(r.creatorId) == SkillUnitPlayerId() && SkillUnitPlayerId() != 0;
      const EffectActor owner =
          own ? EffectActor::LocalPlayer() : EffectActor::Listed(static_cast<int32_t>(m_creatorId));
      if (owner) SpawnOwnerImage(owner);
      break;
    }
    default: break;
  }
}

void CSkill::ChangeKind(int32_t kind) {
  SetJob(kind);
  if (m_job == kPortalKind) PlaySoundAtActor(kPortalSound);
  if (m_job == kSpringingKind && m_effectId != -1) {
    if (CKesEffect* effect = LaunchEffect(m_effectId, {}, 0)) {
      effect->HandleMessage(this, kObjectMsgStart, reinterpret_cast<intptr_t>(&m_pos), 0, 0, 0);
    }
  }
  m_tickCounter = kTickCounterStart;
  CreateTrapModel(GetTrapModelName());
  // A trap springs when it turns into kind 140: its model plays once and holds its last frame.
  if (m_trapModel) m_trapModel->m_animType = 1;
}

void CSkill::Reveal() {
  if (m_isRevealed) return;
  m_isRevealed = 1;
  CreateTrapModel(GetTrapModelName());
  if (m_job == 148 && !HasEffect(kSpringEffectOf148)) LaunchEffect(kSpringEffectOf148, {}, 0);
}

void CSkill::ShowText(const char* text) {
  if (!text || !*text) return;
  UIWindows* windows = InstanceUIWindows();
  if (!windows) return;
  m_chatBalloonTime = ActorNow();
  auto* balloon = dynamic_cast<UITransBalloonText*>(m_chatBalloon);
  if (!balloon) {
    if (m_chatBalloon) windows->PostDeleteWindow(m_chatBalloon);
    balloon = new UITransBalloonText();
    balloon->Create(kBalloonSize, kBalloonSize);
    windows->AddTopLevelWindow(balloon);
    m_chatBalloon = balloon;
  }
  balloon->SetText(text, kBalloonLineBytes);
  balloon->m_textColor = kBalloonTextColor;
  balloon->m_shadowColor = 0;
  m_chatBalloonWidth = balloon->GetWidth();
  m_chatBalloonLift = balloon->GetHeight();
  balloon->Move(m_screenX - balloon->GetWidth() / 2, m_screenY - windows->ScaleToScreenHeight(kBalloonLift));
}

void CSkill::TellHits(const SkillRecord& r) {
  CWorld* world = SceneWorld();
  CGameObject* target = nullptr;
  if (world) {
    const uint32_t player = SkillUnitPlayerId();
    if (player != 0 && static_cast<uint32_t>(r.targetId) == player) {
      target = EffectActor::LocalPlayer().SceneObject();
    } else if (CGameActor* actor = world->FindActor(r.targetId)) {
      target = actor;
    } else {
      target = world->FindSkill(static_cast<uint32_t>(r.targetId));
    }
  }
  if (target) {
    const int32_t count = std::clamp(r.count, 1, kMaxHitCount);
    const int32_t perHit = r.damage / count;
    HitRecord hit{};
    hit.targetId = m_targetGid;
    hit.msg = kActorMsgHit;
    hit.damage = perHit;
    hit.attackerId = static_cast<int32_t>(m_key);
    hit.cellX = r.cellX;
    hit.cellY = r.cellY;
    hit.effect1 = SkillUnitHitCode(r.skill);
    hit.effect2 = -1;
    hit.total = r.level;
    hit.attackedFactor = static_cast<float>(r.attackedMotion) / 288.0f;
    hit.blue = 0;
    const uint32_t now = ActorNow();
    for (int32_t k = 1; k <= count; ++k) {
      hit.hitTime = now + static_cast<uint32_t>(k - 1) * kHitIntervalMs;
      target->HandleMessage(this, kActorMsgQueueHit, reinterpret_cast<intptr_t>(&hit), k * perHit, 0, 0);
    }
  }
  if (m_trapModel) m_trapModel->m_animType = 1;
}

void CSkill::SpawnOwnerImage(EffectActor owner) {
  const EffectActorLook look = owner.Look();
  CreateIllusion(look.job, look.sex, look.head, 0, look.bodyPalette, look.headPalette, look.costume, m_pos,
                 kShownImageAlpha);
}

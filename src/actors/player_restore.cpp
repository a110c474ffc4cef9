// The local player puts back the visuals of its statuses: the player is made anew at
// every map change while its statuses live on in the game mode's list, so once after a login or a
// map entry it walks that list and shows on itself what each status shows, from the rows of
// statusrestore.tsv and the statuses below.
#include "actors/actorhooks.h"
#include "actors/actormessages.h"
#include "actors/actorstates.h"
#include "actors/player.h"
#include "actors/statustables.h"
#include "actors/statusvisualsteps.h"
#include "context/actorviewstate.h"
#include "context/contextaccess.h"
#include "context/mapservicestate.h"
#include "context/playerstate.h"
#include "context/skilloperations.h"
#include "context/snapshotstate.h"
#include "effects/classes/tetraballeffect.h"
#include "effects/manager/effectmgr.h"
#include "effects/scripted/keseffect.h"

// In a namespace of their own: the unity build compiles this file with others of the folder.
namespace playerrestore {

constexpr int32_t kBlindSkill = 441;
constexpr int32_t kBlindSkillFull = 2589;
constexpr int32_t kBlindFullLevel = 5;

// The player's tetra-ball effect: the first of the four kinds it has that is one.
CTetraBallEffect* FindBalls(int32_t gid) {
  const CEffectMgr* manager = InstanceCEffectMgr();
  if (!manager) return nullptr;
  for (int32_t kind :
       {CTetraBallEffect::kFire, CTetraBallEffect::kWater, CTetraBallEffect::kWind, CTetraBallEffect::kEarth}) {
    if (auto* balls = dynamic_cast<CTetraBallEffect*>(manager->FindEffect(gid, kind))) return balls;
  }
  return nullptr;
}

// The ball kind of a tetra status's value; 0 for none.
int32_t BallKind(int32_t value) {
  switch (value) {
    case 0: return CTetraBallEffect::kFire;
    case 1: return CTetraBallEffect::kWind;
    case 2: return CTetraBallEffect::kWater;
    case 3: return CTetraBallEffect::kEarth;
    default: return 0;
  }
}

void RestoreRow(CPlayer& player, const StatusVisualRow& row, int32_t value) {
  switch (row.action) {
    case StatusAction::kLaunch: statusvisual::Launch(player, row.effect, row.preset); break;
    case StatusAction::kReplace:
      statusvisual::RemoveEvery(player, row.effect);
      statusvisual::Launch(player, row.effect, row.preset);
      break;
    case StatusAction::kReplaceOne:
      statusvisual::RemoveOne(player, row.effect);
      statusvisual::Launch(player, row.effect, row.preset);
      break;
    case StatusAction::kClass: statusvisual::ClassRow(player, row, true, true); break;
    case StatusAction::kSound: statusvisual::PlayAtListener(row.sound, 0, 0, 0); break;
    case StatusAction::kWeather: statusvisual::SetDarkening(true); break;
    case StatusAction::kVisual: {
      int32_t shown = row.value;
      if (row.flags & kStatusRowValueOfStatus) shown = value;
      if (row.flags & kStatusRowValueOfCart) {
        const SnapshotValues* context = ContextSnapshot();
        shown = context ? context->m_noticeValue : 0;
      }
      player.HandleMessage(nullptr, kActorMsgStatusVisual, row.status, 1, shown, 0);
      break;
    }
    default: break;  // the visuals' own actions
  }
}

}  // namespace playerrestore

void CPlayer::RestoreStatusEffects() {
  if (m_statusesRestored) return;
  m_statusesRestored = true;
  ActorViewState* actorViewState = ContextActorView();
  PlayerState* playerState = ContextPlayer();
  MapServiceState* mapServiceState = ContextMapServices();
  // The status changes of the restore refresh nothing once more.
  uint8_t held = 0;
  if (actorViewState) {
    held = actorViewState->m_statusRefreshHeld;
    actorViewState->m_statusRefreshHeld = 1;
  }
  statusvisual::SetDarkening(false);
  if (actorViewState) m_level = static_cast<int16_t>(playerState->m_baseLevel);
  CheckMarkerState();
  const bool hadBalls = playerrestore::FindBalls(m_gid) != nullptr;
  for (const PlayerStatus& entry : ActorHooks.playerStatuses()) {
    const std::span<const StatusVisualRow> rows = StatusRowsOf(kStatusRestoreRows, entry.status);
    for (const StatusVisualRow& row : rows) playerrestore::RestoreRow(*this, row, entry.value);
    if (rows.empty()) RestoreStatus(entry.status, entry.value);
    if (entry.status >= 363 && entry.status <= 367) RestoreTetraBall(entry.status - 363, entry.value, hadBalls);
  }
  if (actorViewState) {
    mapServiceState->m_isStatusRestored = 1;
    actorViewState->m_statusRefreshHeld = held;
  }
}

void CPlayer::RestoreStatus(int32_t status, int32_t value) {
  const bool context = HasClientContext();
  switch (status) {
    case 350: {
      static const CVec3 kFirstVector{2.0f, 0.0f, 0.0f};
      statusvisual::RemoveEvery(*this, 833);
      if (CKesEffect* effect = statusvisual::Launch(*this, 833)) {
        effect->HandleMessage(nullptr, kObjectMsgStart, reinterpret_cast<intptr_t>(&kFirstVector), 0, 0, 0);
      }
      break;
    }
    case 895: SetHatEffect(static_cast<int32_t>(static_cast<uint32_t>(value) + 1600u), true); break;
    // The values 12.114 takes, 1 to 10: a value of 0 makes nothing that status 339's end would
    // delete.
    case 339: statusvisual::ShowClassVariant(*this, value); break;
    case 659:
      statusvisual::DeleteClass(*this, 1005);
      if (statusvisual::IsRegistered(1005)) statusvisual::MakeClass(*this, 1005, false);
      statusvisual::RemoveEvery(*this, 963);
      statusvisual::Launch(*this, 963);
      break;
    case 722:
      StopEffect(1056, true);
      if (statusvisual::IsRegistered(1056)) statusvisual::MakeClass(*this, 1056, true);
      break;
    case 613:
      SetIsBaby(1);
      SetJobSprite(GetSpriteJob());
      SetBodyPalette(m_bodyPalette);
      break;
    case 933:
      ChangeState(kActorStateScripted48, 1);
      m_isMotionFrozen = 1;
      break;
    case 982: m_isDoramLook = 1; break;
    case 152: {
      if (!context) break;
      int32_t level = ContextGetCharSkill(playerrestore::kBlindSkill).level;
      if (level <= 0) break;
      if (ContextGetCharSkill(playerrestore::kBlindSkillFull).level > 0) level = playerrestore::kBlindFullLevel;
      statusvisual::ShowBlindness(*this, 474 + level);
      break;
    }
    default: break;
  }
}

void CPlayer::RestoreTetraBall(int32_t slot, int32_t value, bool hadBalls) {
  if (hadBalls) return;
  const int32_t kind = playerrestore::BallKind(value);
  if (CTetraBallEffect* balls = playerrestore::FindBalls(m_gid)) {
    if (kind) balls->SetBall(kind, slot);
    return;
  }
  if (!kind) return;
  if (auto* made = dynamic_cast<CTetraBallEffect*>(statusvisual::MakeClass(*this, kind, false)))
    made->MoveFirstBall(slot);
}

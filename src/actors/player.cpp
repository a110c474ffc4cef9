// The local player's construction from the client context, its tick, its state change and the
// local start of a walk it asked the server for.
#include "actors/player.h"

#include "actors/abletomakeeffect.h"
#include "actors/actorhooks.h"
#include "actors/actorstates.h"
#include "actors/actortime.h"
#include "actors/playermodelink.h"
#include "context/appearancequeries.h"
#include "context/clockstate.h"
#include "context/loginvalues.h"
#include "context/mapservicestate.h"
#include "context/ownplayervalues.h"
#include "context/playerstate.h"
#include "context/socialstate.h"
#include "core/shell/gamerequestids.h"
#include "core/sound/soundmgr.h"
#include "effects/scripted/keseffect.h"
#include "ui/uiwindow.h"
#include "ui/uiwindows.h"
#include "ui/windowids.h"

namespace {

constexpr int32_t kMarkEffectId = 164;
constexpr int32_t kDeathEffectId = 372;
constexpr int32_t kDeathEffectDuration = 300;
constexpr int32_t kSpriteSwitchStatus = 856;
constexpr uint32_t kPlayerFlashMs = 100;
constexpr uint32_t kPlainWhite = 0xFFFFFFFF;
constexpr uint32_t kNoOverride = 0xFFFF0000;
constexpr int kPlayerSoundFar = 250;
constexpr int kPlayerSoundNear = 40;

// The states in which a walk order waits for the next state change: attacking, casting, sitting.
bool DefersWalk(int state) {
  return state == kActorStateAttack || state == kActorStatePickUp || state == kActorStateSit;
}

}  // namespace

CPlayer::CPlayer() {
  const uint32_t now = ActorNow();
  m_lastAttackRequestTime = now - kAttackRequestGapMs;
  m_lastChaseWalkTime = now - kChaseWalkGapMs;
  m_lastWalkPacketTime = now - kAttackRequestGapMs;
  m_pathStep = -1;
  m_isPickable = 1;
  m_isCharacter = 1;
  TakeContextValues();
  ChangeState(kActorStateStand, 1);
  // Built while the flag is set (a replay read its status timers back, or this map's player already
  // restored): the statuses count as shown, and the flag's clearing at the end of the map entry does
  // not restore them again.
  const MapServiceState* context = ContextMapServices();
  m_statusesRestored = context && context->m_isStatusRestored;
  TakeContextLook();
  if (!m_statusesRestored) RestoreStatusEffects();
}

void CPlayer::LaunchMarkEffect() {
  // Launched once the player stands on the world's object list: an effect put on the list before
  // its master would be deleted before it, and the master's end would then reach a freed effect.
  m_isMarkLaunched = true;
  HandleMessage(this, kEffectMsgStop, kMarkEffectId, 0, 0, 0);
  m_markEffect = LaunchEffect(kMarkEffectId, {}, 0);
}

void CPlayer::TakeContextValues() {
  m_walkSpeed = OwnPlayer.walkSpeed;
  LoginContextValues* loginContextValues = ContextLogin();
  PlayerState* playerState = ContextPlayer();
  SocialState* socialState = ContextSocial();
  if (!loginContextValues) return;
  // The world places the player on the map's start cell, which is this cell.
  m_walkGoalX = loginContextValues->playerX;
  m_walkGoalY = loginContextValues->playerY;
  m_direction = static_cast<float>((loginContextValues->playerDir + 4) * 45);
  m_gid = static_cast<int32_t>(playerState->m_accountId);
  SetGuildId(socialState->m_guildId);
  SetSex(playerState->GetSex());
}

void CPlayer::TakeContextLook() {
  PlayerState* playerState = ContextPlayer();
  LoginContextValues* loginContextValues = ContextLogin();
  if (!playerState) return;
  const OwnPlayerValues& own = OwnPlayer;
  // The look is set while the status fields hold the playerState's values; SetStatus then runs the
  // transitions from the earlier ones.
  const int32_t bodyState = m_bodyState;
  const uint32_t option = m_option, healthState = m_healthState;
  m_bodyState = own.bodyState;
  m_option = playerState->m_optionWord;
  m_healthState = own.healthState;
  // The headgears come from the record the character was chosen with, until the server tells of
  // other ones; a record of another character lends nothing.
  const LoginContextValues& login = (*loginContextValues);
  const bool chosen = login.selected.charId != 0 && login.selected.charId == login.charId;
  const int32_t look[11] = {ContextPlayer()->GetPlayerDisplayJob(),
                            playerState->GetSex(),
                            playerState->m_headStyle,
                            own.weapon,
                            own.leftHand,
                            own.headgearsTold ? own.headgearBottom
                            : chosen          ? login.selected.headgear1
                                              : 0,
                            own.headgearsTold ? own.headgearTop
                            : chosen          ? login.selected.headgear2
                                              : 0,
                            own.headgearsTold ? own.headgearMid
                            : chosen          ? login.selected.headgear3
                                              : 0,
                            playerState->m_headPalette,
                            playerState->m_bodyPalette,
                            static_cast<int32_t>(playerState->m_optionWord)};
  SetCostume(own.costume, 0);
  SetPcAppearance2(look);
  SetRobe(playerState->m_robe, false);
  if (own.spriteSwitch != 0) HandleMessage(this, kActorMsgStatusVisual, kSpriteSwitchStatus, 1, own.spriteSwitch, 0);
  m_bodyState = bodyState;
  m_option = option;
  m_healthState = healthState;
  SetStatus(own.bodyState, playerState->m_optionWord, own.healthState, false);
}

void CPlayer::RefreshStatusDisplay() {
  const MapServiceState* context = ContextMapServices();
  if (context && !context->m_isStatusRestored) RestoreStatusEffects();
}

// Looked up at use: an effect that ended is off the list, and the kept address names the mark only
// while an effect 164 of this player sits there.
CKesEffect* CPlayer::GetMarkEffect() const {
  return IsEffectAttached(m_markEffect) && m_markEffect->GetEffectId() == kMarkEffectId ? m_markEffect : nullptr;
}

void CPlayer::LaunchEffect164() { m_markEffect = LaunchEffect(kMarkEffectId, {}, 0); }

void CPlayer::StopEffect164() { HandleMessage(this, kEffectMsgStop, kMarkEffectId, 0, 0, 0); }

bool CPlayer::Update() {
  if (!m_isMarkLaunched) LaunchMarkEffect();
  IsFrozenByBodyState();
  UpdateOptionEffects();
  ProcessDelayedMessages();
  UpdateStatusWindows();
  const uint32_t now = ActorNow();
  if (m_useOverrideColor && now - m_createTime > kPlayerFlashMs) {
    m_overrideColor = kNoOverride;
    m_useOverrideColor = 0;
  }
  // A tint fades back to white by 8 a channel each tick.
  if (m_color != kPlainWhite) AddArgb(8, 8, 8, 8);
  StartLocalWalk(now);
  ProcessPlan();
  const bool keep = ProcessState();
  PlayFrameSounds();
  if (m_hasPendingSound) {
    // The sound's place relative to the listener, who is the player itself.
    if (CSoundMgr* sound = InstanceCSoundMgr()) {
      sound->PlaySound(m_pendingSoundName.c_str(), 0, 0, 0, kPlayerSoundFar, kPlayerSoundNear, 1.0f);
    }
    m_hasPendingSound = 0;
  }
  // The player's own disguise shows the effect even while hidden or riding: only others' option
  // bits keep theirs away.
  UpdateMsgEffect(GetAppearanceJob() > 0);
  const MapServiceState* services = ContextMapServices();
  if (services && services->m_isCameraInfoOn) {
    if (UIWindows* windows = InstanceUIWindows()) {
      if (UIWindow* info = windows->FindWindowById(kWindowIdViewCameraInfo)) info->Invalidate();
    }
  }
  return keep;
}

void CPlayer::StartLocalWalk(uint32_t now) {
  if (!m_isWalkRequestPending) return;
  const ClockState* context = ContextClock();
  const uint32_t halfTrip = context ? context->m_recentAverage / 2 : 0;
  if (now - m_walkRequestTime <= halfTrip) return;
  MoveRecord record{};
  record.moveStartTime = static_cast<int32_t>(context ? context->GetServerElapsed() : now);
  if (!ActorHooks.worldToCellWithOffset(m_pos.x, m_pos.z, record.startX, record.startY, record.subX, record.subY)) {
    // Without a map there is nothing to walk on; the request stays answered by the server alone.
    m_isWalkRequestPending = 0;
    return;
  }
  record.goalX = m_walkGoalX;
  record.goalY = m_walkGoalY;
  HandleMessage(this, kActorMsgMove, reinterpret_cast<intptr_t>(&record), 0, 0, 0);
}

void CPlayer::MoveFromRecord(const MoveRecord& r) {
  m_isWalkRequestPending = 0;
  m_moveStartTime = static_cast<uint32_t>(r.moveStartTime);
  const int32_t speed = OwnPlayer.walkSpeed;
  bool found = FindPath(r.startX, r.startY, r.subX, r.subY, r.goalX, r.goalY, m_moveStartTime, speed);
  if (found) {
    m_cellX = r.goalX;
    m_cellY = r.goalY;
    ChangeState(kActorStateWalk, 1);
    m_pathStep = 0;
  } else {
    int32_t x = 0, y = 0, subX = 0, subY = 0;
    found = ActorHooks.worldToCellWithOffset(m_pos.x, m_pos.z, x, y, subX, subY) &&
            FindPath(x, y, subX, subY, r.goalX, r.goalY, m_moveStartTime, speed);
    if (found) {
      m_cellX = r.goalX;
      m_cellY = r.goalY;
      ChangeState(kActorStateWalk, 1);
    }
  }
  // Found or not, the guidance measures the cell the player is headed for.
  if (IPlayerModeLink* mode = ActorHooks.playerMode()) mode->CheckNaviArrival(m_cellX, m_cellY);
}

void CPlayer::ChangeState(int state, int flag) {
  if (m_state == kActorStateDead) return;
  if (state != kActorStateWalk) m_walkGoalX = m_walkGoalY = -1;
  if (m_hasDeferredWalk && DefersWalk(m_state)) {
    const int32_t x = m_deferredWalkX, y = m_deferredWalkY;
    m_hasDeferredWalk = 0;
    m_deferredWalkX = m_deferredWalkY = -1;
    HandleMessage(this, kActorMsgPlayerSendWalk, x, y, 0, 0);
  }
  if (state == kActorStateDead) {
    ActorHooks.gameMessage(kReqPointerTarget, 0, 0, 0, 0);
    if (IPlayerModeLink* mode = ActorHooks.playerMode()) {
      mode->CreateEffectLauncher(m_pos, kDeathEffectId, kDeathEffectDuration, 0);
    }
  }
  CPc::ChangeState(state, flag);
}

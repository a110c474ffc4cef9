// Body, option and health states: what changes in the actor's look, sounds and attached objects when
// the server sends new values, the periodic option effects, and the delayed messages with their
// combat lines.
#include <algorithm>
#include <string>

#include "actors/actorhooks.h"
#include "actors/actormessages.h"
#include "actors/actortime.h"
#include "actors/gameactor.h"
#include "actors/player.h"
#include "context/actorviewstate.h"
#include "context/contextaccess.h"
#include "context/interfacestate.h"
#include "context/optionbits.h"
#include "context/partyqueries.h"
#include "context/playerstate.h"
#include "context/socialstate.h"
#include "core/shell/messagenumbers.h"
#include "core/sound/soundmgr.h"
#include "data/msgformat.h"
#include "data/msgstringtable.h"
#include "effects/classes/hitmarkstore.h"
#include "effects/scripted/keseffect.h"
#include "ui/uiwindows.h"
#include "world/world.h"
#include "world/worldstate.h"

namespace {

constexpr int kMountBits[] = {19, 23, 24, 25, 26, 21, 22, 5, 15};

// A name for a combat line: up to the first '#', text 1604 for none.
std::string CombatName(int32_t gid) {
  std::string name = ActorHooks.actorName(gid);
  name = name.substr(0, name.find('#'));
  return name.empty() ? GetMsgString(1604) : name;
}

void ChatLine(const std::string& text, uint32_t color, int type) {
  if (UIWindows* windows = InstanceUIWindows()) {
    windows->OnManagerMessage(kMgrMsgChatLine, reinterpret_cast<intptr_t>(text.c_str()), color, type, 0);
  }
}

// The windows a hidden actor no longer shows: its emblem (a guild mate's stays, the player still
// tells the hidden member by it) and the extra window.
void RemoveHeadWindows(CGameActor& actor) {
  const bool context = HasClientContext();
  if (!context || !ContextSocial()->IsIdInSharedList(actor.m_gid)) actor.RemoveEmblemWnd();
  if (actor.m_extraWnd) {
    if (UIWindows* windows = InstanceUIWindows()) windows->PostDeleteWindow(actor.m_extraWnd);
    actor.m_extraWnd = nullptr;
  }
}

}  // namespace

void CGameActor::PlaySoundAtActor(const char* wave) const {
  CSoundMgr* sound = InstanceCSoundMgr();
  if (!sound) return;
  CWorld* world = ActorHooks.world();
  const CRenderObject* player = world ? world->m_player : nullptr;
  const float dx = player ? m_pos.x - player->m_pos.x : 0, dz = player ? m_pos.z - player->m_pos.z : 0;
  sound->PlaySound(wave, dx, 0, dz, 250, 40, 1.0f);
}

void CGameActor::LockColor(int r, int g, int b) {
  m_isColorLocked = 0;
  SetArgb(-1, r, g, b);
  m_isColorLocked = 1;
}

void CGameActor::UnlockColorWhite() {
  m_isColorLocked = 0;
  SetArgb(-1, 255, 255, 255);
}

void CGameActor::IsFrozenByBodyState() {
  if (m_bodyState == 1 || m_bodyState == 2) m_isMotionFrozen = 1;
}

void CGameActor::HideOverheadParts(uint32_t option) {
  if (m_cartLook > 0) HandleMessage(nullptr, kActorMsgCartOff, 0, 0, 0, 0);
  if (IsOptionBit4(option)) HandleMessage(nullptr, kActorMsgBirdOff, 0, 0, 0, 0);
  if (IsStateBitSet(option, 20)) HandleMessage(nullptr, kActorMsgWolfOff, 0, 0, 0, 0);
  RemoveHeadWindows(*this);
}

void CGameActor::ShowOverheadParts(uint32_t option) {
  if (m_cartLook > 0) HandleMessage(nullptr, kActorMsgCartOn, 0, 0, 0, 0);
  if (IsOptionBit4(option)) HandleMessage(nullptr, kActorMsgBirdOn, 0, 0, 0, 0);
  if (IsStateBitSet(option, 20)) HandleMessage(nullptr, kActorMsgWolfOn, 0, 0, 0, 0);
  UpdateEmblemWnd();
  if (m_markerCheck) CheckMarkerState();
}

void CGameActor::ShowStatusObjects(bool shown) {
  for (CGameObject* object : m_statusObjects) {
    if (auto* drawn = dynamic_cast<CRenderObject*>(object)) drawn->m_isVisible = shown ? 1 : 0;
  }
  HitMarks.ShowOwnerMarks(*this, shown);
}

void CGameActor::UpdateEmblemWnd() {
  const InterfaceState* context = ContextInterface();
  if (!context || !ContextInterface()->GetMapRuleFlagA()) return;
  // Maps of these kinds show no emblems over heads even where the rule would.
  switch (context->m_mapPropertyType) {
    case 0:
    case 3:
    case 4:
    case 8:
    case 9: return;
    default: ActorHooks.attachEmblemWnd(this);
  }
}

void CGameActor::RemoveEmblemWnd() {
  const bool context = HasClientContext();
  if (!m_emblemWnd || !context || !ContextInterface()->GetMapRuleFlagA()) return;
  if (UIWindows* windows = InstanceUIWindows()) windows->PostDeleteWindow(m_emblemWnd);
  m_emblemWnd = nullptr;
}

void CGameActor::ApplyHidingChange(uint32_t oldOption, bool withSounds) {
  const uint32_t o = m_option;
  const bool player = IsPlayer();
  const ActorViewState* context = ContextActorView();
  const bool hiddenKeepShadow = context && context->m_shadowForHidden != 0;
  for (int bit : {1, 2}) {
    if (!StateBitChanged(o, oldOption, bit)) continue;
    ResetAttachedEffects();
    const bool on = IsStateBitSet(o, bit);
    const bool sounds = bit == 1 && withSounds;
    const int32_t job = GetSpriteJob();
    if (on) {
      if (sounds) {
        HandleMessage(nullptr, kActorMsgSmoke, 0, 0, 0, 0);
        if (job != 25 && job != 4222) LaunchEffect(16, {}, 0);
      }
      m_isShown = 0;
      if (bit == 2) m_isVisible = 0;
      if (!player && !hiddenKeepShadow) {
        m_hasShadow = 0;
        StopEffect(159, false);
        HandleMessage(nullptr, kActorMsgGaugeOff, 0, 0, 0, 0);
      }
      HideOverheadParts(o);
    } else {
      if (sounds) {
        HandleMessage(nullptr, kActorMsgSmoke, 0, 0, 0, 0);
        ActorHooks.clearSkillUsePending();
      }
      m_isShown = 1;
      if (bit == 2) m_isVisible = 1;
      if (!player) m_hasShadow = 1;
      ShowOverheadParts(o);
    }
  }
  if (StateBitChanged(o, oldOption, 6)) {
    ResetAttachedEffects();
    const bool on = IsOptionBit6(o);
    if (on) {
      m_hasShadow = 0;
      if (!context || !context->m_showThirdHidden) {
        m_isVisible = 0;
        StopEffect(159, false);
        ShowStatusObjects(player);
      }
      HandleMessage(nullptr, kActorMsgCartOff, 0, 0, 0, 0);
      HandleMessage(nullptr, kActorMsgBirdOff, 0, 0, 0, 0);
      HandleMessage(nullptr, kActorMsgWolfOff, 0, 0, 0, 0);
      RemoveHeadWindows(*this);
    } else {
      m_isVisible = 1;
      // A stranger hidden the first way as well keeps its shadow off.
      if (player || !IsOptionBit1(o)) m_hasShadow = 1;
      ShowStatusObjects(true);
      // The cart, bird and wolf come back only for an actor that has them.
      ShowOverheadParts(o);
    }
  }
}

void CGameActor::LeaveBodyState(int32_t oldState) {
  if (oldState >= 1 && oldState <= 4) ActorHooks.clearSkillUsePending();
  switch (oldState) {
    case 1: PlaySoundAtActor("_stone_explosion.wav"); break;
    case 2:
      HandleMessage(nullptr, kActorMsgFrozenOff, 0, 0, 0, 0);
      HandleMessage(nullptr, kActorMsgFrozenBurst, 0, 0, 0, 0);
      PlaySoundAtActor("_frozen_explosion.wav");
      m_isMotionFinished = 1;
      m_isMotionFrozen = 0;
      UnlockColorWhite();
      break;
    case 3: HandleMessage(nullptr, kActorMsgStunOff, 0, 0, 0, 0); break;
    case 4: HandleMessage(nullptr, kActorMsgSleepOff, 0, 0, 0, 0); break;
    case 7: HandleMessage(nullptr, kActorMsgEffect790Off, 0, 0, 0, 0); break;
    case 8:
      while (HasEffect(802)) StopEffect(802, false);
      break;
    default: break;
  }
}

void CGameActor::EnterBodyState(int32_t newState, bool withSounds) {
  switch (newState) {
    case 1:
      m_isMotionFinished = m_isMotionFrozen = 1;
      LockColor(64, 64, 64);
      break;
    case 2:
      HandleMessage(nullptr, kActorMsgFrozenOn, 0, 0, 0, 0);
      m_isMotionFinished = m_isMotionFrozen = 1;
      LockColor(0, 128, 255);
      if (withSounds) PlaySoundAtActor("_stonecurse.wav");
      break;
    case 3:
      HandleMessage(nullptr, kActorMsgStunOn, 0, 0, 0, 0);
      if (withSounds) PlaySoundAtActor("_stun.wav");
      break;
    case 4: HandleMessage(nullptr, kActorMsgSleepOn, 0, 0, 0, 0); break;
    case 6: LockColor(128, 128, 128); break;
    case 7: HandleMessage(nullptr, kActorMsgEffect790On, 0, 0, 0, 0); break;
    case 8:
      if (!HasEffect(802)) LaunchEffect(802, {}, 0);
      break;
    default: break;
  }
}

void CGameActor::ApplyHealthState(bool withSounds) {
  const uint32_t h = m_healthState;
  const bool player = IsPlayer();
  ActorViewState* context = ContextActorView();
  ActorViewState* view = player && context ? &(*context) : nullptr;
  if (h & 0x80) {
    LockColor(255, 50, 255);
    if (view) view->m_playerPoisoned = 1;
  } else if (h & 0x1) {
    if (view) view->m_playerPoisoned = 1;
    if (!HasEffect(812)) LockColor(255, 128, 255);
    if (withSounds) {
      PlaySoundAtActor("_poison.wav");
      if (player && !HasEffect(335)) LaunchEffect(335, {}, 0);
    }
  } else if (view) {
    if (view->m_playerPoisoned) StopEffect(335, false);
    view->m_playerPoisoned = 0;
  }
  if (h & 0x2) {
    HandleMessage(nullptr, kActorMsgCurseOn, 0, 0, 0, 0);
    LockColor(200, 50, 50);
    if (withSounds) PlaySoundAtActor("_curse.wav");
  } else {
    HandleMessage(nullptr, kActorMsgCurseOff, 0, 0, 0, 0);
  }
  if (h & 0x4) {
    if (withSounds) PlaySoundAtActor("_silence.wav");
    HandleMessage(nullptr, kActorMsgQuestionOn, 0, 0, 0, 0);
  } else {
    HandleMessage(nullptr, kActorMsgQuestionOff, 0, 0, 0, 0);
  }
  HandleMessage(nullptr, (h & 0x20) ? kActorMsgSignAOn : kActorMsgSignAOff, 0, 0, 0, 0);
  if ((h & 0x8) && withSounds) PlaySoundAtActor("_confusion.wav");
  if (h & 0x10) {
    if (view) view->m_playerBlind = 1;
    if (withSounds && player) {
      PlaySoundAtActor("_blind.wav");
      LaunchEffect(334, {}, 0);
    }
  } else if (view) {
    if (view->m_playerBlind) StopEffect(334, false);
    view->m_playerBlind = 0;
  }
}

void CGameActor::SetStatus(int32_t bodyState, uint32_t option, uint32_t healthState, bool withSounds) {
  const int32_t b0 = m_bodyState;
  const uint32_t o0 = m_option;
  m_bodyState = bodyState;
  m_option = option;
  m_healthState = healthState;
  if ((IsOptionBit0(option) && !IsOptionBit0(o0)) || (IsOptionBit13(option) && !IsOptionBit13(o0))) {
    PlaySoundAtActor("effect\\EF_Sight.wav");
  }
  ApplyHidingChange(o0, withSounds);
  if (!IsOptionBit1(option) && !IsOptionBit2(option) && !IsOptionBit6(option)) {
    if (StateBitChanged(option, o0, 4))
      HandleMessage(nullptr, IsOptionBit4(option) ? kActorMsgBirdOn : kActorMsgBirdOff, 0, 0, 0, 0);
    if (StateBitChanged(option, o0, 20))
      HandleMessage(nullptr, IsStateBitSet(option, 20) ? kActorMsgWolfOn : kActorMsgWolfOff, 0, 0, 0, 0);
  }
  for (int bit : kMountBits) {
    if (StateBitChanged(option, o0, bit))
      HandleMessage(nullptr, IsStateBitSet(option, bit) ? kActorMsgMountOn : kActorMsgMountOff, 0, 0, 0, 0);
  }
  if (bodyState != b0) {
    LeaveBodyState(b0);
    EnterBodyState(bodyState, withSounds);
  }
  ApplyHealthState(withSounds);
  if (bodyState == 0) m_isMotionFrozen = 0;
  const bool tinted = (healthState & (0x1 | 0x2 | 0x80)) != 0 || bodyState == 1 || bodyState == 2 || bodyState == 6;
  if (!tinted && m_instantVar.Get(3) != 1) UnlockColorWhite();
  ActorViewState* context = ContextActorView();
  if (IsPlayer() && context && !context->m_statusRefreshHeld) RefreshStatusDisplay();
}

void CGameActor::UpdateOptionEffects() {
  if (WorldState.g_logicTickCount > 0 && m_wasRendered == 1) {
    m_renderFlags = 0;
    m_wasRendered = 0;
  }
  if (m_option == 0) {
    m_statusCounter = 36000;
    return;
  }
  const uint32_t now = ActorNow();
  auto periodic = [&](int32_t effectId, int32_t variant) {
    m_statusCounter = 0;
    if (CKesEffect* effect = LaunchEffect(effectId, {}, 0))
      effect->HandleMessage(nullptr, kObjectMsgDisplayValues, variant, 0, 0, 0);
  };
  if (IsOptionBit0(m_option) && m_statusCounter >= 270) {
    periodic(22, static_cast<int32_t>((now / 16) % 10 + 1));
  } else if (IsOptionBit13(m_option) && m_statusCounter >= 200) {
    periodic(33, static_cast<int32_t>((now / 16) % 10));
  }
  ++m_statusCounter;
}

void CGameActor::QueueDelayedMessage(int32_t message, const std::vector<int32_t>& record, uint32_t dueTime,
                                     int32_t targetGid) {
  DelayedMsg entry;
  entry.message = message;
  std::copy_n(record.begin(), std::min(record.size(), entry.record.size()), entry.record.begin());
  entry.dueTime = dueTime;
  entry.targetGid = targetGid;
  entry.source = entry.record[0];
  entry.value = entry.record[1];
  m_delayedMsgs.Push(entry);
}

namespace {

// The delivery of the due entries.
void DeliverDueDelayedMessages(CGameActor& actor, uint32_t now) {
  PlayerState* context = ContextPlayer();
  const int32_t self = context ? static_cast<int32_t>(context->m_accountId) : 0;
  auto inParty = [&](int32_t gid) { return context && ContextIsPartyMemberAccount(gid, 0); };
  DelayedMsg entry;
  for (size_t at = 0; actor.m_delayedMsgs.TakeDue(now, at, entry);) {
    const int32_t source = entry.source, value = entry.value;
    if (value > 0) {
      const bool playerJob = CGameActor::IsPlayerJob(actor.GetSpriteJob());
      if (playerJob && source == self) {
        ChatLine(FormatMessageText(GetMsgString(1605), {CombatName(entry.targetGid), value}), 0xFFFF, 15);
      } else if (playerJob && inParty(source)) {
        ChatLine(FormatMessageText(GetMsgString(1606), {CombatName(source), CombatName(entry.targetGid), value}),
                 0xC8C8FF, 16);
      } else if (!playerJob && entry.targetGid == self) {
        ChatLine(FormatMessageText(GetMsgString(1607), {CombatName(source), value}), 0xFFFF, 15);
      } else if (!playerJob && inParty(entry.targetGid)) {
        ChatLine(FormatMessageText(GetMsgString(1608), {CombatName(entry.targetGid), CombatName(source), value}),
                 0xC8C8FF, 16);
      }
    }
    actor.m_deliveringDelayed = 1;
    actor.HandleMessage(nullptr, entry.message, reinterpret_cast<intptr_t>(entry.record.data()), 0, 0, 0);
    actor.m_deliveringDelayed = 0;
  }
  actor.m_delayedMsgs.Looked(now);
}

}  // namespace

void CGameActor::ProcessDelayedMessages() {
  const uint32_t now = ActorNow();
  if (m_delayedMsgs.NothingDue(now)) return;  // most actors, most ticks
  DeliverDueDelayedMessages(*this, now);
}

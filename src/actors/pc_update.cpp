// The player character's logic tick: the windows over its head and its gauge, the colour flash
// fading back to white, the state step and its sounds, the message effect over a character shown as
// a monster and the homunculus target mark.
#include "actors/actorhooks.h"
#include "actors/actormessages.h"
#include "actors/actortime.h"
#include "actors/pc.h"
#include "context/companionstate.h"
#include "context/optionbits.h"
#include "world/world.h"

namespace {

constexpr uint32_t kPcNoOverrideColor = 0xFFFF0000;
constexpr uint32_t kFlashTime = 100;

}  // namespace

bool CPc::Update() {
  UpdateOptionEffects();
  ProcessDelayedMessages();
  UpdateStatusWindows();
  UpdateGauge();
  // The flash's start is kept in m_createTime: it ends at the first tick past 100 ms.
  if (m_useOverrideColor && ActorNow() - m_createTime > kFlashTime) {
    m_overrideColor = kPcNoOverrideColor;
    m_useOverrideColor = 0;
  }
  if (m_color != 0xFFFFFFFF) AddArgb(8, 8, 8, 8);
  const bool keep = ProcessState();
  PlayFrameSounds();
  if (m_hasPendingSound) {
    m_hasPendingSound = 0;
    if (!m_pendingSoundName.empty()) PlaySoundAtActor(m_pendingSoundName.c_str());
  }
  UpdateMsgEffect(GetAppearanceJob() > 0 && !IsOptionBit1(m_option) && !IsOptionBit2(m_option) &&
                  !IsOptionBit6(m_option));
  const CompanionState* context = ContextCompanions();
  const CWorld* world = ActorHooks.world();
  const bool marked = context && context->m_homunActive && world && world->IsIdListed(m_gid);
  HandleMessage(this, marked ? kActorMsgCursorSignOn : kActorMsgCursorSignOff, 0, 0, 0, 0);
  return keep;
}

void CPc::UpdateMsgEffect(bool show) {
  if (show && !m_msgEffect) {
    CGameObject* effect = ActorHooks.createStatusObject(kObjectMsgDisplayValues, m_pos, m_gid, 1);
    if (!effect) return;
    m_statusObjects.push_back(effect);
    effect->HandleMessage(this, kObjectMsgFollow, 0, 0, 0, 0);
    m_msgEffect = effect;
  } else if (!show && m_msgEffect) {
    // Detached, it ends on its next step and the world deletes it: the character's list forgets it
    // now, so that nothing is sent to it afterwards.
    m_statusObjects.remove(m_msgEffect);
    m_msgEffect->HandleMessage(this, kObjectMsgEnd, 0, 0, 0, 0);
    m_msgEffect = nullptr;
  }
}

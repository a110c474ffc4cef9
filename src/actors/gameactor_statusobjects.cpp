// The status objects attached to an actor: its bird, cart or wolf, its marks and
// emotions. The game mode makes them by kind; the actor lists every one it made, keeps the lasting
// ones in twelve slots (at most one of each), and forgets an object when it reports its end
// (message 48). Detaching tells the object to end (message 53); it leaves the list by its report.
#include <algorithm>

#include "actors/actorhooks.h"
#include "actors/actormessages.h"
#include "actors/actorstates.h"
#include "actors/gameactor.h"
#include "actors/statustables.h"
#include "context/jobrulesset.h"
#include "context/optionbits.h"
#include "core/shell/gamerequestids.h"
#include "world/world.h"

// In a namespace of their own: the unity build compiles this file with others of the folder.
namespace statusobjects {

// The status objects' messages.
constexpr int kMsgFlyAway = 102;  // the bird's fly-away switch cleared: it goes at once
// An emotion of 93 or more asks the game mode for itself instead of an object.
constexpr int32_t kFirstRequestEmotion = 93;
constexpr int32_t kKeptEmotion = 34;
constexpr float kBirdMotionSpeed = 6.0f;

enum Slot : int {
  kSlotBird = 0,
  kSlotCart = 1,
  kSlotEmotion34 = 10,
};

// The marks that a pair of messages attaches to and detaches from a slot.
struct MarkRow {
  int on, off, slot;
  int32_t kind;
};
constexpr MarkRow kMarks[] = {
    {kActorMsgEmotionObjectOn, kActorMsgEmotionObjectOff, 2, 2},
    {kActorMsgFrozenOn, kActorMsgFrozenOff, 3, 3},
    {kActorMsgCurseOn, kActorMsgCurseOff, 4, 6},
    {kActorMsgSleepOn, kActorMsgSleepOff, 5, 7},  // the sleep mark also changes the state
    {kActorMsgStunOn, kActorMsgStunOff, 6, 8},
    {kActorMsgQuestionOn, kActorMsgQuestionOff, 7, 9},
    {kActorMsgSignAOn, kActorMsgSignAOff, 8, 10},
    {kActorMsgSignBOn, kActorMsgSignBOff, 9, 11},
    {kActorMsgCursorSignOn, kActorMsgCursorSignOff, 11, 31},
};
// The slots in the order an ended object is looked for.
constexpr int kForgetOrder[] = {1, 0, 2, 3, 4, 5, 6, 8, 9, 7, 10, 11};

int32_t BirdKind(int32_t job) {
  switch (job) {
    case 4012: return 23;
    case 4034: return 24;
    case 4050: return 32;
    case 4051: return 33;
    case 4052: return 34;
    case 4056:
    case 4062:
    case 4098: return 53;
    default: return 14;
  }
}

// The wolf's kind of a sprite job; 0 for the jobs that have none.
int32_t WolfKind(int32_t job) {
  switch (job) {
    case 4056:
    case 4062:
    case 4084:
    case 4085: return 35;
    case 4098:
    case 4111: return 42;
    default: return 0;
  }
}

// The object attached and kept in the slot, unless the slot holds one; the one kept, or null.
CGameObject* AttachToSlot(CGameActor& actor, int slot, int32_t kind, uint8_t visible) {
  if (actor.m_linkedObjects[slot]) return nullptr;
  CGameObject* object = actor.AttachStatusObject(kind, visible);
  actor.m_linkedObjects[slot] = object;
  return object;
}

// The slot's object told to end and the slot cleared; false when it held none.
bool DetachSlot(CGameActor& actor, int slot, int firstMessage = 0) {
  CGameObject* object = actor.m_linkedObjects[slot];
  if (!object) return false;
  actor.m_linkedObjects[slot] = nullptr;
  if (firstMessage) object->HandleMessage(nullptr, firstMessage, 0, 0, 0, 0);
  object->HandleMessage(nullptr, kObjectMsgEnd, 0, 0, 0, 0);
  return true;
}

void ShowEmotion(CGameActor& actor, int32_t emotion) {
  if (emotion >= kFirstRequestEmotion) {
    ActorHooks.gameMessage(kReqEmotionDone, 0, 0, 0, 0);
    return;
  }
  if (emotion == kKeptEmotion && actor.m_linkedObjects[kSlotEmotion34]) return;
  CGameObject* object = ActorHooks.createEmotion(actor.m_pos, emotion, actor.m_gid);
  if (!object) return;
  actor.m_statusObjects.push_back(object);
  object->HandleMessage(&actor, kObjectMsgFollow, 0, 0, 0, 0);
  if (emotion == kKeptEmotion) actor.m_linkedObjects[kSlotEmotion34] = object;
}

void ForgetEnded(CGameActor& actor, const CGameObject* sender) {
  const auto found = std::find(actor.m_statusObjects.begin(), actor.m_statusObjects.end(), sender);
  if (!sender || found == actor.m_statusObjects.end()) return;
  for (int slot : kForgetOrder) {
    if (actor.m_linkedObjects[slot] == sender) {
      actor.m_linkedObjects[slot] = nullptr;
      break;
    }
  }
  actor.m_statusObjects.erase(found);
}

void ShowCart(CGameActor& actor) {
  if (IsOptionBit1(actor.m_option) || IsOptionBit2(actor.m_option) || actor.m_linkedObjects[kSlotCart]) return;
  const int32_t job = actor.GetSpriteJob();
  // A look outside the table shows no cart.
  const CartLookRow* cart = FindCartLook(JobRules::IsSpecialLevelJob(job) ? 0 : actor.m_cartLook);
  if (!cart) return;
  AttachToSlot(actor, kSlotCart, JobRules::IsSmallBodyJob(job) ? cart->babyKind : cart->kind, 1);
}

void ShowBird(CGameActor& actor) {
  CGameObject* bird = AttachToSlot(actor, kSlotBird, BirdKind(actor.GetSpriteJob()), 1);
  auto* drawn = dynamic_cast<CRenderObject*>(bird);
  if (!drawn) return;
  // As CGameActor::SetMotionSpeedScaled sets it, on the bird.
  float speed = kBirdMotionSpeed;
  if (const float factor = ActorHooks.frameRateFactor(); factor > 0) speed *= factor;
  drawn->m_motionSpeed = speed;
}

// The kept emotion 34 goes at once: the world deletes it.
void DropEmotion34(CGameActor& actor) {
  CGameObject* object = actor.m_linkedObjects[kSlotEmotion34];
  if (!object) return;
  actor.m_linkedObjects[kSlotEmotion34] = nullptr;
  actor.m_statusObjects.remove(object);
  object->HandleMessage(&actor, kEffectMsgMasterGone, 0, 0, 0, 0);
  if (CWorld* world = ActorHooks.world()) world->DeleteObject(object);
}

}  // namespace statusobjects

CGameObject* CGameActor::AttachStatusObject(int32_t kind, uint8_t visible) {
  CGameObject* object = ActorHooks.createStatusObject(kind, m_pos, m_gid, visible);
  if (!object) return nullptr;
  m_statusObjects.push_back(object);
  object->HandleMessage(this, kObjectMsgFollow, 0, 0, 0, 0);
  return object;
}

intptr_t CGameActor::OnStatusObjectMessage(CGameObject* sender, int message, intptr_t a1, intptr_t, intptr_t,
                                           intptr_t) {
  namespace so = statusobjects;
  switch (message) {
    case kActorMsgEmotion: so::ShowEmotion(*this, static_cast<int32_t>(a1)); return 0;
    case kActorMsgStatusObjectGone: so::ForgetEnded(*this, sender); return 0;
    case kActorMsgCartOn: so::ShowCart(*this); return 0;
    case kActorMsgCartOff: so::DetachSlot(*this, so::kSlotCart); return 0;
    case kActorMsgBirdOn: so::ShowBird(*this); return 0;
    case kActorMsgBirdOff: so::DetachSlot(*this, so::kSlotBird, so::kMsgFlyAway); return 0;
    case kActorMsgWolfOn:
      if (const int32_t kind = so::WolfKind(GetSpriteJob())) so::AttachToSlot(*this, so::kSlotCart, kind, 1);
      return 0;
    case kActorMsgFrozenBurst: AttachStatusObject(4, static_cast<uint8_t>(m_visibilityValue)); return 0;
    case kActorMsgSmoke: AttachStatusObject(5, 1); return 0;
    case kActorMsgDropEmotion34: so::DropEmotion34(*this); return 0;
    default: break;
  }
  for (const so::MarkRow& mark : so::kMarks) {
    if (message == mark.on) {
      const uint8_t visible = message == kActorMsgFrozenOn ? static_cast<uint8_t>(m_visibilityValue) : 1;
      const bool attached = so::AttachToSlot(*this, mark.slot, mark.kind, visible) != nullptr;
      if (attached && message == kActorMsgSleepOn) ChangeState(kActorStateIdleAnimation, 1);
      return 0;
    }
    if (message == mark.off) {
      const bool detached = so::DetachSlot(*this, mark.slot);
      if (detached && message == kActorMsgSleepOff) ChangeState(m_prevRestState, 1);
      return 0;
    }
  }
  return 0;
}

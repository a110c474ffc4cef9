#include "effects/classes/msgeffect.h"

#include "actors/actorhooks.h"
#include "actors/gameactor.h"
#include "world/world.h"

bool CMsgEffect::Update() {
  if (m_isHitMark) return StepHitMark();
  if (m_ended) return false;
  const CWorld* world = ActorHooks.world();
  if (const CGameActor* actor = world && m_actorId ? world->FindActorOrPlayer(m_actorId) : nullptr) {
    m_pos = actor->m_pos;
  }
  return true;
}

intptr_t CMsgEffect::HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t) {
  switch (message) {
    case kMsgBind:
      m_actorId = static_cast<int32_t>(a1);
      m_kind = static_cast<int32_t>(a2);
      break;
    case kMsgStart: {
      if (a1) m_pos = *reinterpret_cast<const CVec3*>(a1);
      if (a2) {
        const auto& names = *reinterpret_cast<const NamePair*>(a2);
        m_sprName = names.spr ? names.spr : "";
        m_actName = names.act ? names.act : "";
        SetSprRes(m_sprName.c_str());
        SetActRes(m_actName.c_str());
      }
      m_action = static_cast<int32_t>(a3);
      SetAction(m_action, 4, 0);
      PlaceHitMark();
      break;
    }
    case kMsgEnd: m_ended = true; break;
    case kMsgDigit:
      if (a1) StartDigit(*reinterpret_cast<const CVec3*>(a1), static_cast<int32_t>(a2), static_cast<int32_t>(a3));
      break;
    // A hit's digit or sign follows its actor and reports its end to it; it goes on after its
    // actor is gone.
    case kMsgFollow:
      if (m_isHitMark) {
        m_followed = sender;
        m_followedBody = dynamic_cast<const CRenderObject*>(sender);
      }
      break;
    case kMsgDetach:
    case kMsgDeleting:
      m_followed = nullptr;
      m_followedBody = nullptr;
      break;
    default: break;
  }
  return 0;
}

#include "effects/classes/msgeffect.h"

#include "actors/actorhooks.h"
#include "actors/gameactor.h"
#include "world/world.h"

CMsgEffect::~CMsgEffect() { ReportEnd(); }

void CMsgEffect::ReportEnd() {
  // Once: the owner forgets the object on the report.
  if (CGameObject* owner = m_owner) {
    m_owner = nullptr;
    m_followedBody = nullptr;
    owner->HandleMessage(this, kMsgEnded, 0, 0, 0, 0);
  }
}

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
    case kMsgFollow:
      m_owner = sender;
      // A hit's digit or sign follows its owner's place; it goes on after its owner is gone.
      m_followedBody = m_isHitMark ? dynamic_cast<const CRenderObject*>(sender) : nullptr;
      break;
    case kMsgOwnerGone:
    case kMsgDeleted:
      m_owner = nullptr;
      m_followedBody = nullptr;
      break;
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
    case kMsgEnd:
      m_ended = true;
      ReportEnd();
      break;
    case kMsgDigit:
      if (a1) StartDigit(*reinterpret_cast<const CVec3*>(a1), static_cast<int32_t>(a2), static_cast<int32_t>(a3));
      break;
    default: break;
  }
  return 0;
}

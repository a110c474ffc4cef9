#include "effects/classes/msgeffect.h"

#include "effects/classes/hitmarkstep.h"
#include "resources/actres.h"
#include "world/steptime.h"
#include "world/worldstate.h"

namespace {

// The types that never play their action's sounds: the numbers, the signs and the bird.
bool IsSilentType(int32_t type) {
  return (type >= 13 && type <= 18) || type == 21 || type == 22 || type == 25 || type == 114;
}

}  // namespace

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
  // Frames without a due tick change nothing.
  if (WorldState.g_logicTickCount <= 0) return true;
  if (m_ended) {
    // An ended bird still flying home finishes its flight first, then idles again.
    if (m_kind != kTypeBird || !m_visibleFlag || !m_walking) return false;
    if (m_stepCounter > 35) {
      m_walking = false;
      m_ended = false;
      return true;
    }
  }
  FollowTarget();
  if (!IsSilentType(m_kind)) PlayFrameSounds();
  const float t = static_cast<float>(ActorNow() - m_startTime) / kHitMarkTickMs;
  return StepType(t);
}

intptr_t CMsgEffect::HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                   intptr_t a4) {
  switch (message) {
    case kMsgFollow:
      m_owner = sender;
      // A hit's digit or sign follows its owner's place; it goes on after its owner is gone.
      m_followedBody = dynamic_cast<const CRenderObject*>(sender);
      if (m_followedBody && !m_isHitMark) StartFollowing(*m_followedBody);
      return 0;
    case kMsgOwnerGone:
      m_owner = nullptr;
      m_followedBody = nullptr;
      if (!m_isHitMark && EndsWithoutOwner()) m_ended = true;
      return 0;
    case kMsgDeleted:
      m_owner = nullptr;
      m_followedBody = nullptr;
      return 0;
    case kMsgBind:
      m_actorId = static_cast<int32_t>(a1);
      m_kind = static_cast<int32_t>(a2);
      SetUpType();
      return 0;
    case kMsgStart: {
      const CVec3 at = a1 ? *reinterpret_cast<const CVec3*>(a1) : m_pos;
      m_pos = at;
      m_isVisible = 1;
      m_startTime = ActorNow();
      if (a2) {
        const auto& names = *reinterpret_cast<const NamePair*>(a2);
        m_sprName = names.spr ? names.spr : "";
        m_actName = names.act ? names.act : "";
        SetSprRes(m_sprName.c_str());
        SetActRes(m_actName.c_str());
      }
      m_action = static_cast<int32_t>(a3);
      if (m_action == kMarkerAction) {
        SetAction(10, 4, 0);
        m_state = kMarkerState;
        m_color = 0xFFFF0000;
      } else {
        SetAction(m_action, 4, 1);
      }
      PlaceHitMark();
      if (!m_isHitMark) PlaceByType(at);
      return 0;
    }
    case kMsgFlyTo:
      if (m_kind == 18 || m_kind == 27 || m_kind == 31) {
        if (a1) StartFlight(*reinterpret_cast<const CVec3*>(a1));
        return 0;
      }
      return CAbleToMakeEffect::HandleMessage(sender, message, a1, a2, a3, a4);
    case kMsgEnd:
      m_ended = true;
      ReportEnd();
      return 0;
    case kMsgDigit:
      if (a1) StartDigit(*reinterpret_cast<const CVec3*>(a1), static_cast<int32_t>(a2), static_cast<int32_t>(a3));
      return 0;
    default: return CAbleToMakeEffect::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

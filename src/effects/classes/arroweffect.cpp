#include "effects/classes/arroweffect.h"

#include <string>

#include "resources/actres.h"
#include "world/scenemessages.h"
#include "world/steptime.h"

namespace {

// Missiles start below the point they are given, at the attacker's hand, and aim as far below
// their target's.
constexpr float kLaunchDrop = 10.0f;
// A target nearer than this is reached at five units a frame instead of in eight frames.
constexpr float kNearDistance = 40.0f;
// Frames the first motion is held before the missile's animation runs.
constexpr int32_t kStillFrames = 8;

#define KES_MONSTER "\xB8\xF3\xBD\xBA\xC5\xCD\\"  // "몬스터\"

struct MissileLook {
  int32_t first, last;
  const char* name;
};
constexpr MissileLook kMissileLooks[] = {
    {1410, 1410, KES_MONSTER "PEACH_TREE_BULLET"},
    {1550, 1550, KES_MONSTER "PEACH_TREE_BULLET"},
    {1412, 1412, KES_MONSTER "GINSENG_BULLET"},
    {1531, 1531, KES_MONSTER "GINSENG_BULLET"},
    {1495, 1495, KES_MONSTER "STONE_SHOOTER_BULLET"},
    {20274, 20274, KES_MONSTER "STONE_SHOOTER_BULLET"},
    {1498, 1498, KES_MONSTER "WOOTAN_SHOOTER_BULLET"},
    {20275, 20275, KES_MONSTER "WOOTAN_SHOOTER_BULLET"},
    {20279, 20279, KES_MONSTER "WOOTAN_SHOOTER_BULLET"},
    {1500, 1500, KES_MONSTER "PARASITE_BULLET"},
    {1555, 1555, KES_MONSTER "PARASITE_BULLET"},
    {1664, 1664, KES_MONSTER "CANON_BULLET"},
    {1665, 1665, KES_MONSTER "CANON_BULLET_1"},
    {1666, 1666, KES_MONSTER "CANON_BULLET_2"},
    {1667, 1667, KES_MONSTER "CANON_BULLET_3"},
    {1688, 1688, KES_MONSTER "LADY_TANEE_BULLET"},
    {2021, 2021, KES_MONSTER "LADY_TANEE_BULLET"},
    {1865, 1865, KES_MONSTER "RAGGED_ZOMBIE_BULLET"},
    {2364, 2364, KES_MONSTER "PETAL_BULLET"},
    {2475, 2475, KES_MONSTER "MG_CORRUPTION_ROOT_BULLET"},
    {3882, 3882, KES_MONSTER "e_nyailo_ammo"},
    {4217, 4221, KES_MONSTER "su_soulattack"},
    {20575, 20575, KES_MONSTER "mg_corruption_root_bullet"},
};
constexpr const char* kArrowName = KES_MONSTER "skel_archer_arrow";

#undef KES_MONSTER

}  // namespace

const char* CArrowEffect::MissileName(int32_t kind) {
  for (const MissileLook& look : kMissileLooks) {
    if (kind >= look.first && kind <= look.last) return look.name;
  }
  return kArrowName;
}

void CArrowEffect::TakeLook(int32_t kind) {
  const std::string name = MissileName(kind);
  SetSprRes((name + ".spr").c_str());
  SetActRes((name + ".act").c_str());
}

intptr_t CArrowEffect::HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                     intptr_t a4) {
  if ((message != kObjectMsgStart && message != kObjectMsgStartSecond) || !a1) {
    return CRenderObject::HandleMessage(sender, message, a1, a2, a3, a4);
  }
  m_startMessage = message;
  m_speedFactor = 1.0f;
  m_startPos = *reinterpret_cast<const CVec3*>(a1);
  m_startPos.y -= kLaunchDrop;
  m_pos = m_startPos;
  if (message == kObjectMsgStart) {
    m_targetGid = static_cast<int32_t>(a2);
    m_kind = static_cast<int32_t>(a4);
    TakeLook(m_kind);
    GetTargetPosition(m_targetGid, m_targetPos);
    m_targetPos.y -= kLaunchDrop;
  } else {
    m_targetGid = 0;
    TakeLook(0);
    m_targetPos = a2 ? *reinterpret_cast<const CVec3*>(a2) : m_startPos;
    m_targetPos.y -= kLaunchDrop;
  }
  if (a3) m_delay = *reinterpret_cast<const float*>(a3);
  m_isVisible = 0;
  m_stateStartTime = ActorNow();
  return 0;
}

void CArrowEffect::BeginFlight() {
  m_isVisible = 1;
  CVec3 target = m_targetPos;
  if (m_targetGid != 0) {
    CVec3 found;
    if (GetTargetPosition(m_targetGid, found)) {
      target = found;
      target.y -= kLaunchDrop;
    }
  }
  m_velocity = CVec3{(target.x - m_pos.x) * 0.125f, (target.y - m_pos.y) * 0.125f, (target.z - m_pos.z) * 0.125f};
  const float d = DistanceTo3d(target.x, target.y, target.z);
  if (d < kNearDistance) {
    // A target at the attacker's feet is reached at once rather than never.
    m_speedFactor = d > 0 ? kNearDistance / d : kFlightFrames;
    m_velocity = CVec3{m_velocity.x * m_speedFactor, m_velocity.y * m_speedFactor, m_velocity.z * m_speedFactor};
  }
  FaceToward(target.x, target.z);
}

bool CArrowEffect::Update() {
  if (m_startMessage == 0) return false;  // never started: nothing to fly
  const float t = static_cast<float>(ActorNow() - m_stateStartTime) / kFrameMs;
  if (t < m_delay) return true;
  if (!m_isVisible) BeginFlight();
  m_curAction = m_baseAction;
  ++m_frameCounter;
  if (m_frameCounter > kStillFrames && m_actRes) {
    const int32_t last = m_actRes->GetMotionCount(m_curAction) - 1;
    if (m_curMotion < last) ++m_curMotion;
  }
  m_rotation = GetCameraAngle(m_direction);
  const float e = t - m_delay;
  m_pos = CVec3{m_startPos.x + m_velocity.x * e, m_startPos.y + m_velocity.y * e, m_startPos.z + m_velocity.z * e};
  return e <= kFlightFrames / m_speedFactor;
}

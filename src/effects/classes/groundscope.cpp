#include "effects/classes/groundscope.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "3dlib/texturecache.h"
#include "actors/effectsceneview.h"
#include "effects/classes/turnedcells.h"
#include "world/ground.h"
#include "world/scenemessages.h"
#include "world/steptime.h"
#include "world/world.h"
#include "world/worldstate.h"

namespace {

struct GroundScopeSize {
  int32_t size;
  std::initializer_list<int32_t> skills;
};

const GroundScopeSize kGroundScopeSizes[] = {
    {3, {11, 25, 47, 69, 80, 86, 88, 110, 129, 130, 137, 140, 381, 483, 2261}},
    {5, {17, 21, 70, 91, 92, 484, 770, 2005, 2032, 2044}},
    {7, {79, 478, 733, 739, 2237, 2450, 2452, 2453, 2454, 5006, 5013, 5028, 5042}},
    {9, {83, 89, 723, 731, 769, 2008, 2260, 2446, 5004}},
    {11, {85}},
    {18, {708, 2213}},
    {-2, {736, 2447, 2449}},
};

constexpr int32_t kGroundScopeMargin = 2;
constexpr float kGroundScopeTurn = 0.5f;
constexpr float kGroundScopePulse = 40.0f;
constexpr uint32_t kGroundScopeWhite = 0x80FFFFFF;
constexpr const char* kGroundScopeTexture = "effect\\magic_target.tga";
constexpr const char* kGroundScopeRuneTexture =
    "effect\\new_comet\\new_comet_cast_magicrune\\new_comet_cast_magicrune.tga";

}  // namespace

int32_t CGroundScope::SizeForSkill(int32_t skillId) {
  for (const GroundScopeSize& row : kGroundScopeSizes) {
    for (int32_t skill : row.skills) {
      if (skill == skillId) return row.size;
    }
  }
  return 0;
}

intptr_t CGroundScope::HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                                     intptr_t a4) {
  switch (message) {
    case kObjectMsgStart:
      m_cellX = static_cast<int32_t>(a1);
      m_cellY = static_cast<int32_t>(a2);
      return 0;
    case kObjectMsgBind: m_casterId = static_cast<int32_t>(a1); return 0;
    case kObjectMsgEndTime: m_endTime = static_cast<uint32_t>(a1); return 0;
    case kObjectMsgSkillId:
      m_skillId = static_cast<int32_t>(a1);
      m_side = SizeForSkill(m_skillId) + kGroundScopeMargin;
      // A side of 0 is never drawn; its step stays 0 rather than a division by zero.
      m_angleStep = m_side != 0 ? kGroundScopeTurn / static_cast<float>(m_side) : 0.0f;
      return 0;
    default: return CAbleToMakeEffect::HandleMessage(sender, message, a1, a2, a3, a4);
  }
}

// The end time may lie across the millisecond clock's wrap: the signed difference decides.
bool CGroundScope::Update() { return static_cast<int32_t>(m_endTime - ActorNow()) >= 0; }

void CGroundScope::Render(const CMatrix& view) {
  const int32_t n = m_side;
  if (n > 0) {
    const float s = std::sin(m_angle), c = std::cos(m_angle);
    // The alpha pulses with the turn: 0x80 plus 40 sin, the byte wrapping as the sum does.
    const auto pulse = static_cast<uint32_t>(static_cast<int32_t>(kGroundScopePulse * s));
    const uint32_t colour = (pulse << 24) + kGroundScopeWhite;
    CTextureCache* cache = InstanceCTextureCache();
    CTexture* texture =
        cache ? cache->GetTexture(m_skillId == kSkillCometRune ? kGroundScopeRuneTexture : kGroundScopeTexture, 0, 0)
              : nullptr;
    const int32_t x0 = m_cellX - n / 2, y0 = m_cellY - n / 2;
    for (int32_t i = 0; i < n; ++i) {
      for (int32_t j = 0; j < n; ++j) {
        float uv[4][2];
        TurnedCellCorners(n, s, c, j, i, false, uv);
        DrawCell(view, x0 + j, y0 + i, colour, texture, uv);
      }
    }
  }
  if (WorldState.g_logicTickCount > 0) m_angle += m_angleStep;
}

void CGroundScope::DrawCell(const CMatrix& view, int32_t x, int32_t y, uint32_t colour, CTexture* texture,
                            const float uv[4][2]) {
  CWorld* world = SceneWorld();
  if (C3dGround15* ground = world ? world->GetGround() : nullptr)
    ground->RenderCellQuad(view, x, y, colour, texture, uv);
}

// The flyers: the straight flight's speed and trail, the homing flight's sideways start and its
// turn onto the target, the seeking flight's fade, and the carriers' launches, asked for while
// drawing and made in the next update.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "actors/player.h"
#include "effects/primitives/primtypetest.h"

namespace {

constexpr int32_t kFlyerTargetId = 4501;

class CarriersTest : public kestest::PrimTypeTest {
 protected:
  static PrimLayer& Flyer(CEffectPrim& prim, int32_t k = 0) {
    PrimLayer& layer = prim.m_layers[k];
    layer.active = 1;
    layer.scale = 3;
    layer.values[1] = 0.8f;
    layer.points[0] = prim.m_pos.x;
    layer.points[1] = prim.m_pos.y;
    layer.points[2] = prim.m_pos.z;
    return layer;
  }
  size_t EffectsOf(int32_t id) const {
    return static_cast<size_t>(std::count_if(world->m_objectList.begin(), world->m_objectList.end(), [id](auto* o) {
      const auto* e = dynamic_cast<const CKesEffect*>(o);
      return e && e->GetEffectId() == id;
    }));
  }
};

TEST_F(CarriersTest, AStraightFlyerSpeedsUpBy2PercentThen4AndShedsItsTrailEveryThirdTick) {
  CEffectPrim& prim = Launch(119);
  prim.m_offset = {prim.m_pos.x + 50, 0, prim.m_pos.z};
  PrimLayer& head = Flyer(prim);
  for (int32_t k = 1; k < 4; ++k) Flyer(prim, k).points[0] = -99;
  float x = head.points[0];
  float speed = 0.8f;
  for (int32_t tick = 1; tick <= 14; ++tick) {
    Step(prim);
    if (tick >= 2) speed *= tick <= 10 ? 1.02f : 1.04f;
    EXPECT_NEAR(head.points[0] - x, speed, 1e-4f) << tick;
    x = head.points[0];
    EXPECT_EQ(prim.m_layers[1].points[0] == -99.0f, tick < 3) << tick;
  }
  EXPECT_EQ(head.code, 0);
  Step(prim);
  EXPECT_EQ(prim.m_layers[1].alpha, static_cast<int16_t>(0.8f * static_cast<float>(head.alpha)))
      << "the copy of tick 15 at 80 %";
}

TEST_F(CarriersTest, AHomingFlyerStartsSidewaysAndTurnsOntoItsTarget) {
  auto& target = AddWorldActor<kestest::TestActor>(kFlyerTargetId);
  CEffectPrim& prim = Launch(122);
  target.m_pos = {prim.m_pos.x + 200, prim.m_pos.y, prim.m_pos.z};
  prim.m_targetId = kFlyerTargetId;
  PrimLayer& head = Flyer(prim);
  Step(prim);
  EXPECT_EQ(head.code, 90) << "90 degrees to the side of the target";
  Step(prim, 4);
  EXPECT_EQ(head.code, 90);
  Step(prim);
  EXPECT_EQ(head.code, 85);
  int32_t within = -1;
  for (int32_t tick = 7; tick <= 60 && within < 0; ++tick) {
    Step(prim);
    int16_t towards = 0;
    CEffectPrim::GetAngleIndex(target.m_pos.x - head.points[0], target.m_pos.z - head.points[2], towards);
    const int32_t gap = std::abs(((head.code - towards) % 360 + 540) % 360 - 180);
    if (gap <= 3) within = tick;
  }
  EXPECT_GT(within, 0) << "it swings onto the target";
  CEffectPrim& lost = Launch(122);
  lost.m_targetId = 999999;
  Flyer(lost);
  Step(lost);
  EXPECT_EQ(lost.m_layers[0].bytes[1], 20) << "without a target it turns home";
}

TEST_F(CarriersTest, ASeekingFlyerFadesOnceItArrivesOrAtTick21) {
  AddWorldActor<kestest::TestActor>(kFlyerTargetId).m_pos = {300, 0, 100};
  CEffectPrim& prim = Launch(125);
  prim.m_targetId = kFlyerTargetId;
  PrimLayer& head = Flyer(prim);
  for (int32_t k = 1; k < 4; ++k) Flyer(prim, k);
  Step(prim, 21);
  EXPECT_EQ(head.bytes[1], 10);
  const int16_t alpha = head.alpha;
  Step(prim);
  EXPECT_EQ(head.alpha, std::max(0, alpha - 5));
  CEffectPrim& alone = Launch(125);
  alone.m_targetId = 999999;
  PrimLayer& lonely = Flyer(alone);
  Step(alone, 5);
  EXPECT_EQ(lonely.alpha, 32);
  Step(alone);
  EXPECT_EQ(lonely.alpha, 35) << "it fades from tick 6";
}

TEST_F(CarriersTest, ACarrierLaunchesOnlyInItsUpdateAtMostFourADrawingsWorth) {
  auto& player = AddWorldPlayer<CPlayer>(4502);
  player.m_pos = master->m_pos;
  CEffectPrim& prim = Launch(120);
  PrimLayer& head = Flyer(prim);
  head.bytes[0] = 1;
  head.points[1] = -7;
  const size_t before = EffectsOf(556);
  for (int32_t draw = 0; draw < 10; ++draw) EXPECT_EQ(Drawn(prim), 0u);
  EXPECT_EQ(EffectsOf(556), before) << "nothing is made in the draw walk";
  EXPECT_EQ(prim.m_pendingLaunchCount, 4);
  const CVec3 at{head.points[0], head.points[1], head.points[2]};
  Step(prim);
  EXPECT_EQ(prim.m_pendingLaunchCount, 0);
  ASSERT_EQ(EffectsOf(556), before + 4);
  for (auto* o : world->m_objectList) {
    const auto* e = dynamic_cast<const CKesEffect*>(o);
    if (!e || e->GetEffectId() != 556) continue;
    EXPECT_EQ(e->GetOffset().y, at.y) << "message 14 gives layer 0's point";
    EXPECT_EQ(e->GetOffset().x, at.x);
  }
  Drawn(prim);
  Step(prim);
  EXPECT_EQ(EffectsOf(556), before + 5) << "one a drawing";
  head.bytes[0] = 7;
  Drawn(prim);
  EXPECT_EQ(prim.m_pendingLaunchCount, 0);
}

TEST_F(CarriersTest, AFlatSpinnerOfAnUnknownColourDrawsNothing) {
  CEffectPrim& prim = Launch(119);
  PrimLayer& layer = Flyer(prim);
  layer.alpha = 100;
  layer.points[2] = 100;
  for (const uint8_t colour : {uint8_t{0}, uint8_t{1}, uint8_t{2}, uint8_t{3}}) {
    layer.bytes[3] = colour;
    EXPECT_EQ(Drawn(prim), 2u) << int{colour};
  }
  layer.bytes[3] = 4;
  EXPECT_EQ(Drawn(prim), 0u);
}

}  // namespace

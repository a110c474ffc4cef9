// The ground units' effects: the poison cloud's puffs by frame, their alphas and their end after the
// unit, the trap mark's size and its stillness under a turning camera, and the grass field's side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "effects/classes/bindtrapeffect.h"
#include "effects/classes/cloudkilleffect.h"
#include "effects/classes/nyanggrasseffect.h"
#include "effects/particles/particleview.h"
#include "effects/particles/spriteparticle.h"
#include "effects/particles/strparticle.h"
#include "resources/actres.h"
#include "resources/resourcecache.h"
#include "resources/sprres.h"
#include "support/image_writers.h"
#include "support/pooled_effects.h"
#include "support/sprite_writers.h"

namespace {

class GroundUnitFxTest : public kestest::PooledEffectTest {
 protected:
  // An actor standing for the unit, at the origin.
  int32_t AddUnit() {
    kestest::TestActor& unit = AddWorldActor<kestest::TestActor>(kUnitId);
    unit.m_pos = {};
    return kUnitId;
  }
  static constexpr int32_t kUnitId = 5005;
};

TEST_F(GroundUnitFxTest, TheCloudSpawnsARisingPuffEveryFiveStepsAndAGridEveryNine) {
  CCloudKillEffect cloud;
  cloud.SetMaster(AddUnit());
  const auto madeNow = [](const std::vector<CSpriteParticle*>& puffs) {
    return static_cast<size_t>(
        std::count_if(puffs.begin(), puffs.end(), [](const CSpriteParticle* p) { return p->m_age == 1; }));
  };
  for (int f = 0; f < 46; ++f) {
    cloud.Step(kUnitId);
    EXPECT_EQ(madeNow(cloud.RisingPuffs()), f % 5 == 0 ? 1u : 0u) << f;
    EXPECT_EQ(madeNow(cloud.GridPuffs()), f % 9 == 0 ? 36u : 0u) << f;
    EXPECT_LE(cloud.RisingPuffs().size(), 2u);
    EXPECT_LE(cloud.GridPuffs().size(), 5u * 36u);
  }
  // After frame 45 (both made): the puffs of frames 40 and 45 rise, the grids of 9 to 45 stand, the
  // grid of frame 0 went back at frame 40.
  EXPECT_EQ(cloud.RisingPuffs().size(), 2u);
  EXPECT_EQ(cloud.GridPuffs().size(), 5u * 36u);
  cloud.Release();
}

// A grid's puffs hold the cloud's sprite and action as a puff that looks their names up does: the
// cached resources, one use a puff.
TEST_F(GroundUnitFxTest, EveryPuffHoldsOneUseOfTheCloudsSpriteAndAction) {
  const std::string folder = "\xC0\xCC\xC6\xD1\xC6\xAE\\";
  kestest::ActFileDesc actFile;
  actFile.actions = {{kestest::ActMotionDesc{}}};
  kestest::SprFrameDesc frame;
  frame.width = frame.height = 4;
  frame.indices.assign(16, 1);
  kestest::WriteDataFile(dir.Path(), CResourceCache::MakeFullPath(folder + "particle3.act", "sprite\\"),
                         kestest::WriteAct(actFile));
  kestest::WriteDataFile(dir.Path(), CResourceCache::MakeFullPath(folder + "particle3.spr", "sprite\\"),
                         kestest::WriteSpr(0x101, {frame}, {}, {{0, 0, 0}, {200, 100, 50}}));
  CRes* spr = InstanceCResourceCache()->GetRes((folder + "particle3.spr").c_str());
  CRes* act = InstanceCResourceCache()->GetRes((folder + "particle3.act").c_str());
  ASSERT_NE(spr, nullptr);
  ASSERT_NE(act, nullptr);
  CCloudKillEffect cloud;
  cloud.SetMaster(AddUnit());
  cloud.Step(kUnitId);
  ASSERT_EQ(cloud.GridPuffs().size(), 36u);
  EXPECT_EQ(spr->UseCount(), 37) << "the grid and the first rising puff";
  EXPECT_EQ(act->UseCount(), 37);
  for (int f = 1; f < 30; ++f) {
    cloud.Step(kUnitId);
    for (const auto* puffs : {&cloud.RisingPuffs(), &cloud.GridPuffs()}) {
      for (const CSpriteParticle* puff : *puffs) {
        EXPECT_EQ(static_cast<const CRes*>(puff->m_sprRes), spr) << f;
        EXPECT_EQ(static_cast<const CRes*>(puff->m_actRes), act) << f;
      }
    }
  }
  cloud.Release();
  // Parked puffs give theirs back when the pools go; then no use is left.
  CEffectMemoryMgr::DestroyInstance();
  EXPECT_EQ(spr->UseCount(), 0);
  EXPECT_EQ(act->UseCount(), 0);
  InstanceCResourceCache()->UnloadAll();
  ASSERT_TRUE(CEffectMemoryMgr::CreateInstance());
  pools = InstanceCEffectMemoryMgr();
}

TEST_F(GroundUnitFxTest, ARisingPuffBrightensThenFadesOutInItsLastTwoSteps) {
  CCloudKillEffect cloud;
  cloud.SetMaster(AddUnit());
  cloud.Step(kUnitId);
  ASSERT_EQ(cloud.RisingPuffs().size(), 1u);
  CSpriteParticle* puff = cloud.RisingPuffs().front();
  std::vector<int32_t> alphas{puff->m_alpha};
  float lastY = puff->m_position.y;
  for (int f = 1; f < 10; ++f) {
    cloud.Step(kUnitId);
    alphas.push_back(puff->m_alpha);
    EXPECT_LT(puff->m_position.y, lastY) << "rising, y up is negative";
    lastY = puff->m_position.y;
  }
  EXPECT_EQ(alphas, (std::vector<int32_t>{95, 120, 145, 170, 195, 220, 245, 254, 127, 0}));
  cloud.Step(kUnitId);
  EXPECT_EQ(std::count(cloud.RisingPuffs().begin(), cloud.RisingPuffs().end(), puff), 0) << "given back at age 10";
  cloud.Release();
}

TEST_F(GroundUnitFxTest, AGridPuffClimbsHoldsAndFadesByItsEighth) {
  CCloudKillEffect cloud;
  cloud.SetMaster(AddUnit());
  cloud.Step(kUnitId);
  ASSERT_EQ(cloud.GridPuffs().size(), 36u);
  CSpriteParticle* puff = cloud.GridPuffs().front();
  // The first puff of the field stands near (-10, -10), thrown 2 to 7 off it.
  const float dx = puff->m_secondVector.x + 10.0f, dz = puff->m_secondVector.z + 10.0f;
  const float off = std::sqrt(dx * dx + dz * dz);
  EXPECT_GE(off, 1.99f);
  EXPECT_LE(off, 7.01f);
  EXPECT_EQ(puff->m_alpha, 25);
  for (int f = 1; f < 32; ++f) cloud.Step(kUnitId);
  EXPECT_EQ(puff->m_alpha, 254);
  for (int f = 32; f < 40; ++f) cloud.Step(kUnitId);
  EXPECT_EQ(puff->m_alpha, 0);
  cloud.Release();
}

TEST_F(GroundUnitFxTest, TheCloudStopsWithItsUnitAndEndsFiftyStepsLater) {
  CCloudKillEffect cloud;
  cloud.SetMaster(AddUnit());
  for (int f = 0; f < 100; ++f) cloud.Step(kUnitId);
  // The unit is gone by the update of frame 100: the world lets it go as a leaving actor does.
  for (auto* object : world->m_objectList) delete object;
  world->m_actorList.clear();
  world->m_objectList.clear();
  const CSpriteParticle* before = cloud.RisingPuffs().empty() ? nullptr : cloud.RisingPuffs().back();
  cloud.Step(kUnitId);
  EXPECT_NE(cloud.RisingPuffs().back(), before) << "frame 100 still makes its puff";
  EXPECT_FALSE(cloud.IsSpawning());
  EXPECT_EQ(cloud.GetDuration(), 150);
  for (int f = 101; f < 149; ++f) {
    cloud.Step(kUnitId);
    EXPECT_TRUE(cloud.IsAlive()) << f;
  }
  cloud.Step(kUnitId);
  EXPECT_FALSE(cloud.IsAlive());
  EXPECT_TRUE(cloud.RisingPuffs().empty());
  EXPECT_TRUE(cloud.GridPuffs().empty()) << "the grid of frame 99 died by frame 139";
  cloud.Release();
}

TEST_F(GroundUnitFxTest, TheTrapMarkIsSizedByKindAndLiesStillUnderATurningCamera) {
  struct Case {
    int32_t kind;
    size_t marks;
    float scale;
  };
  for (const Case& c : {Case{1069, 1, 9.0f}, Case{1070, 1, 15.0f}, Case{1071, 1, 21.0f}, Case{1072, 0, 0.0f}}) {
    CBindTrapEffect trap;
    trap.SetKind(c.kind);
    trap.OnCreate();
    ASSERT_EQ(trap.Marks().size(), c.marks) << c.kind;
    if (c.marks == 0) continue;
    EXPECT_EQ(trap.Marks()[0]->m_scale, c.scale);
    std::set<std::pair<int, int>> placed;
    for (float heading : {0.0f, 45.0f, 170.0f}) {
      view.m_longitude = heading;
      trap.Update();
      // What the draw does: the local matrix, then the camera's heading about y.
      CMatrix turn, whole;
      turn.MakeYRotation(DegreesToRadians(heading));
      whole.Multiply(trap.Marks()[0]->m_localMatrix, turn);
      const CVec3 corner = whole.Transform({1.0f, 1.0f, 0.0f});
      EXPECT_NEAR(corner.y, 0.0f, 1e-3f) << "flat";
      placed.insert({static_cast<int>(std::lround(corner.x * 100)), static_cast<int>(std::lround(corner.z * 100))});
    }
    EXPECT_EQ(placed.size(), 1u) << c.kind << ": the camera's turn does not turn the mark";
    trap.Release();
  }
}

TEST_F(GroundUnitFxTest, TheGrassFieldIsCentredAndSizedByTheParameter) {
  struct Case {
    int32_t parameter;
    size_t side;
  };
  for (const Case& c :
       {Case{1, 5}, Case{2, 5}, Case{3, 7}, Case{4, 7}, Case{5, 9}, Case{0, 0}, Case{-1, 0}, Case{6, 0}}) {
    CNyanggrassEffect grass;
    grass.SetPosition({100.0f, 2.0f, 200.0f});
    grass.SetParameter(c.parameter);
    grass.OnCreate();
    ASSERT_EQ(grass.Grass().size(), c.side * c.side) << c.parameter;
    if (c.side == 0) continue;
    const float reach = static_cast<float>(c.side / 2) * 5.0f;
    EXPECT_FLOAT_EQ(grass.Grass().front()->m_position.x, 100.0f - reach);
    EXPECT_FLOAT_EQ(grass.Grass().front()->m_position.z, 200.0f - reach);
    EXPECT_FLOAT_EQ(grass.Grass().back()->m_position.x, 100.0f + reach);
    EXPECT_FLOAT_EQ(grass.Grass().back()->m_position.z, 200.0f + reach);
    EXPECT_TRUE(grass.Grass().front()->m_loop);
    grass.Release();
  }
}

}  // namespace

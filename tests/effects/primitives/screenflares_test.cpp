// The store of the hit effects' screen flares: a flare steps, fades, ends and draws as the type-0
// primitive it stands for did (the values below were taken from that primitive, launched with the
// same fields on the same effect), a hit launches its eight through the world's walk and the world
// steps them from its next walk, and a flare whose effect or owner went ends as the primitive did.
#include <gtest/gtest.h>

#include <vector>

#include "3dlib/mathtables.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/screenflares.h"
#include "effects/scripted/keseffect.h"
#include "support/actor_fixture.h"
#include "support/context_fixture.h"
#include "world/scenemessages.h"
#include "world/worldstate.h"

namespace {

constexpr int32_t kFlareMasterId = 4401;
constexpr int32_t kFlareLongEffect = 1580;
constexpr int32_t kStarEffect = 1;

class ScreenFlarePrimTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
    ScreenFlares.Clear();
    context->m_isEffectOn = 1;
    master = &AddWorldActor<kestest::TestActor>(kFlareMasterId);
    effect = master->LaunchEffect(kFlareLongEffect, {}, 0);
    ASSERT_NE(effect, nullptr);
    effect->m_screenPos = {320, 240, 0};
    WorldState.g_logicTickCount = 1;
  }
  void TearDown() override {
    WorldState.g_logicTickCount = 0;
    ActorTest::TearDown();
  }
  // The flares drawn by one drawing of the store.
  size_t Drawn() {
    const size_t before = graphics->renderer->QueuedCount();
    ScreenFlares.Render(identity);
    const size_t records = graphics->renderer->QueuedCount() - before;
    EXPECT_EQ(records, 2 * ScreenFlares.DrawnFlares()) << "two triangles a flare";
    return ScreenFlares.DrawnFlares();
  }
  std::vector<const ScreenFlare*> FlaresOf(const CKesEffect* of) const {
    return of ? ScreenFlares.RecordsOf(*of) : std::vector<const ScreenFlare*>{};
  }
  // The primitives of the world's list that an effect launched.
  size_t PrimitivesOf(const CKesEffect* of) const {
    size_t n = 0;
    for (CGameObject* object : world->m_objectList) {
      const auto* prim = dynamic_cast<const CEffectPrim*>(object);
      n += prim && prim->m_master == of;
    }
    return n;
  }
  // A flare launched with the fields of the star's launch (or of the crossed pair's).
  ScreenFlare& LaunchFlare(bool crossed) {
    ScreenFlare* flare = ScreenFlares.Launch(*effect);
    EXPECT_NE(flare, nullptr);
    if (!crossed) {
      flare->standsOnPos = true;
      flare->duration = 12;
      flare->angle = flare->angle3 = 37;
      flare->speed = 2.3f;
      flare->speedAccel = -0.5f * flare->speed / 12.0f;
      flare->width = 11;
      flare->height = 27;
      flare->widthSpeed = -flare->width / 12.0f;
      flare->heightSpeed = 1.5f;
      flare->heightAccel = 0.25f;
      flare->relPos.x = 2.5f;
      flare->relPos.y = -22.0f;
      flare->alpha = 0;
      flare->alphaSpeed = kPrimRecordMaxAlpha * 0.125f;
    } else {
      flare->angle3 = 200;
      flare->duration = 17;
      flare->relPos.y = -20;
      flare->angle3Speed = -5;
      flare->angle3Accel = flare->angle3Speed / 17.0f / -1.5f;
      flare->width = 15;
      flare->height = 35;
      flare->widthSpeed = -flare->width / 17.0f;
      flare->heightSpeed = 2.5f;
      flare->heightAccel = 0.5f;
      flare->fadeOutFrame = 9;
    }
    return *flare;
  }

  kestest::ScopedClientContext context;
  kestest::TestActor* master = nullptr;
  CKesEffect* effect = nullptr;
  CMatrix identity;
};

// A flare after a step: alive, its frame, place, alpha, colour word, size and turn.
struct FlareTick {
  bool alive;
  int32_t frame;
  float x, y, alpha;
  uint32_t argb;
  float width, height, angle3;
};
struct FlareCorner {
  float x, y, u, v;
  uint32_t diffuse;
};

TEST_F(ScreenFlarePrimTest, AFlareStepsFadesEndsAndDrawsAsTheTypeZeroPrimitiveDid) {
  const std::vector<FlareTick> ticks[] = {
      // a star flare
      {{true, 1, 323.826508f, 216.23967f, 31.75f, 0x1FFFFFFFU, 10.083333f, 28.75f, 37.0f},
       {true, 2, 325.095337f, 214.555878f, 63.5f, 0x3FFFFFFFU, 9.16666603f, 30.75f, 37.0f},
       {true, 3, 326.306488f, 212.948624f, 95.25f, 0x5FFFFFFFU, 8.24999905f, 33.0f, 37.0f},
       {true, 4, 327.459961f, 211.417908f, 127.0f, 0x7FFFFFFFU, 7.33333254f, 35.5f, 37.0f},
       {true, 5, 328.555756f, 209.96373f, 158.75f, 0x9EFFFFFFU, 6.41666603f, 38.25f, 37.0f},
       {true, 6, 329.593903f, 208.58609f, 190.5f, 0xBEFFFFFFU, 5.49999952f, 41.25f, 37.0f},
       {true, 7, 330.574341f, 207.284973f, 222.25f, 0xDEFFFFFFU, 4.58333302f, 44.5f, 37.0f},
       {true, 8, 331.497131f, 206.060394f, 254.0f, 0xFEFFFFFFU, 3.66666627f, 48.0f, 37.0f},
       {true, 9, 332.362244f, 204.912354f, 254.0f, 0xFEFFFFFFU, 2.74999952f, 51.75f, 37.0f},
       {true, 10, 333.169678f, 203.840851f, 254.0f, 0xFEFFFFFFU, 1.83333278f, 55.75f, 37.0f},
       {true, 11, 333.919434f, 202.845886f, 254.0f, 0xFEFFFFFFU, 0.91666609f, 60.0f, 37.0f},
       {true, 12, 334.611511f, 201.92746f, 254.0f, 0xFEFFFFFFU, -5.96046448e-07f, 64.5f, 37.0f},
       {false, 12, 335.245941f, 201.085556f, 254.0f, 0xFEFFFFFFU, -0.916667283f, 69.25f, 37.0f}},
      // a crossed flare that fades out from frame 9
      {{true, 1, 320.0f, 220.0f, 254.0f, 0xFEFFFFFFU, 14.1176472f, 38.0f, 195.196075f},
       {true, 2, 320.0f, 220.0f, 254.0f, 0xFEFFFFFFU, 13.2352943f, 41.5f, 190.588226f},
       {true, 3, 320.0f, 220.0f, 254.0f, 0xFEFFFFFFU, 12.3529415f, 45.5f, 186.176468f},
       {true, 4, 320.0f, 220.0f, 254.0f, 0xFEFFFFFFU, 11.4705887f, 50.0f, 181.960785f},
       {true, 5, 320.0f, 220.0f, 254.0f, 0xFEFFFFFFU, 10.5882359f, 55.0f, 177.941177f},
       {true, 6, 320.0f, 220.0f, 254.0f, 0xFEFFFFFFU, 9.70588303f, 60.5f, 174.117645f},
       {true, 7, 320.0f, 220.0f, 254.0f, 0xFEFFFFFFU, 8.8235302f, 66.5f, 170.490189f},
       {true, 8, 320.0f, 220.0f, 254.0f, 0xFEFFFFFFU, 7.94117737f, 73.0f, 167.058823f},
       {true, 9, 320.0f, 220.0f, 254.0f, 0xFEFFFFFFU, 7.05882454f, 80.0f, 163.823532f},
       {true, 10, 320.0f, 220.0f, 222.25f, 0xDEFFFFFFU, 6.17647171f, 87.5f, 160.784317f},
       {true, 11, 320.0f, 220.0f, 190.5f, 0xBEFFFFFFU, 5.29411888f, 95.5f, 157.941177f},
       {true, 12, 320.0f, 220.0f, 158.75f, 0x9EFFFFFFU, 4.41176605f, 104.0f, 155.294113f},
       {true, 13, 320.0f, 220.0f, 127.0f, 0x7FFFFFFFU, 3.52941322f, 113.0f, 152.84314f},
       {true, 14, 320.0f, 220.0f, 95.25f, 0x5FFFFFFFU, 2.64706039f, 122.5f, 150.588242f},
       {true, 15, 320.0f, 220.0f, 63.5f, 0x3FFFFFFFU, 1.76470745f, 132.5f, 148.529419f},
       {true, 16, 320.0f, 220.0f, 31.75f, 0x1FFFFFFFU, 0.882354498f, 143.0f, 146.666672f},
       {true, 17, 320.0f, 220.0f, 0.0f, 0x00FFFFFFU, 1.54972076e-06f, 154.0f, 145.0f},
       {false, 17, 320.0f, 220.0f, 0.0f, 0x00FFFFFFU, -0.882351398f, 165.5f, 143.529419f}},
      // a star flare of an effect that ends first
      {{true, 1, 323.826508f, 216.23967f, 0.0f, 0x00FFFFFFU, 10.083333f, 28.75f, 37.0f},
       {true, 2, 325.095337f, 214.555878f, 0.0f, 0x00FFFFFFU, 9.16666603f, 30.75f, 37.0f},
       {true, 3, 326.306488f, 212.948624f, 0.0f, 0x00FFFFFFU, 8.24999905f, 33.0f, 37.0f},
       {true, 4, 327.459961f, 211.417908f, 0.0f, 0x00FFFFFFU, 7.33333254f, 35.5f, 37.0f},
       {true, 5, 328.555756f, 209.96373f, 0.0f, 0x00FFFFFFU, 6.41666603f, 38.25f, 37.0f},
       {true, 6, 329.593903f, 208.58609f, 0.0f, 0x00FFFFFFU, 5.49999952f, 41.25f, 37.0f},
       {true, 7, 330.574341f, 207.284973f, 0.0f, 0x00FFFFFFU, 4.58333302f, 44.5f, 37.0f},
       {true, 8, 331.497131f, 206.060394f, 0.0f, 0x00FFFFFFU, 3.66666627f, 48.0f, 37.0f},
       {true, 9, 332.362244f, 204.912354f, 0.0f, 0x00FFFFFFU, 2.74999952f, 51.75f, 37.0f},
       {true, 10, 333.169678f, 203.840851f, 0.0f, 0x00FFFFFFU, 1.83333278f, 55.75f, 37.0f},
       {true, 11, 333.919434f, 202.845886f, 0.0f, 0x00FFFFFFU, 0.91666609f, 60.0f, 37.0f},
       {true, 12, 334.611511f, 201.92746f, 0.0f, 0x00FFFFFFU, -5.96046448e-07f, 64.5f, 37.0f},
       {false, 12, 335.245941f, 201.085556f, 0.0f, 0x00FFFFFFU, -0.916667283f, 69.25f, 37.0f}},
  };
  // The two triangles drawn after the fourth step.
  const FlareCorner corners[][6] = {
      {{321.103302f, 206.504593f, 0.0f, 1.0f, 0x7FFFFFFFU},
       {363.832153f, 149.801468f, 0.0f, 0.0f, 0x7FFFFFFFU},
       {332.81662f, 215.331223f, 1.0f, 1.0f, 0x7FFFFFFFU},
       {332.81662f, 215.331223f, 1.0f, 1.0f, 0x7FFFFFFFU},
       {363.832153f, 149.801468f, 0.0f, 0.0f, 0x7FFFFFFFU},
       {375.545471f, 158.628082f, 1.0f, 0.0f, 0x7FFFFFFFU}},
      {{331.841431f, 169.707794f, 0.0f, 1.0f, 0xFEFFFFFFU},
       {330.096252f, 269.692566f, 0.0f, 0.0f, 0xFEFFFFFFU},
       {308.903748f, 169.307434f, 1.0f, 1.0f, 0xFEFFFFFFU},
       {308.903748f, 169.307434f, 1.0f, 1.0f, 0xFEFFFFFFU},
       {330.096252f, 269.692566f, 0.0f, 0.0f, 0xFEFFFFFFU},
       {307.158569f, 269.292206f, 1.0f, 0.0f, 0xFEFFFFFFU}},
      {{321.103302f, 206.504593f, 0.0f, 1.0f, 0x00FFFFFFU},
       {363.832153f, 149.801468f, 0.0f, 0.0f, 0x00FFFFFFU},
       {332.81662f, 215.331223f, 1.0f, 1.0f, 0x00FFFFFFU},
       {332.81662f, 215.331223f, 1.0f, 1.0f, 0x00FFFFFFU},
       {363.832153f, 149.801468f, 0.0f, 0.0f, 0x00FFFFFFU},
       {375.545471f, 158.628082f, 1.0f, 0.0f, 0x00FFFFFFU}},
  };
  for (int which = 0; which < 3; ++which) {
    ScreenFlares.Clear();
    effect->m_frame = which == 2 ? effect->GetDuration() - 5 : 0;
    LaunchFlare(which == 1);
    for (size_t t = 0; t < ticks[which].size(); ++t) {
      const FlareTick& want = ticks[which][t];
      ScreenFlares.Step();
      ASSERT_EQ(ScreenFlares.Records().size(), want.alive ? 1u : 0u) << which << " tick " << t;
      if (!want.alive) break;
      const ScreenFlare& got = ScreenFlares.Records()[0];
      EXPECT_EQ(got.frame, want.frame) << which << " tick " << t;
      EXPECT_FLOAT_EQ(got.pos.x, want.x) << which << " tick " << t;
      EXPECT_FLOAT_EQ(got.pos.y, want.y) << which << " tick " << t;
      EXPECT_FLOAT_EQ(got.alpha, want.alpha) << which << " tick " << t;
      EXPECT_EQ(got.argb, want.argb) << which << " tick " << t;
      EXPECT_NEAR(got.width, want.width, 1e-5f) << which << " tick " << t;
      EXPECT_FLOAT_EQ(got.height, want.height) << which << " tick " << t;
      EXPECT_FLOAT_EQ(got.angle3, want.angle3) << which << " tick " << t;
      if (t != 3) continue;
      ASSERT_EQ(Drawn(), 1u) << which;
      const std::vector<PrimTriangle>& records = ScreenFlares.TriangleRecords();
      ASSERT_GE(records.size(), 2u);
      for (int k = 0; k < 6; ++k) {
        const PrimVertex& v = records[static_cast<size_t>(k / 3)].vertices[k % 3];
        const FlareCorner& c = corners[which][k];
        EXPECT_FLOAT_EQ(v.x, c.x) << which << " corner " << k;
        EXPECT_FLOAT_EQ(v.y, c.y) << which << " corner " << k;
        EXPECT_EQ(v.u, c.u) << which << " corner " << k;
        EXPECT_EQ(v.v, c.v) << which << " corner " << k;
        EXPECT_EQ(v.diffuse, c.diffuse) << which << " corner " << k;
        EXPECT_EQ(v.z, 1e-6f);
        EXPECT_EQ(v.rhw, 0.999999f);
        EXPECT_EQ(v.specular, 0xFF000000u);
      }
      for (const PrimTriangle& record : {records[0], records[1]}) {
        EXPECT_EQ(record.srcBlend, 5u) << "light adds: source alpha, one";
        EXPECT_EQ(record.destBlend, 2u);
      }
    }
  }
}

TEST_F(ScreenFlarePrimTest, AHitLaunchesEightFlaresThatTheWorldStepsFromItsNextWalk) {
  CKesEffect* hit = master->LaunchEffect(kStarEffect, {}, 0);
  ASSERT_NE(hit, nullptr);
  world->Update();
  const std::vector<const ScreenFlare*> launched = FlaresOf(hit);
  ASSERT_EQ(launched.size(), 8u);
  EXPECT_EQ(PrimitivesOf(hit), 0u) << "no flare is a world object";
  for (const ScreenFlare* flare : launched) {
    EXPECT_EQ(flare->frame, 0) << "a flare launched in a walk waits for the next";
    EXPECT_EQ(flare->argb, 0xFFFFFFFFu);
    EXPECT_EQ(flare->pos.x, hit->m_pos.x) << "it stands on the effect's place until its first step";
  }
  world->RenderObjects(identity);
  EXPECT_EQ(ScreenFlares.DrawnFlares(), 0u) << "a flare shows from its first step";
  world->Update();
  for (const ScreenFlare* flare : FlaresOf(hit)) EXPECT_EQ(flare->frame, 1);
  world->RenderObjects(identity);
  EXPECT_EQ(ScreenFlares.DrawnFlares(), 8u);
  // The lives are 10 to 29 frames: all have gone before the effect's 50.
  int walks = 2;
  while (!FlaresOf(hit).empty() && walks < 60) {
    world->Update();
    ++walks;
  }
  EXPECT_TRUE(ScreenFlares.Records().empty());
  EXPECT_GE(walks, 12);
  EXPECT_LE(walks, 32);
}

TEST_F(ScreenFlarePrimTest, AFlareWhoseEffectWentDrawsUngatedAndEndsAtTheNextStepAsThePrimitiveDid) {
  LaunchFlare(false);
  CEffectPrim* prim = effect->LaunchEffectPrim(0, 0, 0, 0);
  prim->m_duration = 12;
  ScreenFlares.Step();
  ASSERT_TRUE(prim->Update());
  master->m_isVisible = 0;
  EXPECT_EQ(Drawn(), 0u) << "the hidden owner's flare is not drawn";
  EXPECT_FALSE(prim->IsInView());
  world->DeleteObject(effect);
  ASSERT_EQ(ScreenFlares.Records().size(), 1u);
  EXPECT_EQ(ScreenFlares.MasterOf(ScreenFlares.Records()[0]), nullptr);
  EXPECT_EQ(Drawn(), 1u) << "without an effect there is no gate";
  EXPECT_TRUE(prim->IsInView());
  // Without a logic tick as with one.
  WorldState.g_logicTickCount = 0;
  ScreenFlares.Step();
  EXPECT_TRUE(ScreenFlares.Records().empty());
  EXPECT_FALSE(prim->Update());
  world->DeleteObject(prim);
}

TEST_F(ScreenFlarePrimTest, AFlareEndsWithItsEffectsPrimitivesOrItsOwner) {
  // The effect lets go of its primitives: its flares end at the next step, the effect stays.
  LaunchFlare(true);
  CEffectPrim* prim = effect->LaunchEffectPrim(0, 0, 0, 0);
  effect->HandleMessage(nullptr, kEffectMsgPrimEnded, 1, 0, 0, 0);
  ScreenFlares.Step();
  EXPECT_TRUE(ScreenFlares.Records().empty());
  EXPECT_FALSE(prim->Update());
  world->DeleteObject(prim);
  LaunchFlare(true);
  EXPECT_EQ(FlaresOf(effect).size(), 1u) << "the effect launches again";
  // The owner goes: its effects end in the next walk, and their flares with them.
  CKesEffect* hit = master->LaunchEffect(kStarEffect, {}, 0);
  world->Update();
  ASSERT_EQ(FlaresOf(hit).size(), 8u);
  ASSERT_TRUE(world->RemoveActor(kFlareMasterId));
  world->Update();
  EXPECT_TRUE(ScreenFlares.Records().empty());
}

}  // namespace

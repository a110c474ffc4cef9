// The oriented quad store: a quad (the flat or standing square of type 15) turns, grows, changes
// its rates, cycles and holds its colours, fades, ends and draws as the primitive it stands for did
// (each tick checked against that primitive, launched with the same fields on the same effect and
// stepped beside it); the lock-on mark launches its quads into the store, the world steps them from
// its next walk, and those whose effect went draw without its gate and end at the next step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/primitives/effectprim.h"
#include "effects/primitives/orientedquadstore.h"
#include "effects/primitives/primstore_fixture.h"
#include "effects/scripted/buildersteps.h"
#include "effects/scripted/keseffect.h"
#include "world/worldstate.h"

namespace {

constexpr int32_t kStoredQuadMasterId = 4812;
constexpr int32_t kStoredQuadLockOnMark = 60;
constexpr int32_t kStoredQuadPrimType = 15;
constexpr uint32_t kStoredQuadColoursCycle = 0x800;

// A quad's launch: its life, turn, size and rates, the rates its change frame takes, its colours,
// fade-out frame and the effect's frames left at the launch (0: far more than the quad's).
struct OrientedQuadLaunch {
  const char* name;
  int32_t duration;
  float angle, angleSpeed, angle2, angle3;
  float width, widthSpeed, height, heightSpeed, heightAccel;
  int32_t changeFrame;
  float pending;  // every pending size rate
  int32_t red, green, blue;
  int32_t colourSpeed[3];
  int32_t hold;
  int32_t fadeOutFrame;
  int32_t effectFramesLeft;
};

class OrientedQuadStoreTest : public kestest::PrimStoreTest {
 protected:
  void SetUp() override {
    PrimStoreTest::SetUp();
    LaunchOnMaster(kStoredQuadMasterId, {-15, -20, 140});
  }

  // The primitive as the scripts launch it.
  CEffectPrim* LaunchQuadPrim(const OrientedQuadLaunch& c) {
    CEffectPrim* prim = effect->LaunchEffectPrim(kStoredQuadPrimType, 0, 0, 0);
    prim->m_duration = c.duration;
    prim->m_flags |= kStoredQuadColoursCycle;
    prim->m_angle = c.angle;
    prim->m_angleSpeed = c.angleSpeed;
    prim->m_angle2 = c.angle2;
    prim->m_angle3 = c.angle3;
    prim->m_width = c.width;
    prim->m_widthSpeed = c.widthSpeed;
    prim->m_height = c.height;
    prim->m_heightSpeed = c.heightSpeed;
    prim->m_heightAccel = c.heightAccel;
    prim->m_changeFrame = c.changeFrame;
    prim->m_pendingWidthSpeed = prim->m_pendingHeightSpeed = c.pending;
    prim->m_pendingWidthAccel = prim->m_pendingHeightAccel = c.pending;
    prim->m_red = c.red;
    prim->m_green = c.green;
    prim->m_blue = c.blue;
    for (int i = 0; i < 3; ++i) prim->m_colorSpeed[i] = c.colourSpeed[i];
    prim->m_colorHold = c.hold;
    prim->m_fadeOutFrame = c.fadeOutFrame;
    prim->m_texList.assign(1, &texture);
    return prim;
  }
  void LaunchQuad(const OrientedQuadLaunch& c) {
    OrientedQuad* quad = OrientedQuads.Launch(*effect);
    ASSERT_NE(quad, nullptr);
    quad->duration = c.duration;
    quad->angle = c.angle;
    quad->angleSpeed = c.angleSpeed;
    quad->angle2 = c.angle2;
    quad->angle3 = c.angle3;
    quad->width = c.width;
    quad->widthSpeed = c.widthSpeed;
    quad->height = c.height;
    quad->heightSpeed = c.heightSpeed;
    quad->heightAccel = c.heightAccel;
    quad->changeFrame = c.changeFrame;
    quad->pendingWidthSpeed = quad->pendingHeightSpeed = c.pending;
    quad->pendingWidthAccel = quad->pendingHeightAccel = c.pending;
    quad->red = c.red;
    quad->green = c.green;
    quad->blue = c.blue;
    for (int i = 0; i < 3; ++i) quad->colourSpeed[i] = c.colourSpeed[i];
    quad->colourHold = c.hold;
    quad->fadeOutFrame = c.fadeOutFrame;
    quad->texture = &texture;
  }
};

TEST_F(OrientedQuadStoreTest, AQuadTurnsGrowsCyclesFadesEndsAndDrawsAsItsPrimitiveDid) {
  const OrientedQuadLaunch launches[] = {
      {"the lock-on mark's quad",
       60,
       45.0f,
       4.5f,
       0.0f,
       90.0f,
       30.0f,
       -1.0f,
       30.0f,
       -1.0f,
       0.0f,
       20,
       0.0f,
       250,
       150,
       150,
       {0, -15, -15},
       20,
       -1,
       0},
      {"a standing quad that outgrows its height",
       30,
       10.0f,
       -3.0f,
       20.0f,
       0.0f,
       5.0f,
       0.5f,
       80.0f,
       2.0f,
       0.5f,
       -1,
       kPrimNoPending,
       255,
       255,
       255,
       {0, 0, 0},
       0,
       20,
       0},
      {"a quad whose rates change and colours climb",
       40,
       0.0f,
       6.0f,
       -30.0f,
       45.0f,
       10.0f,
       1.0f,
       10.0f,
       1.0f,
       0.0f,
       12,
       0.25f,
       236,
       10,
       100,
       {3, -4, 7},
       3,
       -1,
       0},
      {"a quad that changes at its first step",
       25,
       300.0f,
       1.5f,
       10.0f,
       60.0f,
       8.0f,
       0.0f,
       12.0f,
       0.0f,
       0.0f,
       0,
       -0.5f,
       254,
       0,
       30,
       {-2, 5, 0},
       2,
       15,
       0},
      {"a quad of an effect that ends first",
       30,
       90.0f,
       2.0f,
       -10.0f,
       30.0f,
       12.0f,
       0.2f,
       12.0f,
       0.1f,
       0.05f,
       -1,
       kPrimNoPending,
       200,
       200,
       254,
       {1, 1, 0},
       0,
       -1,
       12},
  };
  for (const OrientedQuadLaunch& c : launches) {
    OrientedQuads.Clear();
    effect->m_frame = c.effectFramesLeft > 0 ? effect->GetDuration() - c.effectFramesLeft : 0;
    effect->m_pos = master->m_pos;
    CEffectPrim* prim = LaunchQuadPrim(c);
    LaunchQuad(c);
    ExpectDrawnAlike({prim}, OrientedQuads, std::string(c.name) + " before its first step");
    bool faded = false, held = false, wrapped = false;
    size_t drawnTicks = 0;
    for (int t = 1; t <= c.duration + 2; ++t) {
      const std::string where = std::string(c.name) + " tick " + std::to_string(t);
      // The effect moves: the quad stands where it is.
      effect->m_pos.x += 0.25f;
      effect->m_pos.z -= 0.5f;
      const int32_t holdBefore = OrientedQuads.Records().empty() ? 0 : OrientedQuads.Records()[0].colourHoldCount;
      const bool primAlive = prim->Update();
      OrientedQuads.Step();
      ASSERT_EQ(OrientedQuads.Records().size(), primAlive ? 1u : 0u) << where;
      if (!primAlive) {
        EXPECT_EQ(t, c.duration + 1) << c.name << ": it ends in the tick its frame passes its duration";
        break;
      }
      const OrientedQuad& quad = OrientedQuads.Records()[0];
      EXPECT_EQ(quad.frame, prim->m_frame) << where;
      EXPECT_EQ(quad.pos.x, prim->m_pos.x) << where;
      EXPECT_EQ(quad.pos.y, prim->m_pos.y) << where;
      EXPECT_EQ(quad.pos.z, prim->m_pos.z) << where;
      EXPECT_EQ(quad.angle, prim->m_angle) << where;
      EXPECT_EQ(quad.width, prim->m_width) << where;
      EXPECT_EQ(quad.height, prim->m_height) << where;
      EXPECT_EQ(quad.widthSpeed, prim->m_widthSpeed) << where;
      EXPECT_EQ(quad.heightSpeed, prim->m_heightSpeed) << where;
      EXPECT_EQ(quad.red, prim->m_red) << where;
      EXPECT_EQ(quad.green, prim->m_green) << where;
      EXPECT_EQ(quad.blue, prim->m_blue) << where;
      EXPECT_EQ(quad.colourHoldCount, prim->m_colorHoldCount) << where;
      EXPECT_EQ(quad.alpha, prim->m_alpha) << where;
      EXPECT_EQ(quad.argb, prim->m_argb) << where;
      EXPECT_EQ(quad.fadingWithMaster, prim->m_fadingWithMaster != 0) << where;
      EXPECT_EQ(std::memcmp(&quad.turn, &prim->m_matrix2, sizeof(CMatrix)), 0) << where;
      drawnTicks += ExpectDrawnAlike({prim}, OrientedQuads, where) > 0;
      faded = faded || quad.fadingWithMaster;
      held = held || quad.colourHoldCount > holdBefore;
      wrapped = wrapped || quad.red == 0 || quad.green == 0 || quad.blue == 0;
    }
    EXPECT_EQ(faded, c.effectFramesLeft > 0) << c.name;
    EXPECT_EQ(held, c.hold > 0) << c.name << ": a held colour must reach the top";
    EXPECT_GT(drawnTicks, 0u) << c.name << ": the case must reach the screen";
    EXPECT_TRUE(OrientedQuads.Records().empty()) << c.name;
    world->DeleteObject(prim);
  }
  EXPECT_GT(OrientedQuads.TriangleRecords().size(), 0u);
}

TEST_F(OrientedQuadStoreTest, GatedOrGoneEffectsHideOrFreeTheirQuadsAsThePrimitivesDid) {
  const OrientedQuadLaunch first = {"",   20, 0.0f,           4.5f, 15.0f, 0.0f, 20.0f,         0.0f, 20.0f, 0.0f,
                                    0.0f, -1, kPrimNoPending, 250,  150,   150,  {0, -15, -15}, 20,   -1,    0};
  OrientedQuadLaunch second = first;
  second.angle = 45.0f;
  second.width = 10.0f;
  CEffectPrim* primA = LaunchQuadPrim(first);
  CEffectPrim* primB = LaunchQuadPrim(second);
  LaunchQuad(first);
  LaunchQuad(second);
  ASSERT_TRUE(primA->Update());
  ASSERT_TRUE(primB->Update());
  OrientedQuads.Step();
  // Both draw, in launch order.
  EXPECT_GT(ExpectDrawnAlike({primA, primB}, OrientedQuads, "both"), 0u);
  // Without a logic tick nothing steps.
  WorldState.g_logicTickCount = 0;
  OrientedQuads.Step();
  EXPECT_EQ(OrientedQuads.Records()[0].frame, 1);
  // The effects option off and the effect not forced: none draws.
  context->m_isEffectOn = 0;
  effect->m_forceRender = false;
  EXPECT_EQ(ExpectDrawnAlike({primA, primB}, OrientedQuads, "gated"), 0u);
  EXPECT_EQ(OrientedQuads.CountOf(*effect), 2u);
  // The effect goes: they draw ungated until the next step, which ends them, tick or none.
  world->DeleteObject(effect);
  EXPECT_EQ(OrientedQuads.MasterOf(OrientedQuads.Records()[0]), nullptr);
  EXPECT_GT(ExpectDrawnAlike({primA, primB}, OrientedQuads, "ungated"), 0u);
  OrientedQuads.Step();
  EXPECT_TRUE(OrientedQuads.Records().empty());
  EXPECT_FALSE(primA->Update());
  EXPECT_FALSE(primB->Update());
  world->DeleteObject(primA);
  world->DeleteObject(primB);
}

TEST_F(OrientedQuadStoreTest, ALockOnMarkLaunchesItsQuadsIntoTheStoreSteppedFromTheNextWalk) {
  CKesEffect* mark = master->LaunchEffect(kStoredQuadLockOnMark, {}, 0);
  ASSERT_NE(mark, nullptr);
  mark->m_forceRender = true;
  const size_t objects = world->m_objectList.size();
  world->Update();
  ASSERT_EQ(OrientedQuads.CountOf(*mark), 2u);
  EXPECT_EQ(world->m_objectList.size(), objects) << "no quad is a world object";
  EXPECT_EQ(mark->m_prim, nullptr) << "no primitive a message could reach";
  const std::vector<const OrientedQuad*> quads = OrientedQuads.RecordsOf(*mark);
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_EQ(quads[0]->angle, 0.0f);
  EXPECT_EQ(quads[1]->angle, 45.0f);
  for (const OrientedQuad* quad : quads) {
    EXPECT_EQ(quad->frame, 0) << "launched in a walk, stepped in the next";
    EXPECT_EQ(quad->duration, mark->GetDuration());
    EXPECT_EQ(quad->angle3, 90.0f);
    EXPECT_EQ(quad->width, 30.0f);
    EXPECT_EQ(quad->changeFrame, 20);
    EXPECT_EQ(quad->colourHold, 20);
    EXPECT_EQ(quad->red, 250);
    EXPECT_EQ(quad->green, 150);
    EXPECT_EQ(quad->texture, kessteps::TextureNamed("effect\\LockOn128.tga"));
  }
  world->Update();
  EXPECT_EQ(OrientedQuads.RecordsOf(*mark)[0]->frame, 1);
  EXPECT_EQ(OrientedQuads.RecordsOf(*mark)[0]->angle, 4.5f);
  // The mark starts over: two more, after the first two.
  mark->m_frame = 0;
  world->Update();
  ASSERT_EQ(OrientedQuads.CountOf(*mark), 4u);
  EXPECT_EQ(OrientedQuads.RecordsOf(*mark)[0]->frame, 2);
  EXPECT_EQ(OrientedQuads.RecordsOf(*mark)[3]->frame, 0);
  world->DeleteObject(mark);
  world->Update();
  EXPECT_TRUE(OrientedQuads.Records().empty());
}

}  // namespace

// The primitives' drawing frame: the gate of the effects option and of the owner's showing, the
// blend pairs and the record limit of the emitters, the strip palette and cells, the master's tint
// and the depth kinds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "3dlib/mathtables.h"
#include "context/contexthooks.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primtypes.h"
#include "effects/scripted/keseffect.h"
#include "support/actor_fixture.h"
#include "support/context_fixture.h"

namespace {

constexpr int32_t kMasterId = 4001;
constexpr int32_t kSecondId = 4002;
constexpr uint32_t kPlayerId = 2000001;
constexpr int32_t kLongEffect = 1580;
constexpr int32_t kPairedEffect = 232;
constexpr uint32_t kOptionHidden = 1u << 2;

int g_draws = 0;
void CountDrawing(CEffectPrim&, const CMatrix&) { ++g_draws; }

class PrimDrawTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
    context->m_isEffectOn = 1;
    context->m_accountId = kPlayerId;
    master = &AddWorldActor<kestest::TestActor>(kMasterId);
    second = &AddWorldActor<kestest::TestActor>(kSecondId);
    effect = master->LaunchEffect(kLongEffect, {}, 0);
    ASSERT_NE(effect, nullptr);
    prim = effect->LaunchEffectPrim(3, 0, 0, 0);
    prim->m_pos = {};
    ASSERT_TRUE(types.Register(3, nullptr, CountDrawing, kPrimDraws, __FILE__, __LINE__));
    g_draws = 0;
  }
  void TearDown() override {
    ResetContextHooks();
    ActorTest::TearDown();
  }
  // One quad in front of the camera (identity view: depth 100).
  void Quad(int32_t& count, int32_t mode, int32_t kind = 0, int32_t red = 255, int32_t green = 255,
            int32_t blue = 255) {
    prim->EmitQuad(count, 200, {-10, -10, 100}, {10, -10, 100}, {10, 10, 100}, {-10, 10, 100}, identity, mode, 0, true,
                   red, green, blue, 1.0f, 0.0f, 0.0f, 1.0f, kind);
  }

  kestest::ScopedClientContext context;
  PrimTypeRegistry types;
  ScopedPrimTypes activeTypes{types};
  kestest::TestActor* master = nullptr;
  kestest::TestActor* second = nullptr;
  CKesEffect* effect = nullptr;
  CEffectPrim* prim = nullptr;
  CMatrix identity;
};

TEST_F(PrimDrawTest, TheGateFollowsTheOptionTheForceAndTheOwnersShowing) {
  struct Case {
    const char* name;
    int32_t effectOn;
    bool force;
    bool ownerIsPlayer;
    uint8_t ownerVisible;
    uint32_t ownerOption;
    bool mapFlagWithKey;
    bool shown;
  };
  const Case cases[] = {
      {"effects off", 0, false, false, 1, 0, false, false},
      {"effects off, forced", 0, true, false, 1, 0, false, true},
      {"shown owner", 1, false, false, 1, 0, false, true},
      {"hidden owner", 1, false, false, 0, 0, false, false},
      {"owner with option bit 2", 1, false, false, 1, kOptionHidden, false, false},
      {"the local player's, hidden", 1, false, true, 0, 0, false, true},
      {"hidden owner keyed on a flagged map", 1, false, false, 0, 0, true, true},
  };
  for (const Case& c : cases) {
    context->m_isEffectOn = c.effectOn;
    effect->m_forceRender = c.force;
    context->m_accountId = c.ownerIsPlayer ? static_cast<uint32_t>(kMasterId) : kPlayerId;
    master->m_isVisible = c.ownerVisible;
    master->m_option = c.ownerOption;
    world->m_mapRuleFlags[1] = c.mapFlagWithKey ? 1 : 0;
    GetContextHooks().hasStatusIcon = [&c](int32_t id) { return c.mapFlagWithKey && id == kMasterId; };
    EXPECT_EQ(prim->IsInView(), c.shown) << c.name;
    g_draws = 0;
    prim->Render(identity);
    EXPECT_EQ(g_draws, c.shown ? 1 : 0) << c.name;
  }
}

TEST_F(PrimDrawTest, AHiddenPrimitiveOrAPairedEffectWithAHiddenSecondActorDrawsNothing) {
  prim->m_isVisible = 0;
  prim->Render(identity);
  EXPECT_EQ(g_draws, 0);
  CKesEffect* paired = master->LaunchEffect(kPairedEffect, {}, 0);
  ASSERT_NE(paired, nullptr);
  const CVec3 ends{static_cast<float>(kMasterId), static_cast<float>(kSecondId), 0};
  paired->HandleMessage(nullptr, kObjectMsgStart, reinterpret_cast<intptr_t>(&ends), 0, 0, 0);
  CEffectPrim* link = paired->LaunchEffectPrim(3, 0, 0, 0);
  EXPECT_TRUE(link->IsInView());
  second->m_isShown = 0;
  EXPECT_FALSE(link->IsInView());
  // An unknown second actor hides nothing.
  const CVec3 unknown{static_cast<float>(kMasterId), 999, 0};
  paired->HandleMessage(nullptr, kObjectMsgStart, reinterpret_cast<intptr_t>(&unknown), 0, 0, 0);
  EXPECT_TRUE(link->IsInView());
}

TEST_F(PrimDrawTest, EachModeGivesItsBlendPair) {
  struct Case {
    int32_t mode;
    uint32_t source, destination;
  };
  for (const Case& c : {Case{10, 2, 1}, Case{99, 5, 6}, Case{0, 5, 2}, Case{7, 5, 6}}) {
    int32_t count = 0;
    Quad(count, c.mode);
    ASSERT_EQ(count, 2);
    for (int r = 0; r < 2; ++r) {
      EXPECT_EQ(prim->m_tris[r].srcBlend, c.source) << c.mode;
      EXPECT_EQ(prim->m_tris[r].destBlend, c.destination) << c.mode;
    }
  }
  // Corners c1 c2 c3, then c4 c3 c1, with their texture points.
  EXPECT_EQ(prim->m_tris[0].vertices[1].u, 1.0f);
  EXPECT_EQ(prim->m_tris[1].vertices[0].v, 1.0f);
  EXPECT_EQ(prim->m_tris[1].vertices[2].x, prim->m_tris[0].vertices[0].x);
}

TEST_F(PrimDrawTest, The256thQuadOfAFrameIsDroppedAndSelfFilledRecordsStopAt512) {
  const size_t before = graphics->renderer->QueuedCount();
  int32_t count = 0;
  for (int i = 0; i < 300; ++i) Quad(count, 0);
  EXPECT_EQ(count, kPrimEmitterRecords);
  EXPECT_EQ(graphics->renderer->QueuedCount() - before, static_cast<size_t>(kPrimEmitterRecords));
  int32_t taken = count;
  int32_t more = 0;
  while (prim->NextTriangle(taken)) ++more;
  EXPECT_EQ(more, 2);
  EXPECT_EQ(prim->NextTriangle(taken), nullptr);
}

TEST_F(PrimDrawTest, ThePaletteEntryOfTheScaleSetsColourAlphaAndCells) {
  int32_t count = 0;
  prim->m_scale = 3;
  prim->EmitStripQuad(count, 100, 200, {-10, -10, 100}, {10, -10, 100}, {10, 10, 100}, {-10, 10, 100}, identity, 0);
  EXPECT_EQ(prim->m_tris[0].vertices[0].diffuse, 0x50FFFFFFu);  // alpha 80
  EXPECT_FLOAT_EQ(prim->m_tris[0].vertices[0].u, 0.35f);
  EXPECT_FLOAT_EQ(prim->m_tris[0].vertices[1].u, 0.45f);
  EXPECT_EQ(prim->m_tris[0].destBlend, 6u);
  prim->m_scale = 17;
  prim->EmitStripQuad(count, 2, 200, {-10, -10, 100}, {10, -10, 100}, {10, 10, 100}, {-10, 10, 100}, identity, 0);
  EXPECT_EQ(prim->m_tris[2].vertices[0].diffuse, 0xC80000FFu);
  EXPECT_FLOAT_EQ(prim->m_tris[2].vertices[0].u, 2.0f / 21.0f);
  EXPECT_EQ(prim->m_tris[2].destBlend, 2u);
  prim->m_scale = 100;
  prim->EmitStripQuad(count, 0, 200, {-10, -10, 100}, {10, -10, 100}, {10, 10, 100}, {-10, 10, 100}, identity, 0);
  EXPECT_FLOAT_EQ(prim->m_tris[4].vertices[0].v, 0.9f);
  prim->m_scale = NAN;  // no number: the default entry
  prim->EmitStripQuad(count, 0, 200, {-10, -10, 100}, {10, -10, 100}, {10, 10, 100}, {-10, 10, 100}, identity, 0);
  EXPECT_EQ(prim->m_tris[6].vertices[0].diffuse, 0xC8FFFFFFu);
}

TEST_F(PrimDrawTest, TheMastersTintReplacesOnlyTheChannelsItSets) {
  effect->HandleMessage(nullptr, kObjectMsgTint, -1, 20, -1, 0);
  int32_t count = 0;
  Quad(count, 0, 0, 10, 30, 40);
  EXPECT_EQ(prim->m_tris[0].vertices[0].diffuse, 0xC80A1428u);
  prim->EmitVStripQuad(count, 1, 255, {-10, -10, 100}, {10, -10, 100}, {10, 10, 100}, {-10, 10, 100}, identity, 0, 1, 2,
                       3);
  EXPECT_EQ(prim->m_tris[2].vertices[0].diffuse, 0xFF011403u);
  EXPECT_FLOAT_EQ(prim->m_tris[2].vertices[0].v, 1.0f / 21.0f);
  EXPECT_EQ(prim->m_tris[2].destBlend, 2u);
}

TEST_F(PrimDrawTest, DepthKindsPutTheQuadInFrontPullItOrStandItOverThePrimitive) {
  int32_t count = 0;
  Quad(count, 0, 0);
  const PrimTriangle plain = prim->m_tris[0];
  Quad(count, 0, 1);
  EXPECT_EQ(prim->m_tris[2].vertices[0].z, 1e-9f);
  EXPECT_EQ(prim->m_tris[2].vertices[0].rhw, 1.0f);
  Quad(count, 0, 2);
  EXPECT_FLOAT_EQ(prim->m_tris[4].vertices[0].rhw, plain.vertices[0].rhw + 4.5e-5f);
  EXPECT_FLOAT_EQ(prim->m_tris[4].vertices[0].z, ComputeDepthFromRhw(plain.vertices[0].rhw + 4.5e-5f));
  prim->m_pos = {0, 0, 100};
  Quad(count, 0, 3);
  const int height = graphics->renderer->GetHeight();
  const float lift = std::trunc(-30.0f * static_cast<float>(height) / 480.0f);
  EXPECT_FLOAT_EQ(prim->m_tris[6].vertices[0].y, plain.vertices[0].y + lift);
  const float half = std::fabs(plain.vertices[0].x - plain.vertices[1].x) * 0.5f;
  float cx = 0, cy = 0, rhw = 0;
  graphics->renderer->ProjectPoint(prim->m_pos, identity, cx, cy, rhw);
  EXPECT_FLOAT_EQ(prim->m_tris[6].vertices[0].x, cx + half);
  EXPECT_FLOAT_EQ(prim->m_tris[6].vertices[1].x, cx - half);
  EXPECT_FLOAT_EQ(prim->m_tris[7].vertices[2].x, cx + half);
  EXPECT_EQ(prim->m_tris[6].vertices[0].rhw, 1.0f);
}

TEST_F(PrimDrawTest, RotatingQuadPointsTurnsThemAboutXThenY) {
  CVec3 a{1, 0, 0}, b{0, 1, 0}, c{0, 0, 1}, d{1, 1, 1};
  CEffectPrim::RotateQuadPoints(a, b, c, d, 90, 0);
  EXPECT_NEAR(a.x, 0, 1e-5);
  EXPECT_NEAR(a.z, 1, 1e-5);
  CEffectPrim::RotateQuadPoints(a, b, c, d, 0, 90);
  EXPECT_NEAR(a.y, 1, 1e-5);  // z' = cos z - sin y, y' = cos y + sin z
  EXPECT_NEAR(a.z, 0, 1e-5);
}

void QuadDrawing(CEffectPrim& prim, const CMatrix& view) {
  int32_t count = 0;
  prim.EmitQuad(count, 255, {-10, -10, 0}, {10, -10, 0}, {10, 10, 0}, {-10, 10, 0}, view, 0, 0, false, 255, 255, 255, 1,
                0, 0, 1, 0);
}

// The renderer reads the records at the flush: an effect deleted between the drawing and the
// flush leaves its primitives alive, told, until the world's next walk deletes them (the address
// sanitizer watches).
TEST_F(PrimDrawTest, PrimitivesOfAnEffectThatEndedStayUntilTheFlushHasReadThem) {
  PrimTypeRegistry quads;
  ASSERT_TRUE(quads.Register(3, nullptr, QuadDrawing, kPrimDraws, __FILE__, __LINE__));
  ScopedPrimTypes active(quads);
  prim->m_pos = {0, 0, 100};
  prim->Render(identity);
  world->m_objectList.remove(effect);
  delete effect;
  EXPECT_EQ(prim->m_master, nullptr);
  EXPECT_EQ(Flush().size(), 2u);  // the quad's two triangles
  world->Update();
  EXPECT_TRUE(std::find(world->m_objectList.begin(), world->m_objectList.end(), prim) == world->m_objectList.end());
}

}  // namespace

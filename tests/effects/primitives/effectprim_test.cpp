// The effect primitive: its life in the world's walk (duration, the tick gate and what passes it,
// its master going), the types without a step, the alpha, the trail, the angle of a ground vector,
// and the registration of the types against the type table.
#include "effects/primitives/effectprim.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "3dlib/mathtables.h"
#include "core/shell/errorbox.h"
#include "effects/primitives/primtypes.h"
#include "effects/scripted/keseffect.h"
#include "platform/log.h"
#include "support/actor_fixture.h"
#include "world/worldstate.h"

namespace {

constexpr int32_t kPrimMasterId = 4001;
// An effect id without a script that lives long (it holds its own number as its duration).
constexpr int32_t kPrimLongEffect = 1580;

int g_steps = 0;
bool CountStep(CEffectPrim&) {
  ++g_steps;
  return true;
}
bool EndingStep(CEffectPrim&) {
  ++g_steps;
  return false;
}
void NoDrawing(CEffectPrim&, const CMatrix&) {}

class PrimTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
    PrimFaultState.Reset();
    g_steps = 0;
    master = &AddWorldActor<kestest::TestActor>(kPrimMasterId);
    effect = master->LaunchEffect(kPrimLongEffect, {}, 0);
    ASSERT_NE(effect, nullptr);
    WorldState.g_logicTickCount = 1;
  }
  void TearDown() override {
    PrimFaultState.Reset();
    ActorTest::TearDown();
  }
  // Gives the type the step, with the table's flags.
  void Register(int32_t type, PrimStep step) {
    const uint32_t flags = kPrimTypeInfo[type].flags;
    ASSERT_TRUE(types.Register(type, step, (flags & kPrimDraws) ? NoDrawing : nullptr, flags, __FILE__, __LINE__));
  }
  CEffectPrim* Launch(int32_t type, int32_t duration) {
    CEffectPrim* prim = effect->LaunchEffectPrim(type, 0, 0, 0);
    prim->m_duration = duration;
    return prim;
  }
  bool Listed(const CEffectPrim* prim) const {
    return std::find(world->m_objectList.begin(), world->m_objectList.end(), prim) != world->m_objectList.end();
  }

  PrimTypeRegistry types;
  ScopedPrimTypes activeTypes{types};
  kestest::TestActor* master = nullptr;
  CKesEffect* effect = nullptr;
};

class PrimLifeTest : public PrimTest, public testing::WithParamInterface<int32_t> {};

TEST_P(PrimLifeTest, ADurationOfDRunsTheStepDPlusOneTimesAndEndsInTheLastTick) {
  const int32_t duration = GetParam();
  Register(5, CountStep);
  CEffectPrim* prim = Launch(5, duration);
  for (int32_t tick = 0; tick <= duration; ++tick) {
    ASSERT_TRUE(Listed(prim)) << "tick " << tick;
    world->Update();
  }
  EXPECT_FALSE(Listed(prim));
  EXPECT_EQ(g_steps, duration + 1);
  // Its end told the effect, which keeps no pointer to it.
  EXPECT_TRUE(effect->GetPrimList().empty());
}

INSTANTIATE_TEST_SUITE_P(Durations, PrimLifeTest, testing::Values(0, 1, 7));

TEST_F(PrimTest, AStepThatMayEndEarlyEndsAtOnceAndOneThatMayNotLivesOn) {
  Register(5, EndingStep);  // may end early
  Register(3, EndingStep);  // may not
  CEffectPrim* early = Launch(5, 10);
  CEffectPrim* late = Launch(3, 10);
  world->Update();
  EXPECT_FALSE(Listed(early));
  ASSERT_TRUE(Listed(late));
  EXPECT_EQ(late->m_frame, 1);
}

TEST_F(PrimTest, WithoutATickOnlyTheFollowingTypesMoveAndTheMarkedOnesStep) {
  struct Case {
    int32_t type;
    uint8_t marker;
    bool steps;
  };
  const Case cases[] = {{0, 98, true},  {0, 127, true},  {0, 97, false},  {0, 128, false},
                        {16, 99, true}, {16, 98, false}, {23, 99, false}, {5, 99, false}};
  for (int32_t type : {0, 5, 16, 23}) Register(type, CountStep);
  for (const Case& c : cases) {
    CEffectPrim* prim = Launch(c.type, 50);
    prim->m_layers[0].active = c.marker;
    prim->m_pos = {1, 2, 3};
    effect->m_pos = {7, 8, 9};
    WorldState.g_logicTickCount = 0;
    g_steps = 0;
    ASSERT_TRUE(prim->Update());
    EXPECT_EQ(g_steps, c.steps ? 1 : 0) << c.type << " marker " << int{c.marker};
    EXPECT_EQ(prim->m_frame, c.steps ? 1 : 0) << c.type;
    // Type 23 follows its effect even on an update without a tick.
    EXPECT_EQ(prim->m_pos.x, c.type == 23 ? 7.0f : 1.0f) << c.type;
  }
}

TEST_F(PrimTest, TheFollowingTypesAreThoseOfTheTable) {
  int following = 0;
  for (int32_t type = 0; type < kPrimTypeCount; ++type) {
    if (kPrimTypeInfo[type].flags & kPrimFollowsMaster) ++following;
  }
  EXPECT_EQ(following, 30);
  for (int32_t type : {23,  28,  29,  30,  32,  35,  60,  68,  99,  104, 105, 106, 108, 109, 111,
                       130, 131, 132, 138, 139, 144, 145, 146, 147, 149, 151, 158, 161, 171, 173}) {
    EXPECT_TRUE(kPrimTypeInfo[type].flags & kPrimFollowsMaster) << type;
  }
  for (int32_t type : {0, 1, 2, 5, 6, 7, 21, 22, 32, 138, 145, 167}) {
    EXPECT_TRUE(kPrimTypeInfo[type].flags & kPrimMayEndEarly) << type;
  }
  for (int32_t type : {17, 18, 83}) EXPECT_FALSE(kPrimTypeInfo[type].flags & kPrimDraws) << type;
  EXPECT_TRUE(IsIllegalPrimType(83));
  EXPECT_TRUE(IsIllegalPrimType(174));
  EXPECT_TRUE(IsIllegalPrimType(-1));
  EXPECT_FALSE(IsIllegalPrimType(173));
}

TEST_F(PrimTest, RegistrationsThatDifferFromTheTableAreFaults) {
  PrimTypeRegistry registry;
  EXPECT_TRUE(registry.Register(3, CountStep, NoDrawing, kPrimDraws, "a.cpp", 1));
  EXPECT_FALSE(registry.Register(3, CountStep, NoDrawing, kPrimDraws, "b.cpp", 2));    // twice
  EXPECT_FALSE(registry.Register(5, CountStep, NoDrawing, kPrimDraws, "c.cpp", 3));    // flags
  EXPECT_FALSE(registry.Register(17, CountStep, NoDrawing, 0, "d.cpp", 4));            // draws nothing
  EXPECT_FALSE(registry.Register(4, CountStep, nullptr, kPrimDraws, "e.cpp", 5));      // no drawing
  EXPECT_FALSE(registry.Register(83, CountStep, nullptr, kPrimIllegal, "f.cpp", 6));   // no steps
  EXPECT_FALSE(registry.Register(kPrimTypeCount, CountStep, nullptr, 0, "g.cpp", 7));  // no row
  ASSERT_EQ(registry.Faults().size(), 6u);
  EXPECT_NE(registry.Faults()[0].find("a.cpp:1 and b.cpp:2"), std::string::npos) << registry.Faults()[0];
  EXPECT_EQ(registry.Count(), 1u);
  plat::LogCapture capture;
  EXPECT_FALSE(CheckPrimTypes(registry));
  EXPECT_TRUE(CheckPrimTypes(RegisteredPrimTypes())) << "the program's own registrations match the table";
}

TEST_F(PrimTest, AMasterThatIsGoneEndsItsPrimitivesAtTheirNextUpdate) {
  Register(5, CountStep);
  CEffectPrim* a = Launch(5, 50);
  CEffectPrim* b = Launch(5, 50);
  // Message 25 with a value: every primitive is told its master is gone.
  effect->HandleMessage(nullptr, kEffectMsgPrimEnded, 1, 0, 0, 0);
  EXPECT_TRUE(effect->GetPrimList().empty());
  EXPECT_EQ(a->m_master, nullptr);
  EXPECT_FALSE(a->Update());
  EXPECT_EQ(g_steps, 0);
  world->Update();
  EXPECT_FALSE(Listed(b));
}

TEST_F(PrimTest, ATypeWithoutAStepSaysSoOnceAndLivesItsDuration) {
  ErrorBoxesAsLogLines boxes;
  plat::LogCapture capture;
  CEffectPrim* illegal = Launch(83, 3);
  CEffectPrim* outside = Launch(200, 3);
  for (int tick = 0; tick < 4; ++tick) {
    EXPECT_TRUE(Listed(illegal) && Listed(outside)) << tick;
    world->Update();
  }
  EXPECT_FALSE(Listed(illegal));
  EXPECT_FALSE(Listed(outside));
  int eightyThree = 0, twoHundred = 0;
  for (const plat::LogLine& line : capture.Lines()) {
    eightyThree += line.text == "Illegal Effect PrimitiveId 83";
    twoHundred += line.text == "Illegal Effect PrimitiveId 200";
  }
  EXPECT_EQ(eightyThree, 1);
  EXPECT_EQ(twoHundred, 1);
  EXPECT_TRUE(PrimFaultState.illegalBoxShown);
}

TEST_F(PrimTest, AFinalFadeTakesTheAlphaToZeroAtTheDuration) {
  CEffectPrim prim;
  prim.m_master = effect;
  prim.m_duration = 20;
  prim.m_fadeOutFrame = 10;
  prim.m_alpha = 200;
  prim.m_maxAlpha = 255;
  for (int32_t frame = 0; frame < 20; ++frame) {
    prim.m_frame = frame;
    prim.UpdateAlpha();
    const float expected = frame < 10 ? 200.0f : 200.0f - 20.0f * static_cast<float>(frame - 9);
    EXPECT_FLOAT_EQ(prim.m_alpha, expected) << frame;
  }
  EXPECT_EQ(prim.m_argb >> 24, 0u);
  prim.m_master = nullptr;
}

TEST_F(PrimTest, APulseTurnsAtBothBoundsAndAFadeWithoutTicksLeftStands) {
  CEffectPrim prim;
  prim.m_master = effect;
  prim.m_flags = kPrimFlagPulse;
  prim.m_alpha = 100;
  prim.m_minAlpha = 90;
  prim.m_maxAlpha = 120;
  prim.m_alphaSpeed = 10;
  std::vector<float> seen;
  for (int i = 0; i < 8; ++i) {
    prim.UpdateAlpha();
    seen.push_back(prim.m_alpha);
  }
  EXPECT_EQ(seen, (std::vector<float>{110, 120, 110, 100, 90, 100, 110, 120}));
  // A fade-out frame at the duration has no ticks to divide by: the speed becomes 0.
  prim.m_flags = 0;
  prim.m_duration = prim.m_frame = prim.m_fadeOutFrame = 40;
  prim.UpdateAlpha();
  EXPECT_EQ(prim.m_alphaSpeed, 0.0f);
  EXPECT_EQ(prim.m_alpha, 120.0f);
  prim.m_master = nullptr;
}

TEST_F(PrimTest, AnAlphaAboveAByteIsCutToItsLowByte) {
  CEffectPrim prim;
  prim.m_alpha = prim.m_maxAlpha = 300;
  prim.m_red = 0x1FF;
  prim.UpdateAlpha();
  EXPECT_EQ(prim.m_argb, PackPrimArgb(300, 0x1FF, 255, 255));
  EXPECT_EQ(prim.m_argb, 0x2CFFFFFFu);
}

TEST_F(PrimTest, TheAngleOfAGroundVectorIsItsWholeDegree) {
  struct Case {
    float dx, dz;
    int16_t degrees;
  };
  for (const Case& c : {Case{1, 0, 0}, Case{0, 1, 90}, Case{-1, 0, 180}, Case{0, -1, 270}, Case{0, 0, 180},
                        Case{1, 1, 45}, Case{1, -1, 315}}) {
    int16_t out = -1;
    CEffectPrim::GetAngleIndex(c.dx, c.dz, out);
    EXPECT_EQ(out, c.degrees) << c.dx << ", " << c.dz;
  }
}

TEST_F(PrimTest, TheTrailFadesAndShrinksTowardItsOldestSegment) {
  CEffectPrim prim;
  prim.m_segCount = 5;
  prim.m_alpha = 200;
  prim.m_scale = 2;
  prim.m_pos = {1, 0, 0};
  prim.InitSegments();
  for (int tick = 2; tick <= 6; ++tick) {
    prim.m_pos = {static_cast<float>(tick), 0, 0};
    prim.ShiftSegments();
  }
  EXPECT_EQ(prim.m_segments[0].pos.x, 6.0f);
  EXPECT_EQ(prim.m_segments[4].pos.x, 2.0f);
  EXPECT_FLOAT_EQ(prim.m_segments[4].alpha, 200.0f / 5.0f);
  EXPECT_FLOAT_EQ(prim.m_segments[4].scale, 2.0f * 3.0f / 5.0f);
  EXPECT_EQ(prim.m_segments[4].argb >> 24, 40u);
  // A count a script left outside 1..50 stays inside the records.
  prim.m_segCount = 5000;
  prim.ShiftSegments();
  prim.m_segCount = -3;
  prim.InitSegments();
  EXPECT_EQ(prim.m_segments[0].pos.x, 6.0f);
}

bool TrailStep(CEffectPrim& prim) {
  ++g_steps;
  prim.ShiftSegments();
  return true;
}

TEST_F(PrimTest, ATrailIsMadeAtItsFirstUseClearedAndStaysInPlace) {
  Register(5, CountStep);
  Register(6, TrailStep);
  CEffectPrim* plain = Launch(5, 10);
  CEffectPrim* trail = Launch(6, 10);
  trail->m_segCount = 3;
  trail->m_alpha = 90;
  for (int tick = 0; tick < 3; ++tick) world->Update();
  ASSERT_EQ(g_steps, 6);
  // A step that never reads the trail leaves the primitive without one.
  EXPECT_FALSE(plain->m_segments.Made());
  ASSERT_TRUE(trail->m_segments.Made());
  EXPECT_EQ(trail->m_segments[0].argb >> 24, 90u);
  // A record read first is as the records inside the primitive were: cleared, the matrix the identity.
  const PrimSegment& oldest = plain->m_segments[kPrimSegmentCount - 1];
  EXPECT_TRUE(plain->m_segments.Made());
  EXPECT_EQ(oldest.pos.x, 0.0f);
  EXPECT_EQ(oldest.alpha, 0.0f);
  EXPECT_EQ(oldest.argb, 0u);
  EXPECT_EQ(oldest.red, 0);
  EXPECT_EQ(oldest.matrix.m00, 1.0f);
  EXPECT_EQ(oldest.matrix.m01, 0.0f);
  // Its records keep their addresses, as drawings hand them on.
  EXPECT_EQ(&plain->m_segments[kPrimSegmentCount - 1], &oldest);
  // The thousands of primitives a fight keeps are stepped through the cache: a primitive is smaller
  // than its trail alone would be.
  EXPECT_LT(sizeof(CEffectPrim), sizeof(PrimSegment) * kPrimSegmentCount);
}

// Records are made in blocks as they are reached, 8 triangles first, then 16, 32 and so on to 512,
// and a trail's older records 2, 4, 8 and so on: what was made stays where it was as more is.
TEST_F(PrimTest, RecordsAreMadeInBlocksAsReachedAndStayInPlace) {
  Register(5, CountStep);
  CEffectPrim* prim = Launch(5, 10);
  world->Update();
  EXPECT_FALSE(prim->m_tris.Made());
  EXPECT_FALSE(prim->m_layers.Made()) << "the step reads the marker without making the layers";
  struct Reach {
    size_t index;     // the record reached
    size_t lastMade;  // the last record made with it
  };
  const Reach triangles[] = {{0, 7}, {19, 23}, {24, 55}, {300, 503}, {511, 511}};
  std::vector<const PrimTriangle*> seen;
  for (const Reach& r : triangles) {
    seen.push_back(&prim->m_tris[r.index]);
    EXPECT_NE(prim->m_tris.Peek(r.lastMade), nullptr) << r.index;
    if (r.lastMade + 1 < kPrimTriangleCount) {
      EXPECT_EQ(prim->m_tris.Peek(r.lastMade + 1), nullptr) << r.index;
    }
    // A made block's vertices are cleared, the specular opaque black.
    EXPECT_EQ(prim->m_tris[r.index].vertices[2].specular, 0xFF000000u) << r.index;
    EXPECT_EQ(prim->m_tris[r.index].vertices[2].x, 0.0f) << r.index;
  }
  for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(&prim->m_tris[triangles[i].index], seen[i]) << i;
  // Records side by side within a block, as a quad's two are when its first is even.
  EXPECT_EQ(&prim->m_tris[9], &prim->m_tris[8] + 1);
  // The trail: the first record lies in the primitive, the older ones come as reached.
  const auto* room = reinterpret_cast<const char*>(prim);
  const auto* first = reinterpret_cast<const char*>(&prim->m_segments[0]);
  EXPECT_TRUE(first >= room && first < room + sizeof(CEffectPrim));
  EXPECT_FALSE(prim->m_segments.Made());
  const PrimSegment* second = &prim->m_segments[1];
  const PrimSegment* third = &prim->m_segments[2];
  EXPECT_EQ(third, second + 1);
  const PrimSegment* last = &prim->m_segments[kPrimSegmentCount - 1];
  EXPECT_EQ(&prim->m_segments[1], second);
  EXPECT_EQ(&prim->m_segments[kPrimSegmentCount - 1], last);
  // The layers are one block of four, read as an array.
  prim->m_layers[3].code = 7;
  const PrimLayer* layers = prim->m_layers;
  EXPECT_EQ(layers[3].code, 7);
  EXPECT_EQ(prim->m_layers.end() - prim->m_layers.begin(), kPrimLayerCount);
}

TEST_F(PrimTest, AnimationsWrapOrEndOrHoldAndADelayOfZeroCountsAsOne) {
  CEffectPrim prim;
  prim.m_frameDelay = 0;
  prim.m_texCount = 3;
  prim.m_loop = 0;
  EXPECT_TRUE(prim.AdvanceTexFrame());
  EXPECT_TRUE(prim.AdvanceTexFrame());
  EXPECT_FALSE(prim.AdvanceTexFrame());  // the third step passes the last texture
  prim.m_curMotion = 0;
  prim.m_loop = 1;
  for (int i = 0; i < 4; ++i) prim.AdvanceTexFrame();
  EXPECT_EQ(prim.m_curMotion, 1);
  // Without an action file an action has one frame: it ends, or holds with 0x800.
  prim.m_curMotion = 0;
  prim.m_loop = 0;
  EXPECT_FALSE(prim.AdvanceActFrame());
  prim.m_curMotion = 0;
  prim.m_flags = kPrimFlagHoldLast;
  EXPECT_TRUE(prim.AdvanceActFrame());
  EXPECT_EQ(prim.m_curMotion, 0);
}

}  // namespace

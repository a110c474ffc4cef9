// Light columns and spheres: the column's turning, rising and closing top, the hidden column's
// motion, the records of both drawings and their limit, and the light pillar that launches one.
#include <gtest/gtest.h>

#include <cmath>

#include "3dlib/mathtables.h"
#include "effects/primitives/effectprim.h"
#include "effects/primitives/primtypes.h"
#include "effects/scripted/builderargs.h"
#include "effects/scripted/keseffect.h"
#include "effects/scripted/scriptbuilders.h"
#include "support/actor_fixture.h"
#include "world/worldstate.h"

namespace {

constexpr int32_t kColumnMasterId = 4201;
constexpr int32_t kColumnLongEffect = 1580;

class ColumnTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
    master = &AddWorldActor<kestest::TestActor>(kColumnMasterId);
    master->m_pos = {0, 0, 100};
    effect = master->LaunchEffect(kColumnLongEffect, {}, 0);
    ASSERT_NE(effect, nullptr);
    WorldState.g_logicTickCount = 1;
  }
  CEffectPrim* Launch(int32_t type) {
    CEffectPrim* prim = effect->LaunchEffectPrim(type, 0, 0, 0);
    prim->m_duration = 30;
    return prim;
  }
  // The records one drawing hands over.
  size_t Drawn(CEffectPrim& prim) {
    const size_t before = graphics->renderer->QueuedCount();
    RegisteredPrimTypes().Find(prim.m_type)->draw(prim, identity);
    return graphics->renderer->QueuedCount() - before;
  }
  kestest::TestActor* master = nullptr;
  CKesEffect* effect = nullptr;
  CMatrix identity;
};

TEST_F(ColumnTest, TheColumnTurnsByTwiceItsSpeedAndTheHiddenOneByOnce) {
  CEffectPrim* column = Launch(13);
  CEffectPrim* hidden = Launch(18);
  for (CEffectPrim* prim : {column, hidden}) {
    prim->m_angleSpeed = 5;
    prim->m_angleAccel = 1;  // only the drawn column speeds up
  }
  column->Update();
  hidden->Update();
  EXPECT_FLOAT_EQ(column->m_angle, 12.0f);
  EXPECT_FLOAT_EQ(hidden->m_angle, 5.0f);
  column->m_angleAccel = 0;
  column->m_angleSpeed = 5;
  const float before = column->m_angle;
  column->Update();
  EXPECT_FLOAT_EQ(column->m_angle - before, 10.0f);
  EXPECT_EQ(RegisteredPrimTypes().Find(18)->draw, nullptr);
}

TEST_F(ColumnTest, TheColumnRisesAlongItsMatrixToItsHeightLimit) {
  CEffectPrim* column = Launch(13);
  column->m_speed = 2;
  column->m_heightSpeed = 30;
  column->m_heightMax = 50;
  column->m_relPos = {1, 0, 0};
  column->Update();
  column->Update();
  EXPECT_FLOAT_EQ(column->m_pos.y, -4.0f) << "upward is -y";
  EXPECT_FLOAT_EQ(column->m_pos.x, 1.0f);
  EXPECT_FLOAT_EQ(column->m_pos.z, 100.0f);
  EXPECT_FLOAT_EQ(column->m_height, 50.0f);
}

TEST_F(ColumnTest, FromTheFadeFrameTheTopClosesByTheEnd) {
  CEffectPrim* column = Launch(13);
  column->m_flags = 0x1;
  column->m_size2 = 21;
  column->m_fadeOutFrame = 10;
  while (column->m_frame < 10) column->Update();
  EXPECT_FLOAT_EQ(column->m_size2, 21.0f);
  column->Update();
  EXPECT_FLOAT_EQ(column->m_size2Speed, -1.0f) << "21 over the 21 frames 10 to 30";
  while (column->Update()) {
  }
  // Frames 11 to 30 take 20 of the 21 parts; the last would fall after the end.
  EXPECT_NEAR(column->m_size2, 1.0f, 1e-4f);
  CEffectPrim* open = Launch(13);
  open->m_size2 = 21;
  open->m_fadeOutFrame = 10;
  while (open->Update()) {
  }
  EXPECT_FLOAT_EQ(open->m_size2, 21.0f) << "without flag 0x1 the top stays";
}

TEST_F(ColumnTest, BothDrawingsFileTheirRecordsAndNeverPastTheLast) {
  struct Case {
    int32_t type;
    float step;
    size_t records;
  };
  const Case cases[] = {
      {13, 36, 20},  {13, 45, 16}, {13, 0.5f, 512}, {13, 0, 512},  {13, NAN, 512},
      {14, 36, 100}, {14, 90, 16}, {14, 0, 512},    {14, -5, 512},
  };
  for (const Case& c : cases) {
    CEffectPrim* prim = Launch(c.type);
    prim->m_arcAngle = c.step;
    prim->m_radius = 10;
    prim->m_maxSize = 10;
    prim->m_size2 = 5;
    prim->m_height = 20;
    prim->m_pos = {0, 0, 100};
    EXPECT_EQ(Drawn(*prim), c.records) << c.type << " at " << c.step;
  }
}

TEST_F(ColumnTest, TheColumnsQuadsRunRoundItsFootAndTop) {
  CEffectPrim* column = Launch(13);
  column->m_arcAngle = 90;
  column->m_maxSize = 10;
  column->m_size2 = 4;
  column->m_height = 20;
  column->m_pos = {0, 0, 100};
  column->m_argb = 0x80FFFFFF;
  ASSERT_EQ(Drawn(*column), 8u);
  // The first triangle: foot at 0 and 90 degrees, then the top at 0; u steps a quarter a quad.
  const PrimTriangle& first = column->m_tris[0];
  EXPECT_EQ(first.vertices[0].v, 1.0f);
  EXPECT_EQ(first.vertices[1].u, 0.25f);
  EXPECT_EQ(first.vertices[2].v, 0.0f);
  EXPECT_EQ(first.vertices[0].diffuse, 0x80FFFFFFu);
  EXPECT_EQ(column->m_tris[2].vertices[0].u, 0.25f);
  EXPECT_EQ(column->m_tris[6].vertices[0].u, 0.75f);
  EXPECT_LT(first.vertices[2].y, first.vertices[0].y) << "the top is drawn above the foot";
}

// Round a column of ten quads (and a trailing ring's, type 12), each quad's corners are where the
// drawing places them, projected as one corner alone would be; a quad's leading edge and the next
// one's trailing edge are the same points, and the texture column runs 0 to 1 over four quads and
// starts over.
TEST_F(ColumnTest, StripQuadsShareTheirEdgesAndTheTextureStartsOverEveryFourth) {
  struct Case {
    int32_t type;
    float inner, outer, height;  // the foot (inner) and top radii, the top's height
  };
  const Case cases[] = {{13, 10, 4, 20}, {12, 3, 7, 0}};
  for (const Case& c : cases) {
    CEffectPrim* prim = Launch(c.type);
    prim->m_arcAngle = 36;
    prim->m_maxSize = c.inner;
    prim->m_size2 = c.outer;
    prim->m_height = c.height;
    prim->m_pos = {1, 2, 100};
    if (c.type == 12) {
      // A ring's one segment: its radius is the outer, the width the scale.
      prim->m_segCount = 1;
      prim->m_radius = c.outer;
      prim->m_scale = c.outer - c.inner;
      prim->InitSegments();
    }
    ASSERT_EQ(Drawn(*prim), 20u) << c.type;
    const auto corner = [&](float degrees, bool top) {
      const float cs = GetCosByDegree(static_cast<int>(degrees) % 360);
      const float sn = GetSinByDegree(static_cast<int>(degrees) % 360);
      if (c.type == 13) {
        return top ? CVec3{c.outer * cs, -c.height, c.outer * sn} + prim->m_pos
                   : CVec3{c.inner * cs, 0, c.inner * sn} + prim->m_pos;
      }
      const float r = top ? c.outer : c.inner;
      return CVec3{r * cs, r * sn, 0} + prim->m_pos;
    };
    for (int q = 0; q < 10; ++q) {
      const float from = 36.0f * static_cast<float>(q), to = from + 36.0f;
      const float u0 = 0.25f * static_cast<float>(q % 4), u1 = u0 + 0.25f;
      const PrimTriangle& a = prim->m_tris[2 * static_cast<size_t>(q)];
      const PrimTriangle& b = prim->m_tris[2 * static_cast<size_t>(q) + 1];
      // (foot from, foot to, top from) and (top to, top from, foot to).
      const PrimVertex* seen[6] = {&a.vertices[0], &a.vertices[1], &a.vertices[2],
                                   &b.vertices[0], &b.vertices[1], &b.vertices[2]};
      const CVec3 at[6] = {corner(from, false), corner(to, false),  corner(from, true),
                           corner(to, true),    corner(from, true), corner(to, false)};
      const float us[6] = {u0, u1, u0, u1, u0, u1};
      for (int k = 0; k < 6; ++k) {
        PrimVertex alone;
        CEffectPrim::InitVertex(alone, identity, at[k].x, at[k].y, at[k].z);
        EXPECT_NEAR(seen[k]->x, alone.x, 1e-3f) << c.type << " quad " << q << " corner " << k;
        EXPECT_NEAR(seen[k]->y, alone.y, 1e-3f) << c.type << " quad " << q << " corner " << k;
        EXPECT_EQ(seen[k]->u, us[k]) << c.type << " quad " << q << " corner " << k;
      }
      if (q == 9) continue;
      const PrimTriangle& next = prim->m_tris[2 * static_cast<size_t>(q) + 2];
      EXPECT_EQ(next.vertices[0].x, a.vertices[1].x) << "the shared foot " << c.type << " " << q;
      EXPECT_EQ(next.vertices[0].rhw, a.vertices[1].rhw) << c.type << " " << q;
      EXPECT_EQ(next.vertices[2].y, b.vertices[0].y) << "the shared top " << c.type << " " << q;
    }
  }
}

TEST_F(ColumnTest, ThePillarLaunchesOneRisingColumn) {
  BuilderArgs args;
  args.count = 2;
  args.arg[0] = {BuilderArgKind::kFloat, 1, 1.9f, nullptr};
  args.arg[1] = {BuilderArgKind::kInt, 30, 30.0f, nullptr};
  BuilderCalls().Reset();
  EXPECT_TRUE(CallBuilder(*effect, "ScriptForId219", args));
  EXPECT_TRUE(BuilderCalls().calls.empty());
  ASSERT_EQ(effect->GetPrimList().size(), 1u);
  const CEffectPrim& pillar = *effect->GetPrimList().front();
  EXPECT_EQ(effect->m_prim, &pillar);
  EXPECT_EQ(pillar.m_type, 13);
  EXPECT_EQ(pillar.m_duration, 30);
  EXPECT_EQ(pillar.m_size2, 4.5f);
  EXPECT_EQ(pillar.m_maxSize, 4.5f);
  EXPECT_EQ(pillar.m_height, 10.0f);
  EXPECT_EQ(pillar.m_heightSpeed, 1.9f);
  EXPECT_EQ(pillar.m_heightAccel, 0.01f);
  EXPECT_EQ(pillar.m_alpha, 0.0f);
  EXPECT_EQ(pillar.m_maxAlpha, 90.0f);
  EXPECT_EQ(pillar.m_alphaSpeed, 4.5f);
  EXPECT_EQ(pillar.m_fadeOutFrame, 20);
  EXPECT_EQ(pillar.m_texList.size(), 1u);
}

}  // namespace

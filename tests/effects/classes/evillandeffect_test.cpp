// The demon ground: one two-texture cell per cell of the n x n patch around the unit's cell, each
// texture spread once over the patch by its used share, the picture flowing by 0.001 a step, cells
// off the grid skipped, and the side read from the server's range within 0 to 60.
#include "effects/classes/evillandeffect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "3dlib/texture.h"
#include "actors/actorhooks.h"
#include "effects/particles/multitexparticle.h"
#include "support/pooled_effects.h"
#include "world/ground.h"

namespace {

constexpr float kEvilTestCell = 5.0f;

// A ground of width x height attribute cells of 5 units, heights rising with the column; it notes
// the cells asked for.
class EvilTestGround : public C3dGround {
 public:
  EvilTestGround(int32_t width, int32_t height) : m_w(width), m_h(height) {}
  bool GetSubCellCorners(CVec3 out[4], int32_t x, int32_t y) const override {
    asked.emplace_back(x, y);
    if (x < 0 || y < 0 || x >= m_w || y >= m_h) return false;
    for (int k = 0; k < 4; ++k) {
      const float cx = static_cast<float>(x + k % 2), cy = static_cast<float>(y + k / 2);
      out[k] = {cx * kEvilTestCell, cx, 50.0f + cy * kEvilTestCell};
    }
    return true;
  }
  mutable std::vector<std::pair<int32_t, int32_t>> asked;

 private:
  int32_t m_w, m_h;
};

class EvilTestLand : public CEvilLandEffect {
 public:
  const C3dGround* ground = nullptr;
  CTexture* picture = nullptr;
  CTexture* mask = nullptr;

 protected:
  const C3dGround* Ground() const override { return ground; }
  CTexture* FindTexture(const char* name) const override {
    return std::string(name).find("alpha") != std::string::npos ? mask : picture;
  }
};

class EvilLandTest : public kestest::PooledEffectTest {
 protected:
  void SetUp() override {
    PooledEffectTest::SetUp();
    ActorHooks.worldToCellWithOffset = [](float x, float z, int32_t& cx, int32_t& cy, int32_t& sx, int32_t& sy) {
      cx = static_cast<int32_t>(std::floor(x / kEvilTestCell));
      cy = static_cast<int32_t>(std::floor(z / kEvilTestCell));
      sx = sy = 0;
      return true;
    };
  }
  // An effect on cell (x, y) with that parameter, built.
  std::unique_ptr<EvilTestLand> Make(int32_t parameter, int32_t x = 20, int32_t y = 30) {
    auto land = std::make_unique<EvilTestLand>();
    land->ground = &ground;
    land->picture = &picture;
    land->mask = &mask;
    land->SetParameter(parameter);
    land->SetPosition({static_cast<float>(x) * kEvilTestCell + 1, 0, static_cast<float>(y) * kEvilTestCell + 1});
    land->OnCreate();
    return land;
  }
  std::vector<kestest::DrawState> TwoTextureDraws() {
    std::vector<kestest::DrawState> draws;
    for (const kestest::DrawState& draw : Flush()) {
      if (draw.call->value == gfx::kFvfScreen2) draws.push_back(draw);
    }
    return draws;
  }

  EvilTestGround ground{100, 100};
  CTexture picture;
  CTexture mask;
};

TEST_F(EvilLandTest, SideSixCoversTheCellsThreeBeforeToTwoAfterTheUnitsCell) {
  auto land = Make(6);
  ASSERT_EQ(land->Cells().size(), 36u);
  land->Render();
  std::set<std::pair<int32_t, int32_t>> cells(ground.asked.begin(), ground.asked.end());
  ASSERT_EQ(cells.size(), 36u);
  EXPECT_EQ(cells.begin()->first, 17);
  EXPECT_EQ(cells.begin()->second, 27);
  EXPECT_EQ(cells.rbegin()->first, 22);
  EXPECT_EQ(cells.rbegin()->second, 32);
  const std::vector<kestest::DrawState> draws = TwoTextureDraws();
  ASSERT_EQ(draws.size(), 36u);
  for (const kestest::DrawState& draw : draws) {
    EXPECT_EQ(draw.call->state, static_cast<uint32_t>(gfx::PT_TRIANGLESTRIP));
    ASSERT_EQ(draw.vertices.size(), 4u);
  }
  // Each corner lies 2^-15 in front of the ground point it projects.
  CVec3 corners[4];
  ASSERT_TRUE(ground.GetSubCellCorners(corners, 17, 27));
  ScreenVertex2 expected{};
  graphics->renderer->ProjectVertex(corners[3], view.m_viewMatrix, expected);
  const auto& first = land->Cells().front()->Polygon().vertices[3];
  EXPECT_FLOAT_EQ(first.x, expected.x);
  EXPECT_FLOAT_EQ(first.z, expected.z - 3.0517578125e-05f);
  land->Release();
}

TEST_F(EvilLandTest, EachTextureIsSpreadOnceByItsUsedShare) {
  std::vector<uint32_t> pixels(200 * 200, 0xFF804020u);
  picture.CreateSurface(200, 200, kTextureA8R8G8B8);
  picture.Upload(0, 0, 200, 200, pixels.data(), false, 0);
  ASSERT_EQ(picture.GetWidth(), 256u);
  ASSERT_EQ(picture.GetUsedWidth(), 200u);
  std::vector<uint32_t> maskPixels(64 * 32, 0x80FFFFFFu);
  mask.CreateSurface(64, 32, kTextureA8R8G8B8);
  mask.Upload(0, 0, 64, 32, maskPixels.data(), false, 0);
  auto land = Make(6);
  ASSERT_EQ(land->Cells().size(), 36u);
  const float share = (200.0f / 256.0f) / 6.0f;
  const CMultiTexParticle& last = *land->Cells().back();
  EXPECT_EQ(last.m_tags[2], 5);
  EXPECT_EQ(last.m_tags[3], 5);
  EXPECT_FLOAT_EQ(last.m_uv1[0][0], 5 * share);
  EXPECT_FLOAT_EQ(last.m_uv1[3][0], 6 * share);
  EXPECT_FLOAT_EQ(last.m_uv1[3][1], 6 * share);
  EXPECT_FLOAT_EQ(last.m_uv1[1][1], 5 * share);
  // The mask fills its surface: its share is a sixth either way.
  EXPECT_FLOAT_EQ(last.m_uv2[3][0], 1.0f);
  EXPECT_FLOAT_EQ(last.m_uv2[0][1], 5.0f / 6.0f);
  EXPECT_EQ(last.m_texture1, &picture);
  EXPECT_EQ(last.m_texture2, &mask);
  land->Release();
}

TEST_F(EvilLandTest, AThousandStepsScrollThePictureOnceAndTheMaskStays) {
  auto land = Make(2);
  for (int step = 0; step < 1000; ++step) land->Update();
  land->Render();
  const CMultiTexParticle& cell = *land->Cells().front();
  EXPECT_NEAR(cell.m_vScroll, 1.0f, 1e-4f);
  const ScreenVertex2& v = cell.Polygon().vertices[2];
  EXPECT_NEAR(v.v1, cell.m_uv1[2][1] + 1.0f, 1e-4f);
  EXPECT_FLOAT_EQ(v.v2, cell.m_uv2[2][1]);
  EXPECT_FLOAT_EQ(v.u1, cell.m_uv1[2][0]);
  land->Release();
}

TEST_F(EvilLandTest, CellsOffTheGridAreSkipped) {
  EvilTestGround corner(20, 30);  // the unit's cell (20, 30) lies just outside
  auto land = Make(4);
  land->ground = &corner;
  land->Render();
  // Columns 18, 19 of rows 28, 29 lie on the grid.
  EXPECT_EQ(corner.asked.size(), 16u);
  EXPECT_EQ(TwoTextureDraws().size(), 4u);
  land->Release();
}

TEST_F(EvilLandTest, TheSideIsReadFromTheParameterWithinItsBounds) {
  struct Case {
    int32_t parameter;
    size_t cells;
  };
  for (const Case& c : {Case{0, 0}, Case{-1, 0}, Case{1, 1}, Case{500, 3600}, Case{61, 3600}}) {
    auto land = Make(c.parameter, 50, 50);
    EXPECT_EQ(land->Cells().size(), c.cells) << c.parameter;
    land->Render();
    EXPECT_EQ(TwoTextureDraws().size(), c.cells) << c.parameter;
    land->Release();
    EXPECT_TRUE(land->Cells().empty());
  }
}

TEST_F(EvilLandTest, ReleasedCellsGoBackWithTheirVerticesAndComeBackClean) {
  auto land = Make(1);
  ASSERT_EQ(land->Cells().size(), 1u);
  CMultiTexParticle* cell = land->Cells().front();
  cell->m_uScroll = 0.5f;
  const ScreenVertex2* vertices = cell->Polygon().vertices;
  land->Release();
  EXPECT_EQ(pools->ParkedCount(CEffectMemoryMgr::kMultiTexPool), 1u);
  auto* again = static_cast<CMultiTexParticle*>(pools->NewMultiTexParticle({}, -1));
  ASSERT_EQ(again, cell);
  EXPECT_EQ(again->m_texture1, nullptr);
  EXPECT_EQ(again->m_texture2, nullptr);
  EXPECT_EQ(again->m_uScroll, 0.0f);
  EXPECT_EQ(again->Polygon().vertices, vertices) << "the old array until AllocVertices";
  again->AllocVertices(6);
  EXPECT_EQ(again->VertexCount(), 6);
  EXPECT_EQ(again->Polygon().vertices[5].diffuse, 0xFFFFFFFFu);
  EXPECT_EQ(again->Polygon().vertices[5].specular, 0xFFFFFFFFu);
  EXPECT_EQ(again->Polygon().vertices[5].u2, 0.0f);
  CEffectMemoryMgr::FreeParticle(again);
}

TEST_F(EvilLandTest, AParticleWithoutFourVerticesDrawsNothing) {
  CMultiTexParticle particle({}, -1);
  particle.RenderOnGround(ground, view.m_viewMatrix, 1, 1);
  particle.AllocVertices(3);
  particle.RenderOnGround(ground, view.m_viewMatrix, 1, 1);
  EXPECT_TRUE(TwoTextureDraws().empty());
  particle.AllocVertices(4);
  particle.RenderOnGround(ground, view.m_viewMatrix, 1, 1);
  EXPECT_EQ(TwoTextureDraws().size(), 1u);
}

TEST_F(EvilLandTest, TheEffectEndsWithItsMaster) {
  auto land = Make(2);
  EXPECT_TRUE(land->IsAlive());
  land->SetMaster(4242);
  EXPECT_FALSE(land->IsAlive());
  land->Release();
}

}  // namespace

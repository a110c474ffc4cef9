#include "3dlib/renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "3dlib/graphicsdevice.h"
#include "3dlib/renderoptions.h"
#include "3dlib/texture.h"
#include "effects/manager/effectmgr.h"
#include "support/effect_class_scope.h"
#include "support/game_hooks.h"
#include "support/gfx_fixture.h"

namespace {

using List = CFrameRenderer::List;

// A quad filed at depth 1 / rhw.
RenderPoly* RendererQuad(CFrameRenderer* r, CTexture* texture, float rhw, float x = 0) {
  RenderPoly* p = r->AllocRenderPoly();
  p->texture = texture;
  for (int i = 0; i < 4; ++i) {
    p->vertices[i] = ScreenVertex{x + (i & 1) * 10.0f, (i >> 1) * 10.0f, 0.5f, rhw, 0xFFFFFFFF, 0xFF000000, 0, 0};
  }
  return p;
}

struct FlagCase {
  uint32_t flags;
  List list;
};

class RenderFlags : public testing::TestWithParam<FlagCase> {};

TEST_P(RenderFlags, LandInTheirList) {
  kestest::RecordingGraphics graphics;
  CFrameRenderer* r = graphics.renderer;
  r->AddRenderPoly(RendererQuad(r, nullptr, 0.5f), GetParam().flags);
  EXPECT_EQ(r->ListSize(GetParam().list), 1u);
  EXPECT_EQ(r->QueuedCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RenderFlags,
    testing::Values(FlagCase{0x0, List::Opaque}, FlagCase{0x800, List::OpaqueGround}, FlagCase{0x1800, List::OpaqueGround},
                    FlagCase{0x1000, List::Lightmap}, FlagCase{0x5, List::BlendLate}, FlagCase{0xD, List::BlendEarly},
                    FlagCase{0x7, List::BlendLate}, FlagCase{0xF, List::BlendEarly}, FlagCase{0x103, List::AdditiveZ},
                    FlagCase{0x303, List::AdditiveZ}, FlagCase{0x203, List::AdditiveNoZ}, FlagCase{0x3, List::Additive},
                    FlagCase{0x11, List::AlphaTested}, FlagCase{0x101, List::TranslucentZWrite},
                    FlagCase{0x209, List::ScreenSorted}, FlagCase{0x201, List::Screen},
                    FlagCase{0x1, List::Translucent}));

class Flush : public testing::Test {
 protected:
  Flush() : a(4, 4, kTextureA8R8G8B8), b(4, 4, kTextureA8R8G8B8), c(4, 4, kTextureA8R8G8B8) {
    graphics.device.Name(a.GetSurface(), "A");
    graphics.device.Name(b.GetSurface(), "B");
    graphics.device.Name(c.GetSurface(), "C");
  }
  std::vector<kestest::DrawState> Run() {
    EXPECT_TRUE(r->DrawScene());
    return kestest::ReplayDraws(graphics.device);
  }
  kestest::ScopedGameHooks hooks;  // the effect manager's deferred deletions
  kestest::RecordingGraphics graphics;
  CFrameRenderer* r = graphics.renderer;
  CTexture a, b, c;
};

TEST_F(Flush, ListsDrawInTheirFixedOrderWithTheirStates) {
  RenderPoly* screen1 = RendererQuad(r, &a, 0.9f);
  RenderPoly* screen2 = RendererQuad(r, &b, 0.1f);
  r->AddRenderPoly(screen1, 0x201);
  r->AddRenderPoly(screen2, 0x201);
  RenderPoly* late = RendererQuad(r, &c, 0.5f, 200);
  late->blendPreset = 14;
  late->srcBlend = gfx::BLEND_SRCALPHA;
  late->destBlend = gfx::BLEND_ONE;
  r->AddRenderPoly(late, 0x7);
  RenderPoly* early = RendererQuad(r, &c, 0.5f);
  early->blendPreset = 3;
  early->srcBlend = gfx::BLEND_ZERO;
  early->destBlend = gfx::BLEND_SRCCOLOR;
  r->AddRenderPoly(early, 0xF);
  RenderPoly* additiveZ = RendererQuad(r, &b, 0.3f);
  r->AddRenderPoly(additiveZ, 0x303);
  RenderPoly *far = RendererQuad(r, &a, 0.2f), *near = RendererQuad(r, &a, 0.4f);
  r->AddRenderPoly(near, 0x1);
  r->AddRenderPoly(far, 0x1);
  RenderPoly *sortedNear = RendererQuad(r, &b, 0.8f), *sortedFar = RendererQuad(r, &b, 0.05f);
  r->AddRenderPoly(sortedNear, 0x209);
  r->AddRenderPoly(sortedFar, 0x209);
  RenderPoly* opaque = RendererQuad(r, &a, 0.5f);
  r->AddRenderPoly(opaque, 0x0);

  auto draws = Run();
  auto index = [&](const RenderPoly* p) {
    for (size_t i = 0; i < draws.size(); ++i) {
      if (draws[i].vertices[0].x == p->vertices[0].x && draws[i].vertices[0].rhw == p->vertices[0].rhw &&
          draws[i].texture0 == p->texture->GetSurface()) {
        return static_cast<int>(i);
      }
    }
    return -1;
  };
  ASSERT_EQ(draws.size(), 10u);
  // Opaque first; early blend; sorted screen list back to front; z-buffered additive; translucent
  // back to front; late blend; the screen list last in filing order.
  EXPECT_EQ(index(opaque), 0);
  EXPECT_EQ(index(early), 1);
  EXPECT_EQ(index(sortedFar), 2);
  EXPECT_EQ(index(sortedNear), 3);
  EXPECT_EQ(index(additiveZ), 4);
  EXPECT_EQ(index(far), 5);
  EXPECT_EQ(index(near), 6);
  EXPECT_EQ(index(late), 7);
  EXPECT_EQ(draws[8].vertices[0].rhw, 0.9f);  // screen1 filed first, though nearer
  EXPECT_EQ(draws[9].vertices[0].rhw, 0.1f);

  const auto& o = draws[0];
  EXPECT_EQ(o.rs[gfx::RS_ALPHATESTENABLE], 1u);
  EXPECT_EQ(o.rs[gfx::RS_ALPHABLENDENABLE], 0u);
  EXPECT_EQ(o.rs[gfx::RS_ALPHAREF], 207u);
  const auto& e = draws[1];
  EXPECT_EQ(e.rs[gfx::RS_SRCBLEND], gfx::BLEND_ZERO);
  EXPECT_EQ(e.rs[gfx::RS_DESTBLEND], gfx::BLEND_SRCCOLOR);
  EXPECT_EQ(e.rs[gfx::RS_ZWRITEENABLE], 0u);
  EXPECT_EQ(e.tss[0][gfx::TSS_COLOROP], gfx::TOP_ADD);
  EXPECT_EQ(draws[2].rs[gfx::RS_ZENABLE], 0u);  // sorted screen list without z test
  EXPECT_EQ(draws[2].rs[gfx::RS_SRCBLEND], gfx::BLEND_SRCALPHA);
  const auto& z = draws[4];
  EXPECT_EQ(z.rs[gfx::RS_ZENABLE], 1u);
  EXPECT_EQ(z.rs[gfx::RS_SRCBLEND], gfx::BLEND_ONE);
  EXPECT_EQ(z.rs[gfx::RS_DESTBLEND], gfx::BLEND_ONE);
  EXPECT_EQ(draws[5].rs[gfx::RS_ZWRITEENABLE], 0u);
  EXPECT_EQ(draws[5].rs[gfx::RS_DESTBLEND], gfx::BLEND_INVSRCALPHA);
  const auto& l = draws[7];
  EXPECT_EQ(l.tss[1][gfx::TSS_COLOROP], gfx::TOP_MODULATE2X);
  EXPECT_EQ(l.rs[gfx::RS_DESTBLEND], gfx::BLEND_ONE);
  EXPECT_EQ(l.rs[gfx::RS_FOGENABLE], 0u);
  const auto& s = draws[8];
  EXPECT_EQ(s.rs[gfx::RS_ZENABLE], 0u);
  EXPECT_EQ(s.rs[gfx::RS_SRCBLEND], gfx::BLEND_SRCALPHA);
  EXPECT_EQ(s.rs[gfx::RS_DESTBLEND], gfx::BLEND_INVSRCALPHA);
  // After each per-polygon list the stages are back to preset 0.
  EXPECT_EQ(s.tss[1][gfx::TSS_COLOROP], gfx::TOP_DISABLE);
  EXPECT_EQ(s.tss[0][gfx::TSS_ALPHAOP], gfx::TOP_MODULATE);
  EXPECT_EQ(r->QueuedCount(), 0u);
}

TEST_F(Flush, EqualKeysDrawInAddressOrderAndTexturesBindOnlyOnChange) {
  RenderPoly* p1 = RendererQuad(r, &a, 0.5f, 0);
  RenderPoly* p2 = RendererQuad(r, &a, 0.5f, 100);
  RenderPoly* first = std::min(p1, p2, std::less<RenderPoly*>());
  RenderPoly* second = first == p1 ? p2 : p1;
  r->AddRenderPoly(second, 0x1);
  r->AddRenderPoly(first, 0x1);
  auto draws = Run();
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].vertices[0].x, first->vertices[0].x);
  EXPECT_EQ(draws[1].vertices[0].x, second->vertices[0].x);
  const auto lines = graphics.device.Lines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "TEX 0 A"), 1);
}

// A layer quad filed straight on the translucent Z-write list draws as the same quad filed by its
// flags draws: its key (the mean of its first two vertices' rhw) orders it among the others, and
// with vertex fog its fog is written as at any filing.
TEST_F(Flush, AQuadFiledStraightOnTheZWriteListDrawsAsOneFiledByItsFlags) {
  // The first two vertices' rhw: apart either way, equal, two pairs of one mean, an infinite one.
  const float pairs[][2] = {{0.5f, 0.25f}, {0.1f, 0.6f}, {0.3f, 0.3f}, {0.2f, 0.6f}, {0.45f, 0.35f}, {INFINITY, 0.2f}};
  RenderOptions.FogStart = 0.0f;
  RenderOptions.FogEnd = 1.0f;
  for (const bool fog : {false, true}) {
    r->SetFogEnable(fog);
    std::vector<std::vector<ScreenVertex>> drawn[2];
    for (const int way : {0, 1}) {
      graphics.device.ClearTrace();  // this frame's draws only
      for (size_t i = 0; i < std::size(pairs); ++i) {
        RenderPolyQuad* q = r->AllocQuad();
        q->texture = &a;
        for (int k = 0; k < 4; ++k) {
          const float rhw = k == 0 ? pairs[i][0] : k == 1 ? pairs[i][1] : 0.5f;
          q->quad[k] = ScreenVertex{static_cast<float>(i), static_cast<float>(k), 0.5f, rhw, 0xFFFFFFFF, 0, 0, 0};
        }
        if (way == 0) {
          r->AddRenderQuad(q, kRenderTranslucent | kRenderZWrite);
        } else {
          r->AddZWriteQuad(q, pairs[i][0], pairs[i][1]);
        }
      }
      EXPECT_EQ(r->ListSize(List::TranslucentZWrite), std::size(pairs));
      for (const kestest::DrawState& draw : Run()) {
        std::vector<ScreenVertex>& v = drawn[way].emplace_back();
        for (const gfx::ScreenVertex2& from : draw.vertices) {
          v.push_back({from.x, from.y, from.z, from.rhw, from.diffuse, from.specular, from.u1, from.v1});
        }
      }
    }
    ASSERT_EQ(drawn[0].size(), std::size(pairs)) << fog;
    ASSERT_EQ(drawn[1].size(), drawn[0].size()) << fog;
    for (size_t d = 0; d < drawn[0].size(); ++d) {
      ASSERT_EQ(drawn[1][d].size(), drawn[0][d].size());
      for (size_t k = 0; k < drawn[0][d].size(); ++k) {
        const ScreenVertex &x = drawn[0][d][k], &y = drawn[1][d][k];
        EXPECT_EQ(y.x, x.x) << fog << " draw " << d;  // the quad's place in the order
        EXPECT_EQ(y.y, x.y) << fog << " draw " << d;
        EXPECT_EQ(y.specular, x.specular) << fog << " draw " << d;
      }
    }
  }
  r->SetFogEnable(false);
}

TEST_F(Flush, OneFrameRunsThePassesInOrder) {
  r->AddRenderPoly(RendererQuad(r, &a, 0.5f), 0x0);
  r->AddRenderPoly(RendererQuad(r, &b, 0.25f), 0x1);
  r->AddRenderPoly(RendererQuad(r, &c, 0.99f), 0x201);
  ASSERT_TRUE(r->DrawScene());
  const std::vector<std::string> expected = {
      "BEGIN",
      // BeginFlush
      "TSS 0 MIPFILTER 3", "TSS 0 COLOROP MODULATE", "TSS 0 ALPHAOP MODULATE", "TSS 1 COLOROP DISABLE",
      "TSS 1 ALPHAOP DISABLE", "RS FOGENABLE 0", "RS ALPHAREF 207", "RS ALPHATESTENABLE 1", "RS ALPHABLENDENABLE 0",
      "RS ZENABLE 1", "RS ZWRITEENABLE 1",
      // DrawOpaquePass
      "TEX 0 A", "DRAW STRIP 4",
      // DrawGroundPass: two stages, nothing filed
      "RS AMBIENT 0xFFFFFFFF", "RS CULLMODE 2", "RS COLORKEYENABLE 0", "TSS 1 COLOROP MODULATEALPHA_ADDCOLOR",
      "RS COLORKEYENABLE 1", "TSS 1 COLOROP DISABLE",
      // BeginBlendedPasses; no masked polygon
      "RS COLORKEYENABLE 0", "RS AMBIENT 0x00000000", "RS CULLMODE 1", "RS ALPHAREF 1", "RS ALPHABLENDENABLE 1",
      // DrawEarlyBlendPass: preset 0 after the (empty) list, then the saved states back
      "RS FOGENABLE 0", "RS ZWRITEENABLE 0", "RS SRCBLEND ONE", "RS DESTBLEND ONE", "TSS 0 TEXCOORDINDEX 0",
      "TSS 0 COLOROP MODULATE", "TSS 0 COLORARG1 TEXTURE", "TSS 0 COLORARG2 DIFFUSE", "TSS 0 ALPHAOP MODULATE",
      "TSS 0 ALPHAARG1 TEXTURE", "TSS 0 ALPHAARG2 DIFFUSE", "TSS 1 COLOROP DISABLE", "TSS 1 ALPHAOP DISABLE",
      "RS FOGENABLE 0", "RS ZWRITEENABLE 1", "RS SRCBLEND SRCALPHA", "RS DESTBLEND INVSRCALPHA",
      // DrawSortedScreenPass; no z-written translucent polygon
      "RS ZENABLE 0", "RS ZENABLE 1",
      // DrawAdditiveZPass
      "RS SRCBLEND ONE", "RS DESTBLEND ONE",
      // DrawTranslucentPass
      "RS ZWRITEENABLE 0", "RS SRCBLEND SRCALPHA", "RS DESTBLEND INVSRCALPHA", "TEX 0 B", "DRAW STRIP 4",
      // DrawAlphaTestedPass
      "RS ALPHAREF 207", "RS ALPHAREF 1",
      // DrawAdditivePass
      "RS FOGENABLE 0", "RS SRCBLEND ONE", "RS DESTBLEND ONE",
      // DrawLateBlendPass
      "TSS 0 TEXCOORDINDEX 0", "TSS 0 COLOROP MODULATE", "TSS 0 COLORARG1 TEXTURE", "TSS 0 COLORARG2 DIFFUSE",
      "TSS 0 ALPHAOP MODULATE", "TSS 0 ALPHAARG1 TEXTURE", "TSS 0 ALPHAARG2 DIFFUSE", "TSS 1 COLOROP DISABLE",
      "TSS 1 ALPHAOP DISABLE",
      // DrawAdditiveNoZPass
      "RS ZENABLE 0", "RS SRCBLEND ONE", "RS DESTBLEND ONE",
      // DrawScreenPass
      "RS SRCBLEND SRCALPHA", "RS DESTBLEND INVSRCALPHA", "TEX 0 C", "DRAW STRIP 4",
      // EndFlush
      "RS SRCBLEND SRCALPHA", "RS DESTBLEND INVSRCALPHA", "TSS 0 MIPFILTER 1", "END"};
  EXPECT_EQ(graphics.device.Lines(), expected);
}

TEST_F(Flush, LightMapsWithoutTwoStagesAndWithTheOptionOff) {
  GraphicsDeviceState.TwoStageLightmapSupported = 0;
  r->AddRenderPoly(RendererQuad(r, &a, 0.5f), 0x800);
  r->AddRenderPoly(RendererQuad(r, &b, 0.5f), 0x1000);
  auto draws = Run();
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[1].rs[gfx::RS_SRCBLEND], gfx::BLEND_ONE);
  EXPECT_EQ(draws[1].rs[gfx::RS_DESTBLEND], gfx::BLEND_SRCALPHA);
  EXPECT_EQ(draws[1].tss[0][gfx::TSS_COLOROP], gfx::TOP_SELECTARG1);
  graphics.device.ClearTrace();
  RenderOptions.LightmapOption = 0;
  r->AddRenderPoly(RendererQuad(r, &a, 0.5f), 0x800);
  r->AddRenderPoly(RendererQuad(r, &b, 0.5f), 0x1000);
  draws = Run();
  RenderOptions.LightmapOption = 1;
  GraphicsDeviceState.TwoStageLightmapSupported = 1;
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].texture0, a.GetSurface());
}

TEST_F(Flush, GroundAndMaskedPolygonsDrawWithTwoTextures) {
  ASSERT_EQ(GraphicsDeviceState.TwoStageLightmapSupported, 1);
  GroundPoly* g = r->AllocGroundPoly();
  g->texture0 = &a;
  g->texture1 = &b;
  r->AddGroundPoly(g, 0);
  r->AddGroundPoly(r->AllocGroundPoly(), 1);  // only 0 is filed
  ScreenVertex2 verts[3] = {};
  uint16_t indices[3] = {0, 1, 2};
  MaskedPoly masked{verts, 3, indices, 3, &c, &a, gfx::PT_TRIANGLELIST};
  r->AddMaskedPoly(&masked);
  auto draws = Run();
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].call->value, gfx::kFvfScreen2);
  EXPECT_EQ(draws[0].texture1, b.GetSurface());
  EXPECT_EQ(draws[0].tss[1][gfx::TSS_COLOROP], gfx::TOP_MODULATEALPHA_ADDCOLOR);
  EXPECT_EQ(draws[1].call->kind, gfx::RecordedCall::Kind::DrawIndexed);
  EXPECT_EQ(draws[1].texture0, c.GetSurface());
  EXPECT_EQ(draws[1].texture1, a.GetSurface());
  EXPECT_EQ(draws[1].tss[1][gfx::TSS_COLOROP], gfx::TOP_MODULATE);
  EXPECT_EQ(graphics.device.GetTexture(1), nullptr);  // stage 1 is unbound after the masked list
}

// The ground list draws by its first texture, then its second, then the polygon's address,
// whatever order the polygons were filed in.
TEST_F(Flush, GroundPolygonsDrawInTheOrderOfTheirTexturesThenAddresses) {
  struct Pair {
    CTexture* first;
    CTexture* second;
  };
  const Pair filed[] = {{&c, &a}, {&a, &b}, {&b, &b}, {&a, &a}, {&c, &a}, {&a, &b}, {&b, &a}, {&a, &b}};
  std::vector<GroundPoly*> polys;
  for (size_t i = 0; i < std::size(filed); ++i) {
    GroundPoly* g = r->AllocGroundPoly();
    g->texture0 = filed[i].first;
    g->texture1 = filed[i].second;
    for (ScreenVertex2& v : g->quad) v.x = static_cast<float>(i);
    polys.push_back(g);
  }
  // Filed from the last, so that neither the filing nor the pool's order is the drawing order.
  for (auto it = polys.rbegin(); it != polys.rend(); ++it) r->AddGroundPoly(*it, 0);
  std::vector<GroundPoly*> expected = polys;
  std::sort(expected.begin(), expected.end(), [](const GroundPoly* x, const GroundPoly* y) {
    const std::less<const void*> before;
    if (x->texture0 != y->texture0) return before(x->texture0, y->texture0);
    if (x->texture1 != y->texture1) return before(x->texture1, y->texture1);
    return before(x, y);
  });
  const auto draws = Run();
  ASSERT_EQ(draws.size(), expected.size());
  for (size_t i = 0; i < draws.size(); ++i) {
    EXPECT_EQ(draws[i].vertices[0].x, expected[i]->quad[0].x) << i;
    EXPECT_EQ(draws[i].texture0, expected[i]->texture0->GetSurface()) << i;
    EXPECT_EQ(draws[i].texture1, expected[i]->texture1->GetSurface()) << i;
  }
}

TEST_F(Flush, BeginSceneFailureDropsTheFrame) {
  r->AddRenderPoly(RendererQuad(r, &a, 0.5f), 0x1);
  graphics.device.failBeginScene = true;
  EXPECT_FALSE(r->DrawScene());
  EXPECT_EQ(r->QueuedCount(), 0u);
  EXPECT_TRUE(kestest::ReplayDraws(graphics.device).empty());
}

TEST_F(Flush, ResetListsRunsTheDeferredDeletionsFirst) {
  ASSERT_TRUE(CEffectMgr::CreateInstance());
  size_t queuedAtDeletion = 0;
  bool deleted = false;
  // An effect that notes, at its release, what the renderer still holds.
  class ReleaseNote final : public CEffect {
   public:
    explicit ReleaseNote(std::function<void()> note) : CEffect(0), m_note(std::move(note)) {}
    void Release() override { m_note(); }

   private:
    std::function<void()> m_note;
  };
  kestest::ScopedEffectClass noting(0, [&]() -> CEffect* {
    return new ReleaseNote([&] {
      queuedAtDeletion = r->QueuedCount();
      deleted = true;
    });
  });
  CEffect* effect = InstanceCEffectMgr()->CreateEffect(0, 0, CVec3{}, 0, CEffect::kNoParam, false);
  ASSERT_NE(effect, nullptr);
  InstanceCEffectMgr()->RequestDelete(effect, true);
  r->AddRenderPoly(RendererQuad(r, &a, 0.5f), 0x1);
  EXPECT_TRUE(r->DrawScene());
  EXPECT_TRUE(deleted);
  EXPECT_EQ(queuedAtDeletion, 1u);  // the lists were not emptied yet
  EXPECT_EQ(InstanceCEffectMgr()->PendingDeletions(), 0u);
  CEffectMgr::DestroyInstance();
}

TEST_F(Flush, FogFactorFollowsDepth) {
  RenderOptions.FogStart = 0.0f;
  RenderOptions.FogEnd = 1.0f;
  r->SetFogEnable(true);
  RenderPoly* p = r->AllocRenderPoly();
  p->vertices[0].rhw = 0.1f;
  p->vertices[1].rhw = 1.0f / 755.0f;
  p->vertices[2].rhw = 1.0f / 1500.0f;
  p->vertices[3].rhw = 1.0f / 3000.0f;
  p->vertices[0].specular = 0x00FFFFFF;
  r->AddRenderPoly(p, 0);
  EXPECT_EQ(p->vertices[0].specular, 0xFF000000u);  // specular colour gone, fog factor on top
  EXPECT_EQ(p->vertices[1].specular >> 24, 127u);
  EXPECT_EQ(p->vertices[2].specular >> 24, 0u);
  EXPECT_EQ(p->vertices[3].specular >> 24, 0u);
  auto draws = Run();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].rs[gfx::RS_FOGENABLE], 1u);
  EXPECT_EQ(draws[0].rs[gfx::RS_FOGVERTEXMODE], gfx::FOG_LINEAR);
  EXPECT_NEAR(graphics.device.projection.m[1][1], 7.5957541f, 1e-4f);  // cot 7.5 degrees
  r->SetFogEnable(false);
}

// Vertices that share a depth share its factor, and a neighbour of another depth gets its own, even
// one that compares equal as a number (0 and -0 lie at opposite ends of the range).
TEST_F(Flush, FogFactorOfNeighbouringDepths) {
  RenderOptions.FogStart = 0.0f;
  RenderOptions.FogEnd = 1.0f;
  r->SetFogEnable(true);
  struct Case {
    float rhw[4];
    uint32_t factor[4];
  };
  const Case cases[] = {
      {{0.1f, 0.1f, 1.0f / 755.0f, 1.0f / 755.0f}, {255, 255, 127, 127}},
      {{0.0f, -0.0f, -0.0f, 0.0f}, {0, 255, 255, 0}},
      {{1.0f / 755.0f, 0.1f, 1.0f / 755.0f, 0.1f}, {127, 255, 127, 255}},
      {{0.0f, 0.0f, 0.0f, 0.1f}, {0, 0, 0, 255}},
  };
  for (const Case& c : cases) {
    RenderPoly* p = r->AllocRenderPoly();
    for (int i = 0; i < 4; ++i) p->vertices[i].rhw = c.rhw[i];
    r->AddRenderPoly(p, 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(p->vertices[i].specular >> 24, c.factor[i]) << i << " " << c.rhw[i];
  }
  r->ResetLists();
  r->SetFogEnable(false);
}

// The factor as the plain quotients give it, for the filing's products to be held to.
uint32_t QuotientFogFactor(float rhw, float start, float end) {
  float d = (1.0f / rhw - 10.0f) / 1490.0f;
  if (end != start) d = (d - start) / (end - start);
  d = d > 0.0f ? std::min(d, 1.0f) : 0.0f;
  return static_cast<uint32_t>(static_cast<uint8_t>(static_cast<int>((1.0f - d) * 255.0f)));
}

// Over fog ranges near and far, wide and narrow, turned round and of one depth, every factor equals
// the quotients' one: at depths spread over the range and beyond, and at the few last places on
// either side of each depth where the factor steps or the range clamps.
TEST_F(Flush, FogFactorEqualsTheQuotientsAtEveryStep) {
  struct Range {
    float start, end;
  };
  const Range ranges[] = {{0.0f, 1.0f}, {0.2f, 0.9f},   {0.9f, 0.2f},  {-0.3f, 0.4f},
                          {0.5f, 0.5f}, {0.0f, 0.001f}, {0.01f, 0.3f}, {3.0f, 40.0f}};
  r->SetFogEnable(true);
  for (const Range& range : ranges) {
    RenderOptions.FogStart = range.start;
    RenderOptions.FogEnd = range.end;
    std::vector<float> depths;
    for (int i = 0; i <= 4000; ++i) depths.push_back(1.0f / (10.0f + static_cast<float>(i) * 15.0f));
    const float width = range.end != range.start ? range.end - range.start : 1.0f;
    for (int k = 0; k <= 256; ++k) {
      // The depth where the factor would step from k to k + 1, and its neighbours.
      const float d = range.start + (1.0f - static_cast<float>(k) / 255.0f) * width;
      float rhw = 1.0f / (d * 1490.0f + 10.0f), up = rhw, down = rhw;
      depths.push_back(rhw);
      for (int n = 0; n < 24; ++n) {
        up = std::nextafter(up, 1.0f);
        down = std::nextafter(down, 0.0f);
        depths.push_back(up);
        depths.push_back(down);
      }
    }
    size_t checked = 0;
    for (size_t i = 0; i < depths.size(); i += 4) {
      RenderPoly* p = r->AllocRenderPoly();
      for (size_t v = 0; v < 4; ++v) p->vertices[v].rhw = depths[std::min(i + v, depths.size() - 1)];
      r->AddRenderPoly(p, 0);
      for (size_t v = 0; v < 4; ++v) {
        const float rhw = p->vertices[v].rhw;
        ASSERT_EQ(p->vertices[v].specular >> 24, QuotientFogFactor(rhw, range.start, range.end))
            << range.start << " " << range.end << " rhw " << rhw;
        ++checked;
      }
      r->ResetLists();
    }
    EXPECT_GT(checked, 16000u);
  }
  RenderOptions.FogStart = 0.0f;
  RenderOptions.FogEnd = 1.0f;
  r->SetFogEnable(false);
}

// Depths and fog ranges that are no numbers or beyond any (a vertex of a degenerate projection, a
// fog table gone wrong) give a defined factor: a depth that is no number draws unfogged, as the
// nearest does; the finite ones keep the factor they had.
TEST_F(Flush, FogFactorOfNonFiniteDepthsAndRangesIsDefined) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  struct Case {
    float start, end, rhw;
    uint32_t factor;
  };
  const Case cases[] = {
      {0, 1, nan, 255},           {0, 1, -nan, 255},      {0, 1, inf, 255},
      {0, 1, -inf, 255},          {0, 1, 0.0f, 0},        {0, 1, -0.0f, 255},
      {0, 1, 1e-38f, 0},          {0, 1, 3e38f, 255},     {0, 1, 1.0f / 755.0f, 127},
      {nan, 1, 0.1f, 255},        {0, nan, 0.1f, 255},    {0, inf, 1.0f / 755.0f, 255},
      {0, inf, 0.0f, 255},        {-inf, inf, 0.1f, 255}, {inf, inf, 0.1f, 255},
      {-3e38f, 3e38f, 0.1f, 255},
  };
  r->SetFogEnable(true);
  for (const Case& c : cases) {
    RenderOptions.FogStart = c.start;
    RenderOptions.FogEnd = c.end;
    RenderPoly* p = r->AllocRenderPoly();
    for (int i = 0; i < 4; ++i) p->vertices[i].rhw = c.rhw;
    r->AddRenderPoly(p, 0);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(p->vertices[i].specular >> 24, c.factor) << c.start << " " << c.end << " " << c.rhw;
    }
  }
  r->ResetLists();
  RenderOptions.FogStart = 0.0f;
  RenderOptions.FogEnd = 1.0f;
  r->SetFogEnable(false);
}

TEST_F(Flush, PoolsGrowOnceAndLaterFramesReuseThem) {
  EXPECT_EQ(r->RenderPolyPoolSize(), 512u);
  for (int frame = 0; frame < 3; ++frame) {
    for (int i = 0; i < 600; ++i) r->AddRenderPoly(RendererQuad(r, &a, 0.5f), 0x201);
    EXPECT_EQ(r->RenderPolyPoolSize(), 600u);
    ASSERT_TRUE(r->DrawScene());
  }
  EXPECT_EQ(r->RenderPolyPoolSize(), 600u);
}

TEST_F(Flush, VertexArrayGrowthKeepsEarlierVerticesInPlace) {
  const size_t start = r->VertexCapacity();
  std::vector<ScreenVertex*> handed;
  for (int i = 0; i < 40; ++i) {
    ScreenVertex* v = r->AllocVertices(1000);
    v[0].x = static_cast<float>(i);
    v[999].y = static_cast<float>(i);
    RenderPoly* batch = r->AllocRenderBatch();
    batch->vertices = v;
    batch->vertexCount = 3;
    r->AddRenderPoly(batch, 0);
    handed.push_back(v);
  }
  EXPECT_GT(r->VertexCapacity(), start);
  for (int i = 0; i < 40; ++i) {
    EXPECT_EQ(handed[i][0].x, static_cast<float>(i));
    EXPECT_EQ(handed[i][999].y, static_cast<float>(i));
  }
  EXPECT_EQ(handed[0][1].specular, 0xFF000000u);
  auto draws = Run();
  ASSERT_EQ(draws.size(), 40u);
  std::vector<float> drawn;
  for (const auto& d : draws) drawn.push_back(d.vertices[0].x);
  std::sort(drawn.begin(), drawn.end());
  for (int i = 0; i < 40; ++i) EXPECT_EQ(drawn[i], static_cast<float>(i));
  // After the reset one block holds a whole frame: the next frame allocates nothing.
  const size_t grown = r->VertexCapacity();
  EXPECT_EQ(r->VertexBlocks(), 1u);
  for (int i = 0; i < 40; ++i) r->AllocVertices(1000);
  EXPECT_EQ(r->VertexBlocks(), 1u);
  EXPECT_EQ(r->VertexCapacity(), grown);
}

TEST_F(Flush, BlendPresetsSetTheirStagesAndIgnoreUnknownNumbers) {
  graphics.device.ClearTrace();
  r->ApplyBlendPreset(16);
  EXPECT_TRUE(graphics.device.calls.empty());
  r->ApplyBlendPreset(7);
  auto lines = graphics.device.Lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "TSS 1 COLORARG1 TEXTURE|ALPHAREPLICATE"), lines.end());
  graphics.device.ClearTrace();
  r->ApplyBlendPreset(1);
  const auto one = graphics.device.Lines();
  graphics.device.ClearTrace();
  r->ApplyBlendPreset(2);
  EXPECT_EQ(graphics.device.Lines(), one);
  graphics.device.ClearTrace();
  r->ApplyBlendPreset(12);
  EXPECT_EQ(graphics.device.Lines(),
            (std::vector<std::string>{"TSS 0 TEXCOORDINDEX 0", "TSS 0 COLORARG1 TEXTURE", "TSS 0 COLOROP MODULATE",
                                      "TSS 0 COLORARG2 DIFFUSE", "TSS 0 ALPHAOP SELECTARG2", "TSS 0 ALPHAARG2 DIFFUSE",
                                      "TSS 1 TEXCOORDINDEX 1", "TSS 1 COLORARG1 TEXTURE|COMPLEMENT",
                                      "TSS 1 COLOROP ADD", "TSS 1 COLORARG2 CURRENT", "TSS 1 ALPHAARG1 TEXTURE",
                                      "TSS 1 ALPHAOP SELECTARG1"}));
}

// The per-polygon blend lists set a polygon's preset where it differs from the one before; every
// polygon draws with its own preset's stages, the first of each list too (the list before it ends
// with preset 0 set).
TEST_F(Flush, PerPolygonBlendDrawsEachPolygonWithItsPreset) {
  struct Filed {
    uint32_t preset;
    uint32_t flags;  // early or late list
    uint32_t stage0ColorOp, stage0AlphaOp, stage1ColorOp;
  };
  constexpr uint32_t kEarly = 0xF, kLate = 0x7;
  const Filed filed[] = {
      {5, kEarly, gfx::TOP_MODULATE, gfx::TOP_SELECTARG2, gfx::TOP_MODULATE},
      {5, kEarly, gfx::TOP_MODULATE, gfx::TOP_SELECTARG2, gfx::TOP_MODULATE},
      {3, kEarly, gfx::TOP_ADD, gfx::TOP_SELECTARG2, gfx::TOP_DISABLE},
      {3, kEarly, gfx::TOP_ADD, gfx::TOP_SELECTARG2, gfx::TOP_DISABLE},
      {5, kEarly, gfx::TOP_MODULATE, gfx::TOP_SELECTARG2, gfx::TOP_MODULATE},
      {8, kEarly, gfx::TOP_MODULATE, gfx::TOP_SELECTARG1, gfx::TOP_ADD},
      {8, kLate, gfx::TOP_MODULATE, gfx::TOP_SELECTARG1, gfx::TOP_ADD},
      {0, kLate, gfx::TOP_MODULATE, gfx::TOP_MODULATE, gfx::TOP_DISABLE},
      {8, kLate, gfx::TOP_MODULATE, gfx::TOP_SELECTARG1, gfx::TOP_ADD},
  };
  for (size_t i = 0; i < std::size(filed); ++i) {
    RenderPoly* poly = RendererQuad(r, i % 2 ? &a : &b, 0.5f, static_cast<float>(10 * i));
    poly->blendPreset = filed[i].preset;
    poly->srcBlend = gfx::BLEND_SRCALPHA;
    poly->destBlend = gfx::BLEND_ONE;
    r->AddRenderPoly(poly, filed[i].flags);
  }
  const auto draws = Run();
  ASSERT_EQ(draws.size(), std::size(filed));
  for (size_t i = 0; i < std::size(filed); ++i) {
    EXPECT_EQ(draws[i].vertices[0].x, static_cast<float>(10 * i)) << i;
    EXPECT_EQ(draws[i].tss[0][gfx::TSS_COLOROP], filed[i].stage0ColorOp) << i;
    EXPECT_EQ(draws[i].tss[0][gfx::TSS_ALPHAOP], filed[i].stage0AlphaOp) << i;
    EXPECT_EQ(draws[i].tss[1][gfx::TSS_COLOROP], filed[i].stage1ColorOp) << i;
  }
}

TEST_F(Flush, DirectionalLightPointsAgainstItsDirection) {
  const float dir[3] = {0, -1, 0.5f}, diffuse[3] = {1, 0.5f, 0.25f}, ambient[3] = {0.1f, 0.2f, 0.3f};
  r->SetDirectionalLight(dir, diffuse, ambient);
  const gfx::Light& l = graphics.device.light;
  EXPECT_EQ(l.type, gfx::kLightDirectional);
  EXPECT_EQ(l.direction[1], 1.0f);
  EXPECT_EQ(l.direction[2], -0.5f);
  EXPECT_EQ(l.diffuse[3], 255.0f);
  EXPECT_EQ(l.ambient[2], 0.3f);
  EXPECT_EQ(graphics.device.Lines().back(), "LIGHTENABLE 0 1");
}

TEST_F(Flush, DestroyedTextureIsUnboundFromTheDevice) {
  auto* temporary = new CTexture(4, 4, kTextureA8R8G8B8);
  r->AddRenderPoly(RendererQuad(r, temporary, 0.5f), 0x201);
  Run();
  EXPECT_EQ(graphics.device.GetTexture(0), temporary->GetSurface());
  delete temporary;
  EXPECT_EQ(graphics.device.GetTexture(0), nullptr);
}

}  // namespace

namespace {

// A pool with a first growth starts empty and makes its first nodes all at once when the first is
// asked for (the ground's polygons wait for the first map); from then on it grows one at a time.
TEST(NodePool, WithAFirstGrowthStartsEmptyAndFillsOnTheFirstNode) {
  CNodePool<int> pool(0, nullptr, 8);
  EXPECT_EQ(pool.size(), 0u);
  EXPECT_EQ(pool.NextIfSpare(), nullptr);
  int* first = pool.Next();
  EXPECT_EQ(pool.size(), 8u);
  for (int i = 1; i < 8; ++i) EXPECT_EQ(pool.Next(), first + i);  // one block, in order
  pool.Next();
  EXPECT_EQ(pool.size(), 9u);
  pool.Rewind();
  EXPECT_EQ(pool.Next(), first);
  CNodePool<int> made(3, nullptr);
  EXPECT_EQ(made.size(), 3u);
}

}  // namespace

// The str particle: its start delay, end value, repeats and loop, the anchor above the projected
// position, the layers it files (never layer 0) in both screen modes, its textures under the file's
// folder, its one use of the animation per load, and its place in pool 2.
#include "effects/particles/strparticle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "3dlib/renderoptions.h"
#include "3dlib/texturecache.h"
#include "effects/manager/effectmemorymgr.h"
#include "resources/resourcecache.h"
#include "support/actor_fixture.h"
#include "support/effect_writers.h"
#include "support/image_writers.h"

namespace {

using kestest::StrFile;
using kestest::StrKey;
using kestest::StrLayer;

// The polygons a particle filed through the test's submit function, with their flags.
struct Filed {
  RenderPoly poly;
  ScreenVertex vertices[4];
  uint32_t flags;
};
std::vector<Filed> g_strFiled;
void Record(RenderPoly* polygon, uint32_t flags) {
  Filed f{*polygon, {}, flags};
  for (int i = 0; i < 4; ++i) f.vertices[i] = polygon->vertices[i];
  g_strFiled.push_back(f);
}
std::vector<RenderPoly*> g_called;
void Call(RenderPoly* polygon) { g_called.push_back(polygon); }

// A square of half size 10 centred on the canvas.
CEZKeyFrame StrparticleSquare(int32_t frame) {
  CEZKeyFrame key = StrKey(frame);
  key.pos[0] = 320;
  key.pos[1] = 240;
  const float xs[4] = {-10, 10, -10, 10}, ys[4] = {-10, -10, 10, 10};
  for (int i = 0; i < 4; ++i) {
    key.cornerX[i] = xs[i];
    key.cornerY[i] = ys[i];
  }
  key.uv[2] = key.uv[3] = 1;
  key.color[3] = 255;
  return key;
}

// Layer 0 and layer 1 both show from frame 0 and finish at `last`: a run of last + 1 frames.
StrFile Animation(int32_t last) {
  StrFile f;
  f.frameCount = last + 1;
  f.layers = {StrLayer{{"t"}, {StrparticleSquare(0), StrparticleSquare(last)}},
              StrLayer{{"t"}, {StrparticleSquare(0), StrparticleSquare(last)}}};
  return f;
}

class StrParticleTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    g_strFiled.clear();
    g_called.clear();
    particle.m_submit = Record;
  }
  void TearDown() override {
    particle.ReleaseAnimation();
    InstanceCResourceCache()->UnloadAll();
    InstanceCTextureCache()->Clear();
    ActorTest::TearDown();
  }
  void Load(const std::string& name, const StrFile& f) {
    kestest::WriteDataFile(dir.Path(), "texture\\effect\\" + name, kestest::MakeStr(f));
    particle.LoadStr(name);
    ASSERT_NE(particle.GetAnimation(), nullptr);
  }
  // Updates until the animation ends, at most `most` times; the updates that answered true.
  int PlayedUpdates(int most) {
    int played = 0;
    while (played < most && particle.Update(0, -80, 0)) ++played;
    return played;
  }

  CEZ2STRParticle particle{CVec3{0, 0, 50}, 5};
};

TEST_F(StrParticleTest, AStartDelayWaitsWholeTicks) {
  Load("a.str", Animation(4));
  particle.m_startDelay = 40;
  for (int call = 0; call < 3; ++call) {
    EXPECT_TRUE(particle.Update(0, 0, 0));
    EXPECT_EQ(particle.GetFrame(), 0) << call;
    EXPECT_FALSE(particle.GetLayers().active[1]);
  }
  EXPECT_EQ(particle.m_startDelay, -8);
  EXPECT_TRUE(particle.Update(0, 0, 0));
  EXPECT_EQ(particle.GetFrame(), 1);
  EXPECT_TRUE(particle.GetLayers().active[1]);
}

TEST_F(StrParticleTest, AnEndValueCountsDownByTicks) {
  Load("a.str", Animation(100));
  particle.m_endValue = 160;
  EXPECT_EQ(PlayedUpdates(50), 10);
  EXPECT_EQ(particle.GetFrame(), 10);
  EXPECT_EQ(particle.m_life, CParticle::kEndedLife);
  EXPECT_FALSE(particle.Update(0, 0, 0));
}

TEST_F(StrParticleTest, RepeatsPlayMoreRunsAndALoopNeverEnds) {
  Load("a.str", Animation(4));
  particle.m_repeatsLeft = 2;
  EXPECT_EQ(PlayedUpdates(100), 15) << "three runs of five frames";
  EXPECT_EQ(particle.m_life, CParticle::kEndedLife);

  particle.LoadStr("a.str");
  particle.m_life = 0;
  particle.m_repeatsLeft = 0;
  particle.m_loop = true;
  EXPECT_EQ(PlayedUpdates(100), 100);
  // An end value not yet reached restarts a run without a repeat.
  particle.LoadStr("a.str");
  particle.m_loop = false;
  particle.m_endValue = 16 * 12;
  EXPECT_EQ(PlayedUpdates(100), 12);
}

TEST_F(StrParticleTest, NoAnimationPlaysAndDrawsNothing) {
  particle.LoadStr("missing.str");
  EXPECT_EQ(particle.GetAnimation(), nullptr);
  EXPECT_FALSE(particle.Update(0, 0, 0));
  particle.RenderLayers(view.m_viewMatrix);
  EXPECT_TRUE(g_strFiled.empty());
  particle.SkipAhead(0.5f);
  EXPECT_EQ(particle.GetFrame(), 0);
}

TEST_F(StrParticleTest, LayersFromOneOnAreFiledAroundTheAnchor) {
  Load("a.str", Animation(4));
  ASSERT_TRUE(particle.Update(3, -80, 0));
  EXPECT_TRUE(particle.GetLayers().active[0]) << "layer 0 is stepped";
  float px = 0, py = 0, rhw = 0;
  InstanceCFrameRenderer()->ProjectPoint(particle.m_position, view.m_viewMatrix, px, py, rhw);
  EXPECT_FLOAT_EQ(particle.GetAnchor()[0], px + 3);
  EXPECT_FLOAT_EQ(particle.GetAnchor()[1], py - 80);
  particle.RenderLayers(view.m_viewMatrix);
  ASSERT_EQ(g_strFiled.size(), 1u) << "layer 0 is never drawn";
  const Filed f = g_strFiled[0];  // a copy: later drawings grow the list
  EXPECT_EQ(f.flags, 5u);
  const float k = InstanceCFrameRenderer()->ScaleByScreen(rhw);
  // Vertex 1 is corner 0, (-10, -10).
  EXPECT_FLOAT_EQ(f.vertices[1].x, px + 3 - 10 * k);
  EXPECT_FLOAT_EQ(f.vertices[1].y, py - 80 - 10 * k);
  for (const ScreenVertex& v : f.vertices) {
    EXPECT_EQ(v.z, 0.00003102122f);
    EXPECT_EQ(v.rhw, rhw);
    EXPECT_EQ(v.diffuse, 0xFF000000u);
  }

  // The alternative screen mode mirrors the canvas about the projected point.
  RenderOptions.Overlays.distortionCount = 1;
  RenderOptions.Overlays.distortionMode = 2;
  particle.RenderLayers(view.m_viewMatrix);
  RenderOptions.Overlays.distortionCount = 0;
  ASSERT_EQ(g_strFiled.size(), 2u);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(g_strFiled[1].vertices[i].y, 2 * py - f.vertices[i].y, 1e-3f) << i;

  // An owner's window takes the polygons instead.
  particle.m_layerCallback = Call;
  particle.RenderLayers(view.m_viewMatrix);
  EXPECT_EQ(g_strFiled.size(), 2u);
  EXPECT_EQ(g_called.size(), 1u);
}

TEST_F(StrParticleTest, AShrunkMasterShrinksTheLayersWhenAsked) {
  Load("a.str", Animation(4));
  kestest::TestActor& master = AddWorldActor<kestest::TestActor>(77);
  master.m_renderFlags |= kRenderFxShrink;
  master.m_sizeClass = 45;
  particle.m_masterId = 77;
  ASSERT_TRUE(particle.Update(0, 0, 0));
  particle.RenderLayers(view.m_viewMatrix);
  particle.m_scaleByMaster = true;
  particle.RenderLayers(view.m_viewMatrix);
  ASSERT_EQ(g_strFiled.size(), 2u);
  const float whole = g_strFiled[0].vertices[3].x - g_strFiled[0].vertices[1].x;
  const float shrunk = g_strFiled[1].vertices[3].x - g_strFiled[1].vertices[1].x;
  EXPECT_NEAR(shrunk, whole * ShrinkFactor(45), 1e-3f);
}

TEST_F(StrParticleTest, TexturesComeFromTheFilesFolder) {
  kestest::WriteDataFile(dir.Path(), "texture\\effect\\fx\\t.bmp",
                         kestest::MakeBmp24(4, 4, std::vector<uint32_t>(16, 0xFF0000)));
  Load("fx\\a.str", Animation(4));
  EXPECT_EQ(particle.GetFolder(), "fx\\");
  EXPECT_EQ(particle.GetFileName(), "fx\\a.str");
  ASSERT_TRUE(particle.Update(0, 0, 0));
  particle.RenderLayers(view.m_viewMatrix);
  ASSERT_EQ(g_strFiled.size(), 1u);
  EXPECT_NE(g_strFiled[0].poly.texture, &DefaultTexture);
  EXPECT_EQ(g_strFiled[0].poly.texture, InstanceCTextureCache()->Find("effect\\fx\\t.bmp"));
}

TEST_F(StrParticleTest, OneUseOfTheAnimationPerLoadGivenBack) {
  Load("a.str", Animation(4));
  Load("b.str", Animation(4));
  CRes* a = InstanceCResourceCache()->GetRes("a.str");
  CRes* b = InstanceCResourceCache()->GetRes("b.str");
  EXPECT_EQ(a->UseCount(), 0) << "a reload gives the first back";
  for (int i = 0; i < 100; ++i) particle.Restart();
  EXPECT_EQ(b->UseCount(), 1);
  particle.m_repeatsLeft = 100;
  PlayedUpdates(200);
  EXPECT_EQ(b->UseCount(), 1) << "runs take none";
  particle.ReleaseAnimation();
  EXPECT_EQ(b->UseCount(), 0);
  particle.LoadStr("b.str");
  particle.Reset();
  EXPECT_EQ(b->UseCount(), 0);
  EXPECT_EQ(particle.GetAnimation(), nullptr);
  EXPECT_EQ(particle.GetFileName(), "b.str") << "the name stays";
}

TEST_F(StrParticleTest, SkippingAheadPlaysAFractionOfTheFrames) {
  Load("a.str", Animation(19));
  particle.SkipAhead(0.5f);
  EXPECT_EQ(particle.GetFrame(), 10);
  particle.SkipAhead(-1.0f);
  EXPECT_EQ(particle.GetFrame(), 10);
}

TEST_F(StrParticleTest, StrParticlesComeFromAndGoBackToPoolTwo) {
  ASSERT_TRUE(CEffectMemoryMgr::CreateInstance());
  CEffectMemoryMgr* pools = InstanceCEffectMemoryMgr();
  auto* taken = dynamic_cast<CEZ2STRParticle*>(pools->NewStrParticle(CVec3{1, 2, 3}, 5));
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(taken->m_poolNumber, CEffectMemoryMgr::kStrPool);
  kestest::WriteDataFile(dir.Path(), "texture\\effect\\a.str", kestest::MakeStr(Animation(4)));
  taken->LoadStr("a.str");
  taken->m_loop = true;
  CRes* res = InstanceCResourceCache()->GetRes("a.str");
  EXPECT_EQ(res->UseCount(), 1);
  CEffectMemoryMgr::FreeParticle(taken);
  EXPECT_EQ(pools->ParkedCount(CEffectMemoryMgr::kStrPool), 1u);
  auto* again = dynamic_cast<CEZ2STRParticle*>(pools->NewStrParticle(CVec3{}, 13));
  EXPECT_EQ(again, taken);
  EXPECT_EQ(res->UseCount(), 0) << "the hand-out's reset gives the animation back";
  EXPECT_FALSE(again->m_loop);
  EXPECT_EQ(again->m_renderFlags, 13);
  CEffectMemoryMgr::FreeParticle(again);
  CEffectMemoryMgr::DestroyInstance();
}

}  // namespace

// The character render: its draw order, depth rules, headgear priorities, garment passes and the
// window that shows it, over fixture sprites, actions and layer orders on the recording device.
#include "ui/characterrender.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "3dlib/renderer.h"
#include "context/uiresourcemgr.h"
#include "effects/manager/effectmgr.h"
#include "resources/resourcecache.h"
#include "support/context_fixture.h"
#include "support/effect_class_scope.h"
#include "support/gfx_fixture.h"
#include "support/image_writers.h"
#include "support/pack_fixture.h"
#include "support/platform_fixture.h"
#include "support/sprite_writers.h"
#include "ui/rendertargetwnd.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"

namespace {

constexpr int kActions = 72;
constexpr int32_t kJob = 0;
constexpr int32_t kSex = 1;
constexpr int32_t kHeadStyle = 1;
constexpr int32_t kHeadgearA = 11;
constexpr int32_t kHeadgearB = 12;
constexpr int32_t kHeadgearC = 13;
constexpr int32_t kGarment = 1;

// Every action holds one motion of the given layers.
kestest::Bytes ActionFile(const std::vector<kestest::ActLayerDesc>& layers, int attachY) {
  kestest::ActFileDesc desc;
  kestest::ActMotionDesc motion;
  motion.layers = layers;
  motion.attachPoints = {{0, attachY, 0}};
  desc.actions.assign(kActions, {motion});
  return kestest::WriteAct(desc);
}

kestest::Bytes SpriteFile() {
  kestest::SprFrameDesc frame;
  frame.width = frame.height = 8;
  frame.indices.assign(64, 1);
  return kestest::WriteSpr(0x101, {frame}, {}, {{0, 0, 0}, {200, 100, 50}});
}

class CharacterRenderTest : public kestest::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    graphics = std::make_unique<kestest::RecordingGraphics>(800, 600);
    CUIResourceMgr::CreateInstance();
    ASSERT_TRUE(kestest::UseContextScript(*context, R"(
      function ReqAccName(id) if id >= 11 and id <= 13 then return "_hat" .. id end if id == 331 then return "_mask" end return "" end
      function ReqRobSprName(id) if id == 1 then return "wings" end return "" end
      function ReqWeaponName(class) return "" end
      function GetRealWeaponId(id) return id end
      priorities = {}
      function GetLayerPriority(direction, slot, id) return priorities[id] or -1 end
      onTop = true
      function DrawOnTop(garment, sex, job, action, frame) return onTop end
      TB_Layer_Priority = {}
      function TB_Layer_Priority.IsHelmRobe(id) return false end
      function TB_Layer_Priority.IsIgnoredRidingState(id) return false end)"));
    context->LoadJobNamesKorean();
    render = std::make_unique<CCharacterRender>(400, 300);
    render->m_job = kJob;
    render->m_headJob = kJob;
    render->m_sex = kSex;
    render->m_head = kHeadStyle;
    render->m_action = 4;
    WriteAppearance(0, 0);
  }
  void TearDown() override {
    render.reset();
    InstanceCResourceCache()->UnloadAll();
    CUIResourceMgr::DestroyInstance();
    graphics.reset();
    PlatformTest::TearDown();
  }

  void Write(const std::string& name, const kestest::Bytes& bytes, const char* folder) {
    kestest::WriteDataFile(dir.Path(), CResourceCache::MakeFullPath(name, folder), bytes);
  }
  // Body, head, three headgears, a mask, the garment and a layer order that draws the body first.
  void WriteAppearance(int bodyX, int headAttachY) {
    std::string path;
    int32_t style = kHeadStyle;
    Write(context->GetBodyActPath(path, kJob, kSex, 0, 0), ActionFile({{bodyX, -20, 0}}, -30), "sprite\\");
    Write(context->GetBodySprPath(path, kJob, kSex, 0, 0), SpriteFile(), "sprite\\");
    Write(context->GetHeadActPath(path, kJob, kSex, &style), ActionFile({{0, 0, -1}, {-4, -6, 0}}, headAttachY),
          "sprite\\");
    style = kHeadStyle;
    Write(context->GetHeadSprPath(path, kJob, kSex, &style), SpriteFile(), "sprite\\");
    for (int32_t id : {kHeadgearA, kHeadgearB, kHeadgearC, 331}) {
      Write(context->GetAccessoryActPath(path, kJob, kSex, kHeadStyle, id), ActionFile({{-4, -10, 0}}, 0), "sprite\\");
      Write(context->GetAccessorySprPath(path, kJob, kSex, kHeadStyle, id), SpriteFile(), "sprite\\");
    }
    Write(context->GetRobeActPath(path, kJob, kSex, kGarment, 0), ActionFile({{-4, -8, 0}}, 0), "sprite\\");
    Write(context->GetRobeSprPath(path, kJob, kSex, kGarment, 0), SpriteFile(), "sprite\\");
    // Layer 0 (body) at priority 1 and layer 1 (head) at priority 0: the body is drawn first.
    kestest::ImfLayers layers(2);
    layers[0].assign(kActions, {{1, 0, 0}});
    layers[1].assign(kActions, {{0, 0, 0}});
    Write(context->GetImfPath(path, kJob, kSex, kHeadStyle), kestest::MakeImf(1.01f, layers), "imf\\");
  }
  void Lua(const char* source) { ASSERT_EQ(luaL_dostring(context->m_luaBridge->GetState(), source), 0); }
  static float TopRhw(const RenderPoly* poly) { return poly->vertices[0].rhw; }
  static float BottomRhw(const RenderPoly* poly) { return poly->vertices[2].rhw; }
  std::vector<RenderPoly*> Draw() {
    const auto polys = render->DrawLayers();
    return {polys.begin(), polys.end()};
  }

  kestest::ScopedFileSystem files;
  kestest::ScopedClientContext context;
  std::unique_ptr<kestest::RecordingGraphics> graphics;
  std::unique_ptr<CCharacterRender> render;
};

TEST(CharacterRenderOrder, SideDirectionsNeverDrawPositionEight) {
  for (int direction = 0; direction < 8; ++direction) {
    const int slot = CCharacterRender::SlotAtPosition(8, direction, 1, 0);
    if (direction >= 2 && direction <= 5) EXPECT_EQ(slot, 7) << direction;
    else EXPECT_EQ(slot, 1) << direction;
    EXPECT_EQ(CCharacterRender::SlotAtPosition(3, direction, 1, 0), direction >= 2 && direction <= 5 ? 4 : 8);
  }
  EXPECT_EQ(CCharacterRender::SlotAtPosition(7, 3, 1, 0), 1);
  EXPECT_EQ(CCharacterRender::SlotAtPosition(6, 3, 1, 0), 0);
  EXPECT_EQ(CCharacterRender::SlotAtPosition(9, 3, 1, 0), -1);
}

TEST(CharacterRenderOrder, DepthNudgesAndRenderFlags) {
  using R = CCharacterRender;
  EXPECT_EQ(R::DepthNudge(3, 0, false, 400), (std::pair{0.0f, 4.5e-5f}));
  EXPECT_EQ(R::DepthNudge(3, 0, true, 300), (std::pair{4e-5f, 1e-4f}));
  EXPECT_EQ(R::DepthNudge(1, 1095, true, 20), (std::pair{-8e-6f, -8e-6f}));
  EXPECT_EQ(R::DepthNudge(1, 1095, false, 400), (std::pair{-5e-7f, -5e-7f}));
  EXPECT_EQ(R::DepthNudge(1, 0, true, 100), (std::pair{2.5e-5f, 2.5e-5f}));
  EXPECT_EQ(R::DepthNudge(0, 0, true, 100), (std::pair{0.0f, 0.0f}));
  EXPECT_EQ(R::RenderFlagsOf(0, 0), 0x101u);
  EXPECT_EQ(R::RenderFlagsOf(2, 0), 1u);
  EXPECT_EQ(R::RenderFlagsOf(4, 0), 1u);
  EXPECT_EQ(R::RenderFlagsOf(4, 185), 0u);
  EXPECT_EQ(R::RenderFlagsOf(8, 0), 1u);
  EXPECT_TRUE(R::UpperIgnoresRidingState(64, 1582));
  EXPECT_TRUE(R::UpperIgnoresRidingState(17, 1818));
  EXPECT_FALSE(R::UpperIgnoresRidingState(24, 1582));
  EXPECT_FALSE(R::UpperIgnoresRidingState(0, 1583));
}

TEST_F(CharacterRenderTest, DrawsBodyThenHeadAndTheLowerHeadgear331HidesTheHead) {
  EXPECT_EQ(Draw().size(), 2u);  // body and head
  Lua("priorities[331] = 1");
  render->m_lowerHeadgear = 331;
  const auto polys = Draw();
  ASSERT_EQ(polys.size(), 2u);  // the body and the headgear, no head
  render->m_lowerHeadgear = kHeadgearA;
  Lua("priorities[11] = 1");
  EXPECT_EQ(Draw().size(), 3u);
}

// A window's character stands at the window's place: every corner of every quad is moved by it.
TEST_F(CharacterRenderTest, DrawLayersAtMovesEachQuadByTheWindowsPlace) {
  std::vector<std::vector<std::pair<float, float>>> here;
  for (const RenderPoly* poly : Draw()) {
    here.emplace_back();
    for (int32_t i = 0; i < poly->vertexCount; ++i) here.back().emplace_back(poly->vertices[i].x, poly->vertices[i].y);
  }
  ASSERT_EQ(here.size(), 2u);
  const auto moved = render->DrawLayersAt(300, 120);
  ASSERT_EQ(moved.size(), here.size());
  size_t n = 0;
  for (const RenderPoly* poly : moved) {
    ASSERT_EQ(static_cast<size_t>(poly->vertexCount), here[n].size());
    for (int32_t i = 0; i < poly->vertexCount; ++i) {
      EXPECT_FLOAT_EQ(poly->vertices[i].x, here[n][static_cast<size_t>(i)].first + 300) << n << " " << i;
      EXPECT_FLOAT_EQ(poly->vertices[i].y, here[n][static_cast<size_t>(i)].second + 120) << n << " " << i;
    }
    ++n;
  }
}

TEST_F(CharacterRenderTest, HeadgearComeLastInPriorityOrderJustInFrontOfTheDeepest) {
  Lua("priorities[11] = 3; priorities[12] = 1; priorities[13] = 2");
  render->m_lowerHeadgear = kHeadgearA;
  render->m_middleHeadgear = kHeadgearB;
  render->m_upperHeadgear = kHeadgearC;
  const auto polys = Draw();
  ASSERT_EQ(polys.size(), 5u);
  const float first = TopRhw(polys[2]);
  EXPECT_NEAR(TopRhw(polys[3]) - first, 1e-6f, 1e-7f);
  EXPECT_NEAR(TopRhw(polys[4]) - first, 2e-6f, 1e-7f);
  EXPECT_NEAR(BottomRhw(polys[4]) - BottomRhw(polys[2]), 2e-6f, 1e-7f);
  for (int i = 2; i < 5; ++i) EXPECT_GT(TopRhw(polys[static_cast<size_t>(i)]), TopRhw(polys[1]));

  // Equal priorities: only the first walked is drawn; a priority of -1 draws nothing.
  Lua("priorities[11] = 5; priorities[12] = 5; priorities[13] = -1");
  EXPECT_EQ(Draw().size(), 3u);
}

TEST_F(CharacterRenderTest, GarmentRulesByAction) {
  render->UpdateHelmRobeFlag(kGarment);
  EXPECT_EQ(render->m_garment, kGarment);
  EXPECT_EQ(render->m_helmGarment, 0);
  auto polys = Draw();
  ASSERT_EQ(polys.size(), 3u);  // body, garment on top of it, head
  // From the second draw on the body is known before the walk, and the behind pass takes a layer.
  polys = Draw();
  ASSERT_EQ(polys.size(), 3u);
  const float plain = TopRhw(polys[1]);
  render->m_action = 64;
  EXPECT_EQ(Draw().size(), 2u);
  render->m_action = 71;
  EXPECT_EQ(Draw().size(), 2u);
  render->m_action = 60;  // direction 4, as action 4
  polys = Draw();
  ASSERT_EQ(polys.size(), 3u);
  EXPECT_NEAR(TopRhw(polys[1]) - plain, 6.5e-6f, 1e-7f);

  // Behind the body when the script says so: first of all.
  render->m_action = 4;
  Lua("onTop = false");
  polys = Draw();
  ASSERT_EQ(polys.size(), 3u);
  EXPECT_NEAR(TopRhw(polys[0]), plain, 2e-5f);
}

TEST_F(CharacterRenderTest, AClipOffTheScreenDoesNotRaiseTheLayerCounter) {
  const auto onScreen = Draw();
  ASSERT_EQ(onScreen.size(), 2u);
  const float headWithBody = TopRhw(onScreen[1]);
  InstanceCResourceCache()->UnloadAll();
  WriteAppearance(100000, 0);
  const auto polys = Draw();
  ASSERT_EQ(polys.size(), 1u);  // the head alone
  EXPECT_NEAR(headWithBody - TopRhw(polys[0]), 9e-6f, 1e-7f);
}

TEST_F(CharacterRenderTest, WorldVariantPairsFlagsAndCollectsBounds) {
  render->m_followGameView = 0;
  render->m_viewState.present = true;
  render->m_viewState.view.tz = 400.0f;
  Lua("priorities[11] = 1");
  render->m_lowerHeadgear = kHeadgearA;
  uint8_t valid = 7;
  const auto pairs = render->DrawLayers2(true, valid);
  ASSERT_EQ(pairs.size(), 3u);
  EXPECT_EQ(valid, 1);
  EXPECT_EQ(pairs.front().first, CCharacterRender::kFlagsLayer);
  EXPECT_EQ(pairs.back().first, CCharacterRender::kFlagsOverlay);  // the headgear
  EXPECT_LT(render->m_bounds[0], render->m_bounds[2]);
  EXPECT_LT(render->m_bounds[1], render->m_bounds[3]);
  EXPECT_FLOAT_EQ(render->m_screenX, static_cast<float>(graphics->renderer->GetProjCenterX()));

  // Nothing on the screen: the bounds stay invalid.
  render->m_position = CVec3{100000.0f, 0, 0};
  EXPECT_TRUE(render->DrawLayers2(false, valid).empty());
  EXPECT_EQ(valid, 0);
}

// A second request while the window is open makes nothing and answers null.
TEST_F(CharacterRenderTest, RenderTargetWindowIsMadeOnce) {
  UIWindowMgr& manager = *InstanceUIWindowMgr();
  UIWindow* first = manager.CreateWindowById(kWindowIdRenderTarget);
  ASSERT_NE(first, nullptr);
  const size_t windows = manager.Windows().size();
  EXPECT_EQ(manager.CreateWindowById(kWindowIdRenderTarget), nullptr);
  EXPECT_EQ(manager.Windows().size(), windows);
  EXPECT_EQ(manager.FindWindowById(kWindowIdRenderTarget), first);
  EXPECT_EQ(first->GetWidth(), graphics->renderer->GetWidth() / 4);
  EXPECT_EQ(first->GetHeight(), graphics->renderer->GetHeight() / 4);
  auto* target = dynamic_cast<UIRenderTargetWnd*>(first);
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->GetRender()->m_job, 4073);
  EXPECT_EQ(target->GetRender()->m_garment, 17);
  UIRenderTargetWnd::AcceptEffectPolygon(graphics->renderer->AllocQuad());
  EXPECT_EQ(target->PendingEffectPolygons(), 1u);
  target->OnDraw();
  EXPECT_EQ(target->PendingEffectPolygons(), 0u);
  manager.Reset();
}

// The effect manager for a test's life (the start-up table makes it in the client).
struct ScopedEffectMgr {
  ScopedEffectMgr() { CEffectMgr::CreateInstance(); }
  ~ScopedEffectMgr() { CEffectMgr::DestroyInstance(); }
};

// An effect class in place of a kind's for a test's life.
using ScopedEffectClass = kestest::ScopedEffectClass;

// An effect class of the kind the window asks for: it keeps the sink and draws one polygon through it.
class SinkEffect : public CEffect {
 public:
  using CEffect::CEffect;
  void SetCallback(Callback sink) override { m_sink = sink; }
  void DrawOnce(RenderPoly* polygon) const {
    if (m_sink) m_sink(polygon);
  }
  Callback m_sink = nullptr;
};

TEST_F(CharacterRenderTest, RenderTargetWindowRoutesItsEffectAndHandsItBackWhenClosed) {
  ScopedEffectMgr effects;
  UIWindowMgr& manager = *InstanceUIWindowMgr();
  ASSERT_NE(InstanceCEffectMgr(), nullptr);
  int32_t askedKind = 0;
  ScopedEffectClass effectClass(1090, [&]() -> CEffect* {
    ++askedKind;
    return new SinkEffect(1090);
  });
  auto* target = dynamic_cast<UIRenderTargetWnd*>(manager.CreateWindowById(kWindowIdRenderTarget));
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(askedKind, 1);
  ASSERT_EQ(target->GetEffects().size(), 1u);
  auto* effect = dynamic_cast<SinkEffect*>(target->GetEffects().front());
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->GetKind(), 1090);
  EXPECT_EQ(effect->GetMasterId(), 0);
  EXPECT_TRUE(InstanceCEffectMgr()->Owns(effect));
  // The effect's polygons reach the open window and are drawn with it once.
  effect->DrawOnce(graphics->renderer->AllocQuad());
  EXPECT_EQ(target->PendingEffectPolygons(), 1u);
  target->OnDraw();
  EXPECT_EQ(target->PendingEffectPolygons(), 0u);
  // Closing hands the effect back; the manager deletes it at the next frame's start.
  manager.Reset();
  EXPECT_EQ(InstanceCEffectMgr()->PendingDeletions(), 1u);
  InstanceCEffectMgr()->FlushDeleteList();
  EXPECT_EQ(InstanceCEffectMgr()->EffectCount(), 0u);
  // Without the window the sink drops what it is given.
  UIRenderTargetWnd::AcceptEffectPolygon(graphics->renderer->AllocQuad());
}

TEST_F(CharacterRenderTest, RenderTargetWindowWithoutAnEffectClassShowsTheCharacterAlone) {
  ScopedEffectMgr effects;
  ScopedEffectClass effectClass(1090, nullptr);
  UIWindowMgr& manager = *InstanceUIWindowMgr();
  auto* target = dynamic_cast<UIRenderTargetWnd*>(manager.CreateWindowById(kWindowIdRenderTarget));
  ASSERT_NE(target, nullptr);
  EXPECT_TRUE(target->GetEffects().empty());
  EXPECT_EQ(InstanceCEffectMgr()->EffectCount(), 0u);
  manager.Reset();
  EXPECT_EQ(InstanceCEffectMgr()->PendingDeletions(), 0u);
}

TEST_F(CharacterRenderTest, TheGroundShadowComesFirstAndOnlyOverGround) {
  Write("shadow.spr", SpriteFile(), "sprite\\");
  Write("shadow.act", ActionFile({{0, 0, 0}}, 0), "sprite\\");
  // Outside the game mode there is no view and no ground: no shadow, whatever was set before.
  render->m_viewState.groundHeight = [](float, float, float& height) {
    height = 0.0f;
    return true;
  };
  const size_t withoutShadow = Draw().size();
  EXPECT_FALSE(render->m_viewState.groundHeight);
  EXPECT_FALSE(CCharacterRender::GameView().present);
  ASSERT_GT(withoutShadow, 0u);
  // With ground under the character the shadow comes before every layer.
  render->m_followGameView = 0;
  float askedX = -1.0f, askedZ = -1.0f;
  render->m_position = CVec3{3.0f, 0.0f, 5.0f};
  render->m_viewState.groundHeight = [&](float x, float z, float& height) {
    askedX = x, askedZ = z;
    height = 0.0f;
    return true;
  };
  const auto polys = Draw();
  ASSERT_EQ(polys.size(), withoutShadow + 1);
  EXPECT_EQ(askedX, 3.0f);
  EXPECT_EQ(askedZ, 5.0f);
  // Lifted 1e-5 over its ground depth, it stands in front of what lies at its height.
  EXPECT_GT(BottomRhw(polys[0]), 0.0f);
  render->m_shadow = 0;
  EXPECT_EQ(Draw().size(), withoutShadow);
  render->m_shadow = 1;
  render->m_viewState.groundHeight = [](float, float, float&) { return false; };
  EXPECT_EQ(Draw().size(), withoutShadow);
}

}  // namespace

// The layered drawing of a player character on the recording device: which layer each slot shows
// and in what order, the filters, the attach-point alignment, the held-back headgears, the depth
// offsets and the garment passes. Each layer's clip has its own red byte, so a drawn quad tells
// which layer it came from.
#include "actors/funcrenderbodylayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "3dlib/actdraw.h"
#include "3dlib/renderer.h"
#include "3dlib/renderoptions.h"
#include "actors/pc.h"
#include "actors/player.h"
#include "context/layerpriority.h"
#include "resources/actres.h"
#include "resources/resourcecache.h"
#include "support/pc_fixture.h"

namespace {

using kestest::ActLayerDesc;
using kestest::PcActionFile;

constexpr int kFirstHeadgear = 11;  // bottom 11, top 12, middle 13

int RedOf(uint32_t color) { return static_cast<int>(color >> 16 & 0xFF); }
// The red byte a layer's clips carry.
uint8_t LayerRed(int layer) { return static_cast<uint8_t>(10 * layer + 5); }
int LayerOfRed(int red) { return (red - 5) / 10; }

ActLayerDesc Clip(int layer, int sprIndex = 0, float scale = 1.0f) {
  ActLayerDesc clip;
  clip.sprIndex = sprIndex;
  clip.r = LayerRed(layer);
  clip.width = clip.height = 8;
  clip.xScale = clip.yScale = scale;
  return clip;
}

struct Quad {
  int layer = -1;
  float left = 0, top = 0, topRhw = 0, bottomRhw = 0;
  uint32_t alpha = 0;
};

class BodyLayerTest : public kestest::PcTest {
 protected:
  void SetUp() override {
    PcTest::SetUp();
    WriteImf(true);
    pc = std::make_unique<CPc>();
    pc->m_pos = {0, 0, 100};
    pc->m_sex = kSex;
    pc->m_imfName = m_imfName;
    pc->m_isPickable = 1;
    // Body anchor (10, -40), head anchor (2, -5): the head sits 8 right and 35 up of its own place.
    SetLayer(kPcLayerBody, PcActionFile({Clip(0)}, 10, -40));
    SetLayer(kPcLayerHead, PcActionFile({Clip(1, -1), Clip(1)}, 2, -5));
    for (int layer : {kPcLayerAccessoryBottom, kPcLayerAccessoryTop, kPcLayerAccessoryMid, kPcLayerHelmRobe}) {
      SetLayer(layer, PcActionFile({Clip(layer)}, 2, -5));
    }
    for (int layer : {kPcLayerWeapon, kPcLayerWeaponLight, kPcLayerShield}) {
      SetLayer(layer, PcActionFile({Clip(layer)}, 0, 0));
    }
    Face(80, 80);
  }
  void TearDown() override {
    pc.reset();
    // A case that turns the scene leaves it upright for the next.
    RenderOptions.Overlays.distortionCount = 0;
    RenderOptions.Overlays.distortionMode = 0;
    PcTest::TearDown();
  }
  void SetLayer(int layer, const kestest::Bytes& act) {
    const std::string stem = "pc_test_layer" + std::to_string(layer) + "_" + std::to_string(++m_written);
    WritePair(stem + ".act", stem + ".spr", act);
    pc->SetLayerAct(layer, stem + ".act");
    pc->SetLayerSpr(layer, stem + ".spr");
  }
  // A layer order giving the head priority 1 (drawn first) or the body; without the head's
  // priority the head has priority 2, which no slot asks for.
  void WriteImf(bool bodyFirst, bool withHead = true, int frames = 1) {
    kestest::ImfLayers layers(2);
    const auto f = static_cast<size_t>(frames);
    layers[0].assign(104, std::vector<kestest::ImfMotion>(f, {bodyFirst ? 1 : 0, 0, 0}));
    layers[1].assign(104, std::vector<kestest::ImfMotion>(f, {!withHead ? 2 : bodyFirst ? 0 : 1, 0, 0}));
    const std::string name = "pc_test" + std::to_string(++m_written) + ".imf";
    Write(name, kestest::MakeImf(1.01f, layers), "imf\\");
    if (pc) pc->m_imfName = name;
    m_imfName = name;
  }
  void Face(int baseAction, int action) {
    pc->m_baseAction = baseAction;
    pc->m_curAction = action;
    pc->m_curMotion = 0;
  }
  void WearHeadgears(int bottom, int top, int mid) {
    pc->m_accessoryBottom = bottom;
    pc->m_accessoryTop = top;
    pc->m_accessoryMid = mid;
  }
  std::vector<int> Visit() {
    FuncRenderBodyLayer drawer(pc.get());
    drawer.Draw(CMatrix(), 0, 0);
    Flush();
    std::vector<int> ids;
    for (int i = 0; i < drawer.VisitedCount(); ++i) ids.push_back(drawer.Visited(i));
    return ids;
  }
  // The quads drawn, by layer.
  std::map<int, Quad> Draw() {
    pc->RenderLayered(CMatrix(), 0, 0);
    std::map<int, Quad> quads;
    for (const kestest::DrawState& d : Flush()) {
      Quad q;
      q.layer = LayerOfRed(RedOf(d.vertices[0].diffuse));
      q.left = std::min(d.vertices[0].x, d.vertices[1].x);
      q.top = d.vertices[0].y;
      q.topRhw = d.vertices[0].rhw;
      q.bottomRhw = d.vertices[2].rhw;
      q.alpha = d.vertices[0].diffuse >> 24;
      EXPECT_EQ(quads.count(q.layer), 0u) << "layer " << q.layer << " drawn twice";
      quads[q.layer] = q;
    }
    return quads;
  }
  static std::vector<int> Layers(const std::map<int, Quad>& quads) {
    std::vector<int> layers;
    for (const auto& [layer, quad] : quads) layers.push_back(layer);
    return layers;
  }

  std::unique_ptr<CPc> pc;

 private:
  int m_written = 0;
  std::string m_imfName;
};

// A character on the eye's plane, or so near to it that its scales would run past every float (a
// place from outside gone wrong, a camera inside it), is drawn as one behind the eye: nothing, with
// a defined screen place and zoom; one a little farther is drawn with finite corners and depths.
TEST_F(BodyLayerTest, ACharacterOnTheEyesPlaneDrawsNothingAndTakesADefinedPlace) {
  struct Case {
    CVec3 at;
    bool drawn;
  };
  const Case cases[] = {{{0, 0, 0}, false},      {{0, 0, -0.0f}, false}, {{0, 0, 1e-30f}, false},
                        {{3, -2, 1e-7f}, false}, {{0, 0, 0.5f}, true},   {{0, 0, 100}, true}};
  for (const Case& c : cases) {
    pc->m_pos = c.at;
    pc->m_screenZoom = 0;
    pc->RenderLayered(CMatrix(), 0, 0);
    const auto draws = Flush();
    EXPECT_EQ(!draws.empty(), c.drawn) << c.at.z;
    for (const kestest::DrawState& d : draws) {
      for (const gfx::ScreenVertex2& v : d.vertices) {
        EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && std::isfinite(v.rhw))
            << c.at.z << ": " << v.x << " " << v.y << " " << v.z << " " << v.rhw;
      }
    }
    EXPECT_TRUE(std::isfinite(pc->m_screenZoom)) << c.at.z;
  }
}

TEST_F(BodyLayerTest, SlotsVisitLayersByFacingAndLayerOrder) {
  struct Case {
    bool bodyFirst;
    int baseAction, action;
    std::vector<int> visited;
  };
  const Case cases[] = {
      {false, 80, 80, {1, 4, 0, 3, 2, 8, 5, 6, 7}},
      {true, 80, 80, {0, 1, 4, 3, 2, 8, 5, 6, 7}},
      {true, 80, 83, {7, 0, 1, 4, 3, 2, 8, 5, 6}},  // turned away: shield first, light last
      {true, 80, 88, {}},                           // no facing of this row
  };
  for (const Case& c : cases) {
    WriteImf(c.bodyFirst);
    Face(c.baseAction, c.action);
    EXPECT_EQ(Visit(), c.visited) << c.bodyFirst << " " << c.action;
  }
}

TEST_F(BodyLayerTest, ALayerOrderWithoutThePrioritySkipsItsSlot) {
  WriteImf(true, false);
  EXPECT_EQ(Visit(), (std::vector<int>{0, 4, 3, 2, 8, 5, 6, 7}));
  EXPECT_EQ(FuncRenderBodyLayer::GetLayerIndexByDirection(nullptr, 9, 0, 0, 0), kPcLayerNone);
  EXPECT_EQ(FuncRenderBodyLayer::GetLayerIndexByDirection(nullptr, 0, 8, 0, 0), kPcLayerNone);
  EXPECT_EQ(FuncRenderBodyLayer::GetLayerIndexByDirection(nullptr, 0, 0, 8, 0), kPcLayerNone);
}

TEST_F(BodyLayerTest, WeaponShieldAndLightOnlyInWeaponRowsAndNeverForBabiesWeapons) {
  struct Case {
    int baseAction;
    int32_t baby;
    std::vector<int> drawn;
  };
  const Case cases[] = {
      {80, 0, {0, 1, 5, 6, 7}}, {32, 0, {0, 1, 5, 6, 7}}, {0, 0, {0, 1}}, {16, 0, {0, 1}}, {80, 1, {0, 1, 7}}};
  for (const Case& c : cases) {
    Face(c.baseAction, c.baseAction);
    pc->m_isBaby = c.baby;
    EXPECT_EQ(Layers(Draw()), c.drawn) << c.baseAction << " baby " << c.baby;
  }
}

TEST_F(BodyLayerTest, HeadgearsStackInPriorityOrderInFrontOfEverything) {
  Lua("priorities[11] = 5; priorities[12] = 2; priorities[13] = -1");
  WearHeadgears(kFirstHeadgear, kFirstHeadgear + 1, kFirstHeadgear + 2);
  auto quads = Draw();
  EXPECT_EQ(Layers(quads), (std::vector<int>{0, 1, 2, 3, 5, 6, 7})) << "priority -1 is not drawn";
  float deepest = 0;
  for (int layer : {0, 1}) deepest = std::max(deepest, quads[layer].topRhw);
  const float top1 = quads[3].topRhw;
  EXPECT_GT(top1, deepest);
  EXPECT_NEAR(quads[2].topRhw - top1, 1e-6f, 2e-7f) << "priority 5 one step in front of priority 2";

  Lua("priorities[11] = 4; priorities[12] = 4; priorities[13] = 4");
  quads = Draw();
  const std::vector<int> layers = Layers(quads);
  EXPECT_EQ(std::count_if(layers.begin(), layers.end(), [](int l) { return l >= 2 && l <= 4; }), 1)
      << "a taken priority keeps its first headgear";
  EXPECT_EQ(quads.count(kPcLayerAccessoryMid), 1u) << "the middle headgear's slot comes first";
}

TEST_F(BodyLayerTest, ARememberedStackingAnswerFollowsTheFacingAndTheHeadgear) {
  // Headgear 12 has a place facing 0 only, 13 none, 14 every facing.
  Lua("function GetLayerPriority(direction, layer, id) "
      "if (id == 12 and direction == 0) or id == 14 then return 3 end return -1 end");
  struct Case {
    int action;
    int32_t top;
    bool drawn;
  };
  const Case cases[] = {{80, 12, true}, {81, 12, false}, {80, 12, true}, {80, 13, false},
                        {80, 14, true}, {81, 14, true},  {81, 12, false}};
  for (const Case& c : cases) {
    Face(80, c.action);
    WearHeadgears(0, c.top, 0);
    EXPECT_EQ(Draw().count(kPcLayerAccessoryTop), c.drawn ? 1u : 0u) << "row " << c.action << ", headgear " << c.top;
  }
  // Tables written again: the remembered answer goes with them.
  Lua("function GetLayerPriority(direction, layer, id) return -1 end");
  EXPECT_EQ(Draw().count(kPcLayerAccessoryTop), 0u);
}

TEST_F(BodyLayerTest, TheMaskHidesTheHeadButItsAnchorStillPlacesTheHeadgears) {
  Lua("priorities[331] = 1; priorities[12] = 2");
  WearHeadgears(0, kFirstHeadgear + 1, 0);
  const auto plain = Draw();
  WearHeadgears(331, kFirstHeadgear + 1, 0);
  const auto masked = Draw();
  EXPECT_EQ(masked.count(kPcLayerHead), 0u);
  ASSERT_EQ(masked.count(kPcLayerAccessoryTop), 1u);
  EXPECT_FLOAT_EQ(masked.at(kPcLayerAccessoryTop).left, plain.at(kPcLayerAccessoryTop).left);
  EXPECT_FLOAT_EQ(masked.at(kPcLayerAccessoryTop).top, plain.at(kPcLayerAccessoryTop).top);
  EXPECT_EQ(masked.count(kPcLayerAccessoryBottom), 1u);
}

TEST_F(BodyLayerTest, HeadAndHeadgearsLineUpOnTheAttachPoints) {
  // Headgear anchor (1, -3) magnified twice: (2 - 1 + 8, -5 + 3 - 35) halved toward zero = (4, -18).
  Lua("priorities[12] = 1");
  SetLayer(kPcLayerAccessoryTop, PcActionFile({Clip(3, 0, 2.0f)}, 1, -3));
  WearHeadgears(0, kFirstHeadgear + 1, 0);
  FuncRenderBodyLayer drawer(pc.get());
  drawer.Draw(CMatrix(), 0, 0);
  EXPECT_EQ(drawer.HeadOffsetX(), 8);
  EXPECT_EQ(drawer.HeadOffsetY(), -35);
  Flush();
  const auto quads = Draw();
  const Quad& body = quads.at(kPcLayerBody);
  const Quad& head = quads.at(kPcLayerHead);
  const Quad& gear = quads.at(kPcLayerAccessoryTop);
  const float unit = (head.left - body.left) / 8.0f;  // both 8 wide: the head moved 8 pixels
  ASSERT_GT(unit, 0.0f);
  EXPECT_NEAR((head.top - body.top) / unit, -35.0f, 0.01f);
  // The gear's offset is (4, -18) in its own pixels, twice as large on the screen, and the gear
  // itself is twice the size about its place.
  EXPECT_NEAR((gear.left - body.left) / unit, 8.0f - 4.0f, 0.01f);
  EXPECT_NEAR((gear.top - body.top) / unit, -36.0f - 4.0f, 0.01f);
}

// What one layered draw did, for comparing two draws exactly: every quad as the device got it (its
// vertices and states; the texture binding is left out, as the device is not told again of a
// texture still bound from the draw before), the layer ids visited, the head's offset, and what the
// character kept of the draw.
struct PlanDrawOutcome {
  std::vector<std::vector<uint32_t>> quads;
  std::vector<int> visited;
  int32_t headX = 0, headY = 0;
  bool drewAny = false;
  int32_t pendingSound = 0;
  std::string soundName;
  int32_t screenX = 0, screenY = 0;
  bool operator==(const PlanDrawOutcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const PlanDrawOutcome& o) {
  out << o.quads.size() << " quads:";
  for (const auto& q : o.quads) {
    out << "\n   ";
    for (uint32_t w : q) out << ' ' << std::hex << w << std::dec;
  }
  out << "\n visited";
  for (int id : o.visited) out << ' ' << id;
  return out << ", head (" << o.headX << ", " << o.headY << ")";
}

// A body of six frames whose attach point moves, and a weapon light whose frames make a sound.
kestest::Bytes PlanMovingBody() {
  kestest::ActFileDesc desc;
  std::vector<kestest::ActMotionDesc> motions(6);
  for (int m = 0; m < 6; ++m) {
    motions[static_cast<size_t>(m)].layers = {Clip(0)};
    motions[static_cast<size_t>(m)].layers[0].x = m;
    motions[static_cast<size_t>(m)].attachPoints = {{10 + 2 * m, -40 + m, 0}};
  }
  desc.actions.assign(104, motions);
  return kestest::WriteAct(desc);
}

// A head of six frames whose attach point differs from row to row, so that a frame shown from
// another row shows.
kestest::Bytes PlanRowedHead() {
  kestest::ActFileDesc desc;
  for (int a = 0; a < 104; ++a) {
    kestest::ActMotionDesc motion;
    motion.layers = {Clip(1, -1), Clip(1)};
    motion.attachPoints = {{3 + a % 5, -6, 0}};
    desc.actions.push_back(std::vector<kestest::ActMotionDesc>(6, motion));
  }
  return kestest::WriteAct(desc);
}

kestest::Bytes PlanSoundingLight() {
  kestest::ActFileDesc desc;
  kestest::ActMotionDesc motion;
  motion.layers = {Clip(kPcLayerWeaponLight)};
  motion.attachPoints = {{0, 0, 0}};
  motion.eventId = 0;
  desc.actions.assign(104, {motion});
  desc.events = {"blade.wav"};
  return kestest::WriteAct(desc);
}

class KeptPlanTest : public BodyLayerTest {
 protected:
  PlanDrawOutcome DrawOnce(FuncRenderBodyLayer::PlanUse use) {
    pc->m_hasPendingSound = 0;
    pc->m_pendingSoundName.clear();
    FuncRenderBodyLayer drawer(pc.get(), use);
    drawer.Draw(CMatrix(), drawKind, drawVariant);
    PlanDrawOutcome out;
    for (const kestest::DrawState& d : Flush()) {
      std::vector<uint32_t> words(d.vertices.size() * sizeof(gfx::ScreenVertex2) / sizeof(uint32_t));
      std::memcpy(words.data(), d.vertices.data(), words.size() * sizeof(uint32_t));
      words.insert(words.end(), std::begin(d.rs), std::end(d.rs));
      for (const auto& stage : d.tss) words.insert(words.end(), std::begin(stage), std::end(stage));
      out.quads.push_back(std::move(words));
    }
    for (int i = 0; i < drawer.VisitedCount(); ++i) out.visited.push_back(drawer.Visited(i));
    out.headX = drawer.HeadOffsetX();
    out.headY = drawer.HeadOffsetY();
    out.drewAny = drawer.DrewAny();
    out.pendingSound = pc->m_hasPendingSound;
    out.soundName = pc->m_pendingSoundName;
    out.screenX = pc->m_screenX;
    out.screenY = pc->m_screenY;
    return out;
  }
  // After a change: the kept plan's draw (which must see the change), the next one (which
  // replays it), the one after (which files again what that one filed, its records checked), the
  // one after that (which files them again unchecked) and a draw that works everything out anew
  // file the same.
  void ExpectSameAfter(const std::string& what) {
    const PlanDrawOutcome first = DrawOnce(FuncRenderBodyLayer::kUsePlan);
    const PlanDrawOutcome again = DrawOnce(FuncRenderBodyLayer::kUsePlan);
    const PlanDrawOutcome third = DrawOnce(FuncRenderBodyLayer::kUsePlan);
    const PlanDrawOutcome fourth = DrawOnce(FuncRenderBodyLayer::kUsePlan);
    const PlanDrawOutcome fresh = DrawOnce(FuncRenderBodyLayer::kWithoutPlan);
    EXPECT_FALSE(fresh.quads.empty() && fresh.visited.empty()) << what;
    EXPECT_EQ(first, fresh) << what;
    EXPECT_EQ(again, fresh) << what;
    EXPECT_EQ(third, fresh) << what;
    EXPECT_EQ(fourth, fresh) << what;
  }
  // Every sprite page cell's use stamp set to a mark; then the cells a draw stamped.
  static constexpr uint32_t kUnusedMark = 0xA5A5A5A5u;
  static void MarkCellsUnused() {
    const CFrameRenderer& renderer = *InstanceCFrameRenderer();
    for (int c = 0; c < CFrameRenderer::kSpriteClassCount; ++c) {
      for (const auto& page : renderer.SpritePages(c))
        std::fill(page->slotLastUse.begin(), page->slotLastUse.end(), kUnusedMark);
    }
  }
  static std::vector<const uint32_t*> StampedCells() {
    std::vector<const uint32_t*> stamped;
    const CFrameRenderer& renderer = *InstanceCFrameRenderer();
    for (int c = 0; c < CFrameRenderer::kSpriteClassCount; ++c) {
      for (const auto& page : renderer.SpritePages(c)) {
        for (const uint32_t& stamp : page->slotLastUse) {
          if (stamp != kUnusedMark) stamped.push_back(&stamp);
        }
      }
    }
    return stamped;
  }
  int drawKind = 0, drawVariant = 0;
};

TEST_F(KeptPlanTest, TheKeptPlanFilesWhatADrawWorkedOutAnewFiles) {
  Lua("priorities[11] = 5; priorities[12] = 2; priorities[13] = 7; priorities[14] = 3");
  WriteImf(true, true, 6);
  SetLayer(kPcLayerBody, PlanMovingBody());
  SetLayer(kPcLayerWeaponLight, PlanSoundingLight());
  WearHeadgears(kFirstHeadgear, kFirstHeadgear + 1, kFirstHeadgear + 2);
  ExpectSameAfter("first draw");
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  const Change changes[] = {
      {"turned away", [&] { Face(80, 83); }},
      {"another facing", [&] { Face(80, 81); }},
      {"next frame", [&] { pc->m_curMotion = 1; }},
      {"last frame", [&] { pc->m_curMotion = 2; }},
      {"a row without weapons", [&] { Face(0, 2); }},
      {"back to the weapon row", [&] { Face(80, 80); }},
      {"other headgears", [&] { WearHeadgears(kFirstHeadgear + 3, kFirstHeadgear + 1, 0); }},
      {"the mask", [&] { WearHeadgears(331, kFirstHeadgear + 1, kFirstHeadgear + 2); }},
      {"the hair band", [&] { WearHeadgears(kFirstHeadgear, 0, 185); }},
      {"another middle headgear", [&] { pc->m_accessoryMid = kFirstHeadgear + 2; }},
      {"another upper headgear", [&] { pc->m_accessoryTop = kFirstHeadgear + 3; }},
      {"stacking answers rewritten", [&] { Lua("priorities[11] = 2; priorities[185] = 5"); }},
      {"the same answers forgotten", [&] { LayerPriorityCache.Reset(); }},
      {"a new head file", [&] { SetLayer(kPcLayerHead, PlanRowedHead()); }},
      {"the head's actions replaced in place",
       [&] {
         CActRes* act = pc->GetLayerAct(kPcLayerHead);
         std::vector<std::vector<CActFrame>> actions(104, std::vector<CActFrame>(6, act->GetMotion(80, 0)));
         for (size_t a = 0; a < actions.size(); ++a) {
           for (CActFrame& frame : actions[a]) frame.m_attachPoints[0].m_x = 5 + static_cast<int>(a % 3);
         }
         act->SetActions(std::move(actions));
       }},
      {"the head in front of the body", [&] { WriteImf(false, true, 6); }},
      {"a baby", [&] { pc->m_isBaby = 1; }},
      {"grown up", [&] { pc->m_isBaby = 0; }},
      {"the other sex", [&] { pc->m_sex = 1 - pc->m_sex; }},
      {"a helm garment", [&] { pc->m_robe = 14, pc->m_isHelmRobe = 1; }},
      {"no garment", [&] { pc->m_robe = 0, pc->m_isHelmRobe = 0; }},
      {"riding", [&] { pc->m_option = 1u << 5, Face(0, 1); }},
      {"off the mount", [&] { pc->m_option = 0, Face(80, 80); }},
      {"the orc face", [&] { pc->m_option = 1u << 11; }},
      {"plain again", [&] { pc->m_option = 0; }},
      {"a special job's late row", [&] { pc->m_job = 4046, Face(88, 88), pc->m_curMotion = 1; }},
      {"its remapped frame", [&] { Face(88, 89), pc->m_curMotion = 4; }},
      {"the frame the other sex remaps", [&] { pc->m_curMotion = 3; }},
      {"that sex", [&] { pc->m_sex = 1 - pc->m_sex; }},
      {"a plain job on that frame", [&] { pc->m_job = kJob; }},
      {"a plain job again", [&] { pc->m_job = kJob, Face(80, 80); }},
      {"the camera farther", [&] { view.m_distance = 400; }},
      {"the camera nearer", [&] { view.m_distance = 300; }},
      {"moved",
       [&] {
         pc->m_pos = {3, 0, 120};
       }},
      {"scaled", [&] { pc->m_scale = 1.5f; }},
      {"half transparent", [&] { pc->m_color = 0x80FFFFFF; }},
      {"opaque", [&] { pc->m_color = 0xFFFFFFFF; }},
      {"shaded", [&] { pc->m_shadeFlags[1] = 1; }},
      {"unshaded", [&] { pc->m_shadeFlags[1] = 0; }},
      {"flashing", [&] { pc->m_renderFlags = kRenderFxFlash, pc->m_effectTick = 3; }},
      {"flashing on", [&] { pc->m_effectTick = 7; }},
      {"spinning", [&] { pc->m_renderFlags = kRenderFxSpin, pc->m_effectTick = 4; }},
      {"still", [&] { pc->m_renderFlags = 0; }},
      {"a copy's special flags", [&] { drawKind = 1, drawVariant = 2; }},
      {"a copy's additive weapon", [&] { drawVariant = 1; }},
      {"the character itself", [&] { drawKind = 0, drawVariant = 0; }},
      {"a depth bias", [&] { pc->m_depthBias = 2; }},
      {"filed over the scene", [&] { pc->m_extraPolyFlags = 0x200; }},
      {"filed with the scene", [&] { pc->m_extraPolyFlags = 0; }},
      {"the scene turned",
       [&] { RenderOptions.Overlays.distortionCount = 1, RenderOptions.Overlays.distortionMode = 2; }},
      {"the scene upright",
       [&] { RenderOptions.Overlays.distortionCount = 0, RenderOptions.Overlays.distortionMode = 0; }},
      {"the sprite pages placed anew", [&] { ++g_spritePlacementEpoch; }},
      {"the body's action file drawn with another sprite",
       [&] {
         DrawActFrame(0, 0, pc->GetLayerAct(kPcLayerBody), pc->GetLayerSpr(kPcLayerShield), pc->m_curAction,
                      pc->m_curMotion, 1.0f, 0, 0xFFFFFFFF, kRenderScreenQuad);
         Flush();  // that quad is not the character's
       }},
      {"not pickable", [&] { pc->m_isPickable = 0; }},
      {"a body palette",
       [&] {
         kestest::Bytes pal(1024, 0);
         pal[4] = 30, pal[5] = 200, pal[6] = 90;
         Write("pc_plan_body.pal", pal, "palette\\");
         pc->m_bodyPalette = 1;
         pc->m_paletteName = "pc_plan_body.pal";
       }},
      {"the sprite's own colours", [&] { pc->m_bodyPalette = 0; }},
      {"a weapon taken off", [&] { pc->SetLayerAct(kPcLayerWeapon, ""); }},
  };
  for (const Change& change : changes) {
    change.apply();
    ExpectSameAfter(change.what);
  }
}

TEST_F(KeptPlanTest, AFiledAgainDrawKeepsItsSpriteCellsInUse) {
  WearHeadgears(kFirstHeadgear, kFirstHeadgear + 1, kFirstHeadgear + 2);
  for (int i = 0; i < 4; ++i) DrawOnce(FuncRenderBodyLayer::kUsePlan);
  MarkCellsUnused();
  DrawOnce(FuncRenderBodyLayer::kWithoutPlan);
  const std::vector<const uint32_t*> workedOut = StampedCells();
  EXPECT_FALSE(workedOut.empty());
  MarkCellsUnused();
  DrawOnce(FuncRenderBodyLayer::kUsePlan);
  EXPECT_EQ(StampedCells(), workedOut) << "the draw that files its kept quads unchecked";
  // Another sprite drawn with the body's action file takes over the body's records: the next draw
  // checks them, takes them back and stamps its own cells, not that sprite's.
  DrawActFrame(0, 0, pc->GetLayerAct(kPcLayerBody), pc->GetLayerSpr(kPcLayerShield), pc->m_curAction, pc->m_curMotion,
               1.0f, 0, 0xFFFFFFFF, kRenderScreenQuad);
  Flush();
  MarkCellsUnused();
  DrawOnce(FuncRenderBodyLayer::kUsePlan);
  EXPECT_EQ(StampedCells(), workedOut) << "after another sprite used the body's records";
  const CActRes& body = *pc->GetLayerAct(kPcLayerBody);
  const CActDrawMotion drawn = body.FindDrawMotion(pc->m_curAction, pc->m_curMotion);
  ASSERT_NE(drawn.records, nullptr);
  EXPECT_EQ(drawn.records[drawn.slot].generation,
            body.DrawGeneration(pc->GetLayerSpr(kPcLayerBody), g_spritePlacementEpoch))
      << "the body's records hold for the body's sprite again";
  MarkCellsUnused();
  DrawOnce(FuncRenderBodyLayer::kUsePlan);
  EXPECT_EQ(StampedCells(), workedOut) << "unchecked again";
}

TEST_F(KeptPlanTest, AReplayedDrawSoundsTheWeaponLightAgain) {
  SetLayer(kPcLayerWeaponLight, PlanSoundingLight());
  pc->RenderLayered(CMatrix(), 0, 0);
  Flush();
  pc->m_hasPendingSound = 0;
  pc->m_pendingSoundName.clear();
  pc->RenderLayered(CMatrix(), 0, 0);
  EXPECT_FALSE(Flush().empty());
  EXPECT_EQ(pc->m_hasPendingSound, 1) << "the weapon light's frame sounds every draw";
  EXPECT_EQ(pc->m_pendingSoundName, "blade.wav");
}

TEST_F(BodyLayerTest, OutsideFilesThatDoNotFitAreSkippedNotIndexedPast) {
  // A body clip naming sprite image 5 of a one-image sprite, a head frame of one clip.
  SetLayer(kPcLayerBody, PcActionFile({Clip(0, 5)}, 10, -40));
  SetLayer(kPcLayerHead, PcActionFile({Clip(1)}, 2, -5));
  Lua("priorities[12] = 1");
  WearHeadgears(0, kFirstHeadgear + 1, 0);
  EXPECT_EQ(Layers(Draw()), (std::vector<int>{5, 6, 7})) << "no head, so no headgear either";
  // Frames without attach points stay where their own frames put them.
  SetLayer(kPcLayerBody, PcActionFile({Clip(0)}, 0, 0));
  kestest::ActFileDesc bare;
  kestest::ActMotionDesc motion;
  motion.layers = {Clip(1, -1), Clip(1)};
  bare.actions.assign(104, {motion});
  SetLayer(kPcLayerHead, kestest::WriteAct(bare));
  FuncRenderBodyLayer drawer(pc.get());
  drawer.Draw(CMatrix(), 0, 0);
  EXPECT_EQ(drawer.HeadOffsetX(), 0);
  EXPECT_EQ(drawer.HeadOffsetY(), 0);
  EXPECT_TRUE(drawer.DrewAny());
}

TEST_F(BodyLayerTest, AMonsterDisguiseDrawsTheBodyLayerAlone) {
  pc->m_appearanceJob[0] = 1002;
  EXPECT_EQ(Layers(Draw()), (std::vector<int>{0}));
  // Standing in state 3, the disguise shows the monster's row of that state at its last frame.
  pc->m_state = 3;
  EXPECT_EQ(Layers(Draw()), (std::vector<int>{0}));
  EXPECT_EQ(pc->m_curAction, CGameActor::MonsterActionForState(3));
  EXPECT_EQ(pc->m_curMotion, 0);
}

TEST_F(BodyLayerTest, TheDisguiseKeepsAQuarterOfTheTallestBodyDrawn) {
  pc->m_appearanceJob[0] = 1002;
  EXPECT_EQ(pc->m_disguiseHeight, 0.0f);
  struct Case {
    int imageHeight;
    bool grows;
  };
  float kept = 0;
  for (const Case c : {Case{16, true}, Case{8, false}, Case{24, true}}) {
    const std::string stem = "pc_test_disguise" + std::to_string(c.imageHeight);
    WritePair(stem + ".act", stem + ".spr", PcActionFile({Clip(0)}, 0, 0), kestest::PcSpriteFile(8, c.imageHeight));
    pc->SetLayerAct(kPcLayerBody, stem + ".act");
    pc->SetLayerSpr(kPcLayerBody, stem + ".spr");
    pc->RenderLayered(CMatrix(), 0, 0);
    const std::vector<kestest::DrawState> draws = Flush();
    ASSERT_EQ(draws.size(), 1u);
    const float quarter = (draws[0].vertices[2].y - draws[0].vertices[0].y) / 4;
    ASSERT_GT(quarter, 0.0f);
    if (c.grows) kept = quarter;
    EXPECT_FLOAT_EQ(pc->m_disguiseHeight, kept) << "image height " << c.imageHeight;
  }
}

// Where the body layer's image comes from on the sprite pages: its first corner's place.
struct Placement {
  bool drawn = false;
  float u = 0, v = 0;
  bool operator==(const Placement&) const = default;
};

TEST_F(BodyLayerTest, ABodyPaletteOfItsOwnDrawsTheImageInThatPalette) {
  auto bodyPlacement = [this] {
    pc->RenderLayered(CMatrix(), 0, 0);
    Placement found;
    for (const kestest::DrawState& d : Flush()) {
      if (LayerOfRed(RedOf(d.vertices[0].diffuse)) != kPcLayerBody) continue;
      found = {true, d.vertices[0].u1, d.vertices[0].v1};
    }
    return found;
  };
  const Placement own = bodyPlacement();
  ASSERT_TRUE(own.drawn);
  kestest::Bytes pal(1024, 0);
  pal[4] = 30, pal[5] = 200, pal[6] = 90;  // entry 1, the image's colour, turns green
  Write("pc_test_body.pal", pal, "palette\\");
  pc->m_bodyPalette = 1;
  pc->m_paletteName = "pc_test_body.pal";
  const Placement other = bodyPlacement();
  ASSERT_TRUE(other.drawn);
  EXPECT_NE(other, own) << "the body palette's placement";
  // Palette 0 is the sprite's own again.
  pc->m_bodyPalette = 0;
  EXPECT_EQ(bodyPlacement(), own);
}

TEST_F(BodyLayerTest, TheDisguiseSwitchDrawsAMonsterFromTheMonsterFolder) {
  // The three monsters, named by the script, under the monster folder of the packs' code page.
  Lua("function ReqJobName(job) return 'disguise' .. job end");
  context->LoadJobNamesEnglish();  // monster names are asked of the script from here on
  for (int32_t job : {1312, 1389, 1272}) {
    const std::string base = "\xB8\xF3\xBD\xBA\xC5\xCD\\disguise" + std::to_string(job);  // "몬스터\"
    WritePair(base + ".act", base + ".spr", PcActionFile({Clip(9)}, 0, 0));
  }
  context->m_actorView.m_disguiseSwitch = 1;
  pc->RenderBody(CMatrix(), 1);
  std::vector<int> drawn;
  for (const kestest::DrawState& d : Flush()) drawn.push_back(LayerOfRed(RedOf(d.vertices[0].diffuse)));
  EXPECT_EQ(drawn, (std::vector<int>{9}));
  context->m_actorView.m_disguiseSwitch = 0;
}

TEST_F(BodyLayerTest, DepthOffsetsByLayerAndCameraDistance) {
  struct Case {
    float distance;
    int layer;
    float top, bottom;
  };
  const Case cases[] = {
      {300, kPcLayerHead, 6e-6f, 6e-6f},
      {400, kPcLayerHead, 0, 0},
      {300, kPcLayerWeapon, 6e-5f, 6e-5f},
      {400, kPcLayerWeapon, 6e-5f, 6e-5f},
      {300, kPcLayerBody, 0, 0},
      {300, kPcLayerShield, 0, 0},
      {300, kPcLayerAccessoryTop, 4e-5f, 1e-4f},
      {400, kPcLayerAccessoryTop, 0, 4.5e-5f},
      {300, kPcLayerAccessoryBottom, 2.7e-5f, 2.7e-5f},
      {319, kPcLayerAccessoryMid, 3e-5f, 3e-5f},
      {320, kPcLayerAccessoryMid, 0, 0},
      {300, kPcLayerHelmRobe, 0, 0},
  };
  for (const Case& c : cases) {
    view.m_distance = c.distance;
    LayerQuad quad;
    quad.topRhw = quad.bottomRhw = 0.5f;
    if (c.layer >= 2 && c.layer != 5 && c.layer != 6 && c.layer != 7) {
      pc->AdjustHeadgearDepth(c.layer, quad);
    } else {
      pc->AdjustLayerDepth(c.layer, quad);
    }
    EXPECT_NEAR(quad.topRhw - 0.5f, c.top, 1e-7f) << c.distance << " layer " << c.layer;
    EXPECT_NEAR(quad.bottomRhw - 0.5f, c.bottom, 1e-7f) << c.distance << " layer " << c.layer;
  }
}

TEST(BodyLayerSounds, OnlyTheWeaponLightsWaveEventsPlay) {
  CActRes act;
  act.m_events = {"blade.wav", "swing", ""};
  struct Case {
    int layer, event;
    bool valid;
  };
  const Case cases[] = {{6, 0, true}, {6, 1, false}, {6, 2, false}, {6, -1, false}, {5, 0, false}, {6, 9, false}};
  for (const Case& c : cases) {
    const char* name = nullptr;
    EXPECT_EQ(FuncRenderBodyLayer::GetFrameSoundEvent(c.layer, act, c.event, name), c.valid) << c.layer << c.event;
    if (c.valid) {
      EXPECT_STREQ(name, "blade.wav");
    }
  }
}

class RobePassTest : public BodyLayerTest {
 protected:
  static constexpr int32_t kRobe = 4;
  void SetUp() override {
    BodyLayerTest::SetUp();
    std::string act, spr;
    Paths().GetRobePath(act, kSpritePathAct, kJob, kSex, kRobe, 0);
    Paths().GetRobePath(spr, kSpritePathSpr, kJob, kSex, kRobe, 0);
    WritePair(act, spr, PcActionFile({Clip(9)}, 0, 0));
    robeAct = act;
    Face(0, 0);
  }
  std::string robeAct;
};

TEST_F(RobePassTest, TheGarmentIsDrawnInTheOnePassTheScriptsChoose) {
  struct Case {
    int32_t robe;
    const char* onTop;
    int action;
    bool drawn;
  };
  const Case cases[] = {{kRobe, "true", 0, true},   {kRobe, "false", 0, true},  {0, "true", 0, false},
                        {kRobe, "true", 64, false}, {kRobe, "true", 71, false}, {5, "true", 0, false}};
  for (const Case& c : cases) {
    Lua((std::string("onTop[") + std::to_string(c.robe) + "] = " + c.onTop).c_str());
    pc->m_robe = c.robe;
    Face(c.action, c.action);
    const auto quads = Draw();
    EXPECT_EQ(quads.count(9), c.drawn ? 1u : 0u) << c.robe << " " << c.onTop << " " << c.action;
    if (!c.drawn || quads.count(kPcLayerBody) == 0) continue;
    // Over the body it lies in front of it; behind everything it lies behind it.
    if (std::string(c.onTop) == "true") {
      EXPECT_GT(quads.at(9).topRhw, quads.at(kPcLayerBody).topRhw);
    } else {
      EXPECT_LT(quads.at(9).topRhw, quads.at(kPcLayerBody).topRhw);
    }
  }
}

TEST_F(RobePassTest, ThePulseGoesIntoTheDrawnQuadNotIntoTheSharedActionFile) {
  context->m_transparentItems[kRobe] = {120, 120, 1000};
  pc->m_robe = kRobe;
  const auto quads = Draw();
  ASSERT_EQ(quads.count(9), 1u);
  EXPECT_EQ(quads.at(9).alpha, 120u);
  const auto* act = dynamic_cast<CActRes*>(InstanceCResourceCache()->GetRes(robeAct.c_str()));
  ASSERT_NE(act, nullptr);
  EXPECT_EQ(act->GetMotion(0, 0).GetSprClip(0).m_a, 255) << "every other wearer shares the file";
}

TEST_F(RobePassTest, ATopLayerGarmentLiesOverEverythingButTheHeadgears) {
  Lua("topLayer[4] = true");
  pc->m_robe = kRobe;
  struct Case {
    float distance, lift;
  };
  for (const Case c : {Case{300, 2.51e-4f}, Case{400, 1.1e-4f}}) {
    view.m_distance = c.distance;
    const auto quads = Draw();
    ASSERT_EQ(quads.count(9), 1u);
    for (int layer : {0, 1}) EXPECT_GT(quads.at(9).topRhw, quads.at(layer).topRhw) << c.distance;
  }
}

TEST_F(BodyLayerTest, SpecialJobsShowTheHeadOfAStandingRowOnSomeLateFrames) {
  struct Case {
    int32_t sex;
    int action, frame, layer;
    bool remapped;
    int row;
  };
  const Case cases[] = {{0, 88, 4, 1, true, 6},   {0, 89, 5, 2, true, 5},   {1, 90, 4, 4, true, 7},
                        {0, 92, 5, 3, true, 1},   {1, 95, 3, 1, true, 2},   {0, 97, 1, 1, true, 0},
                        {1, 99, 1, 1, true, 6},   {0, 103, 1, 1, true, 2},  {0, 88, 3, 1, false, 88},
                        {1, 88, 5, 1, false, 88}, {0, 88, 4, 0, false, 88}, {0, 88, 4, 5, false, 88},
                        {0, 87, 4, 1, false, 87}};
  CActRes act;
  pc->m_job = 4046;
  for (const Case& c : cases) {
    pc->m_sex = c.sex;
    pc->m_curAction = c.action;
    pc->m_curMotion = c.frame;
    int action = -1, frame = -1;
    bool remapped = false;
    pc->GetLayerMotion(c.layer, act, action, frame, remapped);
    EXPECT_EQ(remapped, c.remapped) << c.action << "/" << c.frame << " layer " << c.layer;
    EXPECT_EQ(action, c.row) << c.action << "/" << c.frame;
  }
  pc->m_isBaby = 1;
  pc->m_sex = 0;
  pc->m_curAction = 88;
  pc->m_curMotion = 4;
  int action = 0, frame = 0;
  bool remapped = true;
  pc->GetLayerMotion(1, act, action, frame, remapped);
  EXPECT_FALSE(remapped) << "not for babies";
}

TEST_F(BodyLayerTest, TheWorldsPlayerIsACharacterWithTheContextsLook) {
  context->m_job = 7;
  context->SetSex(1);
  context->m_accountId = 2000001;
  world->CreatePlayer();
  ASSERT_NE(world->m_player, nullptr);
  const CPc& player = *world->m_player;
  EXPECT_EQ(player.m_gid, 2000001);
  EXPECT_EQ(player.m_baseJob, 7);
  EXPECT_EQ(player.m_sex, 1);
  EXPECT_EQ(player.m_job, 7);
}

TEST_F(BodyLayerTest, TheWorldsPlayerWearsTheHeadgearsOfTheRecordItWasChosenWith) {
  context->m_accountId = 2000001;
  LoginContextValues& login = context->m_login;
  login.charId = 150001;
  login.selected.charId = 150001;
  login.selected.headgear1 = 11;
  login.selected.headgear2 = 12;
  login.selected.headgear3 = 13;
  world->CreatePlayer();
  ASSERT_NE(world->m_player, nullptr);
  EXPECT_EQ(world->m_player->m_accessoryBottom, 11);
  EXPECT_EQ(world->m_player->m_accessoryTop, 12);
  EXPECT_EQ(world->m_player->m_accessoryMid, 13);
  // The record of another character lends nothing.
  login.charId = 150002;
  world->m_player->TakeContextLook();
  EXPECT_EQ(world->m_player->m_accessoryTop, 0);
  EXPECT_EQ(world->m_player->m_accessoryBottom, 0);
}

}  // namespace

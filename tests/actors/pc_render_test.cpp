// The player character's drawing paths and per-tick step on the recording device: which path each
// visibility takes, the shadow's states, the black outline of a player who sees hidden characters,
// the operator accounts' body layer, the passes over each layer quad, the colour flash, the message
// effect over a character shown as a monster and the footprints of a trail. The body's clip is
// red 10, the head's red 20 and the shadow's red 77, so a drawn quad tells what it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "3dlib/renderer.h"
#include "actors/actorhooks.h"
#include "actors/pc.h"
#include "context/contexthooks.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "effects/scripted/keseffect.h"
#include "support/pc_fixture.h"
#include "world/worldstate.h"

namespace {

using kestest::ActFileDesc;
using kestest::ActLayerDesc;
using kestest::ActMotionDesc;

constexpr uint8_t kBodyRed = 10, kHeadRed = 20, kShadowRed = 77;

// 104 actions of one frame: clips of the given reds (a red of 0 is a clip without an image).
ActFileDesc LayerDesc(std::initializer_list<uint8_t> reds) {
  ActMotionDesc motion;
  for (uint8_t red : reds) {
    ActLayerDesc clip;
    clip.sprIndex = red ? 0 : -1;
    clip.r = red;
    clip.width = clip.height = 8;
    motion.layers.push_back(clip);
  }
  motion.attachPoints = {{0, 0, 0}};
  ActFileDesc desc;
  desc.actions.assign(104, {motion});
  return desc;
}

struct Drawn {
  uint32_t color = 0;
  float top = 0, left = 0, right = 0, rhw = 0;
};

int PcRedOf(uint32_t color) { return static_cast<int>(color >> 16 & 0xFF); }

// A status object that notes the messages it gets.
class PcNotedObject : public CGameObject {
 public:
  intptr_t HandleMessage(CGameObject*, int message, intptr_t, intptr_t, intptr_t, intptr_t) override {
    messages.push_back(message);
    return 0;
  }
  std::vector<int> messages;
};

class PcRenderTest : public kestest::PcTest {
 protected:
  void SetUp() override {
    PcTest::SetUp();
    pc = std::make_unique<CPc>();
    pc->m_pos = {0, 0, 100};
    pc->m_hasShadow = 1;
    pc->UseLayer(kPcLayerBody, MakeSpr(8, 8), MakeAct(LayerDesc({kBodyRed})));
    pc->UseLayer(kPcLayerHead, MakeSpr(8, 8), MakeAct(LayerDesc({0, kHeadRed})));
    UseShadowLook(MakeSpr(4, 4), MakeAct(LayerDesc({kShadowRed})));
  }
  void TearDown() override {
    pc.reset();
    PcTest::TearDown();
  }
  std::vector<Drawn> Render() {
    pc->Render(CMatrix());
    std::vector<Drawn> drawn;
    for (const kestest::DrawState& d : Flush()) {
      drawn.push_back({d.vertices[0].diffuse, d.vertices[0].y, std::min(d.vertices[0].x, d.vertices[1].x),
                       std::max(d.vertices[0].x, d.vertices[1].x), d.vertices[0].rhw});
    }
    return drawn;
  }
  static std::optional<Drawn> Find(const std::vector<Drawn>& drawn, int red) {
    for (const Drawn& d : drawn) {
      if (PcRedOf(d.color) == red && (d.color >> 24) == 0xFF) return d;
    }
    return std::nullopt;
  }
  static bool HasColor(const std::vector<Drawn>& drawn, uint32_t color) {
    return std::any_of(drawn.begin(), drawn.end(), [color](const Drawn& d) { return d.color == color; });
  }
  // Only the body layer, without a shadow.
  void BodyAlone() {
    pc->m_hasShadow = 0;
    pc->UseLayer(kPcLayerHead, nullptr, nullptr);
  }
  void HoldClock(uint32_t now) {
    WorldState.StepTimeHeld = 1;
    WorldState.StepTime = now;
  }

  std::unique_ptr<CPc> pc;
};

TEST_F(PcRenderTest, VisibilityStateAndJobChooseWhatIsDrawn) {
  struct Case {
    uint8_t visible, shown;
    int state;
    int32_t job;
    bool shadow, body;
  };
  const Case cases[] = {
      {0, 1, 0, 0, false, false},                                // invisible: the anchor only
      {1, 1, 0, 0, true, true},    {1, 1, 3, 0, false, true},    // the dead cast no shadow
      {1, 1, 6, 0, false, true},                                 // nor do the seated
      {1, 1, 6, 4048, true, true}, {1, 1, 6, 4244, true, true},  // unless they float
      {1, 0, 0, 0, true, false},                                 // hidden: its shadow, no body
  };
  for (const Case& c : cases) {
    pc->m_isVisible = c.visible;
    pc->m_isShown = c.shown;
    pc->m_state = c.state;
    pc->m_job = c.job;
    pc->m_screenX = pc->m_screenY = -1;
    const std::vector<Drawn> drawn = Render();
    EXPECT_EQ(Find(drawn, kShadowRed).has_value(), c.shadow) << int{c.visible} << int{c.shown} << c.state << c.job;
    EXPECT_EQ(Find(drawn, kBodyRed).has_value(), c.body) << int{c.visible} << int{c.shown} << c.state << c.job;
    if (c.body) continue;
    float x = 0, y = 0, rhw = 0;
    InstanceCFrameRenderer()->ProjectPoint(pc->m_pos, CMatrix(), x, y, rhw);
    EXPECT_EQ(pc->m_screenX, static_cast<int32_t>(x)) << "the anchor follows the character";
    EXPECT_EQ(pc->m_screenY, static_cast<int32_t>(y));
  }
}

TEST_F(PcRenderTest, APlayerWhoSeesHiddenCharactersSeesThemBlackWithoutPasses) {
  GetContextHooks().hasStatusIcon = [](int32_t id) { return id == 184; };
  pc->m_renderFlags = kRenderFxWave;
  pc->m_isShown = 0;
  std::vector<Drawn> drawn = Render();
  EXPECT_EQ(pc->GetArgb(), 0xFF000000u);
  ASSERT_FALSE(drawn.empty());
  for (const Drawn& d : drawn) EXPECT_EQ(d.color, 0xFF000000u) << "neither wave copies nor a shadow";

  // A character hidden the sixth way stays hidden.
  pc->SetArgb(-1, 255, 255, 255);
  pc->m_option = 1u << 6;
  drawn = Render();
  EXPECT_FALSE(Find(drawn, kBodyRed).has_value());
  EXPECT_EQ(pc->GetArgb(), 0xFFFFFFFFu);
}

TEST_F(PcRenderTest, OperatorAccountsShowTheirBodyLayerAlone) {
  ClientInfo.ServiceType = kServiceKorea;
  for (const auto& [gid, head] : {std::pair{2919549, false}, std::pair{2919554, false}, std::pair{2919553, true}}) {
    pc->m_gid = gid;
    const std::vector<Drawn> drawn = Render();
    EXPECT_TRUE(Find(drawn, kBodyRed).has_value()) << gid;
    EXPECT_EQ(Find(drawn, kHeadRed).has_value(), head) << gid;
  }
}

TEST_F(PcRenderTest, TheWaveDrawsTwoCopiesBehindEachBodyLayerUnlessItFades) {
  pc->m_renderFlags = kRenderFxWave;
  std::vector<Drawn> drawn = Render();
  const std::optional<Drawn> body = Find(drawn, kBodyRed);
  ASSERT_TRUE(body.has_value());
  for (uint32_t color : {0x64FFFFFFu, 0x78FFFFFFu}) {
    const bool behindBody = std::any_of(drawn.begin(), drawn.end(), [&](const Drawn& d) {
      return d.color == color && std::fabs(d.rhw - (body->rhw - 5e-5f)) < 1e-6f && d.left < body->left &&
             d.right > body->right;
    });
    EXPECT_TRUE(behindBody) << std::hex << color;
  }
  for (uint32_t fading : {0x10000u, 0x20000u}) {
    pc->m_renderFlags = kRenderFxWave | fading;
    drawn = Render();
    EXPECT_FALSE(HasColor(drawn, 0x64FFFFFF) || HasColor(drawn, 0x78FFFFFF)) << std::hex << fading;
  }
}

TEST_F(PcRenderTest, RisingAndDescendingFadesSetTheAlphaOfEveryLayer) {
  BodyAlone();
  struct Case {
    uint32_t flags;
    int16_t effectTick;
    uint8_t flashTick;
    uint32_t alpha;
  };
  const Case cases[] = {
      {0x10000, 0, 0, 255}, {0x10000, 5, 0, 155},  {0x10000, 13, 0, 0},   {0x20000, 0, 9, 0},
      {0x20000, 0, 10, 0},  {0x20000, 0, 20, 170}, {0x20000, 0, 25, 255}, {0x20000, 0, 40, 255},
  };
  for (const Case& c : cases) {
    pc->m_renderFlags = c.flags;
    pc->m_effectTick = c.effectTick;
    pc->m_flashTick = c.flashTick;
    const std::vector<Drawn> drawn = Render();
    ASSERT_EQ(drawn.size(), 1u) << std::hex << c.flags;
    EXPECT_EQ(drawn[0].color >> 24, c.alpha)
        << std::hex << c.flags << std::dec << " " << c.effectTick << " " << int{c.flashTick};
  }
}

TEST_F(PcRenderTest, TheRisingFadeLiftsTheQuadByTwentyStepsATick) {
  BodyAlone();
  const std::vector<Drawn> plain = Render();
  ASSERT_EQ(plain.size(), 1u);
  pc->m_renderFlags = 0x10000;
  pc->m_effectTick = 3;
  const std::vector<Drawn> drawn = Render();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_NEAR(drawn[0].top, plain[0].top - 60.0f * 400.0f / PcCameraDistance(), 0.01f);
}

TEST_F(PcRenderTest, HaloFlagsDrawTwoLargerCopiesInFrontOfTheLayer) {
  BodyAlone();
  pc->m_glowAlpha = 0x40;
  struct Case {
    uint32_t flags;
    uint32_t color;  // 0: no halo
  };
  for (const Case& c : {Case{0x800, 0x403737FF}, Case{0x80000, 0x40056405}, Case{0x800 | 0x20000, 0}}) {
    pc->m_renderFlags = c.flags;
    const std::vector<Drawn> drawn = Render();
    std::vector<Drawn> halos;
    for (const Drawn& d : drawn) {
      if (d.color == c.color) halos.push_back(d);
    }
    if (c.color == 0) {
      EXPECT_EQ(drawn.size(), 1u) << std::hex << c.flags;
      continue;
    }
    ASSERT_EQ(halos.size(), 2u) << std::hex << c.flags;
    const std::optional<Drawn> body = Find(drawn, kBodyRed);
    ASSERT_TRUE(body.has_value());
    // The flush files quads by depth and blend: the smaller copy is told by its width.
    auto width = [](const Drawn& d) { return d.right - d.left; };
    std::sort(halos.begin(), halos.end(), [&](const Drawn& a, const Drawn& b) { return width(a) < width(b); });
    for (int i = 0; i < 2; ++i) {
      EXPECT_NEAR(halos[i].rhw - body->rhw, 1e-5f + 1.5e-5f * static_cast<float>(i + 1), 1e-6f) << i;
      EXPECT_GT(width(halos[i]), width(*body)) << i;
    }
  }
}

TEST_F(PcRenderTest, TheDarkDoubleRecoloursTheBodyButNotTheHead) {
  pc->m_renderFlags = 0x100000;
  const std::vector<Drawn> drawn = Render();
  EXPECT_TRUE(HasColor(drawn, 0x1E373737));
  EXPECT_TRUE(Find(drawn, kHeadRed).has_value());
  EXPECT_FALSE(Find(drawn, kBodyRed).has_value());
}

TEST_F(PcRenderTest, TheColourFlashEndsAtTheFirstUpdatePast100Ms) {
  HoldClock(5000);
  pc->m_createTime = 5000;
  pc->m_useOverrideColor = 1;
  pc->m_overrideColor = 0xFF00FF00;
  HoldClock(5100);
  pc->Update();
  EXPECT_EQ(pc->m_useOverrideColor, 1);
  EXPECT_EQ(pc->m_overrideColor, 0xFF00FF00u);
  HoldClock(5101);
  pc->Update();
  EXPECT_EQ(pc->m_useOverrideColor, 0);
  EXPECT_EQ(pc->m_overrideColor, 0xFFFF0000u);
}

TEST_F(PcRenderTest, AColourOtherThanWhiteFadesBackEachUpdate) {
  pc->SetArgb(0xF0, 0x80, 0xFA, 0x00);
  pc->Update();
  EXPECT_EQ(pc->GetArgb(), 0xF888FF08u);
}

TEST_F(PcRenderTest, ACharacterShownAsAMonsterKeepsOneMessageEffectUntilHidden) {
  PcNotedObject effect;
  std::vector<std::pair<int32_t, int32_t>> made;
  ActorHooks.createStatusObject = [&](int32_t kind, const CVec3&, int32_t actor, uint8_t) -> CGameObject* {
    made.emplace_back(kind, actor);
    return &effect;
  };
  pc->m_gid = 31;
  pc->Update();
  EXPECT_TRUE(made.empty()) << "no disguise, no effect";

  pc->m_appearanceJob[0] = 1002;
  pc->Update();
  pc->Update();
  EXPECT_EQ(made, (std::vector<std::pair<int32_t, int32_t>>{{44, 31}}));
  EXPECT_EQ(effect.messages, std::vector<int>{50});
  EXPECT_EQ(std::count(pc->m_statusObjects.begin(), pc->m_statusObjects.end(), &effect), 1);

  pc->m_option = 1u << 1;
  pc->Update();
  EXPECT_EQ(effect.messages, (std::vector<int>{50, 53}));
  EXPECT_EQ(pc->m_msgEffect, nullptr);
  EXPECT_EQ(std::count(pc->m_statusObjects.begin(), pc->m_statusObjects.end(), &effect), 0)
      << "the detached effect is forgotten, so the character sends it nothing more";
}

TEST_F(PcRenderTest, ATrailLeavesMarksEveryTwelveTicksTurnedAlongTheWayWalked) {
  struct Case {
    const char* name;
    int kind;
    CVec3 step;  // each due tick
    uint8_t motion;
    int32_t footprints;
    std::vector<int32_t> marks;  // effect ids over 24 ticks
    int32_t angle;               // of every mark
  };
  const Case cases[] = {
      {"east", 1, {1, 0, 0}, 0, 1, {326, 327}, 135},
      // The table's cosine of 90 degrees is a hair above 0 (its pi is 3.141592): a step along z
      // finds 91 first.
      {"north", 1, {0, 0, 1}, 0, 1, {326, 327}, 226},
      {"west", 1, {-1, 0, 0}, 0, 1, {326, 327}, 315},
      {"south", 1, {0, 0, -1}, 0, 1, {326, 327}, 44},
      {"standing", 1, {0, 0, 0}, 0, 1, {}, 0},
      {"footprints off", 1, {1, 0, 0}, 0, 0, {}, 0},
      {"kind 2 early motion", 2, {1, 0, 0}, 7, 1, {}, 0},
      {"kind 2", 2, {1, 0, 0}, 8, 1, {447, 448, 447}, 135},  // every 7 ticks
  };
  WorldState.g_logicTickCount = 1;
  for (const Case& c : cases) {
    kestest::FakeLauncherLink link;
    CPc walker;
    walker.m_motionCounter = c.motion;
    PcTrailState.footprints = c.footprints;
    for (int tick = 0; tick < 24; ++tick) {
      walker.m_pos = walker.m_pos + c.step;
      walker.LeaveTrailMark(c.kind);
    }
    std::vector<int32_t> marks;
    for (const kestest::FakeLauncherLink::Launch& launch : link.launches) {
      marks.push_back(launch.effectId);
      EXPECT_EQ(launch.duration, 333) << c.name;
      EXPECT_EQ(launch.value, c.angle) << c.name;
    }
    EXPECT_EQ(marks, c.marks) << c.name;
    if (c.kind == 1 && !link.launches.empty()) {
      EXPECT_EQ(link.launches[0].position.x, 12 * c.step.x) << c.name << ": where it stands at tick 12";
      EXPECT_EQ(walker.m_trailCount, 24) << c.name;
    }
    PcTrailState.Reset();
  }
}

// The second kind's marks follow the walk's motion counter, stepped every tick as the walk steps
// it: the due ticks on which it is 7 or below (the first and the wrap past 39) leave none.
TEST_F(PcRenderTest, TheSecondTrailWaitsOnTheWalksMotionCounter) {
  kestest::FakeLauncherLink link;
  CPc walker;
  PcTrailState.footprints = 1;
  WorldState.g_logicTickCount = 1;
  std::vector<std::pair<int, int32_t>> marks;  // the tick and the mark
  for (int tick = 1; tick <= 42; ++tick) {
    walker.StepMotionCounter();
    walker.m_pos = walker.m_pos + CVec3{1, 0, 0};
    const size_t before = link.launches.size();
    walker.LeaveTrailMark(2);
    if (link.launches.size() > before) marks.emplace_back(tick, link.launches.back().effectId);
  }
  EXPECT_EQ(marks, (std::vector<std::pair<int, int32_t>>{{14, 448}, {21, 447}, {28, 448}, {35, 447}}))
      << "ticks 7 and 42 find the counter at 7 and 2";
  PcTrailState.Reset();
}

TEST_F(PcRenderTest, ATrailCountsOnlyDueTicksAndNoStepOfNoNumber) {
  kestest::FakeLauncherLink link;
  CPc walker;
  WorldState.g_logicTickCount = 0;
  for (int frame = 0; frame < 30; ++frame) walker.LeaveTrailMark(1);
  EXPECT_EQ(walker.m_trailCount, 0) << "frames without a due tick leave the counter";
  WorldState.g_logicTickCount = 1;
  const float odd[] = {NAN, INFINITY, -1e30f, 1e30f};
  for (float x : odd) {
    walker.m_trailCount = 11;
    walker.m_trailPos = {0, 0, 0};
    walker.m_pos = {x, 0, 0};
    walker.LeaveTrailMark(1);
  }
  walker.m_trailCount = -5;
  walker.LeaveTrailMark(1);
  EXPECT_EQ(walker.m_trailCount, 0) << "a negative counter starts over";
  EXPECT_EQ(walker.m_trailPos.x, walker.m_pos.x);
  for (const kestest::FakeLauncherLink::Launch& launch : link.launches) {
    EXPECT_TRUE(std::isfinite(launch.position.x));
    EXPECT_GE(launch.value, 0);
    EXPECT_LT(launch.value, 360);
  }
  EXPECT_EQ(link.launches.size(), 2u) << "the two finite steps of 1e30 leave marks";
}

TEST_F(PcRenderTest, AppearanceNineIsKeptByPlayerCharactersOnly) {
  CPc pc;
  CGameActor& asActor = pc;
  asActor.SetPcValue28(77);
  EXPECT_EQ(pc.m_appearance9, 77);
}

}  // namespace

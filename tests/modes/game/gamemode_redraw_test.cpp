// The game frame left out when its picture would not change: over a scripted minute on the demo
// map (the fake clock, the recording device), the pictures shown frame by frame are the same with
// and without leaving frames out; a map where nothing moves draws no new frame, and an actor that
// moves draws one at every step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "actors/actorhooks.h"
#include "actors/player.h"
#include "core/shell/framepacing.h"
#include "core/shell/frameredraw.h"
#include "core/shell/framewake.h"
#include "effects/classes/effectmaker.h"
#include "modes/game/gamemode.h"
#include "support/demo_map_mode.h"
#include "support/mapset_writers.h"
#include "support/pc_fixture.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"
#include "world/ground.h"
#include "world/view.h"
#include "world/world.h"
#include "world/worldstate.h"

namespace {

constexpr uint32_t kFrameMs = 16;
constexpr int kMinuteFrames = 60000 / kFrameMs;

class GameRedraw : public kestest::PcTest {
 protected:
  void SetUp() override {
    PcTest::SetUp();
    kestest::WriteDataFiles(dir.Path(), kestest::MakeDemoMap());
    FrameRedraw.Reset();
    FrameWake.Reset();
  }
  void TearDown() override {
    LeaveMap();
    FrameRedraw.Reset();
    FrameWake.Reset();
    ActorHooks.world = [this] { return world.get(); };
    ActorHooks.view = [this] { return &view; };
    PcTest::TearDown();
  }

  // A fresh mode on the demo map, the player at the start cell, the pond's water standing still;
  // the screen fades in from the first frame, as on entering a map.
  // With the water moving, the pond keeps the map's own settings; with the effects moving, the map
  // keeps its smoke and sparks.
  void EnterMap(bool waterMoves = false, bool effectsMove = false) {
    LeaveMap();
    mode = std::make_unique<CGameMode>();
    ASSERT_EQ(kestest::EnterDemoMap(*mode), "");
    C3dGround15& ground = *mode->GetWorld()->GetGround();
    constexpr int32_t kNeverSteps = 1 << 24;
    if (!waterMoves) {
      ground.SetWater(ground.GetWaterLevel(), ground.GetWaterType(), kNeverSteps, ground.GetWavePitch(), 0, 0.0f);
    }
    // The map's smoke and sparks beside the start never stop moving: their makers are taken off.
    std::list<CGameObject*>& objects = mode->GetWorld()->m_objectList;
    for (auto it = objects.begin(); it != objects.end();) {
      if (!effectsMove && dynamic_cast<CEffectMaker*>(*it)) {
        delete *it;
        it = objects.erase(it);
      } else {
        ++it;
      }
    }
    AddNeighbour();
    WorldState.FixedCamera = 1;
    mode->GetView()->Update();
    mode->m_fadeIn = 1;
    SetFrameRate(60);
    graphics->device.digestPictures = true;
    graphics->device.pictures.clear();
  }
  void LeaveMap() {
    WorldState.FixedCamera = 0;
    if (mode && mode->GetWorld()) mode->GetWorld()->Unload();
    mode.reset();
  }

  // The picture on the screen after each frame: a frame left out shows the one before it.
  std::vector<uint64_t> RunFrames(int frames, const std::function<void(int)>& script) {
    std::vector<uint64_t> shown;
    for (int frame = 0; frame < frames; ++frame) {
      script(frame);
      mode->UpdateFrame();
      const auto& pictures = graphics->device.pictures;
      shown.push_back(pictures.empty() ? 0 : pictures.back());
      clock.Advance(kFrameMs);
    }
    return shown;
  }

  // A character beside the player, drawn from a body of the test's own.
  void AddNeighbour() {
    kestest::ImfLayers layers(1);
    layers[0].assign(104, {{0, 0, 0}});
    Write("redraw_test.imf", kestest::MakeImf(1.01f, layers), "imf\\");
    kestest::ActLayerDesc clip;
    clip.width = clip.height = 8;
    WritePair("redraw_body.act", "redraw_body.spr", kestest::PcActionFile({clip}, 0, -20));
    auto* pc = new CPc();
    pc->m_gid = 150001;
    pc->SetJob(0);
    pc->m_imfName = "redraw_test.imf";
    pc->SetLayerAct(kPcLayerBody, "redraw_body.act");
    pc->SetLayerSpr(kPcLayerBody, "redraw_body.spr");
    pc->m_pos = Player().m_pos;
    pc->m_pos.x += 10.0f;
    mode->GetWorld()->m_objectList.push_back(pc);
    mode->GetWorld()->m_actorList.push_back(pc);
    neighbour = pc;
  }

  CPlayer& Player() { return *mode->GetWorld()->m_player; }
  CPc* neighbour = nullptr;

  std::unique_ptr<CGameMode> mode;
};

TEST_F(GameRedraw, LeavingFramesOutShowsThePicturesOfEveryFrameDrawnOverAMinute) {
  // The neighbour stands, walks a little twice, and turns once; between those nothing moves.
  struct Move {
    int from, to;
    float step;
  };
  const std::vector<Move> walks = {{600, 700, 0.25f}, {2500, 2540, -0.5f}};
  std::vector<uint64_t> runs[2];
  uint64_t skipped[2] = {};
  for (int skip = 0; skip < 2; ++skip) {
    clock.Set(1000000);
    EnterMap();
    // The map's first frame is drawn in both (it uploads what the map entry made); the minute
    // follows it.
    RunFrames(1, [](int) {});
    FrameRedraw.Reset();
    FrameRedraw.skipAllowed = skip != 0;
    runs[skip] = RunFrames(kMinuteFrames, [&](int frame) {
      for (const Move& walk : walks) {
        if (frame >= walk.from && frame < walk.to) neighbour->m_pos.x += walk.step;
      }
      if (frame == 1800) neighbour->m_direction += 90.0f;
    });
    skipped[skip] = FrameRedraw.skippedFrames;
  }
  ASSERT_EQ(runs[0].size(), runs[1].size());
  for (size_t i = 0; i < runs[0].size(); ++i) ASSERT_EQ(runs[1][i], runs[0][i]) << "frame " << i;
  EXPECT_EQ(skipped[0], 0u);
  // The walks and the turn are drawn at every step; the standing stretches are left out.
  EXPECT_GT(skipped[1], static_cast<uint64_t>(kMinuteFrames) * 9 / 10);
  size_t changes = 0;
  for (size_t i = 1; i < runs[0].size(); ++i) changes += runs[0][i] != runs[0][i - 1];
  EXPECT_GE(changes, 100u) << "the walks show a new picture at every step";
}

// The pond's texture steps every few ticks and its waves rise and fall: the frames between its steps
// show the picture of the step before, with the skip and without it, and only the steps are drawn.
TEST_F(GameRedraw, MovingWaterDrawsAFrameAtEachOfItsStepsAndTheSamePicturesAsEveryFrameDrawn) {
  constexpr int kFrames = 600;
  std::vector<uint64_t> runs[2];
  uint64_t drawn[2] = {};
  int32_t period = 0;
  for (int skip = 0; skip < 2; ++skip) {
    clock.Set(1000000);
    EnterMap(true);
    period = std::max(mode->GetWorld()->GetGround()->GetWaterPeriod(), 1);
    constexpr int kFadeFrames = 255 / kFrameMs + 2;
    RunFrames(kFadeFrames, [](int) {});
    FrameRedraw.Reset();
    FrameRedraw.skipAllowed = skip != 0;
    runs[skip] = RunFrames(kFrames, [](int) {});
    drawn[skip] = FrameRedraw.drawnFrames;
  }
  ASSERT_GT(mode->GetWorld()->GetGround()->GetWaveHeight(), 0.0f) << "the demo's pond has waves";
  ASSERT_GT(period, 1);
  for (size_t i = 0; i < runs[0].size(); ++i) ASSERT_EQ(runs[1][i], runs[0][i]) << "frame " << i;
  EXPECT_EQ(drawn[0], static_cast<uint64_t>(kFrames));
  // One drawn frame a step of the water's texture (a tick a frame here), and no more.
  EXPECT_LE(drawn[1], static_cast<uint64_t>(kFrames / period + 2));
  size_t changes = 0;
  for (size_t i = 1; i < runs[1].size(); ++i) changes += runs[1][i] != runs[1][i - 1];
  EXPECT_GE(changes, static_cast<size_t>(kFrames / period - 2)) << "each step shows a new picture";
}

// The map's smoke and sparks change by themselves at every frame: each frame is drawn with the skip
// as without it, and shows the same picture.
TEST_F(GameRedraw, EffectsThatMoveDrawEveryFrameAndTheSamePicturesAsEveryFrameDrawn) {
  constexpr int kFrames = 120;
  std::vector<uint64_t> runs[2];
  uint64_t drawn[2] = {};
  for (int skip = 0; skip < 2; ++skip) {
    clock.Set(1000000);
    EnterMap(false, true);
    constexpr int kFadeFrames = 255 / kFrameMs + 2;
    RunFrames(kFadeFrames, [](int) {});
    FrameRedraw.Reset();
    FrameRedraw.skipAllowed = skip != 0;
    runs[skip] = RunFrames(kFrames, [](int) {});
    drawn[skip] = FrameRedraw.drawnFrames;
  }
  for (size_t i = 0; i < runs[0].size(); ++i) ASSERT_EQ(runs[1][i], runs[0][i]) << "frame " << i;
  EXPECT_EQ(drawn[0], static_cast<uint64_t>(kFrames));
  EXPECT_EQ(drawn[1], static_cast<uint64_t>(kFrames)) << "no frame the effects keep awake is left out";
}

TEST_F(GameRedraw, AMapWhereNothingMovesDrawsNoNewFrameAndAMovingActorDrawsEachStep) {
  EnterMap();
  // The fade in darkens every frame of its quarter second.
  constexpr int kFadeFrames = 255 / kFrameMs + 1;
  RunFrames(kFadeFrames + 1, [](int) {});
  const size_t drawn = graphics->device.pictures.size();
  ASSERT_GE(drawn, static_cast<size_t>(kFadeFrames));
  RunFrames(120, [](int) {});
  EXPECT_EQ(graphics->device.pictures.size(), drawn) << "two idle seconds present nothing new";
  RunFrames(10, [&](int) { neighbour->m_pos.z += 0.5f; });
  EXPECT_EQ(graphics->device.pictures.size(), drawn + 10) << "each step of the actor is drawn";
}

// The game's windows stay on the map hidden, many of them dirty since they were made, and a shown
// window can hold hidden children that are dirty: none of that is drawn, so it draws no frame; a
// child shown, or a shown window changed, is drawn at the next frame.
TEST_F(GameRedraw, DirtHiddenFromTheScreenDrawsNoFrameAndDirtShownDrawsOne) {
  EnterMap();
  UIWindowMgr& windows = *InstanceUIWindowMgr();
  const auto made = [](int width, int height) {
    auto* window = new UIWindow();
    window->Create(width, height);
    return window;
  };
  UIWindow* hiddenTop = made(40, 30);
  hiddenTop->SetShow(0);
  UIWindow* shownTop = made(60, 40);
  UIWindow* shownChild = made(10, 10);
  UIWindow* hiddenChild = made(10, 10);
  shownTop->AddChild(shownChild);
  shownTop->AddChild(hiddenChild);
  windows.AddWindow(hiddenTop);
  windows.AddWindow(shownTop);
  // The windows' first draw; the dirt of the hidden ones stays.
  constexpr int kFadeFrames = 255 / kFrameMs + 2;
  RunFrames(kFadeFrames, [&](int frame) {
    if (frame == 0) hiddenChild->SetShow(0);
  });
  ASSERT_TRUE(hiddenTop->IsDirty());
  ASSERT_TRUE(hiddenChild->IsDirty());
  ASSERT_TRUE(shownTop->HasDirtyBelow()) << "the hidden child keeps its parent marked";
  // Each change is drawn at its frame (and the one after, as a change at a frame is), then the
  // map is still again.
  const auto drawnAfter = [&](const std::function<void()>& change) {
    const size_t before = graphics->device.pictures.size();
    RunFrames(60, [&](int frame) {
      if (frame == 0 && change) change();
    });
    return graphics->device.pictures.size() - before;
  };
  EXPECT_EQ(drawnAfter(nullptr), 0u) << "hidden dirt presents nothing new";
  EXPECT_EQ(drawnAfter([&] { hiddenChild->SetShow(1); }), 2u) << "the child shown is drawn";
  EXPECT_FALSE(hiddenChild->IsDirty());
  EXPECT_EQ(drawnAfter([&] { shownChild->Invalidate(); }), 2u) << "a shown window changed is drawn";
  EXPECT_EQ(drawnAfter(nullptr), 0u);
  windows.Reset();
}

// Each value of an actor the picture is drawn by, changed alone (by +1) and back (by -1); the
// steps are exact in floating point.
struct SignatureChange {
  const char* name;
  void (*change)(CRenderObject&, int);
};
constexpr SignatureChange kSignatureChanges[] = {
    {"x", [](CRenderObject& o, int k) { o.m_pos.x += 0.25f * static_cast<float>(k); }},
    {"y", [](CRenderObject& o, int k) { o.m_pos.y -= static_cast<float>(k); }},
    {"z", [](CRenderObject& o, int k) { o.m_pos.z += 0.25f * static_cast<float>(k); }},
    {"direction", [](CRenderObject& o, int k) { o.m_direction += 45.0f * static_cast<float>(k); }},
    {"scale", [](CRenderObject& o, int k) { o.m_scale *= k > 0 ? 2.0f : 0.5f; }},
    {"shadow", [](CRenderObject& o, int k) { o.m_shadowFactor *= k > 0 ? 0.5f : 2.0f; }},
    {"zoom", [](CRenderObject& o, int k) { o.m_screenZoom += 0.5f * static_cast<float>(k); }},
    {"state", [](CRenderObject& o, int k) { o.m_state += k; }},
    {"action", [](CRenderObject& o, int k) { o.m_curAction += 8 * k; }},
    {"motion", [](CRenderObject& o, int k) { o.m_curMotion += k; }},
    {"offset", [](CRenderObject& o, int k) { o.m_offsetY += 3 * k; }},
    {"rotation", [](CRenderObject& o, int k) { o.m_rotation += 90 * k; }},
    {"depth bias", [](CRenderObject& o, int k) { o.m_depthBias -= k; }},
    {"job", [](CRenderObject& o, int k) { o.m_renderJob += k; }},
    {"palette", [](CRenderObject& o, int k) { o.m_bodyPalette += k; }},
    {"color", [](CRenderObject& o, int) { o.m_color ^= 0x01000000u; }},
    {"override color", [](CRenderObject& o, int) { o.m_overrideColor ^= 1u; }},
    {"flags", [](CRenderObject& o, int) { o.m_renderFlags ^= 0x80000000u; }},
    {"poly flags", [](CRenderObject& o, int) { o.m_extraPolyFlags ^= 1; }},
    {"visible", [](CRenderObject& o, int) { o.m_isVisible ^= 1; }},
    {"shown", [](CRenderObject& o, int) { o.m_isShown ^= 1; }},
    {"shadowed", [](CRenderObject& o, int) { o.m_hasShadow ^= 1; }},
};

TEST_F(GameRedraw, EveryValueAnActorIsDrawnByChangesTheSignatureAlone) {
  EnterMap();
  // The far models the loader thread still adds count in the signature: none may come in between.
  mode->GetWorld()->WaitForLoader();
  const uint64_t before = mode->PictureSignature();
  for (const SignatureChange& c : kSignatureChanges) {
    c.change(*neighbour, 1);
    EXPECT_NE(mode->PictureSignature(), before) << c.name;
    // Two values changed, one of them in the same pair of the mix or another, change it too.
    neighbour->m_pos.z -= 0.5f;
    EXPECT_NE(mode->PictureSignature(), before) << c.name << " and z";
    neighbour->m_pos.z += 0.5f;
    c.change(*neighbour, -1);
    EXPECT_EQ(mode->PictureSignature(), before) << c.name << " restored";
  }
}

}  // namespace

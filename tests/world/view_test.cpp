// The camera: easing toward its targets, the ground clamp, the shake, the sprite factors, and the
// scene it queues through the frustum.
#include "world/view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <set>

#include "3dlib/renderoptions.h"
#include "actors/player.h"
#include "support/world_fixture_load.h"
#include "world/ground.h"
#include "world/modelinstance.h"
#include "world/worldstate.h"

namespace {

// A world with a player and no map.
struct PlayerWorld {
  PlayerWorld() {
    world.CreatePlayer();
    view.Reset();
  }
  CWorld world;
  CView view{&world};
};

TEST(Camera, TheLongitudeTurnsTheShortWayThroughZero) {
  PlayerWorld w;
  w.view.m_longitude = 10;
  w.view.m_targetLongitude = 350;
  w.view.Update();
  EXPECT_FLOAT_EQ(w.view.m_longitude, 8);
  w.view.m_longitude = 350;
  w.view.m_targetLongitude = 10 + 720;
  w.view.Update();
  EXPECT_FLOAT_EQ(w.view.m_longitude, 352);
  EXPECT_FLOAT_EQ(w.view.m_targetLongitude, 10);
}

// A float of 1e10 or more is coarser than a turn: folding it by steps of 360 never ended.
TEST(Camera, ALongitudeOfAnySizeIsFoldedAndTheStepTurnsAtMostATenthOfHalfATurn) {
  for (const float target : {1e10f, 1e20f, -1e20f, std::numeric_limits<float>::max(), -1e-6f}) {
    PlayerWorld w;
    w.view.m_longitude = 0;
    w.view.m_targetLongitude = target;
    w.view.Update();
    EXPECT_GE(w.view.m_targetLongitude, 0.0f) << target;
    EXPECT_LT(w.view.m_targetLongitude, 360.0f) << target;
    const float turned = std::min(w.view.m_longitude, 360.0f - w.view.m_longitude);
    EXPECT_LE(turned, 18.0f) << target;
  }
}

TEST(Camera, AfterResetTheLookAtPointEasesATenthOfTheWayTowardThePlayerUnlessTheCameraIsFixed) {
  for (const int32_t fixed : {0, 1}) {
    PlayerWorld w;
    WorldState.FixedCamera = fixed;
    w.world.m_player->m_pos = {100, -20, 50};
    w.view.Update();
    EXPECT_FLOAT_EQ(w.view.m_lookAt.x, fixed ? 100 : 10);
    EXPECT_FLOAT_EQ(w.view.m_lookAt.z, fixed ? 50 : 5);
    EXPECT_FLOAT_EQ(w.view.m_pitch, -45);
    EXPECT_FLOAT_EQ(w.view.m_distance, 300);
    // The eye sits 300 behind and above the look-at point.
    const CVec3 d = w.view.m_eye - w.view.m_lookAt;
    EXPECT_NEAR(std::sqrt(Dot(d, d)), 300, 1e-3);
    EXPECT_LT(d.y, 0);
    const CVec3 forward = w.view.GetViewDirection();
    EXPECT_NEAR(Dot(forward, forward), 1, 1e-5);
  }
}

TEST(Camera, SpriteFactorsFollowTheLatitudeAndDistance) {
  PlayerWorld w;
  w.view.Update();
  // No renderer: the screen scale counts as 1.
  EXPECT_NEAR(RenderOptions.SpriteZoomX, 0.16f, 1e-5);
  EXPECT_NEAR(RenderOptions.SpriteFactor3, 0.000009f, 1e-9);
  EXPECT_NEAR(RenderOptions.SpriteFactor4, 0.000036f, 1e-9);
  w.view.m_distance = w.view.m_targetDistance = 150;
  w.view.Update();
  EXPECT_NEAR(RenderOptions.SpriteFactor4, 0.000072f, 1e-9);
}

class CameraOnGround : public kestest::WorldLoadTest {};

TEST_F(CameraOnGround, AnEyeBelowTheGroundIsLiftedToIt) {
  kestest::TestMapSpec spec;
  Write(spec);
  world.LoadMap();
  ASSERT_TRUE(world.IsLoaded());
  CView view(&world);
  view.Reset();
  view.Update();
  const float free = view.m_eye.y;
  // Raise the attribute grid far above the eye (a smaller y is higher).
  auto high = kestest::FlatAttr(200, 200, -1000.0f);
  world.m_attr = high.get();
  view.Update();
  EXPECT_LT(free, 0);
  EXPECT_FLOAT_EQ(view.m_eye.y, -1000.0f);
  world.m_attr = nullptr;
}

class CameraShake : public kestest::PlatformTest {};

TEST_F(CameraShake, EachCodeLastsItsTimeAndTheCameraSnapsBackToItsTargets) {
  struct Case {
    int32_t code;
    uint32_t ms;
  };
  for (const Case& c : {Case{0, 650}, Case{1, 200}, Case{900, 900}}) {
    PlayerWorld w;
    w.view.m_longitude = w.view.m_targetLongitude = 30;
    w.view.StartShake(1, c.code, 1.0f, 0.24f, 0.2f);
    EXPECT_EQ(w.view.m_shakeDuration, c.ms);
    clock.Advance(c.ms - 1);
    WorldState.FrameRendered = true;
    w.view.Update();
    EXPECT_EQ(w.view.m_shakeActive, 1) << c.code;
    EXPECT_NE(w.view.m_distance, 300.0f) << c.code;
    clock.Advance(1);
    w.view.Update();
    EXPECT_EQ(w.view.m_shakeActive, 0) << c.code;
    EXPECT_FLOAT_EQ(w.view.m_distance, 300.0f) << c.code;
    EXPECT_FLOAT_EQ(w.view.m_pitch, -45.0f) << c.code;
    EXPECT_FLOAT_EQ(w.view.m_lookAt.x, 0.0f) << c.code;
    EXPECT_FLOAT_EQ(w.view.m_longitude, 30.0f) << c.code;
  }
}

TEST_F(CameraShake, TheShakeMovesOncePerDrawnFrameAndEndsAcrossTheTimerWrap) {
  PlayerWorld w;
  clock.Set(0xFFFFFF00u);
  w.view.StartShake(1, 900, 0.0f, 5.0f, 0.0f);
  WorldState.FrameRendered = true;
  w.view.Update();
  const float jolted = w.view.m_distance;
  EXPECT_NE(jolted, 300.0f);
  // No frame drawn since: only the easing pulls it back.
  w.view.Update();
  EXPECT_FLOAT_EQ(w.view.m_distance, jolted + (300.0f - jolted) / 10);
  w.view.Render();
  EXPECT_TRUE(WorldState.FrameRendered);
  const float eased = w.view.m_distance;
  w.view.Update();
  EXPECT_NE(w.view.m_distance, eased + (300.0f - eased) / 10);
  // The timer wraps past 0 while the shake runs: it still ends after 900 ms, not before.
  clock.Advance(0x100 + 100);
  w.view.Update();
  EXPECT_EQ(w.view.m_shakeActive, 1);
  clock.Advance(900);
  w.view.Update();
  EXPECT_EQ(w.view.m_shakeActive, 0);
}

class SceneDraw : public kestest::WorldLoadTest {
 protected:
  // A map with a model on the line between two leaves, seen from above.
  void Load(std::vector<CVec3> models) {
    kestest::TestMapSpec spec;
    spec.cubes = 32;
    spec.savedTree = false;
    spec.water.level = 50;  // below the ground: no water
    spec.water.waveHeight = 0;
    spec.models = std::move(models);
    WorldState.StartCellX = 32;
    WorldState.StartCellY = 32;
    Write(spec);
    world.LoadMap();
    ASSERT_TRUE(world.IsLoaded());
    view.SetWorld(&world);
    view.Reset();
    world.m_player->m_pos = {0, 0, 0};
    WorldState.FixedCamera = 1;
    view.Update();
  }
  size_t ModelBatches() { return graphics->renderer->ListSize(CFrameRenderer::List::Opaque); }
  CView view;
};

TEST_F(SceneDraw, AModelInTwoLeavesIsDrawnOnceAFrame) {
  // Leaves are 10 units wide: x = 0 is a split between two of them.
  Load({{0, 0, 5}});
  C3dModelInstance* model = world.GetModel(0);
  size_t leaves = 0;
  std::function<void(const CSceneQuadNode&)> count = [&](const CSceneQuadNode& node) {
    for (const C3dModelInstance* m : node.m_models) leaves += m == model;
    for (const auto& child : node.m_children) {
      if (child) count(*child);
    }
  };
  count(world.m_root);
  ASSERT_GE(leaves, 2u);
  view.Render();
  // The crate's one node: one batch a frame.
  EXPECT_EQ(ModelBatches(), 1u);
  EXPECT_EQ(model->m_frameStamp, graphics->renderer->GetFrameCount());
  EXPECT_GT(graphics->renderer->ListSize(CFrameRenderer::List::Ground), 0u);
  Flush();
  view.Render();
  EXPECT_EQ(ModelBatches(), 1u);
}

TEST_F(SceneDraw, ModelsAdvanceOncePerFrameWithADueTickOnBothPathsAndStandStillWithout) {
  std::vector<CVec3> models;
  for (int i = -6; i <= 6; ++i) models.push_back({i * 20.0f, 0, i * 7.0f});
  Load(models);
  for (size_t i = 0; i < world.GetModelCount(); ++i) {
    C3dModelInstance* m = world.GetModel(i);
    m->m_animType = 2;
    m->m_animLength = 100000;
    m->m_animSpeed = 1;
  }
  // With the camera far above, some models lie in fully visible leaves only.
  view.m_distance = view.m_targetDistance = 900;
  view.Update();
  CViewFrustum frustum;
  frustum.Build(graphics->renderer->GetFrustumScaleX(), graphics->renderer->GetFrustumScaleY(), view.m_viewMatrix,
                &world.m_root);
  std::set<const C3dModelInstance*> insideOnly;
  for (const CSceneQuadNode* leaf : frustum.m_inside) insideOnly.insert(leaf->m_models.begin(), leaf->m_models.end());
  for (const CSceneQuadNode* leaf : frustum.m_partial) {
    for (const C3dModelInstance* m : leaf->m_models) insideOnly.erase(m);
  }
  ASSERT_FALSE(insideOnly.empty());
  WorldState.g_logicTickCount = 0;
  view.Render();
  for (size_t i = 0; i < world.GetModelCount(); ++i) EXPECT_EQ(world.GetModel(i)->m_animTime, 0) << i;
  Flush();
  WorldState.g_logicTickCount = 3;
  view.Render();
  const uint32_t frame = graphics->renderer->GetFrameCount();
  size_t handled = 0;
  for (size_t i = 0; i < world.GetModelCount(); ++i) {
    const C3dModelInstance* m = world.GetModel(i);
    if (m->m_frameStamp != frame) continue;
    ++handled;
    EXPECT_EQ(m->m_animTime, 100) << i;  // once, however many ticks were due
  }
  EXPECT_GE(handled, insideOnly.size());
  for (const C3dModelInstance* m : insideOnly) EXPECT_EQ(m->m_animTime, 100);
}

TEST_F(SceneDraw, TheCursorAndTheHomunculusTargetAreDrawnAsGridCells) {
  Load({});
  view.Render();
  EXPECT_EQ(graphics->renderer->ListSize(CFrameRenderer::List::Translucent), 0u);
  Flush();
  WorldState.CursorOff = 0;
  WorldState.CursorCellX = 30;
  WorldState.CursorCellY = 31;
  WorldState.HasHomunculus = 1;
  WorldState.HomunTargetX = 33;
  WorldState.HomunTargetY = 0;  // not set
  view.Render();
  EXPECT_EQ(graphics->renderer->ListSize(CFrameRenderer::List::Translucent), 1u);
  Flush();
  WorldState.HomunTargetY = 33;
  view.Render();
  EXPECT_EQ(graphics->renderer->ListSize(CFrameRenderer::List::Translucent), 2u);
}

}  // namespace

namespace {

// A frustum built again and again, as the camera builds it each frame, against a new one for each
// step: a kept cull must give the very leaves a full cull gives.
TEST_F(SceneDraw, AKeptCullGivesTheLeavesOfAFreshCullAfterEveryKindOfChange) {
  Load({{0, 0, 0}, {40, 0, 20}});
  struct Step {
    const char* what;
    std::function<void()> change;
  };
  const Step steps[] = {
      {"the first build", [] {}},
      {"a camera standing still", [] {}},
      {"the camera turned",
       [&] {
         view.m_longitude = view.m_targetLongitude = 30;
         view.Update();
       }},
      {"the camera still after the turn", [] {}},
      {"the camera drawn back",
       [&] {
         view.m_distance = view.m_targetDistance = 900;
         view.Update();
       }},
      {"a model raised and the bounds taken again",
       [&] {
         C3dModelInstance* model = world.GetModel(0);
         model->m_worldMax.y = -2000;
         model->m_worldMin.y = -2100;
         std::function<void(CSceneQuadNode&)> mark = [&](CSceneQuadNode& node) {
           for (const C3dModelInstance* held : node.m_models) {
             if (held == model) node.MarkDirtyUp();
           }
           for (int i = 0; i < 4; ++i) {
             if (node.Child(i)) mark(*node.Child(i));
           }
         };
         mark(world.m_root);
         CSceneQuadNode::UpdateBounds(&world.m_root, 0);
       }},
      {"the tree built again", [&] { world.BuildSceneTree(); }},
      {"the tree emptied", [&] { world.m_root.DeleteChildren(); }},
      {"the tree built once more", [&] { world.BuildSceneTree(); }},
  };
  const float a = graphics->renderer->GetFrustumScaleX(), b = graphics->renderer->GetFrustumScaleY();
  CViewFrustum kept;
  for (const Step& step : steps) {
    step.change();
    kept.Build(a, b, view.m_viewMatrix, &world.m_root);
    CViewFrustum fresh;
    fresh.Build(a, b, view.m_viewMatrix, &world.m_root);
    EXPECT_EQ(kept.m_inside, fresh.m_inside) << step.what;
    EXPECT_EQ(kept.m_partial, fresh.m_partial) << step.what;
    EXPECT_FALSE(fresh.m_inside.empty() && fresh.m_partial.empty() && !world.m_root.IsLeaf()) << step.what;
    kept.Clear();
    EXPECT_TRUE(kept.m_inside.empty() && kept.m_partial.empty()) << step.what;
  }
}

// The camera's frame with a kept cull queues what a frame with a fresh cull queues.
TEST_F(SceneDraw, AStillCameraQueuesTheSameSceneFrameAfterFrame) {
  Load({{0, 0, 0}, {-30, 0, 10}});
  auto queued = [&] {
    const size_t counts[] = {graphics->renderer->ListSize(CFrameRenderer::List::Ground),
                             graphics->renderer->ListSize(CFrameRenderer::List::Opaque),
                             graphics->renderer->ListSize(CFrameRenderer::List::Translucent)};
    return std::vector<size_t>(std::begin(counts), std::end(counts));
  };
  view.Render();
  const std::vector<size_t> first = queued();
  ASSERT_GT(first[0], 0u);
  for (int frame = 0; frame < 3; ++frame) {
    Flush();
    view.Render();
    EXPECT_EQ(queued(), first) << frame;
  }
}

}  // namespace

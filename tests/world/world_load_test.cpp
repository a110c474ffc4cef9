// Loading a map: its failures, the near models under the progress bar, the far ones on the loader
// thread, the scene tree, the map's objects and the unload that waits for the thread.
#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <mutex>

#include "3dlib/renderoptions.h"
#include "3dlib/videocache.h"
#include "actors/player.h"
#include "actors/soundmaker.h"
#include "context/clientcontext.h"
#include "core/config/startupstate.h"
#include "core/hooks/gamehooks.h"
#include "core/shell/moderunner.h"
#include "effects/classes/effect.h"
#include "effects/classes/effectmaker.h"
#include "effects/manager/effectmgr.h"
#include "modes/game/gamemode.h"
#include "resources/attrres.h"
#include "support/effect_class_scope.h"
#include "support/game_hooks.h"
#include "support/test_videos.h"
#include "support/world_fixture_load.h"
#include "ui/characterrender.h"
#include "world/ground.h"
#include "world/modelinstance.h"
#include "world/view.h"
#include "world/weathermgr.h"
#include "world/worldstate.h"

namespace {

using kestest::TestMapSpec;

// The start cell (16, 16) of a map of 16 cubes has its middle at (2.5, 2.5).
constexpr float kStart = 2.5f;

class WorldLoad : public kestest::WorldLoadTest {
 protected:
  void SetUp() override {
    WorldLoadTest::SetUp();
    WorldState.StartCellX = 16;
    WorldState.StartCellY = 16;
  }
};

// The map's colours start the play light as they stand in the map: a diffuse above 1 is kept.
TEST_F(WorldLoad, TheMapsLightStartsThePlayLight) {
  CWeatherMgr* weather = InstanceCWeatherMgr();
  ASSERT_NE(weather, nullptr);
  weather->m_lightFactor[0] = 0.5f;  // darkened on the last map
  TestMapSpec spec;
  spec.light.ambient[0] = 0.2f;
  spec.light.ambient[2] = 0.4f;
  spec.light.diffuse[0] = 1.25f;
  spec.light.diffuse[1] = 0.75f;
  Write(spec);
  world.LoadMap();
  ASSERT_TRUE(world.IsLoaded());
  const float ambient[3] = {0.2f, 0.3f, 0.4f};
  const float diffuse[3] = {1.25f, 0.75f, 1.0f};
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(weather->m_mapAmbient[i], ambient[i]) << i;
    EXPECT_FLOAT_EQ(weather->m_lightTarget[i], diffuse[i]) << i;
    EXPECT_FLOAT_EQ(weather->m_lightFactor[i], diffuse[i]) << i;
  }
}

TEST_F(WorldLoad, NearModelsAreBuiltUnderTheProgressBarAndTheWorldComesAlive) {
  TestMapSpec spec;
  spec.models = {{kStart + 10, 0, kStart}, {kStart, 0, kStart - 30}, {kStart - 40, 0, kStart + 20}};
  spec.light.ambient[1] = 0.6f;
  spec.water.level = -4;
  spec.water.wavePitch = 30.7f;
  Write(spec);
  world.LoadMap();
  ASSERT_TRUE(world.IsLoaded());
  EXPECT_TRUE(TakeBoxTexts().empty());
  EXPECT_EQ(progress, (std::vector<int32_t>{33, 66, 100}));
  EXPECT_EQ(world.GetModelCount(), 3u);
  EXPECT_EQ(world.GetInsertedCount(), 3);
  ASSERT_NE(world.GetGround(), nullptr);
  EXPECT_EQ(world.GetGround()->GetWidth(), 16);
  EXPECT_EQ(world.GetGround()->GetAttr(), world.m_attr);
  EXPECT_EQ(world.GetGround()->GetWavePitch(), 30);
  EXPECT_FLOAT_EQ(world.GetGround()->GetWaterLevel(), -4);
  // The map's light is the load's to write.
  EXPECT_FLOAT_EQ(RenderOptions.SceneAmbientColor[1], 0.6f);
  ASSERT_NE(world.m_player, nullptr);
  EXPECT_FLOAT_EQ(world.m_player->m_pos.x, kStart);
  EXPECT_EQ(world.m_objectList.back(), world.m_player);
  EXPECT_NE(world.GetVideoCache(), nullptr);
  // Every model is in the scene tree; the first one's name came from the map.
  EXPECT_STREQ(world.GetModel(0)->m_name, "box0");
  size_t placed = 0;
  std::function<void(const CSceneQuadNode&)> count = [&](const CSceneQuadNode& node) {
    placed += node.m_models.size();
    for (const auto& child : node.m_children) {
      if (child) count(*child);
    }
  };
  count(world.m_root);
  EXPECT_GE(placed, 3u);
}

TEST_F(WorldLoad, AModelExactlyTwoHundredUnitsAwayIsBuiltAtOnceAndOneFartherOnTheLoader) {
  TestMapSpec spec;
  spec.cubes = 64;
  WorldState.StartCellX = 64;
  WorldState.StartCellY = 64;
  // The start height counts as 0: a model high above the start goes to the loader as well.
  spec.models = {{kStart + 200, 0, kStart}, {kStart + 200.5f, 0, kStart}, {kStart, -201, kStart}};
  Write(spec);
  world.LoadMap();
  ASSERT_TRUE(world.IsLoaded());
  EXPECT_EQ(world.GetInsertedCount(), 1);
  UpdateUntilInserted(3);
  EXPECT_EQ(world.GetModelCount(), 3u);
  EXPECT_EQ(world.GetPendingCount(), 0);
  // Nearest first.
  EXPECT_FLOAT_EQ(world.GetModel(1)->m_position.x, kStart + 200.5f);
  EXPECT_FLOAT_EQ(world.GetModel(2)->m_position.y, -201);
}

TEST_F(WorldLoad, UpdateInsertsExactlyTheFarModelsTheLoaderFinishedAndUnloadWaitsForTheRest) {
  TestMapSpec spec;
  spec.cubes = 64;
  WorldState.StartCellX = 64;
  WorldState.StartCellY = 64;
  spec.models = {{kStart, 0, kStart}, {210, 0, 0}, {220, 0, 0}, {230, 0, 0}, {240, 0, 0}};
  Write(spec);
  std::mutex lock;
  std::condition_variable changed;
  bool reached = false, released = false;
  int32_t lastBuilt = 0;
  world.m_loaderStep = [&](int32_t built) {
    std::unique_lock<std::mutex> guard(lock);
    lastBuilt = built;
    if (built != 2) return;
    reached = true;
    changed.notify_all();
    changed.wait(guard, [&] { return released; });
  };
  world.LoadMap();
  {
    std::unique_lock<std::mutex> guard(lock);
    changed.wait(guard, [&] { return reached; });
  }
  world.Update();
  EXPECT_EQ(world.GetInsertedCount(), 1 + 2);
  EXPECT_EQ(world.GetPendingCount(), 0);
  world.Update();
  EXPECT_EQ(world.GetInsertedCount(), 3);
  {
    std::lock_guard<std::mutex> guard(lock);
    released = true;
  }
  changed.notify_all();
  // Leaving the map at once waits for the loader's last two models, then frees everything.
  world.Unload();
  EXPECT_EQ(lastBuilt, 4);
  EXPECT_EQ(world.GetModelCount(), 0u);
  EXPECT_EQ(world.GetGround(), nullptr);
  EXPECT_EQ(world.m_player, nullptr);
  EXPECT_TRUE(world.m_objectList.empty());
  EXPECT_FALSE(world.IsLoaded());
  EXPECT_EQ(world.m_root.Child(0), nullptr);
}

TEST_F(WorldLoad, AMapWithAllItsModelsFarShowsTheBarAndBuildsNothingBeforeTheFirstFrame) {
  TestMapSpec spec;
  spec.cubes = 64;
  WorldState.StartCellX = 0;
  WorldState.StartCellY = 0;
  spec.models = {{250, 0, 250}, {260, 0, 250}};
  Write(spec);
  world.LoadMap();
  EXPECT_EQ(progress, (std::vector<int32_t>{50, 100}));
  EXPECT_EQ(world.GetInsertedCount(), 0);
  UpdateUntilInserted(2);
}

TEST_F(WorldLoad, TheLoaderLeavesItsVideoPlacesForTheNextUpdate) {
  TestMapSpec spec;
  spec.cubes = 64;
  WorldState.StartCellX = 64;
  WorldState.StartCellY = 64;
  spec.video = "clip.bik";
  spec.videoFile = kestest::TestVideo("clip.avi");
  spec.models = {{kStart, 0, kStart}, {260, 0, 10}};
  Write(spec);
  std::mutex lock;
  std::condition_variable changed;
  bool built = false;
  // The loader may still be inside its step when the test ends: it is joined before the lock and
  // the condition it holds go.
  struct JoinTheLoader {
    CWorld& world;
    ~JoinTheLoader() { world.WaitForLoader(); }
  } joined{world};
  world.m_loaderStep = [&](int32_t) {
    std::lock_guard<std::mutex> guard(lock);
    built = true;
    changed.notify_all();
  };
  world.LoadMap();
  CVideoCache* videos = world.GetVideoCache();
  ASSERT_NE(videos, nullptr);
  // The near model registered its video at once, on this thread.
  ASSERT_EQ(videos->GetCount(), 1u);
  CVideoEntry* clip = videos->Acquire("clip.bik");
  ASSERT_NE(clip, nullptr);
  ASSERT_EQ(clip->positions.size(), 1u);
  {
    std::unique_lock<std::mutex> guard(lock);
    changed.wait(guard, [&] { return built; });
  }
  // The far one's place waits for the main thread's step.
  EXPECT_EQ(clip->positions.size(), 1u);
  world.Update();
  ASSERT_EQ(clip->positions.size(), 2u);
  EXPECT_FLOAT_EQ(clip->positions[1].x, 260);
}

struct Failure {
  const char* what;
  TestMapSpec spec;
  const char* text;
  bool attr;  // the attribute grid was set before the failure
};

std::vector<Failure> Failures() {
  std::vector<Failure> out;
  TestMapSpec s;
  s.models = {{kStart, 0, kStart}};
  Failure f{"no map", s, "world\xBF\xA1 NULL\xB0\xAA\xC0\xCC \xB5\xE9\xBE\xEE\xBF\xD4\xBD\xC0\xB4\xCF\xB4\xD9", false};
  out.push_back(f);
  f = {"no attribute name", s,
       "attr \xC6\xC4\xC0\xCF\xC0\xCC rsw \xB3\xBB\xBF\xA1 \xC1\xF6\xC1\xA4\xB5\xC7\xBE\xEE \xC0\xD6\xC1\xF6 "
       "\xBE\xCA\xBD\xC0\xB4\xCF\xB4\xD9",
       false};
  f.spec.attrName = false;
  out.push_back(f);
  f = {"no attribute file", s, "attr \xC6\xC4\xC0\xCF \xC0\xD0\xB1\xE2\xBF\xA1 \xBD\xC7\xC6\xD0", false};
  f.spec.attrFile = false;
  out.push_back(f);
  f = {"no ground name", s,
       "gnd \xC6\xC4\xC0\xCF\xC0\xCC rsw \xB3\xBB\xBF\xA1 \xC1\xF6\xC1\xA4\xB5\xC7\xBE\xEE \xC0\xD6\xC1\xF6 "
       "\xBE\xCA\xBD\xC0\xB4\xCF\xB4\xD9",
       true};
  f.spec.groundName = false;
  out.push_back(f);
  f = {"no ground file", s, "ground\xBF\xA1 NULL\xC0\xCC \xB5\xE9\xBE\xEE\xBF\xD4\xBD\xC0\xB4\xCF\xB4\xD9.", true};
  f.spec.groundFile = false;
  out.push_back(f);
  return out;
}

TEST_F(WorldLoad, AFailedLoadShowsItsTextBuildsNothingAndLaterFramesDoNothing) {
  int n = 0;
  for (Failure f : Failures()) {
    // Each case has files of its own; the first asks for a map that has none.
    const std::string name = "fail" + std::to_string(n++);
    owner.mapName = name + ".rsw";
    f.spec.name = n == 1 ? "other" : name;
    kestest::WriteDataFiles(dir.Path(), kestest::MakeTestMap(f.spec));
    CWorld failed;
    failed.SetOwner(&owner);
    failed.LoadMap();
    const auto texts = TakeBoxTexts();
    // A missing file may also bring the cache's own note: the load's text comes last.
    ASSERT_FALSE(texts.empty()) << f.what;
    EXPECT_EQ(texts.back(), f.text) << f.what;
    EXPECT_FALSE(failed.IsLoaded()) << f.what;
    EXPECT_EQ(failed.GetGround(), nullptr) << f.what;
    EXPECT_EQ(failed.m_player, nullptr) << f.what;
    EXPECT_EQ(failed.GetModelCount(), 0u) << f.what;
    EXPECT_EQ(failed.m_attr != nullptr, f.attr) << f.what;
    CView view(&failed);
    view.Reset();
    for (int frame = 0; frame < 3; ++frame) {
      failed.Update();
      view.Update();
      view.Render();
    }
    EXPECT_FLOAT_EQ(view.m_distance, 300.0f) << f.what;
    failed.Unload();
  }
}

TEST_F(WorldLoad, TheMapsEffectAndSoundSourcesBecomeObjects) {
  const int32_t classKind = 59101;
  if (!InstanceCEffectMgr()) CEffectMgr::CreateInstance();
  kestest::ScopedClassKinds registered({classKind});
  TestMapSpec spec;
  RswEffect withClass, maker;
  withClass.id = classKind;
  withClass.position = {1, 2, 3};
  maker.id = 0x7E0002;
  maker.name = "spring";
  spec.effects = {withClass, maker};
  RswSound sound;
  sound.waveName = "river.wav";
  spec.sounds = {sound};
  StartupState.SetupSettings.soundMode = 1;
  Write(spec);
  world.LoadMap();
  ASSERT_EQ(InstanceCEffectMgr()->EffectCount(), 1u);
  // Effect maker, sound maker, then the player.
  ASSERT_EQ(world.m_objectList.size(), 3u);
  auto it = world.m_objectList.begin();
  auto* effect = dynamic_cast<CEffectMaker*>(*it++);
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->m_source.name, "spring");
  auto* river = dynamic_cast<CSoundMaker*>(*it++);
  ASSERT_NE(river, nullptr);
  EXPECT_EQ(river->m_waveName, "river.wav");
  // With sound off there are no sound makers.
  world.ClearObjects();
  StartupState.SetupSettings.soundMode = 0;
  world.CreateMapObjects();
  EXPECT_EQ(world.m_objectList.size(), 1u);
}

TEST_F(WorldLoad, TheTreeEndsOneUnitShortOfTheGroundAndTakesSavedBoundsWhenTheMapHasThem) {
  for (const bool saved : {true, false}) {
    TestMapSpec spec;
    spec.savedTree = saved;
    spec.name = saved ? "saved" : "computed";
    spec.models = {{kStart, 0, kStart}};
    Write(spec);
    CWorld w;
    w.SetOwner(&owner);
    w.m_showProgress = [](int32_t) {};
    w.LoadMap();
    ASSERT_TRUE(w.IsLoaded());
    // A saved tree holds the box the map writer gave it (y from -10 to 10); a computed root keeps the
    // whole vertical range and ends one unit short.
    if (saved) {
      EXPECT_FLOAT_EQ(w.m_root.m_max.x, 80);
      EXPECT_FLOAT_EQ(w.m_root.m_max.y, 10);
    } else {
      EXPECT_FLOAT_EQ(w.m_root.m_max.x, 16 * 10 / 2 - 1);
      EXPECT_FLOAT_EQ(w.m_root.m_min.x, -80);
      EXPECT_FLOAT_EQ(w.m_root.m_max.y, 999999.0f);
    }
    w.Unload();
  }
}

// The game mode as it enters a map, running the test's body as its loop.
class EnteringGameMode : public CGameMode {
 public:
  explicit EnteringGameMode(std::function<void()> body) : m_body(std::move(body)) {}
  int RunLoop() override {
    m_body();
    CModeRunner::Quit();
    return 0;
  }

 private:
  std::function<void()> m_body;
};

TEST_F(WorldLoad, TheGameModesWorldGivesTheCharacterRenderItsGroundHeight) {
  TestMapSpec spec;
  spec.attrHeight = -7;
  Write(spec);
  InstanceCClientContext()->m_login.playerX = 16;
  InstanceCClientContext()->m_login.playerY = 16;
  bool ran = false;
  CModeRunner::Reset();
  CModeRunner::SetModeFactory([&](int) -> CMode* {
    return new EnteringGameMode([&] {
      ran = true;
      CGameMode* mode = GetGameMode();
      ASSERT_NE(mode, nullptr);
      ASSERT_NE(mode->GetWorld(), nullptr);
      EXPECT_TRUE(mode->GetWorld()->IsLoaded());
      EXPECT_EQ(WorldState.StartCellX, 16);
      const CharacterRenderView view = CCharacterRender::GameView();
      EXPECT_TRUE(view.present);
      ASSERT_TRUE(view.groundHeight);
      float height = 0;
      EXPECT_TRUE(view.groundHeight(3, 4, height));
      EXPECT_FLOAT_EQ(height, -7);
      // The video textures of the map's models go to the world's cache.
      EXPECT_EQ(Hooks().videoCache(), mode->GetWorld()->GetVideoCache());
    });
  });
  kestest::ScopedGameHooks hooks;
  CModeRunner::Run(kModeGame, "testmap.rsw");
  CModeRunner::SetModeFactory(nullptr);
  CModeRunner::Reset();
  EXPECT_TRUE(ran);
}

}  // namespace

// The map light's factors and the weather effects launched on the local player: which effect each
// weather starts, the guard that lets an ending weather finish, and the reference dropped once the
// effect or its world is gone.
#include "world/weathermgr.h"

#include <gtest/gtest.h>

#include <cmath>

#include "3dlib/renderoptions.h"
#include "actors/player.h"
#include "effects/scripted/keseffect.h"
#include "support/actor_fixture.h"

namespace {

class Weather : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    player = new CPlayer();
    world->m_objectList.push_back(player);
    world->m_player = player;
    weather().SetWorld(world.get());
  }
  void TearDown() override {
    weather().SetWorld(nullptr);
    ActorTest::TearDown();
  }
  static CWeatherMgr& weather() { return *InstanceCWeatherMgr(); }
  // The ids of the effects on the player, in launch order.
  std::vector<int32_t> Launched() const {
    std::vector<int32_t> ids;
    for (const CKesEffect* effect : player->m_effectList) ids.push_back(effect->GetEffectId());
    return ids;
  }
  // The effect ends as its frames run out: the world's update deletes it.
  void EndEffect(CKesEffect* effect) {
    effect->SetDuration(1);
    effect->m_frame = 1;
    world->m_objectList.remove(effect);
    delete effect;
  }

  CPlayer* player = nullptr;
};

TEST_F(Weather, EachKindStartsItsFogAndKindsWithoutOneStartNothing) {
  const struct {
    uint8_t kind;
    int32_t effect;
  } cases[] = {{0, 229}, {1, 230},   {2, 233},   {3, 515}, {4, 516}, {5, 592}, {6, 0},     {7, 697}, {8, 698},
               {9, 945}, {10, 1045}, {11, 1115}, {12, 0},  {13, 0},  {14, 0},  {15, 1145}, {16, 0},  {255, 0}};
  for (const auto& c : cases) EXPECT_EQ(CWeatherMgr::FogEffectOfKind(c.kind), c.effect) << int(c.kind);

  weather().SetWeather(1);
  CKesEffect* fog = weather().CurrentWeatherEffect();
  ASSERT_NE(fog, nullptr);
  EXPECT_EQ(fog->GetEffectId(), 230);
  weather().SetWeather(6);
  EXPECT_EQ(weather().CurrentWeatherEffect(), fog) << "a kind without a fog leaves the current weather";
  EXPECT_EQ(weather().EffectOwner(), player);
}

TEST_F(Weather, AnEndingWeatherIsLetToFinishBeforeANewOneStarts) {
  weather().SetWeather(0);
  CKesEffect* fog = weather().CurrentWeatherEffect();
  ASSERT_NE(fog, nullptr);
  fog->SetDuration(1000);
  fog->m_frame = 100;
  weather().EndWeatherEffect();
  EXPECT_EQ(fog->GetDuration(), 400) << "300 frames more";
  weather().StartSnow();
  EXPECT_EQ(Launched(), (std::vector<int32_t>{229})) << "exactly 300 frames left: no snow over it";

  EndEffect(fog);
  weather().EndWeatherEffect();  // the ended effect is not touched
  weather().Update();
  EXPECT_EQ(weather().CurrentWeatherEffect(), nullptr);
  weather().StartSnow();
  EXPECT_EQ(Launched(), (std::vector<int32_t>{162}));
}

TEST_F(Weather, AWeatherFarFromItsEndPlaysOnUnreferenced) {
  weather().SetWeather(2);
  CKesEffect* first = weather().CurrentWeatherEffect();
  first->SetDuration(2000);
  weather().SetWeather(3);
  EXPECT_NE(weather().CurrentWeatherEffect(), first);
  EXPECT_EQ(Launched(), (std::vector<int32_t>{233, 515}));
  EXPECT_TRUE(player->IsEffectAttached(first));
}

TEST_F(Weather, FireworksLeaveTheCurrentWeatherAndTheListActsInOrder) {
  weather().SetWeather(9);
  CKesEffect* fog = weather().CurrentWeatherEffect();
  fog->SetDuration(2000);
  weather().StartFireworks();
  EXPECT_EQ(weather().CurrentWeatherEffect(), fog);
  EXPECT_EQ(player->m_effectList.size(), 1u + 1u + 160u);

  while (!player->m_effectList.empty()) EndEffect(player->m_effectList.front());
  weather().ForgetWeatherEffect();
  const CWeatherMgr::MapWeatherList list = {
      {"xmas.rsw", "snow"}, {"other.rsw", "sakura"}, {"xmas.rsw", "pokjuk"}, {"xmas.rsw", "rain"}};
  weather().ApplyMapWeatherList("xmas.rsw", false, list);
  EXPECT_TRUE(Launched().empty()) << "the effects switch is off";
  weather().ApplyMapWeatherList("XMAS.rsw", true, list);
  EXPECT_TRUE(Launched().empty()) << "names match byte for byte";
  weather().ApplyMapWeatherList("xmas.rsw", true, list);
  const std::vector<int32_t> ids = Launched();
  ASSERT_EQ(ids.size(), 1u + 1u + 160u);
  EXPECT_EQ(ids[0], 162);
  EXPECT_EQ(ids[1], 301);
  EXPECT_EQ(ids.back(), 297);
}

TEST_F(Weather, NothingIsLaunchedWithoutAMapAndAForgottenWorldIsNotTouched) {
  weather().SetWeather(0);
  ASSERT_NE(weather().CurrentWeatherEffect(), nullptr);
  weather().SetWorld(nullptr);
  EXPECT_EQ(weather().CurrentWeatherEffect(), nullptr);
  EXPECT_EQ(weather().EffectOwner(), nullptr);
  weather().StartSnow();
  weather().StartFireworks();
  weather().EndWeatherEffect();
  weather().Update();
  EXPECT_EQ(Launched(), (std::vector<int32_t>{229}));
}

// A player that is no longer the world's (a map change on the same server remakes it) is never
// called: the weather it carried is forgotten, and the next weather goes on the new player.
TEST_F(Weather, AGoneOwnerIsNeverCalled) {
  weather().SetWeather(0);
  CKesEffect* fog = weather().CurrentWeatherEffect();
  ASSERT_NE(fog, nullptr);
  fog->SetDuration(2000);
  player = new CPlayer();
  world->m_objectList.push_back(player);
  world->m_player = player;
  EXPECT_EQ(weather().EffectOwner(), nullptr);
  weather().EndWeatherEffect();
  EXPECT_EQ(fog->GetDuration(), 2000);
  weather().Update();
  EXPECT_EQ(weather().CurrentWeatherEffect(), nullptr);
  weather().StartSnow();
  EXPECT_EQ(Launched(), (std::vector<int32_t>{162}));
  EXPECT_EQ(weather().EffectOwner(), player);
}

TEST(WeatherLight, CombinedLightAndTheDarkeningSteps) {
  CWeatherMgr weather;
  const float ambient[3] = {0.3f, 0.3f, 0.3f};
  const float diffuse[3] = {1.0f, 0.5f, 1.2f};
  weather.SetMapLight(ambient, diffuse);
  weather.Update();
  EXPECT_FLOAT_EQ(weather.m_combinedLight[0], 1.0f);
  EXPECT_FLOAT_EQ(weather.m_combinedLight[1], 0.65f);
  EXPECT_FLOAT_EQ(weather.m_lightFactor[2], 1.2f) << "a diffuse above 1 stays until a darkening";
  // The ground and the models are tinted with it.
  EXPECT_FLOAT_EQ(RenderOptions.SceneTint[0], 1.0f);
  EXPECT_FLOAT_EQ(RenderOptions.SceneTint[1], 0.65f);

  weather.StartDarkening();
  for (int frame = 0; frame < 200; ++frame) weather.Update();
  EXPECT_LE(weather.m_lightFactor[0], 0.5f);
  EXPECT_GT(weather.m_lightFactor[0], 0.5f - CWeatherMgr::kLightStep);
  EXPECT_FLOAT_EQ(weather.m_lightFactor[2], 1.2f) << "the third factor never darkens";

  weather.StopDarkening();
  for (int frame = 0; frame < 200; ++frame) weather.Update();
  EXPECT_GE(weather.m_lightFactor[0], 1.0f);
  EXPECT_LT(weather.m_lightFactor[0], 1.0f + CWeatherMgr::kLightStep);
  EXPECT_GE(weather.m_lightFactor[1], 0.5f) << "back to its own target, not to 1";
  EXPECT_LT(weather.m_lightFactor[1], 0.5f + CWeatherMgr::kLightStep);
  RenderOptions.Reset();
}

TEST(WeatherLight, TheLightComesFromStraightAbove) {
  const CVec3 direction = CWeatherMgr::GetLightDirection();
  EXPECT_NEAR(direction.x, 0.0f, 1e-3f);
  EXPECT_NEAR(direction.y, -1000.0f, 1e-3f);
  EXPECT_EQ(direction.z, 0.0f);
}

}  // namespace

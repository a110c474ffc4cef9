// The player's parts of a status change (poison and blindness, the status display), hidden actors'
// shadows and overhead parts, the action group of each state with the cast row hook, the frame-rate
// factor and hat effects.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <utility>

#include "3dlib/mathtables.h"
#include "3dlib/renderer.h"
#include "3dlib/renderoptions.h"
#include "actors/actorhooks.h"
#include "actors/gameactor.h"
#include "actors/player.h"
#include "context/clientcontext.h"
#include "core/hooks/gamehooks.h"
#include "support/actor_fixture.h"
#include "support/context_fixture.h"
#include "ui/controls/gage.h"
#include "ui/uiwindow.h"
#include "ui/uiwindowmgr.h"

namespace {

using kestest::SimpleAct;
using kestest::TestActor;

// The local player, counting the refreshes of its status display.
class CountingPlayer : public CPlayer {
 public:
  void RefreshStatusDisplay() override { ++refreshes; }
  int refreshes = 0;
};

// An actor whose equipment makes it cast with the second attack row.
class SecondRowCaster : public TestActor {
 public:
  bool CastsWithSecondMotion() const override { return true; }
};

class ActorStatusTest : public kestest::ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    BuildTrigTables();
  }
  template <typename T = TestActor>
  T& Actor(int32_t gid = 10) {
    return AddWorldActor<T>(gid);
  }
  CountingPlayer& Player() { return AddWorldPlayer<CountingPlayer>(1); }
  static std::vector<int> Messages(const TestActor& actor) {
    std::vector<int> ids;
    for (const auto& call : actor.calls) ids.push_back(call.message);
    return ids;
  }
  static bool Has(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
  ActorViewState& View() { return InstanceCClientContext()->m_actorView; }
};

TEST_F(ActorStatusTest, ThePlayersPoisonAndBlindnessFlagsCarryTheirEffects) {
  struct Case {
    uint32_t health;
    uint8_t ActorViewState::*flag;
    int32_t effect;
    const char* wave;
  };
  for (const Case& c : {Case{0x1, &ActorViewState::m_playerPoisoned, 335, "_poison.wav"},
                        Case{0x80, &ActorViewState::m_playerPoisoned, -1, nullptr},
                        Case{0x10, &ActorViewState::m_playerBlind, 334, "_blind.wav"}}) {
    View().Reset();
    CountingPlayer& player = Player();
    player.SetStatus(0, 0, c.health, true);
    EXPECT_EQ(View().*c.flag, 1) << c.health;
    if (c.effect > 0) {
      EXPECT_TRUE(player.HasEffect(c.effect)) << c.health;
    }
    const auto waves = TakeSounds();
    if (c.wave) {
      EXPECT_NE(std::find(waves.begin(), waves.end(), c.wave), waves.end()) << c.health;
    }
    player.SetStatus(0, 0, 0, true);
    EXPECT_EQ(View().*c.flag, 0) << c.health;
    if (c.effect > 0) {
      EXPECT_FALSE(player.HasEffect(c.effect)) << c.health;
    }
    // Another actor's poison is not the player's.
    TestActor& other = Actor(c.health + 100);
    other.SetStatus(0, 0, c.health, true);
    EXPECT_EQ(View().*c.flag, 0) << c.health;
    if (c.effect > 0) {
      EXPECT_FALSE(other.HasEffect(c.effect)) << c.health;
    }
    world->m_player = nullptr;
  }
}

TEST_F(ActorStatusTest, OnlyThePlayersStatusChangeRefreshesItsDisplayUnlessHeld) {
  CountingPlayer& player = Player();
  player.SetStatus(0, 0, 0x4, false);
  EXPECT_EQ(player.refreshes, 1);
  View().m_statusRefreshHeld = 1;
  player.SetStatus(0, 0, 0, false);
  EXPECT_EQ(player.refreshes, 1);
  world->m_player = nullptr;
  View().m_statusRefreshHeld = 0;
  player.SetStatus(0, 0, 0x4, false);  // no longer the player
  EXPECT_EQ(player.refreshes, 1);
}

TEST_F(ActorStatusTest, AHiddenStrangerLosesItsShadowAndCartUnlessTheSettingKeepsTheShadow) {
  for (int keep : {0, 1}) {
    View().m_shadowForHidden = keep;
    TestActor& actor = Actor(30 + keep);
    actor.m_cartLook = 2;
    actor.SetStatus(0, 1u << 1, 0, false);
    EXPECT_EQ(actor.m_isShown, 0);
    EXPECT_EQ(actor.m_hasShadow, keep) << keep;
    EXPECT_TRUE(Has(Messages(actor), 52));  // the cart goes with it
    actor.calls.clear();
    actor.SetStatus(0, 0, 0, false);
    EXPECT_EQ(actor.m_isShown, 1);
    EXPECT_EQ(actor.m_hasShadow, 1);
    EXPECT_TRUE(Has(Messages(actor), 51));
    EXPECT_FALSE(Has(Messages(actor), 52));
  }
}

TEST_F(ActorStatusTest, TheThirdHidingKeepsAStrangerVisibleOnlyByTheSetting) {
  for (int show : {0, 1}) {
    View().m_showThirdHidden = show;
    TestActor& actor = Actor(40 + show);
    actor.SetStatus(0, 1u << 6, 0, false);
    EXPECT_EQ(actor.m_isVisible, show) << show;
    EXPECT_EQ(actor.m_hasShadow, 0);
    actor.SetStatus(0, 0, 0, false);
    EXPECT_EQ(actor.m_isVisible, 1);
    EXPECT_EQ(actor.m_hasShadow, 1);
  }
}

TEST_F(ActorStatusTest, TheCastRowIsTheSecondOnlyWhereTheActorSaysSo) {
  EXPECT_EQ(Actor().ActionForState(13), 80);
  EXPECT_EQ(Actor<SecondRowCaster>(11).ActionForState(13), 88);
}

// The action group of every state, a state beyond the list's and one below 0 among them: by the
// state's role for a normal drawing, and four groups and 16 for every other under a monster look.
TEST_F(ActorStatusTest, EveryStatePlaysItsActionGroup) {
  std::map<int, int> normal = {{1, 8}, {3, 64}, {4, 48}, {11, 32}, {13, 80}, {26, 40}};
  for (int state : {2, 43, 44}) normal[state] = 80;
  for (int state : {5, 20, 25}) normal[state] = 24;
  for (int state : {12, 19, 28, 40, 42, 50, 51}) normal[state] = 40;
  for (int state : {16, 17, 21, 22, 23, 24, 27, 30, 33, 34, 35, 36, 37, 38, 39, 41, 45, 47, 48}) normal[state] = 96;
  for (int state : {9, 18, 32, 49}) normal[state] = 88;
  const std::map<int, int> monster = {{0, 0}, {1, 8}, {3, 32}, {4, 24}};
  TestActor& plain = Actor(10);
  TestActor& looked = Actor(11);
  looked.m_appearanceJob[0] = 1002;
  for (int state = -1; state <= 60; ++state) {
    const auto n = normal.find(state);
    EXPECT_EQ(plain.ActionForState(state), n == normal.end() ? 0 : n->second) << state;
    const auto m = monster.find(state);
    EXPECT_EQ(looked.ActionForState(state), m == monster.end() ? 16 : m->second) << state;
    EXPECT_EQ(CGameActor::MonsterActionForState(state), m == monster.end() ? 16 : m->second) << state;
  }
  // Four drawing jobs play state 26 with the second motion.
  plain.m_job = 4049;
  EXPECT_EQ(plain.ActionForState(26), 88);
}

TEST_F(ActorStatusTest, TheFrameRateFactorScalesAnimationAndMotionTimes) {
  kestest::ActFileDesc desc = SimpleAct({{-1}, {-1}}, {});
  desc.delays = {4.0f, 0.0f};
  struct Case {
    float factor;
    float afterDelay4, afterNoDelay, scaled100;
  };
  // The delay takes the factor, and the product once more (as the option window's timing does).
  for (const Case& c : {Case{0, 4, 4, 100}, Case{2, 16, 32, 200}}) {
    ActorHooks.frameRateFactor = [f = c.factor] { return f; };
    TestActor& actor = Actor(50 + static_cast<int32_t>(c.factor));
    actor.UseResources(MakeSpr(4, 4), MakeAct(desc));
    actor.SetAction(0, 0, 0);
    EXPECT_FLOAT_EQ(actor.m_motionSpeed, c.afterDelay4) << c.factor;
    actor.SetAction(1, 0, 0);
    EXPECT_FLOAT_EQ(actor.m_motionSpeed, c.afterNoDelay) << c.factor;
    actor.SetMotionSpeedScaled(100);
    EXPECT_FLOAT_EQ(actor.m_motionSpeed, c.scaled100) << c.factor;
  }
}

TEST_F(ActorStatusTest, HatEffectsFollowTheScriptsMapping) {
  ASSERT_TRUE(kestest::UseContextScript(*InstanceCClientContext(),
                                        "function GetHatEffectID(n) if n == 1 then return 300 end "
                                        "if n == 2 then return 254 end return 0 end"));
  TestActor& actor = Actor();
  actor.SetJob(1002);
  actor.SetHatEffect(1601, true);
  EXPECT_TRUE(actor.HasEffect(300));
  actor.SetHatEffect(1601, true);  // a second start replaces the first
  EXPECT_EQ(actor.m_effectList.size(), 1u);
  actor.SetHatEffect(1601, false);
  EXPECT_FALSE(actor.HasEffect(300));
  actor.SetHatEffect(1602, true);  // the hideable one, on an actor that hides nothing
  EXPECT_TRUE(actor.HasEffect(254));
  // An id the scripts do not know starts nothing (not effect 0).
  actor.SetHatEffect(1699, true);
  EXPECT_FALSE(actor.HasEffect(0));
  // Found by id: the other actor gets it.
  TestActor& other = Actor(12);
  actor.ApplyHatEffect(12, 1601, true);
  EXPECT_TRUE(other.HasEffect(300));
  EXPECT_FALSE(actor.HasEffect(300));
}

TEST_F(ActorStatusTest, AWalkTakesItsAngleAgainAfterTheActorWasMovedAside) {
  TestActor& actor = Actor();
  actor.UseResources(MakeSpr(4, 4), MakeAct(SimpleAct(std::vector<std::vector<int>>(16, {-1, -1}), {})));
  const uint32_t t0 = InstanceCClientContext()->GetServerElapsed();
  actor.m_path.m_steps = {{10, 10, 2, t0}, {20, 10, 2, t0 + 10000}};
  actor.m_pos = {52.5f, 0, 52.5f};
  actor.ChangeState(1, 0);
  actor.m_lastServerTime = t0;
  clock.Sleep(50);
  actor.Update();
  EXPECT_NEAR(actor.m_direction, 90.0f, 1e-3);
  clock.Sleep(50);
  actor.Update();
  EXPECT_NEAR(actor.m_direction, 90.0f, 1e-3);
  actor.m_pos.x = 200;  // pushed past the point it walks to
  clock.Sleep(50);
  actor.Update();
  EXPECT_NEAR(actor.m_direction, 270.0f, 1e-3);
}

// A zoom beyond any screen (a degenerate projection left it) or of no number puts the windows over
// the head at the feet, a defined place; a finite zoom lifts them as before.
TEST_F(ActorStatusTest, AZoomOfNoNumberOrBeyondAnyScreenPutsTheTitleAtTheFeet) {
  UIWindowMgr* windows = InstanceUIWindowMgr();
  ASSERT_NE(windows, nullptr);
  TestActor& actor = Actor();
  auto* title = new UIWindow();
  title->Create(140, 16);
  windows->AddWindow(title);
  actor.m_titleWnd1 = title;
  actor.m_screenX = 300;
  actor.m_screenY = 400;
  const CFrameRenderer* renderer = InstanceCFrameRenderer();
  ASSERT_NE(renderer, nullptr);
  const int headAtOne = renderer->GetHeight() * 81 / 480;
  const float inf = std::numeric_limits<float>::infinity();
  const std::pair<float, int> zooms[] = {{1.0f, 400 - headAtOne - 17},
                                         {inf, 400 - 17},
                                         {-inf, 400 - 17},
                                         {std::numeric_limits<float>::quiet_NaN(), 400 - 17},
                                         {3e38f, 400 - 17}};
  for (const auto& [zoom, y] : zooms) {
    actor.m_screenZoom = zoom;
    actor.UpdateStatusWindows();
    EXPECT_EQ(title->GetY(), y) << zoom;
    EXPECT_EQ(title->GetX(), 300 - 70) << zoom;
  }
  actor.m_titleWnd1 = nullptr;
  windows->PostDeleteWindow(title);
}

TEST_F(ActorStatusTest, TheChatBalloonStaysFiveSecondsAndTheTimedBarEndsOnce) {
  UIWindowMgr* windows = InstanceUIWindowMgr();
  ASSERT_NE(windows, nullptr);
  TestActor& actor = Actor();
  auto* balloon = new UIWindow();
  balloon->Create(40, 20);
  auto* bar = new UIWindow();
  bar->Create(60, 8);
  // Listed as the factories list them, so the manager's deletion really deletes them.
  windows->AddWindow(balloon);
  windows->AddWindow(bar);
  actor.m_chatBalloon = balloon;
  actor.m_timedBar = bar;
  actor.m_screenX = 5;  // near the left edge: the balloon is kept on the screen
  actor.m_screenY = 300;
  actor.m_screenZoom = 1.0f;
  actor.m_chatBalloonWidth = 40;
  actor.m_chatBalloonTime = clock.Milliseconds();
  actor.m_castEndTime = clock.Milliseconds() + 1000;
  actor.ChangeState(8, 0);
  actor.UpdateStatusWindows();
  EXPECT_EQ(balloon->GetX(), -3);
  EXPECT_EQ(bar->GetX(), 5 - 30);
  EXPECT_EQ(actor.m_timedBar, bar);
  clock.Sleep(1000);
  actor.UpdateStatusWindows();
  EXPECT_EQ(actor.m_timedBar, nullptr);
  auto ends = [&] {
    const std::vector<int> ids = Messages(actor);
    return std::count(ids.begin(), ids.end(), 83);
  };
  EXPECT_EQ(ends(), 1);
  EXPECT_EQ(actor.m_state, 0);
  actor.UpdateStatusWindows();
  EXPECT_EQ(ends(), 1);
  EXPECT_EQ(actor.m_chatBalloon, balloon);
  clock.Sleep(4000);
  actor.UpdateStatusWindows();
  EXPECT_EQ(actor.m_chatBalloon, nullptr);
  const auto& pending = windows->PendingDeletes();
  EXPECT_NE(std::find(pending.begin(), pending.end(), balloon), pending.end());
  EXPECT_NE(std::find(pending.begin(), pending.end(), bar), pending.end());
  windows->DeletePendingWindows();
}

TEST_F(ActorStatusTest, EmblemsStayOffTheMapKindsThatShowNone) {
  TestActor& actor = Actor();
  int attached = 0;
  ActorHooks.attachEmblemWnd = [&attached](CGameActor*) { ++attached; };
  actor.UpdateEmblemWnd();
  EXPECT_EQ(attached, 0);  // the map's rule shows no emblems
  Hooks().mapRuleFlagA = [] { return 1; };
  struct Case {
    int32_t kind;
    bool shown;
  };
  for (const Case& c : {Case{0, false}, Case{3, false}, Case{4, false}, Case{8, false}, Case{9, false}, Case{1, true},
                        Case{2, true}, Case{5, true}, Case{12, true}}) {
    attached = 0;
    InstanceCClientContext()->m_mapPropertyType = c.kind;
    actor.UpdateEmblemWnd();
    EXPECT_EQ(attached, c.shown ? 1 : 0) << c.kind;
  }
}

TEST_F(ActorStatusTest, TheGaugeHidesWithItsActorAndInTheMirroredScene) {
  UIWindowMgr* windows = InstanceUIWindowMgr();
  ASSERT_NE(windows, nullptr);
  TestActor& actor = Actor();
  auto* gauge = new UIPcGage();
  gauge->Create(60, 5);
  gauge->SetValues(40, 100);
  windows->AddWindow(gauge);
  actor.m_gauge = gauge;
  actor.m_screenX = 100;
  actor.m_screenY = 200;
  actor.m_screenZoom = 1.0f;
  actor.UpdateGauge();
  EXPECT_EQ(gauge->GetShow(), 1);
  EXPECT_EQ(gauge->GetX(), 100 - 30);
  RenderOptions.Overlays.distortionMode = 2;
  actor.UpdateGauge();
  EXPECT_EQ(gauge->GetShow(), 0);
  RenderOptions.Overlays.distortionMode = 0;
  actor.UpdateGauge();
  EXPECT_EQ(gauge->GetShow(), 1);
  actor.SetStatus(0, 1u << 1, 0, false);
  actor.UpdateGauge();
  EXPECT_EQ(gauge->GetShow(), 0);
  actor.m_gauge = nullptr;
  windows->PostDeleteWindow(gauge);
  windows->DeletePendingWindows();
}

TEST_F(ActorStatusTest, AGaugeSwitchedOffOrWithoutAValueStaysHidden) {
  UIWindowMgr* windows = InstanceUIWindowMgr();
  ASSERT_NE(windows, nullptr);
  struct Case {
    int32_t gaugeSwitch;
    int32_t current, maximum;  // a maximum of -2: the values are never set
    int shown;
  };
  for (const Case& c : {Case{1, 40, 100, 1}, Case{0, 40, 100, 0}, Case{1, 0, 100, 1}, Case{1, 0, -2, 0},
                        Case{1, 10, 0, 0}, Case{1, 10, -5, 0}, Case{0, 0, -2, 0}}) {
    TestActor& actor = Actor();
    auto* gauge = new UIMonsterGage();
    gauge->Create(60, 5);
    if (c.maximum != -2) gauge->SetValues(c.current, c.maximum);
    windows->AddWindow(gauge);
    actor.m_gauge = gauge;
    actor.m_gaugeSwitch = c.gaugeSwitch;
    actor.UpdateGauge();
    EXPECT_EQ(gauge->GetShow(), c.shown) << c.gaugeSwitch << " " << c.current << "/" << c.maximum;
    // Switched back on with a value, it shows again.
    actor.m_gaugeSwitch = 1;
    gauge->SetValues(5, 100);
    actor.UpdateGauge();
    EXPECT_EQ(gauge->GetShow(), 1);
    actor.m_gauge = nullptr;
    windows->PostDeleteWindow(gauge);
    windows->DeletePendingWindows();
  }
}

TEST_F(ActorStatusTest, TheTimedBarShowsTheTimeGoneByUntilItsEnd) {
  UIWindowMgr* windows = InstanceUIWindowMgr();
  ASSERT_NE(windows, nullptr);
  TestActor& actor = Actor();
  auto* bar = new UIRechargeGage();
  bar->Create(60, 6);
  windows->AddWindow(bar);
  actor.m_timedBar = bar;
  actor.m_castStartTime = clock.Milliseconds();
  actor.m_castEndTime = clock.Milliseconds() + 1000;
  actor.UpdateStatusWindows();
  EXPECT_EQ(bar->m_current, 0);
  EXPECT_EQ(bar->m_max, 1000);
  clock.Sleep(250);
  actor.UpdateStatusWindows();
  EXPECT_EQ(bar->m_current, 250);
  EXPECT_EQ(bar->Bar().width, 60 * 25 / 100 - 2);
  clock.Sleep(750);
  actor.UpdateStatusWindows();
  EXPECT_EQ(bar->m_current, 1000);  // full on its last frame, then gone
  EXPECT_EQ(actor.m_timedBar, nullptr);
  windows->DeletePendingWindows();
}

TEST_F(ActorStatusTest, LeavingAHoldingBodyStateOrHidingFreesTheGameModesSkillUse) {
  TestActor& actor = Actor();
  int cleared = 0;
  ActorHooks.clearSkillUsePending = [&cleared] { ++cleared; };
  struct Case {
    int32_t body;
    int clears;
  };
  for (const Case& c : {Case{1, 1}, Case{2, 1}, Case{3, 1}, Case{4, 1}, Case{6, 0}, Case{7, 0}, Case{8, 0}}) {
    actor.SetStatus(c.body, 0, 0, false);
    cleared = 0;
    actor.SetStatus(0, 0, 0, false);
    EXPECT_EQ(cleared, c.clears) << c.body;
  }
  actor.SetStatus(0, 1u << 1, 0, true);
  cleared = 0;
  actor.SetStatus(0, 0, 0, false);  // out of hiding without the sounds
  EXPECT_EQ(cleared, 0);
  actor.SetStatus(0, 1u << 1, 0, true);
  actor.SetStatus(0, 0, 0, true);
  EXPECT_EQ(cleared, 1);
}

}  // namespace

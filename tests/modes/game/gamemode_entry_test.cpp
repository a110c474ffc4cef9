// Map entry: the weather a map starts with, the tip box once per run, the greeting of the first map
// after a login, the replay kinds carried across a map change, and the world's objects made anew
// for a map change on the same server.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "3dlib/renderoptions.h"
#include "actors/actorhooks.h"
#include "actors/mousepointer.h"
#include "actors/player.h"
#include "context/clientcontext.h"
#include "context/mapentrystate.h"
#include "context/partyqueries.h"
#include "core/config/clientinfo.h"
#include "core/config/servicetypes.h"
#include "core/config/startupstate.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/moderunner.h"
#include "data/msgstringtable.h"
#include "data/tipboxmgr.h"
#include "effects/scripted/keseffect.h"
#include "modes/game/gamemode.h"
#include "modes/game/mapentryweather.h"
#include "network/replaymgr.h"
#include "support/request_checks.h"
#include "support/temp_dir.h"
#include "support/ui_harness.h"
#include "support/window_makers.h"
#include "ui/controls/chathisbox.h"
#include "ui/windowids.h"
#include "windows/mapchat/newchatwnd.h"
#include "world/weathermgr.h"
#include "world/world.h"

namespace {

struct WeatherCase {
  const char* map;
  bool effectsOn;
  int32_t service;
  MapEntryWeather expected;
};

MapEntryWeather Kinds(std::vector<uint8_t> kinds) {
  MapEntryWeather weather;
  weather.kinds = std::move(kinds);
  return weather;
}
MapEntryWeather Snow(bool start) {
  MapEntryWeather weather;
  (start ? weather.startSnow : weather.endCurrent) = true;
  return weather;
}
MapEntryWeather Fireworks() {
  MapEntryWeather weather;
  weather.fireworks = true;
  return weather;
}

TEST(MapEntryWeatherRules, BlocksByNameInstanceAndSwitch) {
  const WeatherCase cases[] = {
      {"t_crack.rsw", false, 0, Kinds({11, 9})},  // the one map whose sky ignores the switch
      {"t_crack.rsw", true, 0, Kinds({11, 9})},
      {"yuno.rsw", true, 0, Kinds({1})},
      {"yuno.rsw", false, 0, {}},
      {"air_evt.rsw", true, 0, Kinds({1})},
      {"gef_fild07.rsw", true, 0, Kinds({0})},
      {"que_qaru03.rsw", true, 0, Kinds({2})},
      {"airplane_01.rsw", true, 0, Kinds({4})},
      {"first_sp.rsw", true, 0, Kinds({15})},
      {"xmas.rsw", true, 0, Snow(true)},
      {"xmas_fild01.rsw", false, 0, Snow(false)},
      {"0016@tower.rsw", true, 0, Kinds({7})},
      {"0015@tower.rsw", true, 0, Kinds({8})},
      {"0011@mist.rsw", true, 0, Kinds({9})},
      {"0011@mist.rsw", false, 0, {}},
      {"comodo.rsw", true, 8, Fireworks()},
      {"comodo.rsw", true, 9, Fireworks()},
      {"comodo.rsw", true, 0, {}},
      {"comodo.rsw", false, 8, {}},
      {"prontera.rsw", true, 0, {}},
      {"", true, 0, {}},
  };
  for (const WeatherCase& c : cases) {
    EXPECT_EQ(GetMapEntryWeather(c.map, c.effectsOn, c.service), c.expected) << c.map << " effects " << c.effectsOn;
  }
}

class MapEntry : public kestest::UiHarness {
 protected:
  void TearDown() override {
    SetMsgStringForTest(22, nullptr);
    UiHarness::TearDown();
  }
  // The chat's last line and its colour.
  std::pair<std::string, uint32_t> LastChatLine() { return kestest::LastChatLine(Manager()); }
  // Enters the map with a fresh mode, as every map visit does, and leaves it.
  void Visit(const char* scene = "prontera.rsw") {
    CGameMode mode;
    mode.Initialize(scene);
    mode.Shutdown();
  }
};

// The player of a test's world: notes the messages it gets.
class NotingPlayer final : public CPlayer {
 public:
  intptr_t HandleMessage(CGameObject* sender, int message, intptr_t a1, intptr_t a2, intptr_t a3,
                         intptr_t a4) override {
    messages.push_back({message, a1, a2});
    return CPlayer::HandleMessage(sender, message, a1, a2, a3, a4);
  }
  std::vector<std::vector<intptr_t>> messages;
};

// A window that notes the messages it gets.
class EntryNotingWindow final : public kestest::FakeWindow {
 public:
  EntryNotingWindow(std::string name, kestest::WindowLog* log) : kestest::FakeWindow(std::move(name), log) {}
  intptr_t HandleMessage(UIWindow*, int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) override {
    messages.push_back({message, a1, a2, a3, a4});
    return 0;
  }
  std::vector<std::vector<intptr_t>> messages;
};

// A mode on a world of the test's own whose player carries the launched effects.
struct ModeOnOwnWorld {
  explicit ModeOnOwnWorld(const char* scene) {
    auto world = std::make_unique<CWorld>();
    player = new NotingPlayer();
    world->m_objectList.push_back(player);
    world->m_player = player;
    mode.SetWorld(std::move(world));
    CopySceneName(mode.m_mapName, scene);
    ActorHooks.world = [this] { return mode.GetWorld(); };
    InstanceCWeatherMgr()->SetWorld(mode.GetWorld());
  }
  ~ModeOnOwnWorld() {
    InstanceCWeatherMgr()->SetWorld(nullptr);
    ActorHooks.world = [] { return static_cast<CWorld*>(nullptr); };
  }
  std::vector<int32_t> Effects() const {
    std::vector<int32_t> ids;
    for (const CKesEffect* effect : player->m_effectList) ids.push_back(effect->GetEffectId());
    return ids;
  }
  CGameMode mode;
  NotingPlayer* player = nullptr;
};

TEST_F(MapEntry, TheWeatherStartsOnTheNewMapsPlayer) {
  const struct {
    const char* map;
    int32_t effectsOn;
    std::vector<int32_t> effects;
  } cases[] = {
      {"t_crack.rsw", 0, {1115, 945}},  // the one sky that ignores the switch
      {"t_crack.rsw", 1, {1115, 945}}, {"yuno.rsw", 0, {}},          {"yuno.rsw", 1, {230}},
      {"xmas.rsw", 1, {162}},          {"0015@tower.rsw", 1, {698}}, {"prontera.rsw", 1, {}},
  };
  for (const auto& c : cases) {
    InstanceCClientContext()->m_isEffectOn = c.effectsOn;
    ModeOnOwnWorld visit(c.map);
    visit.mode.EnterMap();
    EXPECT_EQ(visit.Effects(), c.effects) << c.map << " effects " << c.effectsOn;
  }
}

TEST_F(MapEntry, TheMileageWindowOpensWithTheMileageOnceThereIsOne) {
  kestest::ScopedWindowMakers makers;
  EntryNotingWindow* mileage = nullptr;
  makers.Set(kWindowIdMileage, [&]() -> UIWindow* { return mileage = new EntryNotingWindow("mileage", &log); });
  Visit();
  EXPECT_EQ(mileage, nullptr);
  MapServiceState& services = InstanceCClientContext()->m_mapServices;
  services.m_hasMileage = 1;
  const int32_t values[4] = {10, 20, 30, 40};
  std::copy(std::begin(values), std::end(values), services.m_mileage);
  CGameMode mode;
  mode.Initialize("prontera.rsw");
  ASSERT_NE(mileage, nullptr);
  EXPECT_EQ(mileage->messages, (std::vector<std::vector<intptr_t>>{{kWndMsgSetUp, 10, 20, 30, 40}}));
  mode.Shutdown();
}

TEST_F(MapEntry, AVendingViewChangeIsReportedOnceWithItsState) {
  SetMsgStringForTest(3578, "vending view %s");
  CClientContext* context = InstanceCClientContext();
  for (const auto& [on, text] : {std::pair<uint8_t, const char*>{1, "vending view ON"}, {0, "vending view OFF"}}) {
    context->m_mapServices.m_isVendingViewOn = on;
    context->m_skills.m_skillUseLevels[6] = 1;
    Visit();
    EXPECT_EQ(LastChatLine(), (std::pair<std::string, uint32_t>{text, 0xFF}));
    EXPECT_EQ(context->m_skills.GetSkillUseLevel(6), 0);
  }
  Visit();
  EXPECT_EQ(LastChatLine().first.find("vending view"), 0u) << "still the last line: nothing new";
  SetMsgStringForTest(3578, nullptr);
}

// The mini-party file holds two characters' placements: a visit without a party list reads
// nothing and so writes nothing; one with a party list replaces only this character's lines.
TEST_F(MapEntry, AVisitLeavesTheOtherCharactersMiniPartyLines) {
  const std::string seed = "{Alice,1,11,2}\r\n{Bob,1,7,3}\r\n";
  std::filesystem::create_directories(dir.File("savedata"));
  ASSERT_TRUE(kestest::WriteTextFile(dir.File("savedata/MiniPartyInfo.lua"), seed));
  CClientContext* context = InstanceCClientContext();
  context->SetCharacterName("Bob");
  Visit();
  EXPECT_EQ(kestest::ReadTextFile(dir.File("savedata/MiniPartyInfo.lua")), seed);
  CGameMode mode;
  mode.Initialize("prontera.rsw");
  ContextLoadMiniPartyInfo();  // as the party list does
  context->m_party.SetMiniPartyValue(7, 5);
  mode.Shutdown();
  EXPECT_EQ(kestest::ReadTextFile(dir.File("savedata/MiniPartyInfo.lua")), "{Alice,1,11,2}\r\n{Bob,1,7,5}\r\n");
  context->m_party.Reset();
  context->SetCharacterName("");
}

TEST_F(MapEntry, TheTurnedScreenComesBackOnTheNewPlayer) {
  const struct {
    int32_t kind, value;
    intptr_t on;
  } cases[] = {{2, 1, 1}, {2, 10000, 1}, {2, 0, 0}, {2, 10001, 0}, {1, 5, 0}};
  for (const auto& c : cases) {
    RenderOptions.ScreenEffectKind = c.kind;
    RenderOptions.ScreenEffectValue = c.value;
    ModeOnOwnWorld visit("prontera.rsw");
    visit.mode.ReapplyScreenTurn();
    EXPECT_EQ(visit.player->messages, (std::vector<std::vector<intptr_t>>{{110, 34, c.on}}))
        << c.kind << " " << c.value;
  }
}

TEST_F(MapEntry, TheAutoChatSaveNoticeIsForAdministratorsOnly) {
  CClientContext* context = InstanceCClientContext();
  context->m_mapServices.m_isChatAutoSaveOn = 1;
  context->m_accountId = 4242;
  Visit();
  EXPECT_NE(LastChatLine().first, "Now Auto chat Save System is ENABLED.");
  ClientInfo.AdminAccountIds.push_back(4242);
  std::sort(ClientInfo.AdminAccountIds.begin(), ClientInfo.AdminAccountIds.end());
  Visit();
  EXPECT_EQ(LastChatLine(), (std::pair<std::string, uint32_t>{"Now Auto chat Save System is ENABLED.", 0xFFFF}));
}

// The tip box has no pages yet: opened at start it would stand empty over the middle of the map,
// where it hides the player and takes the clicks meant for the ground. It stays closed whatever the
// setting says until it has something to show.
TEST_F(MapEntry, TheTipBoxStaysClosedAtStartWhileItHasNothingToShow) {
  kestest::ScopedWindowMakers makers;
  int made = 0;
  makers.Set(kWindowIdTipbox, [&] {
    ++made;
    return new kestest::FakeWindow("tips", &log);
  });
  for (uint32_t setting : {1u, 0u, 1u}) {
    MapEntryState.Reset();  // a new run
    StartupState.SetupSettings.showTipsAtStartup = setting;
    Visit();
  }
  EXPECT_EQ(made, 0);
  EXPECT_EQ(Manager().FindWindowById(kWindowIdTipbox), nullptr);
}

// With tips, the box opens once a run at start while the setting says so, on a listed tip (the only
// one below a thousand here).
TEST_F(MapEntry, TheTipBoxOpensOnceAtStartOnAListedTip) {
  const bool ownTips = !InstanceCTipBoxMgr();
  if (ownTips) CSingleton<CTipBoxMgr>::CreateInstance();
  CTipBoxMgr& tips = *InstanceCTipBoxMgr();
  const CTipBoxMgr before = tips;
  tips.AddTip(4, "unlisted", false, "");
  tips.AddTip(1200, "too high", true, "");
  tips.AddTip(9, "listed", true, "");
  kestest::ScopedWindowMakers makers;
  int made = 0;
  makers.Set(kWindowIdTipbox, [&] {
    ++made;
    return new kestest::FakeWindow("tips", &log);
  });
  for (uint32_t setting : {0u, 1u}) {
    MapEntryState.Reset();  // a new run
    StartupState.SetupSettings.showTipsAtStartup = setting;
    Visit();
    Visit();
  }
  EXPECT_EQ(made, 1);
  EXPECT_EQ(tips.CurrentTip().title, "listed");
  Manager().CloseWindowById(kWindowIdTipbox);
  tips = before;
  if (ownTips) CSingleton<CTipBoxMgr>::DestroyInstance();
}

// Without tip-box tips, the tip of the day opens on the first map of a run while the start-up
// setting says so, and only then.
TEST_F(MapEntry, TheTipOfTheDayOpensOnceAtStartWhenTheBoxHasNoTips) {
  ClientInfo.ServiceType = 0;  // the tips are read from the working folder
  ASSERT_TRUE(kestest::WriteTextFile(dir.File("tipOfTheday.txt"), "first\n#second\n#"));
  const bool ownTips = !InstanceCTipBoxMgr();
  if (ownTips) CSingleton<CTipBoxMgr>::CreateInstance();
  ASSERT_FALSE(InstanceCTipBoxMgr()->HasTips());
  kestest::ScopedWindowMakers makers;
  int made = 0;
  makers.Set(kWindowIdTipOfTheDay, [&] {
    ++made;
    return new kestest::FakeWindow("tip of the day", &log);
  });
  struct Case {
    uint32_t setting;
    int visits;
    int opened;
  };
  for (const Case& c : {Case{1, 1, 1}, Case{1, 2, 1}, Case{0, 1, 0}}) {
    SCOPED_TRACE(testing::Message() << "setting " << c.setting << ", visits " << c.visits);
    made = 0;
    MapEntryState.Reset();  // a new run
    StartupState.SetupSettings.showTipsAtStartup = c.setting;
    for (int v = 0; v < c.visits; ++v) Visit();
    EXPECT_EQ(made, c.opened);
    Manager().CloseWindowById(kWindowIdTipOfTheDay);
  }
  if (ownTips) CSingleton<CTipBoxMgr>::DestroyInstance();
}

TEST_F(MapEntry, TheFirstMapAfterALoginGreetsOnce) {
  SetMsgStringForTest(22, "command list: /h");
  Visit();
  EXPECT_NE(LastChatLine().first, "command list: /h") << "no login before this map";
  MapEntryState.firstMapAfterLogin = 1;
  Visit();
  EXPECT_EQ(LastChatLine(), (std::pair<std::string, uint32_t>{"command list: /h", 0xFFE6E6}));
  EXPECT_EQ(MapEntryState.firstMapAfterLogin, 0);
}

// A map starts with its hot keys free: a hold left over from before is released.
TEST_F(MapEntry, AMapStartsWithItsHotKeysFree) {
  InstanceCClientContext()->m_skills.SetSkillUseLevel(5, 1);
  Visit();
  EXPECT_EQ(InstanceCClientContext()->m_skills.GetSkillUseLevel(5), 0);
}

// Entry hands its weather to the weather manager of the new world: what the last map referenced is
// forgotten, and without a player on the map nothing is launched or owned.
TEST_F(MapEntry, EntryHandsTheWeatherToTheNewWorld) {
  CWorld old;
  old.CreatePlayer();
  CWeatherMgr* weather = InstanceCWeatherMgr();
  weather->SetWorld(&old);
  weather->SetWeather(11);
  ASSERT_EQ(weather->EffectOwner(), old.m_player);
  InstanceCClientContext()->m_isEffectOn = 0;
  CGameMode mode;
  mode.Initialize("t_crack.rsw");
  EXPECT_EQ(weather->EffectOwner(), mode.GetWorld()->m_player);
  EXPECT_EQ(weather->CurrentWeatherEffect(), nullptr);
  mode.Shutdown();
  EXPECT_EQ(weather->EffectOwner(), nullptr);
  InstanceCClientContext()->m_isEffectOn = 1;
}

TEST_F(MapEntry, AReplayKindOfAMapChangeGoesOnAsItsKind) {
  CReplayMgr* replay = InstanceCReplayMgr();
  ASSERT_NE(replay, nullptr);
  struct Case {
    int before, after;
  };
  for (const Case& c :
       {Case{CReplayMgr::kRecordingMapChange, CReplayMgr::kRecording},
        Case{CReplayMgr::kPlayingMapChange, CReplayMgr::kPlaying}, Case{CReplayMgr::kIdle, CReplayMgr::kIdle}}) {
    replay->SetKind(c.before);
    replay->m_recordWndX = 123;
    replay->m_recordWndY = 45;
    CGameMode mode;
    mode.Initialize("prontera.rsw");
    EXPECT_EQ(replay->Mode(), c.after) << c.before;
    // A recording going on shows its control window where it stood on the last map.
    UIWindow* control = Manager().FindWindowById(kWindowIdReplayRecControl);
    EXPECT_EQ(control != nullptr, c.before == CReplayMgr::kRecordingMapChange) << c.before;
    if (control) {
      EXPECT_EQ(std::make_pair(control->GetX(), control->GetY()), std::make_pair(123, 45));
    }
    mode.Shutdown();
  }
  replay->SetKind(CReplayMgr::kIdle);
}

TEST_F(MapEntry, ResettingTheWorldsObjectsMakesANewPlayerAndPointer) {
  CGameMode mode;
  mode.Initialize("prontera.rsw");
  CWorld* world = mode.GetWorld();
  ASSERT_NE(world, nullptr);
  world->CreatePlayer();
  world->m_player->m_pos = {10.0f, 0.0f, 20.0f};
  auto* other = new CPlayer();
  world->m_objectList.push_back(other);
  InstanceCWeatherMgr()->SetWeather(3);
  ASSERT_EQ(InstanceCWeatherMgr()->EffectOwner(), world->m_player);
  mode.ResetWorldObjects();
  ASSERT_NE(world->m_player, nullptr);
  ASSERT_NE(mode.m_mousePointer, nullptr);
  // The new objects only: the player and the pointer, on the object list that owns them.
  EXPECT_EQ(world->m_objectList.size(), 2u);
  EXPECT_EQ(world->m_objectList.front(), world->m_player);
  EXPECT_EQ(world->m_objectList.back(), mode.m_mousePointer);
  EXPECT_TRUE(world->m_actorList.empty());
  EXPECT_EQ(mode.GetView()->m_targetLookAt.x, world->m_player->m_pos.x);
  EXPECT_EQ(mode.GetView()->m_targetLookAt.z, world->m_player->m_pos.z);
  // The weather's owner went with the objects: the new player is not taken for it.
  EXPECT_EQ(InstanceCWeatherMgr()->EffectOwner(), nullptr);
  EXPECT_EQ(InstanceCWeatherMgr()->CurrentWeatherEffect(), nullptr);
  mode.Shutdown();
}

}  // namespace

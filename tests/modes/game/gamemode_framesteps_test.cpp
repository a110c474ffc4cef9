// The game frame's steps on the fake clock, on a 40 x 40 grid of cell size 5 with a player of the
// test's own in the middle: the order of input, logic and drawing, what a stopped mode skips, the
// logic ticks, the follow step and the timed sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "actors/player.h"
#include "context/clientcontext.h"
#include "core/config/startupstate.h"
#include "core/shell/framepacing.h"
#include "core/sound/soundmgr.h"
#include "effects/classes/effect.h"
#include "effects/manager/effectmgr.h"
#include "modes/game/followstate.h"
#include "modes/game/gamemode.h"
#include "modes/game/keepalivestate.h"
#include "modes/game/packets/dispatcher.h"
#include "modes/game/timedsounds.h"
#include "network/connection.h"
#include "platform/audio.h"
#include "platform/audio_recording.h"
#include "resources/attrres.h"
#include "serverpackets/mappackets.h"
#include "support/effect_class_scope.h"
#include "support/map_writers.h"
#include "support/ui_harness.h"
#include "world/mappropertymgr.h"
#include "world/view.h"
#include "world/weathermgr.h"
#include "world/world.h"
#include "world/worldstate.h"

namespace {

using kestest::FakeWindow;

constexpr int32_t kGridSide = 40;
constexpr int32_t kFollowedCharId = 77;
constexpr int kMsgFaceCell = 16;
constexpr int kMsgWalkToCell = 17;

// What the frame did, in order.
using StepTrace = std::vector<std::string>;

// The player: notes the messages the frame sends it.
class NotedPlayer final : public CPlayer {
 public:
  bool Update() override { return true; }
  intptr_t HandleMessage(CGameObject*, int message, intptr_t a1, intptr_t a2, intptr_t, intptr_t) override {
    messages.push_back({message, static_cast<int32_t>(a1), static_cast<int32_t>(a2)});
    return 0;
  }
  struct Message {
    int id;
    int32_t x, y;
    bool operator==(const Message&) const = default;
  };
  std::vector<Message> messages;
};

// Another character on the map.
class Character final : public CGameActor {
 public:
  bool Update() override { return true; }
};

// A scene object that notes each logic step.
class StepNote final : public CGameObject {
 public:
  explicit StepNote(StepTrace& trace) : m_trace(trace) {}
  bool Update() override {
    m_trace.push_back("world");
    return true;
  }

 private:
  StepTrace& m_trace;
};

// A window whose per-frame step (part of the input step) and drawing are noted.
class TracedWindow final : public FakeWindow {
 public:
  TracedWindow(std::string name, kestest::WindowLog* log, StepTrace* trace)
      : FakeWindow(std::move(name), log), m_trace(trace) {}
  void OnProcess() override {
    m_trace->push_back("input");
    FakeWindow::OnProcess();
  }
  void OnDraw() override {
    m_trace->push_back("draw");
    FakeWindow::OnDraw();
  }

 private:
  StepTrace* m_trace;
};

class GameFrameSteps : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    SetFrameRate(60);
    kestest::GatFile gat;
    gat.width = gat.height = kGridSide;
    gat.cells.assign(static_cast<size_t>(kGridSide) * kGridSide, {{0, 0, 0, 0}, 0});
    const kestest::Bytes bytes = kestest::MakeGat(gat);
    attr = std::make_unique<C3dAttr>();
    ASSERT_TRUE(attr->Parse(bytes.data(), bytes.size()));
    auto world = std::make_unique<CWorld>();
    world->m_attr = attr.get();
    player = new NotedPlayer();
    player->m_pos = {2.5f, 0.0f, 2.5f};  // the middle of cell (20, 20)
    world->m_player = player;
    world->m_objectList.push_back(player);
    followed = new Character();
    followed->m_isCharacter = 1;
    followed->m_charId = kFollowedCharId;
    followed->m_gid = 9;
    followed->m_cellX = 24;
    followed->m_cellY = 20;
    followed->m_pos = {22.5f, 0.0f, 2.5f};
    world->m_objectList.push_back(followed);
    world->m_actorList.push_back(followed);
    mode.SetWorld(std::move(world));
    mode.SetView(std::make_unique<CView>(mode.GetWorld()));
    ResetFrameClock();
  }
  void TearDown() override {
    FollowState.Reset();
    mode.SetView(nullptr);
    mode.SetWorld(nullptr);
    UiHarness::TearDown();
  }
  CWorld& World() { return *mode.GetWorld(); }
  // One frame of the mode, then the clock moves on.
  void FrameOfMode(uint32_t ms = kFrameMs) {
    mode.UpdateFrame();
    clock.Advance(ms);
  }
  // The followed character leaves the map's list (it stays alive for coming back).
  void Leave() { World().m_actorList.remove(followed); }
  void ComeBack() { World().m_actorList.push_back(followed); }
  int Presents() const {
    int count = 0;
    for (const gfx::RecordedCall& call : graphics->device.calls) count += call.kind == gfx::RecordedCall::Kind::Present;
    return count;
  }
  int WalkMessages() const {
    int count = 0;
    for (const auto& m : player->messages) count += m.id == kMsgWalkToCell;
    return count;
  }

  CGameMode mode;
  std::unique_ptr<C3dAttr> attr;
  NotedPlayer* player = nullptr;
  Character* followed = nullptr;
};

TEST_F(GameFrameSteps, InputRunsTwiceBeforeTheLogicAndTheWindowsDrawAfterIt) {
  StepTrace trace;
  AddWindow<TracedWindow>("window", 10, 10, 20, 20, &trace);
  World().m_objectList.push_back(new StepNote(trace));
  clock.Advance(16);  // one tick due
  mode.UpdateFrame();
  EXPECT_EQ(trace, (StepTrace{"input", "input", "world", "draw"}));
}

TEST_F(GameFrameSteps, AStoppedModeStillDrawsButSkipsInputAndLogic) {
  StepTrace trace;
  FakeWindow* window = AddWindow("window", 10, 10, 20, 20);
  World().m_objectList.push_back(new StepNote(trace));
  FrameOfMode();
  EXPECT_EQ(window->processCount, 2);
  EXPECT_EQ(trace.size(), 1u);
  EXPECT_EQ(Presents(), 1);
  mode.m_isRunning = 0;
  FrameOfMode(100);
  FrameOfMode();
  EXPECT_EQ(window->processCount, 2) << "no input step";
  EXPECT_EQ(trace.size(), 1u) << "no logic step";
  EXPECT_EQ(Presents(), 3) << "the frame still draws";
}

TEST_F(GameFrameSteps, EachDueTickStepsTheWorldAndAFrameWithoutOneStepsItOnce) {
  StepTrace trace;
  World().m_objectList.push_back(new StepNote(trace));
  struct Case {
    uint32_t ms;
    int32_t ticks;
    size_t steps;
  };
  // 15 ms fall short of a tick; the 1 ms after them completes it.
  for (const Case& c : {Case{48, 3, 3}, Case{0, 0, 1}, Case{15, 0, 1}, Case{1, 1, 1}, Case{160, 10, 10}}) {
    trace.clear();
    clock.Advance(c.ms);
    mode.UpdateFrame();
    EXPECT_EQ(WorldState.g_logicTickCount, c.ticks) << c.ms << " ms";
    EXPECT_EQ(trace.size(), c.steps) << c.ms << " ms";
  }
}

// A class effect that notes each logic step.
class StepNoteEffect final : public CEffect {
 public:
  StepNoteEffect(int32_t kind, StepTrace& trace) : CEffect(kind), m_trace(trace) {}
  void Update() override { m_trace.push_back("effect"); }

 private:
  StepTrace& m_trace;
};

TEST_F(GameFrameSteps, EffectsStepOnceADueTickAndTheWeatherOnceAFrame) {
  constexpr int32_t kKind = 59002;
  StepTrace trace;
  ASSERT_TRUE(CEffectMgr::CreateInstance());
  kestest::ScopedEffectClass noting(kKind, [&]() -> CEffect* { return new StepNoteEffect(kKind, trace); });
  ASSERT_NE(InstanceCEffectMgr()->CreateEffect(0, kKind, {}, 0, CEffect::kNoParam, false), nullptr);
  World().m_objectList.push_back(new StepNote(trace));
  CWeatherMgr& weather = *InstanceCWeatherMgr();
  weather.StartDarkening();
  const struct {
    uint32_t ms;
    int running;
    StepTrace steps;
  } cases[] = {
      {48, 1, {"effect", "world", "effect", "world", "effect", "world"}},
      {0, 1, {"world"}},  // between ticks: the world and camera only
      {16, 0, {}},        // a stopped mode: no logic, but the weather goes on
  };
  float factor = weather.m_lightFactor[0];
  for (const auto& c : cases) {
    trace.clear();
    mode.m_isRunning = c.running;
    clock.Advance(c.ms);
    mode.UpdateFrame();
    EXPECT_EQ(trace, c.steps) << c.ms << " ms";
    EXPECT_FLOAT_EQ(weather.m_lightFactor[0], factor - CWeatherMgr::kLightStep) << "one weather step a frame";
    factor = weather.m_lightFactor[0];
  }
  CEffectMgr::DestroyInstance();
}

TEST_F(GameFrameSteps, RankOverlaysFollowThePvpFlagOrTheMapsProperty) {
  CClientContext* context = InstanceCClientContext();
  CMapPropertyMgr* properties = InstanceCMapPropertyMgr();
  const bool made = !properties && CMapPropertyMgr::CreateInstance();
  properties = InstanceCMapPropertyMgr();
  ASSERT_NE(properties, nullptr);
  context->m_mapPropertyType = 4;
  const struct {
    uint8_t pvp;
    int property;  // -1: the map type has no property 17
    bool shown;
  } cases[] = {{0, -1, false}, {0, 0, false}, {0, 1, true}, {1, -1, true}, {1, 0, true}};
  for (const auto& c : cases) {
    properties->Clear();
    if (c.property >= 0) properties->SetProperty(4, 17, c.property);
    mode.m_isPvpMap = c.pvp;
    EXPECT_EQ(mode.AreRankOverlaysShown(), c.shown) << int(c.pvp) << " " << c.property;
  }
  properties->Clear();
  if (made) CMapPropertyMgr::DestroyInstance();
}

TEST_F(GameFrameSteps, FollowingWalksOnceASecondAndDropsACharacterMissingOverTenSeconds) {
  FollowState.charId = kFollowedCharId;
  FrameOfMode();
  ASSERT_EQ(player->messages.size(), 1u);
  EXPECT_EQ(player->messages[0], (NotedPlayer::Message{kMsgWalkToCell, 24, 20}));
  for (int i = 0; i < 50; ++i) FrameOfMode();  // up to 1,000 ms since that step
  EXPECT_EQ(WalkMessages(), 1);
  FrameOfMode();
  EXPECT_EQ(WalkMessages(), 2);

  // Away: followed for 10,000 ms more, dropped after that.
  Leave();
  FrameOfMode(10000);
  FrameOfMode(1);
  EXPECT_EQ(FollowState.charId, static_cast<uint32_t>(kFollowedCharId));
  // Back within the time: followed again, the missing time forgotten.
  ComeBack();
  FrameOfMode();
  EXPECT_EQ(FollowState.missingTime, 0u);
  EXPECT_EQ(WalkMessages(), 3);
  Leave();
  FrameOfMode(10000);
  FrameOfMode(1);
  FrameOfMode();
  EXPECT_EQ(FollowState.charId, 0u);
  const int walks = WalkMessages();
  ComeBack();
  FrameOfMode(2000);
  EXPECT_EQ(WalkMessages(), walks) << "a dropped target is not followed again";
}

TEST_F(GameFrameSteps, SittingTurnsToTheFollowedCharacterAndALeftPressDropsIt) {
  FollowState.charId = kFollowedCharId;
  player->m_state = 6;
  FrameOfMode();
  ASSERT_EQ(player->messages.size(), 1u);
  EXPECT_EQ(player->messages[0], (NotedPlayer::Message{kMsgFaceCell, 24, 20}));
  MoveTo(300, 300);
  PressLeft();
  FrameOfMode(2000);
  EXPECT_EQ(FollowState.charId, 0u);
  EXPECT_EQ(player->messages.size(), 1u);
}

// A flood of packets is read over several frames, and each of them still sends the keep-alive
// that is due (a server drops a client whose keep-alive stops).
TEST_F(GameFrameSteps, AFloodIsReadOverFramesThatKeepSendingTheKeepAlive) {
  constexpr int kFlood = 2 * kMaxPacketsPerPass + 3;
  constexpr uint32_t kStrangerId = 424242;  // on no map: its moves change nothing
  // Two frames that step the logic: the keep-alive goes out from a frame after one that did.
  FrameOfMode();
  FrameOfMode();
  CKesConnection& connection = *InstanceCKesConnection();
  const serverpackets::Bytes move = serverpackets::OtherActorMovesPacket(kStrangerId, 1, 1, 2, 2, 5);
  for (int i = 0; i < kFlood; ++i) connection.PrependReceived(static_cast<int>(move.size()), move.data());
  const int size = static_cast<int>(move.size());
  int frames = 0;
  while (connection.ReceivedSize() > 0) {
    ASSERT_LT(frames, 3);
    const uint32_t now = clock.Milliseconds();
    const int before = connection.ReceivedSize();
    FrameOfMode(CGameMode::kKeepAliveMs + 1);
    ++frames;
    EXPECT_EQ(GameModeKeepAlive(mode).m_keepAliveTime, now) << "frame " << frames;
    EXPECT_EQ(before - connection.ReceivedSize(), std::min(before, kMaxPacketsPerPass * size)) << "frame " << frames;
  }
  EXPECT_EQ(frames, 3) << "read over three frames";
}

class TimedSounds : public GameFrameSteps {
 protected:
  void SetUp() override {
    GameFrameSteps::SetUp();
    plat::SetAudioDeviceFactory([](const plat::AudioFormat& format) -> std::unique_ptr<plat::IAudioDevice> {
      return std::make_unique<plat::RecordingAudioDevice>(format);
    });
    StartupState.SetupSettings.soundMode = 1;
    ASSERT_TRUE(CSoundMgr::CreateInstance());
    InstanceCSoundMgr()->SetWaveSource([this](const char* name) -> CWave* {
      played.emplace_back(name);
      return nullptr;
    });
  }
  void TearDown() override {
    CSoundMgr::DestroyInstance();
    plat::SetAudioDeviceFactory(nullptr);
    GameFrameSteps::TearDown();
  }
  std::vector<std::string> Take() { return std::exchange(played, {}); }
  std::vector<std::string> played;
};

TEST_F(TimedSounds, ASoundKeepsItsScheduleWhileItsActorIsAway) {
  const uint32_t now = clock.Milliseconds();
  GameModeTimedSounds(mode).m_timedSounds = {{"bell.wav", 9, 1000, now}, {"wind.wav", 0, 2000, now + 250}};
  FrameOfMode(250);
  EXPECT_EQ(Take(), std::vector<std::string>{"bell.wav"});
  FrameOfMode(750);
  EXPECT_EQ(Take(), std::vector<std::string>{"wind.wav"});
  Leave();
  FrameOfMode(999);  // now + 1,000: the bell's time, its actor away
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(GameModeTimedSounds(mode).m_timedSounds[0].nextTime, now + 2000) << "the schedule goes on";
  ComeBack();
  FrameOfMode(1);
  EXPECT_TRUE(Take().empty());
  FrameOfMode();
  EXPECT_EQ(Take(), std::vector<std::string>{"bell.wav"});
}

}  // namespace

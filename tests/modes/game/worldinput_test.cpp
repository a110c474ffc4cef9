// The world input through the window's mouse messages and held keys: what the pointer does on
// objects (talking, attacking, marking for the homunculus) and on the ground (walking, its repeat),
// the window that takes the mouse, the input lock and the weight rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "actors/actormessages.h"
#include "actors/npc.h"
#include "app/mainwnd.h"
#include "context/clientcontext.h"
#include "context/guildinfo.h"
#include "context/uiresourcemgr.h"
#include "core/file/filesystem.h"
#include "core/shell/messagenumbers.h"
#include "core/shell/messagepump.h"
#include "core/shell/modetypes.h"
#include "core/shell/shellstate.h"
#include "data/msgstringtable.h"
#include "modes/game/gamemode.h"
#include "modes/game/requestgatestate.h"
#include "modes/game/skilltargetingstate.h"
#include "modes/game/weightstate.h"
#include "modes/game/worldinputnames.h"
#include "network/connection.h"
#include "platform/clock.h"
#include "resources/resourcecache.h"
#include "support/demo_world.h"
#include "support/game_packet_fixture.h"
#include "support/login_road.h"
#include "support/pack_fixture.h"
#include "support/scripted_mode.h"
#include "support/scripted_server.h"
#include "support/ui_harness.h"
#include "support/window_makers.h"
#include "ui/groundchoicewindows.h"
#include "ui/uimessagebox.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "ui/windowviews.h"
#include "world/actorpicknode.h"
#include "world/worldstate.h"

namespace {

using kestest::TracedMessage;

// A companion whose script hosts run (or not): only then does it take the player's orders.
class CompanionActor : public kestest::TracedActor {
 public:
  using TracedActor::TracedActor;
  bool HasHomunculusAI() const override { return homunculusAi; }
  bool HasMercenaryAI() const override { return mercenaryAi; }
  bool homunculusAi = true;
  bool mercenaryAi = true;
};

class WorldInput : public kestest::GameModeTest {
 protected:
  static constexpr uint32_t kPlayerId = 2000001;
  static constexpr int32_t kNpcId = 110050;
  static constexpr int32_t kMonsterId = 120002;

  void SetUp() override {
    GameModeTest::SetUp();
    context->m_accountId = kPlayerId;
    MakeMap(20, 20, {}, 5, 5);
    // The player of the map notes its messages.
    CWorld* world = mode->GetWorld();
    world->m_objectList.remove(player);
    delete player;
    traced = new kestest::TracedPlayer(trace);
    traced->m_gid = static_cast<int32_t>(kPlayerId);
    world->m_objectList.push_back(traced);
    world->m_player = traced;
    window.desc.procedure = MainWndProc;
    window.desc.clientWidth = 800;
    window.desc.clientHeight = 600;
    window.created = true;
    ShellState.MainWindow = window.Handle();
    InstanceUIWindowMgr()->SetScreenSize(800, 600);
    ActorPickRoot().Clear();
  }
  void TearDown() override {
    ActorPickRoot().Clear();
    InstanceUIWindowMgr()->Reset();
    InstanceCKesConnection()->Disconnect();
    GameModeTest::TearDown();
  }

  // An object of the picking tree around (x, y).
  void Place(int32_t id, int32_t job, int32_t type, int x, int y) {
    PickEntry entry;
    entry.left = static_cast<float>(x - 20);
    entry.right = static_cast<float>(x + 20);
    entry.top = static_cast<float>(y - 40);
    entry.bottom = static_cast<float>(y + 10);
    entry.keyA = entry.keyB = 1;
    entry.objectId = id;
    entry.kind = job;
    entry.type = type;
    ActorPickRoot().AddObject(entry);
  }
  kestest::TracedActor* AddTraced(int32_t id, int32_t job) {
    auto* actor = new kestest::TracedActor(trace);
    actor->m_gid = id;
    actor->SetJob(job);
    PlaceOnCell(*actor, 8, 9);
    mode->GetWorld()->m_objectList.push_back(actor);
    mode->GetWorld()->m_actorList.push_back(actor);
    return actor;
  }
  CompanionActor* AddCompanion(int32_t id, int32_t job) {
    auto* actor = new CompanionActor(trace);
    actor->m_gid = id;
    actor->SetJob(job);
    PlaceOnCell(*actor, 8, 9);
    mode->GetWorld()->m_objectList.push_back(actor);
    mode->GetWorld()->m_actorList.push_back(actor);
    return actor;
  }
  void Post(UINT message, WPARAM wparam = 0) {
    window.Queue(message, wparam, MAKELPARAM(window.cursor.x, window.cursor.y));
  }
  void MoveTo(int x, int y) {
    window.cursor = POINT{x, y};
    Post(WM_MOUSEMOVE);
  }
  // One input step of the frame, then the clock moves on.
  int Step(uint32_t ms = 16) {
    PumpMessages();
    const int answer = mode->ProcessInput();
    clock.Advance(ms);
    return answer;
  }
  // The player's messages of that number since the last call, in order.
  std::vector<TracedMessage> Take(int message) {
    std::vector<TracedMessage> found;
    for (const TracedMessage& m : trace) {
      if (m.receiver == static_cast<int32_t>(kPlayerId) && m.message == message) found.push_back(m);
    }
    return found;
  }

  kestest::ScopedClientContext context;
  kestest::MessageTrace trace;
  kestest::TracedPlayer* traced = nullptr;
  kestest::WindowLog log;
};

TEST_F(WorldInput, ClickingAnNpcTalksToItWhileThePlayerStandsOrSits) {
  kestest::ScriptedServer server;
  server.Expect({0x90, 0x00, 0xE2, 0xAD, 0x01, 0x00, 0x01}).Expect({0x90, 0x00, 0xE2, 0xAD, 0x01, 0x00, 0x01});
  ASSERT_TRUE(server.Start(5000));
  ASSERT_TRUE(InstanceCKesConnection()->Connect(server.Address()));
  AddTraced(kNpcId, 50);
  Place(kNpcId, 50, 0, 300, 200);
  MoveTo(300, 200);
  Step();
  EXPECT_EQ(mode->m_cursorKind, 1);
  Post(WM_LBUTTONDOWN, MK_LBUTTON);
  Step();
  const auto faced = Take(16);
  ASSERT_EQ(faced.size(), 1u);
  EXPECT_EQ(faced[0].a1, 8);
  EXPECT_EQ(faced[0].a2, 9);
  Post(WM_LBUTTONUP);
  Step(1000);
  // A walking player does not talk; a sitting one does, with the right button too.
  traced->m_state = 1;
  Post(WM_RBUTTONDOWN);
  Step();
  Post(WM_RBUTTONUP);
  Step(1000);
  traced->m_state = 6;
  Post(WM_RBUTTONDOWN);
  Step();
  EXPECT_TRUE(server.Wait(5000)) << server.Report();
}

TEST_F(WorldInput, AWindowUnderThePointerKeepsTheWorldOutButAReleaseStillEndsTheHold) {
  auto* cover = new kestest::FakeWindow("cover", &log);
  cover->Create(200, 200);
  cover->Move(100, 100);
  InstanceUIWindowMgr()->AddWindow(cover);
  Place(kMonsterId, 1002, 0, 150, 150);
  AddTraced(kMonsterId, 1002);
  MoveTo(150, 150);
  EXPECT_EQ(Step(), UIWindowMgr::kPointerTaken);
  mode->m_isReleasedSinceAction = 0;
  Post(WM_LBUTTONDOWN, MK_LBUTTON);
  Step();
  EXPECT_TRUE(Take(10).empty());
  Post(WM_LBUTTONUP);
  Step();
  EXPECT_EQ(mode->m_isReleasedSinceAction, 1);
  EXPECT_EQ(Take(15).size(), 1u);
}
}  // namespace

namespace {

// The same on a map whose ground the pointer finds: a camera straight above the given cell, the
// pointer at the middle of the screen.
class GroundInput : public WorldInput {
 protected:
  void SetUp() override {
    WorldInput::SetUp();
    CWorld& world = *mode->GetWorld();
    world.m_root.m_min = {-50.0f, 0.0f, -50.0f};
    world.m_root.m_max = {49.0f, 0.0f, 49.0f};
    world.m_root.Subdivide(0);
    CSceneQuadNode::SetAttrRects(&world.m_root, attr.get(), 0);
    for (auto& child : world.m_root.m_children) CSceneQuadNode::UpdateBounds(child.get(), 1);
    auto camera = std::make_unique<CView>();
    // Looking straight down: the screen's depth axis is the world's height axis.
    camera->m_inverseView.m11 = camera->m_inverseView.m22 = 0;
    camera->m_inverseView.m12 = camera->m_inverseView.m21 = 1;
    mode->SetView(std::move(camera));
    AimAtCell(12, 7);
  }
  void AimAtCell(int32_t x, int32_t y) {
    float wx = 0, wz = 0;
    ASSERT_TRUE(mode->CellToWorld(x, y, wx, wz));
    mode->GetView()->m_eye = {wx, -100.0f, wz};
    const CFrameRenderer* renderer = InstanceCFrameRenderer();
    // A pixel off the middle: a ray exactly along an axis meets no box edge.
    MoveTo(renderer->GetWidth() / 2 + 1, renderer->GetHeight() / 2 + 1);
    Step();
    int32_t cx = -1, cy = -1;
    ASSERT_TRUE(mode->GetCellUnderMouse(cx, cy));
    ASSERT_EQ(std::make_pair(cx, cy), std::make_pair(x, y));
  }
  void HoldFor(uint32_t ms, uint32_t step) {
    for (uint32_t t = 0; t < ms; t += step) Step(step);
  }
};

TEST_F(GroundInput, APressWalksToTheCellAndAHeldButtonRepeatsAtMostEvery600Ms) {
  Post(WM_LBUTTONDOWN, MK_LBUTTON);
  Step(100);
  auto walks = Take(17);
  ASSERT_EQ(walks.size(), 1u);
  EXPECT_EQ(std::make_pair(walks[0].a1, walks[0].a2), std::make_pair(intptr_t{12}, intptr_t{7}));
  trace.clear();
  HoldFor(1400, 100);  // repeats 700 and 1,400 ms after the press, not at 600
  EXPECT_EQ(Take(17).size(), 2u);
  // While the player carries out an attack plan the held button does not walk.
  traced->m_plan = CPlayer::kPlanAttack;
  trace.clear();
  HoldFor(1400, 100);
  EXPECT_TRUE(Take(17).empty());
  traced->m_plan = CPlayer::kPlanNone;
  Post(WM_LBUTTONUP);
  Step();
  // After an attack click the held button walks no more until a release.
  trace.clear();
  Post(WM_LBUTTONDOWN, MK_LBUTTON);
  Step();
  mode->m_isReleasedSinceAction = 0;
  trace.clear();
  HoldFor(2000, 100);
  EXPECT_TRUE(Take(17).empty());
}

// The cell under the pointer is kept for the ray it was found on: asked again and again, after the
// camera moved, after the pointer moved, and with the camera back where it was, it is each time
// the cell the ray of that moment meets.
TEST_F(GroundInput, TheCellUnderThePointerFollowsTheCameraAndThePointer) {
  const CFrameRenderer* renderer = InstanceCFrameRenderer();
  const int midX = renderer->GetWidth() / 2 + 1, midY = renderer->GetHeight() / 2 + 1;
  struct Look {
    int32_t cameraX, cameraY;  // the cell the camera stands above
    int dx, dy;                // the pointer's pixels off the middle
  };
  const Look looks[] = {{12, 7, 0, 0},  {12, 7, 0, 0},  {13, 7, 0, 0}, {13, 7, 40, 0},
                        {13, 7, 40, 0}, {13, 7, 0, 30}, {12, 7, 0, 0}, {12, 7, -35, -20}};
  for (const Look& look : looks) {
    float wx = 0, wz = 0;
    ASSERT_TRUE(mode->CellToWorld(look.cameraX, look.cameraY, wx, wz));
    mode->GetView()->m_eye = {wx, -100.0f, wz};
    MoveTo(midX + look.dx, midY + look.dy);
    Step();
    CRay ray;
    renderer->UnprojectScreenPoint(midX + look.dx, midY + look.dy, mode->GetView()->m_eye,
                                   mode->GetView()->m_inverseView, ray);
    int32_t ex = -1, ey = -1;
    ASSERT_TRUE(mode->GetCellOnRay(ray, ex, ey));
    for (int ask = 0; ask < 2; ++ask) {
      int32_t cx = -1, cy = -1;
      ASSERT_TRUE(mode->GetCellUnderMouse(cx, cy));
      EXPECT_EQ(std::make_pair(cx, cy), std::make_pair(ex, ey)) << look.cameraX << " " << look.dx << " " << look.dy;
    }
  }
}

TEST_F(GroundInput, ShiftOrSittingOnlyTurnsThePlayerToTheCell) {
  window.keysDown.insert(VK_SHIFT);
  Post(WM_LBUTTONDOWN, MK_LBUTTON);
  Step();
  EXPECT_TRUE(Take(17).empty());
  EXPECT_EQ(Take(16).size(), 1u);
  Post(WM_LBUTTONUP);
  Step(1000);
  window.keysDown.clear();
  traced->m_state = 6;
  trace.clear();
  Post(WM_LBUTTONDOWN, MK_LBUTTON);
  Step();
  EXPECT_TRUE(Take(17).empty());
  EXPECT_EQ(Take(16).size(), 1u);
}

TEST_F(GroundInput, APressClearsTheInputLockOnlyAfter5000Ms) {
  GameModeRequestGates(*mode).m_isInputLocked = 1;
  GameModeRequestGates(*mode).m_inputLockTime = timeGetTime();
  clock.Advance(5000 - 16);
  Post(WM_LBUTTONDOWN, MK_LBUTTON);
  Step();  // at 5,000 ms exactly
  EXPECT_EQ(GameModeRequestGates(*mode).m_isInputLocked, 1);
  EXPECT_TRUE(Take(17).empty());
  Post(WM_LBUTTONUP);
  Step(1000);
  Post(WM_LBUTTONDOWN, MK_LBUTTON);
  Step();
  EXPECT_EQ(GameModeRequestGates(*mode).m_isInputLocked, 0);
}

TEST_F(GroundInput, ShiftOverAMonsterDoesNotAttackButNoShiftDoes) {
  AddTraced(kMonsterId, 1002);
  Place(kMonsterId, 1002, 0, window.cursor.x, window.cursor.y);
  window.keysDown.insert(VK_SHIFT);
  Post(WM_LBUTTONDOWN, MK_LBUTTON);
  Step();
  EXPECT_TRUE(Take(10).empty());
  Post(WM_LBUTTONUP);
  Step(1000);
  context->m_chatSwitches.m_isNoShift = 1;
  trace.clear();
  Post(WM_LBUTTONDOWN, MK_LBUTTON);
  Step();
  const auto attacks = Take(10);
  ASSERT_EQ(attacks.size(), 1u);
  EXPECT_EQ(attacks[0].a1, kMonsterId);
  EXPECT_EQ(attacks[0].a2, 1);
}

TEST_F(GroundInput, ThePointerRestingOnAMonsterOrACharacterKeepsItsNameBalloon) {
  constexpr int32_t kCharacterId = 150301;
  AddTraced(kMonsterId, 1002);
  AddTraced(kCharacterId, 0);
  for (const auto& [id, name] : {std::pair{kMonsterId, "Bloblet"}, std::pair{kCharacterId, "Wanderer"}}) {
    mode->m_nameCards.ReadNameList(static_cast<uint32_t>(id), {name, "", "", "", "", ""}, 0);
  }
  // Four steps with the pointer resting: the actor held, its balloon up.
  const auto rests = [this](int32_t id, const int32_t& held) {
    for (int step = 0; step < 4; ++step) {
      Step();
      EXPECT_EQ(held, id) << step;
      ASSERT_NE(mode->m_hoverBalloon, nullptr) << step;
      EXPECT_EQ(mode->m_hoverId, static_cast<uint32_t>(id)) << step;
    }
  };
  // The monster is held from the first step on; its balloon stays over every step that follows.
  Place(kMonsterId, 1002, 0, window.cursor.x, window.cursor.y);
  rests(kMonsterId, GameModeRequestGates(*mode).m_heldMobTargetId);
  // A character held the same way keeps its balloon until the pointer moves off it (the balloon of
  // another id than the last one's is filled on the call after the first).
  ActorPickRoot().Clear();
  MoveTo(window.cursor.x + 200, window.cursor.y);
  Step();
  Step();
  Place(kCharacterId, 0, 0, window.cursor.x, window.cursor.y);
  Step();
  rests(kCharacterId, GameModeRequestGates(*mode).m_heldPcTargetId);
  ActorPickRoot().Clear();
  MoveTo(window.cursor.x + 100, window.cursor.y);
  Step();
  EXPECT_EQ(GameModeRequestGates(*mode).m_heldPcTargetId, 0);
  Step();
  EXPECT_EQ(mode->m_hoverBalloon, nullptr);
}

TEST_F(GroundInput, CtrlKeepsAttackingButNotOnGuildWarMaps) {
  AddTraced(kMonsterId, 1002);
  Place(kMonsterId, 1002, 0, window.cursor.x, window.cursor.y);
  window.keysDown.insert(VK_CONTROL);
  Post(WM_LBUTTONDOWN, MK_LBUTTON);
  Step();
  auto attacks = Take(10);
  ASSERT_EQ(attacks.size(), 1u);
  EXPECT_EQ(attacks[0].a2, 0);
  EXPECT_EQ(mode->m_isContinuousAttack, 1);
  Post(WM_LBUTTONUP);
  Step(1000);
  mode->HandleMessage(26, 0, 0, 0, 0);
  mode->m_isContinuousAttack = 0;
  mode->GetWorld()->m_mapRuleFlags[1] = 1;
  trace.clear();
  Post(WM_LBUTTONDOWN, MK_LBUTTON);
  Step();
  attacks = Take(10);
  ASSERT_EQ(attacks.size(), 1u);
  EXPECT_EQ(attacks[0].a2, 1);
  EXPECT_EQ(mode->m_isContinuousAttack, 0);
}

TEST_F(GroundInput, OverweightRefusesAttacksWithLine307ButSkill10000Passes) {
  SetMsgStringForTest(307, "too heavy");
  // Without a chat window the manager keeps the lines it is given.
  kestest::ScopedWindowMakers makers;
  makers.Set(kWindowIdNewChat, nullptr);
  AddTraced(kMonsterId, 1002);
  mode->m_weight.m_weight = 900;
  mode->m_weight.m_maxWeight = 1000;
  mode->RequestAttack(kMonsterId, 1);
  EXPECT_TRUE(Take(10).empty());
  ASSERT_FALSE(InstanceUIWindowMgr()->ChatLines().empty());
  EXPECT_EQ(InstanceUIWindowMgr()->ChatLines().back(), "too heavy");
  EXPECT_EQ(InstanceUIWindowMgr()->ChatLineColors().back(), 0x0000FFu);
  mode->m_weight.m_weight = 899;
  mode->RequestAttack(kMonsterId, 1);
  EXPECT_EQ(Take(10).size(), 1u);
  mode->m_weight.m_weight = 900;
  GameModeTargeting(*mode).m_targetingMode = 2;
  GameModeTargeting(*mode).m_targetingSkillId = 10000;
  trace.clear();
  mode->RequestAttack(kMonsterId, 1);
  EXPECT_EQ(Take(41).size(), 1u);
  // Weights beyond 32 bits times 100 still give their percentage.
  WeightState heavy;
  heavy.m_weight = 30000000;
  heavy.m_maxWeight = 40000000;
  EXPECT_EQ(heavy.Percent(), 75);
}

TEST_F(GroundInput, AltRightMarksAMonsterFirstAndOrdersTheHomunculusOnTheSecond) {
  AddTraced(kMonsterId, 1002);
  CompanionActor* homunculus = AddCompanion(130001, 6001);
  context->m_homunId = 130001;
  WorldState.HasHomunculus = 1;
  Place(kMonsterId, 1002, 0, window.cursor.x, window.cursor.y);
  window.keysDown.insert(VK_MENU);
  Post(WM_RBUTTONDOWN);
  Step();
  EXPECT_TRUE(mode->GetWorld()->IsIdListed(kMonsterId));
  EXPECT_EQ(mode->m_cursorKind, 11);
  EXPECT_EQ((*homunculus->GetRecordA(0))[0], 0);
  // The ground below the monster gives no move order for the same click.
  EXPECT_EQ(context->m_homunMoveTarget[2], 0);
  EXPECT_EQ(mode->m_homunculusOrders.orderGivenOnObject, 0);
  Post(WM_RBUTTONUP);
  Step(1000);  // past the double-click time
  Post(WM_RBUTTONDOWN);
  Step();
  EXPECT_EQ((*homunculus->GetRecordA(0))[0], 3);
  EXPECT_EQ((*homunculus->GetRecordA(0))[5], kMonsterId);
  EXPECT_TRUE(Take(10).empty());
}

TEST_F(GroundInput, APetOrOnesOwnCharacterTakesNoClick) {
  Place(140001, 1002, 3, window.cursor.x, window.cursor.y);
  Post(WM_LBUTTONDOWN, MK_LBUTTON);
  Step();
  EXPECT_TRUE(Take(10).empty());
  EXPECT_EQ(mode->m_cursorKind, 0);
  Post(WM_LBUTTONUP);
  Step(1000);
  ActorPickRoot().Clear();
  Place(static_cast<int32_t>(kPlayerId), 0, 0, window.cursor.x, window.cursor.y);
  trace.clear();
  Post(WM_LBUTTONDOWN, MK_LBUTTON);
  Step();
  EXPECT_TRUE(Take(10).empty());
}

// The windows that wait for a choice on the map, as the world input sees them: the set-up window is
// busy (hidden) while its stall's cell is picked.
class FakeStallWindow : public kestest::FakeWindow, public IShopSetupView {
 public:
  explicit FakeStallWindow(kestest::WindowLog* log) : kestest::FakeWindow("stall", log) {}
  bool IsBusy() const override { return placing; }
  bool PlaceCell(int16_t& x, int16_t& y) const override {
    x = cell.first, y = cell.second;
    return hasCell;
  }
  void SetBusy(bool value) override {
    busy.push_back(value);
    placing = value;
  }
  void SetPlaceCell(int16_t x, int16_t y) override {
    cell = {x, y};
    hasCell = true;
  }
  void SubmitPlacedShop() override { confirmed = true; }
  void PreparePlacedShop(int32_t, const int16_t*) override {}
  void PrintSaleList() override {}
  void PrintBuyList() override {}
  bool placing = true, hasCell = false, confirmed = false;
  std::pair<int16_t, int16_t> cell{0, 0};
  std::vector<bool> busy;
};

class FakeReporterWindow : public kestest::FakeWindow, public IMacroReporterWindow {
 public:
  explicit FakeReporterWindow(kestest::WindowLog* log) : kestest::FakeWindow("reporter", log) {}
  bool IsWaiting() const override { return waiting; }
  Choice GetChoice() const override { return choice; }
  int32_t GetRadius() const override { return radius; }
  void TakeActor(int32_t id) override { actors.push_back(id); }
  void TakeCell(int32_t x, int32_t y) override { cells.emplace_back(x, y); }
  bool waiting = true;
  Choice choice = Choice::kArea;
  int32_t radius = 1;
  std::vector<int32_t> actors;
  std::vector<std::pair<int32_t, int32_t>> cells;
};

class GroundChoice : public GroundInput {
 protected:
  void TearDown() override {
    WorldState.GroundMarks.clear();
    GroundInput::TearDown();
  }
  // The window is the open one of its id, away from the pointer.
  template <class Window>
  Window* Open(int id) {
    auto* window = new Window(&log);
    window->Create(40, 40);
    window->Move(740, 540);
    InstanceUIWindowMgr()->AddWindow(window);
    InstanceUIWindowMgr()->SetWindowOfId(id, window);
    return window;
  }
  using Cells = std::set<std::pair<int32_t, int32_t>>;
  static Cells MarkedIn(uint32_t color) {
    Cells cells;
    for (const auto& mark : WorldState.GroundMarks) {
      if (mark.color == color) cells.emplace(mark.x, mark.y);
    }
    return cells;
  }
  // A left press on the cell inside a mode whose frames answer the question box with the button.
  std::vector<std::string> PressAnswering(int button) {
    std::vector<std::string> asked;
    kestest::RunInMode(
        kModeGame,
        [&] {
          Post(WM_LBUTTONDOWN, MK_LBUTTON);
          Step();
        },
        [&](int) {
          auto* box = dynamic_cast<UIMessageBox*>(InstanceUIWindowMgr()->GetModalWindow());
          if (!box) return;
          for (const std::string& line : box->Lines()) asked.push_back(line);
          box->HandleMessage(nullptr, kWndMsgCommand, button, 0, 0, 0);
        });
    return asked;
  }
  static constexpr uint32_t kStallColor = 0x66FF0000;
  static constexpr uint32_t kAreaColor = 0x660000FF;
};

TEST_F(GroundChoice, TheStallsCellIsAskedForAndSetUpOnYes) {
  SetMsgStringForTest(2915, "stall here?");
  FakeStallWindow* stall = Open<FakeStallWindow>(41);
  mode->m_isCellHighlightOn = 1;
  Step();
  EXPECT_EQ(MarkedIn(kStallColor), (Cells{{12, 7}}));
  const std::vector<std::string> asked = PressAnswering(kBtnYes);
  EXPECT_EQ(asked, (std::vector<std::string>{"stall here?"}));
  EXPECT_TRUE(stall->confirmed);
  EXPECT_EQ(stall->cell, (std::pair<int16_t, int16_t>{12, 7}));
  // The window is shown again with the cell while the question is asked.
  EXPECT_EQ(stall->busy, (std::vector<bool>{false}));
  // The click went to the stall: the player does not walk.
  EXPECT_TRUE(Take(17).empty());
  Post(WM_LBUTTONUP);
  Step(1000);
  // Placed, the chosen cell stays marked wherever the pointer is.
  AimAtCell(3, 4);
  EXPECT_EQ(MarkedIn(kStallColor), (Cells{{12, 7}}));
}

TEST_F(GroundChoice, NoToTheStallsCellSendsTheWindowBackToPicking) {
  // The buying store's set-up window places its stall the same way.
  FakeStallWindow* stall = Open<FakeStallWindow>(174);
  mode->m_isCellHighlightOn = 1;
  PressAnswering(kBtnNo);
  EXPECT_FALSE(stall->confirmed);
  // No sends the window back to picking a cell.
  EXPECT_EQ(stall->busy, (std::vector<bool>{false, true}));
  EXPECT_TRUE(stall->placing);
  // The click was the choice's: the player does not walk.
  EXPECT_TRUE(Take(17).empty());
  // While a stall is being placed the walking highlight is not shown.
  EXPECT_EQ(mode->m_cellHighlight.shown, 0);
}

TEST_F(GroundChoice, TheReportAreaIsTheRadiusSquareCutAtTheMapsEdge) {
  FakeReporterWindow* reporter = Open<FakeReporterWindow>(286);
  Step();
  Cells square;
  for (int32_t y = 6; y <= 8; ++y) {
    for (int32_t x = 11; x <= 13; ++x) square.emplace(x, y);
  }
  EXPECT_EQ(MarkedIn(kAreaColor), square);
  // A left press is not the choice; a right press hands the centre cell over and walks nowhere.
  Post(WM_LBUTTONDOWN, MK_LBUTTON);
  Step();
  Post(WM_LBUTTONUP);
  Step(1000);
  EXPECT_TRUE(reporter->cells.empty());
  trace.clear();
  Post(WM_RBUTTONDOWN);
  Step();
  EXPECT_EQ(reporter->cells, (std::vector<std::pair<int32_t, int32_t>>{{12, 7}}));
  EXPECT_TRUE(Take(17).empty());
  Post(WM_RBUTTONUP);
  Step(1000);
  // At the corner of the map only the cells of the map are marked, whatever the radius.
  reporter->radius = INT32_MAX;
  AimAtCell(0, 0);
  const Cells marked = MarkedIn(kAreaColor);
  EXPECT_TRUE(marked.count({0, 0}) && marked.count({19, 19}));
  for (const auto& [x, y] : marked) EXPECT_TRUE(x >= 0 && x < 20 && y >= 0 && y < 20) << x << "," << y;
  // A reporter that waits for a character marks no area.
  reporter->choice = IMacroReporterWindow::Choice::kCharacter;
  Step();
  EXPECT_TRUE(MarkedIn(kAreaColor).empty());
}

TEST_F(GroundChoice, AReporterWaitingForACharacterTakesTheClickedActor) {
  FakeReporterWindow* reporter = Open<FakeReporterWindow>(286);
  reporter->choice = IMacroReporterWindow::Choice::kCharacter;
  AddTraced(kMonsterId, 1002);
  Place(kMonsterId, 1002, 0, window.cursor.x, window.cursor.y);
  Post(WM_LBUTTONDOWN, MK_LBUTTON);
  Step();
  EXPECT_EQ(reporter->actors, (std::vector<int32_t>{kMonsterId}));
  EXPECT_TRUE(Take(10).empty());
  Post(WM_LBUTTONUP);
  Step(1000);
  // Done waiting, the click attacks again.
  reporter->waiting = false;
  Post(WM_LBUTTONDOWN, MK_LBUTTON);
  Step();
  EXPECT_EQ(reporter->actors.size(), 1u);
  EXPECT_EQ(Take(10).size(), 1u);
}

// Companions under the pointer: another's homunculus or mercenary is a target only where players
// fight; one's own never.
class CompanionRules : public GroundInput {
 protected:
  static constexpr int32_t kHomunculusId = 130001;
  static constexpr int32_t kMercenaryId = 130002;
  void PointAt(int32_t id, int32_t job) {
    ActorPickRoot().Clear();
    AddTraced(id, job);
    Place(id, job, worldinput::kNodeKindCompanion, window.cursor.x, window.cursor.y);
  }
  // One left click; the attacks it sent (target, once).
  std::vector<std::pair<intptr_t, intptr_t>> Click() {
    trace.clear();
    Post(WM_LBUTTONDOWN, MK_LBUTTON);
    Step();
    Post(WM_LBUTTONUP);
    Step(1000);
    std::vector<std::pair<intptr_t, intptr_t>> attacks;
    for (const TracedMessage& m : Take(10)) attacks.emplace_back(m.a1, m.a2);
    return attacks;
  }
  using Attacks = std::vector<std::pair<intptr_t, intptr_t>>;
};

TEST_F(CompanionRules, AnotherPlayersHomunculusIsAttackedOnlyOnAPvpMap) {
  PointAt(kHomunculusId, 6001);
  Step();
  EXPECT_EQ(mode->m_cursorKind, worldinput::kCursorNormal);
  EXPECT_TRUE(Click().empty());
  mode->GetWorld()->m_mapRuleFlags[0] = 1;
  Step();
  EXPECT_EQ(mode->m_cursorKind, worldinput::kCursorAttack);
  EXPECT_EQ(Click(), (Attacks{{kHomunculusId, 1}}));
  EXPECT_EQ(mode->m_isContinuousAttack, 0);
  // One's own is never a target, not even there.
  context->m_homunId = kHomunculusId;
  mode->HandleMessage(26, 0, 0, 0, 0);
  Step();
  EXPECT_EQ(mode->m_cursorKind, worldinput::kCursorNormal);
  EXPECT_TRUE(Click().empty());
}

TEST_F(CompanionRules, AMercenaryNeedsShiftOrAPvpMapAndOnesOwnOnlyInMode4) {
  PointAt(kMercenaryId, 6017);
  EXPECT_TRUE(Click().empty());
  window.keysDown.insert(VK_SHIFT);
  EXPECT_EQ(Click(), (Attacks{{kMercenaryId, 1}}));
  window.keysDown.clear();
  mode->HandleMessage(26, 0, 0, 0, 0);
  mode->GetWorld()->m_mapRuleFlags[0] = 1;
  EXPECT_EQ(Click(), (Attacks{{kMercenaryId, 1}}));
  mode->HandleMessage(26, 0, 0, 0, 0);
  context->m_mercId = kMercenaryId;
  EXPECT_TRUE(Click().empty());
  // A skill chosen for oneself (mode 4) may go to one's own mercenary.
  GameModeTargeting(*mode).m_targetingMode = 4;
  GameModeTargeting(*mode).m_targetingSkillId = 28;
  Click();
  const auto skills = Take(41);
  ASSERT_EQ(skills.size(), 1u);
  EXPECT_EQ(skills[0].a1, kMercenaryId);
}

// The orders the player gives the companions: Alt + right click (homunculus) or Alt + left click
// (mercenary) on the ground moves them, on a target marks it and then orders the attack; targeted
// companion skills go to their companion. A companion takes orders only while its script runs.
class CompanionOrders : public GroundInput {
 protected:
  static constexpr int32_t kHomunculusId = 130001;
  static constexpr int32_t kMercenaryId = 130002;
  void SetUp() override {
    GroundInput::SetUp();
    homunculus = AddCompanion(kHomunculusId, 6001);
    mercenary = AddCompanion(kMercenaryId, 6017);
    context->m_homunId = kHomunculusId;
    context->m_mercId = kMercenaryId;
  }
  void PressRight() {
    Post(WM_RBUTTONDOWN);
    Step();
    Post(WM_RBUTTONUP);
    Step(1000);  // past the double-click time
  }
  void PressLeft() {
    Post(WM_LBUTTONDOWN, MK_LBUTTON);
    Step();
    Post(WM_LBUTTONUP);
    Step(1000);
  }
  static ActorRecord Record(int32_t command, int32_t x, int32_t y, int32_t level, int32_t skill, int32_t target) {
    return {command, x, y, level, skill, target};
  }
  CompanionActor* homunculus = nullptr;
  CompanionActor* mercenary = nullptr;
};

TEST_F(CompanionOrders, AltRightOnTheGroundMovesTheHomunculus) {
  WorldState.HasHomunculus = 1;
  window.keysDown.insert(VK_MENU);
  PressRight();
  EXPECT_EQ(*homunculus->GetRecordA(0), Record(1, 12, 7, 0, 0, 0));
  EXPECT_EQ(context->m_homunMoveTarget[0], 12);
  EXPECT_EQ(context->m_homunMoveTarget[1], 7);
  EXPECT_EQ(context->m_homunMoveTarget[2], 1);
  // Nothing else took the click: the player neither walked nor turned.
  EXPECT_TRUE(Take(17).empty());
  EXPECT_TRUE(Take(16).empty());
  // With Shift the order is the reserved one, and the pending move stays as it was.
  window.keysDown.insert(VK_SHIFT);
  AimAtCell(3, 4);
  PressRight();
  EXPECT_EQ(*homunculus->GetRecordB(0), Record(1, 3, 4, 0, 0, 0));
  EXPECT_EQ(*homunculus->GetRecordA(0), Record(1, 12, 7, 0, 0, 0));
  EXPECT_EQ(context->m_homunMoveTarget[0], 12);
  // A right press without Alt resets the homunculus's command state.
  window.keysDown.clear();
  context->m_homunCounters[0] = 5;
  PressRight();
  EXPECT_EQ(context->m_homunCounters[0], 0);
}

TEST_F(CompanionOrders, ACompanionWhoseScriptDoesNotRunTakesNoOrder) {
  WorldState.HasHomunculus = 1;
  homunculus->homunculusAi = false;
  window.keysDown.insert(VK_MENU);
  PressRight();
  EXPECT_EQ((*homunculus->GetRecordA(0))[0], 0);
  // The pending move is still noted.
  EXPECT_EQ(context->m_homunMoveTarget[2], 1);
  // Without the present flag there is no order at all, and the ground takes the click.
  WorldState.HasHomunculus = 0;
  homunculus->homunculusAi = true;
  context->m_homunMoveTarget[2] = 0;
  PressRight();
  EXPECT_EQ((*homunculus->GetRecordA(0))[0], 0);
  EXPECT_EQ(context->m_homunMoveTarget[2], 0);
}

TEST_F(CompanionOrders, AltLeftMovesTheMercenaryAndOrdersItOnASecondClickOnAMonster) {
  context->m_mercActive = 1;
  window.keysDown.insert(VK_MENU);
  PressLeft();
  EXPECT_EQ(*mercenary->GetRecordA(1), Record(1, 12, 7, 0, 0, 0));
  EXPECT_EQ(context->m_mercMoveTarget[2], 1);
  EXPECT_TRUE(Take(17).empty());
  // On a monster: the first click marks it (not in the homunculus's list), the second orders.
  AddTraced(kMonsterId, 1002);
  Place(kMonsterId, 1002, 0, window.cursor.x, window.cursor.y);
  PressLeft();
  EXPECT_EQ(mode->m_mercenaryOrders.pendingTargetSet, 1);
  EXPECT_EQ(mode->m_mercenaryOrders.pendingTarget, kMonsterId);
  EXPECT_EQ(context->m_mercMoveTarget[2], 0);
  EXPECT_FALSE(mode->GetWorld()->IsIdListed(kMonsterId));
  EXPECT_EQ(*mercenary->GetRecordA(1), Record(1, 12, 7, 0, 0, 0));
  PressLeft();
  EXPECT_EQ(*mercenary->GetRecordA(1), Record(3, 0, 0, 0, 0, kMonsterId));
  EXPECT_EQ(mode->m_mercenaryOrders.pendingTargetSet, 0);
  // Alt keeps the player from attacking.
  EXPECT_TRUE(Take(10).empty());
  // With Shift the attack order is the reserved one at once.
  window.keysDown.insert(VK_SHIFT);
  PressLeft();
  EXPECT_EQ(*mercenary->GetRecordB(1), Record(3, 0, 0, 0, 0, kMonsterId));
  // A left press without Alt resets the mercenary's command state.
  window.keysDown.clear();
  ActorPickRoot().Clear();
  context->m_mercCounters[2] = 4;
  PressLeft();
  EXPECT_EQ(context->m_mercCounters[2], 0);
}

TEST_F(CompanionOrders, AMercenaryGroundSkillGoesToTheMercenaryNotThePlayer) {
  context->m_mercActive = 1;
  GameModeTargeting(*mode).m_targetingMode = 1;
  GameModeTargeting(*mode).m_targetingSkillId = 8208;
  GameModeTargeting(*mode).m_targetingSkillLevel = 3;
  Post(WM_LBUTTONDOWN, MK_LBUTTON);
  Step();
  EXPECT_EQ(*mercenary->GetRecordA(1), Record(8, 12, 7, 3, 8208, 0));
  EXPECT_TRUE(Take(kActorMsgPlayerSkillOnCell).empty());
  Post(WM_LBUTTONUP);
  Step(1000);
  // A mercenary busy attacking (state 2) takes no ground skill; the player does not cast it either.
  mercenary->SetRecordA({}, 1);
  mercenary->m_state = 2;
  // The click above ended the targeting, skill and level with it.
  GameModeTargeting(*mode).m_targetingMode = 1;
  GameModeTargeting(*mode).m_targetingSkillId = 8208;
  Post(WM_LBUTTONDOWN, MK_LBUTTON);
  Step();
  EXPECT_EQ((*mercenary->GetRecordA(1))[0], 0);
  EXPECT_TRUE(Take(kActorMsgPlayerSkillOnCell).empty());
}

TEST_F(CompanionOrders, TargetedCompanionSkillsOnAMonsterGoToTheirCompanion) {
  WorldState.HasHomunculus = 1;
  context->m_mercActive = 1;
  AddTraced(kMonsterId, 1002);
  Place(kMonsterId, 1002, 0, window.cursor.x, window.cursor.y);
  GameModeTargeting(*mode).m_targetingMode = 2;
  GameModeTargeting(*mode).m_targetingSkillId = 8009;
  GameModeTargeting(*mode).m_targetingSkillLevel = 2;
  PressLeft();
  EXPECT_EQ(*homunculus->GetRecordA(0), Record(7, 0, 0, 2, 8009, kMonsterId));
  EXPECT_TRUE(Take(kActorMsgPlayerSkillOnActor).empty());
  EXPECT_TRUE(Take(10).empty());
  GameModeTargeting(*mode).m_targetingMode = 2;
  GameModeTargeting(*mode).m_targetingSkillId = 8208;
  GameModeTargeting(*mode).m_targetingSkillLevel = 5;
  PressLeft();
  EXPECT_EQ(*mercenary->GetRecordA(1), Record(7, 0, 0, 5, 8208, kMonsterId));
  EXPECT_TRUE(Take(kActorMsgPlayerSkillOnActor).empty());
}

TEST_F(CompanionOrders, ACompanionSkillOnACharacterFallsToThePlayerWhenNoCompanionTakesIt) {
  constexpr int32_t kOtherId = 2000077;
  AddTraced(kOtherId, 4);
  Place(kOtherId, 4, 0, window.cursor.x, window.cursor.y);
  mode->GetWorld()->m_mapRuleFlags[0] = 1;
  GameModeTargeting(*mode).m_targetingMode = 2;
  GameModeTargeting(*mode).m_targetingSkillId = 8009;
  GameModeTargeting(*mode).m_targetingSkillLevel = 1;
  // No homunculus: the player casts it.
  PressLeft();
  EXPECT_EQ(Take(kActorMsgPlayerSkillOnActor).size(), 1u);
  trace.clear();
  mode->HandleMessage(26, 0, 0, 0, 0);
  WorldState.HasHomunculus = 1;
  GameModeTargeting(*mode).m_targetingMode = 2;
  GameModeTargeting(*mode).m_targetingSkillId = 8009;
  GameModeTargeting(*mode).m_targetingSkillLevel = 1;
  PressLeft();
  EXPECT_EQ(*homunculus->GetRecordA(0), Record(7, 0, 0, 1, 8009, kOtherId));
  EXPECT_TRUE(Take(kActorMsgPlayerSkillOnActor).empty());
}

// On guild-war maps another player's companion is judged by its owner: of the player's guild or an
// allied one it is no target, any other owner's is.
class CompanionOwners : public CompanionRules {
 protected:
  static constexpr int32_t kOwnerId = 2000050;
  void SetUp() override {
    CompanionRules::SetUp();
    context->m_guildId = 77;
    GuildInfo.relations.push_back({88, GuildRelationInfo::kAllied, "allies"});
    owner = AddTraced(kOwnerId, 4);
    mode->GetWorld()->m_mapRuleFlags[1] = 1;
  }
  kestest::TracedActor* Companion(int32_t id, int32_t job, uint8_t objectType) {
    PointAt(id, job);
    auto* companion = static_cast<kestest::TracedActor*>(mode->GetWorld()->FindActor(id));
    companion->m_objectType = objectType;
    companion->m_entryExtra = kOwnerId;
    return companion;
  }
  kestest::TracedActor* owner = nullptr;
};

TEST_F(CompanionOwners, AHomunculusOfAGuildMateOrAllyIsNoTarget) {
  Companion(kHomunculusId, 6001, kObjectTypeHomunculus);
  for (int32_t guild : {77, 88}) {
    owner->SetGuildId(guild);
    Step();
    EXPECT_EQ(mode->m_cursorKind, worldinput::kCursorNormal) << guild;
    EXPECT_EQ(GameModeRequestGates(*mode).m_heldMobTargetId, 0) << guild;
  }
  owner->SetGuildId(99);
  Step();
  EXPECT_EQ(mode->m_cursorKind, worldinput::kCursorAttack);
  EXPECT_EQ(GameModeRequestGates(*mode).m_heldMobTargetId, kHomunculusId);
}

TEST_F(CompanionOwners, AMercenaryIsJudgedByItsOwnersGuild) {
  Companion(kMercenaryId, 6017, kObjectTypeMercenary);
  owner->SetGuildId(77);
  Step();
  EXPECT_EQ(mode->m_cursorKind, worldinput::kCursorNormal);
  EXPECT_EQ(GameModeRequestGates(*mode).m_heldPcTargetId, 0);
  // A support skill of non-zero display kind may still be cast on it: it is the pointed target.
  GameModeTargeting(*mode).m_targetingMode = 2;
  GameModeTargeting(*mode).m_targetingSkillId = 28;
  Step();
  EXPECT_EQ(GameModeRequestGates(*mode).m_heldPcTargetId, kMercenaryId);
  GameModeTargeting(*mode).m_targetingMode = 0;
  GameModeTargeting(*mode).m_targetingSkillId = 0;
  GameModeRequestGates(*mode).m_heldPcTargetId = 0;
  owner->SetGuildId(99);
  Step();
  EXPECT_EQ(mode->m_cursorKind, worldinput::kCursorAttack);
  EXPECT_EQ(GameModeRequestGates(*mode).m_heldPcTargetId, kMercenaryId);
}

TEST_F(CompanionOwners, AHeldCompanionIsAttackedOnlyWhenItsOwnerIsNoFriend) {
  Companion(kMercenaryId, 6017, kObjectTypeMercenary);
  owner->SetGuildId(88);
  GameModeRequestGates(*mode).m_heldPcTargetId = kMercenaryId;
  trace.clear();
  Post(WM_LBUTTONDOWN, MK_LBUTTON);
  Step();
  EXPECT_TRUE(Take(10).empty());
  Post(WM_LBUTTONUP);
  Step(1000);
  owner->SetGuildId(99);
  GameModeRequestGates(*mode).m_heldPcTargetId = kMercenaryId;
  Post(WM_LBUTTONDOWN, MK_LBUTTON);
  Step();
  const auto attacks = Take(10);
  ASSERT_EQ(attacks.size(), 1u);
  EXPECT_EQ(attacks[0].a1, kMercenaryId);
}

TEST_F(CompanionOwners, APartyListClickOnAGuildWarMapTargetsOnlyMembersOfOtherGuilds) {
  constexpr int32_t kMemberId = 2000060;
  kestest::TracedActor* member = AddTraced(kMemberId, 4);
  auto pressAndTarget = [&](int32_t skill) {
    Post(WM_LBUTTONDOWN, MK_LBUTTON);
    Step();
    // The press has cancelled any targeting: the party window's skill is chosen after it.
    GameModeTargeting(*mode).m_targetingMode = 2;
    GameModeTargeting(*mode).m_targetingSkillId = skill;
    trace.clear();
    mode->TargetFromPartyList(kMemberId);
    Post(WM_LBUTTONUP);
    Step(1000);
    return Take(kActorMsgPlayerSkillOnActor).size();
  };
  for (int32_t guild : {77, 88}) {
    member->SetGuildId(guild);
    EXPECT_EQ(pressAndTarget(8009), 0u) << guild;
  }
  member->SetGuildId(99);
  EXPECT_EQ(pressAndTarget(8009), 1u);
  // A support skill of non-zero display kind reaches a guild mate too.
  member->SetGuildId(77);
  EXPECT_EQ(pressAndTarget(28), 1u);
}

// The demo data on that map: the player in the demo character's look, and the demo map's guide and
// monster placed by the standing entry as the packet handlers place them, drawn with the demo's
// own sprites so that the picking tree holds what the screen shows.
class DemoMapInput : public GroundInput {
 protected:
  void SetUp() override {
    GroundInput::SetUp();
    std::filesystem::copy(KES_DEMO_DIR, dir.Path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(InstanceCFileSystem()->AddPack("data.hvf"));
    if (!InstanceCUIResourceMgr()) ownPaths = CUIResourceMgr::CreateInstance();
    context->Init();
    context->m_accountId = kPlayerId;
    // The character was chosen with the demo's ribbon.
    const serverpackets::CharacterInfo aster = kestest::road::ListedCharacters()[0];
    context->m_login.charId = aster.charId;
    context->m_login.selected.charId = aster.charId;
    context->m_login.selected.headgear2 = aster.headgearTop;
    context->m_headStyle = 1;
    traced->TakeContextLook();
  }
  void TearDown() override {
    // The actors let their sprites go before the cache unloads them.
    ActorPickRoot().Clear();
    mode.reset();
    InstanceCResourceCache()->UnloadAll();
    if (ownPaths) CUIResourceMgr::DestroyInstance();
    GroundInput::TearDown();
  }
  // An actor the factory makes for the job, standing on the cell by message 4.
  CGameActor* Spawn(const demoserver::ActorData& info, int32_t cellX, int32_t cellY) {
    CGameActor* actor = CreateNpcActor(info.job);
    actor->m_gid = static_cast<int32_t>(info.id);
    mode->GetWorld()->m_objectList.push_back(actor);
    mode->GetWorld()->m_actorList.push_back(actor);
    ActorStandRecord r{};
    r.id = actor->m_gid;
    r.job = info.job;
    r.cellX = cellX;
    r.cellY = cellY;
    r.dir = info.dir;
    r.speed = serverpackets::ActorLook().speed;
    actor->HandleMessage(nullptr, kActorMsgSpawnStanding, reinterpret_cast<intptr_t>(&r), 0, 0, 0);
    return actor;
  }
  // Draws the actor in front of the camera at (x, 0, 100): the middle of what it drew on the
  // screen, (-1, -1) when it drew nothing.
  POINT DrawAt(CGameActor& actor, float x) {
    InstanceCFrameRenderer()->ResetLists();
    actor.m_pos = {x, 0, 100};
    actor.Render(CMatrix());
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    for (const kestest::DrawState& d : Flush()) {
      for (const auto& v : d.vertices) {
        left = std::min(left, v.x), right = std::max(right, v.x);
        top = std::min(top, v.y), bottom = std::max(bottom, v.y);
      }
    }
    if (left > right) return POINT{-1, -1};
    return POINT{static_cast<LONG>((left + right) / 2), static_cast<LONG>((top + bottom) / 2)};
  }

  kestest::ScopedFileSystem files;
  bool ownPaths = false;
};

TEST_F(DemoMapInput, ThePlayerWearsTheRibbonAndHoldsTheDaggerInItsAttackRows) {
  EXPECT_EQ(traced->m_accessoryTop, kestest::DemoWorldData().characters[0].headgearTop);
  ASSERT_NE(traced->GetLayerSpr(kPcLayerAccessoryTop), nullptr) << traced->GetLayerSprName(kPcLayerAccessoryTop);
  ASSERT_NE(traced->GetLayerAct(kPcLayerAccessoryTop), nullptr) << traced->GetLayerActName(kPcLayerAccessoryTop);
  traced->SetWeapon(1, 0);
  ASSERT_NE(traced->GetLayerAct(kPcLayerWeapon), nullptr) << traced->GetLayerActName(kPcLayerWeapon);
  ASSERT_NE(traced->GetLayerAct(kPcLayerWeaponLight), nullptr) << traced->GetLayerActName(kPcLayerWeaponLight);
  traced->m_pos = {0, 0, 100};
  struct Row {
    int32_t action;
    size_t quads;  // body, head and ribbon; the dagger and its light in the attack rows
  };
  for (const Row& row : {Row{0, 3}, Row{3, 3}, Row{12, 3}, Row{80, 5}, Row{86, 5}}) {
    traced->m_baseAction = row.action / 8 * 8;
    traced->m_curAction = row.action;
    traced->m_curMotion = 0;
    CFrameRenderer& renderer = *InstanceCFrameRenderer();
    renderer.ResetLists();
    traced->RenderLayered(CMatrix(), 0, 0);
    EXPECT_EQ(renderer.QueuedCount(), row.quads) << "row " << row.action;
    Flush();
  }
  // A record of another character lends nothing.
  context->m_login.charId = 150002;
  traced->TakeContextLook();
  EXPECT_EQ(traced->GetLayerSpr(kPcLayerAccessoryTop), nullptr);
}

TEST_F(DemoMapInput, TheGuideTalksAndTheMonsterDrawsWhereTheyStand) {
  const demoserver::ActorData* guideData = kestest::DemoWorldData().FindActor("Guide Maren");
  const demoserver::ActorData* blobletData = kestest::DemoWorldData().FindActor("Bloblet");
  ASSERT_TRUE(guideData && blobletData);
  CGameActor* guide = Spawn(*guideData, 14, 15);
  CGameActor* bloblet = Spawn(*blobletData, 6, 15);
  EXPECT_NE(dynamic_cast<CNpc*>(guide), nullptr);
  EXPECT_NE(dynamic_cast<CNpc*>(bloblet), nullptr);
  for (CGameActor* actor : {guide, bloblet}) {
    ASSERT_NE(actor->GetSprRes(), nullptr) << actor->GetSpriteJob();
    ASSERT_NE(actor->GetActRes(), nullptr) << actor->GetSpriteJob();
  }
  ActorPickRoot().Clear();
  EXPECT_EQ(std::make_pair(guide->m_cellX, guide->m_cellY), std::make_pair(14, 15));
  EXPECT_EQ(std::make_pair(bloblet->m_cellX, bloblet->m_cellY), std::make_pair(6, 15));
  const POINT guideAt = DrawAt(*guide, 5);
  const POINT blobletAt = DrawAt(*bloblet, -5);
  ASSERT_GE(guideAt.x, 0) << "the guide drew nothing";
  ASSERT_GE(blobletAt.x, 0) << "the bloblet drew nothing";
  const PickEntry* guideHit = ActorPickRoot().Pick(static_cast<float>(guideAt.x), static_cast<float>(guideAt.y));
  ASSERT_NE(guideHit, nullptr);
  EXPECT_EQ(guideHit->objectId, guide->m_gid);
  // A click on the guide talks to it: 0x90, its id, 1.
  kestest::ScriptedServer server;
  std::vector<uint8_t> talk = {0x90, 0x00, 0, 0, 0, 0, 0x01};
  for (int i = 0; i < 4; ++i) talk[static_cast<size_t>(2 + i)] = static_cast<uint8_t>(guideData->id >> (8 * i));
  server.Expect(talk);
  ASSERT_TRUE(server.Start(5000));
  ASSERT_TRUE(InstanceCKesConnection()->Connect(server.Address()));
  MoveTo(guideAt.x, guideAt.y);
  Step();
  EXPECT_EQ(mode->m_cursorKind, worldinput::kCursorTalk);
  Post(WM_LBUTTONDOWN, MK_LBUTTON);
  Step();
  Post(WM_LBUTTONUP);
  Step(1000);
  EXPECT_TRUE(server.Wait(5000)) << server.Report();
  // The monster under the pointer takes the attack cursor.
  MoveTo(blobletAt.x, blobletAt.y);
  Step();
  EXPECT_EQ(mode->m_cursorKind, worldinput::kCursorAttack);
  // Away from both, the ground: a click walks the player to the cell under the pointer.
  ActorPickRoot().Clear();
  trace.clear();
  AimAtCell(12, 7);
  Post(WM_LBUTTONDOWN, MK_LBUTTON);
  Step(100);
  const auto walks = Take(17);
  ASSERT_EQ(walks.size(), 1u);
  EXPECT_EQ(std::make_pair(walks[0].a1, walks[0].a2), std::make_pair(intptr_t{12}, intptr_t{7}));
}

}  // namespace

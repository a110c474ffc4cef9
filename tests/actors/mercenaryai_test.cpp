// The companion script host with real Lua 5.1 scripts in the test's folder: the functions scripts
// call, the orders they send, the trace file, the step's pacing, and the sandbox (nothing outside
// "./AI" is read or written, endless or greedy scripts end as run-time errors, a broken script shows
// its box once).
#include "actors/mercenaryai.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "actors/actorhooks.h"
#include "actors/npc.h"
#include "context/clientcontext.h"
#include "core/lua/luabridge.h"
#include "core/shell/gamerequestids.h"
#include "data/msgstringtable.h"
#include "platform/files.h"
#include "platform/log.h"
#include "support/actor_fixture.h"
#include "support/context_fixture.h"
#include "support/temp_dir.h"
#include "support/time_limit.h"
#include "ui/uihooks.h"
#include "world/worldstate.h"

namespace {

constexpr int32_t kAiPlayerId = 2000001;
constexpr int32_t kAiHomunId = 110001;
constexpr int32_t kAiMercId = 110002;
constexpr int32_t kAiMonsterId = 110003;
constexpr int32_t kAiOtherPlayerId = 2000002;

using Bytes = std::vector<uint8_t>;

class MercenaryAITest : public kestest::ActorTest {
 protected:
  struct Line {
    std::string text;
    uint32_t color;
  };
  struct GameMessage {
    int message;
    intptr_t a1, a2, a3;
    CompanionGroundSkill ground;
  };

  void SetUp() override {
    ActorTest::SetUp();
    context = std::make_unique<kestest::ScopedClientContext>();
    (*context)->m_accountId = kAiPlayerId;
    (*context)->m_homunId = kAiHomunId;
    (*context)->m_mercId = kAiMercId;
    MercenaryAIHooks.sendPacket = [this](std::span<const uint8_t> packet) {
      sent.emplace_back(packet.begin(), packet.end());
    };
    MercenaryAIHooks.chatLine = [this](const std::string& text, uint32_t color, int) {
      lines.push_back({text, color});
    };
    MercenaryAIHooks.canWalkTo = [](int32_t, int32_t) { return true; };
    MercenaryAIHooks.mapCellWidth = [] { return 1500; };
    MercenaryAIHooks.mapCellHeight = [] { return 1500; };
    ActorHooks.gameMessage = [this](int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t) -> intptr_t {
      GameMessage seen{message, a1, a2, a3, {}};
      if (message == kReqUseGroundSkill) seen.ground = *reinterpret_cast<const CompanionGroundSkill*>(a1);
      messages.push_back(seen);
      return 0;
    };
    homunculus = &MakeActor(kAiHomunId, 6001, 10, 10);
    mercenary = &MakeActor(kAiMercId, 6017, 12, 10);
    monster = &MakeActor(kAiMonsterId, 1002, 20, 20);
    ASSERT_TRUE(plat::CreateDirectories("AI"));
    TakeAiBoxes();  // what making the context told
  }
  void TearDown() override {
    hosts.clear();
    MercenaryAIHooks.Reset();
    CompanionAIState.Reset();
    context.reset();
    ActorTest::TearDown();
  }

  CNpc& MakeActor(int32_t id, int32_t job, int32_t x, int32_t y) {
    auto* actor = new CNpc();
    actor->m_gid = id;
    actor->SetJob(job);
    actor->m_cellX = x;
    actor->m_cellY = y;
    world->m_objectList.push_back(actor);
    world->m_actorList.push_back(actor);
    return *actor;
  }

  // A host of the kind with the script "./AI/AI.lua": a function AI of that body.
  CMercenaryAI& Host(int kind, const std::string& body, const std::string& prelude = "") {
    EXPECT_TRUE(kestest::WriteTextFile("AI/AI.lua", prelude + "\nfunction AI(id)\n" + body + "\nend\n"));
    hosts.push_back(std::make_unique<CMercenaryAI>(kind));
    EXPECT_EQ(hosts.back()->LoadScript("./AI/AI.lua"), CMercenaryAI::kLoaded);
    return *hosts.back();
  }
  // One step that runs the script (the pacing's 140 ms have passed).
  int Step(CMercenaryAI& host, int kind) {
    clock.Sleep(CMercenaryAI::kStepMs);
    return host.Process(kind == CMercenaryAI::kHomunculus ? kAiHomunId : kAiMercId);
  }
  // Runs the body once in a host of the kind; the script's global R is then read as numbers.
  std::vector<double> Run(int kind, const std::string& body) {
    CMercenaryAI& host = Host(kind, body);
    EXPECT_EQ(Step(host, kind), 0);
    return Global(host, "R");
  }
  static std::vector<double> Global(CMercenaryAI& host, const char* name) {
    std::vector<double> values;
    lua_State* state = host.GetState();
    if (!state) return values;
    lua_getglobal(state, name);
    if (lua_istable(state, -1)) {
      for (int i = 1;; ++i) {
        lua_rawgeti(state, -1, i);
        if (lua_isnil(state, -1)) {
          lua_pop(state, 1);
          break;
        }
        values.push_back(lua_tonumber(state, -1));
        lua_pop(state, 1);
      }
    }
    lua_pop(state, 1);
    return values;
  }
  // The world's graphics fixture answers the boxes.
  std::vector<plat::ScriptedMessageBox::Shown> TakeAiBoxes() { return graphics->boxes.TakeShown(); }
  std::vector<Bytes> TakeSent() {
    std::vector<Bytes> taken;
    taken.swap(sent);
    return taken;
  }

  std::unique_ptr<kestest::ScopedClientContext> context;
  std::vector<std::unique_ptr<CMercenaryAI>> hosts;
  std::vector<Bytes> sent;
  std::vector<Line> lines;
  std::vector<GameMessage> messages;
  CNpc* homunculus = nullptr;
  CNpc* mercenary = nullptr;
  CNpc* monster = nullptr;
};

TEST_F(MercenaryAITest, AHomunculusCommandOnAnUnmarkedTargetIsRefusedOnceAndThenCleared) {
  homunculus->SetRecordA({3, 0, 0, 0, 0, kAiMonsterId}, CMercenaryAI::kHomunculus);
  const std::vector<double> values = Run(CMercenaryAI::kHomunculus, "R = GetMsg(id); S = GetMsg(id)");
  EXPECT_EQ(values, (std::vector<double>{3, 0}));
  EXPECT_EQ(Global(*hosts.back(), "S"), (std::vector<double>{0}));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, GetMsgString(3286));
  EXPECT_EQ(lines[0].color, 0x0000FFu);
}

TEST_F(MercenaryAITest, ACellCommandWithoutTargetIsTheHomunculussRefusalButTheMercenarysCell) {
  homunculus->SetRecordA({4, 7, 8, 0, 0, 0}, CMercenaryAI::kHomunculus);
  mercenary->SetRecordA({4, 7, 8, 0, 0, 0}, CMercenaryAI::kMercenary);
  EXPECT_EQ(Run(CMercenaryAI::kHomunculus, "R = GetMsg(id)"), (std::vector<double>{4, 0, 0}));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, GetMsgString(3287));
  EXPECT_EQ(Run(CMercenaryAI::kMercenary, "R = GetMsg(id)"), (std::vector<double>{4, 7, 8}));
  EXPECT_EQ(lines.size(), 1u);
}

TEST_F(MercenaryAITest, AMarkedTargetPassesAndTheReservedCommandIsReadApart) {
  world->m_idList.push_back(kAiMonsterId);
  homunculus->SetRecordA({7, 0, 0, 5, 8009, kAiMonsterId}, CMercenaryAI::kHomunculus);
  homunculus->SetRecordB({1, 30, 40, 0, 0, 0}, CMercenaryAI::kHomunculus);
  EXPECT_EQ(Run(CMercenaryAI::kHomunculus, "R = GetMsg(id)"), (std::vector<double>{7, 5, 8009, kAiMonsterId}));
  EXPECT_EQ(Run(CMercenaryAI::kHomunculus, "R = GetResMsg(id)"), (std::vector<double>{1, 30, 40}));
  EXPECT_EQ((*homunculus->GetRecordB(0))[1], 30);  // only the command is cleared
  EXPECT_TRUE(lines.empty());
}

TEST_F(MercenaryAITest, GetVReadsTheValueTableOfEachVariant) {
  (*context)->m_homun.job = 6001;
  (*context)->m_homun.hp = 77;
  (*context)->m_merc.maxSp = 55;
  MercenaryAIHooks.attackRange = [](int kind) { return kind == CMercenaryAI::kMercenary ? 3 : 0; };
  monster->m_targetGid = kAiMercId;
  struct Case {
    int kind;
    const char* call;
    std::vector<double> expected;
  };
  const Case cases[] = {
      {CMercenaryAI::kHomunculus, "GetV(0, id)", {kAiPlayerId}},
      {CMercenaryAI::kMercenary, "GetV(1, id)", {12, 10}},
      {CMercenaryAI::kHomunculus, "GetV(2, id, 4, 99)", {99}},
      {CMercenaryAI::kHomunculus, "GetV(2, id)", {kAiHomunId}},
      {CMercenaryAI::kHomunculus, "GetV(3, 424242)", {-1}},
      {CMercenaryAI::kHomunculus, "GetV(4, id)", {-1}},  // no range known
      {CMercenaryAI::kMercenary, "GetV(4, id)", {3}},
      {CMercenaryAI::kMercenary, "GetV(5, 110003)", {kAiMercId}},
      {CMercenaryAI::kHomunculus, "GetV(6, id, 8001)", {1}},  // a skill it does not have
      {CMercenaryAI::kHomunculus, "GetV(7, id)", {1}},
      {CMercenaryAI::kMercenary, "GetV(7, id)", {}},
      {CMercenaryAI::kHomunculus, "GetV(8, id)", {77}},
      {CMercenaryAI::kHomunculus, "GetV(8, 110003)", {-1}},
      {CMercenaryAI::kMercenary, "GetV(11, id)", {55}},
      {CMercenaryAI::kMercenary, "GetV(12, id)", {1}},
      {CMercenaryAI::kHomunculus, "GetV(12, id)", {}},
      {CMercenaryAI::kHomunculus, "GetV(15, id)", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.kind, std::string("R = {") + c.call + "}"), c.expected) << c.call;
  }
}

TEST_F(MercenaryAITest, AHiddenActorHasNoCellButAMarkedOneHas) {
  world->m_idList.push_back(kAiMonsterId);
  EXPECT_EQ(Run(CMercenaryAI::kHomunculus, "R = {GetV(1, 110003)}"), (std::vector<double>{20, 20}));
  monster->m_option = 1u << 6;
  EXPECT_EQ(Run(CMercenaryAI::kHomunculus, "R = {GetV(1, 110003)}"), (std::vector<double>{-1, -1}));
  monster->m_option = 0;
  world->m_idList.clear();  // neither marked, in the party nor a guild mate
  EXPECT_EQ(Run(CMercenaryAI::kHomunculus, "R = {GetV(1, 110003)}"), (std::vector<double>{-1, -1}));
  EXPECT_EQ(Run(CMercenaryAI::kMercenary, "R = {GetV(1, 110003)}"), (std::vector<double>{20, 20}));
}

TEST_F(MercenaryAITest, ASkillPlacementStandsOffTheTargetAndKeepsTheCellAtDistanceZero) {
  MercenaryAIHooks.skillAttackRange = [](int32_t, int32_t) { return 3; };
  // The mercenary at (12, 10), the monster at (17, 10): three cells short of it, on its side.
  monster->m_cellX = 17;
  monster->m_cellY = 10;
  EXPECT_EQ(Run(CMercenaryAI::kMercenary, "R = {GetV(13, 110003, 8201, 1)}"), (std::vector<double>{14, 10}));
  // On the mercenary's own cell the direction is undefined: the cell stays.
  monster->m_cellX = 12;
  EXPECT_EQ(Run(CMercenaryAI::kMercenary, "R = {GetV(13, 110003, 8201, 1)}"), (std::vector<double>{12, 10}));
  // Where nothing is walkable the unit keeps its own cell.
  monster->m_cellX = 17;
  MercenaryAIHooks.canWalkTo = [](int32_t, int32_t) { return false; };
  EXPECT_EQ(Run(CMercenaryAI::kMercenary, "R = {GetV(13, 110003, 8201, 1)}"), (std::vector<double>{12, 10}));
}

TEST_F(MercenaryAITest, AMoveIsSentWithinTwentyFourCellsOfTheGridOnly) {
  struct Case {
    int32_t x, y;
    Bytes expected;  // empty: nothing sent
  };
  // The mercenary stands at (12, 10).
  const Case cases[] = {
      {12 + 24, 10, {0x32, 0x02, 0xB2, 0xAD, 0x01, 0x00, 0x09, 0x00, 0xA0}},
      {12 + 25, 10, {}},
      {12, 10 + 13, {0x32, 0x02, 0xB2, 0xAD, 0x01, 0x00, 0x03, 0x01, 0x70}},
      {-1, 10, {}},
      {12, 1024, {}},
  };
  for (const Case& c : cases) {
    Run(CMercenaryAI::kMercenary, "Move(id, " + std::to_string(c.x) + ", " + std::to_string(c.y) + ")");
    const std::vector<Bytes> packets = TakeSent();
    if (c.expected.empty()) {
      EXPECT_TRUE(packets.empty()) << c.x << "," << c.y;
    } else {
      ASSERT_EQ(packets.size(), 1u) << c.x << "," << c.y;
      EXPECT_EQ(packets[0], c.expected) << c.x << "," << c.y;
    }
  }
  // A cell off a smaller grid, and an unwalkable cell that nothing replaces, send nothing.
  MercenaryAIHooks.mapCellWidth = [] { return 20; };
  Run(CMercenaryAI::kMercenary, "Move(id, 20, 10)");
  EXPECT_TRUE(TakeSent().empty());
  MercenaryAIHooks.canWalkTo = [](int32_t, int32_t) { return false; };
  Run(CMercenaryAI::kMercenary, "Move(id, 13, 10)");
  EXPECT_TRUE(TakeSent().empty());
}

TEST_F(MercenaryAITest, TwoAttacksWithinTheDelaySendOneRequest) {
  (*context)->m_merc.attackDelay = 500;
  CMercenaryAI& host = Host(CMercenaryAI::kMercenary, "Attack(id, 110003) Attack(id, 110003) Attack(id, 110001)");
  Step(host, CMercenaryAI::kMercenary);
  const std::vector<Bytes> packets = TakeSent();
  ASSERT_EQ(packets.size(), 1u);
  EXPECT_EQ(packets[0], (Bytes{0x33, 0x02, 0xB2, 0xAD, 0x01, 0x00, 0xB3, 0xAD, 0x01, 0x00, 0x00}));
  clock.Sleep(500);
  Step(host, CMercenaryAI::kMercenary);
  EXPECT_EQ(TakeSent().size(), 1u);  // the homunculus is never the mercenary's target
}

TEST_F(MercenaryAITest, MoveToOwnerNamesTheCompanion) {
  Run(CMercenaryAI::kHomunculus, "MoveToOwner(id) MoveToOwner(110003)");
  EXPECT_EQ(TakeSent(), (std::vector<Bytes>{{0x34, 0x02, 0xB1, 0xAD, 0x01, 0x00}}));
}

TEST_F(MercenaryAITest, SkillsBecomeGameModeRequests) {
  SkillInfoRecord skill;
  skill.known = 1;
  skill.id = 8226;
  (*context)->m_skills.m_mercSkillList.push_back(skill);
  EXPECT_EQ(Run(CMercenaryAI::kMercenary, "R = {SkillObject(id, 2, 8226, 110003)}"), (std::vector<double>{1}));
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].message, kReqUseSkill);
  EXPECT_EQ(messages[0].a1, 8226);
  EXPECT_EQ(messages[0].a2, kAiMonsterId);
  EXPECT_EQ(messages[0].a3, 2);
  EXPECT_EQ(messages[1].message, kReqSetActionHeld);
  messages.clear();

  Run(CMercenaryAI::kMercenary, "SkillGround(id, 3, 8226, 14, 15)");
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].ground.skill, 8226);
  EXPECT_EQ(messages[0].ground.x, 14);
  EXPECT_EQ(messages[0].ground.y, 15);
  EXPECT_EQ(messages[0].ground.level, 3);
  messages.clear();

  // The homunculus has no marked target: the refusal line and no request.
  Run(CMercenaryAI::kHomunculus, "SkillGround(id, 1, 8009, 14, 15)");
  EXPECT_TRUE(messages.empty());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, GetMsgString(3287));
}

TEST_F(MercenaryAITest, IsMonsterTellsMonstersAndPlayersByTheMapsRules) {
  CNpc& player = MakeActor(kAiOtherPlayerId, 1, 30, 30);
  EXPECT_EQ(Run(CMercenaryAI::kMercenary, "R = {IsMonster(110003), IsMonster(2000002), IsMonster(999)}"),
            (std::vector<double>{1, 0, 0}));
  world->m_mapRuleFlags[0] = 1;  // player against player
  EXPECT_EQ(Run(CMercenaryAI::kMercenary, "R = {IsMonster(2000002)}"), (std::vector<double>{1}));
  player.m_option = 1u << 1;
  EXPECT_EQ(Run(CMercenaryAI::kMercenary, "R = {IsMonster(2000002)}"), (std::vector<double>{0}));
}

TEST_F(MercenaryAITest, GetActorsListsTheWorldThenThePlayer) {
  EXPECT_EQ(Run(CMercenaryAI::kMercenary, "R = GetActors()"),
            (std::vector<double>{kAiHomunId, kAiMercId, kAiMonsterId, kAiPlayerId}));
}

TEST_F(MercenaryAITest, TheScriptRunsAtMostOnceIn140Ms) {
  CMercenaryAI& host = Host(CMercenaryAI::kMercenary, "N = (N or 0) + 1");
  clock.Sleep(CMercenaryAI::kStepMs);
  host.Process(kAiMercId);
  clock.Sleep(CMercenaryAI::kStepMs - 1);
  host.Process(kAiMercId);
  lua_getglobal(host.GetState(), "N");
  EXPECT_EQ(lua_tonumber(host.GetState(), -1), 1);
  lua_pop(host.GetState(), 1);
  clock.Sleep(1);
  host.Process(kAiMercId);
  lua_getglobal(host.GetState(), "N");
  EXPECT_EQ(lua_tonumber(host.GetState(), -1), 2);
  lua_pop(host.GetState(), 1);
}

TEST_F(MercenaryAITest, TheFeedingMotionPausesTheHomunculusForThreeSeconds) {
  CMercenaryAI& host = Host(CMercenaryAI::kHomunculus, "N = (N or 0) + 1");
  homunculus->m_state = 1;
  CompanionAIState.pendingHomunMotion = CMercenaryAI::kFeedingMotion;
  Step(host, CMercenaryAI::kHomunculus);
  lua_getglobal(host.GetState(), "N");
  EXPECT_TRUE(lua_isnil(host.GetState(), -1));  // the step that starts the pause skips the script
  lua_pop(host.GetState(), 1);
  EXPECT_EQ(homunculus->m_baseAction, 56);
  clock.Sleep(CMercenaryAI::kFeedingPauseMs);
  Step(host, CMercenaryAI::kHomunculus);
  EXPECT_EQ(homunculus->m_state, 0);
  EXPECT_EQ(CompanionAIState.pendingHomunMotion, 0);
}

TEST_F(MercenaryAITest, OnlyTheHomunculussOwnStateChangeClearsItsMotion) {
  CompanionAIState.pendingHomunMotion = CMercenaryAI::kFeedingMotion;
  monster->ChangeState(1, 1);
  EXPECT_EQ(CompanionAIState.pendingHomunMotion, CMercenaryAI::kFeedingMotion);
  homunculus->ChangeState(1, 1);
  EXPECT_EQ(CompanionAIState.pendingHomunMotion, 0);
}

TEST_F(MercenaryAITest, TraceAIAppendsOneDatedLineForARepeatedText) {
  std::tm local{};
  local.tm_year = 2019 - 1900;
  local.tm_mon = 8;
  local.tm_mday = 25;
  local.tm_hour = 14;
  local.tm_min = 5;
  local.tm_sec = 7;
  local.tm_isdst = -1;
  clock.SetUnixTime(static_cast<int64_t>(std::mktime(&local)));
  ASSERT_TRUE(kestest::WriteTextFile("TraceAI.txt", "kept\r\n"));
  Run(CMercenaryAI::kMercenary, "TraceAI('off')");
  EXPECT_EQ(kestest::ReadTextFile("TraceAI.txt"), "kept\r\n");
  CompanionAIState.traceOn = true;
  Run(CMercenaryAI::kMercenary, "TraceAI('chase') TraceAI('chase')");
  EXPECT_EQ(kestest::ReadTextFile("TraceAI.txt"),
            "kept\r\n" + CMercenaryAI::FormatTraceLine("chase", 2019, 9, 25, 14, 5, 7));
  EXPECT_EQ(CMercenaryAI::FormatTraceLine("chase", 2019, 9, 25, 14, 5, 7),
            "2019\xB3\xE2 9\xBF\xF9 25\xC0\xCF 14\xBD\xC3 5\xBA\xD0 7\xC3\xCA chase\r\n");
}

TEST_F(MercenaryAITest, TheTraceFileIsTheWorkingFolderOneAndAnUnopenableOneDropsTheLine) {
  CompanionAIState.traceOn = true;
  // A folder whose path holds "/data" keeps the trace inside, never in a folder above it.
  for (const char* folder : {"data", "data/sub", "database"}) {
    ASSERT_TRUE(plat::CreateDirectories(dir.File(folder)));
    kestest::ScopedCwd inside(dir.File(folder));
    EXPECT_EQ(CMercenaryAI::TraceFilePath(), plat::CurrentDirectory() + "/TraceAI.txt") << folder;
  }
  ASSERT_TRUE(plat::CreateDirectories("TraceAI.txt"));  // a folder in the file's place
  CMercenaryAI::WriteTraceLine("lost");
  EXPECT_TRUE(plat::IsDirectory("TraceAI.txt"));
}

// A script that traces without end fills no disk: lines keep 4 KiB, and the file moves aside
// with one line when it would pass 4 MiB.
TEST_F(MercenaryAITest, TheTraceFileIsCappedAndMovesAsideWithOneLine) {
  CompanionAIState.traceOn = true;
  const std::string long4k(4096, 'x');
  CMercenaryAI::WriteTraceLine(std::string(10 << 20, 'y'));
  EXPECT_LT(kestest::ReadTextFile("TraceAI.txt").size(), 4096u + 100);
  for (int i = 0; i < 2000; ++i) CMercenaryAI::WriteTraceLine(std::to_string(i) + long4k);
  const std::string now = kestest::ReadTextFile("TraceAI.txt");
  const std::string old = kestest::ReadTextFile("TraceAI.old.txt");
  EXPECT_LE(now.size(), size_t{4} << 20);
  EXPECT_LE(old.size(), size_t{4} << 20);
  EXPECT_GT(old.size(), size_t{4} << 19);
  EXPECT_TRUE(now.starts_with("TraceAI.txt reached 4 MiB")) << now.substr(0, 80);
  EXPECT_NE(now.find("1999x"), std::string::npos) << "the newest line is in the file";
}

TEST_F(MercenaryAITest, ScriptFilesBelowTheAIFolderLoadAndRequireRunsOnce) {
  ASSERT_TRUE(plat::CreateDirectories("AI/lib"));
  ASSERT_TRUE(kestest::WriteTextFile("AI/Const.lua", "LOADS = (LOADS or 0) + 1 return 7"));
  ASSERT_TRUE(kestest::WriteTextFile("AI/lib/Util.lua", "return 40, 2"));
  EXPECT_EQ(
      Run(CMercenaryAI::kMercenary,
          "local a = require './AI/Const.lua' local b = require 'AI\\\\Const' local c, d = dofile('AI/lib/Util.lua')"
          " R = {a, b, c, d, LOADS}"),
      (std::vector<double>{7, 7, 40, 2, 1}));
}

TEST(CompanionScriptPath, NamesStayBelowTheAIFolder) {
  struct Case {
    const char* name;
    const char* path;  // empty: refused
  };
  const Case cases[] = {
      {"./AI/Const.lua", "./AI/Const.lua"},
      {"AI\\USER_AI\\Util", "./AI/USER_AI/Util"},
      {"ai/x.lua", "./AI/x.lua"},
      {"../x.lua", ""},
      {"./AI/../x.lua", ""},
      {"AI/sub/../../x.lua", ""},
      {"/etc/passwd", ""},
      {"AI//etc/passwd", ""},
      {"C:/AI/x.lua", ""},
      {"AI/", ""},
      {"AIR/x.lua", ""},
      {"os", ""},
      {"AI/x\x01.lua", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(CompanionScriptPath(c.name), c.path) << c.name;
}

// Everything below the test's folder but "AI", with sizes, to see that nothing else was touched.
std::set<std::string> FilesOutsideAI(const std::string& root) {
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const std::string path = std::filesystem::relative(entry.path(), root).string();
    if (path == "AI" || path.starts_with("AI/")) continue;
    files.insert(path + (entry.is_regular_file() ? ":" + std::to_string(entry.file_size()) : ""));
  }
  return files;
}

TEST_F(MercenaryAITest, SandboxEscapesEndAsRunTimeErrorsAndTouchNothingOutsideAI) {
  ASSERT_TRUE(kestest::WriteTextFile("outside.lua", "os = nil"));
  const std::set<std::string> before = FilesOutsideAI(dir.Path());
  const char* escapes[] = {
      "os.execute('touch pwned')",
      "io.open('pwned', 'w')",
      "require 'os'",
      "require 'io'",
      "local f = assert(loadstring('\\27LuaQ\\0')) f()",
      "string.dump(AI)",
      "dofile('../outside.lua')",
      "dofile('./AI/../outside.lua')",
      "dofile('/etc/passwd')",
      "require 'AI/../../outside'",
      "loadlib('x', 'y')",
      "package.loadlib('x', 'y')",
      "debug.sethook()",
      "while true do end",
      "local t = {} while true do t[#t + 1] = string.rep('x', 65536) .. #t end",
      "pcall(function() while true do end end) while true do end",
  };
  for (const char* body : escapes) {
    CMercenaryAI& host = Host(CMercenaryAI::kMercenary, body);
    EXPECT_EQ(Step(host, CMercenaryAI::kMercenary), 1) << body;
    EXPECT_FALSE(host.HasState()) << body;
    EXPECT_EQ(TakeAiBoxes().size(), 1u) << body;
  }
  EXPECT_EQ(FilesOutsideAI(dir.Path()), before);
}

// Long strings that differ only where Lua 5.1's hash does not look land in one bucket: each step of
// the loop is a few instructions that take ever longer. The step stops at its time, with one line
// naming the script.
TEST_F(MercenaryAITest, AStepOverItsTimeStopsWithOneLineNamingTheScript) {
  CMercenaryAI& host = Host(CMercenaryAI::kMercenary,
                            "local t, pad, tail = {}, string.rep('y', 991), string.rep('z', 25) "
                            "for i = 1, 1e9 do t[i] = pad .. string.format('%08d', i) .. tail end");
  kestest::RunWithin(std::chrono::seconds(30), "a companion step of colliding strings", [&] {
    plat::LogCapture notes;
    EXPECT_EQ(Step(host, CMercenaryAI::kMercenary), 1);
    int named = 0;
    for (const plat::LogLine& line : notes.Lines()) {
      if (line.text.find("./AI/AI.lua stopped: over its budget of time") != std::string::npos) ++named;
    }
    EXPECT_EQ(named, 1);
  });
  EXPECT_EQ(TakeAiBoxes().size(), 1u);
}

TEST_F(MercenaryAITest, ACompiledUserScriptIsRefusedAsText) {
  ASSERT_TRUE(kestest::WriteTextFile("AI/AI.lua", "\x1BLuaQ\x00garbage"));
  int modalEnds = 0;
  GetUIHooks().modalLoopEnded = [&modalEnds] { ++modalEnds; };
  CMercenaryAI host(CMercenaryAI::kHomunculus);
  EXPECT_EQ(host.LoadScript("./AI/AI.lua"), CMercenaryAI::kScriptError);
  GetUIHooks().modalLoopEnded = [] {};
  EXPECT_EQ(modalEnds, 1);  // the frame timer starts again after the box
  const auto shown = TakeAiBoxes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].caption, "AI.lua error");
  EXPECT_NE(shown[0].text.find("./AI/AI.lua"), std::string::npos);
  EXPECT_EQ(host.LoadScript(nullptr), CMercenaryAI::kNoPath);
}

// The companion's own updates drive the host: made, loaded, stepped.
class CompanionUpdateTest : public MercenaryAITest {
 protected:
  int UpdateMany(int count) {
    for (int i = 0; i < count; ++i) {
      clock.Sleep(50);
      WorldState.StepTime = timeGetTime();
      homunculus->Update();
    }
    return static_cast<int>(TakeAiBoxes().size());
  }
};

TEST_F(CompanionUpdateTest, ABrokenScriptShowsOneBoxAndOneLineUntilItsFileChanges) {
  struct Case {
    const char* name;
    const char* script;
  };
  const Case cases[] = {
      {"syntax", "function AI(id"},
      {"no AI", "x = 1"},
      {"run-time", "function AI(id) error('broken') end"},
  };
  for (const Case& c : cases) {
    homunculus->m_companionAi[0].reset();
    lines.clear();
    ASSERT_TRUE(kestest::WriteTextFile("AI/AI.lua", c.script));
    EXPECT_EQ(UpdateMany(100), 1) << c.name;
    ASSERT_EQ(lines.size(), 1u) << c.name;
    EXPECT_EQ(lines[0].color, 0x0000FFu);
    EXPECT_NE(lines[0].text.find("AI.lua error"), std::string::npos);
    EXPECT_TRUE(TakeSent().empty());
  }
  // Mended, it loads on the next look and runs.
  ASSERT_TRUE(kestest::WriteTextFile("AI/AI.lua", "function AI(id) MoveToOwner(id) end"));
  EXPECT_EQ(UpdateMany(10), 0);
  EXPECT_FALSE(TakeSent().empty());
}

TEST_F(CompanionUpdateTest, AMissingScriptIsToldOnce) {
  EXPECT_EQ(UpdateMany(50), 1);
  // A companion made anew tries again.
  homunculus->m_companionAi[0].reset();
  EXPECT_EQ(UpdateMany(50), 1);
}

}  // namespace

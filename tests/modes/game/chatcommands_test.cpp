// The chat commands that are no switches, as a player types them: the requests they post with the
// numbers and names typed, the body turns and the head shake's reward, the emotions, the
// navigation to a typed cell and the web address, which opens only for http and https.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "actors/player.h"
#include "context/clientcontext.h"
#include "context/contexthooks.h"
#include "context/playerstate.h"
#include "data/msgstringtable.h"
#include "modes/game/chatcommands.h"
#include "modes/game/gamemode.h"
#include "navigation/navihooks.h"
#include "navigation/navimgr.h"
#include "support/context_fixture.h"
#include "support/korean_chat_messages.h"
#include "support/request_checks.h"
#include "support/ui_harness.h"
#include "ui/uiwindowmgr.h"
#include "ui/windowids.h"
#include "world/world.h"

namespace {

struct Posted {
  int request;
  intptr_t a1, a2, a3;
  std::string text;  // a1 read as a text, for the requests that take one
};

// A game mode that notes each request without running it.
class CommandNotingMode : public CGameMode {
 public:
  intptr_t HandleMessage(int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t) override {
    const bool named = message == 58 || message == 62 || message == 91 || message == 92 || message == 155;
    posted.push_back({message, a1, a2, a3, named && a1 ? reinterpret_cast<const char*>(a1) : ""});
    return 0;
  }
  std::vector<Posted> posted;
};

class ChatCommands : public kestest::UiHarness {
 protected:
  void SetUp() override {
    UiHarness::SetUp();
    LoadMsgStringTable();
    SetMsgStringForTest(2294, "unclear target");
    SetMsgStringForTest(2315, "Navigation >: %s");
    context->BuildChatCommandTable();
    if (!InstanceCNaviMgr()) ownsNavi = CNaviMgr::CreateInstance();
    InstanceCNaviMgr()->ResetRoute(true);
  }
  void TearDown() override {
    GetNaviHooks().Reset();
    SetMsgStringForTest(2294, nullptr);
    SetMsgStringForTest(2315, nullptr);
    if (ownsNavi) CNaviMgr::DestroyInstance();
    UiHarness::TearDown();
  }
  void Type(const char* line) {
    int32_t id = 0;
    ChatCommandArgs args;
    context->ParseChatCommand(line, id, args);
    mode.HandleChatInput(static_cast<uint32_t>(id), &args);
  }
  CPlayer& AddPlayer() {
    mode.SetWorld(std::make_unique<CWorld>());
    auto* player = new CPlayer();
    player->m_gid = 1;
    mode.GetWorld()->m_objectList.push_back(player);
    mode.GetWorld()->m_player = player;
    return *player;
  }
  std::vector<int> Requests() const {
    std::vector<int> ids;
    for (const Posted& p : mode.posted) ids.push_back(p.request);
    return ids;
  }
  std::string LastLine() { return kestest::LastChatLine(Manager()).first; }
  uint32_t LastColour() { return kestest::LastChatLine(Manager()).second; }

  kestest::ScopedKoreanChatMessages messages;
  kestest::ScopedClientContext context;
  CommandNotingMode mode;
  bool ownsNavi = false;
};

TEST_F(ChatCommands, TypedNumbersReachTheRequestsAsNumbers) {
  struct Case {
    const char* line;
    int request;
    intptr_t a1, a2, a3;
  };
  const Case cases[] = {
      {"/mm prontera 1", 92, 0, 0, 0},
      {"/mm prontera 1 2", 92, 0, 1, 2},
      {"/mm prontera 99999999999 -99999999999", 92, 0, 2147483647, -2147483648LL},
      {"/cmt 4 x 7", 143, 4, 0, 7},
      {"/cmt 4 5", -1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    mode.posted.clear();
    Type(c.line);
    if (c.request < 0) {
      EXPECT_EQ(Requests(), std::vector<int>{}) << c.line;
      continue;
    }
    ASSERT_EQ(mode.posted.size(), 1u) << c.line;
    const Posted& p = mode.posted[0];
    EXPECT_EQ(p.request, c.request) << c.line;
    if (c.request == 92) {
      EXPECT_EQ(p.text, "prontera") << c.line;
    } else {
      EXPECT_EQ(p.a1, c.a1) << c.line;
    }
    EXPECT_EQ(p.a2, c.a2) << c.line;
    EXPECT_EQ(p.a3, c.a3) << c.line;
  }
}

TEST_F(ChatCommands, NamesAndFixedValuesGoToTheirRequests) {
  struct Case {
    const char* line;
    std::vector<int> requests;
    intptr_t a1;  // -1: a text, see text
    const char* text;
  };
  const Case cases[] = {
      {"/organize Blue Moon", {}, 0, ""},  // more than two words: no command
      {"/organize BlueMoon", {58}, -1, "BlueMoon"},
      {"/expel Bob", {62}, -1, "Bob"},
      {"/item red potion", {91}, -1, "red potion"},
      {"/remove Bob", {155}, -1, "Bob"},
      {"/who", {32}, 0, ""},
      {"/q", {48}, 0, ""},
      {"/leave", {61}, 0, ""},
      {"/memo", {75}, 0, ""},
      {"/resetskill", {142}, 1, ""},
      {"/hide", {144}, 64, ""},
      {"/pk", {285}, 3, ""},
      {"/b hello", {7}, 0, ""},
      {"/nlb hello", {7}, 3, ""},
      {"/mb hello", {7}, 5, ""},
      {"/hw", {189}, 0, ""},
      {"/lv", std::vector<int>(32, 91), -1, "LEVEL"},
      {"/sp", {91, 91, 91, 91, 91, 91, 91, 91, 91, 91}, -1, "SPPOINT"},
  };
  for (const Case& c : cases) {
    mode.posted.clear();
    Type(c.line);
    EXPECT_EQ(Requests(), c.requests) << c.line;
    if (mode.posted.empty()) continue;
    if (c.a1 < 0) {
      EXPECT_EQ(mode.posted[0].text, c.text) << c.line;
    } else {
      EXPECT_EQ(mode.posted[0].a1, c.a1) << c.line;
    }
  }
}

TEST_F(ChatCommands, GuildChatOfATextPutsItIntoTheOutgoingLine) {
  Type("/gc hello  there");
  EXPECT_EQ(Requests(), std::vector<int>{129});
  EXPECT_EQ(Manager().GetChatInputText(), "hello  there");
}

TEST_F(ChatCommands, TradeAsksOnlyAPlayerWhoseNameCardIsHere) {
  mode.m_nameCards.UpdateName(2000777, "Alice");
  Type("/deal Bob");
  EXPECT_TRUE(mode.posted.empty());
  Type("/deal Alice");
  ASSERT_EQ(mode.posted.size(), 1u);
  EXPECT_EQ(mode.posted[0].request, 49);
  EXPECT_EQ(mode.posted[0].a1, 2000777);
}

TEST_F(ChatCommands, EmotionsRiseWithTheirIds) {
  struct Case {
    uint32_t id;
    intptr_t emotion;
  };
  const Case cases[] = {{29, 0},   {41, 12},  {79, 14},  {66, 15},  {78, 27},  {80, 28},  {85, 33},  {121, 36},
                        {132, 47}, {152, 52}, {157, 57}, {169, 65}, {173, 68}, {178, 73}, {185, 74}, {191, 80}};
  for (const Case& c : cases) {
    mode.posted.clear();
    mode.HandleChatInput(c.id, nullptr);
    ASSERT_EQ(mode.posted.size(), 1u) << c.id;
    EXPECT_EQ(mode.posted[0].request, 31) << c.id;
    EXPECT_EQ(mode.posted[0].a1, c.emotion) << c.id;
  }
  for (int i = 0; i < 50; ++i) {
    mode.posted.clear();
    Type("/dice");
    ASSERT_EQ(mode.posted.size(), 1u);
    EXPECT_GE(mode.posted[0].a1, 58);
    EXPECT_LE(mode.posted[0].a1, 63);
  }
}

// The player stands next to the typed cell: a request that reaches the route search reports that
// the target is here, which shows the cell went through.
TEST_F(ChatCommands, ATypedCellStartsTheNavigationOrShowsTheError) {
  const std::string error = "Navigation >: unclear target";
  SetMsgStringForTest(2314, "here");
  CNaviMgr& navi = *InstanceCNaviMgr();
  navi.ClearGraph();
  navi.AddMap(std::make_unique<CNaviMapInfo>(0, "prontera", "Prontera", 400, 400, CNaviMapInfo::kOrdinaryKind));
  ContextPlayer()->m_currentMapName = "prontera";
  GetNaviHooks().playerCell = [](int32_t& x, int32_t& y) {
    x = 150;
    y = 179;
    return true;
  };
  auto options = [&] {
    const uint8_t* o = navi.GetRouteState().options;
    return std::vector<int>{o[0], o[1], o[2]};
  };
  Type("/navi prontera 150/501");
  EXPECT_EQ(LastLine(), error);
  EXPECT_EQ(navi.GetRequestTarget().kind, navikind::kEmpty);
  Type("/navi prontera -1/20");
  EXPECT_EQ(navi.GetRequestTarget().kind, navikind::kEmpty);
  Type("/navi prontera 150/180");
  EXPECT_EQ(LastLine(), "Navigation >: here");
  EXPECT_EQ(navi.GetRequestTarget().kind, navikind::kMapCell);
  EXPECT_EQ(navi.GetRequestTarget().Map(), navi.FindMap("prontera"));
  EXPECT_EQ(options(), (std::vector<int>{1, 0, 1}));  // paid warps and airships
  Type("/navi2 prontera 150/180 1/0/1");
  EXPECT_EQ(options(), (std::vector<int>{0, 1, 1}));  // scrolls and airships
  navi.ResetRoute(true);
  Type("/navi2 prontera 150/180 1/2/0");
  EXPECT_EQ(navi.GetRequestTarget().kind, navikind::kEmpty);
  EXPECT_EQ(LastLine(), error);
  SetMsgStringForTest(2314, nullptr);
  navi.ClearGraph();
}

TEST(NaviCommandTexts, CellsAndFlagsAreReadStrictly) {
  struct Case {
    const char* text;
    bool valid;
    int32_t x, y;
  };
  const Case cells[] = {{"150/180", true, 150, 180}, {"0/500", true, 0, 500},       {"501/0", false, 0, 0},
                        {"/5", false, 0, 0},         {"5/", false, 0, 0},           {"5", false, 0, 0},
                        {"a/b", true, 0, 0},         {"99999999999/1", false, 0, 0}};
  for (const Case& c : cells) {
    int32_t x = -7, y = -7;
    EXPECT_EQ(CNaviMgr::ParseCell(c.text, x, y), c.valid) << c.text;
    if (c.valid) {
      EXPECT_EQ(std::make_pair(x, y), std::make_pair(c.x, c.y)) << c.text;
    }
  }
  uint8_t bits = 0xFF;
  EXPECT_TRUE(CNaviMgr::ParseOptionFlags("0/1/0", bits));
  EXPECT_EQ(bits, 1);
  for (const char* bad : {"1/1", "1/1/1/", "1//1", "2/0/0", "1/0/1/0", ""})
    EXPECT_FALSE(CNaviMgr::ParseOptionFlags(bad, bits)) << bad;
}

TEST_F(ChatCommands, OnlyWebAddressesOpen) {
  Type("/web ftp://x");
  EXPECT_EQ(LastLine(), "Only http:// and https:// addresses can be opened.");
  EXPECT_EQ(LastColour(), 0x0000FFu);
  EXPECT_EQ(Manager().m_mainBrowser, nullptr);
  Type("/web file:///etc/passwd");
  EXPECT_EQ(Manager().m_mainBrowser, nullptr);
}

TEST_F(ChatCommands, VideoNamesAFileOfTheVideoFolderOnly) {
  for (const char* line : {"/video ../x", "/video a/b", "/video a\\b"}) {
    Type(line);
    EXPECT_EQ(LastLine(), "A video is named by its file name in the video folder.") << line;
    EXPECT_EQ(Manager().FindWindowById(kWindowIdVideo), nullptr) << line;
  }
  // A plain name opens the window, which shows black without such a file.
  Type("/video fountain");
  EXPECT_NE(Manager().FindWindowById(kWindowIdVideo), nullptr);
}

TEST_F(ChatCommands, SnsOpensThePostWindowOnce) {
  Type("/sns");
  UIWindow* post = Manager().FindWindowById(kWindowIdConnectTwitter);
  ASSERT_NE(post, nullptr);
  Type("/sns");
  EXPECT_EQ(Manager().FindWindowById(kWindowIdConnectTwitter), post);
}

TEST_F(ChatCommands, TheBodyTurnsAQuarterEitherWay) {
  CPlayer& player = AddPlayer();
  player.m_direction = 0.0f;
  const int d = player.GetDirection8(player.m_direction);
  Type("/bingbing");
  const float expected = static_cast<float>(((8 - d) * 45 + 45) % 360);
  EXPECT_EQ(player.m_direction, expected);
  ASSERT_EQ(mode.posted.size(), 1u);
  EXPECT_EQ(mode.posted[0].request, 139);
  EXPECT_EQ(mode.posted[0].a1, ((static_cast<int>(expected) + 180) / 45) % 8);
  EXPECT_EQ(mode.posted[0].a2, 0);
}

TEST_F(ChatCommands, SixHeadShakesWhileSittingEarnOneReward) {
  CPlayer& player = AddPlayer();
  player.m_direction = 10.5f;
  player.m_curMotion = 0;
  std::vector<int32_t> heads;
  for (int i = 0; i < 3; ++i) {
    Type("/doridori");
    heads.push_back(player.m_curMotion);
  }
  EXPECT_EQ(heads, (std::vector<int32_t>{2, 1, 2}));
  EXPECT_EQ(player.m_direction, 11.0f);
  std::vector<int> seen = Requests();
  EXPECT_EQ(std::count(seen.begin(), seen.end(), 169), 0);  // not sitting

  player.m_state = 6;
  mode.posted.clear();
  for (int i = 0; i < 6; ++i) {
    Type("/doridori");
    clock.Sleep(400);  // the sixth press comes 2,000 ms after the first
  }
  seen = Requests();
  EXPECT_EQ(std::count(seen.begin(), seen.end(), 169), 1);
  for (uint32_t t : mode.m_headShakeTimes) EXPECT_EQ(t, 0u);

  // Too quick: six presses within 1,500 ms earn nothing.
  mode.posted.clear();
  for (int i = 0; i < 6; ++i) {
    Type("/doridori");
    clock.Sleep(100);
  }
  seen = Requests();
  EXPECT_EQ(std::count(seen.begin(), seen.end(), 169), 0);
}

TEST_F(ChatCommands, AStatueDoesNotShakeItsHead) {
  CPlayer& player = AddPlayer();
  const auto saved = GetContextHooks().hasStatusIcon;
  GetContextHooks().hasStatusIcon = [](int32_t status) { return status == 933; };
  Type("/doridori");
  GetContextHooks().hasStatusIcon = saved;
  EXPECT_TRUE(mode.posted.empty());
  EXPECT_EQ(player.m_curMotion, 0);
}

TEST_F(ChatCommands, AGreetingWithoutFriendsIsStillPrinted) {
  Type("/hi");
  EXPECT_EQ(LastLine(), "[ To Friends ] : (Hi) *^_^*");
  EXPECT_EQ(LastColour(), 0x1EFFFFu);
  Manager().SetChatInputText("all well ");
  Type("/hi all well");
  EXPECT_EQ(LastLine(), "[ To Friends ] : (Hi) all well ");
  EXPECT_TRUE(mode.posted.empty());
}

TEST_F(ChatCommands, BlockingANameTakesTheWholeRestOfTheLine) {
  int32_t id = 0;
  ChatCommandArgs args;
  context->ParseChatCommand("/ex a b", id, args);
  EXPECT_EQ(id, 18);
  EXPECT_EQ(args.arg1, "a b");
}

}  // namespace

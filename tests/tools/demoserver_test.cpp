// The demo server's state, driven in the test process with the client's own requests on a small
// map of the test's own: the login road (accounts, characters), walks answered by the path search
// and followed at the character's speed, several players seeing each other, chat and whispers,
// names and items, and clients that send garbage or flood closed while the others go on.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "context/loginrecords.h"
#include "context/loginrequests.h"
#include "core/lebytes.h"
#include "demoserver/control.h"
#include "demoserver/handlers.h"
#include "demoserver/server.h"
#include "demoserver/world.h"
#include "modes/game/requests/itempackets.h"
#include "modes/game/requests/menupackets.h"
#include "modes/game/requests/systempackets.h"
#include "modes/game/requests/tradepackets.h"
#include "network/connection.h"
#include "serverpackets/loginpackets.h"
#include "serverpackets/mappackets.h"
#include "support/demo_world.h"
#include "support/map_writers.h"

namespace {

using demoserver::Connection;
using demoserver::DemoWorld;
using serverpackets::Bytes;

constexpr const char* kPassword = "secret12";
// The test's map: 48 x 24 open cells, a wall cell beside the start (10, 10) and a cell walled in.
constexpr int kMapW = 48, kMapH = 24;
constexpr int kWallX = 14, kWallY = 13;
constexpr int kPocketX = 20, kPocketY = 20;

Bytes TestMap() {
  kestest::GatFile gat;
  gat.width = kMapW;
  gat.height = kMapH;
  gat.cells.assign(static_cast<size_t>(kMapW * kMapH), CAttrCell{{0, 0, 0, 0}, 0});
  const auto block = [&gat](int x, int y) { gat.cells[static_cast<size_t>(y * kMapW + x)].type = 1; };
  block(kWallX, kWallY);
  for (int y = kPocketY - 1; y <= kPocketY + 1; ++y) {
    for (int x = kPocketX - 1; x <= kPocketX + 1; ++x) {
      if (x != kPocketX || y != kPocketY) block(x, y);
    }
  }
  return kestest::MakeGat(gat);
}

uint16_t IdOf(const Bytes& p) { return p.size() >= 2 ? LoadLE16(p.data()) : 0; }

// A packet with an id, its length and a text (the chat requests' layout).
Bytes TextPacket(uint16_t id, const std::string& text, size_t nameField = 0, const std::string& name = "") {
  Bytes p;
  serverpackets::Put16(p, id);
  serverpackets::Put16(p, 0);
  if (nameField) serverpackets::PutText(p, name, nameField);
  p.insert(p.end(), text.begin(), text.end());
  return serverpackets::SetLength(p);
}

// The client of one account in the world: its requests as the client builds them, the answers cut
// into packets as the client cuts them.
class WorldClient {
 public:
  WorldClient(DemoWorld& world, std::string account) : m_world(world), m_account(std::move(account)) {}

  // A new connection of the road (the previous one ends, as the client's does).
  void Connect() {
    if (connection) m_world.Remove(*connection);
    connection = &m_world.Open("test");
  }
  void Send(const Bytes& packet) { m_world.Receive(*connection, packet.data(), packet.size()); }
  // What the server answered since the last look, as whole packets (the character server's raw
  // account id first, when skipRaw is set).
  std::vector<Bytes> Take(bool skipRaw = false) {
    Bytes bytes = connection->TakeOutbox();
    std::vector<Bytes> packets;
    size_t at = skipRaw ? 4 : 0;
    while (at < bytes.size()) {
      const int size = FramePacket(bytes.data() + at, static_cast<int>(bytes.size() - at));
      if (size <= 0) break;
      packets.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                           bytes.begin() + static_cast<std::ptrdiff_t>(at + static_cast<size_t>(size)));
      at += static_cast<size_t>(size);
    }
    return packets;
  }
  // The last packet of the id among those answered since the last look, or empty.
  Bytes Find(uint16_t id) {
    Bytes found;
    for (Bytes& p : Take()) {
      if (IdOf(p) == id) found = std::move(p);
    }
    return found;
  }

  // The login, account and character servers; the character server stays connected.
  bool LogIn(const char* password = kPassword) {
    Connect();
    Send(loginreq::FirstStageLogin(m_account.c_str(), loginreq::PasswordBlock32(password), "G000"));
    const Bytes token = Find(0xAD1);
    if (token.size() <= 8) return false;
    Connect();
    Send(loginreq::TokenLogin(14, 2, m_account.c_str(), "11-22-33-44-55-66", "127.0.0.1",
                              std::span<const uint8_t>(token.data() + 8, token.size() - 8)));
    const Bytes accepted = Find(0xAC9);
    if (accepted.size() < 16) return false;
    loginId1 = LoadLE32(accepted.data() + 4);
    accountId = LoadLE32(accepted.data() + 8);
    loginId2 = LoadLE32(accepted.data() + 12);
    Connect();
    Send(loginreq::CharServerLogin(accountId, loginId1, loginId2, 0));
    const std::vector<Bytes> list = Take(true);
    return !list.empty() && IdOf(list.back()) == 0x99D;
  }
  // Starts the character of the slot and enters the map with it, the map loaded.
  bool Enter(uint8_t slot = 0) {
    Send(loginreq::SelectCharacter(slot));
    const Bytes notice = Find(0x71);
    if (notice.size() < 6) return false;
    charId = LoadLE32(notice.data() + 2);
    Connect();
    Send(loginreq::MapServerLogin(accountId, charId, loginId1, 0, 0));
    if (Find(0x73).empty()) return false;
    Send(serverpackets::IdOnlyPacket(kPacketMapLoaded));
    m_world.Tick();
    return true;
  }
  bool LogInAndEnter() { return LogIn() && Enter(); }
  demoserver::Player* Player() { return m_world.PlayerOf(*connection); }
  void Walk(int x, int y) {
    const std::array<uint8_t, 5> walk = requests::BuildWalk(x, y);
    Send(Bytes(walk.begin(), walk.end()));
  }

  Connection* connection = nullptr;
  uint32_t accountId = 0, charId = 0, loginId1 = 0, loginId2 = 0;

 private:
  DemoWorld& m_world;
  std::string m_account;
};

class DemoServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world = kestest::MakeDemoWorld(TestMap(), kStart, &log);
    ASSERT_NE(world, nullptr);
    // The actors rest in these tests: their routines are the demo world test's.
    world->SetBeatMs(0);
  }
  void Advance(uint32_t ms) {
    now += ms;
    world->SetNow(now);
    world->Tick();
  }
  std::string Log() const {
    std::string text;
    for (const std::string& line : log) text += line + "\n";
    return text;
  }

  static constexpr uint32_t kStart = 5000;
  uint32_t now = kStart;
  std::vector<std::string> log;
  std::unique_ptr<DemoWorld> world;
};

TEST_F(DemoServerTest, TheHandlerTablesAreSound) {
  EXPECT_EQ(demoserver::DemoHandlerFaults(), std::vector<std::string>{});
}

struct WalkCase {
  const char* name;
  int goalX, goalY;
  uint32_t stepMs;  // every step of the walk takes this long
  int steps;
};
void PrintTo(const WalkCase& c, std::ostream* out) { *out << c.name; }

class DemoServerWalkTest : public DemoServerTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(DemoServerWalkTest, AWalkIsAnsweredAndThePositionFollowsTheSpeed) {
  const WalkCase& c = GetParam();
  WorldClient a(*world, "walker");
  ASSERT_TRUE(a.LogInAndEnter()) << Log();
  a.Take();
  a.Walk(c.goalX, c.goalY);
  EXPECT_EQ(a.Find(0x87), serverpackets::PlayerMovesPacket(now, 10, 10, static_cast<uint32_t>(c.goalX),
                                                           static_cast<uint32_t>(c.goalY)));
  // A step's cell is reached when its time has come, not a millisecond before.
  for (int step = 1; step <= c.steps; ++step) {
    Advance(c.stepMs - 1);
    const demoserver::Mover& mover = a.Player()->mover;
    EXPECT_EQ(std::abs(mover.x - 10) + std::abs(mover.y - 10), (step - 1) * (c.goalY == 10 ? 1 : 2)) << step;
    Advance(1);
    EXPECT_EQ(std::max(std::abs(mover.x - 10), std::abs(mover.y - 10)), step) << step;
  }
  EXPECT_EQ(std::make_pair(a.Player()->mover.x, a.Player()->mover.y), std::make_pair(c.goalX, c.goalY));
  EXPECT_FALSE(a.Player()->mover.Walking());
}

INSTANTIATE_TEST_SUITE_P(Walks, DemoServerWalkTest,
                         ::testing::Values(WalkCase{"Straight", 13, 10, 150, 3}, WalkCase{"Diagonal", 13, 13, 212, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DemoServerTest, AWallAnUnreachableCellOrOneOffTheMapGetsNoAnswer) {
  WorldClient a(*world, "walker");
  ASSERT_TRUE(a.LogInAndEnter()) << Log();
  a.Take();
  for (const auto& [x, y] : {std::pair{kWallX, kWallY}, {kPocketX, kPocketY}, {kMapW + 5, 3}, {10, 10}}) {
    a.Walk(x, y);
    EXPECT_EQ(a.Find(0x87), Bytes{}) << x << " " << y;
  }
  Advance(1000);
  EXPECT_EQ(std::make_pair(a.Player()->mover.x, a.Player()->mover.y), std::make_pair(10, 10));
  EXPECT_FALSE(a.connection->Closing()) << "a walk nowhere is no fault";
}

TEST_F(DemoServerTest, TheMapEntryBringsTheShopAndPartyNotices) {
  WorldClient a(*world, "first");
  ASSERT_TRUE(a.LogInAndEnter()) << Log();
  std::vector<std::pair<uint16_t, size_t>> got;
  Bytes swap;
  for (Bytes& p : a.Take()) {
    got.emplace_back(IdOf(p), p.size());
    if (IdOf(p) == kPacketSwapSetList) swap = p;
  }
  // Whole records each: a search page of one stall, a set of one item.
  const std::pair<uint16_t, size_t> wanted[] = {
      {kPacketShopSearchResults, 7 + 141}, {kPacketCashLimitedSaleStart, 10},
      {kPacketPartyInviteSetting, 3},      {kPacketPartySharing, 8},
      {kPacketSwapSetList, 4 + 6},
  };
  for (const auto& w : wanted) {
    EXPECT_NE(std::find(got.begin(), got.end(), w), got.end()) << std::hex << w.first;
  }
  // The storage log opens a window over the field: it comes only when asked for.
  EXPECT_TRUE(std::none_of(got.begin(), got.end(), [](const auto& g) { return g.first == kPacketGuildStorageLog; }));
  // The swap set names the sword the world file's character wears.
  ASSERT_EQ(swap.size(), 10u);
  EXPECT_EQ(LoadLE16(swap.data() + 4), 2);
  EXPECT_EQ(LoadLE32(swap.data() + 6), 2u);
}

TEST_F(DemoServerTest, TheMapEntryBringsTheWorldFilesNumberedStatuses) {
  WorldClient a(*world, "first");
  ASSERT_TRUE(a.LogInAndEnter()) << Log();
  std::vector<std::pair<uint16_t, int32_t>> got;
  for (Bytes& p : a.Take()) {
    if (IdOf(p) == kPacketStatusValue00B0 && p.size() == 8) {
      got.emplace_back(LoadLE16(p.data() + 2), static_cast<int32_t>(LoadLE32(p.data() + 4)));
    }
  }
  ASSERT_FALSE(kestest::DemoWorldData().statuses.empty()) << "the weight and its limit come from the world file";
  for (const auto& wanted : kestest::DemoWorldData().statuses) {
    EXPECT_NE(std::find(got.begin(), got.end(), wanted), got.end()) << "status " << wanted.first;
  }
}

TEST_F(DemoServerTest, ASecondPlayerAppearsOnTheFirstsMapAndItsWalkReachesTheFirst) {
  WorldClient a(*world, "first"), b(*world, "second");
  ASSERT_TRUE(a.LogInAndEnter() && b.LogInAndEnter()) << Log();
  world->Tick();
  // Each sees the other standing, by name; the second account's copy of the first character
  // carries its number.
  const auto standing = [](WorldClient& viewer, uint32_t id) {
    for (const Bytes& p : viewer.Take()) {
      const size_t nameAt = serverpackets::ActorStandingNamedPacket({}).size();
      if (IdOf(p) == 0x857 && LoadLE32(p.data() + 5) == id) return std::string(p.begin() + nameAt, p.end());
    }
    return std::string();
  };
  EXPECT_EQ(standing(a, b.accountId), "Aster2");
  EXPECT_EQ(standing(b, a.accountId), "Aster");
  b.Walk(12, 11);
  EXPECT_EQ(a.Find(0x86), serverpackets::OtherActorMovesPacket(b.accountId, 10, 10, 12, 11, now));
  EXPECT_EQ(b.Find(0x86), Bytes{}) << "the walker has its own answer";
}

TEST_F(DemoServerTest, PlayersOutOfViewAndThoseWhoLeaveAreGone) {
  WorldClient a(*world, "first"), b(*world, "second");
  ASSERT_TRUE(a.LogInAndEnter() && b.LogInAndEnter()) << Log();
  world->Tick();
  a.Take();
  // Out of view, gone for both; back in view, standing there again.
  b.Walk(40, 10);
  Advance(30 * 150);
  EXPECT_EQ(a.Find(0x80), serverpackets::ActorGonePacket(b.accountId, 0));
  EXPECT_EQ(b.Find(0x80).empty(), false);
  b.Walk(20, 10);
  Advance(20 * 150);
  EXPECT_EQ(IdOf(a.Find(0x857)), 0x857);
  // The second quits: the first is told it logged out.
  world->Remove(*b.connection);
  EXPECT_EQ(a.Find(0x80), serverpackets::ActorGonePacket(b.accountId, 2));
  EXPECT_EQ(world->FindPlayer(b.accountId), nullptr);
}

TEST_F(DemoServerTest, PublicChatReachesTheSpeakerAndThoseWhoSeeIt) {
  WorldClient a(*world, "first"), b(*world, "second");
  ASSERT_TRUE(a.LogInAndEnter() && b.LogInAndEnter()) << Log();
  world->Tick();
  a.Take();
  b.Take();
  a.Send(TextPacket(kPacketPublicChatRequest, "Aster : hello there"));
  EXPECT_EQ(a.Find(0x8E), serverpackets::OwnChatPacket("Aster : hello there"));
  EXPECT_EQ(b.Find(0x8D), serverpackets::ActorChatPacket(a.accountId, "Aster : hello there"));
  // A line in another's name goes nowhere.
  a.Send(TextPacket(kPacketPublicChatRequest, "Aster2 : it was not me"));
  EXPECT_EQ(a.Find(0x8E), Bytes{});
  EXPECT_EQ(b.Find(0x8D), Bytes{});
}

TEST_F(DemoServerTest, TheMapEntryBringsTheClanHoldingTheMap) {
  WorldClient a(*world, "first");
  ASSERT_TRUE(a.LogInAndEnter()) << Log();
  Bytes info, counts;
  for (Bytes& p : a.Take()) {
    if (IdOf(p) == kPacketClanInfo) info = p;
    if (IdOf(p) == kPacketClanCounts) counts = p;
  }
  // Three relation names after the fixed part; the length field says so.
  ASSERT_EQ(info.size(), 74u + 3 * 24);
  EXPECT_EQ(LoadLE16(info.data() + 2), info.size());
  const std::string territory(reinterpret_cast<const char*>(info.data() + 56), 16);
  EXPECT_EQ(territory.substr(0, territory.find('\0')), kestest::DemoWorldData().mapName + ".gat");
  EXPECT_EQ(info[72] + info[73], 3);
  ASSERT_EQ(counts.size(), 6u);
  EXPECT_LE(LoadLE16(counts.data() + 2), LoadLE16(counts.data() + 4)) << "no more online than members";
}

TEST_F(DemoServerTest, TheLineStorageLogBringsTheLogToTheSpeakerOnly) {
  WorldClient a(*world, "first"), b(*world, "second");
  ASSERT_TRUE(a.LogInAndEnter() && b.LogInAndEnter()) << Log();
  world->Tick();
  a.Take();
  b.Take();
  struct Case {
    const char* line;
    size_t logBytes;  // 0: no log
  };
  // A log of two whole entries; a line that only holds the words is no request.
  const Case cases[] = {
      {"Aster : storage log", 8 + 2 * 93}, {"Aster : storage logs", 0}, {"Aster : the storage log", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    a.Send(TextPacket(kPacketPublicChatRequest, c.line));
    EXPECT_EQ(a.Find(kPacketGuildStorageLog).size(), c.logBytes);
    EXPECT_EQ(b.Find(kPacketGuildStorageLog), Bytes{});
  }
}

TEST_F(DemoServerTest, TheLineRouletteOpensTheBoardAndASpinWinsItsSixthSlot) {
  WorldClient a(*world, "first");
  ASSERT_TRUE(a.LogInAndEnter()) << Log();
  a.Take();
  a.Send(TextPacket(kPacketPublicChatRequest, "Aster : roulette"));
  const Bytes open = a.Find(kPacketRouletteOpen);
  ASSERT_EQ(open.size(), 25u);
  EXPECT_EQ(open[2], 0) << "opened";
  EXPECT_EQ(open[8], 0xFF) << "no prize held";
  a.Send(Bytes{0x1B, 0x0A});
  const Bytes board = a.Find(kPacketRoulettePrizeTable);
  ASSERT_EQ(board.size(), 8u + 42 * 12);
  EXPECT_EQ(LoadLE16(board.data() + 2), board.size());
  // The last entry is the top stage's last slot.
  EXPECT_EQ(LoadLE16(board.data() + 8 + 41 * 12), 6);
  EXPECT_EQ(LoadLE16(board.data() + 8 + 41 * 12 + 2), 2);
  a.Send(Bytes{0x1F, 0x0A});
  const Bytes spin = a.Find(kPacketRouletteSpin);
  ASSERT_EQ(spin.size(), 23u);
  EXPECT_EQ(spin[2], 0);
  EXPECT_EQ(LoadLE16(spin.data() + 3), 0) << "stage";
  EXPECT_EQ(LoadLE16(spin.data() + 5), 6) << "slot";
  const uint32_t won = LoadLE32(spin.data() + 7);
  EXPECT_EQ(won, LoadLE32(board.data() + 8 + 6 * 12 + 4)) << "the prize of stage 0, slot 6";
  a.Send(Bytes{0x21, 0x0A, 0x00});
  const Bytes taken = a.Find(kPacketRoulettePrizeClaim);
  ASSERT_EQ(taken.size(), 7u);
  EXPECT_EQ(LoadLE32(taken.data() + 3), won);
  a.Send(Bytes{0x1D, 0x0A});
  EXPECT_EQ(a.Find(kPacketRouletteClose), (Bytes{0x1E, 0x0A, 0x00}));
}

// The line "camera" flips the speaker's camera values switch, each time it is said and only then.
TEST_F(DemoServerTest, TheLineCameraSwitchesTheSpeakersCameraValues) {
  WorldClient a(*world, "first"), b(*world, "second");
  ASSERT_TRUE(a.LogInAndEnter() && b.LogInAndEnter()) << Log();
  world->Tick();
  a.Take();
  b.Take();
  Bytes expected = {0x78, 0x0A, 0x01};
  expected.resize(15, 0);
  for (const char* line : {"Aster : camera", "Aster : camera"}) {
    a.Send(TextPacket(kPacketPublicChatRequest, line));
    EXPECT_EQ(a.Find(kPacketCameraInfo), expected);
    EXPECT_EQ(b.Find(kPacketCameraInfo), Bytes{});
  }
  a.Send(TextPacket(kPacketPublicChatRequest, "Aster : cameras"));
  EXPECT_EQ(a.Find(kPacketCameraInfo), Bytes{});
}

TEST_F(DemoServerTest, TheLineCollectStartsTheTargetingAndASpinAlwaysWins) {
  WorldClient a(*world, "first");
  ASSERT_TRUE(a.LogInAndEnter()) << Log();
  a.Take();
  a.Send(TextPacket(kPacketPublicChatRequest, "Aster : collect"));
  EXPECT_EQ(a.Find(kPacketTargetMode40000), (Bytes{0xB4, 0x08}));
  a.Send(Bytes{0xB5, 0x08, 0xC1, 0xD4, 0x01, 0x00});
  EXPECT_EQ(a.Find(kPacket08B6), (Bytes{0xB6, 0x08, 0x01}));
  EXPECT_NE(Log().find("spins the collection machine on 120001 and wins"), std::string::npos) << Log();
}

TEST_F(DemoServerTest, TheBuyingStoreLinesOpenTheSetUpOrTheStoreWithAPurchase) {
  WorldClient a(*world, "first");
  ASSERT_TRUE(a.LogInAndEnter()) << Log();
  world->Tick();
  a.Take();
  struct Case {
    const char* line;
    size_t setupBytes, listBytes, purchaseBytes;  // 0: not sent
  };
  const Case cases[] = {{"Aster : buying store setup", 3, 0, 0},
                        {"Aster : buying store", 0, 12 + 11, 12},
                        {"Aster : buying stores", 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    a.Send(TextPacket(kPacketPublicChatRequest, c.line));
    const std::vector<Bytes> got = a.Take();
    const auto sized = [&](uint16_t id) {
      for (const Bytes& p : got) {
        if (p.size() >= 2 && LoadLE16(p.data()) == id) return p.size();
      }
      return size_t{0};
    };
    EXPECT_EQ(sized(0x0810), c.setupBytes);
    EXPECT_EQ(sized(0x0813), c.listBytes);
    EXPECT_EQ(sized(0x081B), c.purchaseBytes);
    if (c.listBytes == 0) continue;
    // The purchase names the good the store wants, for part of the wanted count.
    Bytes list, purchase;
    for (const Bytes& p : got) {
      if (LoadLE16(p.data()) == 0x0813) list = p;
      if (LoadLE16(p.data()) == 0x081B) purchase = p;
    }
    EXPECT_EQ(LoadLE32(list.data() + 12 + 7), LoadLE32(purchase.data() + 2));
    EXPECT_LT(LoadLE16(purchase.data() + 6), LoadLE16(list.data() + 12 + 4));
  }
}

// The set-up's request opens the store with the goods it asks for; a passer-by sells half the
// first good's amount within the limit; the set-up's cancel opens nothing.
TEST_F(DemoServerTest, TheBuyingStoreRequestOpensTheStoreWithItsGoods) {
  WorldClient a(*world, "first");
  ASSERT_TRUE(a.LogInAndEnter()) << Log();
  world->Tick();
  a.Take();
  struct Case {
    uint32_t limit;
    bool open;
    uint32_t count, price;
    int16_t sold;  // 0: no store
  };
  const Case cases[] = {{100, true, 4, 20, 2}, {30, true, 9, 20, 1}, {100, true, 1, 20, 1}, {100, false, 4, 20, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    requests::ShopListEntry good;
    good.index = 4;
    good.itemNumber = 909;
    good.count = c.count;
    good.price = c.price;
    const std::vector<requests::ShopListEntry> goods{good, good};
    a.Send(requests::BuildBuyingStoreOpen(c.limit, c.open, "Wanted", goods));
    Bytes list, purchase;
    for (const Bytes& p : a.Take()) {
      if (IdOf(p) == 0x0813) list = p;
      if (IdOf(p) == 0x081B) purchase = p;
    }
    if (c.sold == 0) {
      EXPECT_TRUE(list.empty() && purchase.empty());
      continue;
    }
    ASSERT_EQ(list.size(), 12u + 2 * 11);
    EXPECT_EQ(LoadLE32(list.data() + 8), c.limit);
    EXPECT_EQ(LoadLE32(list.data() + 12), c.price);
    EXPECT_EQ(LoadLE16(list.data() + 12 + 4), c.count);
    EXPECT_EQ(LoadLE32(list.data() + 12 + 7), 909u);
    ASSERT_EQ(purchase.size(), 12u);
    EXPECT_EQ(LoadLE32(purchase.data() + 2), 909u);
    EXPECT_EQ(LoadLE16(purchase.data() + 6), c.sold);
    EXPECT_EQ(LoadLE32(purchase.data() + 8), static_cast<uint32_t>(c.sold) * c.price);
  }
}

TEST_F(DemoServerTest, WhispersReachAPlayerOrAnActorElseTheNameIsNotOnline) {
  WorldClient a(*world, "first"), b(*world, "second");
  ASSERT_TRUE(a.LogInAndEnter() && b.LogInAndEnter()) << Log();
  a.Take();
  b.Take();
  a.Send(TextPacket(kPacketWhisper0096, "psst", 24, "Aster2"));
  EXPECT_EQ(a.Find(0x9DF), serverpackets::WhisperResultPacket(0, b.charId));
  EXPECT_EQ(b.Find(0x9DE), serverpackets::CodedWhisperPacket(a.charId, "Aster", "psst"));
  const demoserver::ActorData* guide = kestest::DemoWorldData().FindActor("Guide Maren");
  ASSERT_NE(guide, nullptr);
  a.Send(TextPacket(kPacketWhisper0096, "hello", 24, guide->name));
  const std::vector<Bytes> answers = a.Take();
  EXPECT_EQ(answers, (std::vector<Bytes>{serverpackets::WhisperResultPacket(0, guide->id),
                                         serverpackets::CodedWhisperPacket(guide->id, guide->name, guide->says)}));
  a.Send(TextPacket(kPacketWhisper0096, "hello", 24, "Nobody"));
  EXPECT_EQ(a.Find(0x9DF), serverpackets::WhisperResultPacket(1, 0));
}

TEST_F(DemoServerTest, NamesOfPlayersAndActorsAreAnswered) {
  WorldClient a(*world, "first"), b(*world, "second");
  ASSERT_TRUE(a.LogInAndEnter() && b.LogInAndEnter()) << Log();
  a.Take();
  const demoserver::ActorData& bloblet = *kestest::DemoWorldData().FindActor("Bloblet");
  for (const auto& [id, name] : {std::pair<uint32_t, std::string>{b.accountId, "Aster2"}, {bloblet.id, bloblet.name}}) {
    Bytes request = serverpackets::IdOnlyPacket(kPacketNameRequest);
    serverpackets::Put32(request, id);
    a.Send(request);
    EXPECT_EQ(a.Find(0x195), serverpackets::NameCardPacket(id, name));
  }
  Bytes unknown = serverpackets::IdOnlyPacket(kPacketNameRequest);
  serverpackets::Put32(unknown, 999999);
  a.Send(unknown);
  EXPECT_EQ(a.Find(0x195), Bytes{});
}

template <size_t N>
Bytes AsBytes(const std::array<uint8_t, N>& packet) {
  return Bytes(packet.begin(), packet.end());
}

// The option's number on the guide's menu, from 1; 0 when it has none of that text.
uint8_t OptionNumber(const demoserver::ActorData& guide, const std::string& option) {
  const auto& menu = guide.talk.menu;
  const auto found = std::find(menu.begin(), menu.end(), option);
  return found == menu.end() ? 0 : static_cast<uint8_t>(found - menu.begin() + 1);
}

TEST_F(DemoServerTest, TheGuideTalksByHerMenusTextsAndAsksForAColour) {
  WorldClient a(*world, "first");
  ASSERT_TRUE(a.LogInAndEnter()) << Log();
  a.Take();
  const demoserver::ActorData& guide = *kestest::DemoWorldData().FindActor("Guide Maren");
  const demoserver::TalkData& talk = guide.talk;
  ASSERT_FALSE(talk.Empty());
  // Next or a choice before a click talks to no one.
  a.Send(AsBytes(requests::BuildIdValue(kPacketNpcNextRequest, guide.id)));
  EXPECT_TRUE(a.Take().empty());
  a.Send(AsBytes(requests::BuildNpcClick(guide.id, 1)));
  // Her picture comes with her first page, at the lower right, and goes when the talk ends.
  ASSERT_FALSE(talk.illustration.empty());
  const Bytes pictureDown = serverpackets::IllustrationPacket("", 255);
  EXPECT_EQ(a.Take(), (std::vector<Bytes>{serverpackets::DialogTextPacket(guide.id, talk.page),
                                          serverpackets::NextButtonPacket(guide.id),
                                          serverpackets::IllustrationPacket(talk.illustration, 2)}));
  a.Send(AsBytes(requests::BuildIdValue(kPacketNpcNextRequest, guide.id)));
  std::string menu;
  for (const std::string& option : talk.menu) menu += (menu.empty() ? "" : ":") + option;
  EXPECT_EQ(a.Take(), (std::vector<Bytes>{serverpackets::DialogTextPacket(guide.id, talk.ask),
                                          serverpackets::ChoiceMenuPacket(guide.id, menu)}));
  struct Case {
    const char* option;  // by text; empty: cancel (255)
    std::vector<Bytes> answer;
  };
  const Case cases[] = {
      {"About the pond",
       {serverpackets::DialogTextPacket(guide.id, talk.FindAnswer("About the pond")->page),
        serverpackets::CloseButtonPacket(guide.id)}},
      {"Goodbye", {serverpackets::CloseButtonPacket(guide.id), pictureDown}},
      {"", {serverpackets::CloseButtonPacket(guide.id), pictureDown}},
      {"Tell me your colour", {serverpackets::NpcTextInputPacket(guide.id)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    a.Send(AsBytes(requests::BuildNpcClick(guide.id, 1)));
    a.Take();
    const uint8_t number = *c.option ? OptionNumber(guide, c.option) : 255;
    ASSERT_NE(number, 0);
    a.Send(AsBytes(requests::BuildNpcMenuChoice(guide.id, number)));
    EXPECT_EQ(a.Take(), c.answer);
  }
  // The colour's line fills her page; a second line is not asked for.
  a.Send(requests::BuildNpcText(guide.id, "blue"));
  std::string page = talk.FindAnswer("Tell me your colour")->page;
  page.replace(page.find("{text}"), std::string("{text}").size(), "Blue");
  EXPECT_EQ(a.Take(), (std::vector<Bytes>{serverpackets::DialogTextPacket(guide.id, page),
                                          serverpackets::CloseButtonPacket(guide.id)}));
  EXPECT_NE(Log().find("answered " + std::to_string(guide.id) + ": blue"), std::string::npos);
  a.Send(requests::BuildNpcText(guide.id, "red"));
  EXPECT_TRUE(a.Take().empty());
  // Close ends the talk: Next names no one any more. The first close gives the demo's quest and
  // marks the hunted monster's cell; a second gives nothing.
  const demoserver::ActorData& hunted = *kestest::DemoWorldData().FindActor(demoserver::DemoQuest::kHunted);
  a.Send(AsBytes(requests::BuildIdValue(kPacketNpcCloseRequest, guide.id)));
  EXPECT_EQ(
      a.Take(),
      (std::vector<Bytes>{
          pictureDown,
          serverpackets::QuestAddedPacket(demoserver::DemoQuest::kQuestId, demoserver::DemoQuest::kHuntId,
                                          static_cast<uint32_t>(hunted.job),
                                          static_cast<uint16_t>(demoserver::DemoQuest::kGoal), hunted.name),
          serverpackets::MiniMapMarkPacket(guide.id, demoserver::DemoQuest::kMarkId, static_cast<uint32_t>(hunted.x),
                                           static_cast<uint32_t>(hunted.y), demoserver::DemoQuest::kMarkColour)}));
  a.Send(AsBytes(requests::BuildIdValue(kPacketNpcNextRequest, guide.id)));
  EXPECT_TRUE(a.Take().empty());
  a.Send(AsBytes(requests::BuildNpcClick(guide.id, 1)));
  a.Take();
  a.Send(AsBytes(requests::BuildIdValue(kPacketNpcCloseRequest, guide.id)));
  EXPECT_EQ(a.Take(), std::vector<Bytes>{pictureDown});
}

TEST_F(DemoServerTest, UsingAnItemSpendsOneOfTheServersOwnCount) {
  WorldClient a(*world, "first");
  ASSERT_TRUE(a.LogInAndEnter()) << Log();
  a.Take();
  const serverpackets::ItemEntry potions = kestest::DemoWorldData().items.front();
  ASSERT_GE(potions.count, 2);
  Bytes use = serverpackets::IdOnlyPacket(kPacketUseItemRequest);
  serverpackets::Put16(use, static_cast<uint16_t>(potions.index));
  serverpackets::Put32(use, a.accountId);
  a.Send(use);
  // The world file has every use heal the player too: the heal follows the answer.
  const int32_t heal = kestest::DemoWorldData().healOnUseAmount;
  ASSERT_GT(heal, 0);
  std::vector<Bytes> answers;
  for (Bytes& p : a.Take()) {
    if (IdOf(p) == 0x1C8 || IdOf(p) == 0x9CB) answers.push_back(std::move(p));
  }
  EXPECT_EQ(answers, (std::vector<Bytes>{serverpackets::ItemUsedPacket(potions.index, potions.itemNumber, a.accountId,
                                                                       static_cast<int16_t>(potions.count - 1), true),
                                         serverpackets::SkillUsePacket(28, heal, a.accountId, a.accountId, 1)}));
  EXPECT_EQ(a.Player()->character->items.front().count, potions.count - 1);
  EXPECT_NE(Log().find("uses inventory index " + std::to_string(potions.index) + " as account " +
                       std::to_string(a.accountId)),
            std::string::npos);
}

TEST_F(DemoServerTest, UsingABookOpensItAndKeepsIt) {
  WorldClient a(*world, "first");
  ASSERT_TRUE(a.LogInAndEnter()) << Log();
  a.Take();
  const demoserver::WorldData& data = kestest::DemoWorldData();
  ASSERT_FALSE(data.books.empty());
  const auto book = std::find_if(data.items.begin(), data.items.end(),
                                 [&](const serverpackets::ItemEntry& e) { return e.itemNumber == data.books.front(); });
  ASSERT_NE(book, data.items.end());
  Bytes use = serverpackets::IdOnlyPacket(kPacketUseItemRequest);
  serverpackets::Put16(use, static_cast<uint16_t>(book->index));
  serverpackets::Put32(use, a.accountId);
  a.Send(use);
  // 0x0294: the book's number and page 0, the reader's bookmark; then the use's answer, which
  // the client waits for before it uses another item, with the book's count unchanged.
  Bytes open = serverpackets::IdOnlyPacket(0x0294);
  serverpackets::Put32(open, static_cast<uint32_t>(book->itemNumber));
  serverpackets::Put32(open, 0);
  const Bytes answered =
      serverpackets::ItemUsedPacket(book->index, book->itemNumber, a.Player()->mover.id, book->count, true);
  std::vector<Bytes> answers;
  for (Bytes& p : a.Take()) {
    if (IdOf(p) == 0x294 || IdOf(p) == 0x1C8) answers.push_back(std::move(p));
  }
  EXPECT_EQ(answers, (std::vector<Bytes>{open, answered}));
  const auto& items = a.Player()->character->items;
  const auto kept = std::find_if(items.begin(), items.end(),
                                 [&](const serverpackets::ItemEntry& e) { return e.index == book->index; });
  ASSERT_NE(kept, items.end());
  EXPECT_EQ(kept->count, book->count);
}

TEST_F(DemoServerTest, TheWandererDrinksAPotionWhenBackOnHisCell) {
  const demoserver::ActorData& wanderer = *kestest::DemoWorldData().FindActor("Wanderer");
  const auto back = std::find_if(wanderer.steps.begin(), wanderer.steps.end(), [](const demoserver::ActorStep& s) {
    return s.action == demoserver::ActorStep::Action::kReturn;
  });
  ASSERT_NE(back, wanderer.steps.end());
  ASSERT_NE(back + 1, wanderer.steps.end());
  EXPECT_EQ((back + 1)->action, demoserver::ActorStep::Action::kUse);
  EXPECT_EQ((back + 1)->item, 501);

  WorldClient a(*world, "watcher");
  ASSERT_TRUE(a.LogInAndEnter()) << Log();
  a.Take();
  constexpr uint32_t kBeat = 100;
  world->SetBeatMs(kBeat);
  Bytes used;
  size_t beats = 0;
  for (; beats <= wanderer.steps.size() && used.empty(); ++beats) {
    Advance(kBeat);
    for (Bytes& p : a.Take()) {
      if (IdOf(p) == 0x1C8 && LoadLE32(p.data() + 8) == wanderer.id) used = p;
    }
  }
  EXPECT_EQ(used, serverpackets::ItemUsedPacket(0, 501, wanderer.id, 0, true));
}

// Back on his cell the wanderer shows his emotion once a round, with the step after the return.
TEST_F(DemoServerTest, TheWandererShowsHisEmotionOnceARoundWhenBack) {
  const demoserver::ActorData& wanderer = *kestest::DemoWorldData().FindActor("Wanderer");
  ASSERT_GE(wanderer.backEmotion, 0);
  const auto back = std::find_if(wanderer.steps.begin(), wanderer.steps.end(), [](const demoserver::ActorStep& s) {
    return s.action == demoserver::ActorStep::Action::kReturn;
  });
  ASSERT_NE(back, wanderer.steps.end());
  // The step after the return is the potion: the emotion comes on its beat.
  const demoserver::ActorStep& after = *(back + 1 == wanderer.steps.end() ? wanderer.steps.begin() : back + 1);
  ASSERT_EQ(after.action, demoserver::ActorStep::Action::kUse);

  WorldClient a(*world, "watcher");
  ASSERT_TRUE(a.LogInAndEnter()) << Log();
  a.Take();
  constexpr uint32_t kBeat = 100;
  world->SetBeatMs(kBeat);
  int shown = 0, withThePotion = 0;
  for (size_t beat = 0; beat < 2 * wanderer.steps.size(); ++beat) {
    Advance(kBeat);
    bool emotion = false, potion = false;
    for (Bytes& p : a.Take()) {
      if (IdOf(p) == 0x1C8 && LoadLE32(p.data() + 8) == wanderer.id) potion = true;
      if (IdOf(p) != 0x00C0) continue;
      EXPECT_EQ(p, serverpackets::EmotionPacket(wanderer.id, static_cast<uint8_t>(wanderer.backEmotion)));
      emotion = true;
      ++shown;
    }
    if (emotion && potion) ++withThePotion;
  }
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(withThePotion, 2);
}

struct EmotionCase {
  const char* name;
  uint8_t emotion;
  bool shown;
};
void PrintTo(const EmotionCase& c, std::ostream* out) { *out << c.name; }

class DemoServerEmotionTest : public DemoServerTest, public ::testing::WithParamInterface<EmotionCase> {};

// A player's emotion goes back to it and to the player who sees it; one the client does not show
// reaches no one.
TEST_P(DemoServerEmotionTest, ReachesThePlayerAndThoseWhoSeeIt) {
  WorldClient a(*world, "first");
  WorldClient b(*world, "second");
  ASSERT_TRUE(a.LogInAndEnter()) << Log();
  ASSERT_TRUE(b.LogInAndEnter()) << Log();
  Advance(10);
  a.Take();
  b.Take();
  a.Send(Bytes{0xBF, 0x00, GetParam().emotion});
  const Bytes expected = serverpackets::EmotionPacket(a.accountId, GetParam().emotion);
  EXPECT_EQ(a.Find(0x00C0), GetParam().shown ? expected : Bytes{});
  EXPECT_EQ(b.Find(0x00C0), GetParam().shown ? expected : Bytes{});
  EXPECT_EQ(expected.size(), 7u);
}

INSTANTIATE_TEST_SUITE_P(Emotions, DemoServerEmotionTest,
                         ::testing::Values(EmotionCase{"Exclamation", 0, true}, EmotionCase{"Question", 1, true},
                                           EmotionCase{"LastTheClientShows", 92, true},
                                           EmotionCase{"OneTheClientDoesNotShow", 93, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// An effect step shows the effect on the actor to whoever sees it: the monster's whirlwind (a class
// effect) and the guide's level-up (a scripted effect with its animation).
struct EffectStepCase {
  const char* name;
  const char* actor;
  int32_t effect;
};

class DemoServerEffectStepTest : public DemoServerTest, public ::testing::WithParamInterface<EffectStepCase> {};

TEST_P(DemoServerEffectStepTest, ShowsItsEffectOnTheActor) {
  const demoserver::ActorData& actor = *kestest::DemoWorldData().FindActor(GetParam().actor);
  const int32_t effect = GetParam().effect;
  const auto step = std::find_if(actor.steps.begin(), actor.steps.end(), [effect](const demoserver::ActorStep& s) {
    return s.action == demoserver::ActorStep::Action::kEffect && s.effect == effect;
  });
  ASSERT_NE(step, actor.steps.end());
  WorldClient a(*world, "watcher");
  ASSERT_TRUE(a.LogInAndEnter()) << Log();
  a.Take();
  constexpr uint32_t kBeat = 100;
  world->SetBeatMs(kBeat);
  Bytes shown;
  const Bytes expected = serverpackets::ActorEffectPacket(actor.id, GetParam().effect);
  for (size_t beats = 0; beats <= actor.steps.size() && shown.empty(); ++beats) {
    Advance(kBeat);
    for (Bytes& p : a.Take()) {
      if (p == expected) shown = p;
    }
  }
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(shown.size(), 10u);
}

INSTANTIATE_TEST_SUITE_P(Actors, DemoServerEffectStepTest,
                         ::testing::Values(EffectStepCase{"MonstersWhirlwind", "Bloblet", 435},
                                           EffectStepCase{"GuidesLevelUp", "Guide Maren", 157}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DemoServerTest, AnEnteringPlayerIsShownTheGroundUnitsOfTheWorld) {
  const std::vector<demoserver::GroundUnitData>& units = kestest::DemoWorldData().units;
  ASSERT_FALSE(units.empty());
  WorldClient a(*world, "watcher");
  ASSERT_TRUE(a.LogInAndEnter()) << Log();
  std::vector<Bytes> shown;
  for (Bytes& p : a.Take()) {
    if (IdOf(p) == 0x011F) shown.push_back(p);
  }
  ASSERT_EQ(shown.size(), units.size());
  for (size_t i = 0; i < units.size(); ++i) {
    EXPECT_EQ(shown[i], serverpackets::GroundUnitPacket(units[i].id, 0, units[i].x, units[i].y, units[i].kind));
  }
}

// The whisper reaches each player once, with its first round after the player's calm, whether or
// not it sees the sender; a player entering later hears it as well, after a calm of its own.
TEST_F(DemoServerTest, TheWandererWhispersEachPlayerOnceAfterItsCalm) {
  const demoserver::ActorData& wanderer = *kestest::DemoWorldData().FindActor("Wanderer");
  ASSERT_FALSE(wanderer.roundWhisper.empty());
  const uint32_t calm = static_cast<uint32_t>(kestest::DemoWorldData().calmMs);
  ASSERT_GE(calm, 20000u) << "the first twenty seconds on the map are the player's own";
  WorldClient a(*world, "listener");
  ASSERT_TRUE(a.LogInAndEnter()) << Log();
  a.Take();
  constexpr uint32_t kBeat = 100;
  world->SetBeatMs(kBeat);
  const Bytes expected = serverpackets::CodedWhisperPacket(wanderer.id, wanderer.name, wanderer.roundWhisper);
  const size_t calmBeats = calm / kBeat - 1;
  size_t whispers = 0, laterWhispers = 0;
  for (size_t beat = 0; beat < calmBeats + 2 * wanderer.steps.size(); ++beat) {
    Advance(kBeat);
    for (const Bytes& p : a.Take()) whispers += p == expected ? 1 : 0;
    if (beat + 1 == calmBeats) {
      EXPECT_EQ(whispers, 0u) << "a whisper in the calm";
    }
  }
  EXPECT_EQ(whispers, 1u);
  WorldClient b(*world, "latecomer");
  ASSERT_TRUE(b.LogInAndEnter()) << Log();
  b.Take();
  for (size_t beat = 0; beat < calmBeats + 2 * wanderer.steps.size(); ++beat) {
    Advance(kBeat);
    for (const Bytes& p : a.Take()) whispers += p == expected ? 1 : 0;
    for (const Bytes& p : b.Take()) laterWhispers += p == expected ? 1 : 0;
    if (beat + 1 == calmBeats) {
      EXPECT_EQ(laterWhispers, 0u) << "a whisper in the latecomer's calm";
    }
  }
  EXPECT_EQ(whispers, 1u);
  EXPECT_EQ(laterWhispers, 1u);
}

// The tests' control does not wait for the calm: the step asked for brings the whisper and then
// the invitation at once, whatever step of his round the Wanderer stood on, and only once.
TEST_F(DemoServerTest, AnAskedStepBringsTheWhisperAndTheInvitationInTheCalm) {
  const demoserver::ActorData& wanderer = *kestest::DemoWorldData().FindActor("Wanderer");
  WorldClient a(*world, "hurried");
  ASSERT_TRUE(a.LogInAndEnter()) << Log();
  // One beat in the calm: his round's first step goes by without the whisper.
  constexpr uint32_t kBeat = 100;
  world->SetBeatMs(kBeat);
  Advance(kBeat);
  a.Take();
  const Bytes whisper = serverpackets::CodedWhisperPacket(wanderer.id, wanderer.name, wanderer.roundWhisper);
  const Bytes invitation = serverpackets::PartyInvitationPacket(wanderer.partyId, wanderer.partyName);
  for (int ask = 0; ask < 2; ++ask) {
    ASSERT_EQ(demoserver::DemoControl::Carry(*world, "step Wanderer say").rfind("ok step", 0), 0u);
    const std::vector<Bytes> sent = a.Take();
    const auto whisperAt = std::find(sent.begin(), sent.end(), whisper);
    const auto invitationAt = std::find(sent.begin(), sent.end(), invitation);
    if (ask == 0) {
      ASSERT_NE(whisperAt, sent.end()) << "the first ask whispers";
      ASSERT_NE(invitationAt, sent.end()) << "and invites";
      EXPECT_LT(whisperAt, invitationAt) << "the whisper first";
    } else {
      EXPECT_EQ(whisperAt, sent.end()) << "once";
      EXPECT_EQ(invitationAt, sent.end()) << "once";
    }
  }
}

// After his first walk the Wanderer asks each player in view once to join his party, after the
// player's calm and never in the round his whisper came in; yes brings the party and his name card
// with it, no or an answer for another party nothing.
TEST_F(DemoServerTest, TheWandererInvitesEachPlayerOnceAndYesBringsTheParty) {
  const demoserver::ActorData& wanderer = *kestest::DemoWorldData().FindActor("Wanderer");
  ASSERT_EQ(wanderer.partyId, 7001u);
  ASSERT_EQ(wanderer.partyName, "Wanderers");
  WorldClient yes(*world, "joiner"), no(*world, "refuser");
  ASSERT_TRUE(yes.LogInAndEnter() && no.LogInAndEnter()) << Log();
  yes.Take();
  no.Take();
  constexpr uint32_t kBeat = 100;
  world->SetBeatMs(kBeat);
  const Bytes invitation = serverpackets::PartyInvitationPacket(7001, "Wanderers");
  const Bytes whisper = serverpackets::CodedWhisperPacket(wanderer.id, wanderer.name, wanderer.roundWhisper);
  const size_t calmBeats = static_cast<size_t>(kestest::DemoWorldData().calmMs) / kBeat - 1;
  size_t invitations = 0;
  size_t invitedAt = 0, whisperedAt = 0;
  for (size_t beat = 0; beat < calmBeats + 3 * wanderer.steps.size(); ++beat) {
    Advance(kBeat);
    for (const Bytes& p : yes.Take()) {
      if (p == invitation) {
        ++invitations;
        invitedAt = beat;
      }
      if (p == whisper) whisperedAt = beat;
    }
    no.Take();
  }
  ASSERT_EQ(invitations, 1u);
  EXPECT_GE(invitedAt, calmBeats);
  EXPECT_GE(invitedAt, whisperedAt + wanderer.steps.size()) << "the invitation came in the whisper's round";
  auto answer = [](uint32_t party, uint8_t value) {
    Bytes p = serverpackets::IdOnlyPacket(kPacketPartyInvitationAnswer);
    serverpackets::Put32(p, party);
    serverpackets::Put8(p, value);
    return p;
  };
  no.Send(answer(7001, 0));
  EXPECT_TRUE(no.Take().empty());
  yes.Send(answer(7002, 1));
  EXPECT_TRUE(yes.Take().empty());
  yes.Send(answer(7001, 1));
  const std::vector<Bytes> answered = yes.Take();
  ASSERT_EQ(answered.size(), 2u);
  EXPECT_EQ(IdOf(answered[0]), 0x0AE5);
  ASSERT_EQ(answered[0].size(), 28u + 2 * 54u);
  EXPECT_EQ(LoadLE32(answered[0].data() + 28), wanderer.id);
  EXPECT_EQ(answered[0][28 + 48], 0);  // he leads
  EXPECT_EQ(LoadLE32(answered[0].data() + 28 + 54), yes.accountId);
  EXPECT_EQ(answered[0][28 + 54 + 48], 1);
  EXPECT_EQ(answered[1], serverpackets::PartyNameCardPacket(wanderer.id, wanderer.name, "Wanderers"));
  // His name card shows the party to the one who joined and to nobody else.
  Bytes request = serverpackets::IdOnlyPacket(kPacketNameRequest);
  serverpackets::Put32(request, wanderer.id);
  yes.Send(request);
  EXPECT_EQ(yes.Find(0x195), serverpackets::PartyNameCardPacket(wanderer.id, wanderer.name, "Wanderers"));
  no.Send(request);
  EXPECT_EQ(no.Find(0x195), serverpackets::NameCardPacket(wanderer.id, wanderer.name));
  // A second yes brings nothing more.
  yes.Send(answer(7001, 1));
  EXPECT_TRUE(yes.Take().empty());
}

TEST_F(DemoServerTest, TheLoginRoadRefusesShortPasswordsAndForeignTokensAndIds) {
  WorldClient a(*world, "shorty");
  EXPECT_FALSE(a.LogIn("12345"));
  WorldClient b(*world, "guest");
  ASSERT_TRUE(b.LogIn());
  // A token is taken once; a login id of another login is refused.
  b.Connect();
  b.Send(loginreq::TokenLogin(14, 2, "guest", "11-22-33-44-55-66", "127.0.0.1", std::span<const uint8_t>()));
  EXPECT_EQ(IdOf(b.Find(0x6A)), 0x6A);
  b.Connect();
  b.Send(loginreq::CharServerLogin(b.accountId, b.loginId1 + 1, b.loginId2, 0));
  EXPECT_TRUE(b.connection->Closing());
  b.Connect();
  b.Send(loginreq::MapServerLogin(b.accountId, demoserver::kFirstCharId, b.loginId1, 0, 0));
  EXPECT_TRUE(b.connection->Closing()) << "no character was started";
  EXPECT_EQ(Log().find(kPassword), std::string::npos) << "the log holds no password";
}

Bytes Creation(const char* name, uint8_t slot) {
  CharacterRecord record;
  std::snprintf(record.name, sizeof(record.name), "%s", name);
  record.slot = slot;
  record.head = 4;
  record.headPalette = 2;
  record.sex = 1;
  return loginreq::CreateCharacter(record);
}

TEST_F(DemoServerTest, TheCharacterServerMakesDeletesAndStartsCharacters) {
  WorldClient a(*world, "maker");
  ASSERT_TRUE(a.LogIn());
  struct Step {
    const char* what;
    Bytes request;
    uint16_t replyId;
  };
  const std::vector<Step> road = {
      {"a taken name", Creation("Aster", 4), 0x6E},
      {"a taken slot", Creation("Other", 1), 0x6E},
      {"a slot outside the list", Creation("Other", demoserver::kCharacterSlots), 0x6E},
      {"an empty name", Creation("", 4), 0x6E},
      {"a start on an empty slot", loginreq::SelectCharacter(4), 0x6C},
      {"a new character", Creation("Newcomer", 4), 0x6D},
      {"the first deleted", loginreq::DeleteCharacter(0, demoserver::kFirstCharId, "key"), 0x6F},
      {"a deletion of no character", loginreq::DeleteCharacter(0, demoserver::kFirstCharId, "key"), 0x70},
      {"the start of the new one", loginreq::SelectCharacter(4), 0x71},
  };
  Bytes madeReply;
  for (const Step& step : road) {
    a.Send(step.request);
    const std::vector<Bytes> replies = a.Take();
    ASSERT_EQ(replies.size(), 1u) << step.what;
    EXPECT_EQ(IdOf(replies[0]), step.replyId) << step.what;
    if (step.replyId == 0x6D) madeReply = replies[0];
  }
  demoserver::Account* account = world->FindAccount(a.accountId);
  ASSERT_NE(account, nullptr);
  const demoserver::Character* made = world->FindCharacterNamed("Newcomer");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(account->chosenCharId, made->info.charId);
  // The record holds what the request asked for, on the demo's map, with the demo's headgear.
  serverpackets::CharacterInfo expected;
  expected.charId = made->info.charId;
  expected.name = "Newcomer";
  expected.slot = 4;
  expected.head = 4;
  expected.headPalette = 2;
  expected.sex = 1;
  expected.map = kestest::DemoWorldData().mapName + ".gat";
  expected.headgearTop = kestest::DemoWorldData().newCharacterHeadgear;
  EXPECT_EQ(madeReply, serverpackets::CharacterMade(expected));
  EXPECT_EQ(world->CharactersOf(*account).size(), kestest::DemoWorldData().characters.size());
}

// The retiring account of the world file starts with its one character, due for deletion, which
// only its key deletes: in the short request (six bytes) and in the long one.
TEST_F(DemoServerTest, TheRetiringAccountsDueCharacterGoesOnlyWithItsKey) {
  ASSERT_FALSE(kestest::DemoWorldData().retiring.empty());
  const demoserver::RetiringData& retiring = kestest::DemoWorldData().retiring.front();
  struct Case {
    const char* what;
    uint16_t serviceType;
    std::string key;
    uint16_t replyId;
  };
  const std::string wrong(retiring.key.size(), '0');
  const Case cases[] = {
      {"a wrong key", 0, wrong, 0x70},
      {"a cut key", 0, retiring.key.substr(0, retiring.key.size() - 1), 0x70},
      {"the key", 0, retiring.key, 0x6F},
      {"the key in the long request", 1, retiring.key, 0x6F},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    world = kestest::MakeDemoWorld(TestMap(), kStart, &log);
    ASSERT_NE(world, nullptr);
    WorldClient a(*world, retiring.account);
    ASSERT_TRUE(a.LogIn());
    demoserver::Account* account = world->FindAccount(a.accountId);
    ASSERT_NE(account, nullptr);
    const std::vector<demoserver::Character*> own = world->CharactersOf(*account);
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0]->info.name, retiring.character.name);
    EXPECT_LT(own[0]->info.deleteSeconds, 0) << "its deletion is due";
    a.Send(loginreq::DeleteCharacter(c.serviceType, own[0]->info.charId, c.key.c_str()));
    const std::vector<Bytes> replies = a.Take();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(IdOf(replies[0]), c.replyId);
    EXPECT_EQ(world->CharactersOf(*account).size(), c.replyId == 0x6F ? 0u : 1u);
    EXPECT_EQ(Log().find(retiring.key), std::string::npos) << "the log holds no key";
  }
  // Any other account starts with the listed characters, none of them due.
  WorldClient other(*world, "plain");
  ASSERT_TRUE(other.LogIn());
  for (const demoserver::Character* c : world->CharactersOf(*world->FindAccount(other.accountId)))
    EXPECT_EQ(c->info.deleteSeconds, 0);
}

struct GarbageCase {
  const char* name;
  Bytes bytes;
};
void PrintTo(const GarbageCase& c, std::ostream* out) { *out << c.name; }

class DemoServerGarbageTest : public DemoServerTest, public ::testing::WithParamInterface<GarbageCase> {};

TEST_P(DemoServerGarbageTest, ClosesTheSenderWhileTheOthersGoOn) {
  WorldClient a(*world, "steady"), rogue(*world, "rogue");
  ASSERT_TRUE(a.LogInAndEnter() && rogue.LogInAndEnter()) << Log();
  a.Take();
  rogue.Send(GetParam().bytes);
  EXPECT_TRUE(rogue.connection->Closing()) << GetParam().name;
  world->Remove(*rogue.connection);
  rogue.connection = nullptr;
  a.Walk(12, 10);
  EXPECT_EQ(IdOf(a.Find(0x87)), 0x87);
  EXPECT_NE(Log().find("closed: "), std::string::npos) << Log();
}

Bytes Flood() {
  Bytes bytes;
  for (int i = 0; i <= Connection::kMaxPacketsPerSecond; ++i) {
    const std::array<uint8_t, 6> time = {0x60, 0x03, 0, 0, 0, 0};
    bytes.insert(bytes.end(), time.begin(), time.end());
  }
  return bytes;
}

INSTANTIATE_TEST_SUITE_P(Garbage, DemoServerGarbageTest,
                         ::testing::Values(GarbageCase{"UnknownId", {0xFE, 0xFF, 1, 2, 3}},
                                           GarbageCase{"LengthBelowTheHeader", {0xF3, 0x00, 0x02, 0x00}},
                                           GarbageCase{"LengthBeyondAnyRequest", {0xF3, 0x00, 0xFF, 0xFF, 'a'}},
                                           GarbageCase{"Flood", Flood()}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DemoServerTest, AFirstPacketThatOpensNoServerClosesTheConnection) {
  WorldClient a(*world, "any");
  a.Connect();
  a.Walk(3, 3);
  EXPECT_TRUE(a.connection->Closing());
}

// A name a client chose reaches the operator's terminal with its control bytes written out: it
// can neither clear the screen nor forge a line.
TEST_F(DemoServerTest, TheLogWritesOutEveryNonPrintingByte) {
  world->LogLine("whispers: \x1b[2J\x1b[31mEVIL\x07\r\nconnection 9 closed\x7F\xB1\xE8");
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "whispers: \\x1B[2J\\x1B[31mEVIL\\x07\\x0D\\x0Aconnection 9 closed\\x7F\\xB1\\xE8");
}

TEST_F(DemoServerTest, NamesWithControlBytesMakeNeitherAccountNorCharacter) {
  WorldClient evil(*world, "\x1b[2JEVIL\r\n");
  EXPECT_FALSE(evil.LogIn());
  EXPECT_EQ(world->FindAccountNamed("\x1b[2JEVIL\r\n"), nullptr);
  // The plain account login of the services without the first stage.
  evil.Connect();
  evil.Send(loginreq::AccountLogin(0,
                                   "\x07"
                                   "bell",
                                   loginreq::PasswordBlock24(1, kPassword), 0));
  EXPECT_EQ(IdOf(evil.Find(0x6A)), 0x6A);
  EXPECT_EQ(world->FindAccountNamed("\x07"
                                    "bell"),
            nullptr);
  WorldClient maker(*world, "maker");
  ASSERT_TRUE(maker.LogIn());
  for (const char* name : {"Tab\tName", "Bell\x07", "\x1b[31mRed"}) {
    maker.Send(Creation(name, 4));
    EXPECT_EQ(IdOf(maker.Find(0x6E)), 0x6E) << name;
    EXPECT_EQ(world->FindCharacterNamed(name), nullptr) << name;
  }
  // A name of other letters (CP949) is a name.
  maker.Send(Creation("\xB1\xE8", 4));
  EXPECT_EQ(IdOf(maker.Find(0x6D)), 0x6D);
}

TEST_F(DemoServerTest, AccountsPastTheBoundForgetTheLeastLatelyLoggedInThatNoOneHolds) {
  const uint32_t admin = world->AccountNamed("admin").id;
  ASSERT_EQ(admin, demoserver::kFirstAccountId);
  WorldClient held(*world, "held");
  ASSERT_TRUE(held.LogIn());  // its character server connection stays
  const demoserver::Account& oldest = world->AccountNamed("oldest");
  const uint32_t oldestId = oldest.id;
  const std::vector<uint32_t> oldestCharacters = oldest.charIds;
  ASSERT_FALSE(oldestCharacters.empty());
  world->AccountNamed("kept");
  for (size_t i = world->AccountCount(); i < demoserver::kMaxAccounts; ++i)
    world->AccountNamed("name" + std::to_string(i));
  ASSERT_EQ(world->AccountCount(), demoserver::kMaxAccounts);
  world->AccountNamed("kept");  // logged in again: the latest
  world->AccountNamed("newcomer");
  EXPECT_EQ(world->AccountCount(), demoserver::kMaxAccounts);
  EXPECT_EQ(world->FindAccount(oldestId), nullptr);
  for (uint32_t charId : oldestCharacters) EXPECT_EQ(world->FindCharacter(charId), nullptr);
  for (const char* name : {"admin", "held", "kept", "newcomer"})
    EXPECT_NE(world->FindAccountNamed(name), nullptr) << name;
  // Many more new names: the bound holds, the administrator and the one held stay.
  for (int i = 0; i < 1200; ++i) world->AccountNamed("more" + std::to_string(i));
  EXPECT_EQ(world->AccountCount(), demoserver::kMaxAccounts);
  EXPECT_NE(world->FindAccount(admin), nullptr);
  EXPECT_NE(world->FindAccount(held.accountId), nullptr);
}

TEST_F(DemoServerTest, TheMapTakesAsManyPlayersAsTheServerAndTheRoadStaysOpen) {
  std::vector<std::unique_ptr<WorldClient>> players;
  for (size_t i = 0; i < demoserver::DemoServer::kMaxClients; ++i) {
    players.push_back(std::make_unique<WorldClient>(*world, "player" + std::to_string(i)));
    ASSERT_TRUE(players.back()->LogInAndEnter()) << i;
  }
  WorldClient late(*world, "late");
  ASSERT_TRUE(late.LogIn()) << "the login road is not the map's";
  ASSERT_TRUE(late.Enter() == false);
  EXPECT_TRUE(late.connection->Closing());
  EXPECT_EQ(world->Players().size(), demoserver::DemoServer::kMaxClients);
  // One leaves; the late one's next try enters.
  world->Remove(*players.front()->connection);
  players.front()->connection = nullptr;
  ASSERT_TRUE(late.LogInAndEnter());
}

struct OverdueCase {
  const char* name;
  demoserver::Role role;
  bool packetFirst;    // a whole packet came at 1000
  bool pendingBytes;   // then the first bytes of another at 2000
  uint32_t at;         // the time looked at
  const char* reason;  // the start of what Overdue says, empty for nothing
};
void PrintTo(const OverdueCase& c, std::ostream* out) { *out << c.name; }

class DemoServerOverdueTest : public ::testing::TestWithParam<OverdueCase> {};

TEST_P(DemoServerOverdueTest, SaysWhenAClientTookTooLong) {
  const OverdueCase& c = GetParam();
  const demoserver::TimeLimits limits;  // 5 s for the first packet and for one begun, 60 s idle
  demoserver::Connection connection(1, "test");
  connection.Opened(0);
  const Bytes keepAlive = serverpackets::IdOnlyPacket(kPacketMapLoaded);
  if (c.packetFirst) {
    connection.Append(keepAlive.data(), keepAlive.size(), 1000);
    ASSERT_GT(connection.NextPacket(), 0);
    connection.DropFront(keepAlive.size());
    connection.role = c.role;
  }
  if (c.pendingBytes) connection.Append(keepAlive.data(), 1, 2000);
  const std::string said = connection.Overdue(c.at, limits);
  EXPECT_EQ(said.substr(0, std::string(c.reason).size()), c.reason) << said;
  EXPECT_EQ(said.empty(), std::string(c.reason).empty()) << said;
}

using demoserver::Role;
INSTANTIATE_TEST_SUITE_P(
    Limits, DemoServerOverdueTest,
    ::testing::Values(OverdueCase{"SilentWithinTheFirstLimit", Role::kNone, false, false, 5000, ""},
                      OverdueCase{"SilentPastTheFirstLimit", Role::kNone, false, false, 5001, "it sent no packet"},
                      OverdueCase{"BegunPastThePacketLimit", Role::kNone, false, true, 7001, "it took longer"},
                      OverdueCase{"BegunWithinThePacketLimit", Role::kMap, true, true, 7000, ""},
                      OverdueCase{"OnTheMapBetweenKeepAlives", Role::kMap, true, false, 13000, ""},
                      OverdueCase{"OnTheMapPastTheIdleLimit", Role::kMap, true, false, 61001, "it sent nothing"},
                      OverdueCase{"CharacterServerWithinTheIdleLimit", Role::kChar, true, false, 61000, ""},
                      OverdueCase{"LoginServerAfterItsAnswer", Role::kLogin, true, false, 6001, "it sent nothing"},
                      OverdueCase{"AccountServerAfterItsAnswer", Role::kAccount, true, false, 6001, "it sent nothing"}),
    [](const auto& info) { return std::string(info.param.name); });

// A client socket of the tests, connected (not blocking) to the server.
bool ConnectRaw(plat::TcpSocket& socket, uint16_t port) {
  if (!socket.Create() || !socket.SetNonBlocking()) return false;
  socket.Connect("127.0.0.1", port);
  return socket.WaitWritable(5000) == plat::SocketReady::Ready;
}

// True once the server has closed the socket's connection (its socket reads the end), looking
// for at most tries × 10 ms.
bool ClosedByServer(plat::TcpSocket& socket, int tries = 500) {
  for (int i = 0; i < tries; ++i) {
    uint8_t byte = 0;
    if (socket.WaitReadable(10) != plat::SocketReady::Ready) continue;
    const plat::SocketResult r = socket.Recv(&byte, 1);
    if (r.status != plat::SocketStatus::WouldBlock && (r.status != plat::SocketStatus::Ok || r.bytes == 0)) return true;
  }
  return false;
}

// A first-stage login over a socket of the client's own connection: true when its token came,
// looking for at most tries × 10 ms.
bool TokenComes(uint16_t port, int tries) {
  CKesConnection client;
  ServerAddress address;
  std::snprintf(address.ip, sizeof address.ip, "127.0.0.1");
  address.port = port;
  if (!client.Connect(address)) return false;
  loginreq::Packet login = loginreq::FirstStageLogin("person", loginreq::PasswordBlock32(kPassword), "G000");
  if (!client.SendPacket(static_cast<int>(login.size()), login.data())) return false;
  uint8_t buffer[net::kPacketBufferSize];
  uint16_t length = 0;
  bool answered = false;
  for (int i = 0; i < tries && !answered; ++i) {
    client.Poll();
    answered = client.ReadPacket(buffer, &length);
    if (!answered) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  client.Disconnect();
  return answered && LoadLE16(buffer) == 0xAD1;
}

// Over sockets: the server listens on 127.0.0.1 only, and a client that sends garbage is cut off
// while another is answered.
TEST(DemoServerSockets, AGarbageClientIsCutOffAndAnotherIsAnswered) {
  auto world = kestest::MakeDemoWorld(TestMap());
  ASSERT_NE(world, nullptr);
  demoserver::DemoServer server(std::move(world));
  ASSERT_TRUE(server.Start());
  plat::TcpSocket rogue;
  ASSERT_TRUE(ConnectRaw(rogue, server.Port()));
  const uint8_t garbage[] = {0xFE, 0xFF, 0xFE, 0xFF, 0xFE, 0xFF};
  rogue.Send(garbage, sizeof garbage);
  EXPECT_TRUE(ClosedByServer(rogue));
  EXPECT_TRUE(TokenComes(server.Port(), 500));
  server.Stop();
}

// Clients that hold the login road's places: 100 that send nothing and 32 that have begun a login
// and send its bytes slowly.
struct RoadHolders {
  bool Connect(uint16_t port) {
    silent.resize(100);
    slow.resize(demoserver::DemoServer::kMaxRoadClients);
    for (plat::TcpSocket& s : silent) {
      if (!ConnectRaw(s, port)) return false;
    }
    const uint8_t firstByte = 0x64;  // of a login packet
    for (plat::TcpSocket& s : slow) {
      if (!ConnectRaw(s, port)) return false;
      s.Send(&firstByte, 1);
    }
    return true;
  }
  std::vector<plat::TcpSocket> silent, slow;
};

TEST(DemoServerSockets, ClientsThatHoldTheRoadGiveTheirPlaceToAGoodClientAtOnce) {
  auto world = kestest::MakeDemoWorld(TestMap());
  ASSERT_NE(world, nullptr);
  demoserver::DemoServer server(std::move(world));
  ASSERT_TRUE(server.Start());
  RoadHolders holders;
  ASSERT_TRUE(holders.Connect(server.Port()));
  // Far sooner than any time limit ends them: a second.
  EXPECT_TRUE(TokenComes(server.Port(), 100));
  server.Stop();
}

TEST(DemoServerSockets, SilentAndSlowClientsAreCutByTheTimeLimits) {
  std::vector<std::string> log;
  auto world = kestest::MakeDemoWorld(TestMap(), 1000, &log);
  ASSERT_NE(world, nullptr);
  demoserver::DemoServer server(std::move(world));
  server.SetTimeLimits(demoserver::TimeLimits{300, 300, 1000});
  ASSERT_TRUE(server.Start());
  RoadHolders holders;
  ASSERT_TRUE(holders.Connect(server.Port()));
  for (plat::TcpSocket& s : holders.silent) EXPECT_TRUE(ClosedByServer(s));
  for (plat::TcpSocket& s : holders.slow) EXPECT_TRUE(ClosedByServer(s));
  server.Stop();
  std::string text;
  for (const std::string& line : log) text += line + "\n";
  EXPECT_NE(text.find("it took longer than 1 s to send one packet"), std::string::npos) << text;
}

TEST(DemoServerMap, TheDemoMapComesFromTheBuildsPack) {
  auto world = kestest::MakeDemoWorldOnDemoMap();
  ASSERT_NE(world, nullptr) << "the demo data is built with the tests";
  const demoserver::WorldData& data = kestest::DemoWorldData();
  EXPECT_EQ(world->Map().Width(), 128);
  EXPECT_TRUE(world->Map().IsWalkable(data.startX, data.startY));
  // The crate beside the start stands on blocked cells; the demo's actors stand on open ones.
  EXPECT_FALSE(world->Map().IsWalkable(14, 13));
  for (const demoserver::ActorData& actor : data.actors)
    EXPECT_TRUE(world->Map().IsWalkable(actor.x, actor.y)) << actor.name;
}

// Opens the guide's menu and picks the option of that text; true when she offered it.
bool PickGuideOption(WorldClient& c, const demoserver::ActorData& guide, const std::string& option) {
  c.Send(AsBytes(requests::BuildNpcClick(guide.id, 1)));
  c.Send(AsBytes(requests::BuildIdValue(kPacketNpcNextRequest, guide.id)));
  const uint8_t number = OptionNumber(guide, option);
  if (number == 0) return false;
  c.Take();
  c.Send(AsBytes(requests::BuildNpcMenuChoice(guide.id, number)));
  return true;
}

int32_t ShopMoneyOf(demoserver::Player& player) {
  for (const auto& [kind, value] : player.character->values) {
    if (kind == 20) return value;
  }
  return -1;
}

struct ShopBuyCase {
  const char* name;
  std::vector<requests::ShopListEntry> bought;  // count and item number
  uint8_t result;                               // 0x00CA's, or 255 for no answer at all
  int32_t spent;
  int16_t potionsAfter;  // the Red Potion stack the player carries after
};
void PrintTo(const ShopBuyCase& c, std::ostream* out) { *out << c.name; }

class DemoServerShopTest : public DemoServerTest, public ::testing::WithParamInterface<ShopBuyCase> {};

TEST_P(DemoServerShopTest, APurchaseIsPaidFromTheMoneyOrRefused) {
  const ShopBuyCase& c = GetParam();
  WorldClient a(*world, "first");
  ASSERT_TRUE(a.LogInAndEnter()) << Log();
  a.Take();
  const demoserver::ActorData& guide = *kestest::DemoWorldData().FindActor("Guide Maren");
  ASSERT_TRUE(PickGuideOption(a, guide, "Buy potions"));
  std::vector<serverpackets::ShopStockEntry> stock;
  for (const auto& item : guide.stock) stock.push_back({item.itemNumber, item.type, item.price});
  EXPECT_EQ(a.Take(),
            (std::vector<Bytes>{serverpackets::CloseButtonPacket(guide.id), serverpackets::IllustrationPacket("", 255),
                                serverpackets::ShopStockPacket(stock)}));
  const int32_t money = ShopMoneyOf(*a.Player());
  a.Send(requests::BuildNpcBuy(c.bought));
  const std::vector<Bytes> answer = a.Take();
  if (c.result == 255) {
    EXPECT_TRUE(answer.empty());
  } else {
    ASSERT_FALSE(answer.empty());
    EXPECT_EQ(answer.front(), serverpackets::NpcBuyResultPacket(c.result));
  }
  EXPECT_EQ(ShopMoneyOf(*a.Player()), money - c.spent);
  const auto& items = a.Player()->character->items;
  const auto potions = std::find_if(items.begin(), items.end(), [](const auto& e) { return e.itemNumber == 501; });
  ASSERT_NE(potions, items.end());
  EXPECT_EQ(potions->count, c.potionsAfter);
  // The shop was open for one purchase only.
  a.Send(requests::BuildNpcBuy(std::vector<requests::ShopListEntry>{{0, 1, 501, 0, 0}}));
  EXPECT_TRUE(a.Take().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Purchases, DemoServerShopTest,
    ::testing::Values(ShopBuyCase{"OnePotion", {{0, 1, 501, 0, 0}}, 0, 50, 4},
                      ShopBuyCase{"TwoKinds", {{0, 2, 501, 0, 0}, {0, 1, 502, 0, 0}}, 0, 300, 5},
                      ShopBuyCase{"AboveTheMoney", {{0, 21, 501, 0, 0}}, 1, 0, 3},
                      ShopBuyCase{"AGoodSheDoesNotSell", {{0, 1, 501, 0, 0}, {0, 1, 909, 0, 0}}, 255, 0, 3},
                      ShopBuyCase{"NoneOfAGood", {{0, 0, 501, 0, 0}}, 255, 0, 3},
                      ShopBuyCase{"MoreThanAStack", {{0, 40000, 501, 0, 0}}, 255, 0, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// The guide's token shop lists its rows with their stock and an index; a purchase of two (0x0AAA
// as the client builds it) is paid and listed back, and the stock left refuses more than remains.
TEST_F(DemoServerTest, TheTokenShopSellsWithinItsStock) {
  WorldClient a(*world, "first");
  ASSERT_TRUE(a.LogInAndEnter()) << Log();
  a.Take();
  const demoserver::ActorData& guide = *kestest::DemoWorldData().FindActor("Guide Maren");
  ASSERT_EQ(guide.paraStock.size(), 1u);
  const demoserver::ActorData::ParaStockItem& row = guide.paraStock.front();
  ASSERT_EQ(row.stock, 3);
  ASSERT_TRUE(PickGuideOption(a, guide, "Token shop"));
  const std::vector<serverpackets::ParaStockEntry> stock = {{row.itemNumber, 0, row.price, row.stock, 70, 1}};
  EXPECT_EQ(a.Take(),
            (std::vector<Bytes>{serverpackets::CloseButtonPacket(guide.id), serverpackets::IllustrationPacket("", 255),
                                serverpackets::ParaShopStockPacket(stock)}));
  const int32_t money = ShopMoneyOf(*a.Player());
  const Bytes twoOfTheFirst = {0xAA, 0x0A, 0x0E, 0x00, 0xF6, 0x01, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x00};
  a.Send(twoOfTheFirst);
  const std::vector<Bytes> answer = a.Take();
  ASSERT_GE(answer.size(), 2u);
  EXPECT_EQ(answer[0], serverpackets::ParaPurchaseResultPacket(true, {{row.itemNumber, 2, row.price, 1}}));
  EXPECT_EQ(answer[1], serverpackets::StatusValuePacket(20, money - 2 * row.price));
  EXPECT_EQ(ShopMoneyOf(*a.Player()), money - 2 * row.price);
  // The shop was open for one purchase; open again, one is left and two are refused.
  a.Send(twoOfTheFirst);
  EXPECT_TRUE(a.Take().empty());
  ASSERT_TRUE(PickGuideOption(a, guide, "Token shop"));
  a.Take();
  a.Send(twoOfTheFirst);
  EXPECT_EQ(a.Take(), (std::vector<Bytes>{serverpackets::ParaPurchaseResultPacket(false, {})}));
  EXPECT_EQ(ShopMoneyOf(*a.Player()), money - 2 * row.price);
}

// Smith Bram's three services: each option ends the talk with its list; the request as the client
// builds it is answered (the repair and the weapon refine for the worn knife, the make for the
// product), a second request without the list open is not, and a cancel is logged only.
TEST_F(DemoServerTest, TheSmithAnswersEachServiceOnce) {
  WorldClient a(*world, "first");
  ASSERT_TRUE(a.LogInAndEnter()) << Log();
  a.Take();
  const demoserver::ActorData& smith = *kestest::DemoWorldData().FindActor("Smith Bram");
  ASSERT_EQ(smith.makes, (std::vector<int32_t>{1201, 2301}));
  auto lastOf = [](const std::vector<Bytes>& packets) { return packets.empty() ? Bytes{} : packets.back(); };
  auto idOf = [](const Bytes& packet) { return packet.size() < 2 ? 0 : packet[0] | packet[1] << 8; };

  ASSERT_TRUE(PickGuideOption(a, smith, "Repair"));
  const Bytes repairList = lastOf(a.Take());
  ASSERT_EQ(idOf(repairList), kPacketRepairList);
  ASSERT_EQ(repairList.size(), 4u + kestest::DemoWorldData().equipment.size() * 23u);  // all it carries
  EXPECT_EQ(LoadLE16(repairList.data() + 4), 2);
  EXPECT_EQ(LoadLE32(repairList.data() + 6), 1201u);
  const Bytes repair = AsBytes(requests::BuildRepairItem(repairList.data() + 4));
  a.Send(repair);
  EXPECT_EQ(a.Take(), (std::vector<Bytes>{{0xFE, 0x01, 0x02, 0x00, 0x00}}));
  a.Send(repair);
  EXPECT_TRUE(a.Take().empty());

  ASSERT_TRUE(PickGuideOption(a, smith, "Refine a weapon"));
  const Bytes weaponList = lastOf(a.Take());
  ASSERT_EQ(idOf(weaponList), kPacketWeaponRefineList);
  ASSERT_EQ(weaponList.size(), 4u + 23u);  // the knife alone
  a.Send(AsBytes(requests::BuildIdValue(kPacket0222, 2)));
  EXPECT_EQ(a.Take(), (std::vector<Bytes>{{0x23, 0x02, 0, 0, 0, 0, 0xB1, 0x04, 0, 0}}));
  EXPECT_NE(Log().find("refines weapon 2 (1201) to +4"), std::string::npos) << Log();

  ASSERT_TRUE(PickGuideOption(a, smith, "Make an item"));
  const Bytes makeList = lastOf(a.Take());
  ASSERT_EQ(idOf(makeList), kPacketMakeList);
  ASSERT_EQ(makeList.size(), 4u + 2 * 16u);
  EXPECT_EQ(LoadLE32(makeList.data() + 20), 2301u);
  const int32_t none[requests::kMakeMaterialCount] = {};
  a.Send(AsBytes(requests::BuildMakeItem(2301, none)));
  EXPECT_EQ(a.Take(), (std::vector<Bytes>{{0x8F, 0x01, 0, 0, 0xFD, 0x08, 0, 0}}));
  ASSERT_TRUE(PickGuideOption(a, smith, "Make an item"));
  a.Take();
  a.Send(AsBytes(requests::BuildMakeItem(0, none)));
  EXPECT_TRUE(a.Take().empty());
  EXPECT_NE(Log().find("gives up making"), std::string::npos) << Log();
}

// The swap set: a worn item dropped on it (0x0ACE) is put in at its worn place, an unworn one is
// refused; swapping in (0x0A9C) is done at once. Each request is logged.
TEST_F(DemoServerTest, TheSwapSetTakesAWornItemAndSwapsIn) {
  WorldClient a(*world, "first");
  ASSERT_TRUE(a.LogInAndEnter()) << Log();
  a.Take();
  const std::vector<serverpackets::ItemEntry>& carried = kestest::DemoWorldData().equipment;
  const auto worn = std::find_if(carried.begin(), carried.end(), [](const auto& e) { return e.wornAt != 0; });
  const auto unworn = std::find_if(carried.begin(), carried.end(), [](const auto& e) { return e.wornAt == 0; });
  ASSERT_NE(worn, carried.end());
  ASSERT_NE(unworn, carried.end());
  // 0x0A98: the index, the location it is set at and the result.
  const auto entry = [](const serverpackets::ItemEntry& e, uint32_t location, uint16_t result) {
    Bytes p(10, 0);
    StoreLE16(p.data(), kPacketSwapSetEquipResult);
    StoreLE16(p.data() + 2, static_cast<uint16_t>(e.index));
    StoreLE32(p.data() + 4, location);
    StoreLE16(p.data() + 8, result);
    return p;
  };
  a.Send(AsBytes(requests::BuildIdShort(kPacket0ACE, static_cast<uint16_t>(worn->index))));
  EXPECT_EQ(a.Take(), (std::vector<Bytes>{entry(*worn, worn->wornAt, 0)}));
  a.Send(AsBytes(requests::BuildIdShort(kPacket0ACE, static_cast<uint16_t>(unworn->index))));
  EXPECT_EQ(a.Take(), (std::vector<Bytes>{entry(*unworn, 0, 1)}));
  a.Send(AsBytes(requests::BuildIdOnly(kPacket0A9C)));
  EXPECT_EQ(a.Take(), (std::vector<Bytes>{{0x9D, 0x0A, 0x00, 0x00}}));
  const std::string setIn = "sets item " + std::to_string(worn->index) + " (" + std::to_string(worn->itemNumber) + ")";
  EXPECT_NE(Log().find(setIn + " in the equipment set"), std::string::npos) << Log();
  EXPECT_NE(Log().find("swaps in the equipment set"), std::string::npos) << Log();
}

// Smith Bram lends his companions: the homunculus's record, its coming out and its skills, then
// the mercenary's record and skills, each skill a long record in the world file's order.
TEST_F(DemoServerTest, TheSmithLendsAHomunculusAndAMercenaryWithTheirSkills) {
  WorldClient a(*world, "first");
  ASSERT_TRUE(a.LogInAndEnter()) << Log();
  a.Take();
  const demoserver::WorldData& data = kestest::DemoWorldData();
  const demoserver::ActorData& smith = *data.FindActor("Smith Bram");
  ASSERT_TRUE(PickGuideOption(a, smith, "Lend me helpers"));
  std::vector<Bytes> sent = a.Take();
  std::erase_if(sent, [](const Bytes& p) {
    const uint16_t id = LoadLE16(p.data());
    return id != kPacketHomunculusInfo022E && id != kPacketHomunculusInfo0230 && id != kPacket0235 &&
           id != kPacketMercenaryInfo && id != kPacket029D;
  });
  ASSERT_EQ(sent.size(), 5u);
  constexpr size_t kSkillRecord = 37;
  EXPECT_EQ(LoadLE16(sent[0].data()), kPacketHomunculusInfo022E);
  ASSERT_EQ(sent[0].size(), 73u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[0].data() + 2)), data.homunculus.name);
  EXPECT_EQ(LoadLE16(sent[0].data() + 69), static_cast<uint16_t>(data.homunculus.skillPoints));
  ASSERT_EQ(sent[1].size(), 12u);
  EXPECT_EQ(sent[1][3], 0);  // out
  EXPECT_EQ(LoadLE32(sent[1].data() + 4), data.homunculus.id);
  const auto skillsOf = [&](const Bytes& list, const demoserver::WorldData::Companion& companion) {
    ASSERT_EQ(list.size(), 4 + kSkillRecord * companion.skills.size());
    EXPECT_EQ(LoadLE16(list.data() + 2), list.size());
    for (size_t i = 0; i < companion.skills.size(); ++i) {
      const uint8_t* record = list.data() + 4 + kSkillRecord * i;
      const demoserver::WorldData::CompanionSkill& skill = companion.skills[i];
      EXPECT_EQ(LoadLE16(record), skill.id) << i;
      EXPECT_EQ(static_cast<int32_t>(LoadLE32(record + 2)), skill.targetKind) << i;
      EXPECT_EQ(LoadLE16(record + 6), skill.level) << i;
      EXPECT_EQ(LoadLE16(record + 8), skill.spCost) << i;
      EXPECT_EQ(record[36], skill.upgradable) << i;
    }
  };
  EXPECT_EQ(LoadLE16(sent[2].data()), kPacket0235);
  skillsOf(sent[2], data.homunculus);
  EXPECT_EQ(LoadLE16(sent[3].data()), kPacketMercenaryInfo);
  ASSERT_EQ(sent[3].size(), 80u);
  EXPECT_EQ(LoadLE32(sent[3].data() + 2), data.mercenary.id);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[3].data() + 22)), data.mercenary.name);
  EXPECT_EQ(LoadLE16(sent[3].data() + 46), static_cast<uint16_t>(data.mercenary.level));
  EXPECT_EQ(LoadLE16(sent[4].data()), kPacket029D);
  skillsOf(sent[4], data.mercenary);
  EXPECT_NE(Log().find("is given the homunculus " + data.homunculus.name + " and the mercenary " + data.mercenary.name),
            std::string::npos)
      << Log();
}

TEST_F(DemoServerTest, APurchaseWithoutTheShopOpenGetsNoAnswer) {
  WorldClient a(*world, "first");
  ASSERT_TRUE(a.LogInAndEnter()) << Log();
  a.Take();
  a.Send(requests::BuildNpcBuy(std::vector<requests::ShopListEntry>{{0, 1, 501, 0, 0}}));
  EXPECT_TRUE(a.Take().empty());
}

TEST_F(DemoServerTest, TheStorageOpensWithItsListsAndTakesFromTheInventory) {
  WorldClient a(*world, "first");
  ASSERT_TRUE(a.LogInAndEnter()) << Log();
  a.Take();
  const demoserver::ActorData& guide = *kestest::DemoWorldData().FindActor("Guide Maren");
  ASSERT_FALSE(guide.stored.empty());
  ASSERT_TRUE(PickGuideOption(a, guide, "Storage"));
  const auto capacity = static_cast<int16_t>(guide.storageCapacity);
  const auto held = static_cast<int16_t>(guide.stored.size());
  EXPECT_EQ(
      a.Take(),
      (std::vector<Bytes>{
          serverpackets::CloseButtonPacket(guide.id), serverpackets::IllustrationPacket("", 255),
          serverpackets::StorageCountsPacket(held, capacity), serverpackets::ItemListStartPacket(2, guide.storageTitle),
          serverpackets::ItemListNormalPartPacket(2, guide.stored), serverpackets::ItemListEndPacket(2)}));
  struct Move {
    int16_t index;
    int32_t count;
    std::vector<uint16_t> answered;  // the ids of the answer
    int16_t storedCount;             // entries stored after
  };
  const serverpackets::ItemEntry potions = kestest::DemoWorldData().items.front();
  const Move moves[] = {
      {potions.index, 2, {0x00AF, 0x0A0A, 0x00F2}, static_cast<int16_t>(held + 1)},
      // Onto the stack just made: no new entry.
      {potions.index, 1, {0x00AF, 0x0A0A, 0x00F2}, static_cast<int16_t>(held + 1)},
      // The stack is gone from the inventory now; an index the player does not carry, none at all.
      {potions.index, 1, {}, static_cast<int16_t>(held + 1)},
      {999, 1, {}, static_cast<int16_t>(held + 1)},
      {static_cast<int16_t>(potions.index + 1), 0, {}, static_cast<int16_t>(held + 1)},
  };
  for (const Move& m : moves) {
    SCOPED_TRACE(std::to_string(m.index) + "x" + std::to_string(m.count));
    Bytes move = serverpackets::IdOnlyPacket(kPacketMoveToStorageRequest);
    serverpackets::Put16(move, static_cast<uint16_t>(m.index));
    serverpackets::Put32(move, static_cast<uint32_t>(m.count));
    a.Send(move);
    std::vector<uint16_t> ids;
    for (const Bytes& p : a.Take()) ids.push_back(IdOf(p));
    EXPECT_EQ(ids, m.answered);
    EXPECT_EQ(a.Player()->character->storage.size(), static_cast<size_t>(m.storedCount));
  }
  EXPECT_EQ(a.Player()->character->storage.back().count, potions.count);
  a.Send(serverpackets::IdOnlyPacket(kPacketStorageCloseRequest));
  EXPECT_EQ(a.Take(), (std::vector<Bytes>{serverpackets::StorageClosedPacket()}));
  // Closed: a move is not taken.
  Bytes move = serverpackets::IdOnlyPacket(kPacketMoveToStorageRequest);
  serverpackets::Put16(move, static_cast<uint16_t>(potions.index + 1));
  serverpackets::Put32(move, 1);
  a.Send(move);
  EXPECT_TRUE(a.Take().empty());
}

TEST_F(DemoServerTest, TheRefiningOffersItsMaterialsAndRaisesTheItem) {
  WorldClient a(*world, "first");
  ASSERT_TRUE(a.LogInAndEnter()) << Log();
  a.Take();
  const demoserver::ActorData& guide = *kestest::DemoWorldData().FindActor("Guide Maren");
  ASSERT_FALSE(guide.refineMaterials.empty());
  serverpackets::ItemEntry armour;
  for (const serverpackets::ItemEntry& e : kestest::DemoWorldData().equipment) {
    if (e.wornAt == 0 && armour.index == 0) armour = e;
  }
  ASSERT_NE(armour.index, 0) << "the world file gives nothing unworn to refine";
  auto put = [](uint16_t id, int16_t index) {
    Bytes p = serverpackets::IdOnlyPacket(id);
    serverpackets::Put16(p, static_cast<uint16_t>(index));
    return p;
  };
  const Bytes offered = serverpackets::RefineMaterialsPacket(armour.index, 0, guide.refineMaterials);
  // A put or an attempt before the window is open is not answered.
  a.Send(put(kPacketRefineItemPutRequest, armour.index));
  EXPECT_TRUE(a.Take().empty());
  ASSERT_TRUE(PickGuideOption(a, guide, "Refine"));
  EXPECT_EQ(a.Take(),
            (std::vector<Bytes>{serverpackets::CloseButtonPacket(guide.id), serverpackets::IllustrationPacket("", 255),
                                serverpackets::RefiningOpenPacket(), offered}));
  a.Send(put(kPacketRefineItemPutRequest, armour.index));
  EXPECT_EQ(a.Take(), std::vector<Bytes>{offered});
  a.Send(put(kPacketRefineItemPutRequest, 999));  // an index the player does not carry
  EXPECT_TRUE(a.Take().empty());
  Bytes attempt = put(kPacketRefineAttemptRequest, armour.index);
  serverpackets::Put32(attempt, guide.refineMaterials.front().itemNumber);
  serverpackets::Put8(attempt, 0);
  for (int level = armour.refine + 1; level <= armour.refine + 2; ++level) {
    a.Send(attempt);
    EXPECT_EQ(a.Take(), (std::vector<Bytes>{
                            serverpackets::RefineResultPacket(0, armour.index, static_cast<int16_t>(level)), offered}));
  }
  a.Send(serverpackets::IdOnlyPacket(kPacketRefiningCloseRequest));
  EXPECT_TRUE(a.Take().empty());
  a.Send(attempt);  // closed: not taken
  EXPECT_TRUE(a.Take().empty());
}

TEST_F(DemoServerTest, TheStallIsListedAsTheOwnShopWithASaleAtOnce) {
  WorldClient a(*world, "first");
  ASSERT_TRUE(a.LogInAndEnter()) << Log();
  a.Take();
  const demoserver::ActorData& guide = *kestest::DemoWorldData().FindActor("Guide Maren");
  const demoserver::ActorData::Stall& stall = guide.stall;
  ASSERT_NE(stall.itemNumber, 0) << "the world file gives the guide no stall";
  ASSERT_TRUE(PickGuideOption(a, guide, "Mind my stall"));
  const std::vector<Bytes> got = a.Take();
  ASSERT_EQ(got.size(), 4u);
  // The listing names the player as owner and shop, of the own kind, with an hour left.
  const Bytes& listing = got[2];
  ASSERT_GE(listing.size(), 17u + 63u);
  EXPECT_EQ(LoadLE16(listing.data()), 0x0A8D);
  EXPECT_EQ(LoadLE16(listing.data() + 2), listing.size());
  EXPECT_EQ(LoadLE32(listing.data() + 4), a.accountId);
  EXPECT_EQ(LoadLE32(listing.data() + 8), a.accountId);
  EXPECT_EQ(listing[12], 1);
  EXPECT_EQ(LoadLE32(listing.data() + 13), 3600000u);
  EXPECT_EQ(LoadLE32(listing.data() + 17), stall.price);
  EXPECT_EQ(static_cast<int16_t>(LoadLE16(listing.data() + 21)), stall.count);
  const int16_t index = static_cast<int16_t>(LoadLE16(listing.data() + 23));
  EXPECT_EQ(static_cast<int32_t>(LoadLE32(listing.data() + 26)), stall.itemNumber);
  // Fewer are sold than listed, so the stall stays open.
  EXPECT_EQ(got[3], serverpackets::ShopItemSoldPacket(index, stall.sold));
  EXPECT_LT(stall.sold, stall.count);
}

TEST_F(DemoServerTest, TheLightsOptionShowsTheNextLightOfItsRowInTurn) {
  WorldClient a(*world, "first");
  ASSERT_TRUE(a.LogInAndEnter()) << Log();
  a.Take();
  const demoserver::ActorData& guide = *kestest::DemoWorldData().FindActor("Guide Maren");
  ASSERT_GE(guide.lightKinds.size(), 2u) << "the world file gives the guide two lights";
  ASSERT_EQ(guide.talk.menu.front(), "Show me a light");
  // Every light of the row in turn, and the first again after the last.
  std::vector<int32_t> kinds = guide.lightKinds;
  kinds.push_back(guide.lightKinds[0]);
  for (const int32_t kind : kinds) {
    ASSERT_TRUE(PickGuideOption(a, guide, "Show me a light"));
    EXPECT_EQ(a.Take(), (std::vector<Bytes>{serverpackets::CloseButtonPacket(guide.id),
                                            serverpackets::IllustrationPacket("", 255),
                                            serverpackets::ActorEffectPacket(guide.id, kind)}))
        << kind;
  }
}

struct WorldFault {
  const char* name;
  const char* text;
  const char* message;
};
void PrintTo(const WorldFault& c, std::ostream* out) { *out << c.name; }

class DemoWorldFileFaults : public ::testing::TestWithParam<WorldFault> {};

TEST_P(DemoWorldFileFaults, AreRefusedWithTheirLine) {
  demoserver::WorldData data;
  std::string error;
  EXPECT_FALSE(demoserver::ParseWorld(GetParam().text, data, error));
  EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

constexpr const char* kWorldHead = "server\tS\nmap\tfield\t1\t1\t14\ncharacter\tA\t0\t0\t0\t0\t0\t0\n";

INSTANTIATE_TEST_SUITE_P(
    Rows, DemoWorldFileFaults,
    ::testing::Values(
        WorldFault{"UnknownKind", "# c\nweather\train\n", "line 2: no row kind \"weather\""},
        WorldFault{"StallSellingAll",
                   "actor\t1\tA\tnpc\t0\t0\t0\t1\t1\t0\t1\nmenu\tA\tStall\nstall\tA\tStall\t501\t3\t10\t3\n",
                   "line 3: value 6 (\"3\") is no number from 1 to 2"},
        WorldFault{"StallOffTheMenu",
                   "actor\t1\tA\tnpc\t0\t0\t0\t1\t1\t0\t1\nmenu\tA\tBye\nstall\tA\tStall\t501\t3\t10\t1\n",
                   "line 3: the option \"Stall\" is not on the actor's menu above"},
        WorldFault{"TooFewValues", "map\tfield\t1\t1\n", "line 1: a map row has 4 values, this one 3"},
        WorldFault{"NotANumber", "speed\tfast\n", "line 1: value 1 (\"fast\") is no number"},
        WorldFault{"MapNameWithAPath", "map\t..\\\\x\t1\t1\t14\n", "line 1: the map's name is not a plain name"},
        WorldFault{"CellOffThePackedRange", "actor\t1\tA\tnpc\t0\t0\t0\t1024\t1\t0\t1\n",
                   "line 1: value 7 (\"1024\") is no number from 0 to 1023"},
        WorldFault{"StepOfNoActor", "step\tNobody\trest\n", "line 1: no actor is named \"Nobody\""},
        WorldFault{"UnknownStep", "actor\t1\tA\tnpc\t0\t0\t0\t1\t1\t0\t1\nstep\tA\tdance\n",
                   "line 2: an actor's step is rest, walk, attack"},
        WorldFault{"AttackKindOffAByte", "actor\t1\tA\tnpc\t0\t0\t0\t1\t1\t0\t1\nstep\tA\tattack\t3\t256\n",
                   "line 2: value 4 (\"256\") is no number from 0 to 255"},
        WorldFault{"AttackWithTwoKinds", "actor\t1\tA\tnpc\t0\t0\t0\t1\t1\t0\t1\nstep\tA\tattack\t3\t10\t1\n",
                   "line 2: the step \"attack\" takes 4 values"},
        WorldFault{"EffectKindNoNumber", "actor\t1\tA\tnpc\t0\t0\t0\t1\t1\t0\t1\nstep\tA\teffect\tspin\n",
                   "line 2: value 3 (\"spin\") is no number"},
        WorldFault{"EffectWithTwoKinds", "actor\t1\tA\tnpc\t0\t0\t0\t1\t1\t0\t1\nstep\tA\teffect\t4\t5\n",
                   "line 2: the step \"effect\" takes 3 values"},
        WorldFault{"OnceMisspelt", "actor\t1\tA\tnpc\t0\t0\t0\t1\t1\t0\t1\nstep\tA\teffect\t809\tonse\n",
                   "line 2: the step \"effect\" takes 3 values, then \"once\" or nothing"},
        WorldFault{"OnceTwice", "actor\t1\tA\tnpc\t0\t0\t0\t1\t1\t0\t1\nstep\tA\trest\tonce\tonce\n",
                   "line 2: the step \"rest\" takes 2 values, then \"once\" or nothing"},
        WorldFault{"OnceBeforeTheValues", "actor\t1\tA\tnpc\t0\t0\t0\t1\t1\t0\t1\nstep\tA\twalk\tonce\t3\t4\n",
                   "line 2: value 3 (\"once\") is no number"},
        WorldFault{"SkillLevelNoNumber", "actor\t1\tA\tnpc\t0\t0\t0\t1\t1\t0\t1\nstep\tA\tskill\t28\tmuch\n",
                   "line 2: value 4 (\"much\") is no number"},
        WorldFault{"MenuWithAnEmptyOption", "actor\t1\tA\tnpc\t0\t0\t0\t1\t1\t0\t1\nmenu\tA\ta::b\n",
                   "line 2: a menu's options are not empty"},
        WorldFault{"AnswerToNoOption", "actor\t1\tA\tnpc\t0\t0\t0\t1\t1\t0\t1\nmenu\tA\ta:b\nanswer\tA\tc\tpage\n",
                   "line 3: the option \"c\" is not on the actor's menu above"},
        WorldFault{"TwoAnswers", "actor\t1\tA\tnpc\t0\t0\t0\t1\t1\t0\t1\nmenu\tA\ta\nanswer\tA\ta\tp\nreply\tA\ta\tq\n",
                   "line 4: a second answer to the option"},
        WorldFault{"UnitKindOffAByte", "unit\t1\t256\t1\t1\n", "line 1: value 2 (\"256\") is no number"},
        WorldFault{"WhisperOfNoActor", "whisper\tNobody\thi\n", "line 1: no actor is named \"Nobody\""},
        WorldFault{"WhisperTooLong",
                   "actor\t1\tA\tnpc\t0\t0\t0\t1\t1\t0\t1\nwhisper\tA\t"
                   "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww"
                   "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww"
                   "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww\n",
                   "line 2: what an actor whispers has 1 to 200 bytes"},
        WorldFault{"HealthAboveItsMaximum", "actor\t1\tA\tmonster\t0\t0\t0\t1\t1\t0\t1\nhealth\tA\t61\t60\n",
                   "line 2: an actor's health is at most its maximum"},
        WorldFault{"EmotionTheClientDoesNotShow", "actor\t1\tA\tnpc\t0\t0\t0\t1\t1\t0\t1\nemotion\tA\t93\n",
                   "line 2: value 2 (\"93\") is no number from 0 to 92"},
        WorldFault{"EmotionOfNoActor", "emotion\tNobody\t1\n", "line 1: no actor is named \"Nobody\""},
        WorldFault{"ShopOfNoOption", "actor\t1\tA\tnpc\t0\t0\t0\t1\t1\t0\t1\nmenu\tA\ta\nsells\tA\tb\n",
                   "line 3: the option \"b\" is not on the actor's menu above"},
        WorldFault{"StockOfNoActor", "stock\tNobody\t501\t0\t50\n", "line 1: no actor is named \"Nobody\""},
        WorldFault{"StorageTitleTooLong",
                   "actor\t1\tA\tnpc\t0\t0\t0\t1\t1\t0\t1\nmenu\tA\ta\nstorage\tA\ta\t0123456789012345678901234\t600\n",
                   "line 3: a storage's title has 1 to 24 bytes"},
        WorldFault{"StorageWithoutRoom", "actor\t1\tA\tnpc\t0\t0\t0\t1\t1\t0\t1\nmenu\tA\ta\nstorage\tA\ta\tBox\t0\n",
                   "line 3: value 4 (\"0\") is no number"},
        WorldFault{"ThirdQuickItem", "quickitem\t501\nquickitem\t502\nquickitem\t503\n",
                   "line 3: the quick slots hold two items"},
        WorldFault{"RetiringKeyTooShort", "retiring\told\tGrey\t0\t0\t0\t0\t0\t0\t12345\n",
                   "line 1: a deletion key has 6 characters"},
        WorldFault{"SecondRetiringOfAnAccount",
                   "retiring\told\tGrey\t0\t0\t0\t0\t0\t0\t123456\nretiring\told\tMoss\t0\t0\t0\t0\t0\t0\t123456\n",
                   "line 2: a second retiring character of that account"},
        WorldFault{"LightNoNumber", "actor\t1\tA\tnpc\t0\t0\t0\t1\t1\t0\t1\nmenu\tA\ta\nlights\tA\ta\t8::54\n",
                   "line 3: a light is an effect number"},
        WorldFault{"LightOffTheMenu", "actor\t1\tA\tnpc\t0\t0\t0\t1\t1\t0\t1\nmenu\tA\ta\nlights\tA\tb\t8\n",
                   "line 3: the option \"b\" is not on the actor's menu above"},
        WorldFault{"AnItemOnAWornIndex", "equip\t2\t1201\t5\t02\t02\t3\nitem\t2\t501\t0\t3\n",
                   "line 2: inventory index 2 is taken by a row above"},
        WorldFault{"TwoItemsOnOneIndex", "item\t4\t501\t0\t3\nitem\t4\t909\t3\t1\n",
                   "line 2: inventory index 4 is taken by a row above"},
        WorldFault{"LookOfNoEquipment", "equip\t2\t1201\t5\t02\t02\t3\nlook\t3\t2\n",
                   "line 2: no equip row above has index 3"},
        WorldFault{"LookOffTwoBytes", "equip\t2\t1201\t5\t02\t02\t3\nlook\t2\t65536\n",
                   "line 2: value 2 (\"65536\") is no number from 0 to 65535"},
        WorldFault{"CompanionOfNoKind", "companion\tdragon\t1\t1\t0\tPuff\n",
                   "line 1: a companion is a homunculus or a mercenary"},
        WorldFault{"CompanionNameTooLong", "companion\thomunculus\t1\t1\t0\t012345678901234567890123\n",
                   "line 1: a companion's name has 1 to 23 bytes"},
        WorldFault{"CompanionSkillRaisedTwice", "companionskill\tmercenary\t8201\t1\t3\t8\t2\n",
                   "line 1: value 6 (\"2\") is no number from 0 to 1"},
        WorldFault{"NoMap", "server\tS\n", "no map row"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DemoWorldFile, TheCommittedWorldReads) {
  demoserver::WorldData data;
  std::string error;
  ASSERT_TRUE(demoserver::ReadWorldFile(kestest::DemoWorldFile(), data, error)) << error;
  EXPECT_FALSE(data.actors.empty());
  std::string head = kWorldHead;
  EXPECT_TRUE(demoserver::ParseWorld(head, data, error)) << error;
}

TEST(DemoWorldFile, AnAttacksKindOfBlowIsAPlainOneUnlessGiven) {
  demoserver::WorldData data;
  std::string error;
  const std::string text = std::string(kWorldHead) +
                           "actor\t1\tA\tmonster\t0\t0\t0\t1\t1\t0\t1\nstep\tA\tattack\t3\nstep\tA\tattack\t4\t10\n";
  ASSERT_TRUE(demoserver::ParseWorld(text, data, error)) << error;
  const std::vector<demoserver::ActorStep>& steps = data.FindActor("A")->steps;
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].damage, 3);
  EXPECT_EQ(steps[0].actionType, 0);
  EXPECT_EQ(steps[1].damage, 4);
  EXPECT_EQ(steps[1].actionType, 10);
}

// The cell "once" after a step's values marks it; a line said that is the word alone is no mark.
TEST(DemoWorldFile, AStepMarkedOnceKeepsItsValues) {
  demoserver::WorldData data;
  std::string error;
  const std::string text = std::string(kWorldHead) +
                           "actor\t1\tA\tmonster\t0\t0\t0\t1\t1\t0\t1\n"
                           "step\tA\teffect\t809\tonce\nstep\tA\teffect\t809\nstep\tA\tattack\t3\tonce\n"
                           "step\tA\tattack\t3\t10\tonce\nstep\tA\tsay\tonce\nstep\tA\tsay\tonce\tonce\n"
                           "step\tA\trest\tonce\n";
  ASSERT_TRUE(demoserver::ParseWorld(text, data, error)) << error;
  const std::vector<demoserver::ActorStep>& steps = data.FindActor("A")->steps;
  struct Expected {
    int32_t effect, damage;
    uint8_t actionType;
    const char* text;
    bool once;
  };
  const Expected expected[] = {{809, 0, 0, "", true}, {809, 0, 0, "", false},   {0, 3, 0, "", true},
                               {0, 3, 10, "", true},  {0, 0, 0, "once", false}, {0, 0, 0, "once", true},
                               {0, 0, 0, "", true}};
  ASSERT_EQ(steps.size(), std::size(expected));
  for (size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(steps[i].effect, expected[i].effect) << "row " << i;
    EXPECT_EQ(steps[i].damage, expected[i].damage) << "row " << i;
    EXPECT_EQ(steps[i].actionType, expected[i].actionType) << "row " << i;
    EXPECT_EQ(steps[i].text, expected[i].text) << "row " << i;
    EXPECT_EQ(steps[i].once, expected[i].once) << "row " << i;
  }
}

// The packets of the ids among those taken, in order.
std::vector<Bytes> DemoSkillPackets(std::vector<Bytes> taken) {
  std::vector<Bytes> kept;
  for (Bytes& p : taken) {
    const uint16_t id = IdOf(p);
    const bool points = id == 0x00B0 && p.size() >= 4 && LoadLE16(p.data() + 2) == 12;
    if (id == 0x010F || id == 0x010E || points) kept.push_back(std::move(p));
  }
  return kept;
}

Bytes DemoSkillRaise(uint16_t skill) {
  Bytes raise = serverpackets::IdOnlyPacket(kPacketSkillRaiseRequest);
  serverpackets::Put16(raise, skill);
  return raise;
}

TEST_F(DemoServerTest, TheBasicSkillIsRaisedOnceByTheOnePoint) {
  WorldClient a(*world, "first");
  ASSERT_TRUE(a.LogInAndEnter()) << Log();
  serverpackets::SkillEntry basic{.id = 1, .name = "NV_BASIC", .raisable = 1};
  // The bar's heal is known too, aimed at a friend.
  const serverpackets::SkillEntry heal{.id = 28, .kind = 16, .level = 1, .spCost = 13, .range = 9, .name = "AL_HEAL"};
  EXPECT_EQ(DemoSkillPackets(a.Take()), (std::vector<Bytes>{serverpackets::SkillListPacket({basic, heal}),
                                                            serverpackets::PlayerStatusPacket(12, 1)}));
  // Another skill is not the player's: nothing happens, and the point stays.
  a.Send(DemoSkillRaise(2));
  EXPECT_TRUE(DemoSkillPackets(a.Take()).empty());
  a.Send(DemoSkillRaise(1));
  basic.level = 1;
  EXPECT_EQ(DemoSkillPackets(a.Take()),
            (std::vector<Bytes>{serverpackets::PlayerStatusPacket(12, 0), serverpackets::SkillRaisedPacket(basic)}));
  EXPECT_NE(Log().find("raises skill 1 to 1"), std::string::npos);
  // The walk reads the request back from the log.
  EXPECT_NE(Log().find("got 12 01 01 00"), std::string::npos);
  // No point is left for a second raise.
  a.Send(DemoSkillRaise(1));
  EXPECT_TRUE(DemoSkillPackets(a.Take()).empty());
}

// The bar's heal used on a character on the map is shown to the caster and to those who see it;
// another skill, a level the player lacks or a target not on the map is refused silently.
TEST_F(DemoServerTest, TheHealUsedOnACharacterOnTheMapIsShownElseRefused) {
  WorldClient a(*world, "first");
  ASSERT_TRUE(a.LogInAndEnter()) << Log();
  WorldClient b(*world, "second");
  ASSERT_TRUE(b.LogInAndEnter()) << Log();
  a.Take();
  b.Take();
  const uint32_t wanderer = kestest::DemoWorldData().FindActor("Wanderer")->id;
  const auto use = [](uint16_t level, uint16_t skill, uint32_t target) {
    Bytes p = serverpackets::IdOnlyPacket(kPacketSkillOnTargetRequest);
    serverpackets::Put16(p, level);
    serverpackets::Put16(p, skill);
    serverpackets::Put32(p, target);
    return p;
  };
  const auto refused = [](uint16_t skill) {
    Bytes p = serverpackets::IdOnlyPacket(0x0110);
    serverpackets::Put16(p, skill);
    serverpackets::Put32(p, 0);
    serverpackets::Put32(p, 0);
    serverpackets::Put8(p, 1);
    serverpackets::Put8(p, 0);
    return p;
  };
  struct Case {
    uint16_t level, skill;
    uint32_t target;
    bool healed;
  };
  const Case cases[] = {
      {1, 28, wanderer, true},  {1, 28, a.accountId, true}, {1, 28, b.accountId, true}, {2, 28, wanderer, false},
      {0, 28, wanderer, false}, {1, 29, wanderer, false},   {1, 28, 99999999u, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.skill) + " on " + std::to_string(c.target) + " at " + std::to_string(c.level));
    a.Send(use(c.level, c.skill, c.target));
    std::vector<Bytes> answers;
    for (Bytes& p : a.Take()) {
      if (IdOf(p) == 0x09CB || IdOf(p) == 0x0110) answers.push_back(std::move(p));
    }
    const Bytes shown = serverpackets::SkillUsePacket(28, 60, c.target, a.accountId, 1);
    EXPECT_EQ(answers, std::vector<Bytes>{c.healed ? shown : refused(c.skill)});
    if (c.healed) {
      EXPECT_EQ(b.Find(0x09CB), shown);
    }
    b.Take();
  }
  // The walk reads the request back from the log.
  EXPECT_NE(Log().find("got 38 04 01 00 1C 00"), std::string::npos);
}

TEST_F(DemoServerTest, LeavingTheGameIsLetGoByAnswerZero) {
  WorldClient a(*world, "first");
  ASSERT_TRUE(a.LogInAndEnter()) << Log();
  a.Take();
  a.Send(Bytes{0x8A, 0x01, 0x00, 0x00});
  EXPECT_EQ(a.Find(0x018B), (Bytes{0x8B, 0x01, 0x00, 0x00}));
  EXPECT_NE(Log().find("got 8A 01 00 00"), std::string::npos);
  EXPECT_NE(Log().find("leaves the game"), std::string::npos);
}

TEST_F(DemoServerTest, TheMapEntryBringsTheAchievementsAndAWaitingRewardIsGrantedOnce) {
  WorldClient a(*world, "first");
  ASSERT_TRUE(a.LogIn());
  ASSERT_TRUE(a.Enter());
  std::vector<Bytes> entry = a.Take();
  const auto list = std::find_if(entry.begin(), entry.end(), [](const Bytes& p) { return IdOf(p) == 0x0A23; });
  ASSERT_NE(list, entry.end());
  constexpr size_t kEntries = 22, kEntry = 50;
  ASSERT_EQ(list->size(), kEntries + 4 * kEntry);
  EXPECT_EQ(LoadLE16(list->data() + 2), list->size());
  EXPECT_EQ(LoadLE32(list->data() + 4), 4u);
  EXPECT_EQ(LoadLE32(list->data() + kEntries + kEntry), 1002u);
  EXPECT_EQ((*list)[kEntries + kEntry + 4], 1);      // completed
  EXPECT_EQ((*list)[kEntries + 2 * kEntry - 1], 0);  // its reward waits
  auto ask = [](uint32_t id) {
    Bytes p = serverpackets::IdOnlyPacket(0x0A25);
    serverpackets::Put32(p, id);
    return p;
  };
  a.Send(ask(1002));
  const std::vector<Bytes> granted = a.Take();
  ASSERT_EQ(granted.size(), 2u);
  EXPECT_EQ(granted[0], (Bytes{0x26, 0x0A, 0, 0xEA, 0x03, 0, 0}));
  ASSERT_EQ(granted[1].size(), 66u);
  EXPECT_EQ(LoadLE32(granted[1].data() + 16), 1002u);
  EXPECT_EQ(granted[1][65], 1);  // the reward taken
  EXPECT_NE(Log().find("takes the reward of achievement 1002"), std::string::npos);
  // A second time, and an achievement not completed, are refused.
  for (uint32_t id : {1002u, 1001u}) {
    a.Send(ask(id));
    const Bytes refused = {0x26, 0x0A, 1, static_cast<uint8_t>(id & 0xFF), static_cast<uint8_t>(id >> 8), 0, 0};
    EXPECT_EQ(a.Take(), std::vector<Bytes>{refused});
  }
}

TEST_F(DemoServerTest, APacketTheClientWouldFrameOtherwiseIsNotSent) {
  Connection c(1, "test");
  // 0x0A02 is four bytes long at the client: two alone would swallow the next packet's start.
  c.Send(Bytes{0x02, 0x0A});
  EXPECT_TRUE(c.Outbox().empty());
  EXPECT_EQ(c.MisframedSends(), 1);
  const Bytes whole = {0x02, 0x0A, 0, 0};
  Bytes two = whole;
  two.insert(two.end(), whole.begin(), whole.end());
  c.Send(two);
  EXPECT_EQ(c.Outbox(), two);
  EXPECT_EQ(c.MisframedSends(), 1);
}

// The guild's skill page: the points at 4, then 37 bytes a skill (id, level at 6, raisable at 36).
struct DemoGuildSkillRow {
  uint16_t id;
  uint16_t level;
  uint8_t raisable;
  bool operator==(const DemoGuildSkillRow&) const = default;
};

std::vector<DemoGuildSkillRow> DemoGuildSkillRows(const Bytes& page) {
  std::vector<DemoGuildSkillRow> rows;
  for (size_t at = 6; at + 37 <= page.size(); at += 37) {
    rows.push_back({LoadLE16(page.data() + at), LoadLE16(page.data() + at + 6), page[at + 36]});
  }
  return rows;
}

TEST_F(DemoServerTest, TheGuildsSkillPageListsTwoSkillsAndItsPointRaisesTheSecond) {
  WorldClient a(*world, "first");
  ASSERT_TRUE(a.LogInAndEnter()) << Log();
  a.Take();
  Bytes ask = serverpackets::IdOnlyPacket(kPacketGuildPageRequest);
  serverpackets::Put32(ask, 3);
  a.Send(ask);
  const Bytes page = a.Find(kPacketGuildSkillList);
  ASSERT_EQ(page.size(), 6u + 2 * 37) << Log();
  EXPECT_EQ(LoadLE16(page.data() + 4), 1) << "one skill point";
  EXPECT_EQ(DemoGuildSkillRows(page), (std::vector<DemoGuildSkillRow>{{10000, 1, 0}, {10001, 0, 1}}));
  const int32_t ownPoints = a.Player()->skillPoints;
  struct RaiseCase {
    uint16_t skill;
    bool answered;
  };
  // The learned skill cannot be raised; the second can, once; the player's own points stay.
  for (const RaiseCase& c : {RaiseCase{10000, false}, RaiseCase{10001, true}, RaiseCase{10001, false}}) {
    Bytes raise = serverpackets::IdOnlyPacket(kPacketSkillRaiseRequest);
    serverpackets::Put16(raise, c.skill);
    a.Send(raise);
    const Bytes again = a.Find(kPacketGuildSkillList);
    EXPECT_EQ(!again.empty(), c.answered) << c.skill;
    if (!again.empty()) {
      EXPECT_EQ(LoadLE16(again.data() + 4), 0);
      EXPECT_EQ(DemoGuildSkillRows(again), (std::vector<DemoGuildSkillRow>{{10000, 1, 0}, {10001, 1, 0}}));
    }
  }
  EXPECT_EQ(a.Player()->skillPoints, ownPoints);
}

// The tests' control (--control-port): each line carried out on the world, answered by one line.
struct ControlCase {
  const char* line;
  const char* answer;
};

class DemoControlTest : public DemoServerTest, public ::testing::WithParamInterface<std::vector<ControlCase>> {};

// The lines run in turn on one world: the answers say which step of the routine each ran.
TEST_P(DemoControlTest, AnswersEachLineInTurn) {
  WorldClient a(*world, "controller");
  ASSERT_TRUE(a.LogInAndEnter()) << Log();
  for (const ControlCase& c : GetParam()) EXPECT_EQ(demoserver::DemoControl::Carry(*world, c.line), c.answer) << c.line;
}

INSTANTIATE_TEST_SUITE_P(Lines, DemoControlTest,
                         ::testing::Values(
                             // By name, by id, by a kind further on: the routine goes on from the step run last.
                             std::vector<ControlCase>{{"ping", "ok"},
                                                      {"step Bloblet", "ok step 120001 0 cast"},
                                                      {"step 120001", "ok step 120001 1 attack"},
                                                      {"step Bloblet effect", "ok step 120001 4 effect"},
                                                      {"step Bloblet cast", "ok step 120001 0 cast"},
                                                      {"step Guide Maren effect", "ok step 110001 0 effect"},
                                                      {"step Guide Maren effect", "ok step 110001 4 effect"},
                                                      {"step Guide Maren", "ok step 110001 5 effect"}},
                             // What names nothing is an error, and changes nothing.
                             std::vector<ControlCase>{
                                 {"pong", "error unknown command \"pong\""},
                                 {"", "error unknown command \"\""},
                                 {"step", "error unknown command \"step\""},
                                 {"step Nobody", "error no actor \"Nobody\""},
                                 {"step 99999999999", "error no actor \"99999999999\""},
                                 {"step Bloblet fly", "error no actor \"Bloblet fly\""},
                                 {"step Guide Maren attack", "error Guide Maren has no step attack"},
                                 {"step Bloblet", "ok step 120001 0 cast"}}));

// What the control asks for reaches the player at once, as the beat's step would; the beats then
// leave that actor to the control, and the others go on.
TEST_F(DemoServerTest, AStepAskedForComesAtOnceAndTheBeatsLeaveTheActorBe) {
  const demoserver::ActorData& bloblet = *kestest::DemoWorldData().FindActor("Bloblet");
  WorldClient a(*world, "controller");
  ASSERT_TRUE(a.LogInAndEnter()) << Log();
  a.Take();
  ASSERT_EQ(demoserver::DemoControl::Carry(*world, "step Bloblet attack"), "ok step 120001 1 attack");
  const Bytes blow = a.Find(kPacket08C8);
  EXPECT_EQ(bloblet.steps[1].actionType, 10) << "a critical blow, which bursts in flares on the player";
  EXPECT_EQ(blow, serverpackets::ActorActionPacket(bloblet.id, a.accountId, bloblet.steps[1].damage, 1,
                                                   bloblet.steps[1].actionType));
  // A round of beats: the wanderer walks off by the first, the monster casts nothing more until
  // asked, and then goes on with the cast at the cell beside the player.
  const demoserver::ActorData& wanderer = *kestest::DemoWorldData().FindActor("Wanderer");
  const demoserver::ActorStep& next = bloblet.steps[2];
  ASSERT_EQ(next.action, demoserver::ActorStep::Action::kCastAtCell);
  const demoserver::Mover& player = a.Player()->mover;
  const Bytes atCell = serverpackets::GroundCastPacket(bloblet.id, static_cast<uint16_t>(player.x + 1),
                                                       static_cast<uint16_t>(player.y), next.skill, next.castMs);
  constexpr uint32_t kBeat = 100;
  world->SetBeatMs(kBeat);
  bool walked = false, castByTheBeat = false;
  for (size_t beat = 0; beat < bloblet.steps.size(); ++beat) {
    Advance(kBeat);
    for (const Bytes& p : a.Take()) {
      walked = walked || (p.size() >= 6 && LoadLE32(p.data() + 2) == wanderer.id && IdOf(p) == 0x86);
      castByTheBeat = castByTheBeat || (p.size() >= 6 && LoadLE32(p.data() + 2) == bloblet.id);
    }
  }
  EXPECT_TRUE(walked) << "the others go on by the beat";
  EXPECT_FALSE(castByTheBeat) << "the monster waits for the control";
  ASSERT_EQ(demoserver::DemoControl::Carry(*world, "step Bloblet"), "ok step 120001 2 castcell");
  EXPECT_EQ(a.Find(IdOf(atCell)), atCell);
}

// Steps marked once, on a world of the test's own: its actor Shade (id 7) three cells east of the
// start, with the routine of the given step rows.
class DemoOnceStepTest : public DemoServerTest {
 protected:
  static constexpr uint32_t kShadeId = 7;
  static constexpr uint32_t kBeat = 100;

  void MakeShade(const std::string& steps) {
    demoserver::WorldData data;
    std::string error;
    const std::string text = std::string(kWorldHead) + "actor\t7\tShade\tnpc\t0\t0\t0\t4\t1\t0\t1\n" + steps;
    ASSERT_TRUE(demoserver::ParseWorld(text, data, error)) << error;
    auto map = std::make_unique<demoserver::DemoMap>();
    ASSERT_TRUE(map->LoadFromBytes(TestMap()));
    world = std::make_unique<DemoWorld>(std::move(data), std::move(map));
    world->SetLog([this](const std::string& line) { log.push_back(line); });
    world->SetNow(now);
    world->SetBeatMs(0);
  }
  // The effects Shade showed the client (809 or 810), in order, since its last look.
  std::vector<int32_t> Shown(WorldClient& client) {
    std::vector<int32_t> shown;
    for (const Bytes& p : client.Take()) {
      for (const int32_t effect : {809, 810}) {
        if (p == serverpackets::ActorEffectPacket(kShadeId, effect)) shown.push_back(effect);
      }
    }
    return shown;
  }
  // What each of that many beats showed of Shade's effects (0: none).
  std::vector<int32_t> ShownByBeats(WorldClient& client, size_t beats) {
    world->SetBeatMs(kBeat);
    std::vector<int32_t> shown;
    for (size_t beat = 0; beat < beats; ++beat) {
      Advance(kBeat);
      const std::vector<int32_t> effects = Shown(client);
      shown.push_back(effects.empty() ? 0 : effects.front());
      EXPECT_LE(effects.size(), 1u) << "beat " << beat;
    }
    world->SetBeatMs(0);
    return shown;
  }
  // The player leaves the map and the world is empty a beat; another player comes.
  void ComesAnew(WorldClient& gone, WorldClient& next) {
    gone.Connect();
    Advance(kBeat);
    ASSERT_TRUE(next.LogInAndEnter()) << Log();
    next.Take();
  }
};

// The first round plays it; later rounds and the rounds of whoever comes after rest its beat, and
// the other step keeps its beat.
TEST_F(DemoOnceStepTest, TheBeatsPlayItInTheFirstRoundAlone) {
  MakeShade("step\tShade\teffect\t809\tonce\nstep\tShade\teffect\t810\n");
  WorldClient a(*world, "first");
  ASSERT_TRUE(a.LogInAndEnter()) << Log();
  a.Take();
  EXPECT_EQ(ShownByBeats(a, 6), (std::vector<int32_t>{809, 810, 0, 810, 0, 810}));
  WorldClient b(*world, "second");
  ComesAnew(a, b);
  EXPECT_EQ(ShownByBeats(b, 4), (std::vector<int32_t>{0, 810, 0, 810}));
}

// The control's ask for it counts as its one time: the beats of the rounds after pass over it.
TEST_F(DemoOnceStepTest, AnAskIsItsOneTimeForTheBeatsToo) {
  MakeShade("step\tShade\teffect\t809\tonce\nstep\tShade\teffect\t810\n");
  WorldClient a(*world, "first");
  ASSERT_TRUE(a.LogInAndEnter()) << Log();
  a.Take();
  EXPECT_EQ(demoserver::DemoControl::Carry(*world, "step Shade effect"), "ok step 7 0 effect");
  EXPECT_EQ(Shown(a), std::vector<int32_t>{809});
  WorldClient b(*world, "second");
  ComesAnew(a, b);
  EXPECT_EQ(ShownByBeats(b, 4), (std::vector<int32_t>{0, 810, 0, 810}));
}

struct OnceAsk {
  const char* line;
  const char* answer;
  std::vector<int32_t> shown;
};
struct OnceAskCase {
  const char* name;
  const char* steps;
  std::vector<OnceAsk> asks;
};
void PrintTo(const OnceAskCase& c, std::ostream* out) { *out << c.name; }

class DemoOnceAskTest : public DemoOnceStepTest, public ::testing::WithParamInterface<OnceAskCase> {};

// The lines in turn on one world: what each answers and what it showed.
TEST_P(DemoOnceAskTest, AnswersAndShowsInTurn) {
  MakeShade(GetParam().steps);
  WorldClient a(*world, "controller");
  ASSERT_TRUE(a.LogInAndEnter()) << Log();
  a.Take();
  for (const OnceAsk& ask : GetParam().asks) {
    EXPECT_EQ(demoserver::DemoControl::Carry(*world, ask.line), ask.answer) << ask.line;
    EXPECT_EQ(Shown(a), ask.shown) << ask.line;
  }
}

constexpr const char* kOnceFirst = "step\tShade\teffect\t809\tonce\nstep\tShade\teffect\t810\n";

INSTANTIATE_TEST_SUITE_P(Lines, DemoOnceAskTest,
                         ::testing::Values(
                             // Asked by its kind it plays; the next ask of the kind finds the other step of it, and the
                             // plain next step rests on it.
                             OnceAskCase{"ByItsKind",
                                         kOnceFirst,
                                         {{"step Shade effect", "ok step 7 0 effect", {809}},
                                          {"step Shade effect", "ok step 7 1 effect", {810}},
                                          {"step Shade effect", "ok step 7 1 effect", {810}},
                                          {"step Shade", "ok step 7 0 rest", {}},
                                          {"step Shade", "ok step 7 1 effect", {810}}}},
                             // Run on the way to another kind it is passed over, its one time kept for its own ask.
                             OnceAskCase{
                                 "PassedOnTheWay",
                                 "step\tShade\teffect\t810\nstep\tShade\teffect\t809\tonce\nstep\tShade\tsay\thi\n",
                                 {{"step Shade say", "ok step 7 2 say", {810}},
                                  {"step Shade effect", "ok step 7 0 effect", {810}},
                                  {"step Shade effect", "ok step 7 1 effect", {809}},
                                  {"step Shade", "ok step 7 2 say", {}},
                                  {"step Shade", "ok step 7 0 effect", {810}},
                                  {"step Shade", "ok step 7 1 rest", {}}}},
                             // The plain next step plays it too; then no step of its kind is left to ask for.
                             OnceAskCase{"ByTheNextStep",
                                         "step\tShade\teffect\t809\tonce\nstep\tShade\tsay\thi\n",
                                         {{"step Shade", "ok step 7 0 effect", {809}},
                                          {"step Shade effect", "error Shade played its step effect once", {}},
                                          {"step Shade say", "ok step 7 1 say", {}},
                                          {"step Shade say", "ok step 7 1 say", {}}}}),
                         [](const auto& info) { return std::string(info.param.name); });

// One line to the control and its answer (empty when none came in time).
std::string AskTheControl(plat::TcpSocket& control, const std::string& line) {
  control.Send(line.data(), line.size());
  std::string answer;
  for (int i = 0; i < 500 && answer.find('\n') == std::string::npos; ++i) {
    char byte = 0;
    if (control.WaitReadable(10) != plat::SocketReady::Ready) continue;
    const plat::SocketResult r = control.Recv(&byte, 1);
    if (r.status == plat::SocketStatus::Ok && r.bytes == 1) answer += byte;
    else if (r.status != plat::SocketStatus::WouldBlock) break;
  }
  return answer;
}

// The control is off unless the server opens it; on its port of 127.0.0.1 each line is answered
// once carried out, an unknown one with an error, and a line too long with an error and the close.
TEST(DemoServerSockets, TheControlIsOffUnlessOpenedAndAnswersItsLines) {
  auto world = kestest::MakeDemoWorld(TestMap());
  ASSERT_NE(world, nullptr);
  demoserver::DemoServer server(std::move(world));
  EXPECT_EQ(server.ControlPort(), 0);
  ASSERT_TRUE(server.ListenControl(0));
  ASSERT_NE(server.ControlPort(), 0);
  ASSERT_NE(server.ControlPort(), server.Port());
  ASSERT_TRUE(server.Start());
  plat::TcpSocket control;
  ASSERT_TRUE(control.Create() && control.SetNonBlocking());
  control.Connect("127.0.0.1", server.ControlPort());
  ASSERT_EQ(control.WaitWritable(5000), plat::SocketReady::Ready);
  EXPECT_EQ(AskTheControl(control, "ping\r\n"), "ok\n");
  EXPECT_EQ(AskTheControl(control, "step Bloblet attack\n"), "ok step 120001 1 attack\n");
  EXPECT_EQ(AskTheControl(control, "lights Guide Maren 54\n"), "ok lights 110001 54\n");
  EXPECT_EQ(AskTheControl(control, "lights Guide Maren 7\n"), "error Guide Maren has no light 7\n");
  EXPECT_EQ(AskTheControl(control, "lights Nobody 8\n"), "error no actor \"Nobody 8\"\n");
  EXPECT_EQ(AskTheControl(control, "fly\n"), "error unknown command \"fly\"\n");
  const std::string tooLong(demoserver::DemoControl::kMaxLineBytes + 1, 'x');
  EXPECT_EQ(AskTheControl(control, tooLong + "\n"), "error a line is at most 256 bytes\n");
  EXPECT_EQ(AskTheControl(control, "ping\n"), "") << "the controller is closed";
  // A line without its end is bounded too.
  plat::TcpSocket second;
  ASSERT_TRUE(second.Create() && second.SetNonBlocking());
  second.Connect("127.0.0.1", server.ControlPort());
  ASSERT_EQ(second.WaitWritable(5000), plat::SocketReady::Ready);
  EXPECT_EQ(AskTheControl(second, std::string(3 * demoserver::DemoControl::kMaxLineBytes, 'y')),
            "error a line is at most 256 bytes\n");
  server.Stop();
}

// The guide's barter market lists its offers (0x0B0E, unlimited, the row as key); an exchange of
// one potion (0x0B0F as the client builds it, paying from the Jellopy entry) takes two Jellopy and
// gives the potion. Her box of luck opens (0x0A4E); making from the Jellopy entry (0x0A4F) answers
// result 0 (0x0A50) and gives one box item.
TEST_F(DemoServerTest, TheBarterMarketTradesAndTheLuckBoxMakes) {
  WorldClient a(*world, "first");
  ASSERT_TRUE(a.LogInAndEnter()) << Log();
  a.Take();
  const demoserver::WorldData& data = kestest::DemoWorldData();
  const demoserver::ActorData& guide = *data.FindActor("Guide Maren");
  ASSERT_EQ(data.barterOffers.size(), 2u);
  const demoserver::WorldData::BarterOffer& potion = data.barterOffers.front();
  ASSERT_TRUE(PickGuideOption(a, guide, "Barter"));
  const std::vector<Bytes> opened = a.Take();
  ASSERT_FALSE(opened.empty());
  const Bytes& list = opened.back();
  ASSERT_EQ(list.size(), 4u + 25u * 2u);
  EXPECT_EQ(list[0] | (list[1] << 8), 0x0B0E);
  // The control opens the same market, and the box, at once; an actor without them refuses.
  EXPECT_EQ(demoserver::DemoControl::Carry(*world, "open Guide Maren barter"), "ok barter 1");
  EXPECT_EQ(a.Take(), (std::vector<Bytes>{list}));
  EXPECT_EQ(demoserver::DemoControl::Carry(*world, "open Guide Maren luckbox"), "ok luckbox 1");
  ASSERT_EQ(a.Take().size(), 1u);
  EXPECT_EQ(demoserver::DemoControl::Carry(*world, "open Styling Corner barter").rfind("error", 0), 0u);
  EXPECT_EQ(list[4] | (list[5] << 8), potion.itemNumber);
  EXPECT_EQ(list[9], 0xFF) << "an unlimited offer";
  const auto gel = std::find_if(a.Player()->character->items.begin(), a.Player()->character->items.end(),
                                [&](const serverpackets::ItemEntry& e) { return e.itemNumber == potion.priceItem; });
  ASSERT_NE(gel, a.Player()->character->items.end());
  const int16_t gelIndex = gel->index;
  const int16_t gelHeld = gel->count;
  Bytes exchange = {0x0F, 0x0B, 18, 0};
  serverpackets::Put32(exchange, static_cast<uint32_t>(potion.itemNumber));
  serverpackets::Put32(exchange, 1);
  serverpackets::Put16(exchange, static_cast<uint32_t>(gelIndex));
  serverpackets::Put32(exchange, 1);
  a.Send(exchange);
  std::vector<uint16_t> ids;
  for (const Bytes& p : a.Take()) ids.push_back(static_cast<uint16_t>(p[0] | (p[1] << 8)));
  EXPECT_EQ(ids, (std::vector<uint16_t>{0x00AF, 0x0A37}));
  ASSERT_TRUE(PickGuideOption(a, guide, "Box of Luck"));
  const std::vector<Bytes> box = a.Take();
  ASSERT_FALSE(box.empty());
  Bytes openBox = {0x4E, 0x0A};
  serverpackets::Put32(openBox, static_cast<uint32_t>(guide.luckBoxItem));
  EXPECT_EQ(box.back(), openBox);
  Bytes make = {0x4F, 0x0A, 12, 0};
  serverpackets::Put32(make, static_cast<uint32_t>(guide.luckBoxItem));
  serverpackets::Put16(make, static_cast<uint32_t>(gelIndex));
  serverpackets::Put16(make, 3);
  a.Send(make);
  ids.clear();
  for (const Bytes& p : a.Take()) ids.push_back(static_cast<uint16_t>(p[0] | (p[1] << 8)));
  EXPECT_EQ(ids, (std::vector<uint16_t>{0x00AF, 0x0A50, 0x0A37}));
  const auto left = std::find_if(a.Player()->character->items.begin(), a.Player()->character->items.end(),
                                 [&](const serverpackets::ItemEntry& e) { return e.index == gelIndex; });
  ASSERT_NE(left, a.Player()->character->items.end());
  EXPECT_EQ(left->count, gelHeld - potion.count - 3);
}

// The cash shop's lists come with the entry; Maren's option opens the shop with the world file's
// balances; a purchase is paid from the cash; the control opens both shops at once; the styling
// shop's purchase is answered as done with the new hair.
TEST_F(DemoServerTest, TheCashShopListsOpensAndSellsAndTheStylingShopIsDone) {
  WorldClient a(*world, "first");
  ASSERT_TRUE(a.LogInAndEnter()) << Log();
  bool listed = false, onSale = false, stocked = false;
  for (const Bytes& p : a.Take()) {
    const uint16_t id = LoadLE16(p.data());
    listed = listed || (id == kPacketCashShopTabList && LoadLE16(p.data() + 6) == 0 && LoadLE32(p.data() + 8) == 501);
    onSale = onSale || (id == kPacketCashLimitedSaleStart && LoadLE32(p.data() + 6) == 3600);
    stocked = stocked || (id == kPacketCashShopItemUpdate && LoadLE32(p.data() + 6) == 5);
  }
  EXPECT_TRUE(listed && onSale && stocked);
  const demoserver::ActorData& guide = *kestest::DemoWorldData().FindActor("Guide Maren");
  a.Send(AsBytes(requests::BuildNpcClick(guide.id, 1)));
  a.Take();
  // The option stands before "Goodbye".
  const uint8_t number = OptionNumber(guide, "Open the cash shop");
  ASSERT_NE(number, 0);
  EXPECT_EQ(number + 1, OptionNumber(guide, "Goodbye"));
  a.Send(AsBytes(requests::BuildNpcMenuChoice(guide.id, number)));
  const Bytes open = a.Find(kPacketCashShopOpen0845);
  ASSERT_EQ(open.size(), 10u);
  EXPECT_EQ(LoadLE32(open.data() + 2), 500u);
  // Two Red Potions, no free cash: 20 bytes.
  a.Send(Bytes{0x48, 0x08, 20, 0, 1, 0, 0, 0, 0, 0, 0xF5, 0x01, 0, 0, 2, 0, 0, 0, 0, 0});
  const Bytes bought = a.Find(kPacketCashBuyResult2);
  ASSERT_EQ(bought.size(), 16u);
  EXPECT_EQ(LoadLE16(bought.data() + 6), 0);
  EXPECT_EQ(LoadLE32(bought.data() + 8), 300u);
  EXPECT_EQ(demoserver::DemoControl::Carry(*world, "open Styling Corner styling"), "ok styling 1");
  EXPECT_EQ(a.Find(kPacket0A38), (Bytes{0x38, 0x0A, 1}));
  EXPECT_EQ(demoserver::DemoControl::Carry(*world, "open Guide Maren cashshop"), "ok cashshop 1");
  EXPECT_EQ(LoadLE32(a.Find(kPacketCashShopOpen0845).data() + 2), 300u) << "the balance the purchase left";
  EXPECT_EQ(demoserver::DemoControl::Carry(*world, "open Guide Maren styling").rfind("error", 0), 0u);
  a.Send(Bytes{0xFC, 0x0A, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(a.Find(kPacketStylingShopResult), (Bytes{0x47, 0x0A, 0}));
}

}  // namespace

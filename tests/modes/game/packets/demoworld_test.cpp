// The demo server's world against the client's packet pass over a real connection: the client
// answers the challenge, the second character stands on its cell and walks to its goal in its walk
// time, leaves the view and comes back, the non-player character is there and the monster attacks;
// the names the client asks for come back as whole name cards. The world is the committed world
// file's, on the test's small map, its beat shortened.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "actors/actorhooks.h"
#include "actors/item.h"
#include "actors/pc.h"
#include "context/loginrequests.h"
#include "demoserver/server.h"
#include "effects/scripted/keseffect.h"
#include "modes/game/statusicons.h"
#include "platform/log.h"
#include "support/demo_world.h"
#include "support/game_packet_fixture.h"
#include "support/map_writers.h"
#include "ui/controls/gage.h"
#include "ui/controls/signs.h"

namespace {

using kestest::GamePacketTest;

// A walk cycle of the test's world: each beat this long.
constexpr int kBeatMs = 100;

const demoserver::ActorData& Actor(const char* name) { return *kestest::DemoWorldData().FindActor(name); }

class DemoWorldTest : public GamePacketTest {
 protected:
  void TearDown() override {
    InstanceCKesConnection()->Disconnect();
    if (server) server->Stop();
    GamePacketTest::TearDown();
  }
  // Passes until the condition holds or about five seconds have passed.
  template <class Condition>
  bool PassUntil(Condition done) {
    for (int i = 0; i < 500; ++i) {
      mode->DispatchPackets();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  CGameActor* Find(uint32_t id) const { return mode->GetWorld()->FindActor(static_cast<int32_t>(id)); }
  // The client on a small map, on the demo server's map server with the first account's first
  // character (as the character server starts it), its map loaded; false when the world could not
  // be reached.
  bool EnterDemoWorld() {
    MakeMap(20, 20, {}, 10, 10);
    // The map the character server named, which the map server's acceptance enters.
    std::snprintf(context->m_login.mapName, sizeof context->m_login.mapName, "%s",
                  kestest::DemoWorldData().mapName.c_str());
    kestest::GatFile gat;
    gat.width = gat.height = 20;
    gat.cells.assign(400, {{0, 0, 0, 0}, 0});
    auto world = kestest::MakeDemoWorld(kestest::MakeGat(gat), 1000, &log);
    if (!world) return false;
    world->SetBeatMs(kBeatMs);
    // The calm before the first whisper is the demo server test's.
    world->SetCalmMs(0);
    demoserver::Account& account = world->AccountNamed("tester");
    account.loginId1 = world->NewLoginId();
    account.chosenCharId = account.charIds.front();
    loginreq::Packet login = loginreq::MapServerLogin(account.id, account.chosenCharId, account.loginId1, 0, 0);
    accountId = account.id;
    playerName = world->FindCharacter(account.chosenCharId)->info.name;
    server = std::make_unique<demoserver::DemoServer>(std::move(world));
    if (!server->Start()) return false;
    ServerAddress address;
    std::snprintf(address.ip, sizeof address.ip, "127.0.0.1");
    address.port = server->Port();
    if (!InstanceCKesConnection()->Connect(address)) return false;
    InstanceCKesConnection()->SendPacket(static_cast<int>(login.size()), login.data());
    InstanceCKesConnection()->SendIdOnly(0x007D);
    return true;
  }
  // Whether the server's log (read once it has stopped) names the packet id.
  bool ServerTook(const std::string& id) const {
    for (const std::string& line : log) {
      if (line.find(id) != std::string::npos) return true;
    }
    return false;
  }

  std::unique_ptr<demoserver::DemoServer> server;
  std::vector<std::string> log;
  uint32_t accountId = 0;
  std::string playerName;
};

TEST_F(DemoWorldTest, TheSecondCharacterStandsWalksAndTheNpcIsThere) {
  ASSERT_TRUE(EnterDemoWorld());
  const demoserver::ActorData& wanderer = Actor("Wanderer");
  const demoserver::ActorData& guide = Actor("Guide Maren");
  ASSERT_TRUE(PassUntil([&] { return Find(wanderer.id) && Find(guide.id); }));
  CGameActor* walker = Find(wanderer.id);
  EXPECT_NE(dynamic_cast<CPc*>(walker), nullptr);
  EXPECT_EQ(std::make_pair(walker->m_cellX, walker->m_cellY), std::make_pair(wanderer.x, wanderer.y));
  EXPECT_EQ(dynamic_cast<CPc*>(Find(guide.id)), nullptr);
  EXPECT_EQ(mode->m_nameCards.FindName(wanderer.id), wanderer.name);
  // The walk out: its goal, then its time on the fake clock (three cells at 150 ms each), measured
  // as the actors convert cells.
  const demoserver::ActorStep& out = wanderer.steps.front();
  ASSERT_EQ(out.action, demoserver::ActorStep::Action::kWalk);
  ASSERT_TRUE(PassUntil([&] { return walker->m_cellX == out.x; }));
  float goalX = 0, goalZ = 0;
  ASSERT_TRUE(ActorHooks.cellToWorld(static_cast<float>(out.x), static_cast<float>(out.y), goalX, goalZ));
  walker->Update();
  EXPECT_LT(walker->m_pos.x, goalX - 1.0f) << "the walk has only begun";
  for (int step = 0; step < 12; ++step) {
    clock.Advance(50);
    walker->Update();
  }
  EXPECT_NEAR(walker->m_pos.x, goalX, 0.5f);
  EXPECT_NEAR(walker->m_pos.z, goalZ, 0.5f);
  // The player carries what the server listed: the weapon worn, the rest in the inventory.
  const demoserver::WorldData& data = kestest::DemoWorldData();
  ASSERT_TRUE(PassUntil([&] { return context->m_expValues[1] != 0; }));
  EXPECT_EQ(context->m_equipSlots[1].GetItemNumber(), data.equipment.front().itemNumber);
  for (const serverpackets::ItemEntry& item : data.items) {
    const CItemRecord* entry = context->m_inventoryList.FindIndex(item.index);
    ASSERT_NE(entry, nullptr) << item.index;
    EXPECT_EQ(entry->m_count, item.count) << item.index;
  }
  InstanceCKesConnection()->Disconnect();
  server->Stop();
  // The challenge and the map's properties were answered: the server took both answers.
  EXPECT_TRUE(ServerTook("0x085A")) << "the challenge's answer";
  EXPECT_TRUE(ServerTook("0x0447")) << "the map properties' answer";
}

TEST_F(DemoWorldTest, TheMonsterAttacksAndTheSecondCharacterLeavesAndComesBack) {
  ASSERT_TRUE(EnterDemoWorld());
  const demoserver::ActorData& wanderer = Actor("Wanderer");
  const demoserver::ActorData& bloblet = Actor("Bloblet");
  ASSERT_TRUE(PassUntil([&] { return Find(wanderer.id) && Find(bloblet.id); }));
  CGameActor* walker = Find(wanderer.id);
  CGameActor* monster = Find(bloblet.id);
  // The monster shows the health the world file gives it in a gauge under it.
  const auto* gauge = dynamic_cast<const UIMonsterGage*>(monster->m_gauge);
  ASSERT_NE(gauge, nullptr);
  EXPECT_EQ(gauge->m_bar1Current, bloblet.hp);
  EXPECT_EQ(gauge->m_bar1Max, bloblet.maxHp);
  EXPECT_GT(bloblet.maxHp, 0);
  // The attack aims the monster at the player.
  ASSERT_TRUE(PassUntil([&] { return monster->m_targetGid == static_cast<int32_t>(accountId); }));
  // The character fades out (its id goes), then a new one of its id stands at its cell.
  ASSERT_TRUE(PassUntil([&] { return walker->m_gid == -1; }));
  EXPECT_NE(walker->m_vanishEndTime, 0u);
  ASSERT_TRUE(PassUntil([&] { return Find(wanderer.id) != nullptr; }));
  EXPECT_NE(Find(wanderer.id), walker);
  EXPECT_EQ(Find(wanderer.id)->m_cellX, wanderer.x);
}

TEST_F(DemoWorldTest, TheMonsterCastsAtThePlayerAndAtTheCellBesideIt) {
  const bool wasTracing = plat::TraceEnabled();
  plat::SetTraceEnabled(true);
  plat::LogCapture traces;
  ASSERT_TRUE(EnterDemoWorld());
  const demoserver::ActorData& bloblet = Actor("Bloblet");
  const std::string caster = std::to_string(bloblet.id);
  const std::string atPlayer = "game: cast of 28 by " + caster + " on " + std::to_string(accountId) + ", 1500 ms";
  const std::string atCell = "game: cast of 28 by " + caster + " on 0, 1500 ms";
  EXPECT_TRUE(PassUntil([&] { return traces.Contains(atPlayer) && traces.Contains(atCell); }));
  // The cell east of the player, who stands where the map puts every character.
  const demoserver::WorldData& data = kestest::DemoWorldData();
  EXPECT_TRUE(traces.Contains("game: cast marker at " + std::to_string(data.startX + 1) + " " +
                              std::to_string(data.startY) + ", skill 28 of " + caster));
  plat::SetTraceEnabled(wasTracing);
}

TEST_F(DemoWorldTest, TheSecondCharacterSpeaksTheMonsterHealsAndOwnLinesComeBack) {
  ASSERT_TRUE(EnterDemoWorld());
  const demoserver::ActorData& wanderer = Actor("Wanderer");
  const demoserver::ActorData& bloblet = Actor("Bloblet");
  ASSERT_TRUE(PassUntil([&] { return Find(wanderer.id) && Find(bloblet.id); }));
  // The line said reaches the walker's balloon.
  ASSERT_TRUE(PassUntil([&] { return Find(wanderer.id) && Find(wanderer.id)->m_chatBalloon; }));
  // The heal's effect by its amount lands on the player.
  const auto carries = [&](int32_t effect) {
    for (const CKesEffect* e : player->m_effectList) {
      if (e->GetEffectId() == effect) return true;
    }
    return false;
  };
  ASSERT_TRUE(PassUntil([&] { return carries(312); }));
  // A line typed comes back as the player's own, over the player.
  EXPECT_EQ(player->m_chatBalloon, nullptr);
  const std::string line = playerName + " : hello";
  std::vector<uint8_t> request = {0xF3, 0x00, 0, 0};
  request.insert(request.end(), line.begin(), line.end());
  request.push_back(0);
  request[2] = static_cast<uint8_t>(request.size());
  InstanceCKesConnection()->SendPacket(static_cast<int>(request.size()), request.data());
  ASSERT_TRUE(PassUntil([&] { return player->m_chatBalloon != nullptr; }));
}

// The second character whispers to the player, who is not in the block list.
TEST_F(DemoWorldTest, TheSecondCharacterWhispersToThePlayer) {
  const bool wasTracing = plat::TraceEnabled();
  plat::SetTraceEnabled(true);
  plat::LogCapture traces;
  ASSERT_TRUE(EnterDemoWorld());
  EXPECT_EQ(Actor("Wanderer").roundWhisper, "Meet me by the pond.");
  EXPECT_TRUE(PassUntil([&] { return traces.Contains("game: whisper from Wanderer"); }));
  plat::SetTraceEnabled(wasTracing);
}

TEST_F(DemoWorldTest, TheItemDroppedAtEntryIsTakenWithTheLevelItGives) {
  const bool wasTracing = plat::TraceEnabled();
  plat::SetTraceEnabled(true);
  plat::LogCapture traces;
  ASSERT_TRUE(EnterDemoWorld());
  const demoserver::WorldData& data = kestest::DemoWorldData();
  ASSERT_FALSE(data.drops.empty());
  const demoserver::DropData& drop = data.drops.front();
  ASSERT_TRUE(PassUntil([&] { return !mode->GetWorld()->m_itemList.empty(); }));
  const CItem* item = mode->GetWorld()->m_itemList.front();
  EXPECT_EQ(item->m_itemId, drop.item);
  EXPECT_EQ(item->m_isFalling, 1);
  // The player asks for it as its pick-up plan does (0x0362 with the ground id).
  const uint32_t groundId = static_cast<uint32_t>(item->m_itemGid);
  std::vector<uint8_t> request = {0x62, 0x03, 0, 0, 0, 0};
  for (int b = 0; b < 4; ++b) request[2 + b] = static_cast<uint8_t>(groundId >> (8 * b));
  InstanceCKesConnection()->SendPacket(static_cast<int>(request.size()), request.data());
  ASSERT_TRUE(PassUntil([&] { return mode->GetWorld()->m_itemList.empty() && context->m_baseLevel == drop.level; }));
  int16_t index = 0;
  for (const serverpackets::ItemEntry& e : data.equipment) index = std::max(index, e.index);
  for (const serverpackets::ItemEntry& e : data.items) index = std::max(index, e.index);
  const CItemRecord* taken = context->m_inventoryList.FindIndex(index + 1);
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(taken->GetItemNumber(), drop.item);
  EXPECT_EQ(taken->m_count, drop.count);
  EXPECT_TRUE(traces.Contains("game: level " + std::to_string(drop.level) + ", effect 371"));
  plat::SetTraceEnabled(wasTracing);
}

TEST_F(DemoWorldTest, TheGuidePutsAStatusOnThePlayerABarSkillCoolsDownAndSpheresCircleHer) {
  const bool wasTracing = plat::TraceEnabled();
  plat::SetTraceEnabled(true);
  plat::LogCapture traces;
  ASSERT_TRUE(EnterDemoWorld());
  context->m_accountId = accountId;
  const std::string status = "game: status 252 on " + std::to_string(accountId) + ", 5400000 ms, timer";
  const std::string cooldown = "game: cooldown of skill 28, 5000 ms, 1 bar slot";
  const std::string spheres = "game: spheres of " + std::to_string(Actor("Guide Maren").id) + ", 5";
  EXPECT_TRUE(
      PassUntil([&] { return traces.Contains(status) && traces.Contains(cooldown) && traces.Contains(spheres); }));
  bool listed = false;
  for (const auto& entry : GameModeStatusIcons(*mode).m_statusIconList)
    listed = listed || (entry.values[0] == 252 && entry.values[2] == 0);
  EXPECT_TRUE(listed);
  plat::SetTraceEnabled(wasTracing);
}

// The guide's talk without a display: the click, Next, the pond's option by its place in the
// world file's menu, Close; each answer reaches the dialog handlers (their traces).
TEST_F(DemoWorldTest, TheGuideTalksPageMenuAnswerAndClose) {
  const bool wasTracing = plat::TraceEnabled();
  plat::SetTraceEnabled(true);
  plat::LogCapture traces;
  ASSERT_TRUE(EnterDemoWorld());
  const demoserver::ActorData& guide = Actor("Guide Maren");
  ASSERT_TRUE(PassUntil([&] { return Find(guide.id) != nullptr; }));
  const auto send = [&](std::vector<uint8_t> request) {
    for (int b = 0; b < 4; ++b) request[2 + b] = static_cast<uint8_t>(guide.id >> (8 * b));
    InstanceCKesConnection()->SendPacket(static_cast<int>(request.size()), request.data());
  };
  const std::string npc = "game: npc " + std::to_string(guide.id);
  send({0x90, 0x00, 0, 0, 0, 0, 1});
  ASSERT_TRUE(PassUntil([&] { return traces.Contains(npc + " page " + guide.talk.page); }));
  send({0xB9, 0x00, 0, 0, 0, 0});
  ASSERT_TRUE(PassUntil([&] { return traces.Contains(npc + " menu 1 " + guide.talk.menu.front()); }));
  const demoserver::TalkData::Answer* answer = guide.talk.FindAnswer(guide.talk.menu.front());
  ASSERT_NE(answer, nullptr);
  send({0xB8, 0x00, 0, 0, 0, 0, 1});
  ASSERT_TRUE(PassUntil([&] { return traces.Contains(npc + " page " + answer->page); }));
  send({0x46, 0x01, 0, 0, 0, 0});
  EXPECT_TRUE(PassUntil([&] { return traces.Contains(npc + " close"); }));
  plat::SetTraceEnabled(wasTracing);
}

TEST_F(DemoWorldTest, TheNamesAskedForComeBackAsNameCards) {
  ASSERT_TRUE(EnterDemoWorld());
  const demoserver::ActorData& bloblet = Actor("Bloblet");
  const demoserver::ActorData& guide = Actor("Guide Maren");
  ASSERT_TRUE(PassUntil([&] { return Find(bloblet.id) && Find(guide.id); }));
  // As a name balloon asks: the card, then the requests sent a frame at a time. An id that is no
  // actor of the demo world gets no answer.
  for (uint32_t id : {bloblet.id, guide.id, 999999u}) EXPECT_FALSE(mode->m_nameCards.GetCard(id).m_isComplete);
  ASSERT_TRUE(PassUntil([&] {
    mode->m_nameCards.ProcessRequests();
    return mode->m_nameCards.GetCard(bloblet.id).m_isComplete && mode->m_nameCards.GetCard(guide.id).m_isComplete;
  }));
  EXPECT_EQ(mode->m_nameCards.GetCard(bloblet.id).Text(1), bloblet.name);
  EXPECT_EQ(mode->m_nameCards.GetCard(guide.id).Text(1), guide.name);
  EXPECT_FALSE(mode->m_nameCards.GetCard(999999).m_isComplete);
}

// The second character keeps a shop: its sign comes with it into view, and a look into the shop
// brings its wares with their options.
TEST_F(DemoWorldTest, TheSecondCharacterShowsItsShopAndItsWares) {
  ASSERT_TRUE(EnterDemoWorld());
  const demoserver::ActorData& wanderer = Actor("Wanderer");
  ASSERT_FALSE(wanderer.shopTitle.empty());
  ASSERT_TRUE(PassUntil([&] { return Find(wanderer.id) && Find(wanderer.id)->m_titleWnd2; }));
  const auto* sign = dynamic_cast<const UIMerchantShopTitle*>(Find(wanderer.id)->m_titleWnd2);
  ASSERT_NE(sign, nullptr);
  EXPECT_EQ(sign->ShownText(), wanderer.shopTitle);
  // What a double click on the sign sends: 0x0130 with the owner's id.
  uint8_t look[6] = {0x30,
                     0x01,
                     static_cast<uint8_t>(wanderer.id),
                     static_cast<uint8_t>(wanderer.id >> 8),
                     static_cast<uint8_t>(wanderer.id >> 16),
                     static_cast<uint8_t>(wanderer.id >> 24)};
  InstanceCKesConnection()->SendPacket(static_cast<int>(sizeof look), look);
  ASSERT_TRUE(PassUntil([&] { return context->m_vendorStockList.Count() == 2; }));
  const CItemRecord& armour = context->m_vendorStockList.Records()[1];
  EXPECT_EQ(armour.GetItemNumber(), wanderer.wares[1].item.itemNumber);
  EXPECT_EQ(armour.m_price, static_cast<int32_t>(wanderer.wares[1].price));
  ASSERT_EQ(armour.m_optionCount, 2);
  EXPECT_EQ(armour.m_options[0], 3);
  EXPECT_EQ(armour.m_options[5], 7);
  InstanceCKesConnection()->Disconnect();
  server->Stop();
  EXPECT_TRUE(ServerTook("shop of " + std::to_string(wanderer.id) + " looked into"));
}

}  // namespace

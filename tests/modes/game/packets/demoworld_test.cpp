// The demo's map world against the client's packet pass over a real connection: the client answers
// the challenge, the second character stands on its cell and walks to its goal in its walk time,
// leaves the view and comes back, the non-player character is there and the monster attacks; the
// names the client asks for come back as whole name cards.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "actors/actorhooks.h"
#include "actors/pc.h"
#include "support/game_packet_fixture.h"
#include "support/game_packets.h"
#include "support/scripted_server.h"

namespace {

using kestest::GamePacketTest;

class DemoWorldTest : public GamePacketTest {
 protected:
  void TearDown() override {
    InstanceCKesConnection()->Disconnect();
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
  // The client on a small map, connected to the demo's map world (a walk cycle every 100 ms), its
  // map loaded; false when the world could not be reached.
  bool EnterDemoWorld(kestest::ScriptedServer& server) {
    MakeMap(20, 20, {}, 10, 10);
    // The map server's clock starts at the map's entry, as its 0x0073 sets it.
    context->m_serverTimeOffset = clock.Milliseconds();
    kestest::AddDemoMapScript(server, 100);
    if (!server.Start(10000) || !InstanceCKesConnection()->Connect(server.Address())) return false;
    InstanceCKesConnection()->SendIdOnly(0x007D);
    return true;
  }
};

TEST_F(DemoWorldTest, TheSecondCharacterStandsWalksAndTheNpcIsThere) {
  kestest::ScriptedServer server;
  ASSERT_TRUE(EnterDemoWorld(server));
  ASSERT_TRUE(PassUntil([&] { return Find(kestest::kDemoWalkerId) && Find(kestest::kDemoNpcId); }));
  CGameActor* walker = Find(kestest::kDemoWalkerId);
  EXPECT_NE(dynamic_cast<CPc*>(walker), nullptr);
  EXPECT_EQ(walker->m_cellX, static_cast<int32_t>(kestest::kDemoWalkerX));
  EXPECT_EQ(walker->m_cellY, static_cast<int32_t>(kestest::kDemoWalkerY));
  EXPECT_EQ(dynamic_cast<CPc*>(Find(kestest::kDemoNpcId)), nullptr);
  EXPECT_EQ(mode->m_nameCards.FindName(kestest::kDemoWalkerId), "Wanderer");
  // The walk out: its goal, then its time on the fake clock (three cells at 150 ms each), measured
  // as the actors convert cells.
  ASSERT_TRUE(PassUntil([&] { return walker->m_cellX == static_cast<int32_t>(kestest::kDemoWalkerGoalX); }));
  float goalX = 0, goalZ = 0;
  ASSERT_TRUE(ActorHooks.cellToWorld(kestest::kDemoWalkerGoalX, kestest::kDemoWalkerY, goalX, goalZ));
  walker->Update();
  EXPECT_LT(walker->m_pos.x, goalX - 1.0f) << "the walk has only begun";
  for (int step = 0; step < 12; ++step) {
    clock.Advance(50);
    walker->Update();
  }
  EXPECT_NEAR(walker->m_pos.x, goalX, 0.5f);
  EXPECT_NEAR(walker->m_pos.z, goalZ, 0.5f);
  InstanceCKesConnection()->Disconnect();
  EXPECT_TRUE(server.Wait(5000)) << server.Report();
  bool answered = false;
  bool propertiesAnswered = false;
  for (const auto& packet : server.Received()) {
    answered = answered || packet == kestest::Bytes{0x5A, 0x08};
    propertiesAnswered = propertiesAnswered || packet == kestest::Bytes{0x47, 0x04};
  }
  EXPECT_TRUE(answered) << "the challenge's answer";
  EXPECT_TRUE(propertiesAnswered) << "the map properties' answer";
  // The player carries what the server listed: the weapon worn, the rest in the inventory.
  EXPECT_EQ(context->m_equipSlots[1].GetItemNumber(), kestest::kDemoWeapon);
  const auto countOf = [&](int32_t index) {
    const CItemRecord* entry = context->m_inventoryList.FindIndex(index);
    return entry ? entry->m_count : -1;
  };
  EXPECT_EQ(countOf(kestest::kDemoWeaponIndex), -1);
  EXPECT_EQ(countOf(kestest::kDemoArmourIndex), 1);
  EXPECT_EQ(countOf(kestest::kDemoPotionIndex), 3);
  EXPECT_EQ(countOf(kestest::kDemoArrowIndex), 10);
  EXPECT_EQ(context->m_expValues[0], kestest::kDemoBaseExp);
  EXPECT_EQ(context->m_expValues[1], kestest::kDemoJobExp);
}

TEST_F(DemoWorldTest, TheMonsterAttacksAndTheSecondCharacterLeavesAndComesBack) {
  kestest::ScriptedServer server;
  ASSERT_TRUE(EnterDemoWorld(server));
  ASSERT_TRUE(PassUntil([&] { return Find(kestest::kDemoWalkerId) && Find(kestest::kDemoMonsterId); }));
  CGameActor* walker = Find(kestest::kDemoWalkerId);
  CGameActor* monster = Find(kestest::kDemoMonsterId);
  // The attack aims the monster at the player.
  ASSERT_TRUE(PassUntil([&] { return monster->m_targetGid == static_cast<int32_t>(kPlayerId); }));
  // The character fades out (its id goes), then a new one of its id stands at the start.
  ASSERT_TRUE(PassUntil([&] { return walker->m_gid == -1; }));
  EXPECT_NE(walker->m_vanishEndTime, 0u);
  ASSERT_TRUE(PassUntil([&] { return Find(kestest::kDemoWalkerId) != nullptr; }));
  EXPECT_NE(Find(kestest::kDemoWalkerId), walker);
  EXPECT_EQ(Find(kestest::kDemoWalkerId)->m_cellX, static_cast<int32_t>(kestest::kDemoWalkerX));
  InstanceCKesConnection()->Disconnect();
  EXPECT_TRUE(server.Wait(5000)) << server.Report();
}

TEST_F(DemoWorldTest, TheNamesAskedForComeBackAsNameCards) {
  kestest::ScriptedServer server;
  ASSERT_TRUE(EnterDemoWorld(server));
  ASSERT_TRUE(PassUntil([&] { return Find(kestest::kDemoMonsterId) && Find(kestest::kDemoNpcId); }));
  // As a name balloon asks: the card, then the requests sent a frame at a time. An id that is no
  // actor of the demo world gets no answer.
  for (uint32_t id : {kestest::kDemoMonsterId, kestest::kDemoNpcId, 999999u}) {
    EXPECT_FALSE(mode->m_nameCards.GetCard(id).m_isComplete);
  }
  ASSERT_TRUE(PassUntil([&] {
    mode->m_nameCards.ProcessRequests();
    return mode->m_nameCards.GetCard(kestest::kDemoMonsterId).m_isComplete &&
           mode->m_nameCards.GetCard(kestest::kDemoNpcId).m_isComplete;
  }));
  EXPECT_EQ(mode->m_nameCards.GetCard(kestest::kDemoMonsterId).Text(1), "Bloblet");
  EXPECT_EQ(mode->m_nameCards.GetCard(kestest::kDemoNpcId).Text(1), "Guide Maren");
  EXPECT_FALSE(mode->m_nameCards.GetCard(999999).m_isComplete);
  InstanceCKesConnection()->Disconnect();
  EXPECT_TRUE(server.Wait(5000)) << server.Report();
}

}  // namespace

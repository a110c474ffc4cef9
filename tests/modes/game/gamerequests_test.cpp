// The game mode's requests: the ids it takes, the ids it passes on, and the small requests built.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "actors/mousepointer.h"
#include "core/lebytes.h"
#include "modes/game/gamemode.h"
#include "modes/game/requestgatestate.h"
#include "modes/game/requests/gamerequests.h"
#include "modes/game/requests/requestservices.h"
#include "network/connection.h"
#include "support/scripted_server.h"
#include "support/ui_harness.h"

namespace {

class GameRequests : public kestest::UiHarness {};

TEST_F(GameRequests, OwnIdsHaveEntriesAndTheRestIsPassedOn) {
  int own = 0;
  for (int id = -2; id <= 320; ++id) own += FindGameRequest(id) != nullptr;
  EXPECT_EQ(own, 234 + 7);
  for (int passed : {0, 2, 68, 316, -1, 3, 8}) EXPECT_EQ(FindGameRequest(passed), nullptr) << passed;
  CGameMode mode;
  // 68 is the base's screenshot request: passed on, it asks for one.
  const char* prefix = "shot";
  EXPECT_EQ(mode.HandleMessage(68, reinterpret_cast<intptr_t>(prefix), 0, 0, 77), 0);
  EXPECT_EQ(mode.m_screenshotRequested, 1);
  EXPECT_EQ(mode.m_text, "shot");
  for (int id : {0, 316, -1}) EXPECT_EQ(mode.HandleMessage(id, 1, 2, 3, 4), 0);
}

TEST_F(GameRequests, TheNoOpIdsAnswerZeroAndChangeNothing) {
  CGameMode mode;
  for (int id : {36, 85, 98, 159, 160, 166, 293}) {
    ASSERT_NE(FindGameRequest(id), nullptr) << id;
    EXPECT_EQ(mode.HandleMessage(id, 1, 2, 3, 4), 0) << id;
  }
  EXPECT_EQ(mode.m_screenshotRequested, 0);
  EXPECT_TRUE(GameModeRequestGates(mode).m_actorReports.empty());
}

// What the no-op ids send, seen by a server: the marker request 161 that follows them comes first.
TEST_F(GameRequests, TheNoOpIdsSendNothing) {
  kestest::ScriptedServer server;
  server.Expect({0xC0, 0x01}).ExpectNothing(100);
  ASSERT_TRUE(server.Start(5000));
  CKesConnection* connection = InstanceCKesConnection();
  ASSERT_TRUE(connection->Connect(server.Address()));
  CGameMode mode;
  for (int id : {36, 85, 98, 159, 160, 166, 293}) mode.HandleMessage(id, 1, 2, 3, 4);
  mode.HandleMessage(161, 0, 0, 0, 0);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (connection->SendQueueSize() > 0 && std::chrono::steady_clock::now() < until) {
    connection->Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(server.Wait(5000)) << server.Report();
  connection->Disconnect();
}

// The shared senders: a fixed packet goes at its table length, a variable one at the length it
// carries; a length the buffer does not hold, below the header or wrapped past 16 bits sends nothing.
TEST_F(GameRequests, TheSharedSendersSendTheLengthTheyShould) {
  kestest::ScriptedServer server;
  server.Expect({0xF3, 0x00, 0x07, 0x00, 'a', 'b', 0}).Expect({0xC0, 0x01}).ExpectNothing(100);
  ASSERT_TRUE(server.Start(5000));
  CKesConnection* connection = InstanceCKesConnection();
  ASSERT_TRUE(connection->Connect(server.Address()));
  std::vector<uint8_t> tooLong = {0xF3, 0x00, 0x20, 0x00, 'x'};
  EXPECT_FALSE(requests::SendVariable(tooLong));
  std::vector<uint8_t> belowHeader = {0xF3, 0x00, 0x03, 0x00, 'x'};
  EXPECT_FALSE(requests::SendVariable(belowHeader));
  // Longer than its 16-bit length can say: 66,604 bytes would claim 1,068 and go out cut.
  std::vector<uint8_t> wrapped(66604, 'w');
  StoreLE16(wrapped.data(), 0x00F3);
  StoreLE16(wrapped.data() + 2, static_cast<uint16_t>(wrapped.size()));
  EXPECT_FALSE(requests::SendVariable(wrapped));
  std::vector<uint8_t> chat = {0xF3, 0x00, 0x07, 0x00, 'a', 'b', 0, 0xEE};
  EXPECT_TRUE(requests::SendVariable(chat));
  std::vector<uint8_t> one = {0xC0};
  EXPECT_FALSE(requests::SendFixed(one));
  std::vector<uint8_t> fixed = {0xC0, 0x01, 0xEE, 0xEE};
  EXPECT_TRUE(requests::SendFixed(fixed));
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (connection->SendQueueSize() > 0 && std::chrono::steady_clock::now() < until) {
    connection->Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(server.Wait(5000)) << server.Report();
  connection->Disconnect();
}

TEST_F(GameRequests, MapNameReportsAndTheHeldAction) {
  CGameMode mode;
  std::snprintf(mode.m_mapName, sizeof mode.m_mapName, "%s", "prontera.rsw");
  EXPECT_EQ(reinterpret_cast<const char*>(mode.HandleMessage(9, 0, 0, 0, 0)), mode.m_mapName);
  mode.HandleMessage(12, 5, 6, 7, 0);
  mode.HandleMessage(12, 8, 1, 1, 0);
  mode.HandleMessage(13, 5, 0, 0, 0);
  ASSERT_EQ(GameModeRequestGates(mode).m_actorReports.size(), 1u);
  EXPECT_EQ(GameModeRequestGates(mode).m_actorReports.at(8), std::make_pair(1, 1));
  GameModeRequestGates(mode).m_heldPcTargetId = GameModeRequestGates(mode).m_heldMobTargetId = 4;
  mode.HandleMessage(26, 1, 0, 0, 0);
  EXPECT_EQ(GameModeRequestGates(mode).m_isActionHeld, 1);
  EXPECT_EQ(GameModeRequestGates(mode).m_heldPcTargetId, 4);
  mode.HandleMessage(26, 0, 0, 0, 0);
  EXPECT_EQ(GameModeRequestGates(mode).m_isActionHeld, 0);
  EXPECT_EQ(GameModeRequestGates(mode).m_heldPcTargetId + GameModeRequestGates(mode).m_heldMobTargetId, 0);
}

TEST_F(GameRequests, ThePointerRequestsReachTheGroundPointer) {
  CGameMode mode;
  EXPECT_EQ(mode.HandleMessage(4, 10, 20, 0, 0), 0);  // no pointer yet: nothing
  CMousePointer pointer;
  mode.m_mousePointer = &pointer;
  mode.HandleMessage(5, 3, 0, 0, 0);
  EXPECT_EQ(pointer.m_hideCountdown, 3);
  mode.m_mousePointer = nullptr;
}

}  // namespace

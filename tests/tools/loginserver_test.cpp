// The demo login server's character server: what it answers while a person makes, deletes and
// starts characters on the selection, read from the requests the client itself builds.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <thread>

#include "context/loginrecords.h"
#include "context/loginrequests.h"
#include "core/lebytes.h"
#include "network/connection.h"
#include "support/login_script.h"
#include "support/scripted_server.h"

namespace {

using kestest::login::Bytes;
using kestest::login::DemoCharServer;

Bytes Creation(const char* name, uint8_t slot, int16_t style = 4, int16_t colour = 2, int32_t job = 0) {
  CharacterRecord record;
  std::snprintf(record.name, sizeof(record.name), "%s", name);
  record.slot = slot;
  record.head = style;
  record.headPalette = colour;
  record.job = job;
  record.sex = 1;
  return loginreq::CreateCharacter(record);
}

uint16_t IdOf(const Bytes& packet) { return packet.size() >= 2 ? LoadLE16(packet.data()) : 0; }

TEST(DemoCharServer, MakesTheRecordTheRequestDescribes) {
  DemoCharServer server(6900);
  Bytes reply;
  EXPECT_FALSE(server.Create(Creation("Newcomer", 2, 7, 3, 1), reply));
  ASSERT_EQ(reply.size(), 157u);
  ASSERT_EQ(IdOf(reply), 0x6D);
  // The record as the demo serves it, with the fields of the request.
  kestest::login::CharacterInfo expected;
  expected.charId = LoadLE32(reply.data() + 2);
  expected.name = "Newcomer";
  expected.slot = 2;
  expected.head = 7;
  expected.headPalette = 3;
  expected.job = 1;
  expected.sex = 1;
  expected.map = std::string(kestest::login::kDemoMap) + ".gat";
  // Newcomers wear the demo's ribbon.
  expected.headgearTop = kestest::login::kDemoRibbon;
  EXPECT_EQ(Bytes(reply.begin() + 2, reply.end()), kestest::login::CharacterRecordBytes(expected));
  for (const auto& c : kestest::login::DemoCharacters()) EXPECT_NE(expected.charId, c.charId);
  EXPECT_EQ(server.Characters().size(), 3u);
}

struct Request {
  const char* what;
  Bytes packet;
  uint16_t replyId;
  bool ends;
};

TEST(DemoCharServer, AnswersTheSelectionsRequestsInTurn) {
  const std::vector<Request> road = {
      {"a taken name", Creation("Aster", 4), 0x6E, false},
      {"a taken slot", Creation("Other", 1), 0x6E, false},
      {"a slot outside the list", Creation("Other", DemoCharServer::kSlots), 0x6E, false},
      {"an empty name", Creation("", 4), 0x6E, false},
      {"a start on an empty slot", loginreq::SelectCharacter(4), 0x6C, false},
      {"a new character", Creation("Newcomer", 4), 0x6D, false},
      {"the first deleted", loginreq::DeleteCharacter(0, 150001, "key"), 0x6F, false},
      {"a deletion of no character", loginreq::DeleteCharacter(0, 150001, "key"), 0x70, false},
      {"the start of the new one", loginreq::SelectCharacter(4), 0x71, true},
  };
  DemoCharServer server(6901);
  for (const Request& r : road) {
    Bytes reply;
    const uint16_t id = IdOf(r.packet);
    bool ends = false;
    if (id == 0xA39) ends = server.Create(r.packet, reply);
    else if (id == 0x66) ends = server.Select(r.packet, reply);
    else ends = server.Delete(r.packet, reply);
    EXPECT_EQ(IdOf(reply), r.replyId) << r.what;
    EXPECT_EQ(ends, r.ends) << r.what;
  }
  EXPECT_EQ(server.Chosen().name, "Newcomer");
  EXPECT_EQ(server.Characters().size(), 2u);
  // The started character goes to the map server on the demo's port.
  Bytes reply;
  server.Select(loginreq::SelectCharacter(4), reply);
  ASSERT_EQ(reply.size(), 28u);
  EXPECT_EQ(LoadLE32(reply.data() + 2), server.Chosen().charId);
  EXPECT_EQ(LoadLE16(reply.data() + 26), 6901);
}

// Polls the client until it holds a whole packet.
bool ReadReply(CKesConnection& client, Bytes& packet) {
  uint8_t buffer[net::kPacketBufferSize];
  uint16_t length = 0;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (std::chrono::steady_clock::now() < until) {
    client.Poll();
    if (client.ReadPacket(buffer, &length)) {
      packet.assign(buffer, buffer + length);
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

bool SendRequest(CKesConnection& client, Bytes packet) {
  return client.SendPacket(static_cast<int>(packet.size()), packet.data());
}

TEST(DemoCharServer, ScriptBranchAnswersUntilACharacterStarts) {
  kestest::ScriptedServer server;
  auto charServer = std::make_shared<DemoCharServer>(6900);
  server.Answer(DemoCharServer::Responders(charServer)).WaitPeerClose();
  ASSERT_TRUE(server.Start());
  CKesConnection client;
  ASSERT_TRUE(client.Connect(server.Address()));
  Bytes reply;
  ASSERT_TRUE(SendRequest(client, Creation("Newcomer", 5)));
  ASSERT_TRUE(ReadReply(client, reply));
  EXPECT_EQ(IdOf(reply), 0x6D);
  ASSERT_TRUE(SendRequest(client, loginreq::SelectCharacter(5)));
  ASSERT_TRUE(ReadReply(client, reply));
  ASSERT_EQ(IdOf(reply), 0x71);
  EXPECT_EQ(LoadLE32(reply.data() + 2), charServer->Chosen().charId);
  client.Disconnect();
  EXPECT_TRUE(server.Wait(5000)) << server.Report();
}

TEST(DemoCharServer, ScriptBranchFailsOnARequestItCannotAnswer) {
  kestest::ScriptedServer server;
  server.Answer(DemoCharServer::Responders(std::make_shared<DemoCharServer>(6900)));
  ASSERT_TRUE(server.Start());
  CKesConnection client;
  ASSERT_TRUE(client.Connect(server.Address()));
  ASSERT_TRUE(SendRequest(client, loginreq::KeepAlive(7)));
  EXPECT_FALSE(server.Wait(5000));
  EXPECT_NE(server.Report().find("no answer for"), std::string::npos) << server.Report();
}

}  // namespace

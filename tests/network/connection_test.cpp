#include "network/connection.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/lebytes.h"
#include "platform/clock.h"
#include "support/scripted_server.h"

namespace {

using Bytes = std::vector<uint8_t>;
using kestest::ScriptedServer;

Bytes Packet(uint16_t id, size_t size, uint8_t fill, bool withLengthField) {
  Bytes p(size, fill);
  StoreLE16(p.data(), id);
  if (withLengthField) StoreLE16(p.data() + 2, static_cast<uint16_t>(size));
  return p;
}

Bytes Join(const std::vector<Bytes>& packets) {
  Bytes all;
  for (const Bytes& p : packets) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// Polls until the condition holds or the time is up; counts the Poll calls that reported a loss.
bool PollUntil(CConnection& c, const std::function<bool()>& done, int timeoutMs = 5000, int* losses = nullptr) {
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (std::chrono::steady_clock::now() < until) {
    if (!c.Poll() && losses) ++*losses;
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

void PollFor(CConnection& c, int ms) {
  PollUntil(c, [] { return false; }, ms);
}

class Connection : public testing::Test {
 protected:
  void Connect() {
    ASSERT_TRUE(server.Start());
    ASSERT_TRUE(client.Connect(server.Address()));
    ASSERT_TRUE(client.IsConnected());
  }
  ScriptedServer server;
  CKesConnection client;
  uint8_t buffer[net::kPacketBufferSize];
};

TEST_F(Connection, CutsPacketsOutOfAnySegmentSplit) {
  const std::vector<Bytes> packets = {
      Packet(0x64, 55, 0x11, false),   Packet(0x821, 2, 0, false),     Packet(0x6B, 40, 0x22, true),
      Packet(0x9C5, 1042, 0x33, false), Packet(0x1234, 7, 0x44, true),  Packet(0x2BF, 12, 0x55, true),
      Packet(0x6B, 3000, 0x66, true),  Packet(0xB12, 2, 0, false),     Packet(0xB36, 14, 0x77, true),
  };
  Bytes stream = Join(packets);
  std::mt19937 random(8);
  std::vector<size_t> segments;
  for (size_t left = stream.size(); left > 0;) {
    size_t segment = std::min<size_t>(left, 1 + random() % 97);
    segments.push_back(segment);
    left -= segment;
  }
  server.Send(stream, segments, 1).WaitPeerClose();
  Connect();
  std::vector<Bytes> got;
  ASSERT_TRUE(PollUntil(client, [&] {
    uint16_t length = 0;
    while (client.ReadPacket(buffer, &length)) got.emplace_back(buffer, buffer + length);
    return got.size() >= packets.size();
  }));
  EXPECT_EQ(got, packets);
  EXPECT_EQ(client.ReceivedSize(), 0);
  client.Disconnect();
  EXPECT_TRUE(server.Wait(5000)) << server.Report();
}

TEST_F(Connection, IncompletePacketWaitsWithNothingConsumed) {
  Bytes packet = Packet(0x64, 55, 0x5A, false);
  server.Send(packet, {10}, 300).WaitPeerClose();
  Connect();
  ASSERT_TRUE(PollUntil(client, [&] { return client.ReceivedSize() >= 10; }));
  ASSERT_EQ(client.ReceivedSize(), 10);
  EXPECT_FALSE(client.ReadPacket(buffer, nullptr));
  EXPECT_EQ(client.ReceivedSize(), 10);
  uint16_t length = 0;
  ASSERT_TRUE(PollUntil(client, [&] { return client.ReadPacket(buffer, &length); }));
  EXPECT_EQ(Bytes(buffer, buffer + length), packet);
  client.Disconnect();
  EXPECT_TRUE(server.Wait(5000)) << server.Report();
}

TEST_F(Connection, PrependedBytesComeFirst) {
  Bytes fromServer = Packet(0x7F, 6, 0x01, false);
  server.Send(fromServer).WaitPeerClose();
  Connect();
  ASSERT_TRUE(PollUntil(client, [&] { return client.ReceivedSize() == 6; }));
  Bytes first = Packet(0xB36, 14, 0x0A, true), second = Packet(0xB36, 20, 0x0B, true);
  client.PrependReceived(static_cast<int>(second.size()), second.data());  // last first
  client.PrependReceived(static_cast<int>(first.size()), first.data());
  for (const Bytes& expected : {first, second, fromServer}) {
    uint16_t length = 0;
    ASSERT_TRUE(client.ReadPacket(buffer, &length));
    EXPECT_EQ(Bytes(buffer, buffer + length), expected);
  }
  client.Disconnect();
  EXPECT_TRUE(server.Wait(5000)) << server.Report();
}

TEST_F(Connection, HeldPacketsLeaveInOrderOnRelease) {
  Bytes a = Packet(0x7D, 2, 0, false), b = Packet(0x6B, 30, 0xBB, true), c = Packet(0x64, 55, 0xCC, false);
  server.Expect(a).Expect(b).Expect(c).WaitPeerClose();
  Connect();
  client.SetHold(true);
  Bytes sa = a, sb = b;
  EXPECT_TRUE(client.SendPacket(static_cast<int>(sa.size()), sa.data()));
  EXPECT_TRUE(client.SendPacket(static_cast<int>(sb.size()), sb.data()));
  PollFor(client, 150);
  EXPECT_EQ(server.ReceivedCount(), 0u);
  EXPECT_EQ(client.HeldQueueSize(), static_cast<int>(a.size() + b.size()));
  client.SetHold(false);
  Bytes sc = c;
  EXPECT_TRUE(client.SendPacket(static_cast<int>(sc.size()), sc.data()));
  ASSERT_TRUE(PollUntil(client, [&] { return server.ReceivedCount() == 3; }));
  client.Disconnect();
  EXPECT_TRUE(server.Wait(5000)) << server.Report();
}

TEST_F(Connection, ResetHeldQueueDropsHeldPackets) {
  server.Expect(Packet(0x821, 2, 0, false)).WaitPeerClose();
  Connect();
  client.SetHold(true);
  Bytes dropped = Packet(0x7D, 2, 0, false);
  client.SendPacket(2, dropped.data());
  client.ResetHeldQueue();
  client.SetHold(false);
  Bytes kept = Packet(0x821, 2, 0, false);
  client.SendPacket(2, kept.data());
  ASSERT_TRUE(PollUntil(client, [&] { return server.ReceivedCount() == 1; }));
  PollFor(client, 50);
  client.Disconnect();
  EXPECT_TRUE(server.Wait(5000)) << server.Report();
  EXPECT_EQ(server.Received().size(), 1u);
}

TEST_F(Connection, DisabledConnectionSendsNothing) {
  server.ExpectNothing(300).WaitPeerClose();
  Connect();
  client.SetDisabled(true);
  Bytes packet = Packet(0x7D, 2, 0, false), copy = packet;
  EXPECT_FALSE(client.SendPacket(2, packet.data()));
  EXPECT_EQ(packet, copy);
  EXPECT_EQ(client.SendQueueSize(), 0);
  PollFor(client, 400);
  client.Disconnect();
  EXPECT_TRUE(server.Wait(5000)) << server.Report();
}

TEST_F(Connection, ServerCloseIsReportedAndTheHalfPacketStaysReadable) {
  // A packet of 55 bytes of which the server sends 10 before it closes.
  Bytes whole = Packet(0x64, 55, 0x42, false);
  server.Send(Bytes(whole.begin(), whole.begin() + 10)).Close();
  Connect();
  client.SetHold(true);
  Bytes held = Packet(0x7D, 2, 0, false);
  client.SendPacket(2, held.data());
  int losses = 0;
  ASSERT_TRUE(PollUntil(client, [&] { return losses > 0; }, 5000, &losses));
  EXPECT_EQ(losses, 1);
  EXPECT_FALSE(client.IsConnected());
  EXPECT_EQ(client.SendQueueSize(), 0);
  EXPECT_EQ(client.HeldQueueSize(), 0);
  EXPECT_EQ(client.ReceivedSize(), 10);
  EXPECT_FALSE(client.ReadPacket(buffer, nullptr));
  EXPECT_TRUE(client.Poll());  // no connection: nothing to lose
  uint8_t raw[10];
  EXPECT_EQ(client.ReadBytes(raw, 10, true), 10);
  EXPECT_EQ(raw[2], 0x42);
  EXPECT_TRUE(server.Wait(5000)) << server.Report();
}

TEST_F(Connection, ResumeSendTimeDelaysTheFirstByte) {
  Bytes packet = Packet(0x821, 2, 0, false);
  server.Expect(packet).WaitPeerClose();
  Connect();
  client.SetResumeSendTime(timeGetTime() + 1000);
  auto handedOver = std::chrono::steady_clock::now();
  EXPECT_TRUE(client.SendPacket(2, packet.data()));
  ASSERT_TRUE(PollUntil(client, [&] { return server.ReceivedCount() == 1; }, 5000));
  auto arrived = server.ReceiveTimes().at(0);
  EXPECT_GE(std::chrono::duration_cast<std::chrono::milliseconds>(arrived - handedOver).count(), 1000);
  client.Disconnect();
  EXPECT_TRUE(server.Wait(5000)) << server.Report();
}

// The send pause counts from when it was set: a pause that runs over the timer's wrap still holds
// its bytes until it has passed.
TEST_F(Connection, ResumeSendTimeHoldsAcrossTheTimersWrap) {
  plat::FakeClock fake(0xFFFFFF00u);
  plat::SetClock(&fake);
  struct SystemClockAfter {
    ~SystemClockAfter() { plat::SetClock(nullptr); }
  } restore;
  Bytes packet = Packet(0x821, 2, 0, false);
  server.Expect(packet).WaitPeerClose();
  Connect();
  client.SetResumeSendTime(timeGetTime() + 1000);
  EXPECT_TRUE(client.SendPacket(2, packet.data()));
  fake.Advance(1000);
  PollFor(client, 200);
  EXPECT_EQ(server.ReceivedCount(), 0u) << "sent before the pause ended";
  fake.Advance(1);
  EXPECT_TRUE(PollUntil(
      client, [&] { return server.ReceivedCount() == 1; }, 5000));
  client.Disconnect();
  EXPECT_TRUE(server.Wait(5000)) << server.Report();
}

TEST_F(Connection, WritingToAClosedPeerFailsWithoutEndingTheProcess) {
  server.Close();
  Connect();
  ASSERT_TRUE(server.Wait(5000)) << server.Report();
  Bytes packet = Packet(0x6B, 4000, 0x01, true);
  bool dropped = false;
  for (int i = 0; i < 2000 && !dropped; ++i) {  // only sends: the receive pump would see the close first
    Bytes copy = packet;
    dropped = !client.SendPacket(static_cast<int>(copy.size()), copy.data());
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(dropped);
  EXPECT_FALSE(client.IsConnected());
}

TEST_F(Connection, ZeroLengthFieldClosesTheConnection) {
  server.Send({0x6B, 0x00, 0x00, 0x00, 0x21, 0x08}).WaitPeerClose();
  Connect();
  ASSERT_TRUE(PollUntil(client, [&] { return client.ReceivedSize() >= 6; }));
  EXPECT_FALSE(client.ReadPacket(buffer, nullptr));
  EXPECT_FALSE(client.IsConnected());
  EXPECT_EQ(client.ReceivedSize(), 0);
  EXPECT_FALSE(client.Poll());  // the loss is reported once
  EXPECT_TRUE(client.Poll());
  EXPECT_TRUE(server.Wait(5000)) << server.Report();
}

TEST(ConnectionFraming, LengthsBelowTheHeaderAreFramingErrors) {
  for (uint8_t length : {0, 1, 2, 3}) {
    CKesConnection c;
    Bytes bytes = {0x99, 0x00, length, 0x00, 0x21, 0x08};
    c.PrependReceived(static_cast<int>(bytes.size()), bytes.data());
    uint8_t buffer[net::kPacketBufferSize];
    EXPECT_FALSE(c.ReadPacket(buffer, nullptr)) << int(length);
    EXPECT_EQ(c.ReceivedSize(), 0) << int(length);
    EXPECT_FALSE(c.Poll());
  }
}

TEST_F(Connection, PollTakesABoundedAmount) {
  std::vector<Bytes> packets(256, Packet(0x6B, 4096, 0x10, true));  // 1 MiB
  server.Send(Join(packets)).WaitPeerClose();
  Connect();
  size_t largest = 0, total = 0;
  int polls = 0;
  uint16_t length;
  ASSERT_TRUE(PollUntil(client, [&] {
    ++polls;
    size_t before = static_cast<size_t>(client.ReceivedSize());
    largest = std::max(largest, before);
    while (client.ReadPacket(buffer, &length)) total += length;
    return total == 256 * 4096;
  }));
  // One poll's intake plus the unfinished packet left from the poll before.
  EXPECT_LE(largest, net::kMaxReceiveBytesPerPoll + 4096 - 1);
  client.Disconnect();
  EXPECT_TRUE(server.Wait(5000)) << server.Report();
}

// A reader that takes one packet a frame: the unread bytes never grow past one poll's intake, the
// rest waits in the socket, and every packet still comes, in order.
TEST_F(Connection, UnreadBytesHoldBackThePollsIntake) {
  constexpr int kPackets = 256;
  std::vector<Bytes> packets;
  for (int i = 0; i < kPackets; ++i) packets.push_back(Packet(0x6B, 4096, static_cast<uint8_t>(i), true));  // 1 MiB
  server.Send(Join(packets)).WaitPeerClose();
  Connect();
  size_t largest = 0;
  std::vector<Bytes> got;
  uint16_t length;
  ASSERT_TRUE(PollUntil(
      client,
      [&] {
        largest = std::max(largest, static_cast<size_t>(client.ReceivedSize()));
        if (client.ReadPacket(buffer, &length)) got.emplace_back(buffer, buffer + length);
        return got.size() == packets.size();
      },
      20000));
  EXPECT_LE(largest, net::kMaxReceiveBytesPerPoll);
  EXPECT_EQ(got, packets);
  client.Disconnect();
  EXPECT_TRUE(server.Wait(5000)) << server.Report();
}

TEST_F(Connection, HostTextIsResolvedWithItsPort) {
  Bytes packet = Packet(0x821, 2, 0, false);
  server.Expect(packet).WaitPeerClose();
  ASSERT_TRUE(server.Start());
  ServerAddress address;
  std::strcpy(address.ip, "10.255.255.1");
  address.port = 1;
  std::snprintf(address.host, sizeof(address.host), "localhost:%u", server.Port());
  ASSERT_TRUE(client.Connect(address));
  client.SendPacket(2, packet.data());
  ASSERT_TRUE(PollUntil(client, [&] { return server.ReceivedCount() == 1; }));
  client.Disconnect();
  EXPECT_TRUE(server.Wait(5000)) << server.Report();
}

// A host text names where the server is: when it cannot be reached as written the connect fails,
// rather than going to the dotted address and port beside it (which a listener here waits on).
TEST(ConnectionConnect, AHostTextThatDoesNotResolveToAPortFails) {
  plat::TcpSocket fallback;
  ASSERT_TRUE(fallback.Listen("127.0.0.1", 0));
  const std::vector<std::string> hosts = {"nohost.invalid:1", "localhost:70000", "localhost:0",  "localhost:",
                                          "localhost:12x",    "localhost:+12",   "localhost:-1", ":6900"};
  for (const std::string& host : hosts) {
    CKesConnection c;
    ServerAddress address;
    std::strcpy(address.ip, "127.0.0.1");
    address.port = fallback.LocalPort();
    std::snprintf(address.host, sizeof(address.host), "%s", host.c_str());
    EXPECT_FALSE(c.Connect(address)) << host;
    EXPECT_FALSE(c.IsConnected()) << host;
    plat::TcpSocket accepted;
    EXPECT_FALSE(fallback.Accept(accepted, 20)) << host << " reached the dotted address";
  }
  // The same record without ':' in its host text goes to the dotted address.
  CKesConnection c;
  ServerAddress address;
  std::strcpy(address.ip, "127.0.0.1");
  address.port = fallback.LocalPort();
  std::strcpy(address.host, "localhost");
  ASSERT_TRUE(c.Connect(address));
  plat::TcpSocket accepted;
  EXPECT_TRUE(fallback.Accept(accepted, 2000));
}

TEST(ConnectionConnect, ResolvedHostTextsGiveTheirPort) {
  std::string dotted = "unchanged";
  uint16_t port = 7;
  EXPECT_TRUE(ResolveHostText("localhost:65535", dotted, port));
  EXPECT_EQ(dotted, "127.0.0.1");
  EXPECT_EQ(port, 65535);
  EXPECT_TRUE(ResolveHostText("127.0.0.1:1", dotted, port));
  EXPECT_EQ(port, 1);
  dotted = "unchanged";
  EXPECT_FALSE(ResolveHostText("localhost:65536", dotted, port));
  EXPECT_EQ(dotted, "unchanged");
  EXPECT_EQ(port, 1);
}

// A port above 32767 reaches the record sign-extended from its 16-bit field.
TEST(ConnectionConnect, ASignExtendedPortReachesItsServer) {
  plat::TcpSocket listener;
  uint16_t port = 0;
  for (uint16_t candidate = 40000; candidate < 40100 && !port; ++candidate) {
    if (listener.Listen("127.0.0.1", candidate)) port = candidate;
  }
  if (!port) GTEST_SKIP() << "no free port above 32767";
  CKesConnection c;
  ServerAddress address;
  std::strcpy(address.ip, "127.0.0.1");
  address.port = static_cast<int16_t>(port);
  ASSERT_LT(address.port, 0);
  ASSERT_TRUE(c.Connect(address));
  plat::TcpSocket accepted;
  EXPECT_TRUE(listener.Accept(accepted, 2000));
}

TEST(ConnectionConnect, BadAddressesFail) {
  CKesConnection c;
  ServerAddress address;
  std::strcpy(address.ip, "not an address");
  address.port = 1;
  EXPECT_FALSE(c.Connect(address));
  EXPECT_FALSE(c.IsConnected());

  // A port that nobody listens on: refused at once or on a later Poll.
  uint16_t port;
  {
    plat::TcpSocket probe;
    ASSERT_TRUE(probe.Listen("127.0.0.1", 0));
    port = probe.LocalPort();
  }
  std::strcpy(address.ip, "127.0.0.1");
  address.port = port;
  if (c.Connect(address)) {
    int losses = 0;
    EXPECT_TRUE(PollUntil(c, [&] { return losses > 0; }, 5000, &losses));
  }
  EXPECT_FALSE(c.IsConnected());
}

// A connection that the server resets before the first packet goes out (a listener closed with the
// connection still waiting to be taken): the send that finds it lost closes it, and the next Poll
// must still report the loss, once; the login mode waits for that answer.
TEST(ConnectionConnect, ALossFoundBySendingIsReportedByTheNextPoll) {
  plat::TcpSocket listener;
  ASSERT_TRUE(listener.Listen("127.0.0.1", 0));
  ServerAddress address;
  std::strcpy(address.ip, "127.0.0.1");
  address.port = listener.LocalPort();
  CKesConnection c;
  ASSERT_TRUE(c.Connect(address));
  listener.Close();  // resets the connection nobody took
  Bytes packet = Packet(0x64, 55, 0, false);
  EXPECT_FALSE(c.SendPacket(static_cast<int>(packet.size()), packet.data()));
  EXPECT_FALSE(c.IsConnected());
  EXPECT_FALSE(c.Poll());
  EXPECT_TRUE(c.Poll());
}

TEST(ConnectionConnect, ConnectOffersHeldPacketsToTheOldServerThenStartsClean) {
  ScriptedServer first, second;
  Bytes held = Packet(0x7D, 2, 0, false), fresh = Packet(0x821, 2, 0, false);
  Bytes probe = Packet(0x7F, 6, 9, false);
  first.Expect(probe).Expect(held).WaitPeerClose();
  second.Expect(fresh).WaitPeerClose();
  ASSERT_TRUE(first.Start());
  ASSERT_TRUE(second.Start());
  CKesConnection c;
  ASSERT_TRUE(c.Connect(first.Address()));
  Bytes copy = probe;
  c.SendPacket(6, copy.data());
  ASSERT_TRUE(PollUntil(c, [&] { return first.ReceivedCount() == 1; }));  // connected
  c.SetHold(true);
  copy = held;
  EXPECT_TRUE(c.SendPacket(2, copy.data()));
  Bytes stale = Packet(0x7F, 6, 1, false);
  c.PrependReceived(6, stale.data());

  ASSERT_TRUE(c.Connect(second.Address()));  // the old socket is closed behind the held packet
  EXPECT_FALSE(c.IsHeld());
  EXPECT_EQ(c.HeldQueueSize(), 0);
  EXPECT_EQ(c.ReceivedSize(), 0);
  copy = fresh;
  EXPECT_TRUE(c.SendPacket(2, copy.data()));
  ASSERT_TRUE(PollUntil(c, [&] { return second.ReceivedCount() == 1; }));
  c.Disconnect();
  EXPECT_TRUE(first.Wait(5000)) << first.Report();
  EXPECT_TRUE(second.Wait(5000)) << second.Report();
}

}  // namespace

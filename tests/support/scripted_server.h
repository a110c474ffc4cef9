#pragma once
// A scripted game server for the tests' byte checks: listens on 127.0.0.1 (a free port, or a given
// one), accepts one client and plays a list of steps on its own thread (expect this packet, send
// these bytes in these segments, pause, close). Packets are framed like the client frames them.
// Every wait is bounded: the script gives up when its time limit has passed, so a test never hangs
// on it. The packets it sends come from the writers of tools/serverpackets, which the demo server
// (tools/demoserver) sends as well.
//
//   kestest::ScriptedServer server;
//   server.Expect({0x64, 0x00, ...}).Send(reply, {3, 5}).WaitPeerClose();
//   ASSERT_TRUE(server.Start());
//   InstanceCKesConnection()->Connect(server.Address());
//   ... poll the client ...
//   EXPECT_TRUE(server.Wait(5000)) << server.Report();
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "network/connection.h"
#include "platform/socket.h"

namespace kestest {

class ScriptedServer {
 public:
  using Clock = std::chrono::steady_clock;
  using Bytes = std::vector<uint8_t>;
  // Byte ranges {offset, count} that a check leaves out (addresses, times).
  using Mask = std::vector<std::pair<size_t, size_t>>;
  // A check of a received packet; false fails the step, with the reason in `why`.
  using Check = std::function<bool(const Bytes& packet, std::string& why)>;

  ScriptedServer() = default;
  ~ScriptedServer();
  ScriptedServer(const ScriptedServer&) = delete;
  ScriptedServer& operator=(const ScriptedServer&) = delete;

  // Steps, played in order once a client has connected.
  // Receives one whole packet and checks that it equals `packet`.
  ScriptedServer& Expect(Bytes packet);
  // Receives one whole packet and checks it against `layout` byte by byte except the masked ranges
  // (the lengths must be equal).
  ScriptedServer& ExpectMasked(Bytes layout, Mask masked);
  // Receives one whole packet and hands it to the check.
  ScriptedServer& ExpectCheck(Check check);
  // Receives count whole packets, whatever they hold.
  ScriptedServer& ExpectAny(int count = 1);
  // Fails when any byte arrives within ms.
  ScriptedServer& ExpectNothing(int ms);
  // Sends the bytes; with segments, in segments of those sizes (the rest as one segment), pausing
  // gapMs after each segment so that the client sees them apart.
  ScriptedServer& Send(Bytes bytes, std::vector<size_t> segments = {}, int gapMs = 20);
  ScriptedServer& Pause(int ms);
  // Waits until the client closes the connection.
  ScriptedServer& WaitPeerClose();
  // Closes the connection to the client.
  ScriptedServer& Close();
  // Closes the connection and accepts the next client.
  ScriptedServer& AcceptNext();

  // Listens and starts the script thread; the whole script must end within timeLimitMs. A port of
  // 0 takes a free one.
  bool Start(int timeLimitMs = 10000, uint16_t port = 0);
  // Packets of this id are received and logged but no step sees them (keep-alives that come
  // whenever a person takes their time).
  ScriptedServer& Ignore(uint16_t id);
  uint16_t Port() const { return m_port; }
  // The address to hand to CConnection::Connect.
  ServerAddress Address() const;
  // Waits for the script to end; true when it ended in time and every step passed.
  bool Wait(int timeoutMs);
  bool Finished() const { return m_finished.load(); }
  bool Succeeded() const;
  std::string Report() const;  // the failures, one per line

  // Whole packets received so far, and when the first byte of each arrived.
  std::vector<Bytes> Received() const;
  std::vector<Clock::time_point> ReceiveTimes() const;
  size_t ReceivedCount() const;

 private:
  struct Step {
    enum Kind {
      kExpect,
      kExpectMasked,
      kExpectCheck,
      kExpectAny,
      kExpectNothing,
      kSend,
      kPause,
      kWaitPeerClose,
      kClose,
      kAcceptNext
    } kind;
    Bytes bytes;
    std::vector<size_t> segments;
    int value = 0;
    Mask mask;
    Check check;
  };

  ScriptedServer& Add(Step step);
  void Run();
  bool RunStep(const Step& step);
  bool AcceptClient();
  // The first size pending bytes, a whole packet, taken off the pending ones and noted as received.
  Bytes TakePending(size_t size);
  // Receives until a whole packet is pending (true), the peer closes or the deadline passes.
  bool ReceivePacket(Bytes& packet);
  // One receive of whatever has arrived, waiting at most waitMs. False when the peer closed.
  bool ReceiveSome(int waitMs);
  bool SendAll(const uint8_t* data, size_t count);
  bool TimeLeft() const;
  int RemainingMs() const;
  void Fail(const std::string& text);

  std::vector<Step> m_steps;
  plat::TcpSocket m_listener;
  plat::TcpSocket m_client;
  uint16_t m_port = 0;
  Clock::time_point m_deadline;
  std::thread m_thread;
  std::atomic<bool> m_stop{false};
  std::atomic<bool> m_finished{false};
  bool m_peerClosed = false;
  std::vector<uint16_t> m_ignored;

  Bytes m_pending;  // received bytes not yet cut into packets
  Clock::time_point m_pendingSince;

  mutable std::mutex m_lock;
  std::condition_variable m_done;
  std::vector<std::string> m_failures;
  std::vector<Bytes> m_received;
  std::vector<Clock::time_point> m_receiveTimes;
};

// Hex text of bytes, for failure messages.
std::string HexBytes(const std::vector<uint8_t>& bytes, size_t limit = 32);
// The offsets where two packets differ outside the masked ranges, as text ("" when they agree).
std::string MaskedDifference(const std::vector<uint8_t>& expected, const std::vector<uint8_t>& got,
                             const ScriptedServer::Mask& masked);

}  // namespace kestest

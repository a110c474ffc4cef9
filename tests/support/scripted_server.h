#pragma once
// A scripted game server for tests: listens on 127.0.0.1 (a free port), accepts one client and
// plays a list of steps on its own thread (expect this packet, send these bytes in these segments,
// pause, close). Packets are framed like the client frames them. Every wait is bounded: the script
// gives up when its time limit has passed, so a test never hangs on it.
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
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "network/connection.h"
#include "platform/socket.h"

namespace kestest {

class ScriptedServer {
 public:
  using Clock = std::chrono::steady_clock;
  using Bytes = std::vector<uint8_t>;

  ScriptedServer() = default;
  ~ScriptedServer();
  ScriptedServer(const ScriptedServer&) = delete;
  ScriptedServer& operator=(const ScriptedServer&) = delete;

  // Steps, played in order once a client has connected.
  // Receives one whole packet and checks that it equals `packet`.
  ScriptedServer& Expect(Bytes packet);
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

  // Listens and starts the script thread; the whole script must end within timeLimitMs.
  bool Start(int timeLimitMs = 10000);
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
    enum Kind { kExpect, kExpectAny, kExpectNothing, kSend, kPause, kWaitPeerClose, kClose, kAcceptNext } kind;
    Bytes bytes;
    std::vector<size_t> segments;
    int value = 0;
  };

  ScriptedServer& Add(Step step);
  void Run();
  bool RunStep(const Step& step);
  bool AcceptClient();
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

}  // namespace kestest

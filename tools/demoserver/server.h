#pragma once
// The demo server's sockets: it listens on 127.0.0.1 only, takes every client on one thread, and
// in each round reads a bounded share of what each client sent, hands it to the world, lets the
// world go on and writes what it answered. A client that sends garbage, floods, or takes longer
// than the time limits (connection.h) is closed; the others go on.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "demoserver/control.h"
#include "demoserver/webservice.h"
#include "demoserver/world.h"
#include "platform/socket.h"

namespace demoserver {

class DemoServer {
 public:
  // Players on the map at once: a map login beyond them is told the server is full.
  static constexpr size_t kMaxClients = 32;
  // The login road's connections at once (those not yet on the map). A client that comes while
  // they are all taken takes the place of the oldest that has sent no whole packet yet; while
  // every one of them has, it is turned away.
  static constexpr size_t kMaxRoadClients = 32;

  explicit DemoServer(std::unique_ptr<DemoWorld> world);
  ~DemoServer();
  DemoServer(const DemoServer&) = delete;
  DemoServer& operator=(const DemoServer&) = delete;

  // Listens on 127.0.0.1 (port 0 takes a free one); false when the port cannot be had.
  bool Listen(uint16_t port);
  uint16_t Port() const { return m_port; }
  // Opens the tests' control (control.h) on a port of 127.0.0.1 of its own (0 takes a free one);
  // without it the server has none. False when the port cannot be had.
  bool ListenControl(uint16_t port);
  uint16_t ControlPort() const { return m_control ? m_control->Port() : 0; }
  // Opens the web service (webservice.h) on a port of 127.0.0.1 (0 takes a free one); false when
  // the port cannot be had.
  bool ListenWeb(uint16_t port);
  uint16_t WebPort() const { return m_web ? m_web->Port() : 0; }
  // One round: new clients (waiting at most waitMs for one), what they sent, the world's step,
  // what the control asked, what the world answered, the control's answers, the connections that
  // ended.
  void Step(int waitMs);
  // Rounds until stop is set.
  void Run(const std::atomic<bool>& stop);
  // Rounds on a thread of their own until Stop (the tests' server).
  bool Start(uint16_t port = 0);
  void Stop();

  // The time limits of the clients (the tests' shorter ones); set before Start.
  void SetTimeLimits(const TimeLimits& limits) { m_limits = limits; }

  // The world, to be read only while no thread runs the rounds.
  DemoWorld& World() { return *m_world; }

 private:
  struct Client {
    plat::TcpSocket socket;
    Connection* connection = nullptr;
  };
  void AcceptClients(int waitMs);
  // False when the road is full and none of it may give its place to the newcomer.
  bool MakeRoomOnTheRoad();
  void CloseOverdue(uint32_t now);
  void ReadClient(Client& client);
  void WriteClient(Client& client);
  uint32_t Clock() const;

  std::unique_ptr<DemoWorld> m_world;
  std::unique_ptr<DemoControl> m_control;
  std::unique_ptr<DemoWebService> m_web;
  plat::TcpSocket m_listener;
  uint16_t m_port = 0;
  std::vector<std::unique_ptr<Client>> m_clients;
  std::chrono::steady_clock::time_point m_started = std::chrono::steady_clock::now();
  uint32_t m_clockBase = 0;
  TimeLimits m_limits;
  std::atomic<bool> m_stop{false};
  std::thread m_thread;
};

}  // namespace demoserver

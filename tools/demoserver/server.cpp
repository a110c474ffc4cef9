#include "demoserver/server.h"

#include <algorithm>

namespace demoserver {

namespace {

// The most a client's bytes are read in one round: one longest packet at a time, a few times, so
// that a busy client never holds the others up.
constexpr int kReadsPerRound = 16;

}  // namespace

DemoServer::DemoServer(std::unique_ptr<DemoWorld> world) : m_world(std::move(world)), m_clockBase(m_world->Now()) {}

DemoServer::~DemoServer() { Stop(); }

bool DemoServer::Listen(uint16_t port) {
  // The demo's servers are for this machine only.
  if (!m_listener.Listen("127.0.0.1", port, static_cast<int>(kMaxClients + kMaxRoadClients))) return false;
  m_port = m_listener.LocalPort();
  m_world->SetPort(m_port);
  m_world->SetNow(Clock());
  return m_port != 0;
}

bool DemoServer::ListenControl(uint16_t port) {
  auto control = std::make_unique<DemoControl>(*m_world);
  if (!control->Listen(port)) return false;
  m_control = std::move(control);
  return true;
}

bool DemoServer::ListenWeb(uint16_t port) {
  auto web = std::make_unique<DemoWebService>(*m_world, m_world->Data().webEmotions);
  if (!web->Listen(port)) return false;
  m_web = std::move(web);
  return true;
}

uint32_t DemoServer::Clock() const {
  // The world's clock goes on from where it stood.
  const auto elapsed =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - m_started);
  return m_clockBase + static_cast<uint32_t>(elapsed.count());
}

bool DemoServer::MakeRoomOnTheRoad() {
  size_t road = 0;
  Connection* oldestSilent = nullptr;
  for (const auto& client : m_clients) {
    Connection& c = *client->connection;
    if (c.Closing() || c.role == Role::kMap) continue;
    ++road;
    if (!oldestSilent && c.role == Role::kNone) oldestSilent = &c;  // the clients are in the order they came
  }
  if (road < kMaxRoadClients) return true;
  if (!oldestSilent) return false;
  oldestSilent->Close("it opened no server and a newer client needed its place");
  return true;
}

void DemoServer::AcceptClients(int waitMs) {
  plat::TcpSocket socket;
  // A place given up is freed at the round's end: a bounded number of newcomers a round keeps the
  // sockets held at once bounded too, however fast clients come.
  for (size_t accepted = 0; accepted < kMaxRoadClients && m_listener.Accept(socket, waitMs); ++accepted) {
    waitMs = 0;
    if (!MakeRoomOnTheRoad()) {
      m_world->LogLine("a client turned away: " + std::to_string(kMaxRoadClients) + " are on the login road");
      socket.Close();
      continue;
    }
    auto client = std::make_unique<Client>();
    client->socket = std::move(socket);
    client->connection = &m_world->Open("127.0.0.1");
    client->connection->Opened(Clock());
    m_clients.push_back(std::move(client));
  }
}

void DemoServer::CloseOverdue(uint32_t now) {
  for (auto& client : m_clients) {
    Connection& c = *client->connection;
    if (c.Closing()) continue;
    if (const std::string why = c.Overdue(now, m_limits); !why.empty()) c.Close(why);
  }
}

void DemoServer::ReadClient(Client& client) {
  uint8_t chunk[Connection::kMaxPacketBytes];
  for (int i = 0; i < kReadsPerRound && !client.connection->Closing(); ++i) {
    const plat::SocketResult r = client.socket.Recv(chunk, sizeof chunk);
    if (r.status == plat::SocketStatus::WouldBlock) return;
    if (r.status != plat::SocketStatus::Ok || r.bytes == 0) {
      client.connection->Close("");  // the client left
      return;
    }
    m_world->Receive(*client.connection, chunk, r.bytes);
  }
}

void DemoServer::WriteClient(Client& client) {
  Connection& c = *client.connection;
  while (!c.Outbox().empty()) {
    const plat::SocketResult r = client.socket.Send(c.Outbox().data(), c.Outbox().size());
    if (r.status != plat::SocketStatus::Ok || r.bytes == 0) {
      if (r.status == plat::SocketStatus::Failed) c.Close("");
      return;
    }
    c.Sent(r.bytes);
  }
}

void DemoServer::Step(int waitMs) {
  AcceptClients(waitMs);
  m_world->SetNow(Clock());
  for (auto& client : m_clients) ReadClient(*client);
  CloseOverdue(m_world->Now());
  m_world->Tick();
  if (m_control) m_control->Run();
  if (m_web) m_web->Run();
  for (auto& client : m_clients) WriteClient(*client);
  // What the control asked for has gone out: its answers say so.
  if (m_control) m_control->SendAnswers();
  // A connection that ended has had its last answers written as far as the socket took them.
  for (auto& client : m_clients) {
    if (!client->connection->Closing()) continue;
    client->socket.Close();
    m_world->Remove(*client->connection);
    client.reset();
  }
  m_clients.erase(std::remove(m_clients.begin(), m_clients.end(), nullptr), m_clients.end());
}

void DemoServer::Run(const std::atomic<bool>& stop) {
  constexpr int kRoundWaitMs = 5;
  while (!stop) Step(kRoundWaitMs);
}

bool DemoServer::Start(uint16_t port) {
  if (m_thread.joinable() || !Listen(port)) return false;
  m_stop = false;
  m_thread = std::thread([this] { Run(m_stop); });
  return true;
}

void DemoServer::Stop() {
  m_stop = true;
  if (m_thread.joinable()) m_thread.join();
}

}  // namespace demoserver

#include "support/scripted_server.h"
#include "support/time_limit.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace kestest {

namespace {
constexpr int kPollSliceMs = 5;  // the longest single wait, so that a stop request is seen soon
}

std::string HexBytes(const std::vector<uint8_t>& bytes, size_t limit) {
  std::string out;
  char text[4];
  for (size_t i = 0; i < bytes.size() && i < limit; ++i) {
    std::snprintf(text, sizeof(text), "%02X ", bytes[i]);
    out += text;
  }
  if (bytes.size() > limit) out += "...";
  return out;
}

std::string MaskedDifference(const std::vector<uint8_t>& expected, const std::vector<uint8_t>& got,
                             const ScriptedServer::Mask& masked) {
  if (expected.size() != got.size()) {
    return "length " + std::to_string(got.size()) + ", expected " + std::to_string(expected.size());
  }
  std::string out;
  for (size_t i = 0; i < expected.size(); ++i) {
    const bool isMasked = std::any_of(masked.begin(), masked.end(), [i](const auto& range) {
      return i >= range.first && i < range.first + range.second;
    });
    if (isMasked || expected[i] == got[i]) continue;
    char text[48];
    std::snprintf(text, sizeof(text), "@%zu: %02X, expected %02X; ", i, got[i], expected[i]);
    out += text;
  }
  return out;
}

ScriptedServer::~ScriptedServer() {
  m_stop = true;
  if (m_thread.joinable()) m_thread.join();
}

ScriptedServer& ScriptedServer::Add(Step step) {
  m_steps.push_back(std::move(step));
  return *this;
}

ScriptedServer& ScriptedServer::Expect(Bytes packet) { return Add({Step::kExpect, std::move(packet), {}, 0, {}, {}}); }
ScriptedServer& ScriptedServer::ExpectMasked(Bytes layout, Mask masked) {
  return Add({Step::kExpectMasked, std::move(layout), {}, 0, std::move(masked), {}});
}
ScriptedServer& ScriptedServer::ExpectCheck(Check check) {
  return Add({Step::kExpectCheck, {}, {}, 0, {}, std::move(check)});
}
ScriptedServer& ScriptedServer::ExpectAny(int count) { return Add({Step::kExpectAny, {}, {}, count, {}, {}}); }
ScriptedServer& ScriptedServer::ExpectNothing(int ms) { return Add({Step::kExpectNothing, {}, {}, ms, {}, {}}); }
ScriptedServer& ScriptedServer::Send(Bytes bytes, std::vector<size_t> segments, int gapMs) {
  return Add({Step::kSend, std::move(bytes), std::move(segments), gapMs, {}, {}});
}
ScriptedServer& ScriptedServer::Pause(int ms) { return Add({Step::kPause, {}, {}, ms, {}, {}}); }
ScriptedServer& ScriptedServer::WaitPeerClose() { return Add({Step::kWaitPeerClose, {}, {}, 0, {}, {}}); }
ScriptedServer& ScriptedServer::Close() { return Add({Step::kClose, {}, {}, 0, {}, {}}); }
ScriptedServer& ScriptedServer::Ignore(uint16_t id) {
  m_ignored.push_back(id);
  return *this;
}
ScriptedServer& ScriptedServer::AcceptNext() { return Add({Step::kAcceptNext, {}, {}, 0, {}, {}}); }

bool ScriptedServer::Start(int timeLimitMs, uint16_t port) {
  if (m_thread.joinable() || !m_listener.Listen("127.0.0.1", port)) return false;
  m_port = m_listener.LocalPort();
  // A loaded machine slows the client the server waits for: its limit follows the tests' factor.
  m_deadline = Clock::now() + std::chrono::milliseconds(ScaledMs(timeLimitMs));
  m_thread = std::thread([this] { Run(); });
  return m_port != 0;
}

ServerAddress ScriptedServer::Address() const {
  ServerAddress address;
  std::strcpy(address.ip, "127.0.0.1");
  address.port = m_port;
  return address;
}

bool ScriptedServer::Wait(int timeoutMs) {
  std::unique_lock<std::mutex> lock(m_lock);
  bool ended =
      m_done.wait_for(lock, std::chrono::milliseconds(ScaledMs(timeoutMs)), [this] { return m_finished.load(); });
  return ended && m_failures.empty();
}

bool ScriptedServer::Succeeded() const {
  std::lock_guard<std::mutex> lock(m_lock);
  return m_finished && m_failures.empty();
}

std::string ScriptedServer::Report() const {
  std::lock_guard<std::mutex> lock(m_lock);
  std::string out;
  for (const std::string& f : m_failures) out += f + "\n";
  if (!m_finished) out += "script still running\n";
  return out;
}

std::vector<ScriptedServer::Bytes> ScriptedServer::Received() const {
  std::lock_guard<std::mutex> lock(m_lock);
  return m_received;
}

std::vector<ScriptedServer::Clock::time_point> ScriptedServer::ReceiveTimes() const {
  std::lock_guard<std::mutex> lock(m_lock);
  return m_receiveTimes;
}

size_t ScriptedServer::ReceivedCount() const {
  std::lock_guard<std::mutex> lock(m_lock);
  return m_received.size();
}

void ScriptedServer::Fail(const std::string& text) {
  std::lock_guard<std::mutex> lock(m_lock);
  m_failures.push_back(text);
}

bool ScriptedServer::TimeLeft() const { return !m_stop && Clock::now() < m_deadline; }

int ScriptedServer::RemainingMs() const {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(m_deadline - Clock::now()).count();
  return static_cast<int>(std::max<long long>(0, left));
}

void ScriptedServer::Run() {
  if (AcceptClient()) {
    for (size_t i = 0; i < m_steps.size(); ++i) {
      if (!RunStep(m_steps[i])) {
        Fail("step " + std::to_string(i) + " failed");
        break;
      }
    }
  }
  m_client.Close();
  m_listener.Close();
  {
    std::lock_guard<std::mutex> lock(m_lock);
    m_finished = true;
  }
  m_done.notify_all();
}

bool ScriptedServer::AcceptClient() {
  m_client.Close();
  m_pending.clear();
  m_peerClosed = false;
  while (TimeLeft()) {
    if (m_listener.Accept(m_client, std::min(kPollSliceMs, RemainingMs()))) return true;
  }
  Fail("no client connected in time");
  return false;
}

bool ScriptedServer::ReceiveSome(int waitMs) {
  if (m_peerClosed) return false;
  if (m_client.WaitReadable(std::max(0, waitMs)) != plat::SocketReady::Ready) return true;
  uint8_t chunk[4096];
  plat::SocketResult r = m_client.Recv(chunk, sizeof(chunk));
  if (r.status == plat::SocketStatus::Ok && r.bytes > 0) {
    if (m_pending.empty()) m_pendingSince = Clock::now();
    m_pending.insert(m_pending.end(), chunk, chunk + r.bytes);
    return true;
  }
  if (r.status == plat::SocketStatus::WouldBlock) return true;
  m_peerClosed = true;  // closed by the peer, or reset
  return false;
}

ScriptedServer::Bytes ScriptedServer::TakePending(size_t size) {
  Bytes packet(m_pending.begin(), m_pending.begin() + static_cast<std::ptrdiff_t>(size));
  m_pending.erase(m_pending.begin(), m_pending.begin() + static_cast<std::ptrdiff_t>(size));
  std::lock_guard<std::mutex> lock(m_lock);
  m_received.push_back(packet);
  m_receiveTimes.push_back(m_pendingSince);
  return packet;
}

bool ScriptedServer::ReceivePacket(Bytes& packet) {
  for (;;) {
    int size = FramePacket(m_pending.data(), static_cast<int>(m_pending.size()));
    if (size < 0) {
      Fail("unframeable bytes: " + HexBytes(m_pending));
      return false;
    }
    if (size > 0) {
      packet = TakePending(static_cast<size_t>(size));
      if (std::find(m_ignored.begin(), m_ignored.end(), GetPacketId(packet.data())) != m_ignored.end()) continue;
      return true;
    }
    if (!TimeLeft()) {
      Fail("time limit passed waiting for a packet; pending: " + HexBytes(m_pending));
      return false;
    }
    if (!ReceiveSome(std::min(kPollSliceMs, RemainingMs()))) {
      Fail("the client closed the connection; pending: " + HexBytes(m_pending));
      return false;
    }
  }
}

bool ScriptedServer::SendAll(const uint8_t* data, size_t count) {
  size_t sent = 0;
  while (sent < count) {
    if (!TimeLeft()) {
      Fail("time limit passed while sending");
      return false;
    }
    if (m_client.WaitWritable(std::min(kPollSliceMs, RemainingMs())) != plat::SocketReady::Ready) continue;
    plat::SocketResult r = m_client.Send(data + sent, count - sent);
    if (r.status == plat::SocketStatus::Ok) sent += r.bytes;
    else if (r.status != plat::SocketStatus::WouldBlock) {
      Fail("send failed");
      return false;
    }
  }
  return true;
}

bool ScriptedServer::RunStep(const Step& step) {
  switch (step.kind) {
    case Step::kExpect: {
      Bytes packet;
      if (!ReceivePacket(packet)) return false;
      if (packet != step.bytes) {
        Fail("expected " + HexBytes(step.bytes) + "got " + HexBytes(packet));
        return false;
      }
      return true;
    }
    case Step::kExpectMasked: {
      Bytes packet;
      if (!ReceivePacket(packet)) return false;
      const std::string difference = MaskedDifference(step.bytes, packet, step.mask);
      if (!difference.empty()) {
        Fail("packet " + HexBytes(packet, 128) + "differs: " + difference);
        return false;
      }
      return true;
    }
    case Step::kExpectCheck: {
      Bytes packet;
      if (!ReceivePacket(packet)) return false;
      std::string why;
      if (!step.check(packet, why)) {
        Fail("packet " + HexBytes(packet, 128) + "refused: " + why);
        return false;
      }
      return true;
    }
    case Step::kExpectAny:
      for (int i = 0; i < step.value; ++i) {
        Bytes packet;
        if (!ReceivePacket(packet)) return false;
      }
      return true;
    case Step::kExpectNothing: {
      auto until = Clock::now() + std::chrono::milliseconds(step.value);
      while (Clock::now() < until && TimeLeft()) {
        ReceiveSome(kPollSliceMs);
        if (!m_pending.empty()) {
          Fail("unexpected bytes: " + HexBytes(m_pending));
          return false;
        }
      }
      return true;
    }
    case Step::kSend: {
      size_t offset = 0;
      for (size_t segment : step.segments) {
        segment = std::min(segment, step.bytes.size() - offset);
        if (segment == 0) continue;
        if (!SendAll(step.bytes.data() + offset, segment)) return false;
        offset += segment;
        std::this_thread::sleep_for(std::chrono::milliseconds(step.value));
      }
      return offset == step.bytes.size() || SendAll(step.bytes.data() + offset, step.bytes.size() - offset);
    }
    case Step::kPause: {
      auto until = Clock::now() + std::chrono::milliseconds(step.value);
      while (Clock::now() < until && TimeLeft()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return TimeLeft();
    }
    case Step::kWaitPeerClose:
      while (TimeLeft()) {
        if (!ReceiveSome(std::min(kPollSliceMs, RemainingMs()))) return true;
      }
      Fail("the client did not close the connection in time");
      return false;
    case Step::kClose:
      m_client.Close();
      return true;
    case Step::kAcceptNext:
      return AcceptClient();
  }
  return false;
}

}  // namespace kestest

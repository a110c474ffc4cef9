#include "support/demo_server_process.h"

#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

#include "support/temp_dir.h"

namespace kestest {

namespace {

constexpr int kStartMs = 30000;
constexpr int kStopMs = 10000;

}  // namespace

bool WriteWorldWithFreeWebPort(const std::string& program, const std::string& path) {
  std::string world;
  std::istringstream shipped(ReadTextFile((std::filesystem::path(program).parent_path() / "demoworld.tsv").string()));
  for (std::string line; std::getline(shipped, line);) world += (line.rfind("web\t", 0) == 0 ? "web\t0" : line) + "\n";
  return WriteTextFile(path, world);
}

DemoServerProcess::~DemoServerProcess() { Stop(); }

bool DemoServerProcess::Start(const std::string& program, const std::string& folder, std::string& why,
                              const DemoServerOptions& options) {
  std::vector<std::string> argv = {program};
  if (options.control) argv.insert(argv.end(), {"--control-port", "0"});
  if (options.beatMs > 0) argv.insert(argv.end(), {"--beat-ms", std::to_string(options.beatMs)});
  argv.push_back("0");
  if (!options.world.empty()) argv.insert(argv.end(), {"--world", options.world});
  if (!m_child.Start(argv, folder, {})) {
    why = "the demo server did not start";
    return false;
  }
  m_running = true;
  const std::string key = "listening on 127.0.0.1:";
  if (!WaitForOutput(key, kStartMs)) {
    why = "the demo server did not listen:\n" + Output();
    return false;
  }
  m_port = PortAfter(key);
  if (options.control && (m_controlPort = WaitForPort("control on 127.0.0.1:")) == 0) {
    why = "the demo server opened no control:\n" + Output();
    return false;
  }
  if (options.web && (m_webPort = WaitForPort("web service on 127.0.0.1:")) == 0) {
    why = "the demo server opened no web service:\n" + Output();
    return false;
  }
  return m_port != 0;
}

uint16_t DemoServerProcess::PortAfter(const std::string& key) const {
  const std::string out = Output();
  const size_t at = out.find(key);
  return at == std::string::npos ? 0 : static_cast<uint16_t>(std::atoi(out.c_str() + at + key.size()));
}

uint16_t DemoServerProcess::WaitForPort(const std::string& key) const {
  return WaitForOutput(key, kStartMs) ? PortAfter(key) : 0;
}

std::string DemoServerProcess::Ask(const std::string& line, int timeoutMs) const {
  if (m_controlPort == 0) return {};
  if (!m_control.IsOpen()) {
    if (!m_control.Create() || m_control.Connect("127.0.0.1", m_controlPort) == plat::SocketStatus::Failed ||
        m_control.WaitWritable(timeoutMs) != plat::SocketReady::Ready) {
      m_control.Close();
      return {};
    }
  }
  const std::string sent = line + "\n";
  if (m_control.Send(sent.data(), sent.size()).bytes != sent.size()) return {};
  std::string answer;
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (answer.empty() || answer.back() != '\n') {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    if (left.count() <= 0 || m_control.WaitReadable(static_cast<int>(left.count())) != plat::SocketReady::Ready)
      return {};
    char chunk[256];
    const plat::SocketResult r = m_control.Recv(chunk, sizeof chunk);
    if (r.status == plat::SocketStatus::WouldBlock) continue;
    if (r.status != plat::SocketStatus::Ok || r.bytes == 0) return {};
    answer.append(chunk, r.bytes);
  }
  answer.pop_back();
  return answer;
}

bool DemoServerProcess::WaitForOutput(const std::string& text, int timeoutMs, size_t from) const {
  return WaitUntil(timeoutMs, [&] { return Output().find(text, from) != std::string::npos; });
}

int DemoServerProcess::Stop() {
  if (!m_running) return -1;
  m_running = false;
  m_child.Signal(SIGINT);
  int code = -1;
  if (!m_child.Wait(kStopMs, code)) {
    m_child.Signal(SIGKILL);
    m_child.Wait(kStopMs, code);
    return -1;
  }
  return code;
}

}  // namespace kestest

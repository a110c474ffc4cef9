#include "support/demo_server_process.h"

#include <signal.h>

#include <cstdlib>

namespace kestest {

namespace {

constexpr int kStartMs = 30000;
constexpr int kStopMs = 10000;

}  // namespace

DemoServerProcess::~DemoServerProcess() { Stop(); }

bool DemoServerProcess::Start(const std::string& program, const std::string& folder, std::string& why,
                              const std::string& world) {
  std::vector<std::string> args = {program, "0"};
  if (!world.empty()) args.insert(args.end(), {"--world", world});
  if (!m_child.Start(args, folder, {})) {
    why = "the demo server did not start";
    return false;
  }
  m_running = true;
  const std::string key = "listening on 127.0.0.1:";
  if (!WaitForOutput(key, kStartMs)) {
    why = "the demo server did not listen:\n" + Output();
    return false;
  }
  const std::string out = Output();
  m_port = static_cast<uint16_t>(std::atoi(out.c_str() + out.find(key) + key.size()));
  return m_port != 0;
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

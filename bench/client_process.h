#pragma once
// The real client process for the benchmarks that measure it from outside: started as a user
// starts it on a copy of the demo data (on the null device, or through OpenGL on a virtual display
// of its own), with its steps traced; the trace gives each step's monotonic time and the processor
// time the client had used, /proc the processor time it uses while it runs.

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/temp_dir.h"
#include "support/xvfb_display.h"

namespace benchclient {

inline double NowMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Step {
  double atMs = -1;   // monotonic time of the step, or negative when it is missing
  double cpuMs = -1;  // processor time of the process at the step
};

// "kestrune: <step> (at <ms> ms, cpu <ms> ms)".
inline Step FindStep(const std::string& log, const std::string& step) {
  Step found;
  const std::string head = "kestrune: " + step + " (at ";
  const size_t at = log.find(head);
  if (at == std::string::npos) return found;
  char* end = nullptr;
  found.atMs = std::strtod(log.c_str() + at + head.size(), &end);
  if (end && std::string(end).rfind(" ms, cpu ", 0) == 0) found.cpuMs = std::strtod(end + 9, nullptr);
  return found;
}

class Client {
 public:
  // Copies the demo data into a folder of its own; the settings and the cache folder live there too.
  explicit Client(std::string device) : m_device(std::move(device)) {
    std::filesystem::copy(KES_DEMO_DIR, m_dir.Path(), std::filesystem::copy_options::recursive);
  }
  ~Client() { Stop(); }

  // Starts the client; false with the reason when it cannot run here.
  bool Start(std::string& why) {
    std::map<std::string, std::string> env = {{"SDL_AUDIODRIVER", "dummy"},
                                              {"KESTRUNE_MSGBOX", "stderr"},
                                              {"KESTRUNE_TRACE", "1"},
                                              {"KESTRUNE_GFX", m_device},
                                              {"KESTRUNE_CONFIG_DIR", m_dir.File("config")},
                                              {"XDG_CACHE_HOME", m_dir.File("cache")}};
    if (m_device == "gl") {
      if (m_xvfb.Name().empty() && !m_xvfb.Start(1024, 768, why)) return false;
      env["DISPLAY"] = m_xvfb.Name();
    } else {
      env["SDL_VIDEODRIVER"] = "dummy";
    }
    m_startedMs = NowMs();
    if (!m_child.Start({KES_EXE_PATH, "plume"}, m_dir.Path(), env)) {
      why = "the client did not start";
      return false;
    }
    return true;
  }

  // Waits for a traced step; false after the time out or when the client ended.
  bool WaitFor(const std::string& step, int timeoutMs) {
    return kestest::WaitUntil(timeoutMs, [&] { return FindStep(m_child.Stderr(), step).atMs >= 0; });
  }
  Step At(const std::string& step) const { return FindStep(m_child.Stderr(), step); }
  double StartedMs() const { return m_startedMs; }

  // The processor time of the running client from /proc, all its threads, in milliseconds.
  double CpuMs() const { return m_child.CpuMs(); }

  std::string Log() const { return m_child.Stderr(); }

  void Stop() {
    if (m_child.Pid() < 0) return;
    m_child.Signal(SIGTERM);
    int code = 0;
    m_child.Wait(30000, code);
  }

 private:
  std::string m_device;
  kestest::TempDir m_dir;
  kestest::XvfbDisplay m_xvfb;
  kestest::ChildProcess m_child;
  double m_startedMs = 0;
};

}  // namespace benchclient

#pragma once
// The demo server (tools/demoserver) as a program of its own, for the tests that drive the client
// against it as a person's run does: started on a free port of 127.0.0.1, its output kept, stopped
// as Ctrl+C stops it.
#include <cstdint>
#include <string>

#include "support/child_process.h"

namespace kestest {

class DemoServerProcess {
 public:
  ~DemoServerProcess();

  // Starts the program in the folder (with the world file named, else the one beside it) and waits
  // for its first line; false with the reason.
  bool Start(const std::string& program, const std::string& folder, std::string& why, const std::string& world = "");
  uint16_t Port() const { return m_port; }
  // What it printed so far.
  std::string Output() const { return m_child.Stdout() + m_child.Stderr(); }
  // Waits until its output holds the text after `from` (an offset into Output()).
  bool WaitForOutput(const std::string& text, int timeoutMs, size_t from = 0) const;
  // SIGINT, then its exit code (-1 when it did not end in time or ended by a signal).
  int Stop();

 private:
  ChildProcess m_child;
  uint16_t m_port = 0;
  bool m_running = false;
};

}  // namespace kestest
